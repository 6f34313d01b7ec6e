// What the model windows of the air program share: the behaviour of their input boxes (a captioned
// panel holding a box and its unit label) with read-only Monte Carlo markers, the computation
// status with its Stop question, the menu helpers, the Generate and file commands' common steps and
// the activation of a window.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class QAction;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QString;
class QWidget;

namespace frame {
class PictureBox;
struct ErrorRecord;
}

namespace air::ui {

// ---- input boxes

struct InputRow {
  QGroupBox* panel = nullptr;  // may be absent
  QLineEdit* box = nullptr;
  QLabel* unit = nullptr;      // may be absent
};

// The look of a built row: the box's fixed width (0: it takes the room left of the unit label).
struct RowLook {
  int boxWidth = 120;
  int unitWidth = 60;
  int sideMargin = 8;
  int bottomMargin = 4;
};

// A panel with the caption as its title and the box and unit label at the right; names
// "<name>Panel_<index>", "<name>_<index>" and "<name>Label_<index>".
InputRow MakeInputRow(QWidget* parent, const std::string& name, int index, const std::string& caption,
                      const std::string& unit, const RowLook& look = {});

// A box is "marked" when it holds "Monte Carlo": it is read only, shows red, is skipped by the
// focus, and a click on it or its panel explains how to remove the marker.
bool IsMarked(const QLineEdit* box);
void ColourBox(QLineEdit* box);

// Event handling of a window's input rows (hooks get the row's position in the list). A click on
// an unmarked row's panel or unit label focuses its box; the focused row's panel and unit turn
// blue; typed keys pass the numeric filter and Enter moves on. Keep it as a member of the window
// so that it goes before the boxes do.
class InputRows : public QObject {
 public:
  struct Hooks {
    std::function<void(int row, bool onPanel)> readOnly;  // click on a marked box or its panel
    std::function<bool()> keepMarkedFocus;       // true: a marked box keeps the focus
    std::function<void(int row)> keyTyped;       // after the filter, for every key but Enter
    std::function<bool(int row)> deleteClears;   // true: Delete empties the row's box
    std::function<void(int row)> entered;        // every focus-in, marked or not
    std::function<void(int row)> changedOnLeave; // an unmarked box left with another text
    std::function<void(int row)> afterLeave;     // every focus-out, marked or not
    std::function<void(int row)> hovered;        // the mouse over the box or its panel
    bool blueText = false;                       // the focused box's text turns blue too
    bool anyModifier = true;                     // Ctrl and Alt count as modifiers, not only Shift
  };
  InputRows(std::vector<InputRow> rows, Hooks hooks);

  const InputRow& Row(int k) const { return rows_[static_cast<size_t>(k)]; }
  int Count() const { return static_cast<int>(rows_.size()); }
  int RowOfBox(const QObject* box) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int RowOf(const QObject* object) const;
  std::vector<InputRow> rows_;
  Hooks hooks_;
  std::string focusText_;
};

// The boxes' texts without their Monte Carlo markers.
void StripMonteCarloMarkers(const std::vector<QLineEdit*>& boxes);
// True when one of the boxes holds "Monte".
bool AnySampled(const std::vector<QLineEdit*>& boxes);

// ---- status line and buttons

// A sunken panel of the status line.
QLabel* MakeStatusPanel(QWidget* parent, const char* name, const QString& text);
// "Stop" in bold red, hidden until a calculation runs.
QPushButton* MakeStopButton(QWidget* parent, const char* name);

// ---- calculation


// The window's look while it calculates: the status line says so, the Stop button and the progress
// pictures show, and the inputs, the mode button and the given menus are off.
class ComputationStatus {
 public:
  struct Controls {
    QLabel* help = nullptr;
    QPushButton* stop = nullptr;
    frame::PictureBox* picture = nullptr;
    QPushButton* mode = nullptr;
    std::vector<QWidget*> inputs;  // the Stop button stays out of them
    std::vector<QAction*> menus;
    const char* status = "Computation Status:";
  };
  void Begin(const Controls& c);
  // Back to the normal look; the status line gets its text back when Begin had run.
  void End(const Controls& c);
  bool Running() const { return running_; }

