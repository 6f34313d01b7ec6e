// The printed report of the unsaturated windows, printed to PDF and read back with pdftotext.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <cmath>
#include <map>

#include "frame/state.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/unsatForm.h"
#include "phrea/ui/uistate.h"
#include "phrea/ui/unsatWindow_shared.h"
#include "platform/arraystore.h"
#include "platform/printer.h"
#include "platform/testing/pdf_text.h"
#include "platform/testing/scripted.h"

namespace phrea::ui {
namespace {

using platform::testing::PdfWord;

ProgramState Model(const std::string& source) {
  ProgramState s;
  ModelData& m = s.ModelData;
  m.Title = "Site B";
  m.Author = "";
  m.Comments = "Column test";
  m.ModelName = "Unsaturated One Dimensional";
  m.AquiferKind = "Infinite";
  m.SourceKind = source;
  m.LengthUnit = "&Feet";
  m.TimeUnit = "&Days";
  m.ConcentrationUnit = "mg/l";
  m.XRange = "0:10:2.5:5";
  m.TimeRange = "0:8:2";
  m.MonteCarloX = "5.0";
  m.MonteCarloT = "8";
  m.SuperpositionCount = 2;
  s.SuperpositionTable = {{"10", "0"}, {"2.5", "4"}};
  m.Velocity = "0.5";
  m.DispersionX = "Monte Carlo   |3:1";
  m.HalfLife = "20";
  m.MaxDispersivity = "1.6";
  m.MeanTravelTime = "0.25";
  m.Porosity = "0.4";
  m.MolecularDiffusion = "0.35";
  m.DecayCoefficient = "0.05";
  return s;
}

const std::vector<std::string> kUnits = {"ft/day", "ft2/day", "day", "", "", "", "", "", "g/cc", "cc/g", "", "", "1/day"};

class UnsatReportTest : public ::testing::Test {
 protected:
  // The report's non-empty lines with their blanks collapsed.
  QStringList Print(const ProgramState& state, bool multi) {
    const QString pdf = dir_.filePath(QString("report%1.pdf").arg(++count_));
    printer_.SetOutputFile(pdf.toStdString());
    EXPECT_TRUE(PrintUnsatReport(state, kUnits, multi, printer_));
    EXPECT_FALSE(printer_.Printing());
    EXPECT_EQ(frame::App().Pointer, frame::MousePointer::Default);
    return Read(pdf);
  }

  QStringList Read(const QString& pdf) {
    words_ = platform::testing::PdfWords(pdf.toStdString());
    return platform::testing::PdfLines(pdf.toStdString());
  }

  // Print column at which value starts on a line holding the word label (0: at no column).
  int ColumnOf(const QString& label, const QString& value) {
    for (const PdfWord& l : words_) {
      if (l.text != label) continue;
      for (const PdfWord& w : words_) {
        if (w.text != value || std::abs(w.y - l.y) >= 1) continue;
        const double offset = w.x - words_.front().x;
        for (int n = 1; n <= 80; ++n) {
          printer_.SetFontSize(12);
          printer_.SetFontBold(false);
          printer_.SetCurrentX(0);
          printer_.Tab(n);
          if (std::abs(offset - printer_.CurrentX() / 20) < 0.5) return n;
        }
        return 0;
      }
    }
    return -1;
  }

  static std::string Join(const QStringList& lines) { return lines.join('\n').toStdString(); }

