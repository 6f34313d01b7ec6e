#include "phrea/ui/placeholders.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "phrea/core/modeldata.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/uistate.h"

namespace phrea::ui {

const std::vector<MenuItem>& ModelWindowFileItems() {
  static const std::vector<MenuItem> items = {
      {10, "&New", false}, {20, "&Open..."}, {30, "&Save"},          {40, "Save &As..."},
      {45, "&Close"},      {50, "&Print"},   {60, "P&rinter Setup"}, {70, "E&xit"},
  };
  return items;
}

PlaceholderWindow::PlaceholderWindow(QWidget* parent, const char* name, const std::string& title,
                                     const std::vector<MenuItem>& fileItems, std::vector<int> saveItems,
                                     int exitItem)
    : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(QString::fromStdString(title));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  for (const MenuItem& item : fileItems) {
    QAction* action = QString(item.caption) == "-" ? file->addSeparator() : file->addAction(item.caption);
    action->setVisible(item.visible);
    menuFile_[item.index] = action;
    if (item.index == exitItem) connect(action, &QAction::triggered, this, &QWidget::close);
  }
  const ModelData& m = State().ModelData;
  auto* model = new QLabel(QString::fromStdString("Model: " + m.ModelName + "\nAquifer: " + m.AquiferKind +
                                                  "\nContaminant: " + m.SourceKind),
                           this);
  model->setObjectName("modelLabel");
  layout->addWidget(model);
  resize(480, 240);
  // The load: the Save and Save As items are enabled.
  for (int index : saveItems)
    if (QAction* action = menuFile(index)) action->setEnabled(true);
}

QAction* PlaceholderWindow::menuFile(int index) const {
  auto it = menuFile_.find(index);
  return it == menuFile_.end() ? nullptr : it->second;
}

void PlaceholderWindow::closeEvent(QCloseEvent* event) {
  ProgramState& state = State();
  if (!QuerySaveChanges(state, Windows().Tag)) {
    event->ignore();
    return;
  }
  state.DataState = 0;
  event->accept();
}

PlaceholderNewModelDialog::PlaceholderNewModelDialog(QWidget* parent, const char* name, const std::string& title)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(name);
  setWindowTitle(QString::fromStdString(title));
  auto* layout = new QVBoxLayout(this);
  body_ = new QVBoxLayout;
  layout->addLayout(body_);
  auto* buttons = new QDialogButtonBox(this);
  okCB = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
  cancelCB = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  okCB->setObjectName("okCB");
  cancelCB->setObjectName("cancelCB");
  connect(okCB, &QPushButton::clicked, this, &PlaceholderNewModelDialog::Ok);
  connect(cancelCB, &QPushButton::clicked, this, &PlaceholderNewModelDialog::Cancel);
  layout->addWidget(buttons);
}

void PlaceholderNewModelDialog::Ok() {
  StoreChoice();
  ProgramState& state = State();
  Windows().SelectedChemical = 0;
  state.NewModelAccepted = true;
  state.ModelLoaded = true;
  state.DataState = 0;
  state.SourceIsStochastic = false;
  accept();
}

void PlaceholderNewModelDialog::Cancel() {
  State().NewModelAccepted = false;
  reject();
}

}  // namespace phrea::ui
