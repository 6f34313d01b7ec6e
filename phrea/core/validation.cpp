#include "phrea/core/validation.h"

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "phrea/core/ranges.h"
#include "base/message.h"

namespace phrea {
namespace {

const std::string kCR = frame::CR;
constexpr int kExclamation = frame::vbOKOnly + frame::vbExclamation;
constexpr int kCritical = frame::vbOKOnly + frame::vbCritical;

// Thrown by a failed check; the refusal is in the check's result.
struct Refused {};

using frame::Range;

const std::string& Entry(const std::vector<std::string>& values, int i) {
  static const std::string empty;
  return i >= 1 && i <= static_cast<int>(values.size()) ? values[static_cast<size_t>(i - 1)] : empty;
}

int Dimension(const std::string& modelName) {
  if (modelName == "One Dimensional") return 1;
  if (modelName == "Two Dimensional") return 2;
  if (modelName == "Three Dimensional") return 3;
  return 0;
}

bool IsInfinitePoint(const ModelData& m) { return m.AquiferKind == "Infinite" && IsContinuousPoint(m.SourceKind); }

// The time unit label of a Time menu caption ("&Days" -> "day").
std::string TimeUnitLabel(const std::string& caption) {
  const std::string key = frame::LCase(frame::ReplaceFirst("&", "", frame::Trim(caption)));
  if (key == "years") return "yr";
  if (key == "hours") return "hr";
  if (key == "seconds") return "sec";
  return "day";
}

// The checks the saturated-zone windows share, over one model's inputs.
class Checks {
 public:
  Checks(ProgramState& state, const SaturatedInputs& inputs, int dimension, bool multi)
      : state_(state), inputs_(inputs), d_(dimension), multi_(multi) {}

  SaturatedCheck result;

  std::string Text(int i) const {
    auto it = inputs_.Boxes.find(i);
    return it == inputs_.Boxes.end() ? std::string() : it->second;
  }
  
  std::string Trimmed(int i) const { return frame::Trim(Text(i)); }
  std::string Caption(int i) const { return SaturatedCaption(state_.ModelData, multi_, d_, i); }
  // A box's text read as a number: a number beyond the double range refuses the box.
  double Value(int i) {
    try {
      return frame::Val(Text(i));
    } catch (const frame::RuntimeError& e) {
      if (e.number() != frame::ErrOverflow) throw;
      Fail(i, NumberOverflowMessage(Caption(i), Text(i)), kOverflowTitle);
    }
  }
  std::string Shown(int i) {
    if (frame::IsNumeric(Text(i))) Value(i);
    return frame::FormatByMagnitude(Text(i));
  }
  bool IsShown(int i) const { return SaturatedBoxShown(state_.ModelData, multi_, d_, i); }
  bool Marked(int i) const { return frame::Contains(Text(i), "Monte"); }

  [[noreturn]] void Fail(int focus, const std::string& prompt, const std::string& title, int style = kExclamation) {
    result.Refusal = InputRefusal{focus, prompt, title, style};
    throw Refused{};
  }

