// The sediment report as printed to a PDF file: title, rows with joined captions, Monte Carlo and
// range values, the tributary table and the result.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <utility>

#include "base/text_utilities.h"
#include "platform/printer.h"
#include "surface/core/montecarlo.h"
#include "surface/core/sediment.h"
#include "surface/ui/sediment_report.h"

namespace surface::ui {
namespace {

namespace fs = std::filesystem;

std::string PrintToText(const std::string& model, const SedimentReportInput& input) {
  const fs::path pdf = fs::temp_directory_path() / ("sediment_report_" + std::to_string(::getpid()) + ".pdf");
  platform::CurrentPrinter().SetOutputFile(pdf.string());
  PrintSedimentReport(platform::CurrentPrinter(), model, input);
  platform::CurrentPrinter().SetOutputFile({});
  QProcess text;
  text.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  EXPECT_TRUE(text.waitForFinished(20000));
  fs::remove(pdf);
  return text.readAllStandardOutput().toStdString();
}

TEST(SedimentReport, CaptionsJoinAsPrinted) {
  EXPECT_EQ(JoinReportCaption(" Influx of Dissolved Radio-\r  nuclide in First Tank (CL1)"),
            " Influx of Dissolved Radionuclide in First Tank (CL1)");
  EXPECT_EQ(JoinReportCaption(" Duration of Radionuclide\r  release in First tank (dt)"),
            " Duration of Radionuclide release in First tank (dt)");
  EXPECT_EQ(JoinReportCaption(" Decay (Lambda)"), " Decay (Lambda)");
}

TEST(SedimentReport, PrintsRowsTableAndResult) {
  ResetSedimentModel(kFletcher);
  Sediment(SedimentModel::Fletcher).DataFilePath = "/tmp/river.riv";
  SedimentArrays().TributaryFlows = {0, 100, 40, 7};
  SedimentArrays().TributaryConcentrations = {0, 2, 5, 9};
  SedimentReportInput input;
  input.rows = {{" River Flow Rate (Qriver)", MonteCarloMarker("50", 1), "m3/s"},
                {" Downstream Distance (dx)", "0:10:1:5", "m"},
                {" Decay (Lambda)", "0.001", "1/yr"}};
  input.gridVisible = true;
  input.gridCaptions = {"Tributry", "Flow Rate", "Concentration"};
  input.concentration = "Monte Carlo";
  const std::string report = PrintToText(kFletcher, input);
  EXPECT_NE(report.find("(Rivers, Fletcher-Dotson Model)"), std::string::npos) << report;
  EXPECT_NE(report.find("File: /TMP/RIVER.RIV"), std::string::npos) << report;
  EXPECT_NE(report.find("River Flow Rate (Qriver):"), std::string::npos) << report;
  EXPECT_EQ(report.find("|50"), std::string::npos) << report;  // the marker prints as Monte Carlo
  EXPECT_NE(report.find("0:10:1:5"), std::string::npos) << report;
  EXPECT_NE(report.find("Tributry"), std::string::npos) << report;
  EXPECT_NE(report.find(" 9"), std::string::npos) << report;
  EXPECT_NE(report.find("Concentration : Monte Carlo"), std::string::npos) << report;
  ResetSedimentModel(kFletcher);
}

// A value of 14 characters and more keeps its unit on its line, and the tank table's heading stays
// on one line.
TEST(SedimentReport, LongValuesAndHeadingsKeepTheirLine) {
  ResetSedimentModel(kOnishi);
  SedimentArrays().TankFlowDischarges = {0, 5, 3};
  SedimentArrays().TankWaterVolumes = {0, 100, 50};
  SedimentReportInput input;
  input.rows = {{" X Coordinates (Min:Max:Step:Cons)", "1000:3000:1000:1500", "m"},
                {" Time Range (Min:Max:Step:Cons)", "100:2000:100:1000", "yrs"},
                {" Decay (Lambda)", "0.01", "1/yr"}};
  input.gridVisible = true;
  input.gridCaptions = {"Tank", "Flow Discharge m\xC2\xB3/s", "Water Volume m\xC2\xB3"};
  input.concentration = "0.00101";
  const std::string report = PrintToText(kOnishi, input);
  auto lineOf = [&](const std::string& text) {
    const size_t at = report.find(text);
    EXPECT_NE(at, std::string::npos) << text << "\n" << report;
    const size_t start = report.rfind('\n', at) + 1;
    return report.substr(start, report.find('\n', at) - start);
  };
  for (const auto& [value, unit] : {std::pair{"1000:3000:1000:1500", " m"}, {"100:2000:100:1000", "yrs"}}) {
    const std::string line = lineOf(value);
    EXPECT_NE(line.find(unit, line.find(value)), std::string::npos) << line;
  }
  const std::string heading = lineOf("Tank");
  EXPECT_NE(heading.find("Flow Discharge"), std::string::npos) << heading;
  EXPECT_NE(heading.find("Water Volume"), std::string::npos) << heading;
  ResetSedimentModel(kOnishi);
}

}  // namespace
}  // namespace surface::ui
