// Input forms as data: a window's inputs are one table of fields, laid out as captioned panels
// (box plus unit label) on the pages of tab sets. The window's code then reaches every control by
// its array name and index and holds only behaviour.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace platform {

enum class FieldKind {
  TextBox,  // a single-line text box
  Display,  // a label in place of the box (result panels)
};

// One input of the table. The box is array(index) in panel arrayPanel(index) with the unit label
// arrayUnits(index) to its right.
struct FormField {
  std::string array;    // control array of the box, e.g. "Text2"
  int index = 0;
  int page = 0;         // page of the tab set, 0 first
  std::string caption;  // panel caption, as shown (leading blanks kept)
  std::string units;    // unit label; empty: the panel has none
  std::string hint;     // shown through Form::Hint while the mouse is over the panel
  std::string frame = {};  // named frame on the page that holds the panel; empty: the page itself
  FieldKind kind = FieldKind::TextBox;
};

class Form : public QObject {
  Q_OBJECT
 public:
  explicit Form(QObject* parent = nullptr);

  // Builds a tab set of the given pages holding the fields, in table order (which is also the
  // focus order). Frames are created on their page where first named. Pages align their content
  // to the top; a window may add further widgets to Page(...)->layout() (a QVBoxLayout).
  QTabWidget* AddTabSet(const std::string& name, const std::vector<std::string>& pageCaptions,
                        const std::vector<FormField>& fields, QWidget* parent = nullptr);

  // Access by name; a name or index that does not exist throws frame::RuntimeError(340).
  QTabWidget* Tabs(const std::string& name) const;
  QWidget* Page(const std::string& tabSet, int page) const;
  QGroupBox* Frame(const std::string& name) const;
  QLineEdit* Text(const std::string& array, int index) const;
  QGroupBox* Panel(const std::string& panelArray, int index) const;  // "Text2Panel" or "Text2"
  QLabel* Units(const std::string& unitsArray, int index) const;     // "Text2Units" or "Text2"
  QLabel* Display(const std::string& array, int index) const;
  bool Has(const std::string& array, int index) const;
  bool HasUnits(const std::string& array, int index) const;
  // Indexes of an array in table order.
  std::vector<int> Indexes(const std::string& array) const;

 signals:
  // The hint of the panel under the mouse.
  void Hint(const QString& hint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QGroupBox* panel = nullptr;
    QLineEdit* box = nullptr;
    QLabel* display = nullptr;
    QLabel* units = nullptr;
  };
  const Entry& Find(const std::string& array, int index) const;
  std::map<std::pair<std::string, int>, Entry> entries_;
  std::map<std::string, std::vector<int>> order_;
  std::map<std::string, QTabWidget*> tabs_;
  std::map<std::string, QGroupBox*> frames_;
};

}  // namespace platform
