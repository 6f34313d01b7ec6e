#include "frame/aboutform.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "base/basic.h"
#include "frame/frmDeclaimer.h"
#include "platform/msgbox.h"

namespace frame {
namespace {

QFrame* Rule(QWidget* parent) {
  auto* rule = new QFrame(parent);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  return rule;
}

}  // namespace

void CentreOnScreen(QWidget* window) {
  if (window->isMinimized() || window->isMaximized()) return;
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize size = window->frameGeometry().size();
  window->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

aboutform::aboutform(QWidget* parent) : QDialog(parent) {
  setObjectName("aboutform");
  setWindowTitle("About Orvane");
  setModal(true);

  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  auto* heading = new QLabel("Orvane", this);
  heading->setStyleSheet("color: red; font-weight: bold; font-size: 20pt;");
  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(heading, 1);

  auto* HelpPanel = new QLabel("Contaminant fate and transport models", this);
  HelpPanel->setObjectName("HelpPanel");
  HelpPanel->setFrameShape(QFrame::Panel);
  HelpPanel->setFrameShadow(QFrame::Sunken);
  HelpPanel->setAlignment(Qt::AlignCenter);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  auto* credits = new QGridLayout;
  credits->addWidget(new QLabel("Software development:", this), 0, 0);
  credits->addWidget(new QLabel("The Orvane development team", this), 0, 1);
  credits->addWidget(new QLabel("Technical support:", this), 1, 0);
  credits->addWidget(new QLabel("The Orvane support team", this), 1, 1);
  auto* rights = new QLabel("Copyright \u00A9 the Orvane authors. All rights reserved.", this);
  auto* trademark = new QLabel("Operating system names are trademarks of their respective owners.", this);
  trademark->setWordWrap(true);

  okCB = new QPushButton("&OK", this);
  okCB->setObjectName("okCB");
  okCB->setDefault(true);
  Command3D1 = new QPushButton("Development &Team", this);
  Command3D1->setObjectName("Command3D1");
  Command3D2 = new QPushButton("&Disclaimer", this);
  Command3D2->setObjectName("Command3D2");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(okCB);
  buttons->addWidget(Command3D1);
  buttons->addWidget(Command3D2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(HelpPanel);
  layout->addWidget(Label1);
  layout->addWidget(Rule(this));
  layout->addLayout(credits);
  layout->addWidget(Rule(this));
  layout->addWidget(rights);
  layout->addWidget(trademark);
  layout->addWidget(Rule(this));
  layout->addLayout(buttons);

  connect(okCB, &QPushButton::clicked, this, &QDialog::accept);
  connect(Command3D1, &QPushButton::clicked, this, &aboutform::ShowDevelopmentTeam);
  connect(Command3D2, &QPushButton::clicked, this, &aboutform::ShowDisclaimer);
}

std::string aboutform::DevelopmentTeamText() {
  const std::string cr = CR;
  return "SOFTWARE DEVELOPMENT" + cr + "     The Orvane development team" + cr + cr + "TECHNICAL SUPPORT" + cr +
         "     The Orvane support team";
}

void aboutform::ShowDevelopmentTeam() {
  platform::MsgBox(DevelopmentTeamText(), platform::vbInformation + platform::vbOKOnly, "Development Team");
}

void aboutform::ShowDisclaimer() {
  frmDeclaimer box(this);
  box.exec();
}

void aboutform::showEvent(QShowEvent* event) {
  Label1->setText("Orvane Version 9.1 for Linux");
  adjustSize();
  CentreOnScreen(this);
  QDialog::showEvent(event);
}

}  // namespace frame
