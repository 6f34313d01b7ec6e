// What the box, landfill gas and volatilization windows share: the behaviour of their input rows
// (a captioned panel holding a box and its unit label) with read-only Monte Carlo markers, the
// Stop question and the small menu helpers.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

namespace air::ui::boxgas {

struct InputRow {
  QGroupBox* panel = nullptr;
  QLineEdit* box = nullptr;
  QLabel* unit = nullptr;
};

// A panel with the caption at the left and the box and unit label at the right; the panel's title
// holds the caption as shown.
InputRow MakeInputRow(QWidget* parent, const std::string& name, int index, const std::string& caption,
                      const std::string& unit);

// Event handling of a window's input rows. A box is "marked" when it holds "Monte Carlo": it shows
// red, is skipped by the focus and a click explains how to remove the marker. Typed keys pass the
// numeric filter; Enter moves on.
class InputRows : public QObject {
 public:
  struct Hooks {
    std::function<void(int row)> readOnly;       // click on a marked box or its panel
    std::function<bool()> keepMarkedFocus;       // true: a marked box keeps the focus
    std::function<void(int row)> keyTyped;       // after the filter, for every key but Enter
    std::function<void(int row)> changedOnLeave; // an unmarked box left with another text
    std::function<void(int row)> afterLeave;     // every focus-out, marked or not
    bool blueText = false;                       // the focused box's text turns blue too
    bool dropSampledKeys = true;                 // keys into a box holding "Monte" are dropped
    bool anyModifier = false;                    // Ctrl and Alt count as modifiers, not only Shift
  };
  InputRows(QWidget* window, std::vector<InputRow> rows, Hooks hooks);

  const InputRow& Row(int k) const { return rows_[static_cast<size_t>(k)]; }
  int Count() const { return static_cast<int>(rows_.size()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int RowOf(QObject* object) const;
  QWidget* window_;
  std::vector<InputRow> rows_;
  Hooks hooks_;
  std::string focusText_;
};

bool IsMarked(const QLineEdit* box);
void ColourBox(QLineEdit* box);

// "Do you want to stop computation process?": Yes sets StopRequested, No clears it (and the
// hourglass returns).
void AskStopCalculation();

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

// The suite folder becomes the current folder and the help opens at contextId.
void ShowWindowHelp(int contextId);

}  // namespace air::ui::boxgas
