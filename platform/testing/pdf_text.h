// Printed reports read back from their PDF files with pdftotext, for the tests.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace platform::testing {

// What pdftotext writes for pdf with its options ("-layout", "-bbox"), the font's ligatures read as
// their letters; empty when pdftotext fails.
inline QString PdfText(const std::string& pdf, const QStringList& options) {
  QProcess p;
  p.start("pdftotext", QStringList(options) << QString::fromStdString(pdf) << "-");
  if (!p.waitForFinished(30000)) return {};
  QString text = QString::fromUtf8(p.readAllStandardOutput());
  const char16_t* const ligatures[][2] = {{u"\uFB00", u"ff"}, {u"\uFB01", u"fi"}, {u"\uFB02", u"fl"},
                                          {u"\uFB03", u"ffi"}, {u"\uFB04", u"ffl"}};
  for (const auto& l : ligatures) text.replace(QString::fromUtf16(l[0]), QString::fromUtf16(l[1]));
  return text;
}

// The lines of a PDF as pdftotext lays them out, empty lines included.
inline QStringList PdfLayoutLines(const std::string& pdf) { return PdfText(pdf, {"-layout"}).split('\n'); }

// The non-empty lines of a PDF as pdftotext lays them out, blanks collapsed.
inline QStringList PdfLines(const std::string& pdf) {
  QStringList lines;
  for (const QString& line : PdfLayoutLines(pdf))
    if (!line.trimmed().isEmpty()) lines << line.simplified();
  return lines;
}

// The words of a PDF with their left, top and right edges, in points from the page's corner; the
// page's width into pageWidth when asked for (0 when there is no page).
struct PdfWord {
  double x, y, right;
  QString text;
};
inline std::vector<PdfWord> PdfWords(const std::string& pdf, double* pageWidth = nullptr) {
  const QString boxes = PdfText(pdf, {"-bbox"});
  if (pageWidth) {
    const QRegularExpressionMatch page = QRegularExpression("<page width=\"([0-9.]+)\"").match(boxes);
    *pageWidth = page.hasMatch() ? page.captured(1).toDouble() : 0;
  }
  std::vector<PdfWord> words;
  const QRegularExpression word(
      "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\"[^>]*>([^<]*)</word>");
  for (auto it = word.globalMatch(boxes); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4)});
  }
  return words;
}

}  // namespace platform::testing
