// The input boxes of a model window: a captioned panel holding a box and its unit label, Monte
// Carlo markers that make a box read only, the event handling of a window's rows, the tracking
// of the user's edits and the refusal of numbers too large to compute with.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace frame {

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

// Calls edited after every edit the user makes in box (typing, Delete, Backspace, paste, cut, drop,
// undo); a text the program sets is none, and neither is a key that only moves the focus, nor a copy.
void OnUserEdit(QLineEdit* box, QObject* context, std::function<void()> edited);
void OnUserEdit(QPlainTextEdit* box, QObject* context, std::function<void()> edited);

// Refuses a typed number too large to compute with ("1e400"): a message naming the box's caption,
// the focus in the box; true when one was refused. The boxes are the window's visible input boxes.
bool RefuseNonFiniteInputs(QWidget* window);

}  // namespace frame
