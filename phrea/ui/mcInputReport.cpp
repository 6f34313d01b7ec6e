#include "phrea/ui/mcInputReport.h"

#include "frame/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "phrea/ui/saturated_shared.h"
#include "platform/printer.h"

namespace phrea::ui {
namespace {

int DimensionOf(const std::string& modelName) {
  if (modelName == "One Dimensional") return 1;
  if (modelName == "Two Dimensional") return 2;
  if (modelName == "Three Dimensional") return 3;
  return 0;
}

class Report {
 public:
  Report(const ProgramState& state, const SaturatedReportLabels& labels, platform::Printer& printer)
      : s_(state), m_(state.ModelData), labels_(labels), p_(printer) {}

  void Print() {
    frame::SetMousePointer(frame::MousePointer::Hourglass);
    p_.SetFontBold(false);
    p_.SetFontSize(14);
    Blank();
    Blank();
    Bold("Saturated Ground Water Model", true);
    p_.SetFontSize(12);
    Blank();
    Blank();
    Bold(" Title: ", true);
    Wrapped("   " + m_.Title);
    Bold(" Author: ", true);
    Wrapped("   " + m_.Author);
    Bold(" Comments: ", true);
    Wrapped("   " + m_.Comments);
    Blank();
    Line("Input Data file name: " + m_.DataFilePath);
    Blank();
    Labelled("Model: ", m_.ModelName);
    Labelled("Aquifer: ", m_.AquiferKind);
    Labelled("Contaminant: ", m_.SourceKind);
    Blank();
    Bold("Units:", true);
    Column("  Length:  ", UnitName(m_.LengthUnit));
    Column("  Time:  ", UnitName(m_.TimeUnit));
    Column("  Concentration: ", UnitName(m_.ConcentrationUnit));
    Blank();
    Bold("Chemical Properties", true);
    Line("Chemical Name Decay rate (1/" + UnitName(m_.TimeUnit) + ")  Effective yield factor (M/M)");
    for (int i = 1; i <= s_.ChemicalCount; ++i) {
      At(3, Chemical(s_.ChemicalArrays.ChemicalNames, i));
      At(23, Chemical(s_.ChemicalArrays.ChemicalDecayRates, i));
      At(47, Chemical(s_.ChemicalArrays.ChemicalYieldFactors, i), true);
    }
    Blank();
    Bold("Coordinate and Time Data", true);
    At(13, "Minimum");
    At(30, "Maximum");
    At(45, "Length of Interval", true);
    RangeRow(" X Axis", m_.XRange);
    const int d = DimensionOf(m_.ModelName);
    if (d > 0) Dimension(d);
    p_.EndDoc();
    frame::SetMousePointer(frame::MousePointer::Default);
  }

 private:
  static std::string Chemical(const std::vector<std::string>& values, int i) {
    return static_cast<size_t>(i) <= values.size() ? values[static_cast<size_t>(i - 1)] : std::string();
  }

  void Dimension(int d) {
    if (d >= 2) RangeRow(" Y Axis", m_.YRange);
    if (d == 3) RangeRow(" Z Axis", m_.ZRange);
    RangeRow(" Time Range", m_.TimeRange);
    Blank();
    Line(" Monte Carlo simulation at x: " + m_.MonteCarloX);
    if (d >= 2) Line(" Monte Carlo simulation at y: " + m_.MonteCarloY);
    if (d == 3) Line(" Monte Carlo simulation at z: " + m_.MonteCarloZ);
    Line(" Monte Carlo simulation at t: " + m_.MonteCarloT);
    Blank();
    Bold("Boundary Conditions:", true);
    Line("  Superposition Index: " + frame::IntText(m_.SuperpositionCount));
    Blank();
    At(3, "Chemical Name");
    At(25, "Time (" + UnitName(m_.TimeUnit) + ")");
    At(45, "Concentration(" + UnitName(m_.ConcentrationUnit) + ")", true);
    const ChemicalArrays& chem = s_.ChemicalArrays;
    for (int i = 1; i <= s_.ChemicalCount; ++i) {
      At(5, Chemical(chem.ChemicalNames, i));
      At(26, PrintableValue(Chemical(chem.ChemicalSourceTimes, i)));
      At(49, PrintableValue(Chemical(chem.ChemicalSourceConcentrations, i)), true);
    }
    Blank();
    bool properties = true;
    if (d == 2) properties = SourceLines2D();
    if (d == 3) SourceLines3D();
    if (properties) {
      if (d >= 2) Blank();
      Bold("Field and Chemical Properties:", true);
      PropertyLines(d);
    }
    Property("  Retardation Coefficient : ", m_.Retardation, -1);
  }

  bool SourceLines2D() {
    const std::string& aquifer = m_.AquiferKind;
    const std::string& source = m_.SourceKind;
    const std::string yc = "Center of Contaminant Source in Y direction, Yc: ";
    const std::string width = "Width of Contaminant Source:" + std::string(21, ' ');
    if (aquifer == "Finite") {
      Line(yc + PrintableValue(m_.SourceY));
      Line(width + PrintableValue(m_.SourceWidth));
      return true;
    }
    if (aquifer != "Infinite") return false;
    if (source == "Finite Line" || source == "Finite / Line") {
      Source(yc, m_.SourceY, 11);
      Source(width, m_.SourceWidth, 2);
    } else if (IsContinuousPoint(source)) {
      Source("Center of Contaminant Source in X direction, Xc :", m_.SourceX, 10);
      Source("Center of Contaminant Source in Y direction, Yc :", m_.SourceY, 11);
      Source("Fluid Injection Rate per Unit Aquifer Thickness :", m_.InjectionRate, 2);
    } else if (source == "Gaussian") {
      Source(yc, m_.SourceY, 11);
      Source("Standard Deviation of Gaussian Distribution:" + std::string(5, ' '), m_.SourceStdDev, 2);
    } else {
      return false;
    }
    return true;
  }

