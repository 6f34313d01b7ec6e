#include "surface/core/sediment_inputs.h"

#include <algorithm>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "base/message.h"
#include "surface/core/input_checks.h"
#include "surface/core/ranges.h"
#include "surface/core/sediment.h"

namespace surface {
namespace {

const std::string kTwo = kSquared;
const std::string kCR = "\r";

std::string Unit(UnitText which) {
  const std::string& text = State().UnitTexts[which];
  return text.empty() ? BuildUnitTexts()[which] : text;
}

const char* const kTimeRange = " Time Range (Min:Max:Step:Cons)";
const char* const kKd = " Equil. Distribution Coeff. (Kd)";
const char* const kDecay = " Decay (Lambda)";
const std::string kRelease = std::string(" Instantaneous Release of") + kCR + "  Radionuclide (M1)";

}  // namespace

SedimentModelLayout SedimentLayout(SedimentModel model) {
  SedimentModelLayout l;
  switch (model) {
    case SedimentModel::Fletcher:
      l.windowCaption = "Sediment Mixing (Rivers)";
      l.frameCaption = "Fletcher-Dotson Model";
      l.rows = {{" River Flow Rate (Qriver)", Unit(m3s)},
                {" Radionuclide Flow Rate (Qxdxtdt)", Unit(m3s)},
                {" Conc. of Radionuclide (Cxdxtdt)", "kg-s" + kTwo},
                {kDecay, "1/yr"},
                {" River Velocity (V)", "m/s"},
                {" Downstream Distance (dx)", "m"},
                {kKd, "mL/g"},
                {" Number of Tributries (n)", ""}};
      l.countRow = fd::n;
      l.helpContext = 4310;
      break;
    case SedimentModel::Onishi:
      l.windowCaption = "Sediment Mixing (Rivers)";
      l.frameCaption = "Onishi Mixing-Tank Model";
      l.rows = {{" Influx of Dissolved Radio-" + kCR + "  nuclide in First Tank (CL1)", Unit(m3s)},
                {" Influx of Particulate Radio-" + kCR + "  nuclide in First Tank (CpL1)", Unit(m3s)},
                {" Sediment Concentration" + kCR + "  in nth Tank (Sn)", Unit(kgm3)},
                {kTimeRange, "yrs", true},
                {" Duration of Radionuclide" + kCR + "  release in First tank (dt)", "yr"},
                {kKd, "mL/g"},
                {" Number of Tanks (n)", ""},
                {kDecay, "1/yr"}};
      l.countRow = on::n;
      l.rangeRows = {on::TimeRange};
      l.helpContext = 4310;
      break;
    case SedimentModel::Estuaries:
      l.windowCaption = "Sediment Mixing (Estuaries)";
      l.frameCaption = "NRC Estuaries Model";
      l.rows = {{kRelease, "cur"},
                {" Cross-sectional area (A)", "m" + kTwo},
                {" Tidally Ave. Downstream" + kCR + "  Velocity (V)", "m/s"},
                {" Erodible bed Downstream" + kCR + "  Velocity (Ub)", "m/s"},
                {" Vertical Velocity (Vz)", "m/s"},
                {kDecay, "1/yr"},
                {kKd, "mL/g"},
                {" Long. Diff. Coeff. in Water. (Ddx)", Unit(m2s)},
                {" Long. Diff. Coeff. in Sed. (Dxb)", Unit(m2s)},
                {" Water Layer Thickness (d1)", "m"},
                {" Movable Sediment Layer" + kCR + "  Thickness (d2)", "m"},
                {" X Coordinates (Min:Max:Step:Cons)", "m", true},
                {kTimeRange, "yrs", true}};
      l.rangeRows = {se::XRange, se::TimeRange};
      l.helpContext = 4320;
      break;
    case SedimentModel::Lakes:
      l.windowCaption = "Sediment Mixing (Lakes)";
      l.frameCaption = "NRC Lake Model";
      l.rows = {{kRelease, "cur"},
                {" Lake Volume (Vol)", Unit(m3)},
                {" Freshwater Flow Rate (q)", Unit(m3yr)},
                {" Sedimentation Velocity (V)", "m/yr"},
                {kDecay, "1/yr"},
                {" Coefficient of Direct" + kCR + "  Radionuclide Transfer (Kf)", "m/yr"},
                {" Depth of Water Layer (d1)", "m"},
                {" Depth of Sediment Layer (d2)", "m"},
                {kKd, "mL/g"},
                {kTimeRange, "yrs", true}};
      l.rangeRows = {sk::TimeRange};
      l.helpContext = 4340;
      break;
    case SedimentModel::None: break;
  }
  return l;
}

std::vector<std::string> SedimentGridCaptions(SedimentModel model) {
  if (model == SedimentModel::Fletcher)
    return {"Tributry", "Flow Rate (" + Unit(m3s) + ")", "Dissolved Radionuclide Concentration (" + Unit(kgm3) + ")"};
  if (model == SedimentModel::Onishi) return {"Tank", "Flow Discharge " + Unit(m3s), "Water Volume " + Unit(m3)};
  return {"", "", ""};
}

std::vector<int> SedimentMonteCarloRows(SedimentModel model) {
  switch (model) {
    case SedimentModel::Fletcher: return {0, 1, 2, 3, 4, 6};
    case SedimentModel::Onishi: return {0, 1, 2, 5, 7};
    case SedimentModel::Estuaries: return {0, 2, 3, 4, 5, 6, 7, 8, 9};
    case SedimentModel::Lakes: return {0, 2, 3, 4, 5, 8, 6, 7};
    case SedimentModel::None: break;
  }
  return {};
}

int SedimentCount(const std::string& text) {
  const double value = frame::Val(text);
  if (!(value > 0)) return 0;
  const long long n = frame::RoundHalfEven(value);
  if (n > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  return n < 1 ? 1 : static_cast<int>(n);
}

std::optional<frame::InputRefusal> CheckSedimentInputs(SedimentModel model, const InputRowAccess& rows,
                                                        const SedimentArraySet& arrays) {
  const std::vector<double>& tankVolumes = arrays.TankWaterVolumes;
  const std::string cr2 = kCR + kCR;
  if (auto blank = BlankRowRefusal(rows, 0, 13)) return blank;
  const int critical = frame::vbCritical;
  // The data files separate items by commas: no input may hold one.
  if (auto comma = CommaRefusal(rows, 0, 13)) return comma;
  // Range rows, and the grid of two, before anything is sized by them.
  const SedimentModelLayout layout = SedimentLayout(model);
  for (int k : layout.rangeRows) {
    if (!rows.Visible(k)) continue;
    if (const auto message = RangeMessage(rows.Text(k), rows.Caption(k), ZeroInterval::Refused))
      return frame::InputRefusal{k, *message, "Input Error", frame::vbExclamation};
  }
  if (layout.rangeRows.size() == 2) {
    const int a = layout.rangeRows[0], b = layout.rangeRows[1];
    if (const auto message = GridMessage(rows.Text(a), rows.Caption(a), rows.Text(b), rows.Caption(b)))
      return frame::InputRefusal{b, *message, "Input Error", frame::vbExclamation};
  }
  // A count the grid does not hold (typed, and the grid not yet resized to it).
  if (layout.countRow >= 0 && !frame::Contains(rows.Text(layout.countRow), "Monte")) {
    const bool fletcher = model == SedimentModel::Fletcher;
    const size_t held = fletcher ? std::min(arrays.TributaryFlows.size(), arrays.TributaryConcentrations.size())
                                 : std::min(arrays.TankFlowDischarges.size(), arrays.TankWaterVolumes.size());
    const long long count = frame::RoundHalfEven(frame::Val(rows.Text(layout.countRow)));
    if (count > static_cast<long long>(held) - 1)
      return frame::InputRefusal{layout.countRow, "The value of '" + frame::Trim(rows.Caption(layout.countRow)) + "' is " +
                                      frame::IntText(count) + ", but the list holds " +
                                      frame::IntText(static_cast<long long>(held) - 1) +
                                      (fletcher ? " tributaries." : " tanks.") + cr2 +
                                      "Please leave the row with Tab or Enter to resize the list and give its values.",
                                  "Input Data Error", critical};
  }
  auto monte = [&](int k) { return frame::Contains(rows.Text(k), "Monte"); };
  auto value = [&](int k) { return frame::Val(rows.Text(k)); };
  auto valueProblem = [&](int k, const char* suffix) {
    return frame::InputRefusal{k, "The value of '" + frame::Trim(rows.Caption(k)) + suffix, "Input Data Error",
                                critical};
  };
  switch (model) {
    case SedimentModel::Fletcher:
      if (!monte(fd::Qriver) && value(fd::Qriver) <= 0)
        return valueProblem(fd::Qriver, "' cannot be less than or equal to zero.");
      if (!monte(fd::V) && value(fd::V) == 0) return valueProblem(fd::V, "' cannot be zero.");
      break;
    case SedimentModel::Onishi: {
      const long long n = frame::RoundHalfEven(value(on::n));
      for (long long i = 1; i <= n && i < static_cast<long long>(tankVolumes.size()); ++i) {
        if (tankVolumes[static_cast<size_t>(i)] != 0) continue;
        return frame::InputRefusal{-1, "No Tank can have zero water volume. The value of Water Volume of Tank " +
                                        frame::Str(static_cast<double>(i)) + " is equal to zero.",
                                    "Input Data Error", critical};
      }
      if (!monte(on::Sn) && !monte(on::Kd) && value(on::Sn) * value(on::Kd) == -1)
        return frame::InputRefusal{on::Sn, "The product of Sediment concentration in the nth tank and the distribution "
                                    "coefficient of radionuclide cannot be -1.",
                                    "Input Data Error", critical};
      break;
    }
    default: break;
  }
  return std::nullopt;
}

frame::MonteCarloWindowSetup SedimentMonteCarloSetup(SedimentModel model, const InputRowAccess& rows) {
  frame::MonteCarloWindowSetup setup;
  setup.Caption = "Monte Carlo Simulation (Sediment)";
  setup.Header = SedimentModelKey(model);
  if (model == SedimentModel::None) return setup;
  const SedimentData& data = Sediment(model);
  for (int k : SedimentMonteCarloRows(model)) {
    setup.Variables.push_back(frame::Trim(rows.Caption(k)));
    setup.Means.push_back(frame::FormatByMagnitude(data.Inputs[static_cast<size_t>(k)]));
  }
  MatchWorkingSet(setup.Variables);
  return setup;
}

}  // namespace surface
