// The surface plot as OpenGL draws it (run under a display with GLX, e.g. Xvfb; skipped where no
// 3-D picture can be made): where the floor contour falls, and what printing it costs.
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QSurface3DSeries>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "charvo/chartkit.h"
#include "platform/printer.h"
#include "platform/testing/scripted.h"

namespace charvo {
namespace {

namespace fs = std::filesystem;

class SurfaceGL : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!SurfaceGraph::RenderingAvailable())
      GTEST_SKIP() << "no OpenGL context on the platform \"" << QGuiApplication::platformName().toStdString()
                   << "\": run under a display with GLX (xvfb-run -s \"+extension GLX\")";
  }
};

// The 11 x 11 grid x = 0 .. 10, depth z = 0, 2, .. 20 of a field peaked at (px, pz).
void LoadPeak(SurfaceGraph& g, double px, double pz) {
  std::vector<float> xs, vs, zs;
  for (int j = 0; j <= 10; ++j)
    for (int i = 0; i <= 10; ++i) {
      const double x = i, z = 2.0 * j;
      xs.push_back(static_cast<float>(x));
      zs.push_back(static_cast<float>(z));
      vs.push_back(static_cast<float>(10 * std::exp(-((x - px) * (x - px) + (z - pz) * (z - pz) / 4) / 8)));
    }
  g.P.Points = 11;
  g.P.Subsets = 11;
  g.PEvset(kPropXData, xs.data(), 121);
  g.PEvset(kPropYData, vs.data(), 121);
  g.PEvset(kPropZData, zs.data(), 121);
  g.P.ShowContour = 2;
  g.PEactions(kActionRebuild);
}

Q3DSurface* ViewOf(const SurfaceGraph&) {
  for (QWindow* w : QGuiApplication::allWindows())
    if (auto* s = qobject_cast<Q3DSurface*>(w)) return s;
  return nullptr;
}

// The floor alone and the surface alone seen from directly above in flat light, so that the floor's
// texture and the surface's gradient show their own colours; orthographic, also without
// perspective and with the surface's wireframe off. Null pictures where a series is missing.
struct TopView {
  QImage floor, surface;
};
TopView SeenFromAbove(const SurfaceGraph& g, bool orthographic) {
  Q3DSurface* view = ViewOf(g);
  if (!view) return {};
  view->scene()->activeCamera()->setCameraPreset(Q3DCamera::CameraPresetDirectlyAbove);
  view->setOrthoProjection(orthographic);
  view->activeTheme()->setGridEnabled(false);
  view->activeTheme()->setLightStrength(0);
  view->activeTheme()->setAmbientLightStrength(1);
  QSurface3DSeries* floor = nullptr;
  QSurface3DSeries* surface = nullptr;
  for (QSurface3DSeries* s : view->seriesList()) (s->objectName() == "FloorContour" ? floor : surface) = s;
  if (!floor || !surface) return {};
  if (orthographic) surface->setDrawMode(QSurface3DSeries::DrawSurface);
  const QSize size(500, 500);
  TopView seen;
  surface->setVisible(false);
  seen.floor = view->renderToImage(0, size);
  surface->setVisible(true);
  floor->setVisible(false);
  seen.surface = view->renderToImage(0, size);
  floor->setVisible(true);
  return seen;
}

// The mean position of the pixels that pass, as fractions of the picture's width and height.
QPointF Centre(const QImage& image, const std::function<bool(QColor)>& pass, int& count) {
  double sx = 0, sy = 0;
  count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (pass(image.pixelColor(x, y))) {
        sx += x;
        sy += y;
        ++count;
      }
  return count ? QPointF(sx / count / image.width(), sy / count / image.height()) : QPointF(-1, -1);
}

