// The suite's own small text window: a plain-text view of one file with Find, Save As and Print.
// It is the default text editor where the desktop offers none (program support/textview).
#pragma once

#include <QMainWindow>
#include <string>

class QPlainTextEdit;

namespace platform {

class TextWindow : public QMainWindow {
 public:
  explicit TextWindow(QWidget* parent = nullptr);

  // Shows the file (Windows-1252 or UTF-8 text, CR, LF or CRLF line ends); false, after telling the
  // user, when it cannot be read.
  bool Open(const std::string& path);
  const std::string& Path() const { return path_; }
  QPlainTextEdit* Text() const { return text_; }

  // Selects the next occurrence of what (letter case ignored) after the cursor, wrapping once
  // around the end; false when there is none.
  bool FindNext(const QString& what);
  // Writes the text to path with CRLF line ends (through a temporary file and a rename).
  bool SaveTo(const std::string& path);

 private:
  void Find();
  void SaveAs();
  void Print();

  QPlainTextEdit* text_;
  QString lastFind_;
  std::string path_;
};

}  // namespace platform
