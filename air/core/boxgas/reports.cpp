#include "air/core/boxgas/reports.h"

#include "air/core/boxgas/landgem.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "platform/printer.h"

namespace air::boxgas {

namespace {

void PrintItalic(platform::Printer& p, const std::string& text, bool endLine) {
  p.SetFontItalic(true);
  p.Print(text, endLine);
  p.SetFontItalic(false);
}

double Leading(const std::string& text) { return frame::Val(frame::Trim(text)); }

// label at the margin, then at column 25 "Monte Carlo" in italics for a sampled text (no unit), else
// the number read from the text with its unit at column 48.
void BoxValueLine(platform::Printer& p, const std::string& label, const std::string& text, const std::string& unit) {
  p.Print(label, false);
  p.Tab(25);
  if (frame::Contains(text, "M")) {
    PrintItalic(p, "Monte Carlo", true);
    return;
  }
  p.Print(frame::FormatByMagnitude(Leading(text)), false);
  p.Tab(48);
  p.Print(unit);
}

}  // namespace

void PrintBoxReport(platform::Printer& p, const BoxReportTexts& t) {
  const std::string title = "Box Model -- Air Concentration";
  p.SetFontSize(20);
  p.SetFontBold(true);
  p.PrintCentred(title);
  p.Print();
  p.SetFontSize(12);
  p.SetFontBold(false);
  p.Print("Emissions File: ", false);
  p.Tab(25);
  p.Print(t.emissionFile);
  p.Print("Chemical: ", false);
  p.Tab(25);
  p.Print(t.chemical);
  BoxValueLine(p, "Emission Value: ", t.emission, t.emissionUnit);
  const char* labels[] = {"Wind Velocity: ", "Box Width: ", "Mixing Height: "};
  for (size_t i = 0; i < 3; ++i) BoxValueLine(p, labels[i], t.parameters[i], t.parameterUnits[i]);
  p.Print();
  BoxValueLine(p, "Concentration Value: ", t.concentration, t.concentrationUnit);
  p.EndDoc();
}

void PrintLandGemReport(platform::Printer& p, const LandGemReportTexts& t) {
  const std::string title = "Landfill Gas Emission Model";
  p.SetFontBold(true);
  p.SetFontSize(14);
  p.PrintCentred(title);
  p.Print();
  p.SetFontSize(10);
  p.Tab(5);
  p.Print("File: " + t.modelFileName);
  p.Print();
  p.SetFontSize(12);
  p.Print();
  p.SetFontBold(true);
  p.Tab(5);
  p.Print("Chemical: ", false);
  PrintItalic(p, t.chemicalName, true);
  p.SetFontBold(false);
  p.Tab(5);
  p.Print(t.knownRate ? "Solid Waste Acceptance Rate Is Known" : "Solid Waste Acceptance Rate Is Unknown");
  bool monteCarlo = false;
  const size_t first = t.knownRate ? 6 : 0;
  for (size_t i = first; i < first + 6; ++i) {
    p.Tab(5);
    p.Print(frame::Trim(t.captions[i]), false);
    p.Tab(48);
    if (frame::Contains(t.boxes[i], "M")) {
      monteCarlo = true;
      PrintItalic(p, "Monte Carlo", true);
    } else {
      p.Print(frame::FormatByMagnitude(Leading(t.boxes[i])) + " " + t.units[i]);
    }
  }
  if (t.knownRate) {
    const int n = AcceptanceYearCount(Leading(t.boxes[10]), Leading(t.boxes[11]));
    if (n > 0) {
      p.Print();
      p.Tab(5);
      p.Print(" Year  Acceptance Rate (mg)");
      for (int i = 1; i <= n; ++i) {
        p.Tab(5);
        p.Print(frame::PrintForm(Leading(t.boxes[10]) + i - 1), false);
        p.Tab(17);
        p.Print(static_cast<size_t>(i) <= t.acceptance.size() ? t.acceptance[static_cast<size_t>(i - 1)] : std::string());
      }
    }
  }
  p.Print();
  p.SetFontBold(true);
  p.Tab(5);
  p.Print("Emission: ", false);
  p.Print(monteCarlo ? std::string("Monte Carlo") : t.result + " kg/yr");
  p.SetFontBold(false);
  p.Print();
  p.Print();
  p.EndDoc();
}

void PrintVolatilReport(platform::Printer& p, const VolatilReportTexts& t) {
  const std::string title = "Volatilization From Water";
  p.SetFontSize(16);
  p.SetFontBold(true);
  p.Print();
  p.Print();
  p.PrintCentred(title);
  p.Print();
  p.SetFontSize(12);
  p.Print();
  auto heading = [&](const char* text) {
    p.SetFontBold(true);
    p.Print(text);
    p.SetFontBold(false);
  };
  auto input = [&](size_t i) {
    p.Print("    " + frame::Trim(t.captions[i]) + ": " + frame::Trim(t.boxes[i]) + " " + frame::Trim(t.units[i]));
  };
  heading("Source Properties");
  p.Print("    Chemical Being Modeled: ", false);
  PrintItalic(p, frame::Trim(t.chemical), true);
  input(0);
  input(1);
  p.Print();
  heading("Ambient Properties");
  input(2);
  input(3);
  p.Print();
  heading("Result");
  for (size_t i = 0; i < 3; ++i)
    p.Print("    " + frame::Trim(t.resultCaptions[i]) + " " + frame::Trim(t.results[i]) + " " +
            frame::Trim(t.resultUnits[i]));
  p.EndDoc();
}

}  // namespace air::boxgas