// Seen from directly above, the floor's rings lie under the corner of the surface's peak: the
// colour of the floor lines (the surface hidden) and the red top of the surface (the floor hidden)
// fall in the same quarter of the picture, for peaks in three corners.
TEST_F(SurfaceGL, FloorContourLiesUnderThePeakSeenFromAbove) {
  struct Peak {
    double x, z;
  };
  for (const Peak& peak : {Peak{10, 20}, Peak{10, 0}, Peak{0, 20}}) {
    SCOPED_TRACE(std::to_string(peak.x) + ", " + std::to_string(peak.z));
    SurfaceGraph g;
    g.resize(600, 600);
    g.show();
    LoadPeak(g, peak.x, peak.z);
    ASSERT_FALSE(g.FloorContour().empty());
    const TopView seen = SeenFromAbove(g, false);
    ASSERT_FALSE(seen.floor.isNull() || seen.surface.isNull());
    const QImage& floorOnly = seen.floor;
    const QImage& surfaceOnly = seen.surface;
    int inked = 0, red = 0;
    const QPointF rings = Centre(floorOnly, [](QColor c) { return c.hsvSaturationF() > 0.3; }, inked);
    const QPointF top = Centre(surfaceOnly, [](QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }, red);
    ASSERT_GT(inked, 50);
    ASSERT_GT(red, 20);
    EXPECT_EQ(rings.x() > 0.5, top.x() > 0.5) << "rings " << rings.x() << ", peak " << top.x();
    EXPECT_EQ(rings.y() > 0.5, top.y() > 0.5) << "rings " << rings.y() << ", peak " << top.y();
    EXPECT_LT(std::hypot(rings.x() - top.x(), rings.y() - top.y()), 0.25);
  }
}

// The fraction 0..1 along the surface's gradient (blue, green, red) whose colour is nearest c.
double GradientFraction(QColor c) {
  const QColor stops[] = {QColor(40, 60, 200), QColor(60, 200, 90), QColor(220, 40, 30)};
  double best = -1, distance = 1e300;
  for (int i = 0; i <= 1000; ++i) {
    const double t = i / 1000.0, u = t < 0.5 ? t / 0.5 : (t - 0.5) / 0.5;
    const QColor& a = stops[t < 0.5 ? 0 : 1];
    const QColor& b = stops[t < 0.5 ? 1 : 2];
    const double r = a.red() + u * (b.red() - a.red()) - c.red(), g = a.green() + u * (b.green() - a.green()) - c.green(),
                 bl = a.blue() + u * (b.blue() - a.blue()) - c.blue();
    if (r * r + g * g + bl * bl < distance) {
      distance = r * r + g * g + bl * bl;
      best = t;
    }
  }
  return distance < 40 * 40 ? best : -1;
}

// The plane v = x + 3z over an uneven grid not symmetric in depth (z = -3 .. 17), seen from directly
// above without perspective: each floor line lies under the place where the surface takes its
// level. Each line's level is read from its colour, the surface's value from its gradient colour
// at the same pixel; a floor mirrored in depth or across would put most lines under other values.
TEST_F(SurfaceGL, FloorLinesOfATiltedPlaneLieUnderWhereTheSurfaceTakesTheirLevel) {
  const std::vector<double> xs{0, 1, 2.5, 4, 6, 7, 10}, zs{-3, -1, 2, 3, 7, 12, 17};
  std::vector<float> gx, gv, gz;
  for (double z : zs)
    for (double x : xs) {
      gx.push_back(static_cast<float>(x));
      gz.push_back(static_cast<float>(z));
      gv.push_back(static_cast<float>(x + 3 * z));
    }
  const int n = static_cast<int>(gx.size());
  SurfaceGraph g;
  g.resize(600, 600);
  g.show();
  g.P.Points = static_cast<int>(xs.size());
  g.P.Subsets = static_cast<int>(zs.size());
  g.PEvset(kPropXData, gx.data(), n);
  g.PEvset(kPropYData, gv.data(), n);
  g.PEvset(kPropZData, gz.data(), n);
  g.P.ShowContour = 2;
  g.PEactions(kActionRebuild);
  const int levels = static_cast<int>(g.FloorContour().size());
  ASSERT_EQ(kKitContourLevels, levels);
  const TopView above = SeenFromAbove(g, true);
  ASSERT_FALSE(above.floor.isNull() || above.surface.isNull());
  const QImage& floorOnly = above.floor;
  const QImage& surfaceOnly = above.surface;
  const QSize size = floorOnly.size();
  // Per level: how far (as a fraction of the value range) the surface above its line is from it.
  std::vector<std::vector<double>> off(static_cast<std::size_t>(levels));
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const QColor line = floorOnly.pixelColor(x, y);
      if (line.hsvSaturationF() < 0.5 || line.valueF() < 0.5) continue;
      const double above = GradientFraction(surfaceOnly.pixelColor(x, y));
      if (above < 0) continue;
      // Level k of 0..levels-1 has the hue 0.66 (1 - k / (levels - 1)), at (k + 1) / (levels + 1) of the range.
      const int k = static_cast<int>(std::lround((1 - line.hsvHueF() / 0.66) * (levels - 1)));
      if (k < 0 || k >= levels) continue;
      off[static_cast<std::size_t>(k)].push_back(std::fabs(above - (k + 1.0) / (levels + 1)));
    }
  int seen = 0;
  for (int k = 0; k < levels; ++k) {
    std::vector<double>& d = off[static_cast<std::size_t>(k)];
    if (d.size() < 50) continue;
    ++seen;
    std::sort(d.begin(), d.end());
    EXPECT_LT(d[d.size() / 2], 0.02) << "level " << k << " of " << d.size() << " pixels";
    EXPECT_LT(d[d.size() * 9 / 10], 0.04) << "level " << k;
  }
  EXPECT_EQ(levels, seen);  // a level spacing is 1/11 of the range: each line under its own level
}

