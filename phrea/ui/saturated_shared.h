// What the single- and the multi-chemical saturated-zone windows share: the unit words of the unit
// menus, the source kinds, and the texts of the box validation and of the Stop and Results questions.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <QKeySequence>
#include <QString>

#include "frame/modelwindow/inputrows.h"
#include "frame/modelwindow/modelwindow.h"
#include "phrea/core/validation.h"

class QMenuBar;

class QAction;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QObject;
class QPlainTextEdit;
class QWidget;

class QGroupBox;

namespace platform {
class ArrayStore;
class DataGrid;
class FlexGrid;
}

namespace phrea::ui {

// Unit words of the Length (10 ft, 20 inch, 30 m, 40 cm) and Time (10 yr, 20 day, 30 hr, 40 sec)
// menu items; "" for another index.
std::string LengthUnitText(int index);
std::string TimeUnitText(int index);
// A menu caption compared as a stored unit: without its first "&", in lower case.
std::string UnitKey(const std::string& caption);

// The program-wide stores behind the model windows' grids (rows 1..count): the single-chemical
// inflow store (1 time, 2 concentration), the chain's source store (1 chemical number, 2 time,
// 3 inflow concentration) and chemical store (1 number, 2 name, 3 decay rate, 4 yield).
platform::ArrayStore& SourceTDBData();
platform::ArrayStore& MCSourceTDBData();
platform::ArrayStore& ChemicalTDBData();

// Caption of the main window's file-name panel.
void SetFilenamePanel(QWidget* window, const std::string& text);

// A focus event of window activation or of a pop-up menu: no entry into or exit from a box.
bool IgnoredFocusReason(QEvent* event);

// The input area of a model window in a frameless scroll area that asks for the area's whole size:
// a window that does not fit the screen scrolls its inputs while its status line and Stop button,
// laid out outside the area, stay in view.
QWidget* ScrollingInputArea(QWidget* inputs, QWidget* parent);

// Sizes a model window to its layout's size, bounded by the available screen, and centres it.
void FitToScreen(QWidget* window);

// A multi-line header box of a model window (TITLE, AUTHOR, COMMENT), two whole lines of its font
// tall, that shows whole lines in every scroll position: a wrapped line is never cut.
QPlainTextEdit* NewHeaderTextBox(QWidget* parent);

// Calls edited after every edit the user makes in box (typing, Delete, Backspace, paste, cut, drop,
// undo); a text the program sets is none, and neither is a key that only moves the focus, nor a copy.
using frame::OnUserEdit;

// Titles and texts of the box validation messages: the validation's own.
using phrea::kImproperInputData;
using phrea::kInvalidInputFormat;
using phrea::kNoInputData;
using phrea::kProperInputValue;
// The look of a grid's captioned panel: idle an inset bevel and a black caption, focused a raised
// bevel and a pure blue caption, switched as the grid gets and loses the focus.
void ShowGridFocus(platform::DataGrid* grid, QGroupBox* panel);
// An input grid whose cells show one line, clipped at the cell's edge: a Monte Carlo marker shows
// its "Monte Carlo" and never the tail that its blanks push out of sight.
void ShowCellsOnOneLine(platform::DataGrid* grid);

// The two columns of a chain's result grid share its width, whatever the grid's size and whether
// its scroll bar shows.
void SplitResultColumns(platform::FlexGrid* grid);

// The status-line hint of the Monte Carlo indicator showing indicator ("Monte Carlo" or "Regular").
QString MonteCarloIndicatorHint(const QString& indicator);
// The status-line hint of a model window's input area.
extern const char* const kCalculateHint;  // " Please press Calculate before viewing the Results."


// The point count of a range box's text as it is stored with the model, and its constant: 0 for a
// range still being typed or too long for a grid, so that it never blocks Save, Print or Exit
// (Calculate! validates it first).
int16_t StoredRangePoints(const std::string& range, double& constant);
using phrea::BetweenMessage;
using phrea::MissingValueMessage;
using phrea::NegativeValueMessage;
using phrea::NotCorrectMessage;
using phrea::NotPositiveMessage;
using phrea::RangeFormatMessage;
using phrea::RetardationBelowOneMessage;
using phrea::TimeStartMessage;
using phrea::ZeroValueMessage;

// Printed reports: "Monte Carlo" for a marked value, else the value in the format of its magnitude
// (a text that is no number comes out as it stands).
std::string PrintableValue(const std::string& text);
std::string PrintableValue(double value);
// A unit menu caption without its access key: "&Feet" -> "Feet".
std::string UnitName(const std::string& caption);
// The printed minimum, maximum and interval of a range text. A single value is its own minimum and
// maximum; "a:b" has the maximum b (a when b is empty); both have the interval 0.
struct RangeColumns {
  std::string Minimum;
  std::string Maximum;
  std::string Interval;
};
RangeColumns PrintableRange(const std::string& range);
// The range's RangeFormatMessage shown in an "Input Error" box (exclamation, OK); false when it was shown.
bool CheckRangeFormat(const std::string& text, const std::string& name);

// The text of the point box of a range: its constant in the format of its magnitude, in the classic
// print layout when printLayout is set (the focus-out form); nothing for a blank range, and nothing
// for a text that gives no grid yet (an unfinished range, a number beyond the double range, more
// points than a grid holds): stored text is shown as it stands, never refused on display.
std::string PointBoxText(const std::string& range, bool printLayout = false);

// A range box left by the user: the format message ("Input Error"), or the overflow message naming
// the box ("Overflow"); true when the text gives a grid.
bool CheckRangeBox(const std::string& text, const std::string& caption);

// The "Improper input value" text of a typed count outside 1 to 32767, quoting what was typed;
// subject: "The number of chemicals" or "The value of Superposition Index".
std::string CountRangeMessage(const std::string& typed, double value, const std::string& subject);
// A count box left by the user: the count, or nothing after its message (a text that is no number
// is "not correct" naming caption; a count below 1 or above 32767, beyond the double range too,
// is an improper value).
std::optional<int> CheckCountBox(const std::string& text, const std::string& caption, const std::string& subject);

// Runs the focus-out handler of box. leave checks the text before it changes anything and returns
// false after its message when the box is to keep its text; an error it raises is reported. Either
// way the box gets the focus back, on its tab page, once the focus move that left it is over.
void LeaveBoxGuarded(QLineEdit* box, const std::function<bool()>& leave);

// The close of a model window (File > Exit, the close box, Esc): hold stores the window's texts in
// the model, then the save question follows. A text that cannot be stored is reported and the
// window stays. True when the window may close (the model is then unchanged, DataState 0).
bool CloseAfterSaveQuestion(const std::function<void()>& hold);

// "Results Not Updated": true when the user goes on.
bool AskResultsNotUpdated();


}  // namespace phrea::ui
