// The text of a printed report read back from its PDF file, for the window tests.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace air::ui::testing {

// The non-empty lines of a PDF as pdftotext lays them out, blanks collapsed and ligatures undone.
inline QStringList PdfLines(const std::string& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
  if (!p.waitForFinished(10000)) return {};
  QString text = QString::fromUtf8(p.readAllStandardOutput());
  const char16_t* const ligatures[][2] = {{u"\uFB00", u"ff"}, {u"\uFB01", u"fi"}, {u"\uFB02", u"fl"},
                                          {u"\uFB03", u"ffi"}, {u"\uFB04", u"ffl"}};
  for (const auto& l : ligatures) text.replace(QString::fromUtf16(l[0]), QString::fromUtf16(l[1]));
  QStringList lines;
  for (const QString& line : text.split('\n'))
    if (!line.trimmed().isEmpty()) lines << line.simplified();
  return lines;
}

}  // namespace air::ui::testing