// The pictures of a PDF file as pdfimages lists them: width and height of each.
std::vector<QSize> PdfPictures(const std::string& pdf) {
  QProcess p;
  p.start("pdfimages", {"-list", QString::fromStdString(pdf)});
  p.waitForFinished(30000);
  std::vector<QSize> sizes;
  const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
  for (int i = 2; i < lines.size(); ++i) {
    const QStringList f = lines[i].simplified().split(' ');
    if (f.size() > 4 && f[2] == "image") sizes.emplace_back(f[3].toInt(), f[4].toInt());
  }
  return sizes;
}

#if !defined(__SANITIZE_ADDRESS__)
// The sanitizer's shadow memory would count in the peak; its build leaves the bound out.
long PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}
#endif

// Printing the surface to a PDF at 600 and 1200 dpi: one page with ink in its plot area, whose
// picture has the same bounded size at either resolution, and a process that stays below 500 MB
// (a picture at the printer's own resolution needs several GB).
TEST_F(SurfaceGL, PrintedSurfaceIsABoundedPictureAtAnyPrinterResolution) {
  SurfaceGraph g;
  g.resize(800, 600);
  g.show();
  g.P.MainTitle = "Printed Plume";
  LoadPeak(g, 4, 8);
  platform::Printer& printer = platform::CurrentPrinter();
  std::vector<QSize> sizes;
  for (int dpi : {600, 1200}) {
    SCOPED_TRACE(dpi);
    const std::string pdf =
        (fs::temp_directory_path() / ("charvo_surface_" + std::to_string(::getpid()) + "_" + std::to_string(dpi) + ".pdf"))
            .string();
    fs::remove(pdf);
    printer.SetOutputFile(pdf);
    printer.Device().setResolution(dpi);
    printer.Device().setPageOrientation(QPageLayout::Landscape);
    {
      platform::testing::ScriptedDialogs dialogs;
      platform::testing::ScriptedMessages messages;  // any box fails the test
      dialogs.AcceptPrinterSetup();
      g.PEactions(kActionPrint);
    }
    printer.SetOutputFile("");
    ASSERT_TRUE(fs::exists(pdf));
    const std::vector<QSize> pictures = PdfPictures(pdf);
    ASSERT_EQ(1u, pictures.size());
    // The same bounded picture at either resolution, near its pixel budget.
    const double pixels = static_cast<double>(pictures[0].width()) * pictures[0].height();
    EXPECT_LE(pixels, kPrintPicturePixels);
    EXPECT_GT(pixels, 0.8 * kPrintPicturePixels);
    sizes.push_back(pictures[0]);
    // Ink in the plot area: the page drawn at 50 dpi is not all paper there.
    QProcess render;
    render.start("pdftoppm", {"-r", "50", "-png", "-singlefile", QString::fromStdString(pdf),
                              QString::fromStdString(pdf + "_page")});
    ASSERT_TRUE(render.waitForFinished(60000));
    const QImage page(QString::fromStdString(pdf + "_page.png"));
    ASSERT_FALSE(page.isNull());
    int ink = 0;
    const QColor paper = page.pixelColor(2, 2);
    for (int y = page.height() / 4; y < page.height() * 3 / 4; ++y)
      for (int x = page.width() / 4; x < page.width() * 3 / 4; ++x) ink += page.pixelColor(x, y) != paper;
    EXPECT_GT(ink, page.width() * page.height() / 40);
    fs::remove(pdf);
    fs::remove(pdf + "_page.png");
  }
  ASSERT_EQ(2u, sizes.size());
  EXPECT_EQ(sizes[0], sizes[1]);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(PeakResidentMB(), 500);
#endif
}

}  // namespace
}  // namespace charvo
