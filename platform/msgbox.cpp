#include "platform/msgbox.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <vector>

#include "platform/help.h"

namespace platform {
namespace {

// CR, LF and CRLF all break lines in a box.
QString BoxText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QString BoxTitle(const std::string& title) {
  if (!title.empty()) return QString::fromStdString(title);
  QString name = QGuiApplication::applicationDisplayName();
  return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

struct ButtonSpec {
  QMessageBox::StandardButton button;
  int answer;
};

std::vector<ButtonSpec> ButtonsOf(int style) {
  switch (style & 7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
      return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
      return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
  }
}

QMessageBox::Icon IconOf(int style) {
  switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// A Yes/No question has no answer that means "not now": Escape and the frame's close box put it
// aside without an answer (vbCancel), so neither ever stands for No.
class PutAsideOnEscape : public QObject {
 public:
  explicit PutAsideOnEscape(QMessageBox* box) : QObject(box), box_(box) { box->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_ || done_) return false;
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    if (!escape && event->type() != QEvent::Close) return false;
    event->accept();
    done_ = true;
    box_->done(QDialog::Rejected);
    done_ = false;
    return true;
  }

 private:
  QMessageBox* box_;
  bool done_ = false;
};

class QtMessageService : public MessageService {
 public:
  int Show(const std::string& prompt, int style, const std::string& title) override {
    return ShowWithHelp(prompt, style, title, {}, 0);
  }

  int ShowWithHelp(const std::string& prompt, int style, const std::string& title, const std::string& helpFile,
                   int helpContext) override {
    QMessageBox box(IconOf(style), BoxTitle(title), BoxText(prompt), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const std::vector<ButtonSpec> buttons = ButtonsOf(style);
    for (const ButtonSpec& b : buttons) box.addButton(b.button);
    size_t defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    if (defaultIndex >= buttons.size()) defaultIndex = 0;
    box.setDefaultButton(buttons[defaultIndex].button);
    // Escape answers Cancel where there is one, else the only button (OK); a Yes/No question is put
    // aside (vbCancel), never answered No.
    for (const ButtonSpec& b : buttons)
      if (b.answer == vbCancel) box.setEscapeButton(b.button);
    if (!box.escapeButton() && buttons.size() == 1) box.setEscapeButton(buttons[0].button);
    if ((style & 7) == vbYesNo) new PutAsideOnEscape(&box);
    QAbstractButton* help = helpFile.empty() ? nullptr : box.addButton(QMessageBox::Help);
    box.exec();
    // Help shows the topic above the box, once the box is up again for its answer.
    while (help && box.clickedButton() == help) {
      QTimer::singleShot(0, &box, [&] { Help().ShowAbove(&box, helpFile, helpContext); });
      box.exec();
    }
    QAbstractButton* clicked = box.clickedButton();
    for (const ButtonSpec& b : buttons)
      if (clicked && box.standardButton(clicked) == b.button) return b.answer;
    // Closed without a button: the escape answer.
    for (const ButtonSpec& b : buttons)
      if (b.answer == vbCancel) return vbCancel;
    return buttons.size() == 1 ? buttons[0].answer : vbCancel;
  }

  std::string Input(const std::string& prompt, const std::string& title,
                    const std::string& defaultText) override {
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), BoxTitle(title), BoxText(prompt),
                                         QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
    return ok ? text.toStdString() : std::string();
  }
};

}  // namespace

MessageService& QtMessages() {
  static QtMessageService qtService;
  return qtService;
}

}  // namespace platform
