// The printed report of the emission models window, printed to PDF through File > Print and read
// back with pdftotext, line by line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "air/core/airstate.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/core/soil/jury.h"
#include "air/core/soil/soil.h"
#include "air/ui/soil/models.h"
#include "platform/testing/pdf_text.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "platform/printer.h"
#include "platform/testing/scripted.h"

namespace air::ui::testing {
namespace {

namespace fs = std::filesystem;
using platform::testing::PdfLines;
using platform::testing::PdfWord;
using platform::testing::PdfWords;

QString Q(const std::string& text) { return QString::fromStdString(text); }

class EmissionReport : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("soilreport_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "tmp");
    frame::App() = frame::FrameState{};
    frame::App().TemporaryDataPath = (root / "tmp").string();
    Air() = AirProgramState{};
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    Air().UnitSystem = 100;
    InitUnitLabels();
    ClearModelBodies();
    soil::InstallSoilModelBodies();
    soil::Jury() = {};
    ChemicalProperties a;
    a.ChemicalName = "Benzene";
    a.HenryCoefficient = 0.2;
    a.Koc = 100;
    a.LogKow = -1;
    a.AirDiffusion = 0.088;
    a.WaterDiffusion = 1e-5;
    ChemicalProperties b = a;
    b.ChemicalName = "Toluene";
    b.AirDiffusion = 0.07;
    b.WaterDiffusion = 2e-5;
    Air().SelectedChemicals = {a, b};
    Air().ChemicalCount = 2;
  }
  void TearDown() override {
    window.reset();
    EXPECT_EQ(messages.PendingAnswers(), 0);
    frame::SetMousePointer(frame::MousePointer::Default);
    fs::remove_all(root);
  }
  void Open(const std::string& key) {
    Air().CurrentEmissionModel = key;
    Air().NewModelFlag = 1;
    ASSERT_TRUE(DimensionModelArrays(key, 2));
    window = std::make_unique<models>();
    window->show();
    QApplication::processEvents();
  }
  void Fill(const std::vector<std::string>& texts) {
    const std::string family = window->Family();
    for (size_t i = 0; i < texts.size(); ++i) window->form.Text(family, static_cast<int>(i))->setText(Q(texts[i]));
  }
  QStringList Print() {
    pdf = (root / "report.pdf").string();
    platform::CurrentPrinter().SetOutputFile(pdf);
    window->MenuFileClick(50);
    platform::CurrentPrinter().SetOutputFile({});
    EXPECT_TRUE(fs::exists(pdf));
    return PdfLines(pdf);
  }

  fs::path root;
  std::string pdf;
  std::unique_ptr<models> window;
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedProcesses processes;
  platform::testing::ScriptedDialogs dialogs;
};

// Two calculated Jury chemicals, the first with a typed air diffusion coefficient that the
// database's replaces: the report's head, then per chemical its name, one line per input box
// (caption, value, unit) and the three results, and the diffusion coefficients each chemical used.
TEST_F(EmissionReport, JuryReportLineByLineWithTheUsedDiffusionCoefficients) {
  Open("Jury");
  // Clean soil, infiltration, C0, incorporation depth, decay, bulk density, boundary layer, depth z,
  // porosity, water content, carbon, Dg, Dl, years, width, length.
  const std::vector<std::string> inputs = {"10", "0", "2", "100", ".001", "1.35", ".5", "50",
                                           ".4", ".2", ".0125", ".5", "3E-05", "1", "1000", "1000"};
  window->menuSpecial(10)->setChecked(false);  // carried data would leave the chemical they reach not calculated
  Fill(inputs);
  window->CalculateEmissions();
  ASSERT_TRUE(messages.Boxes().empty());
  window->GridClick(2);
  Fill(inputs);
  window->CalculateEmissions();
  ASSERT_TRUE(messages.Boxes().empty());
  window->GridClick(1);
  // The boxes show the coefficients used: the database's texts, not the typed 0.5 and 3E-05.
  EXPECT_EQ(window->BoxText(11), ".088");
  EXPECT_EQ(window->BoxText(12), "1E-05");

  const QStringList printed = Print();
  EXPECT_EQ(window->GridRow(), 1);  // the chemical on display before printing is shown again

  QStringList expected = {"Jury's Unsaturated Zone Model", "File:"};
  const char* names[] = {"Benzene", "Toluene"};
  const double airDiffusion[] = {0.088, 0.07}, waterDiffusion[] = {1e-5, 2e-5};
  for (int i = 1; i <= 2; ++i) {
    expected << Q(std::string("Chemical: ") + names[i - 1]);
    for (int j = 0; j <= 15; ++j) {
      double value = frame::Val(inputs[static_cast<size_t>(j)]);
      if (j == 11) value = airDiffusion[i - 1];
      if (j == 12) value = waterDiffusion[i - 1];
      expected << Q(window->PanelCaption(j) + " " + frame::FormatByMagnitude(value) + " " + window->UnitCaption(j))
                      .simplified();
    }
    expected << Q("Average Soil Concentration Over Exposure Period: " + window->ResultCell(i, 1) + " mg/cm\u00B3")
             << Q("Cumulative Volatilization Flux: " + window->ResultCell(i, 2) + " g")
             << Q("Emission rate: " + window->ResultCell(i, 3) + " g/yr");
  }
  EXPECT_EQ(printed.join('\n').toStdString(), expected.join('\n').toStdString());

  // An input line's columns: caption (its leading blank included) at 5, value at 37, unit at 48, in
  // the printer's columns of its 12-point font.
  const std::vector<PdfWord> words = PdfWords(pdf);
  const QString used = Q(frame::FormatByMagnitude(0.088));
  const auto value = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == used; });
  ASSERT_NE(value, words.end());
  auto onItsLine = [&](const QString& text) {
    return std::find_if(words.begin(), words.end(),
                        [&](const PdfWord& w) { return w.text == text && std::fabs(w.y - value->y) < 1; });
  };
  const auto caption = onItsLine("Diffusion");
  const auto unitWord = onItsLine(Q(window->UnitCaption(11)));
  ASSERT_NE(caption, words.end());
  ASSERT_NE(unitWord, words.end());
  platform::Printer columns;
  columns.SetOutputFile((root / "columns.pdf").string());
  columns.SetFontSize(12);
  auto column = [&columns](int n) {
    columns.SetCurrentX(0);
    columns.Tab(n);
    return columns.CurrentX() / 20;  // twips to points
  };
  EXPECT_NEAR(unitWord->x - value->x, column(48) - column(37), 0.5);
  const std::string panel = window->PanelCaption(11);
  const std::string blanks(panel.size() - frame::LTrim(panel).size(), ' ');
  EXPECT_NEAR(value->x - caption->x, column(37) - column(5) - columns.TextWidth(blanks) / 20, 0.5) << "[" << panel << "]";
  // The result cells are the calculation's, one per chemical.
  for (int i = 1; i <= 2; ++i)
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(frame::IsNumeric(window->ResultCell(i, c))) << i << " " << c;
  EXPECT_NE(window->ResultCell(1, 2), window->ResultCell(2, 2));
}

}  // namespace
}  // namespace air::ui::testing
