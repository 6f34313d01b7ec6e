#include "platform/textwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeySequence>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/dialogs.h"
#include "platform/msgbox.h"

namespace platform {
namespace {

// The text of a file of the suite: UTF-8 when it is valid UTF-8, else Windows-1252.
QString Decode(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) {
    QStringDecoder cp1252("windows-1252");
    text = cp1252.isValid() ? cp1252.decode(bytes) : QString::fromLatin1(bytes);
  }
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

TextWindow::TextWindow(QWidget* parent) : QMainWindow(parent), text_(new QPlainTextEdit(this)) {
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  setCentralWidget(text_);
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, [this] { SaveAs(); });
  file->addAction(tr("&Print..."), QKeySequence::Print, this, [this] { Print(); });
  file->addSeparator();
  file->addAction(tr("&Close"), QKeySequence::Close, this, [this] { close(); });
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->addAction(tr("&Find..."), QKeySequence::Find, this, [this] { Find(); });
  edit->addAction(tr("Find &Next"), QKeySequence::FindNext, this, [this] {
    if (lastFind_.isEmpty())
      Find();
    else if (!FindNext(lastFind_))
      MsgBox("Cannot find \"" + lastFind_.toStdString() + "\".", vbInformation, "Find");
  });
  resize(800, 600);
  setWindowTitle(tr("Text"));
}

bool TextWindow::Open(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    MsgBox("Cannot open " + path + ".", vbExclamation, "Text");
    return false;
  }
  text_->setPlainText(Decode(file.readAll()));
  path_ = path;
  setWindowTitle(QFileInfo(file).fileName());
  return true;
}

bool TextWindow::FindNext(const QString& what) {
  if (what.isEmpty()) return false;
  lastFind_ = what;
  if (text_->find(what)) return true;
  QTextCursor start = text_->textCursor();
  start.movePosition(QTextCursor::Start);
  text_->setTextCursor(start);
  return text_->find(what);
}

bool TextWindow::SaveTo(const std::string& path) {
  QString text = text_->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
    MsgBox("Cannot save " + path + ".", vbExclamation, "Save As");
    return false;
  }
  path_ = path;
  setWindowTitle(QFileInfo(QString::fromStdString(path)).fileName());
  return true;
}

void TextWindow::Find() {
  const std::string what = InputBox("Find what:", "Find", lastFind_.toStdString());
  if (what.empty()) return;
  if (!FindNext(QString::fromStdString(what))) MsgBox("Cannot find \"" + what + "\".", vbInformation, "Find");
}

void TextWindow::SaveAs() {
  FileDialogRequest request;
  request.title = "Save As";
  request.filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
  request.filterIndex = 2;
  request.fileName = path_;
  request.overwritePrompt = true;
  const FileDialogResult chosen = Dialogs().Save(request);
  if (!chosen.cancelled) SaveTo(chosen.fileName);
}

void TextWindow::Print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() == QDialog::Accepted) text_->print(&printer);
}

}  // namespace platform
