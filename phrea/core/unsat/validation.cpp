#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "frame/error_reporter.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/ranges.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/core/validation.h"
#include "platform/msgbox.h"

namespace phrea {
namespace {

const std::string kCR = "\r";
const char* const kImproper = "Improper input data";

bool Marked(const std::string& text) { return frame::Contains(text, "Monte"); }

// Chemical i (from 1) of a chain array; a chemical past the array's end (a count typed but not yet
// committed) has no value given.
const std::string& At(const std::vector<std::string>& table, long long i) {
  static const std::string none;
  if (i < 1 || static_cast<size_t>(i) > table.size()) return none;
  return table[static_cast<size_t>(i - 1)];
}

UnsatChainProblem Improper(const std::string& message) { return {message, kImproper}; }

// A chain cell that is not wholly a number or holds one beyond the double range, named by column
// and row; an empty cell is refused with lead alone.
std::optional<UnsatChainProblem> CellProblem(const std::string& column, long long row, const std::string& text,
                                             const std::string& lead) {
  if (frame::Trim(text).empty()) return Improper(lead + kCR + kCR + "Please give a proper value for it.");
  if (const auto refused = CheckTableCell(column, row, text, lead, kImproper))
    return UnsatChainProblem{refused->Message, refused->Title};
  return std::nullopt;
}

std::optional<UnsatChainProblem> GridProblem(const ChemicalArrays& c, long long n) {
  const std::string proper = kCR + kCR + "Please give a proper value for it.";
  for (long long i = 1; i <= n; ++i) {
    if (frame::Trim(At(c.ChemicalNames, i)).empty())
      return UnsatChainProblem{"Not all values have been given for chemical names." + kCR + kCR +
                                   "Please give proper chemical names.",
                               "No input data"};
    const std::string rate = frame::Trim(At(c.ChemicalDecayRates, i));
    if (!Marked(rate)) {
      if (auto problem = CellProblem("Decay rate", i, rate, "The destruction rates must be numeric values.")) return problem;
      if (frame::Val(rate) <= 0)
        return Improper("The value of destruction rates must be greater than zero." + kCR + kCR +
                        "Please give a proper values for destruction rates.");
    }
    const std::string yield = frame::Trim(At(c.ChemicalYieldFactors, i));
    if (!Marked(yield)) {
      if (auto problem = CellProblem("Effective yield factor", i, yield, "The yield facotrs must be numeric values."))
        return problem;
      if (frame::Val(yield) < 0)
        return Improper("The value of yield facotrs must be greater than zero." + kCR + kCR +
                        "Please give a proper values for destruction rates.");
    }
  }
  // Rates equal in single precision would give the chain matrix a repeated eigenvalue.
  auto rate = [&](long long i) {
    return static_cast<float>(frame::Val(frame::MonteCarloBaseValue(frame::Trim(At(c.ChemicalDecayRates, i)))));
  };
  for (long long i = 1; i <= n - 1; ++i)
    for (long long j = i + 1; j <= n; ++j)
      if (rate(i) == rate(j))
        return Improper("The decay rate of chemical " + frame::Str(static_cast<double>(i)) +
                        " is the same as that of chemical " + frame::Str(static_cast<double>(j)) + "." + kCR +
                        "This will result in incorrect solution. Please give the proper values" + kCR +
                        "for the decay rates." + kCR + kCR);
  return std::nullopt;
}

std::optional<UnsatChainProblem> SourceProblem(const ChemicalArrays& c, long long n, const std::string& timeRange) {
  double tMin = 0, tMax = 0, interval = 0, constant = 0;
  ParseRange(timeRange, tMin, tMax, interval, constant);
  for (long long i = 1; i <= n; ++i) {
    const std::string time = frame::Trim(At(c.ChemicalSourceTimes, i));
    if (!Marked(time)) {
      if (auto problem = CellProblem("Time", i, time, "The times must be numeric values.")) return problem;
      const double t = frame::Val(time);
      if (t < 0)
        return Improper("The values of time must be greater than zero." + kCR + kCR + "Please give a proper values for time.");
      if (t < tMin || t > tMax)
        return Improper("Input value given for the time must be between  " + frame::FormatByMagnitude(tMin) + " and " +
                        frame::FormatByMagnitude(tMax) + kCR + kCR + "Please give a proper input value for it.");
    }
    const std::string conc = frame::Trim(At(c.ChemicalSourceConcentrations, i));
    if (!Marked(conc)) {
      if (auto problem = CellProblem("Contaminant Conc. at Inflow Boundary", i, conc,
                                     "The concentration must be numeric values."))
        return problem;
      if (frame::Val(conc) < 0)
        return Improper("The value of concetration must be greater than zero." + kCR + kCR +
                        "Please give a proper values for it.");
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<UnsatChainProblem> CheckUnsatChemicalGrid(const ChemicalArrays& chain, long long count) {
  return GridProblem(chain, count);
}

std::optional<UnsatChainProblem> CheckUnsatSourceTable(const ChemicalArrays& chain, long long count,
                                                       const std::string& timeRange) {
  return SourceProblem(chain, count, timeRange);
}

namespace {

const char* const kUnsaturatedModel = "Unsaturated One Dimensional";
constexpr int kExclamationBox = platform::vbExclamation + platform::vbOKOnly;
constexpr int kCriticalBox = platform::vbCritical + platform::vbOKOnly;

// Thrown by a failed check; the refusal is in the check's result.
struct Refused {};

// The checks both unsaturated windows share, over one window's boxes.
class UnsatChecks {
 public:
  UnsatChecks(ProgramState& state, const UnsatInputs& inputs, bool chain)
      : state_(state), inputs_(inputs), chain_(chain) {}

  WindowCheck result;

  std::string Text(int i) const {
    auto it = inputs_.Boxes.find(i);
    return it == inputs_.Boxes.end() ? std::string() : frame::Trim(it->second.Text);
  }
  std::string Caption(int i) const {
    auto it = inputs_.Boxes.find(i);
    return it == inputs_.Boxes.end() ? std::string() : it->second.Caption;
  }
  bool Shown(int i) const {
    auto it = inputs_.Boxes.find(i);
    return it != inputs_.Boxes.end() && it->second.Shown;
  }
  bool Marked(int i) const { return Marked(Text(i)); }
  static bool Marked(const std::string& text) { return frame::Contains(text, "Monte"); }
  double Value(int i) const { return frame::Val(Text(i)); }
  bool Plain(int i) const { return Shown(i) && !Marked(i); }

  [[noreturn]] void Fail(int focus, const std::string& prompt, const std::string& title, int style = kExclamationBox) {
    result.Refusal = InputRefusal{focus, prompt, title, style};
    throw Refused{};
  }
  void Check(const std::optional<InputRefusal>& refusal) {
    if (!refusal) return;
    result.Refusal = refusal;
    throw Refused{};
  }
  static std::string Lead(const std::string& lead, const std::string& caption) {
    return lead + caption + "." + kCR + kCR + kProperInputValue;
  }

  void Missing(std::initializer_list<int> boxes) {
    for (int i : boxes)
      if (Text(i).empty() && Shown(i)) Fail(i, Lead("No input value has been given for ", Caption(i)), kNoInputData);
  }
  // A value box, and a part of a range, is wholly a number: "0.5x" would be computed as 0.5.
  void Numbers(std::initializer_list<int> boxes) { Check(NonNumericBox(inputs_.Boxes, boxes)); }
  void RangeForms() {
    // The rule of a range box left: a part left empty ("0:10:2.5:") is no range either.
    for (int i : {3, 4})
      if (!HasRangeColons(Text(i)) || frame::RangeFormatMessage(Text(i), Caption(i)))
        Fail(i,
             "The input data give for " + Caption(i) + " = " + frame::FormatByMagnitude(Text(i)) +
                 " is not in the proper format." + kCR + kCR + "Please use the two format: " + kCR +
                 "     Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant (e.g. 0:100:1).",
             kInvalidInputFormat);
    for (int i : {3, 4}) Check(NonNumericRange(inputs_.Boxes, i));
  }
  void ReadRanges() {
    ModelData& m = state_.ModelData;
    m.XCount = ParseRange(Text(3), z_.minimum, z_.maximum, z_.interval, z_.constant);
    m.TCount = ParseRange(Text(4), t_.minimum, t_.maximum, t_.interval, t_.constant);
  }
  void Points() { result.Points = {{6, frame::Str(z_.constant)}, {7, frame::Str(t_.constant)}}; }
  void TimeStart() {
    if (t_.minimum != 0)
      Fail(4, "Time Range (t) should start zero." + kCR + kCR + "Please set Tmin as zero!" + kCR, kInvalidInputFormat);
  }
  // The directions of the two ranges.
  void Directions() {
    if ((z_.interval < 0 && z_.maximum > z_.minimum) || (z_.interval > 0 && z_.maximum < z_.minimum))
      Fail(3, "The input data given for z coordinates are invalid." + kCR + kCR + "Please check the input data." + kCR,
           kInvalidInputFormat);
    if (t_.maximum < t_.minimum)
      Fail(4, "Maximum time is less than minimum time value." + kCR + kCR + "Please check the input data." + kCR,
           kInvalidInputFormat);
    if (t_.interval < 0) Fail(4, "Time interval is less than zero. Please check the input data." + kCR + kCR, kInvalidInputFormat);
  }

  // The rows of the single-chemical source table.
  void SourceTable() {
    const long long rows = frame::RoundHalfEven(Value(5));
    if (rows > 32767) {
      // More rows than a table holds: the overflow message, the count box focused.
      const frame::ErrorMessage overflow = frame::ErrorMessageOf(frame::ErrorRecord::FromNumber(frame::ErrOverflow));
      Fail(5, overflow.Text, overflow.Title, overflow.Style);
    }
    result.ReachedTable = true;
    const std::string col0 = frame::Trim(inputs_.TimeHeading);
    const std::string col1 = frame::Trim(inputs_.ConcentrationHeading);
    const std::vector<SuperpositionStep>& table = state_.SuperpositionTable;
    auto grid = [&](const std::string& message, const std::string& title) { Fail(kInflowTableFocus, message, title); };
    auto cell = [&](const std::string& column, long long r, const std::string& text) {
      if (const auto refused = CheckTableCell(column, r, text)) grid(refused->Message, refused->Title);
    };
    const std::string first = table.empty() ? std::string() : frame::Trim(table[0].Time);
    for (long long r = 1; r <= rows; ++r) {
      const SuperpositionStep row =
          static_cast<size_t>(r) <= table.size() ? table[static_cast<size_t>(r - 1)] : SuperpositionStep{};
      const std::string inRow = kCR + kCR + "Please give a proper value in row number " + frame::Str(static_cast<double>(r)) + ".";
      const std::string time = frame::Trim(row.Time), conc = frame::Trim(row.Concentration);
      if (time.empty()) grid("Not all values have been given for " + col0 + "." + inRow, kNoInputData);
      cell(col0, r, time);
      if (frame::Val(first) > frame::Val(time))
        grid("All time values must be greater than " + first + ", which is the  initial time value." + inRow,
             kImproperInputData);
      if (frame::Val(time) < t_.minimum || frame::Val(time) > t_.maximum)
        grid("Input value given for " + col0 + " must be between  " + frame::FormatByMagnitude(t_.minimum) + " and " +
                 frame::FormatByMagnitude(t_.maximum) + kCR + kCR + "Please give a proper input value in row number " +
                 frame::Str(static_cast<double>(r)) + ".",
             kImproperInputData);
      const bool marked = Marked(conc);
      if (!conc.empty()) cell(col1, r, conc);
      // The first concentration is judged empty, then numeric, before its sign.
      if (r == 1 && !marked) {
        if (conc.empty()) grid("Not all values have been given for " + col1 + "." + inRow, kNoInputData);
        if (!frame::IsNumeric(conc)) grid(col1 + " given is not a numeric value." + inRow, kNoInputData);
        if (frame::Val(conc) <= 0)
          grid("The value of initial concentration must be greater than zero." + kCR + kCR +
                   "Please give a proper value in first row.",
               kImproperInputData);
      }
      if (conc.empty()) grid("Not all values have been given for " + col1 + "." + inRow, kNoInputData);
      if (!marked && !frame::IsNumeric(conc)) grid(col1 + " given is not a numeric value." + inRow, kNoInputData);
    }
    if (!table.empty() && frame::Val(table[0].Time) != t_.minimum)
      grid("The first row indicates the initial conditions. The time choosen in there must be the same as "
           "first element in the Time Range (" +
               frame::Str(t_.minimum) + ")." + kCR + kCR + "Please give a proper value.",
           kImproperInputData);
  }

  // The point, the properties and the root expression of a decaying inflow.
  void Properties() {
    const double zLow = std::min(z_.minimum, z_.maximum), zHigh = std::max(z_.minimum, z_.maximum);
    // The point boxes show the constants as Str gives them.
    const double z = frame::Val(frame::Str(z_.constant)), t = frame::Val(frame::Str(t_.constant));
    if (z < zLow || z > zHigh)
      Fail(3, "Input value given for " + Caption(3) + BetweenMessage(z_.minimum, z_.maximum), kImproperInputData);
    if (t > t_.maximum || t < t_.minimum)
      Fail(4, "Input value given for " + Caption(4) + BetweenMessage(t_.minimum, t_.maximum), kImproperInputData);
    // The chain window has no half-life box of its own.
    std::vector<int> properties = {0, 1, 2, 8, 9, 10, 11, 12};
    if (chain_) properties.erase(properties.begin() + 2);
    auto improper = [&](const std::string& lead, int i) { Fail(i, Lead(lead, Caption(i)), kImproperInputData); };
    for (int i : properties)
      if (Value(i) < 0 && Plain(i)) improper("Less than zero input value has been given for ", i);
    if (Value(1) <= 0 && Plain(1)) improper("Zero input value has been given for ", 1);
    if (!chain_ && Value(2) <= 0 && Plain(2)) improper("Zero input value has been given for ", 2);
    if (Value(10) == 0 && Plain(10)) improper("Zero input value has been given for ", 10);
    if (Value(10) > 1 && Plain(10)) improper("Larger than one input value has been given for ", 10);
    if (Value(11) == 0 && Plain(11)) improper("Zero or less than zero input value has been given for ", 11);
    if (Value(11) > 1 && Plain(11)) improper("Larger  than one input value has been given for ", 11);
    if (!Marked(11) && !Marked(10) && Value(11) > Value(10))
      Fail(11, Caption(11) + " is larger than " + Caption(10) + "." + kCR + kCR + kProperInputValue, kImproperInputData);
    if (state_.ModelData.SourceKind == "Dirichlet") return;
    for (int i : properties)
      if (!Plain(i)) return;
    auto root = [&](double rate) {
      return RootExpression(Value(0), Value(1), rate, Value(8), Value(9), Value(10), Value(11), Value(12)) < 0.0;
    };
    bool refused = false;
    if (!chain_) {
      refused = root(drivers::Divide(std::log(2.0), Value(2)));
    } else {
      const ChemicalArrays& c = state_.ChemicalArrays;
      // A marked rate skips the test; a rate that is no number is refused with the chain's grid.
      for (int k = 1; k <= state_.ChemicalCount; ++k) {
        const std::string rate = frame::Trim(At(c.ChemicalDecayRates, k));
        if (Marked(rate) || !frame::IsNumeric(rate)) return;
      }
      for (int k = 1; k <= state_.ChemicalCount && !refused; ++k) refused = root(frame::Val(frame::Trim(At(c.ChemicalDecayRates, k))));
    }
    if (refused) Fail(0, RootExpressionMessage(), kImproperInputData);
  }

  // The number of chemicals of a chain.
  void ChemicalCount() {
    const std::string count = Text(14);
    const std::string failure = count.empty()               ? "No input value has been given for " + Caption(14) + "."
                                : !frame::IsNumeric(count) ? "The input value for " + Caption(14) + "is not a integer."
                                : frame::Val(count) < 1    ? "The input value for " + Caption(14) + "is less than one."
                                                           : std::string();
    if (!failure.empty()) Fail(14, failure + kCR + kCR + kProperInputValue, kNoInputData);
  }

  // The chain's chemical and source tables.
  void ChainTables() {
    result.ReachedTable = true;
    const long long n = frame::RoundHalfEven(frame::Val(Text(14)));
    const ChemicalArrays& chain = state_.ChemicalArrays;
    if (const auto problem = CheckUnsatChemicalGrid(chain, n))
      Fail(kChemicalTableFocus, problem->Message, problem->Title, kCriticalBox);
    if (const auto problem = CheckUnsatSourceTable(chain, n, Text(4)))
      Fail(kSourceTableFocus, problem->Message, problem->Title, kCriticalBox);
  }

  bool IsModel() const { return frame::Trim(inputs_.ModelName) == kUnsaturatedModel; }

 private:
  ProgramState& state_;
  const UnsatInputs& inputs_;
  const bool chain_;
  frame::Range z_, t_;
};

template <typename Body>
WindowCheck RunChecks(ProgramState& state, const UnsatInputs& inputs, bool chain, Body body) {
  UnsatChecks checks(state, inputs, chain);
  try {
    body(checks);
  } catch (const Refused&) {
  }
  return checks.result;
}

}  // namespace

WindowCheck ValidateUnsaturated(ProgramState& state, const UnsatInputs& inputs) {
  return RunChecks(state, inputs, false, [](UnsatChecks& c) {
    if (!c.IsModel()) return;
    c.Missing({0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12});
    c.Numbers({0, 1, 2, 5, 8, 9, 10, 11, 12});
    c.RangeForms();
    c.ReadRanges();
    c.TimeStart();
    c.Points();
    c.Directions();
    c.SourceTable();
    c.Properties();
  });
}

WindowCheck ValidateUnsaturatedChain(ProgramState& state, const UnsatInputs& inputs) {
  return RunChecks(state, inputs, true, [](UnsatChecks& c) {
    if (c.IsModel()) {
      c.Missing({0, 1, 3, 4, 5, 8, 9, 10, 11, 12});
      c.ChemicalCount();
      c.Numbers({0, 1, 5, 8, 9, 10, 11, 12});
      c.RangeForms();
      c.ReadRanges();
      c.Points();
      c.TimeStart();
      c.Directions();
      c.Properties();
    }
    c.ChainTables();
  });
}

}  // namespace phrea
