// The printer object, printed to PDF and read back with pdftotext.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/printer.h"

using namespace platform;

namespace {

QStringList PdfLines(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  if (!p.waitForFinished(10000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).split('\n');
}

}  // namespace

TEST(Printer, PrintsLinesColumnsAndPagesToPdf) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("report.pdf");
  Printer printer;
  printer.SetOutputFile(pdf.toStdString());

  printer.SetFontSize(14);
  printer.SetFontBold(true);
  printer.Print("Saturated Ground Water Model");
  printer.SetFontBold(false);
  printer.SetFontSize(12);
  EXPECT_NEAR(printer.CurrentX(), 0, 1e-9);
  EXPECT_GT(printer.CurrentY(), 0);

  printer.Print("Model: ", false);
  EXPECT_NEAR(printer.CurrentX(), printer.TextWidth("Model: "), 1e-6);
  printer.Tab(20);
  printer.Print("Two Dimensional");

  // A line that already reaches past the column moves to the column on the next line.
  const double y = printer.CurrentY();
  printer.Print(std::string(30, 'x'), false);
  printer.Tab(10);
  EXPECT_GT(printer.CurrentY(), y);
  printer.Print("next line");

  EXPECT_GT(printer.ScaleWidth(), printer.TextWidth("Two Dimensional"));
  printer.NewPage();
  EXPECT_EQ(printer.Page(), 2);
  printer.Print("Second page");
  printer.EndDoc();

  const QStringList lines = PdfLines(pdf);
  const QString all = lines.join('\n');
  EXPECT_TRUE(all.contains("Saturated Ground Water Model")) << all.toStdString();
  const int modelLine = lines.indexOf(QRegularExpression("^\\s*Model:\\s+Two Dimensional\\s*$"));
  EXPECT_GE(modelLine, 0) << all.toStdString();
  EXPECT_TRUE(all.contains(QRegularExpression("x{30}\\s*\\n\\s+next line"))) << all.toStdString();
  EXPECT_TRUE(all.contains("\f")) << "no page break";
  EXPECT_GT(all.indexOf("Second page"), all.indexOf("\f"));
}

TEST(Printer, LongOutputBreaksPagesByItself) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("long.pdf");
  Printer printer;
  printer.SetOutputFile(pdf.toStdString());
  const int perPage = static_cast<int>(printer.ScaleHeight() / printer.TextHeight());
  for (int i = 1; i <= perPage + 5; ++i) printer.Print("line " + std::to_string(i));
  EXPECT_EQ(printer.Page(), 2);
  printer.EndDoc();
  const QString all = PdfLines(pdf).join('\n');
  EXPECT_TRUE(all.contains("line " + QString::number(perPage + 5)));
  EXPECT_EQ(all.count('\f'), 2);  // pdftotext ends each page with a form feed
}
