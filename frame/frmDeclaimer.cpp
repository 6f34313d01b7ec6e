#include "frame/frmDeclaimer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "frame/aboutform.h"
#include "platform/windowframe.h"

namespace frame {

frmDeclaimer::frmDeclaimer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmDeclaimer");
  setWindowTitle("Declaimer");
  setModal(true);

  lblDeclaimer = new QLabel(
      "The models in this suite are closed-form solutions taken from the published literature on contaminant "
      "fate and transport. Their inclusion implies no endorsement of any model, method or result. The proper "
      "use of the models, and the interpretation of their results, require a technical background in the "
      "environmental sciences and engineering.",
      this);
  lblDeclaimer->setObjectName("lblDeclaimer");
  lblDeclaimer->setWordWrap(true);
  lblDeclaimer->setMinimumWidth(380);

  cmdOK = new QPushButton("&OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblDeclaimer);
  layout->addLayout(buttons);

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmDeclaimer::showEvent(QShowEvent* event) {
  adjustSize();
  CentreOnScreen(this);
  // Only OK closes the box: its frame offers no button it would ignore.
  platform::ShowTitleWithoutButtons(this);
  QDialog::showEvent(event);
}

void frmDeclaimer::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized())
    QTimer::singleShot(0, this, [this] {
      showNormal();
      raise();
      activateWindow();
    });
}

void frmDeclaimer::closeEvent(QCloseEvent* event) {
  if (result() == QDialog::Accepted) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

}  // namespace frame