  QTemporaryDir dir_;
  platform::Printer printer_;
  int count_ = 0;
  std::vector<PdfWord> words_;
};

TEST_F(UnsatReportTest, SingleChemicalReportLinesAndColumns) {
  const QStringList lines = Print(Model("Dirichlet/Exp. Decay"), false);
  const QStringList expected = {
      "Unsaturated Ground Water Model",
      "Title:",
      "Site B",
      "Author:",
      "Comments:",
      "Column test",
      "Input Data file name:",
      "Model: Unsaturated One Dimensional",
      "Aquifer: Infinite",
      "Contaminant: Dirichlet/Exp. Decay",
      "Units:",
      "Length: Feet",
      "Time: Days",
      "Concentration: mg/l",
      "Coordinate and Time Data",
      "Minimum Maximum Length of Interval",
      "X Axis 0 10 2.5",
      "Time Range 0 8 2",
      "Monte Carlo simulation at x: 5.0",
      "Monte Carlo simulation at t: 8",
      "Boundary Conditions:",
      "Superposition Index: 2",
      "Time (Days) Concentration(mg/l)",
      "0 10",
      "4 2.5",
      "Field and Chemical Properties:",
      "Ground Water Steady-State Percolation Rate: 0.5 ft/day",
      "Dispersion Coefficient(Dv): Monte Carlo ft2/day",
      "Contaminant HalfLife: 20 day",
      "Bulk Density: 1.6 g/cc",
      "Contaminant Distribution Coefficient(Kdv): 0.25 cc/g",
      "Aquifer Porosity: 0.4",
      "Saturation(Sw): 0.35",
      "Source Concentration Decay Rate: 0.05 1/day",
  };
  EXPECT_EQ(Join(lines), Join(expected));
  const struct {
    const char* label;
    const char* value;
    int column;
  } columns[] = {{"Model:", "Unsaturated", 20}, {"Length:", "Feet", 20}, {"Minimum", "Maximum", 30},
                 {"X", "10", 32},               {"X", "2.5", 50},        {"(Days)", "Concentration(mg/l)", 29},
                 {"HalfLife:", "20", 50},       {"Porosity:", "0.4", 50}};
  for (const auto& c : columns) EXPECT_EQ(ColumnOf(c.label, c.value), c.column) << c.label << " " << c.value;
}

TEST_F(UnsatReportTest, ChainReportPrintsTheChemicalsInPlaceOfTheSourceTable) {
  ProgramState s = Model("Dirichlet");
  s.ChemicalCount = 2;
  s.ChemicalArrays.ChemicalNames = {"Parent", "Daughter"};
  s.ChemicalArrays.ChemicalDecayRates = {"0.10", "0.02"};
  s.ChemicalArrays.ChemicalYieldFactors = {"0", "0.8"};
  s.ChemicalArrays.ChemicalSourceTimes = {"0", "2"};
  s.ChemicalArrays.ChemicalSourceConcentrations = {"10", "Monte Carlo   |1:4"};
  const QStringList lines = Print(s, true);
  const int units = lines.indexOf("Concentration: mg/l");
  ASSERT_GE(units, 0) << lines.join('\n').toStdString();
  EXPECT_EQ(Join(lines.mid(units + 1, 5)), Join({"Chemical Properties",
                                                  "Chemical Name Decay rate (1/Days) Effective yield factor (M/M)",
                                                  "Parent 0.10 0", "Daughter 0.02 0.8", "Coordinate and Time Data"}));
  const int index = lines.indexOf("Superposition Index: 2");
  ASSERT_GE(index, 0);
  EXPECT_EQ(Join(lines.mid(index + 1, 4)), Join({"Chemical Name Time (Days) Concentration(mg/l)", "Parent 0 10",
                                                  "Daughter 2 Monte Carlo", "Field and Chemical Properties:"}));
  // Dirichlet: seven property lines, the last the saturation.
  EXPECT_EQ(lines.last(), "Saturation(Sw): 0.35");
  EXPECT_EQ(ColumnOf("Daughter", "0.02"), 23);
  EXPECT_EQ(ColumnOf("Daughter", "Monte"), 49);
}

TEST_F(UnsatReportTest, RangeThatCannotBeSplitStopsTheReportWithAnError) {
  platform::testing::ScriptedMessages messages;
  messages.Answer(platform::vbOK);
  ProgramState s = Model("Dirichlet");
  s.ModelData.TimeRange = "8";
  printer_.SetOutputFile(dir_.filePath("broken.pdf").toStdString());
  EXPECT_FALSE(PrintUnsatReport(s, kUnits, false, printer_));
  EXPECT_FALSE(printer_.Printing());
  EXPECT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(frame::App().Pointer, frame::MousePointer::Default);
}

TEST_F(UnsatReportTest, PrintCommandPrintsTheWindowAsItStands) {
  State() = ProgramState{};
  Windows() = WindowState{};
  ModelData& m = State().ModelData;
  m.ModelName = "Unsaturated One Dimensional";
  m.AquiferKind = "Infinite";
  m.SourceKind = "Dirichlet";
  State().ModelLoaded = true;
  unsatForm w;
  const std::map<int, const char*> boxes = {{3, "0:10:2.5"}, {4, "0:8:2"}, {0, "0.5"}, {1, "3"}, {2, "20"},
                                            {5, "1"},        {8, "1.6"},   {9, "0.25"}, {10, "0.4"}, {11, "0.35"}};
  for (const auto& [i, text] : boxes) w.Text1(i)->setText(text);
  SourceTDBData().Set(1, 1, "0");
  SourceTDBData().Set(1, 2, "7");
  w.MenuLengthClick(10);
  const QString pdf = dir_.filePath("window.pdf");
  platform::CurrentPrinter().SetOutputFile(pdf.toStdString());
  w.MenuFileClick(50);
  platform::CurrentPrinter().SetOutputFile({});
  const QStringList lines = Read(pdf);
  for (const char* line : {"Length: Feet", "Time: Hours", "X Axis 0 10 2.5", "0 7",
                           "Ground Water Steady-State Percolation Rate: 0.5 ft/hr", "Saturation(Sw): 0.35"})
    EXPECT_TRUE(lines.contains(line)) << line << "\n" << Join(lines);
  EXPECT_EQ(Join(lines).find("Source Concentration Decay Rate"), std::string::npos);
}

}  // namespace
}  // namespace phrea::ui
