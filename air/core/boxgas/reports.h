// The one-page printed reports of the box, landfill gas and volatilization windows, from the texts
// the window shows.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {
class Printer;
}

namespace air::boxgas {

struct BoxReportTexts {
  std::string emissionFile;  // the emission file label
  std::string chemical;      // the main panel's caption
  std::string emission;      // the emission box
  std::string emissionUnit;
  std::array<std::string, 3> parameters;  // wind speed, box width, mixing height boxes
  std::array<std::string, 3> parameterUnits;
  std::string concentration;  // the result label
  std::string concentrationUnit;
};
void PrintBoxReport(platform::Printer& printer, const BoxReportTexts& texts);

struct LandGemReportTexts {
  std::string modelFileName;
  std::string chemicalName;
  bool knownRate = true;
  std::array<std::string, 12> captions;  // panel captions as shown
  std::array<std::string, 12> boxes;
  std::array<std::string, 12> units;
  std::vector<std::string> acceptance;  // column 3 of grid rows 1..n at [0..n-1]; missing rows print empty
  std::string result;                   // the result label
};
void PrintLandGemReport(platform::Printer& printer, const LandGemReportTexts& texts);

struct VolatilReportTexts {
  std::string chemical;
  std::array<std::string, 4> captions, boxes, units;
  std::array<std::string, 3> resultCaptions, results, resultUnits;
};
void PrintVolatilReport(platform::Printer& printer, const VolatilReportTexts& texts);

}  // namespace air::boxgas
