#include "charvo1/common/graph_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <initializer_list>

namespace charvo1 {

namespace {

QString FirstInstalled(std::initializer_list<const char*> families) {
  const QStringList installed = QFontDatabase::families();
  for (const char* f : families)
    if (installed.contains(QString::fromLatin1(f), Qt::CaseInsensitive)) return QString::fromLatin1(f);
  return QString::fromLatin1(*families.begin());
}

}  // namespace

QString InstalledFamily(const std::string& faceName) {
  std::string name = faceName;
  while (!name.empty() && name.back() == '\0') name.pop_back();
  const QString face = QString::fromStdString(name);
  if (QFontDatabase::families().contains(face, Qt::CaseInsensitive)) return face;
  const QString lower = face.toLower();
  if (lower.contains("courier") || lower.contains("mono") || lower.contains("console"))
    return FirstInstalled({"Liberation Mono", "DejaVu Sans Mono"});
  if (lower.contains("arial") || lower.contains("sans") || lower.contains("helvetica") ||
      lower.contains("verdana") || lower.contains("tahoma"))
    return FirstInstalled({"Liberation Sans", "DejaVu Sans"});
  return FirstInstalled({"Liberation Serif", "DejaVu Serif"});
}

QFont ScreenFont(const GraphFont& font) {
  QFont f(InstalledFamily(font.Name));
  if (font.Size > 0) f.setPointSizeF(font.Size);
  f.setItalic(font.Italic);
  f.setBold(font.Weight == 700);
  return f;
}

}  // namespace charvo1
