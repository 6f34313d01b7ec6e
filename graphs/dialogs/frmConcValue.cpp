#include "graphs/dialogs/frmConcValue.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "graphs/dialogs/dialog_support.h"
#include "platform/msgbox.h"

namespace charvo1 {

using namespace dialogs;

frmConcValue::frmConcValue(Charvo1State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("frmConcValue");
  setWindowTitle("Concentration");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  txtValue = new QLineEdit(this);
  txtValue->setObjectName("txtValue");
  (new LevelKeyFilter(this))->Watch(txtValue);
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  auto* form = new QFormLayout;
  form->addRow("Enter a new value:", txtValue);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &frmConcValue::OkClick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  txtValue->setText(Q(PlainNumberText(state_.Graph.ContourLevelValue)));
}

void frmConcValue::showEvent(QShowEvent* event) {
  CentreDialogHigh(this);
  QDialog::showEvent(event);
}

void frmConcValue::OkClick() {
  const double value = ReadNumber(txtValue->text());
  if (!std::isfinite(value)) {
    // A level beyond a Double is never plotted.
    const int answer = platform::MsgBox("Input data are not correct, do you want to change them?",
                                        platform::vbYesNo + platform::vbExclamation, "Error Information");
    if (answer != platform::vbYes) reject();
    return;
  }
  state_.Graph.ContourLevelValue = value;
  accept();
}

}  // namespace charvo1
