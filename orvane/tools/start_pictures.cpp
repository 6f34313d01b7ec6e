// start_pictures SUITE: draws the start pictures of the launcher and the modelling programs into
// the suite folder (brelin.bmp, phrea/brelin_gw.bmp, air/air.bmp, surface/surface.bmp).
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>

namespace {

struct Picture {
  const char* file;
  int width, height;
  QColor upper, lower;  // the background, top to bottom
  QColor plume;
  const char* title;
  const char* subtitle;
};

// A source and the plume it spreads downstream: rings of fading colour along the flow.
void DrawPlume(QPainter& p, const Picture& picture) {
  const double w = picture.width, h = picture.height;
  for (int ring = 9; ring >= 0; --ring) {
    const double t = ring / 9.0;
    QColor c = picture.plume;
    c.setAlphaF(0.12 + 0.08 * (1 - t));
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(w * 0.18, h * (0.62 - 0.09 * t), w * (0.12 + 0.62 * t), h * 0.18 * t + h * 0.02));
  }
  p.setBrush(picture.plume.darker(160));
  p.drawEllipse(QPointF(w * 0.19, h * 0.63), w * 0.018, w * 0.018);
}

bool Draw(const QString& suite, const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, 0, picture.height);
  background.setColorAt(0, picture.upper);
  background.setColorAt(1, picture.lower);
  p.fillRect(image.rect(), background);
  DrawPlume(p, picture);

  QFont title(QStringLiteral("Sans Serif"));
  title.setBold(true);
  title.setPixelSize(picture.height / 9);
  p.setFont(title);
  p.setPen(QColor(255, 255, 255, 235));
  p.drawText(QRect(0, picture.height / 10, picture.width, picture.height / 6), Qt::AlignHCenter | Qt::AlignVCenter,
             QString::fromLatin1(picture.title));
  QFont subtitle(QStringLiteral("Sans Serif"));
  subtitle.setPixelSize(picture.height / 24);
  while (subtitle.pixelSize() > 8 &&
         QFontMetrics(subtitle).horizontalAdvance(QString::fromLatin1(picture.subtitle)) > picture.width * 9 / 10)
    subtitle.setPixelSize(subtitle.pixelSize() - 1);
  p.setFont(subtitle);
  p.drawText(QRect(0, picture.height / 10 + picture.height / 6, picture.width, picture.height / 12),
             Qt::AlignHCenter | Qt::AlignVCenter, QString::fromLatin1(picture.subtitle));
  p.end();
  const QString path = suite + QLatin1Char('/') + QString::fromLatin1(picture.file);
  QDir().mkpath(QFileInfo(path).absolutePath());
  return image.save(path, "BMP");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: start_pictures SUITE\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString suite = QString::fromLocal8Bit(argv[1]);
  const Picture pictures[] = {
      {"brelin.bmp", 545, 558, QColor(40, 90, 150), QColor(120, 170, 90), QColor(200, 120, 40), "Orvane",
       "Contaminant fate and transport in air, soil and water"},
      {"phrea/brelin_gw.bmp", 640, 480, QColor(110, 80, 50), QColor(40, 70, 120), QColor(230, 170, 60), "Ground Water",
       "Contaminant transport in saturated and unsaturated soils"},
      {"air/air.bmp", 640, 480, QColor(90, 150, 215), QColor(200, 220, 235), QColor(120, 120, 120), "Air and Soil",
       "Emissions, dispersion and indoor air"},
      {"surface/surface.bmp", 640, 480, QColor(60, 130, 170), QColor(20, 60, 110), QColor(150, 190, 80),
       "Surface Water", "Rivers, lakes and estuaries"},
  };
  for (const Picture& picture : pictures) {
    if (!Draw(suite, picture)) {
      std::fprintf(stderr, "start_pictures: cannot write %s\n", picture.file);
      return 1;
    }
  }
  return 0;
}