  void Missing(std::initializer_list<int> boxes, bool whenShown = true) {
    for (int i : boxes)
      if (Trimmed(i).empty() && (!whenShown || IsShown(i))) Fail(i, MissingValueMessage(Caption(i)), kNoInputData);
  }
  // A value box whose text is not wholly a number would be computed with the number it begins with.
  void Numeric(std::initializer_list<int> boxes) {
    for (int i : boxes)
      if (!Trimmed(i).empty() && IsShown(i) && !Marked(i)) {
        if (!frame::IsNumeric(Trimmed(i))) Fail(i, NotCorrectMessage(Caption(i), Shown(i)), kInvalidInputFormat);
        Value(i);
      }
  }
  // A half-life is the chemical's decay: 0 (ln 2 / 0) and a negative one (growth) are refused.
  void HalfLife(int i) {
    if (multi_ || Marked(i)) return;
    const double v = Value(i);
    if (v == 0) Fail(i, ZeroValueMessage(Caption(i)), kImproperInputData);
    if (v < 0) Fail(i, NotPositiveMessage(Caption(i)), kImproperInputData);
  }
  void Retardation(int i) {
    Missing({i}, false);
    if (Marked(i)) return;
    if (Value(i) < 1) Fail(i, RetardationBelowOneMessage(), kImproperInputData);
    if (!frame::IsNumeric(Text(i)))
      Fail(i, NotCorrectMessage(Caption(i), multi_ ? Text(i) : Shown(i)), kInvalidInputFormat);
  }
  // A porosity is a fraction of the aquifer's volume: 0 < n <= 1.
  void Porosity(int i) {
    if (!IsShown(i) || Marked(i)) return;
    const double n = Value(i);
    if (!(n > 0 && n <= 1)) Fail(i, PorosityRangeMessage(Caption(i)), kImproperInputData);
  }
  void ChemicalCount(int i) {
    Missing({i}, false);
    if (!frame::IsNumeric(Text(i)))
      Fail(i, "The input value for " + Caption(i) + "is not a integer." + kCR + kCR + kProperInputValue, kNoInputData);
    if (Value(i) < 1)
      Fail(i, "The input value for " + Caption(i) + "is less than one." + kCR + kCR + kProperInputValue, kNoInputData);
  }
  void RangeForm(int i, const std::string& lead, const std::string& formats) {
    // The rule of a range box left: a part left empty ("0:100:10:") is no range either.
    if (!HasRangeColons(Text(i)) || frame::RangeFormatMessage(Text(i), Caption(i)))
      Fail(i, RangeFormatMessage(Caption(i), Shown(i), lead, formats), kInvalidInputFormat);
    // Each part of a range is wholly a number: "0:5O:10" would be computed with the 5 it begins with.
    for (const std::string& part : frame::RangeParts(Trimmed(i)))
      if (!frame::Trim(part).empty() && !frame::IsNumeric(frame::Trim(part)))
        Fail(i, NotCorrectMessage(Caption(i), Trimmed(i)), kInvalidInputFormat);
  }
  Range Parse(int i, int16_t& count) {
    if (auto overflow = RangeOverflowMessage(Caption(i), Text(i))) Fail(i, *overflow, kOverflowTitle);
    Range r;
    r.points = ParseRange(Text(i), r.minimum, r.maximum, r.interval, r.constant);
    count = static_cast<int16_t>(r.points);
    return r;
  }
  void Counts(std::initializer_list<const Range*> ranges, int xBox, const std::string& formats) {
    for (const Range* r : ranges)
      if (r->points < 1)
        Fail(xBox, RangeFormatMessage(Caption(xBox), Shown(xBox), "Please use the following two formats: ", formats),
             kInvalidInputFormat);
  }
  void TimeStart(const Range& t, int box) {
    if (t.minimum != 0) Fail(box, TimeStartMessage(), kInvalidInputFormat);
  }
  // The single-chemical window compares the point box as it shows the constant (rounded); the
  // chain window compares the unrounded constant.
  bool Outside(const Range& r) const {
    const double v = multi_ ? r.constant : frame::Val(frame::FormatByMagnitude(r.constant));
    return v > r.maximum || v < r.minimum;
  }

  void Inflow(int countBox, const Range& t) {
    const int n = static_cast<int>(frame::RoundHalfEven(Value(countBox)));
    const std::string timeHeading = frame::Trim(inputs_.TimeHeading);
    const std::string concHeading = frame::Trim(inputs_.ConcentrationHeading);
    const std::vector<SuperpositionStep>& table = state_.SuperpositionTable;
    auto row = [&](int i) -> const SuperpositionStep* {
      return i >= 1 && i <= static_cast<int>(table.size()) ? &table[static_cast<size_t>(i - 1)] : nullptr;
    };
    auto failRow = [&](const std::string& message, const std::string& title) { Fail(kInflowTableFocus, message, title); };
    auto rowNumber = [](int i) { return frame::Str(i); };
    auto cell = [&](const std::string& column, int i, const std::string& text, const std::string& lead = "") {
      if (auto refused = CheckTableCell(column, i, text, lead)) Fail(kInflowTableFocus, refused->Message, refused->Title);
    };
    for (int i = 1; i <= n; ++i) {
      const SuperpositionStep* step = row(i);
      const SuperpositionStep* first = row(1);
      if (!step || !first || frame::Trim(step->Time).empty())
        failRow("Not all values have been given for " + timeHeading + "." + kCR + kCR +
                    "Please give a proper value in row number " + rowNumber(i) + ".",
                kNoInputData);
      cell(timeHeading, i, step->Time);
      if (frame::Val(first->Time) > frame::Val(step->Time))
        failRow("All time values must be greater than " + frame::Trim(first->Time) +
                    ", which is the  initial time value." + kCR + kCR + "Please give a proper value in row number " +
                    rowNumber(i) + ".",
                kImproperInputData);
      const double time = frame::Val(step->Time);
      if (time < t.minimum || time > t.maximum)
        failRow("Input value given for " + timeHeading + " must be between  " + frame::FormatByMagnitude(t.minimum) +
                    " and " + frame::FormatByMagnitude(t.maximum) + kCR + kCR +
                    "Please give a proper input value in row number " + rowNumber(i) + ".",
                kImproperInputData);
      const std::string conc = frame::Trim(step->Concentration);
      const bool marker = frame::Contains(step->Concentration, "Monte");
      const std::string emptyMessage = "Not all values have been given for " + concHeading + "." + kCR + kCR +
                                       "Please give a proper value in row number " + rowNumber(i) + ".";
      const std::string notNumber = concHeading + " given is not a numeric value." + kCR + kCR +
                                    "Please give a proper value in row number " + rowNumber(i) + ".";
      if (!conc.empty()) cell(concHeading, i, conc);
      // The first concentration is judged empty, then numeric, before its sign.
      if (i == 1 && !marker) {
        if (conc.empty()) failRow(emptyMessage, kNoInputData);
        if (!frame::IsNumeric(conc)) failRow(notNumber, kNoInputData);
        if (frame::Val(conc) <= 0)
          failRow("The value of initial concentration must be greater than zero." + kCR + kCR +
                      "Please give a proper value in first row.",
                  kImproperInputData);
      }
      if (conc.empty()) failRow(emptyMessage, kNoInputData);
      if (!marker && !frame::IsNumeric(conc)) failRow(notNumber, kNoInputData);
    }
    const SuperpositionStep* first = row(1);
    if (!first || frame::Val(first->Time) != t.minimum)
      failRow("The first row indicates the initial conditions. The time choosen in there must be the same as "
              "first element in the Time Range (" +
                  frame::Str(t.minimum) + ")." + kCR + kCR + "Please give a proper value.",
              kImproperInputData);
  }

