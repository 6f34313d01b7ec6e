#include "platform/printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include "base/runtime_error.h"

namespace platform {
namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr int kPrinterError = 482;
}  // namespace

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  font_ = QFont(QStringLiteral("Sans Serif"));
  font_.setPointSizeF(10);
}

Printer::~Printer() {
  if (painter_) KillDoc();
}

void Printer::SetOutputFile(const std::string& pdfPath) {
  if (pdfPath.empty()) {
    printer_->setOutputFormat(QPrinter::NativeFormat);
    printer_->setOutputFileName(QString());
  } else {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(pdfPath));
  }
}

std::string Printer::OutputFile() const { return printer_->outputFileName().toStdString(); }

std::string Printer::FontName() const { return font_.family().toStdString(); }
void Printer::SetFontName(const std::string& name) { font_.setFamily(QString::fromStdString(name)); }
double Printer::FontSize() const { return font_.pointSizeF(); }
void Printer::SetFontSize(double points) {
  if (points > 0) font_.setPointSizeF(points);
}

double Printer::Resolution() const { return printer_->resolution(); }
double Printer::ToDevice(double twips) const { return twips * Resolution() / kTwipsPerInch; }
double Printer::ToTwips(double device) const { return device * kTwipsPerInch / Resolution(); }

double Printer::TextWidth(const std::string& text) const {
  return ToTwips(QFontMetricsF(font_, printer_.get()).horizontalAdvance(QString::fromStdString(text)));
}

double Printer::TextHeight(const std::string&) const { return LineHeight(); }

double Printer::LineHeight() const { return ToTwips(QFontMetricsF(font_, printer_.get()).height()); }

double Printer::ScaleWidth() const { return ToTwips(printer_->pageRect(QPrinter::DevicePixel).width()); }
double Printer::ScaleHeight() const { return ToTwips(printer_->pageRect(QPrinter::DevicePixel).height()); }

void Printer::Begin() {
  if (painter_) return;
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    painter_.reset();
    throw frame::RuntimeError(kPrinterError, "Printer error");
  }
  page_ = 1;
}

void Printer::Print(const std::string& text, bool endLine) {
  Begin();
  const double height = LineHeight();
  if (y_ > 0 && y_ + height > ScaleHeight()) NewPage();
  if (!text.empty()) {
    painter_->setFont(font_);
    const QFontMetricsF metrics(font_, printer_.get());
    painter_->drawText(QPointF(ToDevice(x_), ToDevice(y_) + metrics.ascent()), QString::fromStdString(text));
  }
  if (endLine) {
    x_ = 0;
    y_ += height;
  } else {
    x_ += TextWidth(text);
  }
}

double Printer::TabX(int column) const {
  return (column > 1 ? column - 1 : 0) * ToTwips(QFontMetricsF(font_, printer_.get()).averageCharWidth());
}

void Printer::Tab(int column) {
  const double target = TabX(column);
  if (x_ > target) {
    Begin();
    y_ += LineHeight();
    if (y_ + LineHeight() > ScaleHeight()) NewPage();
  }
  x_ = target;
}

void Printer::NewPage() {
  Begin();
  if (!printer_->newPage()) throw frame::RuntimeError(kPrinterError, "Printer error");
  ++page_;
  x_ = 0;
  y_ = 0;
}

void Printer::EndDoc() {
  if (painter_) {
    const bool ok = painter_->end();
    painter_.reset();
    if (!ok) throw frame::RuntimeError(kPrinterError, "Printer error");
  }
  x_ = 0;
  y_ = 0;
  page_ = 1;
}

void Printer::KillDoc() {
  if (painter_) {
    printer_->abort();
    painter_->end();
    painter_.reset();
  }
  x_ = 0;
  y_ = 0;
  page_ = 1;
}

Printer& CurrentPrinter() {
  // Never destroyed: the print system must not be torn down after the application has gone.
  static Printer* printer = new Printer;
  return *printer;
}

}  // namespace platform
