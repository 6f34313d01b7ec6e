// The text of a printed report read back from its PDF file, for the window tests.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace air::ui::testing {

inline QString PdfText(const std::string& pdf, const char* mode) {
  QProcess p;
  p.start("pdftotext", {mode, QString::fromStdString(pdf), "-"});
  if (!p.waitForFinished(10000)) return {};
  QString text = QString::fromUtf8(p.readAllStandardOutput());
  const char16_t* const ligatures[][2] = {{u"\uFB00", u"ff"}, {u"\uFB01", u"fi"}, {u"\uFB02", u"fl"},
                                          {u"\uFB03", u"ffi"}, {u"\uFB04", u"ffl"}};
  for (const auto& l : ligatures) text.replace(QString::fromUtf16(l[0]), QString::fromUtf16(l[1]));
  return text;
}

// The non-empty lines of a PDF as pdftotext lays them out, blanks collapsed and ligatures undone.
inline QStringList PdfLines(const std::string& pdf) {
  const QString text = PdfText(pdf, "-layout");
  QStringList lines;
  for (const QString& line : text.split('\n'))
    if (!line.trimmed().isEmpty()) lines << line.simplified();
  return lines;
}

// The words of a PDF with the left and top of each, in points from the page's corner.
struct PdfWord {
  double x, y;
  QString text;
};
inline std::vector<PdfWord> PdfWords(const std::string& pdf) {
  std::vector<PdfWord> words;
  const QRegularExpression word("<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\"[^>]*>([^<]*)</word>");
  for (auto it = word.globalMatch(PdfText(pdf, "-bbox")); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
  }
  return words;
}

}  // namespace air::ui::testing