  // The chemical and source tables of a chain (count: the number of chemicals box).
  void ChainTables(int countBox, int timeBox) {
    result.ReachedChainTables = true;
    const ChemicalArrays& chem = state_.ChemicalArrays;
    // A count beyond the grid's rows finds the missing chemicals empty (and reports them).
    const int n = static_cast<int>(frame::RoundHalfEven(Value(countBox)));
    const std::string proper = kCR + kCR + "Please give a proper value for it.";
    auto stop = [&](int focus, const std::string& message, const std::string& title) {
      Fail(focus, message, title, kCritical);
    };
    auto chemical = [&](const std::string& message, const std::string& title) {
      stop(kChemicalTableFocus, message, title);
    };
    auto cell = [&](int focus, const std::string& column, int i, const std::string& text, const std::string& lead) {
      if (auto refused = CheckTableCell(column, i, text, lead, kImproperInputData))
        stop(focus, refused->Message, refused->Title);
    };
    for (int i = 1; i <= n; ++i) {
      if (frame::Trim(Entry(chem.ChemicalNames, i)).empty())
        chemical("Not all values have been given for chemical names." + kCR + kCR + "Please give proper chemical names.",
                 kNoInputData);
      const std::string& rate = Entry(chem.ChemicalDecayRates, i);
      if (!frame::Contains(rate, "Monte")) {
        if (frame::Trim(rate).empty()) chemical("The destruction rates must be numeric values." + proper, kImproperInputData);
        cell(kChemicalTableFocus, "Decay rate", i, rate, "The destruction rates must be numeric values.");
        if (frame::Val(frame::Trim(rate)) <= 0)
          chemical("The value of destruction rates must be greater than zero." + kCR + kCR +
                       "Please give a proper values for destruction rates.",
                   kImproperInputData);
      }
      const std::string& yield = Entry(chem.ChemicalYieldFactors, i);
      if (!frame::Contains(yield, "Monte")) {
        if (frame::Trim(yield).empty()) chemical("The yield facotrs must be numeric values." + proper, kImproperInputData);
        cell(kChemicalTableFocus, "Effective yield factor", i, yield, "The yield facotrs must be numeric values.");
        if (frame::Val(frame::Trim(yield)) < 0)
          chemical("The value of yield facotrs must be greater than zero." + proper, kImproperInputData);
      }
    }
    auto single = [&](int i) {
      return static_cast<float>(frame::Val(frame::Trim(frame::MonteCarloBaseValue(Entry(chem.ChemicalDecayRates, i)))));
    };
    for (int i = 1; i <= n; ++i)
      for (int j = i + 1; j <= n; ++j)
        if (single(i) == single(j))
          chemical("The decay rate of chemical " + frame::Str(i) + " is the same as that of chemical " + frame::Str(j) +
                       "." + kCR + "This will result in incorrect solution. Please give the proper values" + kCR +
                       "for the decay rates." + kCR + kCR,
                   kImproperInputData);
    Range t;
    ParseRange(Text(timeBox), t.minimum, t.maximum, t.interval, t.constant);
    auto source = [&](const std::string& message) { stop(kSourceTableFocus, message, kImproperInputData); };
    for (int i = 1; i <= n; ++i) {
      const std::string& time = Entry(chem.ChemicalSourceTimes, i);
      if (!frame::Contains(time, "Monte")) {
        if (frame::Trim(time).empty()) source("The times must be numeric values." + proper);
        cell(kSourceTableFocus, "Time", i, time, "The times must be numeric values.");
        const double value = frame::Val(frame::Trim(time));
        if (value < 0)
          source("The values of time must be greater than zero." + kCR + kCR + "Please give a proper values for time.");
        if (value < t.minimum || value > t.maximum)
          source("Input value given for the time must be between  " + frame::FormatByMagnitude(t.minimum) + " and " +
                 frame::FormatByMagnitude(t.maximum) + kCR + kCR + "Please give a proper input value for it.");
      }
      const std::string& conc = Entry(chem.ChemicalSourceConcentrations, i);
      if (!frame::Contains(conc, "Monte")) {
        if (frame::Trim(conc).empty()) source("The concentration must be numeric values." + proper);
        cell(kSourceTableFocus, "Contaminant Conc. at Inflow Boundary", i, conc, "The concentration must be numeric values.");
        if (frame::Val(frame::Trim(conc)) < 0)
          source("The value of concetration must be greater than zero." + kCR + kCR + "Please give a proper values for it.");
      }
    }
  }

