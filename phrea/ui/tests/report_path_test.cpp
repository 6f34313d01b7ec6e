// The data file's path in the head of the printed reports: a path wider than the page is printed
// whole, over as many lines as it needs, in the saturated, unsaturated and time-varying reports.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "phrea/ui/inputReport.h"
#include "phrea/ui/report_writer.h"
#include "phrea/ui/tedisform_report.h"
#include "phrea/ui/unsatWindow_shared.h"
#include "platform/printer.h"
#include "platform/testing/pdf_text.h"

namespace phrea::ui {
namespace {

const std::string kPath =
    "/home/analyst/a folder with blanks 'and quotes' and a rather long name for the report path/survey/site-B.one";

ModelData Head(const char* model, const char* aquifer, const char* source) {
  ModelData m;
  m.ModelName = model;
  m.AquiferKind = aquifer;
  m.SourceKind = source;
  m.Title = "Site B";
  m.DataFilePath = kPath;
  m.LengthUnit = "&Meters";
  m.TimeUnit = "&Days";
  m.ConcentrationUnit = "mg/l";
  m.XRange = "0:10:2.5:5";
  m.TimeRange = "0:8:2:6";
  m.MonteCarloX = "5";
  m.MonteCarloT = "6";
  m.SuperpositionCount = 1;
  for (std::string* value : {&m.Velocity, &m.DispersionX, &m.HalfLife, &m.Porosity, &m.Retardation,
                             &m.MaxDispersivity, &m.MeanTravelTime, &m.MolecularDiffusion, &m.DecayCoefficient})
    *value = "0.5";
  return m;
}

// Text without blanks: the report may break the path after a blank, which pdftotext does not keep at
// a line's end.
std::string Solid(const std::string& text) {
  std::string solid;
  for (char c : text)
    if (c != ' ') solid += c;
  return solid;
}

TEST(ReportPath, ALongDataFilePathIsPrintedWholeInEveryReport) {
  ASSERT_GT(kPath.size(), 100u);
  QTemporaryDir dir;
  const std::vector<std::string> units(24, "m");
  const struct {
    const char* name;
    std::function<bool(platform::Printer&)> print;
  } reports[] = {
      {"saturated",
       [&](platform::Printer& p) {
         SaturatedReportLabels labels;
         labels.UnitCaptions = units;
         return PrintSaturatedReport(Head("One Dimensional", "Semi-Infinite", "Dirichlet"), {{"1", "0"}}, labels, p);
       }},
      {"unsaturated",
       [&](platform::Printer& p) {
         ProgramState s;
         s.ModelData = Head("Unsaturated One Dimensional", "Infinite", "Dirichlet/Exp. Decay");
         s.SuperpositionTable = {{"10", "0"}};
         return PrintUnsatReport(s, units, false, p);
       }},
      {"time-varying",
       [&](platform::Printer& p) {
         ModelData m = Head("Time Varying", "Exponential", "Line (continuous)");
         return PrintTimeVaryingReport(m, [](int) { return std::string("m"); }, p);
       }},
  };
  for (const auto& report : reports) {
    SCOPED_TRACE(report.name);
    platform::Printer printer;
    const std::string pdf = dir.filePath(QString(report.name) + ".pdf").toStdString();
    printer.SetOutputFile(pdf);
    ASSERT_TRUE(report.print(printer));
    // The lines from "Input Data file name:" to the next empty line hold the whole path.
    const QStringList lines = platform::testing::PdfLayoutLines(pdf);
    int first = -1;
    for (int i = 0; i < lines.size() && first < 0; ++i)
      if (lines[i].contains("Input Data file name:")) first = i;
    ASSERT_GE(first, 0);
    std::string printed;
    for (int i = first; i < lines.size() && !lines[i].trimmed().isEmpty(); ++i) printed += lines[i].toStdString();
    EXPECT_EQ(Solid(printed), Solid("Input Data file name: " + kPath));
    EXPECT_GT(lines.size(), first + 1);
    // Every word of it lies on the page.
    double pageWidth = 0;
    const std::vector<platform::testing::PdfWord> words = platform::testing::PdfWords(pdf, &pageWidth);
    ASSERT_GT(pageWidth, 0);
    for (const auto& word : words) EXPECT_LE(word.right, pageWidth) << word.text.toStdString();
  }
}

TEST(ReportPath, CutToWidthKeepsEveryCharacter) {
  auto fits = [](size_t width) { return [width](const std::string& piece) { return piece.size() <= width; }; };
  const struct {
    std::string text;
    size_t width;
    std::vector<std::string> lines;
  } cases[] = {
      {"short", 10, {"short"}},
      {"/a/b c/d.one", 5, {"/a/b ", "c/d.o", "ne"}},
      {"abc", 1, {"a", "b", "c"}},
      {"abc", 0, {"a", "b", "c"}},  // a page narrower than a character: one a line
      {"", 5, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(CutToWidth(c.text, fits(c.width)), c.lines) << c.text << " " << c.width;
}

}  // namespace
}  // namespace phrea::ui
