#include "surface/core/sediment_inputs.h"

#include <algorithm>
#include <utility>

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
      l.leastCount = 2;
      l.countReason = "The model gives the concentration in the last tank, fed through the tanks before it, so it "
                      "needs at least 2 tanks.";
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

std::optional<frame::InputRefusal> SedimentCountRefusal(SedimentModel model, const InputRowAccess& rows) {
  const SedimentModelLayout layout = SedimentLayout(model);
  if (layout.countRow < 0 || frame::Contains(rows.Text(layout.countRow), "Monte")) return std::nullopt;
  return CountRowRefusal(rows, layout.countRow, layout.leastCount, layout.countReason);
}

namespace {

enum class Rule { Positive, NotNegative, NotZero };
struct RowRule {
  int row;
  Rule rule;
};

// The domain of each model's solution, row by row in check order. A range row is checked at its
// minimum and at its constant (the points between follow from the range's own rules): a time
// range reaching before the release is refused.
std::vector<RowRule> SedimentRules(SedimentModel model) {
  using R = Rule;
  switch (model) {
    case SedimentModel::Fletcher:
      return {{fd::Qriver, R::Positive}, {fd::Qx, R::NotNegative}, {fd::Cx, R::NotNegative}, {fd::Decay, R::NotNegative},
              {fd::V, R::NotZero},       {fd::V, R::NotNegative},  {fd::dx, R::NotNegative}, {fd::Kd, R::NotNegative}};
    case SedimentModel::Onishi:
      return {{on::CL1, R::NotNegative}, {on::CpL1, R::NotNegative}, {on::Sn, R::NotNegative},
              {on::TimeRange, R::NotNegative}, {on::dt, R::NotNegative}, {on::Kd, R::NotNegative},
              {on::Decay, R::NotNegative}};
    case SedimentModel::Estuaries:
      return {{se::M1, R::NotNegative}, {se::A, R::Positive},     {se::V, R::NotNegative},   {se::Ub, R::NotNegative},
              {se::Vz, R::NotNegative}, {se::Decay, R::NotNegative}, {se::Kd, R::NotNegative}, {se::Ddx, R::Positive},
              {se::Dxb, R::NotNegative}, {se::d1, R::Positive},   {se::d2, R::Positive},     {se::TimeRange, R::Positive}};
    case SedimentModel::Lakes:
      return {{sk::M1, R::Positive},    {sk::Vol, R::Positive},   {sk::q, R::NotNegative}, {sk::V, R::NotNegative},
              {sk::Decay, R::NotNegative}, {sk::Kf, R::NotNegative}, {sk::d1, R::Positive},  {sk::d2, R::Positive},
              {sk::Kd, R::Positive},    {sk::TimeRange, R::NotNegative}};
    case SedimentModel::None: break;
  }
  return {};
}

std::optional<frame::InputRefusal> SedimentRuleRefusal(SedimentModel model, const InputRowAccess& rows) {
  for (const RowRule& r : SedimentRules(model)) {
    const std::string text = rows.Text(r.row);
    if (!rows.Visible(r.row) || frame::Contains(text, "Monte")) continue;
    std::vector<std::pair<const char*, double>> values;
    if (frame::Contains(text, ":")) {
      const Range range = ParseRangeText(text);
      values = {{"minimum ", range.minimum}, {"constant ", range.constant}};
    } else {
      values = {{"", frame::Val(text)}};
    }
    for (const auto& [part, v] : values) {
      const bool bad = r.rule == Rule::Positive ? !(v > 0) : r.rule == Rule::NotNegative ? v < 0 : v == 0;
      if (!bad) continue;
      const char* ending = r.rule == Rule::Positive ? "' cannot be less than or equal to zero."
                           : r.rule == Rule::NotNegative ? "' cannot be less than zero."
                                                         : "' cannot be zero.";
      return frame::InputRefusal{r.row, std::string("The ") + part + "value of '" + frame::Trim(rows.Caption(r.row)) + ending,
                                 "Input Data Error", frame::vbCritical};
    }
  }
  return std::nullopt;
}

}  // namespace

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
  // A count the rule refuses, or one the grid does not hold (typed, and the grid not yet resized to it).
  if (auto count = SedimentCountRefusal(model, rows)) return count;
  if (layout.countRow >= 0 && !frame::Contains(rows.Text(layout.countRow), "Monte")) {
    const bool fletcher = model == SedimentModel::Fletcher;
    const size_t held = fletcher ? std::min(arrays.TributaryFlows.size(), arrays.TributaryConcentrations.size())
                                 : std::min(arrays.TankFlowDischarges.size(), arrays.TankWaterVolumes.size());
    const long long count = *RowCount(rows.Text(layout.countRow), layout.leastCount);
    if (count > static_cast<long long>(held) - 1)
      return frame::InputRefusal{layout.countRow, "The value of '" + frame::Trim(rows.Caption(layout.countRow)) + "' is " +
                                      frame::IntText(count) + ", but the list holds " +
                                      frame::IntText(static_cast<long long>(held) - 1) +
                                      (fletcher ? " tributaries." : " tanks.") + cr2 +
                                      "Please leave the row with Tab or Enter to resize the list and give its values.",
                                  "Input Data Error", critical};
  }
  if (auto number = NumberRefusal(rows, 0, 13, layout.rangeRows)) return number;
  auto monte = [&](int k) { return frame::Contains(rows.Text(k), "Monte"); };
  auto value = [&](int k) { return frame::Val(rows.Text(k)); };
  auto valueProblem = [&](int k, const std::string& suffix) {
    return frame::InputRefusal{k, "The value of '" + frame::Trim(rows.Caption(k)) + suffix, "Input Data Error",
                                critical};
  };
  if (auto rule = SedimentRuleRefusal(model, rows)) return rule;
  switch (model) {
    case SedimentModel::Fletcher:
      for (int i = 1; i <= RowCount(rows.Text(fd::n)).value_or(0) && i < static_cast<int>(arrays.TributaryFlows.size()) &&
                      i < static_cast<int>(arrays.TributaryConcentrations.size());
           ++i)
        if (arrays.TributaryFlows[static_cast<size_t>(i)] < 0 || arrays.TributaryConcentrations[static_cast<size_t>(i)] < 0)
          return frame::InputRefusal{-1, "The flow rate and the concentration of Tributry " + frame::IntText(i) +
                                          " cannot be less than zero.",
                                      "Input Data Error", critical};
      break;
    case SedimentModel::Onishi: {
      const long long n = frame::RoundHalfEven(value(on::n));
      for (long long i = 1; i <= n && i < static_cast<long long>(tankVolumes.size()); ++i) {
        if (tankVolumes[static_cast<size_t>(i)] != 0) continue;
        return frame::InputRefusal{-1, "No Tank can have zero water volume. The value of Water Volume of Tank " +
                                        frame::Str(static_cast<double>(i)) + " is equal to zero.",
                                    "Input Data Error", critical};
      }
      for (long long i = 1; i <= n && i < static_cast<long long>(arrays.TankFlowDischarges.size()); ++i)
        if (arrays.TankFlowDischarges[static_cast<size_t>(i)] <= 0)
          return frame::InputRefusal{-1, "The flow discharge of Tank " + frame::IntText(i) +
                                          " cannot be less than or equal to zero.",
                                      "Input Data Error", critical};
      // The solution divides by the differences of the rates Q/V of the tanks before the last.
      const long long held = static_cast<long long>(std::min(arrays.TankFlowDischarges.size(), tankVolumes.size()));
      auto rate = [&](long long i) {
        return arrays.TankFlowDischarges[static_cast<size_t>(i)] / tankVolumes[static_cast<size_t>(i)];
      };
      for (long long i = 1; i < n && i < held; ++i)
        for (long long j = i + 1; j < n && j < held; ++j)
          if (rate(i) == rate(j))
            return frame::InputRefusal{-1, "Tanks " + frame::IntText(i) + " and " + frame::IntText(j) +
                                            " have the same ratio of flow discharge to water volume: every tank "
                                            "but the last needs a rate of its own.",
                                        "Input Data Error", critical};
      break;
    }
    case SedimentModel::Lakes:
      // With no flushing and no exchange with the sediment the two rates coincide and the
      // two-compartment solution divides by zero.
      if (!monte(sk::q) && !monte(sk::V) && !monte(sk::Kf) && value(sk::q) == 0 && value(sk::V) == 0 &&
          value(sk::Kf) == 0)
        return valueProblem(sk::q, "' cannot be zero while the sedimentation velocity (V) and the transfer "
                                   "coefficient (Kf) are zero.");
      break;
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