  ProgramState& state_;
  const SaturatedInputs& inputs_;
  const int d_;
  const bool multi_;
};

const std::string kTwo = "Please use the two format: ";
const std::string kOneDimFormats =
    "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant  (e.g. 0:100:1:50).";
const std::string kFiveBlank = "     Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant (e.g. 0:100:1).";
const std::string kFourBlank = "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant.";
const std::string kTwoDimCounts = "  Minimum:Maximum:Interval:Constant, Minimum:Maximum:Interval.";
const std::string kTimeFormat = "     Minimum:Maximum:Interval (e.g. 0:100:1).";

template <typename Body>
SaturatedCheck Run(ProgramState& state, const SaturatedInputs& inputs, int d, bool multi, Body body) {
  Checks checks(state, inputs, d, multi);
  try {
    body(checks, state.ModelData);
  } catch (const Refused&) {
  }
  return checks.result;
}

// The one-dimensional checks of both windows.
SaturatedCheck OneDimensional(ProgramState& state, const SaturatedInputs& inputs, bool multi) {
  return Run(state, inputs, 1, multi, [multi](Checks& c, ModelData& m) {
    if (multi) {
      c.Missing({0, 1, 3, 4, 5});
      c.Numeric({0, 1, 8});
      c.Retardation(10);
      c.ChemicalCount(11);
    } else {
      c.Missing({0, 1, 2, 3, 4, 5});
      c.Numeric({0, 1, 2, 5, 8});
      c.Retardation(10);
    }
    c.RangeForm(3, kTwo, kOneDimFormats);
    c.RangeForm(4, kTwo, kOneDimFormats);
    const Range x = c.Parse(3, m.XCount);
    const Range t = c.Parse(4, m.TCount);
    c.Counts({&x, &t}, 3, kFourBlank);
    c.TimeStart(t, 4);
    c.result.Points = {{6, x.constant}, {7, t.constant}};
    if (!multi) c.Inflow(5, t);
    if (c.Outside(x)) c.Fail(3, "Input constant value given for " + c.Caption(3) + BetweenMessage(x.minimum, x.maximum), kImproperInputData);
    if (c.Outside(t)) c.Fail(4, "Input constant value given for " + c.Caption(4) + BetweenMessage(t.minimum, t.maximum), kImproperInputData);
    for (int i : {1, 2, 8}) {
      if (i == SaturatedHalfLifeBox(1)) c.HalfLife(i);
      else if (c.Value(i) == 0 && c.IsShown(i) && !c.Marked(i)) c.Fail(i, ZeroValueMessage(c.Caption(i)), kImproperInputData);
    }
    c.Porosity(8);
    if (multi) c.ChainTables(11, 4);
  });
}

// The two- and three-dimensional checks of both windows.
SaturatedCheck MultiDimensional(ProgramState& state, const SaturatedInputs& inputs, int d, bool multi) {
  return Run(state, inputs, d, multi, [d, multi](Checks& c, ModelData& m) {
    const bool three = d == 3;
    if (multi) {
      if (three) c.Missing({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14});
      else c.Missing({0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11});
    } else {
      if (three) c.Missing({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
      else c.Missing({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }
    const int recharge = three ? 19 : 15;
    const int thickness = three ? 20 : 16;
    c.Missing({recharge, thickness});
    if (!multi) {
      if (three) c.Numeric({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, recharge, thickness});
      else c.Numeric({2, 4, 5, 6, 7, 8, 9, 10, 11, recharge, thickness});
    } else {
      if (three) c.Numeric({4, 5, 6, 7, 8, 10, 11, 12, 14, recharge, thickness});
      else c.Numeric({2, 4, 5, 8, 9, 10, 11, recharge, thickness});
    }
    c.Retardation(three ? 22 : 18);
    Range x, y, z, t;
    std::vector<std::pair<int, const Range*>> points;
    if (three) {
      if (multi) c.ChemicalCount(23);
      for (int i : {0, 1, 2, 3}) c.RangeForm(i, kTwo, kFiveBlank);
      x = c.Parse(0, m.XCount);
      y = c.Parse(1, m.YCount);
      z = c.Parse(2, m.ZCount);
      t = c.Parse(3, m.TCount);
      // The chain window refuses a time range without points too: nothing could be computed from it.
      if (multi) c.Counts({&x, &y, &z, &t}, 0, kFourBlank);
      else c.Counts({&x, &y, &z}, 0, kFourBlank);
      points = {{16, &x}, {17, &y}, {18, &z}, {15, &t}};
    } else {
      c.RangeForm(0, kTwo, kFiveBlank);
      c.RangeForm(1, kTwo, kFiveBlank);
      c.RangeForm(3, "Please use the format: ", kTimeFormat);
      x = c.Parse(0, m.XCount);
      y = c.Parse(1, m.YCount);
      t = c.Parse(3, m.TCount);
      c.Counts({&x, &y, &t}, 0, kTwoDimCounts);
      points = {{13, &x}, {12, &y}, {14, &t}};
    }
    c.TimeStart(t, 3);
    for (const auto& [box, range] : points) c.result.Points.emplace_back(box, range->constant);
    for (const auto& [box, range] : points)
      if (c.Outside(*range))
        c.Fail(box, "Input value given for " + c.Caption(box) + BetweenMessage(range->minimum, range->maximum),
               kImproperInputData);
    if (!multi) c.Inflow(three ? 9 : 7, t);
    c.HalfLife(SaturatedHalfLifeBox(d));
    if (multi && !three) c.ChemicalCount(19);
    if (c.Value(recharge) < 0 && !c.Marked(recharge))
      c.Fail(recharge, NegativeValueMessage(c.Caption(recharge)), kImproperInputData);
    if (c.Value(thickness) <= 0 && !c.Marked(thickness))
      c.Fail(thickness, NotPositiveMessage(c.Caption(thickness)), kImproperInputData);
    c.Porosity(three ? 14 : 9);
    if (multi) c.ChainTables(three ? 23 : 19, 3);
  });
}

}  // namespace

const char* const kProperInputValue = "Please give a proper input value.";

std::string MissingValueMessage(const std::string& caption) {
  return "No input value has been given for " + caption + "." + kCR + kCR + kProperInputValue;
}

std::string RetardationBelowOneMessage() {
  return "Retardation Coefficient (R) must be larger than or equal to one." + kCR + kCR + kProperInputValue;
}

std::string NotCorrectMessage(const std::string& caption, const std::string& shown) {
  return "The input data give for " + caption + " = " + shown + " is not correct." + kCR + kCR + kProperInputValue + kCR;
}

std::string RangeFormatMessage(const std::string& caption, const std::string& shown, const std::string& lead,
                               const std::string& formats) {
  return "The input data give for " + caption + " = " + shown + " is not in the proper format." + kCR + kCR + lead +
         kCR + formats;
}

std::string TimeStartMessage() { return "Time Range (t) should start zero." + kCR + kCR + "Please set Tmin as zero!" + kCR; }

std::string BetweenMessage(double minimum, double maximum) {
  return " must be between  " + frame::FormatByMagnitude(minimum) + " and " + frame::FormatByMagnitude(maximum) + kCR +
         kCR + kProperInputValue;
}

std::string ZeroValueMessage(const std::string& caption) {
  return "Zero input value has been given for " + caption + "." + kCR + kCR + kProperInputValue;
}

std::string NegativeValueMessage(const std::string& caption) {
  return "Input value given for " + caption + " must be equal to or greater than zero." + kCR + kCR + kProperInputValue;
}

std::string NotPositiveMessage(const std::string& caption) {
  return "Input value given for " + caption + " must be greater than zero." + kCR + kCR + kProperInputValue;
}

std::string PorosityRangeMessage(const std::string& caption) {
  return "Input value given for " + caption + " must be greater than zero and not greater than one." + kCR + kCR +
         kProperInputValue;
}

std::string NumberOverflowMessage(const std::string& caption, const std::string& text) {
  return "The input data give for " + caption + " = " + frame::Trim(text) +
         " holds a number beyond the range of numbers the program computes with." + kCR + kCR + kProperInputValue;
}

std::optional<CellRefusal> CheckTableCell(const std::string& column, long long row, const std::string& text,
                                          const std::string& lead, const std::string& title) {
  const std::string cell = frame::Trim(text);
  if (cell.empty() || frame::Contains(cell, "Monte")) return std::nullopt;
  const std::string inRow = " in row number " + frame::Str(static_cast<double>(row));
  if (!frame::IsNumeric(cell))
    return CellRefusal{(lead.empty() ? column + " given is not a numeric value." : lead) + kCR + kCR +
                           "Please give a proper value" + inRow + ".",
                       title};
  try {
    frame::Val(cell);
  } catch (const frame::RuntimeError& e) {
    if (e.number() != frame::ErrOverflow) throw;
    return CellRefusal{"The input data give for " + column + inRow + " = " + cell +
                           " holds a number beyond the range of numbers the program computes with." + kCR + kCR +
                           kProperInputValue,
                       kOverflowTitle};
  }
  return std::nullopt;
}

std::optional<std::string> RangeOverflowMessage(const std::string& caption, const std::string& text) {
  const std::string lead = "The input data give for " + caption + " = " + frame::Trim(text);
  const std::string tail = kCR + kCR + kProperInputValue;
  size_t start = 0;
  while (true) {
    const size_t colon = text.find(':', start);
    const std::string part = text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    try {
      frame::Val(part);
    } catch (const frame::RuntimeError& e) {
      if (e.number() != frame::ErrOverflow) return std::nullopt;
      return NumberOverflowMessage(caption, text);
    }
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  double minimum = 0, maximum = 0, interval = 0, constant = 0;
  try {
    ParseRange(text, minimum, maximum, interval, constant);
  } catch (const frame::RuntimeError& e) {
    if (e.number() != frame::ErrOverflow) return std::nullopt;
    return lead + " gives more than 32767 points, more than a grid holds." + tail;
  }
  return std::nullopt;
}

std::optional<InputRefusal> NonNumericBox(const WindowBoxes& boxes, std::initializer_list<int> indexes) {
  for (int i : indexes) {
    auto it = boxes.find(i);
    if (it == boxes.end() || !it->second.Shown) continue;
    const std::string text = frame::Trim(it->second.Text);
    if (text.empty() || text == "Not Used" || frame::Contains(text, "Monte")) continue;
    if (!frame::IsNumeric(text))
      return InputRefusal{i, NotCorrectMessage(it->second.Caption, frame::FormatByMagnitude(text)), kInvalidInputFormat,
                          kExclamation};
    try {
      frame::Val(text);
    } catch (const frame::RuntimeError& e) {
      if (e.number() != frame::ErrOverflow) throw;
      return InputRefusal{i, NumberOverflowMessage(it->second.Caption, text), kOverflowTitle, kExclamation};
    }
  }
  return std::nullopt;
}

std::optional<InputRefusal> NonNumericRange(const WindowBoxes& boxes, int index) {
  auto it = boxes.find(index);
  if (it == boxes.end()) return std::nullopt;
  const std::string text = frame::Trim(it->second.Text);
  const std::string& caption = it->second.Caption;
  for (const std::string& part : frame::RangeParts(text))
    if (!frame::Trim(part).empty() && !frame::IsNumeric(frame::Trim(part)))
      return InputRefusal{index, NotCorrectMessage(caption, text), kInvalidInputFormat, kExclamation};
  if (auto overflow = RangeOverflowMessage(caption, text)) return InputRefusal{index, *overflow, kOverflowTitle, kExclamation};
  return std::nullopt;
}

std::optional<InputRefusal> RangeNumberOverflow(const WindowBoxes& boxes, std::initializer_list<int> indexes) {
  for (int i : indexes) {
    auto it = boxes.find(i);
    if (it == boxes.end()) continue;
    const std::string text = frame::Trim(it->second.Text);
    for (const std::string& part : frame::RangeParts(text)) {
      try {
        frame::Val(part);
      } catch (const frame::RuntimeError& e) {
        if (e.number() != frame::ErrOverflow) throw;
        return InputRefusal{i, NumberOverflowMessage(it->second.Caption, text), kOverflowTitle, kExclamation};
      }
    }
  }
  return std::nullopt;
}

std::string SaturatedCaption(const ModelData& m, bool multiChemical, int d, int index) {
  static const std::map<int, const char*> one = {
      {0, "Ground Water Darcy Velocity (V)"}, {1, "Longitudinal Dispersion Coefficient (D)"},
      {2, "Contaminant Half-Life"},           {3, "X Coordinates (x)"},
      {4, "Time Range (t)"},                  {5, "Superposition Index"},
      {6, "X Coordinate"},                    {7, "Time Value"},
      {8, "Aquifer Porosity (n)"},            {10, "Retardation Coefficient (R)"},
      {11, "Number of Chemicals"}};
  static const std::map<int, const char*> two = {
      {0, "X Coordinates (x)"},
      {1, "Y Coordinates (y)"},
      {2, "Fluid Injection Rate Per Unit Aquifer Thickness (Q')"},
      {3, "Time Range (t)"},
      {4, "Ground Water Darcy Velocity (V)"},
      {5, "Longitudinal Dispersion Coefficient (Dx)"},
      {6, "Contaminant Half-Life"},
      {7, "Superposition Index"},
      {8, "Lateral Dispersion Coefficient (Dy)"},
      {9, "Aquifer Porosity (n)"},
      {10, "Center of Contaminant Source in X Direction (Xc)"},
      {11, "Center of Contaminant Source in Y Direction (Yc)"},
      {12, "Y Coordinate"},
      {13, "X Coordinate"},
      {14, "Time Value"},
      {15, "Net Recharge (q)"},
      {16, "Effective Aquifer Thickness (B)"},
      {18, "Retardation Coefficient (R)"},
      {19, "Number of Chemicals"}};
  static const std::map<int, const char*> three = {
      {0, "X Coordinates (x)"},
      {1, "Y Coordinates (y)"},
      {2, "Z Coordinates (z)"},
      {3, "Time Range (t)"},
      {4, "Width of Contaminant Source (Ws)"},
      {5, "Center of Contaminant Source in Y Direction (Yc)"},
      {6, "Center of Contaminant Source in Z Direction (Zc)"},
      {7, "Height of Contaminant Source (Hs)"},
      {8, "Ground Water Darcy Velocity (V)"},
      {9, "Superposition Index"},
      {10, "Longitudinal Dispersion Coefficient (Dx)"},
      {11, "Lateral Dispersion Coefficient (Dy)"},
      {12, "Vertical Dispersion Coefficient (Dz)"},
      {13, "Contaminant Half-Life"},
      {14, "Aquifer Porosity (n)"},
      {15, "Time Value"},
      {16, "X Coordinate"},
      {17, "Y Coordinate"},
      {18, "Z Coordinate"},
      {19, "Net Recharge (q)"},
      {20, "Effective Aquifer Thickness (B)"},
      {22, "Retardation Coefficient (R)"},
      {23, "Number of Chemicals"}};
  (void)multiChemical;
  if (d == 2 && index == 2) {
    const bool width = m.AquiferKind == "Finite" ||
                       (m.AquiferKind == "Infinite" && (m.SourceKind == "Finite Line" || m.SourceKind == "Finite / Line"));
    if (width) return "Width of Contaminant Source (Ws)";
    if (m.AquiferKind == "Infinite" && m.SourceKind == "Gaussian") return "Standard Deviation of Gaussian Distribution";
  }
  if (d == 3 && IsInfinitePoint(m)) {
    if (index == 4) return "Center of Contaminant Source in X direction (Xc)";
    if (index == 7) return "Contaminant Injection Rate (Q)";
  }
  const std::map<int, const char*>& table = d == 1 ? one : d == 2 ? two : three;
  auto it = table.find(index);
  return it == table.end() ? std::string() : it->second;
}

int SaturatedHalfLifeBox(int dimension) { return dimension == 1 ? 2 : dimension == 2 ? 6 : 13; }

bool SaturatedBoxShown(const ModelData& m, bool multiChemical, int d, int index) {
  if (multiChemical) {
    // The chain window has no half-life or superposition box.
    const int superposition = d == 1 ? 5 : d == 2 ? 7 : 9;
    if (index == SaturatedHalfLifeBox(d) || index == superposition) return false;
  }
  if (d == 2 && index == 10) {
    if (m.AquiferKind == "Finite") return false;
    if (m.AquiferKind == "Infinite") {
      if (m.SourceKind == "Finite Line" || m.SourceKind == "Finite / Line" || m.SourceKind == "Gaussian") return false;
      if (multiChemical && IsContinuousPoint(m.SourceKind)) return false;
    }
  }
  if (d == 3 && index == 4 && multiChemical && IsInfinitePoint(m)) return false;
  return true;
}

SaturatedInputs SaturatedInputsOf(const ProgramState& state) {
  const ModelData& m = state.ModelData;
  SaturatedInputs in;
  const int d = Dimension(m.ModelName);
  auto& b = in.Boxes;
  const std::string superposition = frame::Trim(frame::Str(m.SuperpositionCount));
  const std::string chemicals = frame::Trim(frame::Str(state.ChemicalCount));
  if (d == 1) {
    b = {{0, m.Velocity},   {1, m.DispersionX}, {2, m.HalfLife},     {3, m.XRange},
         {4, m.TimeRange},  {5, superposition}, {6, m.MonteCarloX},  {7, m.MonteCarloT},
         {8, m.Porosity},   {10, m.Retardation}, {11, chemicals}};
  } else if (d == 2) {
    const std::string caption = SaturatedCaption(m, state.IsMultiChemical, 2, 2);
    const std::string& source = frame::Contains(caption, "Width")      ? m.SourceWidth
                                : frame::Contains(caption, "Standard") ? m.SourceStdDev
                                                                       : m.InjectionRate;
    b = {{0, m.XRange},        {1, m.YRange},      {2, source},          {3, m.TimeRange},
         {4, m.Velocity},      {5, m.DispersionX}, {6, m.HalfLife},      {7, superposition},
         {8, m.DispersionY},   {9, m.Porosity},    {10, m.SourceX},      {11, m.SourceY},
         {12, m.MonteCarloY},  {13, m.MonteCarloX}, {14, m.MonteCarloT}, {15, m.NetRecharge},
         {16, m.AquiferThickness}, {18, m.Retardation}, {19, chemicals}};
  } else if (d == 3) {
    const bool finite = frame::Contains(m.SourceKind, "Finite");
    b = {{0, m.XRange},       {1, m.YRange},       {2, m.ZRange},        {3, m.TimeRange},
         {4, finite ? m.SourceWidth : m.SourceX},  {5, m.SourceY},       {6, m.SourceZ},
         {7, finite ? m.SourceHeight : m.InjectionRate},                 {8, m.Velocity},
         {9, superposition},  {10, m.DispersionX}, {11, m.DispersionY},  {12, m.DispersionZ},
         {13, m.HalfLife},    {14, m.Porosity},    {15, m.MonteCarloT},  {16, m.MonteCarloX},
         {17, m.MonteCarloY}, {18, m.MonteCarloZ}, {19, m.NetRecharge},  {20, m.AquiferThickness},
         {22, m.Retardation}, {23, chemicals}};
  }
  const std::string unit = frame::Trim(m.ConcentrationUnit).empty() ? "mg/l" : frame::Trim(m.ConcentrationUnit);
  in.TimeHeading = "Time (" + TimeUnitLabel(m.TimeUnit) + ")";
  in.ConcentrationHeading = d > 1 && IsInfinitePoint(m) ? "Contaminant Conc. in the Injection Field (" + unit + ")"
                                                        : "Contaminant Conc. at Inflow Boundary (" + unit + ")";
  return in;
}

SaturatedCheck ValidateOneDimensional(ProgramState& state, const SaturatedInputs& inputs) {
  return OneDimensional(state, inputs, false);
}
SaturatedCheck ValidateTwoDimensional(ProgramState& state, const SaturatedInputs& inputs) {
  return MultiDimensional(state, inputs, 2, false);
}
SaturatedCheck ValidateThreeDimensional(ProgramState& state, const SaturatedInputs& inputs) {
  return MultiDimensional(state, inputs, 3, false);
}
SaturatedCheck ValidateChainOneDimensional(ProgramState& state, const SaturatedInputs& inputs) {
  return OneDimensional(state, inputs, true);
}
SaturatedCheck ValidateChainTwoDimensional(ProgramState& state, const SaturatedInputs& inputs) {
  return MultiDimensional(state, inputs, 2, true);
}
SaturatedCheck ValidateChainThreeDimensional(ProgramState& state, const SaturatedInputs& inputs) {
  return MultiDimensional(state, inputs, 3, true);
}

SaturatedCheck ValidateSaturatedModel(ProgramState& state, const SaturatedInputs& inputs) {
  switch (KindOf(state.ModelData.ModelName, state.IsMultiChemical)) {
    case ModelKind::OneDimensional: return ValidateOneDimensional(state, inputs);
    case ModelKind::TwoDimensional: return ValidateTwoDimensional(state, inputs);
    case ModelKind::ThreeDimensional: return ValidateThreeDimensional(state, inputs);
    case ModelKind::Multi1D: return ValidateChainOneDimensional(state, inputs);
    case ModelKind::Multi2D: return ValidateChainTwoDimensional(state, inputs);
    case ModelKind::Multi3D: return ValidateChainThreeDimensional(state, inputs);
    default: return {};
  }
}

}  // namespace phrea
