// Helpers shared by the attribute dialogs: numbers in and out of text boxes, graph fonts through
// the font dialog, colours, placement and the Enter-as-Tab key handling.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

#include "graphs/core/plot_data.h"

class QDialog;
class QWidget;

namespace charvo1::dialogs {

// The number at the start of a typed text (blanks skipped, "." as point); 0 when there is none, an
// infinity for a number beyond the double range.
double ReadNumber(const QString& text);
// FormatGraphNumber and the Str form ("leading blank unless negative") with "." as point.
QString GraphNumber(double value);
std::string StrText(double value);
// Plain decimal text of a number ("0.004", "-2.5", "1E-05"): the form the level boxes show.
std::string PlainNumberText(double value);
// A font size as shown on a label or button: the number without a leading blank.
QString SizeText(double size);

// Twips per pixel of the screen a widget stands on (or the primary screen): 1440 / its dpi, 15 at 96 dpi.
double ScreenTwipsPerPixel(const QWidget* widget);

QString Q(const std::string& text);
std::string S(const QString& text);

// Colours of the model (red in the low byte) and of Qt.
QColor ToQColor(std::uint32_t colour);
std::uint32_t FromQColor(const QColor& colour);

// What a font dialog edits of a graph font.
struct FontChoice {
  QString Name;
  double Size = 0;
  bool Italic = false;
  bool Bold = false;
};
// Opens the font dialog loaded with the choice; true and the choice replaced when the user accepts.
// A face that the system substitutes for the shown name (a template font not installed here) keeps
// the shown name when the user leaves it.
bool ChooseGraphFont(FontChoice& choice);

// The first refusal of an axis range in the axis dialogs: a value that is not a finite number, then
// an end below the start. Empty when the range stands. The dialog adds its own request line.
std::string AxisRangeRefusal(const std::vector<double>& values, double start, double end);
// The one axis check of every dialog that takes an axis range: the refusal of AxisRangeRefusal shown
// under "Improper Axis Range" with its request line; true when the range was refused.
bool AxisRangeRefused(const std::vector<double>& values, double start, double end);
extern const char* const kImproperAxisRangeTitle;

// The dialog centred on the screen, or centred and moved 600 twips up (CenterFormHigh).
void CentreDialog(QDialog* dialog);
void CentreDialogHigh(QDialog* dialog);

// Enter (Return or keypad Enter) on the watched widgets is consumed and moves the focus on as Tab
// does. In a note (a plain-text box) Enter breaks the line as usual until the note holds a break;
// then it drops a break left at the end and moves on. (Esc cancels through the dialog's own reject.)
class EnterAsTab : public QObject {
  Q_OBJECT
 public:
  explicit EnterAsTab(QObject* parent) : QObject(parent) {}
  void Watch(QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Keys typed into a level box pass through FilterLevelKey: digits, ".", "-" and Backspace pass;
// any other character key (Enter included) is dropped with a beep. Moving keys stay usable.
class LevelKeyFilter : public QObject {
  Q_OBJECT
 public:
  explicit LevelKeyFilter(QObject* parent) : QObject(parent) {}
  void Watch(QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// What a dialog's OK writes back: Store puts a value into its field only where they differ and
// remembers that something changed.
class ChangeRecorder {
 public:
  template <typename Field, typename Value>
  void Store(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    changed_ = true;
  }
  void MarkChanged() { changed_ = true; }
  bool Changed() const { return changed_; }

 private:
  bool changed_ = false;
};

}  // namespace charvo1::dialogs