 private:
  std::string savedHelp_;
  bool running_ = false;
};

// ---- menus

// A menu of the bar, its item kept in the window's array of bar items at index.
QMenu* AddBarMenu(QMenuBar* bar, const char* caption, std::map<int, QAction*>& barItems, int index);
// A command straight on the bar (Calculate!, Help).
QAction* AddBarCommand(QMenuBar* bar, const char* caption, const std::function<void()>& command);

// Menu items of an array by index; a "-" caption adds a separator.
struct MenuItem {
  int index;
  const char* caption;
  QKeySequence key = {};
  bool visible = true;
};
void AddMenuItems(QMenu* menu, std::map<int, QAction*>& items, const std::vector<MenuItem>& list,
                  const std::function<void(int index)>& click);
QAction* FindItem(const std::map<int, QAction*>& items, int index);
// A checkable item whose check mark changes only through its command (which toggles it).
QAction* AddCommandCheckItem(QMenu* menu, std::map<int, QAction*>& items, int index, const char* caption,
                             const std::function<void(int index)>& click);

// Special > Use Same Model Parameters: the check mark toggles, and switching it on explains it first.
// Returns the new state.
bool ToggleSameModelParameters(QAction* item);

// The copy of "&Use Same Model Parameters" from one chemical to another: refused (RuntimeError 9,
// no free Monte Carlo variable number) it says so and nothing is changed; other errors are
// reported.
void CopyModelParameters(const std::function<void()>& copy);

// The suite folder becomes the current folder and the help opens at contextId.
void ShowWindowHelp(int contextId);

// ---- model state and files

void SetItemsEnabled(std::initializer_list<QAction*> items, bool enabled);
// A typed change (not while data loads): the results are out of date and the save items go off.
void MarkInputsChanged(std::initializer_list<QAction*> saveItems);

// Refuses a typed number too large to compute with ("1e400"): a message naming the box's caption,
// the focus in the box; true when one was refused. The boxes are the window's visible input boxes.
bool RefuseNonFiniteInputs(QWidget* window);

// How a Calculate! ended: Complete (every point computed), Refused (validation said no, nothing
// computed) or Ended (a run-time error or Stop after the results were touched).
enum class RunEnd { Complete, Refused, Ended };
// After Calculate!: only a complete run makes the model calculated (changed to calculated) with
// the save items on; an ended run leaves the results "not updated" (state 1, save items off); a
// refused one changes nothing.
void FinishCalculation(RunEnd end, std::initializer_list<QAction*> saveItems);
// The error that ended a calculation, reported even where the table would resume without a word.
void ReportRunError(const frame::ErrorRecord& error);

// File > Open of a model window: asks to save the changes, opens the data file and, once opened,
// marks the model state current and the data loading. With a window given, the chemical list is
// emptied before the file is read (the file brings its own) and kept when no file is opened.
bool OpenModelFileOfWindow(const std::string& key, QWidget* clearingChemicalsFor = nullptr);
// File > Save / Save As: the data file written, the model is unchanged and current.
bool SaveModelFileOfWindow(const std::string& key, bool saveAs);

// ---- Monte Carlo

// The mode button's caption as Generate compares it ("monte carlo" or "regular").
std::string ModeText(const QPushButton* mode);
// After Generate: a mode that changed since modeBefore marks a change; a refused Generate (refused
// true) changes nothing.
void FinishGenerate(const std::string& modeBefore, const QPushButton* mode, const std::function<void()>& markChanged,
                    bool refused = false);

// ---- keys

// The keys of a model window, wherever the focus is in it (input boxes included): Enter moves to
// the next control and never presses a button; F7 calculates unless a calculation runs; F1 asks
// for the help. A key without a hook runs the window's enabled menu item of that shortcut (F2
// Generate, F7 Calculate!, F1 Help), so that each key runs its command once.
class WindowKeys : public QObject {
 public:
  struct Hooks {
    std::function<void()> calculate;
    std::function<bool()> running;
    std::function<void()> help;
  };
  WindowKeys(QWidget* window, Hooks hooks);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* ActionOf(int key) const;
  bool Handles(int key) const;
  QWidget* window_;
  Hooks hooks_;
};

// ---- activation

// A window's activation: on the first showing, and on every activation but the one that follows a
// message box of the window, and none while it calculates.
class ActivationWatch {
 public:
  // For QWidget::event: true when the window is to run its activation now.
  bool Event(const QEvent* event, bool running);
  // For QWidget::showEvent: true on the first showing.
  bool Shown();

 private:
  bool skip_ = false;
  bool shown_ = false;
};

}  // namespace air::ui
