#include "phrea/ui/mcInputReport.h"

#include "frame/state.h"
#include "frame/modelwindow/run.h"
#include "phrea/ui/report_writer.h"
#include "platform/printer.h"

namespace phrea::ui {
namespace {

class Report {
 public:
  Report(const ProgramState& state, const SaturatedReportLabels& labels, platform::Printer& printer)
      : s_(state), m_(state.ModelData), labels_(labels), w_(printer) {}

  void Print() {
    w_.Head("Saturated Ground Water Model", m_);
    w_.Blank();
    w_.Bold("Chemical Properties", true);
    w_.Line("Chemical Name Decay rate (1/" + UnitName(m_.TimeUnit) + ")  Effective yield factor (M/M)");
    for (int i = 1; i <= s_.ChemicalCount; ++i) {
      w_.At(3, Chemical(s_.ChemicalArrays.ChemicalNames, i));
      // A drawn rate or yield prints as its visible text, never the marker's tail.
      w_.At(23, PrintableValue(Chemical(s_.ChemicalArrays.ChemicalDecayRates, i)));
      w_.At(47, PrintableValue(Chemical(s_.ChemicalArrays.ChemicalYieldFactors, i)), true);
    }
    w_.Blank();
    PrintSaturatedBody(w_, m_, labels_, [this](int) { InflowTable(); }, [this](int d) { PropertyLines(d); });
  }

 private:
  static std::string Chemical(const std::vector<std::string>& values, int i) {
    return static_cast<size_t>(i) <= values.size() ? values[static_cast<size_t>(i - 1)] : std::string();
  }

  void InflowTable() {
    w_.At(3, "Chemical Name");
    w_.At(25, "Time (" + UnitName(m_.TimeUnit) + ")");
    w_.At(45, "Concentration(" + UnitName(m_.ConcentrationUnit) + ")", true);
    const ChemicalArrays& chem = s_.ChemicalArrays;
    for (int i = 1; i <= s_.ChemicalCount; ++i) {
      w_.At(5, Chemical(chem.ChemicalNames, i));
      w_.At(26, PrintableValue(Chemical(chem.ChemicalSourceTimes, i)));
      w_.At(49, PrintableValue(Chemical(chem.ChemicalSourceConcentrations, i)), true);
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

  // unitIndex -1: no unit.
  void Property(const std::string& label, const std::string& value, int unitIndex) {
    w_.Column(label, 50, PrintableValue(value) + (unitIndex < 0 ? std::string() : " " + labels_.UnitCaption(unitIndex)));
  }

  const ProgramState& s_;
  const ModelData& m_;
  const SaturatedReportLabels& labels_;
  ReportWriter w_;
};

}  // namespace

void PrintMultiChemicalPages(const ProgramState& state, const SaturatedReportLabels& labels, platform::Printer& printer) {
  Report(state, labels, printer).Print();
  printer.EndDoc();
}

bool PrintMultiChemicalReport(const ProgramState& state, const SaturatedReportLabels& labels, platform::Printer& printer) {
  return frame::PrintGuarded(printer, [&](platform::Printer& p) { PrintMultiChemicalPages(state, labels, p); });
}

SaturatedReportLabels ChainReportLabels(const UnitLabels& window, const std::string& modelName) {
  SaturatedReportLabels labels;
  const int d = SaturatedDimension(modelName);
  const int last = d == 1 ? 11 : d == 2 ? 19 : d == 3 ? 23 : -1;
  for (int index = 0; index <= last; ++index) labels.UnitCaptions.push_back(window.UnitCaption(d, index));
  return labels;
}

}  // namespace phrea::ui
