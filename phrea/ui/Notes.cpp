#include "phrea/ui/Notes.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "phrea/ui/uistate.h"

namespace phrea::ui {

Notes::Notes(QWidget* parent) : QDialog(parent) {
  setObjectName("Notes");
  setWindowTitle(QStringLiteral("Note Pad"));
  auto* layout = new QVBoxLayout(this);
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->installEventFilter(this);
  layout->addWidget(Text1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  okCB = new QPushButton(QStringLiteral("&OK"), this);
  okCB->setObjectName("okCB");
  okCB->setAutoDefault(false);
  cancelCB = new QPushButton(QStringLiteral("&Cancel"), this);
  cancelCB->setObjectName("cancelCB");
  cancelCB->setAutoDefault(false);
  buttons->addWidget(okCB);
  buttons->addWidget(cancelCB);
  layout->addLayout(buttons);
  connect(okCB, &QPushButton::clicked, this, &Notes::OkClick);
  connect(cancelCB, &QPushButton::clicked, this, &Notes::CancelClick);

  // Load.
  const WindowState& w = Windows();
  if (!w.NotesCaption.empty()) setWindowTitle(QString::fromStdString(w.NotesCaption));
  resize(420, 260);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  Text1->setPlainText(QString::fromStdString(w.NotesText));
}

bool Notes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;  // Enter inserts nothing
  }
  return QDialog::eventFilter(watched, event);
}

void Notes::OkClick() {
  WindowState& w = Windows();
  const std::string text = Text1->toPlainText().toStdString();
  if (text != w.NotesText) w.NotesText = text;
  accept();
}

void Notes::CancelClick() {
  Windows().NotesText.clear();
  QDialog::reject();
}

}  // namespace phrea::ui
