#include "surface/core/input_checks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "base/message.h"
#include "surface/core/modelrun.h"
#include "surface/core/ranges.h"

namespace surface {
namespace {

using frame::InputRefusal;
using Refusal = std::optional<InputRefusal>;

constexpr int kCritical = frame::vbOKOnly + frame::vbCritical;

bool Marked(const InputRowAccess& rows, int k) { return frame::Contains(rows.Text(k), "Monte"); }
// The value of row k; a number beyond the doubles ("1e400") counts as infinite, so that the checks
// refuse it by its size rather than failing on it.
double Value(const InputRowAccess& rows, int k) { return RowValue(rows.Text(k)); }

InputRefusal Refuse(int focus, const std::string& prompt, const char* title, int style) {
  return {focus, prompt, title, style};
}

// "... Please give an appropriate input value." for row focus.
InputRefusal InputError(int focus, const std::string& text) {
  return Refuse(focus, text + frame::CR + frame::CR + "Please give an appropriate input value.", "Input Data Error",
                frame::vbExclamation);
}

}  // namespace

double RowValue(const std::string& text) {
  try {
    return frame::Val(text);
  } catch (const frame::RuntimeError& e) {
    if (e.number() != frame::ErrOverflow) throw;
    return frame::Trim(text).rfind('-', 0) == 0 ? -HUGE_VAL : HUGE_VAL;
  }
}

namespace {
constexpr int kLargestCount = 32767;  // the counts are 16-bit
}  // namespace

std::optional<int> RowCount(const std::string& text, int least) {
  const std::string t = frame::Trim(text);
  if (!frame::IsNumeric(t)) return std::nullopt;
  const double value = RowValue(t);
  if (!(value >= least && value < kLargestCount + 0.5)) return std::nullopt;
  return static_cast<int>(frame::RoundHalfEven(value));
}

Refusal CountRowRefusal(const InputRowAccess& rows, int k, int least, const std::string& reason) {
  const std::string text = frame::Trim(rows.Text(k));
  if (RowCount(text, least)) return std::nullopt;
  const std::string caption = frame::Trim(rows.Caption(k));
  if (frame::IsNumeric(text) && RowValue(text) >= kLargestCount + 0.5)
    return Refuse(k, caption + " cannot be larger than 32767.", "Overflow", frame::vbCritical);
  return Refuse(k,
                "The value of '" + caption + "' is not a count from " + frame::IntText(least) + " to 32767" +
                    (text.empty() ? std::string(".") : ": " + text + ".") +
                    (reason.empty() ? std::string() : std::string(frame::CR) + frame::CR + reason),
                "Input Data Error", kCritical);
}

Refusal BlankRowRefusal(const InputRowAccess& rows, int first, int last) {
  for (int k = first; k <= last; ++k) {
    if (!rows.Visible(k) || !frame::Trim(rows.Text(k)).empty()) continue;
    return Refuse(k,
                  "No input value has been given for " + frame::Trim(rows.Caption(k)) + "." + frame::CR + frame::CR +
                      "Please give an appropriate input value.",
                  "No Input Data", frame::vbExclamation);
  }
  return std::nullopt;
}

Refusal CommaRefusal(const InputRowAccess& rows, int first, int last) {
  for (int k = first; k <= last; ++k) {
    if (!rows.Visible(k) || !frame::Contains(rows.Text(k), ",")) continue;
    return Refuse(k,
                  "The input of '" + frame::Trim(rows.Caption(k)) + "' holds a comma: " + frame::Trim(rows.Text(k)) +
                      frame::CR + frame::CR + "Please give the value without commas (decimals are written with a point).",
                  "Input Data Error", frame::vbExclamation);
  }
  return std::nullopt;
}

Refusal NumberRefusal(const InputRowAccess& rows, int first, int last, const std::vector<int>& rangeRows) {
  for (int k = first; k <= last; ++k) {
    if (!rows.Visible(k) || Marked(rows, k)) continue;
    if (std::find(rangeRows.begin(), rangeRows.end(), k) != rangeRows.end()) continue;
    const std::string text = frame::Trim(rows.Text(k));
    if (!frame::IsNumeric(text))
      return InputError(k, "The value of '" + frame::Trim(rows.Caption(k)) + "' is not a number: " + text + ".");
    if (std::isinf(RowValue(text)))
      return InputError(k, "The value of '" + frame::Trim(rows.Caption(k)) + "' is beyond the range of numbers: " +
                               text + ".");
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Near field

namespace {

constexpr const char* kCo = "Value of Initial Concentration (Co) must be greater than zero.";

// Row k refused with message when it is zero (zero) or negative (negative); markers pass.
Refusal NearValue(const InputRowAccess& rows, int k, const char* message, bool zero, bool negative) {
  if (Marked(rows, k)) return std::nullopt;
  const double value = Value(rows, k);
  if ((zero && value == 0) || (negative && value < 0)) return Refuse(k, message, "Input Data Error", kCritical);
  return std::nullopt;
}

// The first refusal of the checks, in order.
template <typename... Checks>
Refusal First(Checks&&... checks) {
  Refusal refusal;
  ((refusal = refusal ? refusal : checks()), ...);
  return refusal;
}

Refusal NearCase(const InputRowAccess& rows, NearModel model, float code) {
  auto positive = [&](int k, const char* m) { return [&rows, k, m] { return NearValue(rows, k, m, true, true); }; };
  auto basics = [&](bool multiport) {
    return First(positive(0, "Discharge Velocity has an invalid value.It must be greater than zero."),
                 positive(1, "Ambient Density has an invalid value. It must be greater than zero."),
                 positive(2, "Discharge Density Deficit has an invalid value.It must be greater than zero."),
                 [&] {
                   if (!multiport)
                     return positive(3, "Characteristic Length has an invalid value.It must be greater than zero.")();
                   return First(positive(3, "Nozzle diameter has an invalid value.It must be greater than zero."),
                                positive(4, "Lateral Spacing has an invalid value.It must be greater than zero."));
                 });
  };
  const auto all = [&] { return basics(false); };
  // The scaling laws need every depth, distance, velocity, length, flow and diameter positive.
  const auto crossflow = [&] {
    return First(positive(0, "Crossflow Velocity has an invalid value. It must be greater than zero."),
                 positive(1, "Length of the diffuser has an invalid value. It must be greater than zero."),
                 positive(2, "Total Depth has an invalid value. It must be greater than zero."),
                 positive(3, "Total Discharge Flow has an invalid value. It must be greater than zero."));
  };
  switch (model) {
    case NearModel::Surface:
      if (code == 3.3f) return First(all, positive(4, kCo));
      if (code == 3.7f || code == 3.1f)
        return First(all, positive(4, "Water Depth has an invalid value. It must be greater than zero."),
                     positive(5, kCo));
      if (code == 3.12f)
        return First(positive(0, "Equivalent Diameter has an invalid value. It must be greater than zero."),
                     positive(1, "Distance has an invalid value. It must be greater than zero."), positive(2, kCo));
      return std::nullopt;
    case NearModel::Submerged:
      if (code == 3.16f)
        return First(all, positive(4, "Distance Above the Nozzle has an invalid value. It must be greater than zero."),
                     positive(5, kCo));
      if (code == 3.17f)
        return First(all, positive(4, "Total Water Depth has an invalid value. It must be greater than zero."),
                     positive(5, kCo));
      return std::nullopt;
    case NearModel::Multiport:
      if (code == 3.21f || code == 3.22f || code == 3.25f)
        return First([&] { return basics(true); },
                     positive(5, "Total Depth has an invalid value. It must be greater than zero."), positive(6, kCo));
      if (code == 3.23f) return First(crossflow, positive(4, kCo));
      if (code == 3.26f)
        return First(crossflow, positive(4, "Nozzle Diameter has an invalid value. It must be greater than zero."),
                     positive(5, "Lateral Spacing has an invalid value. It cannot be equal to zero."), positive(6, kCo));
      throw frame::RuntimeError(frame::ErrInvalidArgument, "error in SubmergedCondition, in CheckAndGetData");
    case NearModel::None: break;
  }
  return std::nullopt;
}

}  // namespace

Refusal DilutionRefusal(NearModel model, float code, double dilution, int draw) {
  if (dilution >= 1 && std::isfinite(dilution)) return std::nullopt;
  const std::vector<RowSpec> rows = CaseRows(model, code);
  std::string names;
  for (size_t k = 0; k + 1 < rows.size(); ++k)  // every row but the last, Co
    names += std::string(k == 0 ? "" : k + 2 == rows.size() ? " and " : ", ") + "'" + frame::Trim(rows[k].caption) + "'";
  const std::string value = std::isfinite(dilution) ? frame::FormatByMagnitude(frame::ShortestText(dilution)) : std::string("not finite");
  return Refuse(0,
                "The dilution given by " + names + (draw > 0 ? " in Monte Carlo draw " + frame::IntText(draw) : "") +
                    " is " + value + ". A dilution below 1 would make the concentration larger than the " +
                    "effluent's (or negative), so it is not shown." + frame::CR + frame::CR +
                    "Please check these inputs against the limits of the case.",
                "Input Data Error", kCritical);
}

double NearFieldConcentration(NearModel model, const NearFieldData& data, int k, bool monteCarlo) {
  double co = 0;
  const double dilution = NearFieldDilution(model, data, k, co);
  if (const Refusal refusal = DilutionRefusal(model, data.SolutionCode, dilution, monteCarlo ? k : 0))
    throw DomainError(*refusal);
  return FiniteResult(co / dilution);
}

Refusal CheckNearFieldInputs(const InputRowAccess& rows, NearModel model, float code) {
  if (Refusal blank = BlankRowRefusal(rows, 0, 6)) return blank;
  if (Refusal comma = CommaRefusal(rows, 0, 6)) return comma;
  if (Refusal number = NumberRefusal(rows, 0, 6, {})) return number;
  if (model == NearModel::None) {
    throw frame::RuntimeError(frame::ErrInvalidArgument, "Problem in dataIsOk");
  }
  return NearCase(rows, model, code);
}

// ---------------------------------------------------------------------------------------------
// Far field

namespace {

// The far-field value checks of one row: markers pass; the message is "The value of '<caption>"
// and its ending. A range row is checked at its minimum and at its constant: the points between
// its minimum and maximum follow from the range's own rules, its constant is checked by the same.
struct FarValues {
  const InputRowAccess& rows;

  std::vector<double> Values(int k) const {
    if (!frame::Contains(rows.Text(k), ":")) return {Value(rows, k)};
    const Range range = ParseRangeText(rows.Text(k));
    return {range.minimum, range.constant};
  }
  template <typename Bad>
  bool Any(int k, Bad bad) const {
    if (Marked(rows, k)) return false;
    for (double value : Values(k))
      if (bad(value)) return true;
    return false;
  }
  Refusal Fail(int k, const char* ending) const {
    return Refuse(k, "The value of '" + frame::Trim(rows.Caption(k)) + ending, "Input Data Error", kCritical);
  }
  Refusal Zero(int k, const char* ending) const {
    return Any(k, [](double v) { return v == 0; }) ? Fail(k, ending) : std::nullopt;
  }
  Refusal Negative(int k, const char* ending) const {
    return Any(k, [](double v) { return v < 0; }) ? Fail(k, ending) : std::nullopt;
  }
  Refusal Positive(int k) const {
    if (Refusal r = Zero(k, kPositive)) return r;
    return Negative(k, kPositive);
  }
  // The same refusal, negative values looked at first.
  Refusal PositiveNegativeFirst(int k) const {
    if (Refusal r = Negative(k, kPositive)) return r;
    return Zero(k, kPositive);
  }
  Refusal NotNegative(int k) const { return Negative(k, "' cannot be less than zero."); }
  Refusal NotZero(int k) const { return Zero(k, "' cannot be zero."); }
  // Negative values refused with the "less than or equal to zero" wording.
  Refusal NotNegativePositiveWording(int k) const { return Negative(k, kPositive); }

  static constexpr const char* kPositive = "' cannot be less than or equal to zero.";
};

// The range rows of a far-field model.
std::vector<int> FarRangeRows(FarModel model, const FarFieldChoice& choice) {
  switch (model) {
    case FarModel::Transverse: return {5, 7};
    case FarModel::Longitudinal: return choice.release == 1 ? std::vector<int>{5} : std::vector<int>{5, 1};
    case FarModel::Estuary:
    case FarModel::SmallLakes: return {5};
    case FarModel::Box: return {11};
    case FarModel::Oceans: return {6, 7};
    case FarModel::None: break;
  }
  return {};
}

// The shown range rows of the model, each a valid range, two of them a grid small enough.
Refusal RangeRefusal(const InputRowAccess& rows, FarModel model, const FarFieldChoice& choice) {
  auto rangeError = [](int k, const std::string& message) {
    return Refuse(k, message, "Input Error", frame::vbExclamation + frame::vbOKOnly);
  };
  std::vector<int> shown;
  for (int k : FarRangeRows(model, choice)) {
    if (!rows.Visible(k)) continue;
    if (const auto message = RangeMessage(rows.Text(k), rows.Caption(k), ZeroInterval::OnePoint))
      return rangeError(k, *message);
    shown.push_back(k);
  }
  if (shown.size() == 2)
    if (const auto message =
            GridMessage(rows.Text(shown[0]), rows.Caption(shown[0]), rows.Text(shown[1]), rows.Caption(shown[1])))
      return rangeError(shown[1], *message);
  return std::nullopt;
}

Refusal TransverseRefusal(const InputRowAccess& rows, const FarValues& v, bool significant) {
  if (Refusal r = v.NotNegative(0)) return r;
  for (int k : {1, 3, 5, 4, 6}) if (Refusal r = v.Positive(k)) return r;
  if (Refusal r = v.NotNegative(2)) return r;
  if (significant)
    for (int k : {8, 9}) if (Refusal r = v.Positive(k)) return r;
  // y = 0 is the plume axis (point source) or the near bank (significant source).
  if (Refusal r = v.NotNegative(7)) return r;
  if (!significant || Marked(rows, 8)) return std::nullopt;
  // The band source covers 0 <= y <= y2 from the near bank; the profile reaches the far bank, W.
  const double width = Value(rows, 8);
  if (!Marked(rows, 7)) {
    const Range y = ParseRangeText(rows.Text(7));
    const auto beyond = [&](const char* which) {
      return InputError(7, std::string("The ") + which + " value of '" + frame::Trim(rows.Caption(7)) +
                               "' cannot be larger than the value of '" + frame::Trim(rows.Caption(8)) + "' " +
                               frame::Trim(rows.Text(8)) + ".");
    };
    if (y.maximum > width) return beyond("maximum");
    if (y.constant > width) return beyond("constant");
  }
  if (!Marked(rows, 9) && Value(rows, 9) > width)
    return InputError(9, "The value of '" + frame::Trim(rows.Caption(9)) + "' " + frame::Trim(rows.Text(9)) +
                             " cannot be larger than the value of '" + frame::Trim(rows.Caption(8)) + "' " +
                             frame::Trim(rows.Text(8)) + ".");
  return std::nullopt;
}

Refusal LongitudinalRefusal(const FarValues& v, int release) {
  if (Refusal r = v.NotNegativePositiveWording(0)) return r;
  if (Refusal r = release == 1 ? v.PositiveNegativeFirst(1) : v.NotNegativePositiveWording(1)) return r;
  if (Refusal r = v.NotNegativePositiveWording(2)) return r;
  for (int k : {3, 4, 5}) if (Refusal r = v.Positive(k)) return r;
  if (release != 2) if (Refusal r = v.Positive(6)) return r;
  if (release == 0 || release == 1) if (Refusal r = v.Positive(7)) return r;
  return std::nullopt;
}

Refusal EstuaryRefusal(const InputRowAccess& rows, const FarValues& v) {
  // The solution holds for an estuary running downstream (Vf, QR > 0) with a release (Qo > 0) at
  // L > 0 from its upstream boundary.
  for (int k : {0, 2}) if (Refusal r = v.NotNegative(k)) return r;
  for (int k : {3, 4, 6, 1, 7}) if (Refusal r = v.Positive(k)) return r;
  if (Marked(rows, 7)) return std::nullopt;  // a drawn L is checked draw by draw
  const Range x = ParseRangeText(rows.Text(5));
  const double l = Value(rows, 7);
  const char* which = !(l <= x.minimum) ? "minimum" : !(l <= x.constant) ? "constant" : nullptr;
  if (which)
    return InputError(5, std::string("The ") + which + " value of X coordinate must be large than or equal to" +
                             " Upstream Distance(L) value " + frame::Trim(rows.Text(7)) + "!");
  return std::nullopt;
}

Refusal SmallLakeRefusal(const InputRowAccess& rows, const FarValues& v) {
  if (Refusal r = v.Positive(4)) return r;
  for (int k : {2, 0, 1, 3, 5}) if (Refusal r = v.NotNegative(k)) return r;
  // Without throughflow and decay nothing leaves the lake and the solution divides by zero.
  if (!Marked(rows, 3) && !Marked(rows, 2) && Value(rows, 3) == 0 && Value(rows, 2) == 0)
    return v.Fail(3, "' cannot be zero when the value of 'Decay (Lambda)' is zero.");
  return std::nullopt;
}

InputRefusal TributaryRefusal(int list, const std::string& first, const std::string& second) {
  return Refuse(list, first + frame::CR + frame::CR + second, "Error Imformation", frame::vbInformation);
}

Refusal BoxRefusal(const InputRowAccess& rows, const FarValues& v) {
  if (rows.Visible(10)) if (Refusal r = v.NotNegative(10)) return r;
  // The transient solution starts from Co at the time range's minimum.
  if (rows.Visible(11) && !Marked(rows, 11)) {
    const Range t = ParseRangeText(rows.Text(11));
    if (t.constant < t.minimum)
      return InputError(11, "The constant value of '" + frame::Trim(rows.Caption(11)) +
                                "' cannot be less than its minimum, the time the initial concentration holds.");
  }
  return v.Positive(12);
}

}  // namespace

Refusal CheckBoxModelLists(const InputRowAccess& rows, const BoxModelArraySet& a) {
  auto count = [&](int k) {
    const std::optional<int> n = RowCount(rows.Text(k));
    if (!n) throw frame::RuntimeError(frame::ErrTypeMismatch);  // the count rule refuses it first
    return *n;
  };
  const int nIn = count(14), nOut = count(15);
  if (nIn >= static_cast<int>(a.InflowRates.size()) || nIn >= static_cast<int>(a.InflowConcentrations.size()) ||
      nOut >= static_cast<int>(a.OutflowRates.size()))
    throw frame::RuntimeError(frame::ErrSubscript);
  double totalIn = 0, totalOut = 0;
  for (size_t e = 1; e <= static_cast<size_t>(nIn); ++e) {
    if (a.InflowRates[e] < 0)
      return TributaryRefusal(kInflowList, "The inflow rate of the tributary cannot be negative. ",
                              "Please input the inflow with proper value.");
    if (a.InflowConcentrations[e] < 0)
      return TributaryRefusal(kInflowList, "The concentration in inflow  of the tributary cannot be negative. ",
                              "Please input the concentration with proper value.");
    totalIn += a.InflowRates[e];
  }
  for (size_t e = 1; e <= static_cast<size_t>(nOut); ++e) {
    if (a.OutflowRates[e] < 0)
      return TributaryRefusal(kOutflowList, "The outflow rate of the tributary cannot be negative. ",
                              "Please input the outflow with proper value.");
    totalOut += a.OutflowRates[e];
  }
  const double m = totalIn >= totalOut ? totalIn : totalOut;
  if (!(std::fabs(m) <= 1e-10 || std::fabs((totalIn - totalOut) / m) <= 0.001))
    return TributaryRefusal(kInflowList, "The total inflow rate and the total outflow rate are not balanced. ",
                            "Please check the inflow and outflow values inputed.");
  return std::nullopt;
}

Refusal CheckFarFieldInputs(const InputRowAccess& rows, FarModel model, const FarFieldChoice& choice) {
  const int first = model == FarModel::Box ? 10 : 0, last = model == FarModel::Box ? 16 : 9;
  if (Refusal blank = BlankRowRefusal(rows, first, last)) return blank;
  if (Refusal comma = CommaRefusal(rows, first, last)) return comma;
  if (Refusal range = RangeRefusal(rows, model, choice)) return range;
  if (model == FarModel::Box)
    for (int k = 14; k <= 16; ++k)
      if (rows.Visible(k) && !Marked(rows, k))
        if (Refusal count = CountRowRefusal(rows, k)) return count;
  if (Refusal number = NumberRefusal(rows, first, last, FarRangeRows(model, choice))) return number;
  const FarValues v{rows};
  switch (model) {
    case FarModel::Transverse: return TransverseRefusal(rows, v, choice.significantSource);
    case FarModel::Longitudinal: return LongitudinalRefusal(v, choice.release);
    case FarModel::Estuary: return EstuaryRefusal(rows, v);
    case FarModel::SmallLakes: return SmallLakeRefusal(rows, v);
    case FarModel::Box: return BoxRefusal(rows, v);
    case FarModel::Oceans: {
      if (Refusal r = v.NotZero(3)) return r;
      for (int k : {4, 1, 6, 3, 5}) if (Refusal r = v.Positive(k)) return r;
      for (int k : {0, 2}) if (Refusal r = v.NotNegative(k)) return r;
      return std::nullopt;
    }
    case FarModel::None: break;
  }
  throw frame::RuntimeError(frame::ErrInvalidArgument, "There is an error due to " + std::string(FarModelKey(model)) + ".(Inside dataisOK)");
}

}  // namespace surface