  void SourceLines3D() {
    if (frame::Contains(m_.SourceKind, "Finite")) {
      Source("Width of Contaminant Source" + std::string(10, ' ') + ":", m_.SourceWidth, 4);
      Source("Height of the Contaminant Source" + std::string(5, ' ') + ":", m_.SourceHeight, 7);
    } else {
      Source("Center of Contaminant Source in X direction, Xc :", m_.SourceX, 4);
      Source("Fluid Injection Rate per Unit Aquifer Thickness :", m_.InjectionRate, 7);
    }
  }

  void PropertyLines(int d) {
    const char* const velocity = "  Ground Water Darcy Velocity: ";
    const char* const porosity = "  Aquifer Porosity: ";
    const char* const longitudinal = "  Longitudinal Dispersion Coefficient: ";
    const char* const lateral = "  Lateral Dispersion Coefficient: ";
    const char* const vertical = "  Vertical Dispersion Coefficient: ";
    const char* const recharge = "  Net Recharge: ";
    const char* const thickness = "  Effective Aquifer Thickness: ";
    if (d == 1) {
      Property(velocity, m_.Velocity, 0);
      Property(porosity, m_.Porosity, 8);
      Property(longitudinal, m_.DispersionX, 1);
    } else if (d == 2) {
      Property(velocity, m_.Velocity, 4);
      Property(longitudinal, m_.DispersionX, 5);
      Property(lateral, m_.DispersionY, 8);
      Property(porosity, m_.Porosity, 9);
      Property(recharge, m_.NetRecharge, 15);
      Property(thickness, m_.AquiferThickness, 16);
    } else {
      Property(velocity, m_.Velocity, 8);
      Property(longitudinal, m_.DispersionX, 10);
      Property(lateral, m_.DispersionY, 11);
      Property(vertical, m_.DispersionZ, 12);
      Property(porosity, m_.Porosity, 14);
      Property(recharge, m_.NetRecharge, 19);
      Property(thickness, m_.AquiferThickness, 20);
    }
  }

  void Blank() { p_.Print(); }
  void Line(const std::string& text) { p_.Print(text, true); }
  void Bold(const std::string& text, bool endLine) {
    p_.SetFontBold(true);
    p_.Print(text, endLine);
    p_.SetFontBold(false);
  }
  void At(int column, const std::string& text, bool endLine = false) {
    p_.Tab(column);
    p_.Print(text, endLine);
  }
  void Labelled(const std::string& label, const std::string& value) {
    Bold(label, false);
    At(20, value, true);
  }
  void Column(const std::string& label, const std::string& value) {
    p_.Print(label, false);
    At(20, value, true);
  }
  void RangeRow(const std::string& label, const std::string& range) {
    const RangeColumns columns = PrintableRange(range);
    p_.Print(label, false);
    At(14, columns.Minimum);
    At(32, columns.Maximum);
    At(50, columns.Interval, true);
  }
  void Source(const std::string& label, const std::string& value, int unitIndex) {
    Line(label + PrintableValue(value) + " " + labels_.UnitCaption(unitIndex));
  }
  // unitIndex -1: no unit.
  void Property(const std::string& label, const std::string& value, int unitIndex) {
    p_.Print(label, false);
    At(50, PrintableValue(value) + (unitIndex < 0 ? std::string() : " " + labels_.UnitCaption(unitIndex)), true);
  }
  void Wrapped(const std::string& text) {
    const double width = p_.ScaleWidth();
    for (const std::string& line : WrapToWidth(text, [&](const std::string& piece) { return p_.TextWidth(piece) < width; }))
      Line(line);
  }

  const ProgramState& s_;
  const ModelData& m_;
  const SaturatedReportLabels& labels_;
  platform::Printer& p_;
};

}  // namespace

bool PrintMultiChemicalReport(const ProgramState& state, const SaturatedReportLabels& labels, platform::Printer& printer) {
  frame::ErrorRecord error;
  try {
    Report(state, labels, printer).Print();
    return true;
  } catch (...) {
    error = frame::CurrentError();
  }
  printer.KillDoc();
  frame::ReportError(error);
  frame::SetMousePointer(frame::MousePointer::Default);
  return false;
}

bool PrintMultiChemicalReport(const UnitLabels& window) {
  const ProgramState& state = State();
  SaturatedReportLabels labels;
  const int d = DimensionOf(state.ModelData.ModelName);
  const int last = d == 1 ? 11 : d == 2 ? 19 : d == 3 ? 23 : -1;
  for (int index = 0; index <= last; ++index) labels.UnitCaptions.push_back(window.UnitCaption(d, index));
  return PrintMultiChemicalReport(state, labels, platform::CurrentPrinter());
}

}  // namespace phrea::ui
