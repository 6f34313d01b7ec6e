#include "phrea/ui/inputReport.h"

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "phrea/core/ranges.h"
#include "phrea/ui/gwwindow.h"
#include "phrea/ui/report_writer.h"
#include "platform/printer.h"

namespace phrea::ui {
namespace {

// Highest box index of Text1Units, Text2Units and Text3Units.
constexpr int kLastUnitIndex[4] = {-1, 10, 18, 22};

class Report {
 public:
  Report(const ModelData& model, const std::vector<SuperpositionStep>& table, const SaturatedReportLabels& labels,
         platform::Printer& printer)
      : m_(model), table_(table), labels_(labels), w_(printer) {}

  void Print() {
    w_.Head("Saturated Ground Water Model", m_);
    w_.Blank();
    PrintSaturatedBody(w_, m_, labels_, [this](int) { InflowTable(); }, [this](int d) { PropertyLines(d); });
  }

 private:
  void InflowTable() {
    w_.At(9, "Time (" + UnitName(m_.TimeUnit) + ")");
    w_.At(29, "Concentration(" + UnitName(m_.ConcentrationUnit) + ")", true);
    for (int row = 1; row <= m_.SuperpositionCount; ++row) {
      if (static_cast<size_t>(row) > table_.size()) throw frame::RuntimeError(frame::ErrSubscript);
      const SuperpositionStep& step = table_[static_cast<size_t>(row - 1)];
      w_.At(10, PrintableValue(step.Time));
      w_.At(33, PrintableValue(step.Concentration), true);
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

  void Property(const std::string& label, const std::string& value, int unitIndex) {
    w_.Column(label, 50, PrintableValue(value) + " " + labels_.UnitCaption(unitIndex));
  }

  const ModelData& m_;
  const std::vector<SuperpositionStep>& table_;
  const SaturatedReportLabels& labels_;
  ReportWriter w_;
};

}  // namespace

std::string SaturatedReportLabels::UnitCaption(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= UnitCaptions.size()) return {};
  return UnitCaptions[static_cast<size_t>(index)];
}

int SaturatedDimension(const std::string& modelName) {
  if (modelName == "One Dimensional") return 1;
  if (modelName == "Two Dimensional") return 2;
  if (modelName == "Three Dimensional") return 3;
  return 0;
}

SaturatedReportLabels CollectReportLabels(const UnitLabels& window, const std::string& modelName) {
  SaturatedReportLabels labels;
  const int d = SaturatedDimension(modelName);
  for (int index = 0; index <= kLastUnitIndex[d]; ++index) labels.UnitCaptions.push_back(window.UnitCaption(d, index));
  return labels;
}

namespace {

// The Y, Z and time rows, the Monte Carlo points and the boundary heading with the superposition
// index, each block followed by a blank line.
void PrintSaturatedCoordinates(ReportWriter& w, const ModelData& m, int d) {
  if (d >= 2) w.RangeRow(" Y Axis", m.YRange);
  if (d == 3) w.RangeRow(" Z Axis", m.ZRange);
  w.RangeRow(" Time Range", m.TimeRange);
  w.Blank();
  // A range typed but not yet left has no point box text: the point its text gives.
  auto point = [](const std::string& shown, const std::string& range) {
    return frame::Trim(shown).empty() ? GroundwaterWindow::PointBoxText(range, true) : shown;
  };
  w.Line(" Monte Carlo simulation at x: " + point(m.MonteCarloX, m.XRange));
  if (d >= 2) w.Line(" Monte Carlo simulation at y: " + point(m.MonteCarloY, m.YRange));
  if (d == 3) w.Line(" Monte Carlo simulation at z: " + point(m.MonteCarloZ, m.ZRange));
  w.Line(" Monte Carlo simulation at t: " + point(m.MonteCarloT, m.TimeRange));
  w.Blank();
  w.Bold("Boundary Conditions:", true);
  w.Line("  Superposition Index: " + frame::IntText(m.SuperpositionCount));
  w.Blank();
}

// The source lines of a two or three dimensional model (none for one dimension). False for the
// kinds without source lines, which print no property lines either.
bool PrintSaturatedSourceLines(ReportWriter& w, const ModelData& m, const SaturatedReportLabels& labels, int d) {
  auto source = [&](const std::string& label, const std::string& value, int unitIndex) {
    w.Line(label + PrintableValue(value) + " " + labels.UnitCaption(unitIndex));
  };
  if (d == 3) {
    if (frame::Contains(m.SourceKind, "Finite")) {
      source("Width of Contaminant Source" + std::string(10, ' ') + ":", m.SourceWidth, 4);
      source("Height of the Contaminant Source" + std::string(5, ' ') + ":", m.SourceHeight, 7);
    } else {
      source("Center of Contaminant Source in X direction, Xc :", m.SourceX, 4);
      source("Fluid Injection Rate per Unit Aquifer Thickness :", m.InjectionRate, 7);
    }
    return true;
  }
  if (d != 2) return true;
  const std::string& aquifer = m.AquiferKind;
  const std::string& kind = m.SourceKind;
  const std::string yc = "Center of Contaminant Source in Y direction, Yc: ";
  const std::string width = "Width of Contaminant Source:" + std::string(21, ' ');
  if (aquifer == "Finite") {
    w.Line(yc + PrintableValue(m.SourceY));
    w.Line(width + PrintableValue(m.SourceWidth));
    return true;
  }
  if (aquifer != "Infinite") return false;
  if (kind == "Finite Line" || kind == "Finite / Line") {
    source(yc, m.SourceY, 11);
    source(width, m.SourceWidth, 2);
  } else if (IsContinuousPoint(kind)) {
    source("Center of Contaminant Source in X direction, Xc :", m.SourceX, 10);
    source("Center of Contaminant Source in Y direction, Yc :", m.SourceY, 11);
    source("Fluid Injection Rate per Unit Aquifer Thickness :", m.InjectionRate, 2);
  } else if (kind == "Gaussian") {
    source(yc, m.SourceY, 11);
    source("Standard Deviation of Gaussian Distribution:" + std::string(5, ' '), m.SourceStdDev, 2);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void PrintSaturatedBody(ReportWriter& w, const ModelData& m, const SaturatedReportLabels& labels,
                        const std::function<void(int d)>& inflow, const std::function<void(int d)>& properties) {
  w.CoordinateHeading();
  w.RangeRow(" X Axis", m.XRange);
  const int d = SaturatedDimension(m.ModelName);
  if (d == 0) return;
  PrintSaturatedCoordinates(w, m, d);
  inflow(d);
  w.Blank();
  if (PrintSaturatedSourceLines(w, m, labels, d)) {
    if (d >= 2) w.Blank();
    w.Bold("Field and Chemical Properties:", true);
    properties(d);
  }
  // The retardation coefficient has no unit.
  w.Column("  Retardation Coefficient : ", 50, PrintableValue(m.Retardation));
}

void PrintSaturatedPages(const ModelData& model, const std::vector<SuperpositionStep>& table,
                         const SaturatedReportLabels& labels, platform::Printer& printer) {
  Report(model, table, labels, printer).Print();
  printer.EndDoc();
}

bool PrintSaturatedReport(const ModelData& model, const std::vector<SuperpositionStep>& table,
                          const SaturatedReportLabels& labels, platform::Printer& printer) {
  return frame::PrintGuarded(printer, [&](platform::Printer& p) { PrintSaturatedPages(model, table, labels, p); });
}

}  // namespace phrea::ui
