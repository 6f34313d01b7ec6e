// The common body of the model windows and new-model dialogs that stand in until their own
// windows arrive: the window's name, its File menu array, the Save and Save As items its load
// enables, and the save question when it closes.
#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace phrea::ui {

struct MenuItem {
  int index;
  const char* caption;  // "-": a separator
  bool visible = true;
};

class PlaceholderWindow : public QDialog {
  Q_OBJECT
 public:
  // name: the window's name (its object name); saveItems: the File items its load enables;
  // exitItem: the File item that closes it.
  PlaceholderWindow(QWidget* parent, const char* name, const std::string& title,
                    const std::vector<MenuItem>& fileItems, std::vector<int> saveItems, int exitItem);

  // menuFile(index) of the window's File menu; nullptr for an index it does not have.
  QAction* menuFile(int index) const;

 protected:
  // Asks QuerySaveChanges: Cancel keeps the window open; otherwise DataState becomes 0.
  void closeEvent(QCloseEvent* event) override;
  void reject() override { close(); }

 private:
  std::map<int, QAction*> menuFile_;
};

// The standard File menu of the saturated and unsaturated model windows.
const std::vector<MenuItem>& ModelWindowFileItems();

// A new-model dialog that stands in for a family's own: OK stores what the placeholder knows
// (see the derived dialogs) and accepts the model; Cancel leaves NewModelAccepted false.
class PlaceholderNewModelDialog : public QDialog {
  Q_OBJECT
 public:
  PlaceholderNewModelDialog(QWidget* parent, const char* name, const std::string& title);

  QPushButton* okCB = nullptr;
  QPushButton* cancelCB = nullptr;

 protected:
  // The family's own choices, stored before the common OK steps.
  virtual void StoreChoice() {}
  QVBoxLayout* Body() const { return body_; }

 private:
  void Ok();
  void Cancel();
  QVBoxLayout* body_;
};

}  // namespace phrea::ui
