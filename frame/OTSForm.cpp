#include "frame/OTSForm.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "frame/aboutform.h"
#include "frame/state.h"

namespace frame {

OTSForm::OTSForm(QWidget* parent) : QDialog(parent) {
  setObjectName("OTSForm");
  setWindowTitle("Obtaining Technical Support");
  setModal(true);

  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  auto* heading = new QLabel("Orvane Technical Support", this);
  heading->setStyleSheet("color: red; font-weight: bold; font-size: 18pt;");
  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(heading, 1);

  auto* strip = new QLabel("For help with the installation and use of the suite, contact:", this);
  strip->setFrameShape(QFrame::Panel);
  strip->setFrameShadow(QFrame::Sunken);

  // Contact lines in two columns; the installation replaces these placeholders.
  auto* contacts = new QGridLayout;
  const char* left[] = {"Technical support contact", "Support department", "Support institution",
                        "City and postcode"};
  const char* right[] = {"Telephone: (not set)", "Fax: (not set)", "E-mail: (not set)", ""};
  for (int row = 0; row < 4; ++row) {
    contacts->addWidget(new QLabel(left[row], this), row, 0);
    contacts->addWidget(new QLabel(right[row], this), row, 1);
  }

  okCB = new QPushButton("&OK", this);
  okCB->setObjectName("okCB");
  okCB->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okCB);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(strip);
  layout->addLayout(contacts);
  layout->addLayout(buttons);

  connect(okCB, &QPushButton::clicked, this, &QDialog::accept);
}

void OTSForm::showEvent(QShowEvent* event) {
  adjustSize();
  CentreOnScreen(this);
  SetMousePointer(MousePointer::Default);
  QDialog::showEvent(event);
}

}  // namespace frame
