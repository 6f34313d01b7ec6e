#include "charvo/chartkit.h"
#include "charvo/chartkit_parts.h"

#include <algorithm>
#include <cmath>

#include "platform/dialogs.h"
#include "platform/msgbox.h"

namespace charvo {

namespace kit {

QString LabelText(const QString& text) {
  return text.size() > kLabelCharacters ? text.left(kLabelCharacters - 1) + QChar(0x2026) : text;
}

QString LabelText(const std::string& text) {
  // Cut on the bytes first, so that a long line is never converted whole: 4 bytes of UTF-8 hold a
  // character, so the cut keeps more than kLabelCharacters whole characters.
  constexpr std::size_t kBytes = 4 * static_cast<std::size_t>(kLabelCharacters);
  return LabelText(QString::fromStdString(text.size() > kBytes ? text.substr(0, kBytes) : text));
}

QColor Colour(std::uint32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

QFont KitFont(const std::string& name, double factor, bool bold, bool italic, double basePoints) {
  QFont f(QString::fromStdString(name));
  f.setPointSizeF(std::max(5.0, basePoints * factor));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

QString BottomHtml(const std::array<std::string, 3>& titles, const QFont& font) {
  QString h = QString("<table width='100%' style='font-family:\"%1\"; font-size:%2pt'>")
                  .arg(font.family())
                  .arg(font.pointSizeF());
  bool any = false;
  for (int row = 2; row >= 0; --row) {
    const QStringList parts = QString::fromStdString(titles[static_cast<std::size_t>(row)]).split('|');
    if (parts.join("").trimmed().isEmpty()) continue;
    any = true;
    h += "<tr>";
    const char* align[] = {"left", "center", "right"};
    for (int i = 0; i < 3; ++i)
      h += QString("<td align='%1' width='33%'>%2</td>").arg(align[i], i < parts.size() ? LabelText(parts[i]).toHtmlEscaped() : "");
    h += "</tr>";
  }
  return any ? h + "</table>" : QString();
}

void ContourSegments(const std::vector<float>& gx, const std::vector<float>& gy, const std::vector<float>& gz,
                     int nx, int ny, double level, std::vector<std::array<QPointF, 2>>& out) {
  auto at = [&](const std::vector<float>& v, int p, int s) { return static_cast<double>(v[static_cast<std::size_t>(p + s * nx)]); };
  for (int s = 0; s + 1 < ny; ++s)
    for (int p = 0; p + 1 < nx; ++p) {
      const int corner[4][2] = {{p, s}, {p + 1, s}, {p + 1, s + 1}, {p, s + 1}};
      std::vector<QPointF> cross;
      for (int e = 0; e < 4; ++e) {
        const int* a = corner[e];
        const int* b = corner[(e + 1) % 4];
        const double za = at(gz, a[0], a[1]), zb = at(gz, b[0], b[1]);
        if ((za < level) == (zb < level) || za == zb) continue;
        const double t = (level - za) / (zb - za);
        cross.emplace_back(at(gx, a[0], a[1]) + t * (at(gx, b[0], b[1]) - at(gx, a[0], a[1])),
                           at(gy, a[0], a[1]) + t * (at(gy, b[0], b[1]) - at(gy, a[0], a[1])));
      }
      for (std::size_t i = 0; i + 1 < cross.size(); i += 2) out.push_back({cross[i], cross[i + 1]});
    }
}

QColor BandColour(int b, int bands) {
  const double t = bands > 1 ? static_cast<double>(b) / (bands - 1) : 0;
  return QColor::fromHsvF(0.66 * (1.0 - t), 0.75, 0.95);
}

}  // namespace kit

void TableAnnotation::Size(int rows, int columns) {
  Rows = rows;
  Columns = columns;
  const std::size_t n = static_cast<std::size_t>(std::max(0, rows * columns));
  Texts.assign(n, {});
  Types.assign(n, 0);
  Colors.assign(n, 0);
  ColumnWidths.assign(static_cast<std::size_t>(std::max(0, columns)), 0);
}

bool ExportWithDialog(const std::function<bool(const std::string&)>& write) {
  platform::FileDialogRequest request;
  request.title = "Export Graph";
  request.filter = "PNG Image (*.png)|*.png|JPEG Image (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp";
  request.fileName = "graph.png";
  request.overwritePrompt = true;
  const platform::FileDialogResult chosen = platform::Dialogs().Save(request);
  if (chosen.cancelled || chosen.fileName.empty()) return false;
  std::string path = chosen.fileName;
  static const char* kExt[] = {".png", ".jpg", ".bmp"};
  if (QString::fromStdString(path).section('/', -1).indexOf('.') < 0)
    path += kExt[std::clamp(chosen.filterIndex, 1, 3) - 1];
  if (write(path)) return true;
  platform::MsgBox("The graph could not be written to " + path + "." + "\r\r" +
                       "Please choose a folder that exists and may be written.",
                   platform::vbExclamation, "Export Graph");
  return false;
}

}  // namespace charvo
