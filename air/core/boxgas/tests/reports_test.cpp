// The printed reports, printed to PDF and read back with pdftotext.
#include "air/core/boxgas/reports.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "platform/printer.h"

namespace air::boxgas {
namespace {

// The report's text lines with runs of blanks squeezed to one.
std::vector<std::string> Printed(const std::function<void(platform::Printer&)>& print) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  platform::Printer printer;
  printer.SetOutputFile(pdf.toStdString());
  print(printer);
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  if (!p.waitForFinished(10000)) return {};
  std::vector<std::string> lines;
  for (QString line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
    line = line.simplified();
    line.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
    if (!line.isEmpty()) lines.push_back(line.toStdString());
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "|";
  return all;
}

TEST(BoxReport, PrintsValuesWithUnitsAndMonteCarloWithout) {
  BoxReportTexts t;
  t.emissionFile = "Not Defined";
  t.chemical = "Benzene";
  t.emission = "1000";
  t.emissionUnit = "kg/yr";
  t.parameters = {"Monte Carlo            | 2: 1", "100", "10"};
  t.parameterUnits = {"m/s", "m", "m"};
  t.concentration = "Monte Carlo";
  t.concentrationUnit = "mg/m\u00b3";
  const std::vector<std::string> lines = Printed([&](platform::Printer& p) { PrintBoxReport(p, t); });
  ASSERT_EQ(lines.size(), 8u) << Joined(lines);
  EXPECT_EQ(lines[0], "Box Model -- Air Concentration");
  EXPECT_EQ(lines[1], "Emissions File: Not Defined");
  EXPECT_EQ(lines[2], "Chemical: Benzene");
  EXPECT_EQ(lines[3], "Emission Value: 1000 kg/yr");
  EXPECT_EQ(lines[4], "Wind Velocity: Monte Carlo");
  EXPECT_EQ(lines[5], "Box Width: 100 m");
  EXPECT_EQ(lines[7], "Concentration Value: Monte Carlo");
}

TEST(LandGemReport, KnownRatePrintsYearsAndMarkedEntries) {
  LandGemReportTexts t;
  t.modelFileName = "/data/site.gem";
  t.chemicalName = "Nonmethane Organic Compound";
  t.captions[6] = " Methane Generation Potential (Lo):";
  t.captions[7] = " Methame Generation Rate Constant (k):";
  t.captions[8] = " Concentration of NMOC (CNMOC):";
  t.captions[9] = " Landfill Capacity:";
  t.captions[10] = " Year Opened:";
  t.captions[11] = " Current Year:";
  t.boxes[6] = "170";
  t.boxes[7] = "Monte Carlo            | .05: 1";
  t.boxes[8] = "4000";
  t.boxes[9] = "1000000";
  t.boxes[10] = "1990";
  t.boxes[11] = "1991";
  t.units[6] = "cm3/mg";
  t.units[8] = "ppm";
  t.units[9] = "mg";
  t.acceptance = {"5000", "               Monte Carlo          | 6000: 2"};
  t.result = "Monte Carlo";
  const std::vector<std::string> lines = Printed([&](platform::Printer& p) { PrintLandGemReport(p, t); });
  ASSERT_GE(lines.size(), 14u) << Joined(lines);
  EXPECT_EQ(lines[0], "Landfill Gas Emission Model");
  EXPECT_EQ(lines[1], "File: /data/site.gem");
  EXPECT_EQ(lines[2], "Chemical: Nonmethane Organic Compound");
  EXPECT_EQ(lines[3], "Solid Waste Acceptance Rate Is Known");
  EXPECT_EQ(lines[4], "Methane Generation Potential (Lo): 170 cm3/mg");
  EXPECT_EQ(lines[5], "Methame Generation Rate Constant (k): Monte Carlo");
  EXPECT_EQ(lines[10], "Year Acceptance Rate (mg)");
  EXPECT_EQ(lines[11], "1990 5000");
  EXPECT_EQ(lines[12], "1991 Monte Carlo | 6000: 2");
  EXPECT_EQ(lines[13], "Emission: Monte Carlo");
}

TEST(VolatilReport, PrintsWhatTheWindowShows) {
  VolatilReportTexts t;
  t.chemical = "Toluene";
  t.captions = {" Concentration in Gas Phase at Outer Edge of the Film (Cg)",
                " Concentration in Liquid Phase at Outer Edge of the Film (Cl)", " Embient Air Temperature (T)",
                " Wind Speed in Embient Air (Vw)"};
  t.boxes = {"1E-06", "Monte Carlo            | 2E-06: 1", "298", "500"};
  t.units = {"g/cm3", "g/cm3", "\u00b0K", "cm/s"};
  t.resultCaptions = {" Volatilization of Volatile Contaminant from Water (N):", " Gas Phase Exchange Coefficient (kg):",
                      " Liquid Phase Exchange Coefficient (kl):"};
  t.results = {"Monte Carlo", "Monte Carlo", "Monte Carlo"};
  t.resultUnits = {"kg/year", "cm/s", "cm/s"};
  const std::vector<std::string> lines = Printed([&](platform::Printer& p) { PrintVolatilReport(p, t); });
  ASSERT_EQ(lines.size(), 12u) << Joined(lines);
  EXPECT_EQ(lines[0], "Volatilization From Water");
  EXPECT_EQ(lines[1], "Source Properties");
  EXPECT_EQ(lines[2], "Chemical Being Modeled: Toluene");
  EXPECT_EQ(lines[4].rfind("Concentration in Liquid Phase at Outer Edge of the Film (Cl): Monte Carlo | 2E-06: 1", 0), 0u);
  EXPECT_EQ(lines[6], "Embient Air Temperature (T): 298 \u00b0K");
  EXPECT_EQ(lines[9], "Volatilization of Volatile Contaminant from Water (N): Monte Carlo kg/year");
}

}  // namespace
}  // namespace air::boxgas
