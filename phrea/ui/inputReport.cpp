#include "phrea/ui/inputReport.h"

#include <algorithm>

#include "frame/basic.h"
#include "frame/error_reporter.h"
#include "frame/runtime_error.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "phrea/core/ranges.h"
#include "phrea/ui/saturated_shared.h"
#include "platform/printer.h"

namespace phrea::ui {
namespace {

// Highest box index of Text1Units, Text2Units and Text3Units.
constexpr int kLastUnitIndex[4] = {-1, 10, 18, 22};

int DimensionOf(const std::string& modelName) {
  if (modelName == "One Dimensional") return 1;
  if (modelName == "Two Dimensional") return 2;
  if (modelName == "Three Dimensional") return 3;
  return 0;
}

// The UTF-8 characters of a text, one element each.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    length = std::min(length, text.size() - i);
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

std::string Join(const std::vector<std::string>& characters, size_t from, size_t to) {
  std::string text;
  for (size_t i = from; i < to; ++i) text += characters[i];
  return text;
}

void WrapParagraph(const std::string& paragraph, const std::function<bool(const std::string&)>& fits,
                   std::vector<std::string>& lines) {
  const std::vector<std::string> c = Characters(paragraph);
  size_t start = 0;
  for (;;) {
    const size_t n = c.size() - start;
    if (n == 0 || fits(Join(c, start, c.size()))) {
      lines.push_back(Join(c, start, c.size()));
      return;
    }
    // Longest leading piece that fits: lengths 0 .. n-1.
    size_t low = 0;
    size_t high = n - 1;
    while (low < high) {
      const size_t mid = (low + high + 1) / 2;
      if (fits(Join(c, start, start + mid))) low = mid;
      else high = mid - 1;
    }
    const size_t length = low;
    if (length < 2) {
      // A page narrower than two characters: one character a line.
      lines.push_back(c[start]);
      start += 1;
    } else if (c[start + length - 1] == " ") {
      lines.push_back(Join(c, start, start + length));
      start += length;
    } else if (c[start + length - 2] == " ") {
      lines.push_back(Join(c, start, start + length - 1));
      start += length - 1;
    } else {
      lines.push_back(Join(c, start, start + length - 1) + "-");
      start += length - 1;
    }
    if (start >= c.size()) return;
  }
}

class Report {
 public:
  Report(const ModelData& model, const std::vector<SuperpositionStep>& table, const SaturatedReportLabels& labels,
         platform::Printer& printer)
      : m_(model), table_(table), labels_(labels), p_(printer) {}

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
    Column("  Length:  ", 20, UnitName(m_.LengthUnit));
    Column("  Time:  ", 20, UnitName(m_.TimeUnit));
    Column("  Concentration: ", 20, UnitName(m_.ConcentrationUnit));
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
    At(9, "Time (" + UnitName(m_.TimeUnit) + ")");
    At(29, "Concentration(" + UnitName(m_.ConcentrationUnit) + ")", true);
    for (int row = 1; row <= m_.SuperpositionCount; ++row) {
      if (static_cast<size_t>(row) > table_.size()) throw frame::RuntimeError(frame::ErrSubscript);
      const SuperpositionStep& step = table_[static_cast<size_t>(row - 1)];
      At(10, PrintableValue(step.Time));
      At(33, PrintableValue(step.Concentration), true);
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
    Property("  Retardation Coefficient : ", m_.Retardation);
  }

  // False for the kinds without source lines, which also print no property lines.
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
    } else if (source == "Continuous Point" || source == "Continuous / Point") {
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
    const char* const halfLife = "  Contaminant HalfLife: ";
    const char* const longitudinal = "  Longitudinal Dispersion Coefficient: ";
    const char* const lateral = "  Lateral Dispersion Coefficient: ";
    const char* const vertical = "  Vertical Dispersion Coefficient: ";
    const char* const recharge = "  Net Recharge: ";
    const char* const thickness = "  Effective Aquifer Thickness: ";
    // The porosity has no unit label.
    if (d == 1) {
      Property(velocity, m_.Velocity, 0);
      Property(porosity, m_.Porosity, -1);
      Property(halfLife, m_.HalfLife, 2);
      Property(longitudinal, m_.DispersionX, 1);
    } else if (d == 2) {
      Property(velocity, m_.Velocity, 4);
      Property(halfLife, m_.HalfLife, 6);
      Property(longitudinal, m_.DispersionX, 5);
      Property(lateral, m_.DispersionY, 8);
      Property(porosity, m_.Porosity, -1);
      Property(recharge, m_.NetRecharge, 15);
      Property(thickness, m_.AquiferThickness, 16);
    } else {
      Property(velocity, m_.Velocity, 8);
      Property(halfLife, m_.HalfLife, 13);
      Property(longitudinal, m_.DispersionX, 10);
      Property(lateral, m_.DispersionY, 11);
      Property(vertical, m_.DispersionZ, 12);
      Property(porosity, m_.Porosity, -1);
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
  void Column(const std::string& label, int column, const std::string& value) {
    p_.Print(label, false);
    At(column, value, true);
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
  void Property(const std::string& label, const std::string& value, int unitIndex) {
    p_.Print(label, false);
    At(50, PrintableValue(value) + " " + labels_.UnitCaption(unitIndex), true);
  }
  // The retardation coefficient has no unit.
  void Property(const std::string& label, const std::string& value) {
    p_.Print(label, false);
    At(50, PrintableValue(value), true);
  }
  void Wrapped(const std::string& text) {
    const double width = p_.ScaleWidth();
    for (const std::string& line : WrapToWidth(text, [&](const std::string& piece) { return p_.TextWidth(piece) < width; }))
      Line(line);
  }

  const ModelData& m_;
  const std::vector<SuperpositionStep>& table_;
  const SaturatedReportLabels& labels_;
  platform::Printer& p_;
};

}  // namespace

std::string SaturatedReportLabels::UnitCaption(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= UnitCaptions.size()) return {};
  return UnitCaptions[static_cast<size_t>(index)];
}

SaturatedReportLabels CollectReportLabels(const UnitLabels& window, const std::string& modelName) {
  SaturatedReportLabels labels;
  const int d = DimensionOf(modelName);
  for (int index = 0; index <= kLastUnitIndex[d]; ++index) labels.UnitCaptions.push_back(window.UnitCaption(d, index));
  return labels;
}

std::vector<std::string> WrapToWidth(const std::string& text, const std::function<bool(const std::string&)>& fits) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find_first_of("\r\n", start);
    WrapParagraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start), fits, lines);
    if (end == std::string::npos) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

bool PrintSaturatedReport(const ModelData& model, const std::vector<SuperpositionStep>& table,
                          const SaturatedReportLabels& labels, platform::Printer& printer) {
  frame::ErrorRecord error;
  try {
    Report(model, table, labels, printer).Print();
    return true;
  } catch (...) {
    error = frame::CurrentError();
  }
  printer.KillDoc();
  frame::ReportError(error);
  // A silently resumed error leaves the hourglass behind.
  frame::SetMousePointer(frame::MousePointer::Default);
  return false;
}

bool PrintSaturatedReport(const UnitLabels& window) {
  const ProgramState& state = State();
  return PrintSaturatedReport(state.ModelData, state.SuperpositionTable,
                              CollectReportLabels(window, state.ModelData.ModelName), platform::CurrentPrinter());
}

}  // namespace phrea::ui
