// The classic page-printing object on QPrinter/QPainter. Positions and sizes are in twips
// (1440 per inch) from the top-left corner of the printable area.
#pragma once

#include <QFont>
#include <memory>
#include <string>

class QPainter;
class QPrinter;

namespace platform {

class Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Sends the documents to a PDF file instead of the system printer (empty: the system printer).
  void SetOutputFile(const std::string& pdfPath);
  std::string OutputFile() const;
  QPrinter& Device() { return *printer_; }

  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double twips) { x_ = twips; }
  void SetCurrentY(double twips) { y_ = twips; }

  std::string FontName() const;
  void SetFontName(const std::string& name);
  double FontSize() const;
  void SetFontSize(double points);
  bool FontBold() const { return font_.bold(); }
  void SetFontBold(bool bold) { font_.setBold(bold); }
  bool FontItalic() const { return font_.italic(); }
  void SetFontItalic(bool italic) { font_.setItalic(italic); }
  bool FontUnderline() const { return font_.underline(); }
  void SetFontUnderline(bool underline) { font_.setUnderline(underline); }

  // Prints text at the current position. endLine: the position moves to the left margin of the next
  // line; otherwise it stays after the text on the same line. A line that would pass the bottom of
  // the page starts a new page first. The document begins with the first printed item.
  void Print(const std::string& text = {}, bool endLine = true);
  // Where text starts when it is centred on the line, and text printed there (the position moves
  // to the next line).
  double CentredX(const std::string& text) const { return ScaleWidth() / 2 - TextWidth(text) / 2; }
  void PrintCentred(const std::string& text) {
    SetCurrentX(CentredX(text));
    Print(text);
  }
  // Moves to print column n (1 = left margin; columns as wide as the font's average character);
  // when the line already reaches past column n, to column n of the next line.
  void Tab(int column);
  // Where Tab(column) moves on the line, in twips.
  double TabX(int column) const;

  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text = "X") const;
  // Size of the printable area.
  double ScaleWidth() const;
  double ScaleHeight() const;

  void NewPage();
  // Ends the document: the printer (or PDF file) receives it.
  void EndDoc();
  // Abandons the document.
  void KillDoc();
  // Number of the page being printed (1 on the first page).
  int Page() const { return page_; }
  bool Printing() const { return painter_ != nullptr; }

 private:
  void Begin();
  double Resolution() const;
  double ToDevice(double twips) const;
  double ToTwips(double device) const;
  double LineHeight() const;

  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  QFont font_;
  double x_ = 0;
  double y_ = 0;
  int page_ = 1;
};

// The program's printer (the one Printer Setup changes and the reports print on).
Printer& CurrentPrinter();

}  // namespace platform
