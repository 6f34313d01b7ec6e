// Validation of the saturated-zone window's inputs before a calculation: the first bad input is
// reported, its page brought forward and the input focused.
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "phrea/core/ranges.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/saturated_shared.h"
#include "platform/datagrid.h"
#include "platform/msgbox.h"

namespace phrea::ui {
namespace {

const std::string kCR = frame::CR;
const char* const kNoData = kNoInputData;
const char* const kImproper = kImproperInputData;
const char* const kInvalidFormat = kInvalidInputFormat;

// Thrown by a failed test after its message and failure action.
struct Failed {};

std::string F(double value) { return frame::FormatByMagnitude(value); }
std::string RowNumber(int row) { return frame::Str(row); }

using frame::Range;

}  // namespace

void inputForm::FocusBox(int d, int index) {
  QLineEdit* box = Text(d, index);
  QWidget* page = PageOf(box);
  if (page) tabs_[d]->setCurrentWidget(page);
  if (box->isEnabled() && (!page || box->isVisibleTo(page))) {
    box->setFocus(Qt::OtherFocusReason);
    return;
  }
  // A point box only displays: its range box takes the focus.
  const std::vector<std::pair<int, int>> pairs =
      d == 2 ? std::vector<std::pair<int, int>>{{13, 0}, {12, 1}, {14, 3}}
      : d == 3 ? std::vector<std::pair<int, int>>{{16, 0}, {17, 1}, {18, 2}, {15, 3}}
               : std::vector<std::pair<int, int>>{{6, 3}, {7, 4}};
  for (const auto& [point, range] : pairs)
    if (point == index && Text(d, range)->isEnabled()) Text(d, range)->setFocus(Qt::OtherFocusReason);
}

void inputForm::FocusGrid(int d) {
  QWidget* page = PageOf(grids_[d]);
  if (page) tabs_[d]->setCurrentWidget(page);
  grids_[d]->setFocus(Qt::OtherFocusReason);
}

bool inputForm::ValidateInput() {
  SendTGDataToGWData();
  ProgramState& state = State();
  ModelData& m = state.ModelData;
  const int d = DimensionOfModelE();
  if (d == 0) {
    frame::SetMousePointer(frame::MousePointer::Default);
    return true;
  }
  platform::DataGrid* grid = grids_[d];

  auto text = [this, d](int i) { return Text(d, i)->text().toStdString(); };
  auto trimmed = [&](int i) { return frame::Trim(text(i)); };
  auto caption = [this, d](int i) { return frame::Trim(Panel(d, i)->title().toStdString()); };
  auto shown = [&](int i) { return frame::FormatByMagnitude(text(i)); };
  auto shownOnPage = [this, d](int i) {
    QLineEdit* box = Text(d, i);
    QWidget* page = PageOf(box);
    return !page || box->isVisibleTo(page);
  };
  auto monte = [&](int i) { return frame::Contains(text(i), "Monte"); };
  auto fail = [&](int i, const std::string& message, const char* title) {
    platform::MsgBox(message, platform::vbOKOnly + platform::vbExclamation, title);
    FocusBox(d, i);
    throw Failed{};
  };
  auto failRow = [&](const std::string& message, const char* title) {
    platform::MsgBox(message, platform::vbOKOnly + platform::vbExclamation, title);
    FocusGrid(d);
    throw Failed{};
  };

  auto empty = [&](std::initializer_list<int> boxes) {
    for (int i : boxes)
      if (trimmed(i).empty() && shownOnPage(i))
        fail(i, MissingValueMessage(caption(i)), kNoData);
  };
  // A value box whose text is not wholly a number would be computed with the number it begins with.
  auto numeric = [&](std::initializer_list<int> boxes) {
    for (int i : boxes)
      if (!trimmed(i).empty() && shownOnPage(i) && !monte(i) && !frame::IsNumeric(trimmed(i)))
        fail(i, NotCorrectMessage(caption(i), shown(i)), kInvalidFormat);
  };
  auto retardation = [&](int i) {
    if (trimmed(i).empty())
      fail(i, MissingValueMessage(caption(i)), kNoData);
    if (frame::Contains(trimmed(i), "Monte")) return;
    if (frame::Val(text(i)) < 1)
      fail(i, RetardationBelowOneMessage(), kImproper);
    if (!frame::IsNumeric(text(i)))
      fail(i, NotCorrectMessage(caption(i), shown(i)), kInvalidFormat);
  };
  auto rangeForm = [&](int i, const std::string& advice, const std::string& format) {
    if (!HasRangeColons(text(i)))
      fail(i, RangeFormatMessage(caption(i), shown(i), advice, format), kInvalidFormat);
  };
  auto parse = [&](int i, int16_t& count) {
    Range r;
    // A range of more points than a grid holds: the overflow message, the box focused.
    if (!frame::GuardedStep([&] { r.points = ParseRange(text(i), r.minimum, r.maximum, r.interval, r.constant); }, {},
                            {}, frame::SilentResume::Report)) {
      FocusBox(d, i);
      throw Failed{};
    }
    count = static_cast<int16_t>(r.points);
    return r;
  };
  auto counts = [&](std::initializer_list<const Range*> ranges, int xBox, const std::string& format) {
    for (const Range* r : ranges)
      if (r->points < 1)
        fail(xBox, RangeFormatMessage(caption(xBox), shown(xBox), "Please use the following two formats: ", format),
             kInvalidFormat);
  };
  auto timeStart = [&](const Range& t, int timeBox) {
    if (t.minimum != 0)
      fail(timeBox, TimeStartMessage(), kInvalidFormat);
  };
  auto outside = [&](int pointBox, const Range& r) {
    const double v = frame::Val(text(pointBox));
    return v > r.maximum || v < r.minimum;
  };
  auto between = [&](const Range& r) {
    return BetweenMessage(r.minimum, r.maximum);
  };
  auto pointWrite = [&](int pointBox, const Range& r) { Text(d, pointBox)->setText(QString::fromStdString(F(r.constant))); };
  auto inflow = [&](int countBox, const Range& t) {
    const int n = static_cast<int>(frame::RoundHalfEven(frame::Val(text(countBox))));
    const std::string timeHeading = frame::Trim(grid->Column(0).caption);
    const std::string concHeading = frame::Trim(grid->Column(1).caption);
    const std::vector<SuperpositionStep>& table = state.SuperpositionTable;
    grid->Update();
    auto row = [&](int i) -> const SuperpositionStep* {
      return i >= 1 && i <= static_cast<int>(table.size()) ? &table[static_cast<size_t>(i - 1)] : nullptr;
    };
    auto missing = [&](int i) {
      failRow("Not all values have been given for " + timeHeading + "." + kCR + kCR +
                  "Please give a proper value in row number " + RowNumber(i) + ".",
              kNoData);
    };
    for (int i = 1; i <= n; ++i) {
      const SuperpositionStep* step = row(i);
      const SuperpositionStep* first = row(1);
      if (!step || !first || frame::Trim(step->Time).empty()) missing(i);
      if (frame::Val(first->Time) > frame::Val(step->Time))
        failRow("All time values must be greater than " + frame::Trim(first->Time) +
                    ", which is the  initial time value." + kCR + kCR + "Please give a proper value in row number " +
                    RowNumber(i) + ".",
                kImproper);
      const double time = frame::Val(step->Time);
      if (time < t.minimum || time > t.maximum)
        failRow("Input value given for " + timeHeading + " must be between  " + F(t.minimum) + " and " +
                    F(t.maximum) + kCR + kCR + "Please give a proper input value in row number " + RowNumber(i) + ".",
                kImproper);
      const std::string conc = frame::Trim(step->Concentration);
      const bool marker = frame::Contains(step->Concentration, "Monte");
      const std::string emptyMessage = "Not all values have been given for " + concHeading + "." + kCR + kCR +
                                       "Please give a proper value in row number " + RowNumber(i) + ".";
      const std::string notNumber = concHeading + " given is not a numeric value." + kCR + kCR +
                                    "Please give a proper value in row number " + RowNumber(i) + ".";
      // The first concentration is judged empty, then numeric, before its sign.
      if (i == 1 && !marker) {
        if (conc.empty()) failRow(emptyMessage, kNoData);
        if (!frame::IsNumeric(conc)) {
          frame::SetMousePointer(frame::MousePointer::Default);
          failRow(notNumber, kNoData);
        }
        if (frame::Val(conc) <= 0)
          failRow("The value of initial concentration must be greater than zero." + kCR + kCR +
                      "Please give a proper value in first row.",
                  kImproper);
      }
      if (conc.empty()) failRow(emptyMessage, kNoData);
      if (!marker && !frame::IsNumeric(conc)) {
        frame::SetMousePointer(frame::MousePointer::Default);
        failRow(notNumber, kNoData);
      }
    }
    const SuperpositionStep* first = row(1);
    if (!first || frame::Val(first->Time) != t.minimum)
      failRow("The first row indicates the initial conditions. The time choosen in there must be the same as "
              "first element in the Time Range (" +
                  frame::Str(t.minimum) + ")." + kCR + kCR + "Please give a proper value.",
              kImproper);
  };

  const std::string twoFormats = "Please use the two format: ";
  try {
    if (d == 1) {
      empty({0, 1, 2, 3, 4, 5});
      numeric({0, 1, 2, 5, 8});
      retardation(10);
      rangeForm(3, twoFormats, "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant  (e.g. 0:100:1:50).");
      rangeForm(4, twoFormats, "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant  (e.g. 0:100:1:50).");
      const Range x = parse(3, m.XCount);
      const Range t = parse(4, m.TCount);
      counts({&x, &t}, 3, "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant.");
      timeStart(t, 4);
      pointWrite(6, x);
      pointWrite(7, t);
      inflow(5, t);
      if (outside(6, x)) fail(3, "Input constant value given for " + caption(3) + between(x), kImproper);
      if (outside(7, t)) fail(4, "Input constant value given for " + caption(4) + between(t), kImproper);
      for (int i : {1, 2, 8})
        if (frame::Val(text(i)) == 0 && shownOnPage(i) && !monte(i))
          fail(i, ZeroValueMessage(caption(i)), kImproper);
    } else {
      const bool three = d == 3;
      const std::string rangeAdvice = "     Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant (e.g. 0:100:1).";
      if (three) empty({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
      else empty({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
      const int recharge = three ? 19 : 15;
      const int thickness = three ? 20 : 16;
      empty({recharge, thickness});
      if (three) numeric({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, recharge, thickness});
      else numeric({2, 4, 5, 6, 7, 8, 9, 10, 11, recharge, thickness});
      retardation(three ? 22 : 18);
      Range x, y, z, t;
      if (three) {
        for (int i : {0, 1, 2, 3}) rangeForm(i, twoFormats, rangeAdvice);
        x = parse(0, m.XCount);
        y = parse(1, m.YCount);
        z = parse(2, m.ZCount);
        t = parse(3, m.TCount);
        counts({&x, &y, &z}, 0, "    Minimum:Maximum:Interval, Minimum:Maximum:Interval:Constant.");
      } else {
        rangeForm(0, twoFormats, rangeAdvice);
        rangeForm(1, twoFormats, rangeAdvice);
        rangeForm(3, "Please use the format: ", "     Minimum:Maximum:Interval (e.g. 0:100:1).");
        x = parse(0, m.XCount);
        y = parse(1, m.YCount);
        t = parse(3, m.TCount);
        counts({&x, &y, &t}, 0, "  Minimum:Maximum:Interval:Constant, Minimum:Maximum:Interval.");
      }
      timeStart(t, 3);
      const std::vector<std::pair<int, const Range*>> points =
          three ? std::vector<std::pair<int, const Range*>>{{16, &x}, {17, &y}, {18, &z}, {15, &t}}
                : std::vector<std::pair<int, const Range*>>{{13, &x}, {12, &y}, {14, &t}};
      for (const auto& [box, range] : points) pointWrite(box, *range);
      for (const auto& [box, range] : points)
        if (outside(box, *range)) fail(box, "Input value given for " + caption(box) + between(*range), kImproper);
      inflow(three ? 9 : 7, t);
      if (frame::Val(text(recharge)) < 0 && !monte(recharge))
        fail(recharge, NegativeValueMessage(caption(recharge)), kImproper);
      if (frame::Val(text(thickness)) <= 0 && !monte(thickness))
        fail(thickness, NotPositiveMessage(caption(thickness)), kImproper);
    }
  } catch (const Failed&) {
    return false;
  } catch (...) {
    frame::SetMousePointer(frame::MousePointer::Default);
    frame::ReportError(frame::CurrentError());
    return false;
  }
  frame::SetMousePointer(frame::MousePointer::Default);
  return true;
}

}  // namespace phrea::ui
