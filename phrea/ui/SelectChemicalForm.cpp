#include "phrea/ui/SelectChemicalForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "phrea/core/modeldata.h"
#include "phrea/ui/uistate.h"

namespace phrea::ui {

SelectChemicalForm::SelectChemicalForm(QWidget* parent) : QDialog(parent) {
  setObjectName("SelectChemicalForm");
  setWindowTitle("Select Chemical");
  // No close box: the two buttons are the only ways out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(4035 / 15, 3300 / 15);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Chemical Name", this);
  label->setObjectName("Label1");
  layout->addWidget(label);
  edit_ = new QLineEdit(this);
  edit_->setObjectName("cmbChemicalsText");
  layout->addWidget(edit_);
  list_ = new QListWidget(this);
  list_->setObjectName("cmbChemicals");
  layout->setSpacing(0);
  layout->addWidget(list_, 1);
  layout->addSpacing(8);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton("&OK", this);
  ok_->setObjectName("cmdOK");
  cancel_ = new QPushButton("&Cancel", this);
  cancel_->setObjectName("cmdCancel");
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, [this] { Choose(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
  // The edit line shows the chosen name; a typed name chooses the first item it begins.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) edit_->setText(list_->item(row)->text());
  });
  connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) { ChooseTyped(text); });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    leaving_ = true;
    QDialog::reject();
  });

  if (windowState() == Qt::WindowNoState)
    if (QScreen* screen = QApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
  const ProgramState& state = State();
  const auto& names = state.ChemicalArrays.ChemicalNames;
  for (int i = 1; i <= state.ChemicalCount; ++i)
    list_->addItem(QString::fromStdString(static_cast<size_t>(i) <= names.size() ? names[static_cast<size_t>(i - 1)] : ""));
  list_->setCurrentRow(-1);
}

void SelectChemicalForm::Choose() {
  Windows().SelectedChemical = static_cast<int16_t>(list_->currentItem() && list_->currentItem()->isSelected()
                                                         ? list_->currentRow() + 1
                                                         : 0);
  leaving_ = true;
  accept();
}

void SelectChemicalForm::ChooseTyped(const QString& text) {
  const QString typed = text.trimmed();
  const QSignalBlocker typing(list_);  // the edit line keeps what is typed
  for (int row = 0; !typed.isEmpty() && row < list_->count(); ++row) {
    if (list_->item(row)->text().startsWith(typed, Qt::CaseInsensitive)) {
      list_->setCurrentRow(row);
      return;
    }
  }
  list_->setCurrentRow(-1);  // no item is chosen
}

void SelectChemicalForm::reject() {
  // Escape is no way out.
  if (leaving_) QDialog::reject();
}

}  // namespace phrea::ui
