#include "charvo/chartkit.h"
#include "charvo/chartkit_parts.h"

#include "charvo/chart_customize.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QLegendMarker>
#include <QLogValueAxis>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScatterSeries>
#include <QTextDocument>
#include <QSplineSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "graphs/core/graph_utils.h"
#include "graphs/core/series.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace charvo {

using namespace kit;

namespace {

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

Qt::PenStyle GridPen(int style) {
  switch (style) {
    case 2: return Qt::DotLine;
    case 3: return Qt::DashLine;
    default: return Qt::SolidLine;
  }
}

Qt::BrushStyle Hatch(int hatch) {
  switch (hatch) {
    case 0: return Qt::HorPattern;
    case 1: return Qt::BDiagPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::CrossPattern;
    case 4: return Qt::DiagCrossPattern;
    case 5: return Qt::VerPattern;
    default: return Qt::SolidPattern;
  }
}

// The symbol text of a table cell's symbol type (point type + 1).
QString SymbolGlyph(int type) {
  switch (type) {
    case 1: return "+";
    case 2: return "&#215;";
    case 3: return "&#183;";
    case 4: return "&#9679;";
    case 5: return "&#9633;";
    case 6: return "&#9632;";
    case 7: return "&#9671;";
    case 8: return "&#9670;";
    case 9: return "&#9651;";
    case 10: return "&#9650;";
    default: return "";
  }
}

// A step of 1, 2 or 5 times a power of ten giving about eight intervals.
double AutoStep(double range) {
  if (!(range > 0)) return 1;
  const double raw = range / 8;
  const double p = std::pow(10.0, std::floor(std::log10(raw)));
  const double m = raw / p;
  return (m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10) * p;
}

struct Range {
  double Min = std::numeric_limits<double>::max();
  double Max = std::numeric_limits<double>::lowest();
  void Add(double v) {
    Min = std::min(Min, v);
    Max = std::max(Max, v);
  }
  bool Valid() const { return Min <= Max; }
};

// Applies the manual-scale code: 1 min, 2 max, 3 both from the manual values.
void ApplyManual(Range& r, int control, double mn, double mx, bool padding) {
  if (!r.Valid()) r = Range{0, 1};
  // Automatic ends go out to the next whole step unless padding is off.
  const double step = AutoStep(r.Max - r.Min);
  if (padding && r.Max > r.Min) {
    r.Min = std::floor(r.Min / step + 1e-9) * step;
    r.Max = std::ceil(r.Max / step - 1e-9) * step;
  }
  if (control == 1 || control == 3) r.Min = mn;
  if (control == 2 || control == 3) r.Max = mx;
  if (r.Max <= r.Min) r.Max = r.Min + (r.Min == 0 ? 1 : std::fabs(r.Min) * 0.1);
}

QString TableHtml(const TableAnnotation& t, const std::string& defaultFont) {
  if (!t.Shown || t.Rows <= 0 || t.Columns <= 0) return {};
  const QString font = Html(t.Font.empty() ? defaultFont : t.Font);
  const int points = std::clamp(static_cast<int>(std::lround(6 + (t.TextSize - 20) * 4 / 60)), 6, 12);
  const QString border = t.Border == 2 ? "0" : "1";
  QString h = QString("<table border='%1' cellspacing='0' cellpadding='2' style='background:%2'>")
                  .arg(border, Colour(t.BackColor).name());
  for (int r = 0; r < t.Rows; ++r) {
    h += "<tr>";
    for (int c = 0; c < t.Columns; ++c) {
      const std::size_t k = static_cast<std::size_t>(r * t.Columns + c);
      const QString colour = Colour(t.Colors[k]).name();
      // Blanks of a text stand as typed (HTML would fold a run of them into one).
      QString cell = t.Types[k] ? SymbolGlyph(t.Types[k]) : LabelText(t.Texts[k]).toHtmlEscaped().replace(' ', "&nbsp;");
      h += QString("<td align='center' style='color:%1; font-family:\"%2\"; font-size:%3pt'>%4</td>")
               .arg(colour, font)
               .arg(points)
               .arg(cell);
    }
    h += "</tr>";
  }
  return h + "</table>";
}

QAbstractAxis* MakeAxis(int scale, const Range& r, bool custom, double& step, bool manualStep, int minorTicks,
                        const std::function<std::string(double)>& format) {
  if (scale == 2 && r.Min > 0) {
    auto* axis = new QLogValueAxis;
    axis->setRange(r.Min, r.Max);
    axis->setLabelFormat("%g");
    return axis;
  }
  if (!manualStep || !(step > 0)) step = AutoStep(r.Max - r.Min);
  if (custom && format) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(r.Min, r.Max);
    axis->setStartValue(r.Min);
    // A step of the user's (a bar chart's class width) counts from the axis start; an automatic
    // one stands at its multiples.
    const double first = manualStep ? r.Min : std::ceil(r.Min / step - 1e-9) * step;
    int n = 0;
    for (double v = first; v <= r.Max + step * 1e-9 && n < 200; v = first + (++n) * step) {
      const double shown = std::fabs(v) < step * 1e-9 ? 0 : v;
      // Category labels must be unique; a blank suffix keeps equal texts apart.
      QString label = QString::fromStdString(format(shown));
      while (axis->categoriesLabels().contains(label)) label += ' ';
      axis->append(label, shown);
    }
    return axis;
  }
  auto* axis = new QValueAxis;
  axis->setRange(r.Min, r.Max);
  axis->setTickInterval(step);
  axis->setTickAnchor(manualStep ? r.Min : 0);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setMinorTickCount(std::max(0, minorTicks));
  return axis;
}

// The print dialog, then the page: draw(painter, source) paints what is printed in the source
// rectangle's coordinates, scaled to the page with its proportions kept. Cancel prints nothing.
void PrintWithDialog(const QSize& source, const std::function<void(QPainter&)>& draw) {
  if (!platform::Dialogs().PrinterSetup()) return;
  QPrinter& printer = platform::CurrentPrinter().Device();
  QPainter painter(&printer);
  if (!painter.isActive()) return;
  const QRect page = painter.viewport();
  const QSize size = source.scaled(page.size(), Qt::KeepAspectRatio);
  painter.setViewport(page.x(), page.y(), size.width(), size.height());
  painter.setWindow(QRect(QPoint(0, 0), source));
  draw(painter);
}

// A widget that paints what draw paints into its whole area.
class GraphCanvas : public QWidget {
 public:
  GraphCanvas(QWidget& parent, std::function<void(QPainter&, const QRect&)> draw)
      : QWidget(&parent), draw_(std::move(draw)) {
    setObjectName("GraphCanvas");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    draw_(painter, rect());
  }

 private:
  std::function<void(QPainter&, const QRect&)> draw_;
};

// How one subset is drawn.
enum class Style { Line, Points, PointsLine, Spline, PointsSpline, BestFitLine, BestFitCurve, Area, Bar, Ribbon, Stick };

Style MethodStyle(int method) {
  switch (method) {
    case kPlotPoints: return Style::Points;
    case kPlotStick: return Style::Stick;
    case kPlotPointsBestFitLine: return Style::BestFitLine;
    case kPlotPointsBestFitCurve: return Style::BestFitCurve;
    case kPlotPointsPlusSpline: return Style::PointsSpline;
    case kPlotSpline: return Style::Spline;
    case kPlotPointsPlusLine: return Style::PointsLine;
    case kPlotArea: return Style::Area;
    case kPlotBar: return Style::Bar;
    case kPlotRibbon: return Style::Ribbon;
    default: return Style::Line;
  }
}

Style ComparisonStyle(int method) {
  switch (method) {
    case kCompPoints: return Style::Points;
    case kCompPointsBestFitLine: return Style::BestFitLine;
    case kCompPointsBestFitCurve: return Style::BestFitCurve;
    case kCompPointsPlusSpline: return Style::PointsSpline;
    case kCompSpline: return Style::Spline;
    case kCompPointsPlusLine: return Style::PointsLine;
    case kCompRibbon: return Style::Ribbon;
    default: return Style::Line;
  }
}

// The menu's plotting styles: flag, caption and method, in menu order.
struct MenuStyle {
  bool SciGraphProperties::*Allowed;
  const char* Caption;
  int Method;
};
const MenuStyle kMenuStyles[] = {
    {&SciGraphProperties::AllowLine, "Line", kPlotLine},
    {&SciGraphProperties::AllowPoint, "Point", kPlotPoints},
    {&SciGraphProperties::AllowStick, "Stick", kPlotStick},
    {&SciGraphProperties::AllowBar, "Bar", kPlotBar},
    {&SciGraphProperties::AllowArea, "Area", kPlotArea},
    {&SciGraphProperties::AllowSpline, "Spline", kPlotSpline},
    {&SciGraphProperties::AllowPointsPlusLine, "Points + Line", kPlotPointsPlusLine},
    {&SciGraphProperties::AllowPointsPlusSpline, "Points + Spline", kPlotPointsPlusSpline},
    {&SciGraphProperties::AllowBestFitLine, "Points + Best Fit Line", kPlotPointsBestFitLine},
    {&SciGraphProperties::AllowBestFitCurve, "Points + Best Fit Curve", kPlotPointsBestFitCurve},
    {&SciGraphProperties::AllowRibbon, "Ribbon", kPlotRibbon},
};

// Least-squares polynomial of the given degree (1 or 2) through the points, sampled across their
// x range; nothing when the points do not determine it.
std::vector<QPointF> BestFit(const std::vector<QPointF>& pts, int degree) {
  const int n = degree + 1;
  if (static_cast<int>(pts.size()) < n) return {};
  double a[3][4] = {};
  double lo = pts.front().x(), hi = lo;
  for (const QPointF& q : pts) {
    lo = std::min(lo, q.x());
    hi = std::max(hi, q.x());
    double pw[5] = {1, q.x(), q.x() * q.x(), q.x() * q.x() * q.x(), q.x() * q.x() * q.x() * q.x()};
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) a[r][c] += pw[r + c];
      a[r][n] += pw[r] * q.y();
    }
  }
  if (!(hi > lo)) return {};
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    if (std::fabs(a[pivot][c]) < 1e-300) return {};
    for (int k = 0; k <= n; ++k) std::swap(a[c][k], a[pivot][k]);
    for (int r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = a[r][c] / a[c][c];
      for (int k = c; k <= n; ++k) a[r][k] -= f * a[c][k];
    }
  }
  double coef[3] = {};
  for (int r = 0; r < n; ++r) coef[r] = a[r][n] / a[r][r];
  const int samples = degree == 1 ? 2 : 50;
  std::vector<QPointF> out;
  for (int i = 0; i < samples; ++i) {
    const double x = lo + (hi - lo) * i / (samples - 1);
    out.emplace_back(x, coef[0] + coef[1] * x + coef[2] * x * x);
  }
  return out;
}

// The parts of a grid cell at or above a level, as polygons whose sides at the level are the
// segments ContourSegments draws through the cell. Corners 0..3 run (p, s), (p + 1, s), (p + 1,
// s + 1), (p, s + 1); the level crosses edge e (corner e to e + 1) where one end is below it and the
// other not. A saddle's crossings pair as ContourSegments pairs them, the first two and the last two
// in edge order, so that its two parts above the level stay apart when the segments part them.
std::vector<QPolygonF> CellPartsAbove(const std::array<QPointF, 4>& at, const std::array<double, 4>& z, double level) {
  struct Run {
    int entry = -1, exit = -1;  // crossings in edge order
    QPolygonF points;
  };
  int above = 0;
  for (double v : z) above += !(v < level);
  if (above == 0) return {};
  if (above == 4) return {QPolygonF(QList<QPointF>(at.begin(), at.end()))};
  // The cell's boundary from the first crossing into the part above, as runs from a crossing into
  // the part to the crossing out of it.
  std::vector<QPointF> crossing;
  std::vector<bool> entering;
  std::vector<int> crossingAfterCorner(4, -1);
  for (int e = 0; e < 4; ++e) {
    const double za = z[static_cast<std::size_t>(e)], zb = z[static_cast<std::size_t>((e + 1) % 4)];
    if ((za < level) == (zb < level) || za == zb) continue;
    const double t = (level - za) / (zb - za);
    const QPointF& a = at[static_cast<std::size_t>(e)];
    const QPointF& b = at[static_cast<std::size_t>((e + 1) % 4)];
    crossingAfterCorner[static_cast<std::size_t>(e)] = static_cast<int>(crossing.size());
    crossing.push_back(a + t * (b - a));
    entering.push_back(za < level);
  }
  std::vector<Run> runs;
  const int first = static_cast<int>(std::find(entering.begin(), entering.end(), true) - entering.begin());
  int corner = 0;
  while (crossingAfterCorner[static_cast<std::size_t>(corner)] != first) ++corner;
  for (int step = 0; step < 4; ++step) {
    const int c = (corner + step) % 4;
    const int x = crossingAfterCorner[static_cast<std::size_t>(c)];
    if (step > 0 && !(z[static_cast<std::size_t>(c)] < level)) runs.back().points << at[static_cast<std::size_t>(c)];
    if (x < 0) continue;
    if (entering[static_cast<std::size_t>(x)]) {
      runs.push_back({x, -1, QPolygonF() << crossing[static_cast<std::size_t>(x)]});
    } else {
      runs.back().exit = x;
      runs.back().points << crossing[static_cast<std::size_t>(x)];
    }
  }
  // Each run goes on with the run that enters at the crossing its exit is paired with.
  std::vector<QPolygonF> parts;
  std::vector<bool> used(runs.size(), false);
  for (std::size_t r = 0; r < runs.size(); ++r) {
    if (used[r]) continue;
    QPolygonF part;
    for (std::size_t k = r; !used[k];) {
      used[k] = true;
      part << runs[k].points;
      const int next = runs[k].exit ^ 1;
      const auto it = std::find_if(runs.begin(), runs.end(), [next](const Run& run) { return run.entry == next; });
      if (it == runs.end()) break;
      k = static_cast<std::size_t>(it - runs.begin());
    }
    parts.push_back(part);
  }
  return parts;
}

// The colour bands of a kit contour painted as the plot area's background for the axes' current
// ranges (levels low to high): each cell in its lowest corner's band, then its parts at or above
// each level it holds in the colour of the band above that level, so that the band edges are the
// level lines; nothing outside the grid.
void PaintContourBands(QChart* chart, const QValueAxis* ax, const QValueAxis* ay, const std::vector<float>& gx,
                       const std::vector<float>& gy, const std::vector<float>& gz, int nx, int ny,
                       const std::vector<double>& levels) {
  const QRectF area = chart->plotArea();
  const int w = static_cast<int>(area.width()), h = static_cast<int>(area.height());
  if (w < 1 || h < 1 || !(ax->max() > ax->min()) || !(ay->max() > ay->min())) return;
  const int bands = static_cast<int>(levels.size()) + 1;
  std::vector<QColor> palette;
  for (int b = 0; b < bands; ++b) palette.push_back(BandColour(b, bands));
  const double sx = w / (ax->max() - ax->min()), sy = h / (ay->max() - ay->min());
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  for (int q = 0; q + 1 < ny; ++q)
    for (int p = 0; p + 1 < nx; ++p) {
      const int corner[4][2] = {{p, q}, {p + 1, q}, {p + 1, q + 1}, {p, q + 1}};
      std::array<QPointF, 4> at;
      std::array<double, 4> z{};
      for (std::size_t c = 0; c < 4; ++c) {
        const std::size_t k = static_cast<std::size_t>(corner[c][0] + corner[c][1] * nx);
        at[c] = QPointF((gx[k] - ax->min()) * sx, (ay->max() - gy[k]) * sy);
        z[c] = gz[k];
      }
      // The whole cell in the band of its lowest corner; only the levels between its lowest and
      // highest corner part it.
      const auto [lo, hi] = std::minmax_element(z.begin(), z.end());
      std::size_t l = static_cast<std::size_t>(std::upper_bound(levels.begin(), levels.end(), *lo) - levels.begin());
      painter.setBrush(palette[l]);
      painter.drawPolygon(at.data(), 4);
      for (; l < levels.size() && levels[l] <= *hi; ++l) {
        painter.setBrush(palette[l + 1]);
        for (const QPolygonF& part : CellPartsAbove(at, z, levels[l])) painter.drawPolygon(part);
      }
    }
  painter.end();
  QBrush brush(image);
  brush.setTransform(QTransform::fromTranslate(area.left(), area.top()));
  chart->setPlotAreaBackgroundBrush(brush);
  chart->setPlotAreaBackgroundVisible(true);
}

Qt::Alignment LegendAlignment(int location) {
  switch (location) {
    case 1: return Qt::AlignBottom;
    case 2: return Qt::AlignLeft;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignTop;
  }
}

// A label's rich text drawn by the painter where the label shows it (centred both ways).
void DrawLabelText(QPainter& painter, const QLabel& label) {
  QTextDocument doc;
  doc.setDefaultFont(label.font());
  doc.setDocumentMargin(0);
  doc.setHtml(label.text());
  doc.setTextWidth(label.width());
  const QRect at = label.geometry();
  painter.save();
  painter.translate(at.left(), at.top() + std::max(0.0, (at.height() - doc.size().height()) / 2));
  doc.drawContents(&painter);
  painter.restore();
}

}  // namespace

// ---------------------------------------------------------------- SciGraph

SciGraph::SciGraph(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  view_ = new QChartView(new QChart, this);
  view_->setRenderHint(QPainter::Antialiasing);
  beside_ = new QLabel(this);  // tables placed beside the plot (statistics box)
  tables_ = new QLabel(this);
  bottom_ = new QLabel(this);
  for (QLabel* l : {beside_, tables_, bottom_}) {
    l->setTextFormat(Qt::RichText);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(false);
    l->installEventFilter(this);
  }
  auto* row = new QHBoxLayout;
  row->addWidget(view_, 1);
  row->addWidget(beside_);
  layout->addLayout(row, 1);
  layout->addWidget(tables_);
  layout->addWidget(bottom_);
  view_->viewport()->installEventFilter(this);
  setObjectName("SciGraph");
  PEreset();
}

SciGraph::~SciGraph() = default;

QChart* SciGraph::Chart() const { return view_->chart(); }

int SciGraph::SeriesCount() const { return static_cast<int>(view_->chart()->series().size()); }

void SciGraph::PEreset() {
  P = SciGraphProperties{};
  Rebuild();
}

void SciGraph::SetData(int s, int p, double x, double y) {
  const std::size_t n = static_cast<std::size_t>(std::max(0, P.Subsets * P.Points));
  if (P.XData.size() != n) P.XData.resize(n, 0);
  if (P.YData.size() != n) P.YData.resize(n, 0);
  const std::size_t k = static_cast<std::size_t>(p + s * P.Points);
  if (k >= n) return;
  P.XData[k] = x;
  P.YData[k] = y;
}

void SciGraph::PEvset(int property, const float* values, int count) {
  std::vector<float> v(values, values + std::max(0, count));
  if (property == kPropXData) P.GridX = std::move(v);
  else if (property == kPropYData) P.GridY = std::move(v);
  else if (property == kPropZData) P.GridZ = std::move(v);
}

void SciGraph::PEactions(int action) {
  switch (action) {
    case kActionExport:
      ExportWithDialog([this](const std::string& path) { return ExportImage(path); });
      break;
    case kActionPrint:
      // The graph itself, drawn on the page (lines and texts, not a picture of the window).
      if (layout()) layout()->activate();
      PrintWithDialog(size(), [this](QPainter& painter) { DrawGraph(painter); });
      break;
    case kActionMaximize: {
      // The maximised view: the graph drawn over the whole screen until the view is closed.
      if (layout()) layout()->activate();
      QDialog view(this);
      view.setObjectName("MaximizedView");
      view.setWindowTitle(LabelText(P.MainTitle).trimmed());
      auto* canvas = new GraphCanvas(view, [this](QPainter& painter, const QRect& target) {
        const QSize fit = size().scaled(target.size(), Qt::KeepAspectRatio);
        painter.setViewport(target.x() + (target.width() - fit.width()) / 2,
                            target.y() + (target.height() - fit.height()) / 2, fit.width(), fit.height());
        painter.setWindow(rect());
        DrawGraph(painter);
      });
      (new QVBoxLayout(&view))->addWidget(canvas);
      view.setWindowState(Qt::WindowMaximized);  // exec shows it so, and modal
      view.exec();
      break;
    }
    case kActionUndoZoom:
      view_->chart()->zoomReset();
      break;
    case kActionCustomize: {
      ChartLook look{P.GraphBackColor, P.DeskColor, P.TextColor, P.GridLineControl, P.MarkDataPoints,
                     P.SubsetColors, P.AllowStylePage, P.AllowSubsetsPage};
      // A kit contour's subsets are the rows of its grid, no curves.
      if (P.PlottingMethod == kPlotContour && !P.GridZ.empty()) look.SubsetColors.clear();
      look.SubsetColors.resize(std::min(look.SubsetColors.size(), static_cast<std::size_t>(std::max(0, P.Subsets))));
      if (CustomizeChart(this, look, false)) {
        P.GraphBackColor = look.GraphBackColor;
        P.DeskColor = look.DeskColor;
        P.TextColor = look.TextColor;
        P.GridLineControl = look.Grid;
        P.MarkDataPoints = look.MarkDataPoints;
        std::copy(look.SubsetColors.begin(), look.SubsetColors.end(), P.SubsetColors.begin());
      }
      Rebuild();
      if (OnEvent) OnEvent(ChartEvent::CustomizeDlg);
      break;
    }
    default:
      Rebuild();
      break;
  }
}

void SciGraph::DrawGraph(QPainter& painter) const {
  // The chart's scene is drawn item by item, the tables beside and below it and the bottom titles
  // as their text: on a printer all of it is lines and text, none a picture.
  view_->scene()->render(&painter, QRectF(view_->geometry()), view_->mapToScene(view_->viewport()->rect()).boundingRect());
  for (QLabel* l : {beside_, tables_, bottom_})
    if (l->isVisible()) DrawLabelText(painter, *l);
}

QImage SciGraph::RenderImage(const QSize& size) const {
  auto* self = const_cast<SciGraph*>(this);
  if (size.isValid() && size != this->size()) self->resize(size);
  if (layout()) layout()->activate();
  return self->grab().toImage();
}

bool SciGraph::ExportImage(const std::string& path) const { return RenderImage().save(QString::fromStdString(path)); }

// The parts of a chart while it is built: its series (those in the chart's own legend apart) and
// the ranges of their data.
struct SciGraph::Parts {
  Range xr, yr;
  std::vector<QAbstractSeries*> series;
  std::vector<QAbstractSeries*> legend;
  bool kitContour = false;
};

void SciGraph::Rebuild() {
  QChart* old = view_->chart();
  QChart* chart = NewChart();
  Parts parts;
  parts.kitContour = P.PlottingMethod == kPlotContour && !P.GridZ.empty() && P.GridX.size() == P.GridZ.size() &&
                 P.GridY.size() == P.GridZ.size();
  levels_.clear();
  if (parts.kitContour) AddKitContour(parts);
  else AddSubsets(parts);
  AddAnnotations(parts);
  const auto [ax, ay] = AddAxes(chart, parts);
  AttachSeries(chart, parts, ax, ay);
  view_->setChart(chart);
  delete old;
  view_->setRubberBand(P.AllowZooming == 3 ? QChartView::RectangleRubberBand
                       : P.AllowZooming == 1 ? QChartView::HorizontalRubberBand
                       : P.AllowZooming == 2 ? QChartView::VerticalRubberBand
                                              : QChartView::NoRubberBand);
  FillTablesAndFootnotes();
}

// The chart with its title and colours, before any series.
QChart* SciGraph::NewChart() {
  auto* chart = new QChart;
  chart->setBackgroundBrush(Colour(P.GraphBackColor));
  chart->setPlotAreaBackgroundVisible(false);
  chart->legend()->setVisible(P.ShowLegend);
  chart->setMargins(QMargins(6, 6, 6, 6));
  QString title = LabelText(P.MainTitle);
  const QString sub = LabelText(P.SubTitle).trimmed();
  if (!sub.isEmpty()) title += "<br>" + sub.toHtmlEscaped();
  chart->setTitle(title);
  chart->setTitleFont(KitFont(P.MainTitleFont, P.FontSizeTitleCntl, P.MainTitleBold, P.MainTitleItalic));
  chart->setTitleBrush(Colour(P.TextColor));
  setStyleSheet(QString("background:%1").arg(Colour(P.DeskColor).name()));

  return chart;
}

// The kit's contour of the grid: level lines, their labels and the band legend.
void SciGraph::AddKitContour(Parts& parts) {
  const int gridX = P.Points, gridY = P.Subsets;
  auto number = [&](double v) {
    return CustomGridNumbers ? QString::fromStdString(CustomGridNumbers(v)) : QString::number(v, 'g', 4);
  };
  Range zr;
  for (std::size_t i = 0; i < P.GridZ.size(); ++i) {
    parts.xr.Add(P.GridX[i]);
    parts.yr.Add(P.GridY[i]);
    zr.Add(P.GridZ[i]);
  }
  if (gridX >= 2 && gridY >= 2 && static_cast<int>(P.GridZ.size()) >= gridX * gridY && zr.Max > zr.Min) {
    if (!P.ContourLevels.empty()) {
      levels_ = charvo1::LevelsInPlane(P.ContourLevels, zr.Min, zr.Max);
    } else {
      for (int k = 1; k <= kKitContourLevels; ++k) levels_.push_back(zr.Min + (zr.Max - zr.Min) * k / (kKitContourLevels + 1));
    }
  }
  const int levels = static_cast<int>(levels_.size());
  std::vector<QPointF> placed;  // label positions so far
  for (int k = 0; k < levels; ++k) {
    const double level = levels_[static_cast<std::size_t>(k)];
    std::vector<std::array<QPointF, 2>> segments;
    ContourSegments(P.GridX, P.GridY, P.GridZ, gridX, gridY, level, segments);
    if (!P.AllowContourLines) continue;
    // Over colour bands the lines are dark; alone they take their level's colour.
    const QColor c = P.AllowContourColors ? QColor(50, 50, 50) : BandColour(k, levels);
    for (const auto& seg : segments) {
      auto* line = new QLineSeries;
      line->append(seg[0]);
      line->append(seg[1]);
      line->setPen(QPen(c, P.AllowContourColors ? 1.0 : 1.5));
      parts.series.push_back(line);
    }
    if (P.GraphDataLabels && P.ContourLineLabelDensity > 0 && !segments.empty()) {
      // Up to the density's number of labels spread along the level, none on top of another.
      auto* labels = new QScatterSeries;
      const std::size_t n = std::min(segments.size(), static_cast<std::size_t>(P.ContourLineLabelDensity));
      for (std::size_t i = 0; i < n; ++i) {
        const auto& seg = segments[(2 * i + 1) * segments.size() / (2 * n)];
        const QPointF at = (seg[0] + seg[1]) / 2;
        const bool crowded = std::any_of(placed.begin(), placed.end(), [&](const QPointF& q) {
          return std::fabs(q.x() - at.x()) < 0.06 * (parts.xr.Max - parts.xr.Min) && std::fabs(q.y() - at.y()) < 0.04 * (parts.yr.Max - parts.yr.Min);
        });
        if (crowded) continue;
        placed.push_back(at);
        labels->append(at);
      }
      labels->setMarkerSize(1);
      labels->setColor(Qt::transparent);
      labels->setBorderColor(Qt::transparent);
      labels->setPointLabelsFormat(number(level));
      labels->setPointLabelsVisible(true);
      labels->setPointLabelsColor(Colour(P.TextColor));
      labels->setPointLabelsClipping(true);
      parts.series.push_back(labels);
    }
  }
  if (P.ContourStyleLegend && levels > 0) {
    // One entry per colour band (range of values), or per level line without bands.
    const int entries = P.AllowContourColors ? levels + 1 : levels;
    for (int b = 0; b < entries; ++b) {
      auto* entry = new QScatterSeries;
      QString name;
      if (P.AllowContourColors) {
        const double lo = b == 0 ? zr.Min : levels_[static_cast<std::size_t>(b - 1)];
        const double hi = b == levels ? zr.Max : levels_[static_cast<std::size_t>(b)];
        name = number(lo) + " - " + number(hi);
      } else {
        name = number(levels_[static_cast<std::size_t>(b)]);
      }
      const QColor c = BandColour(b, entries);
      entry->setName(name);
      entry->setColor(c);
      entry->setBorderColor(c);
      entry->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
      parts.legend.push_back(entry);
      parts.series.push_back(entry);
    }
  }
}

// The subsets in their plotting styles (bars, lines, splines, ribbons, areas, fits, points).
// Subset s as bars of BarWidth (else the first point spacing) from 0 to each value.
void SciGraph::AddBarSubset(Parts& parts, int s, const QColor& colour) {
  auto isNull = [&](double x, double y) { return P.NullDataGaps && (x == P.NullDataValueX || y == P.NullDataValueY); };
  const int hatch = s < static_cast<int>(P.SubsetHatch.size()) ? P.SubsetHatch[s] : -1;
  double width = P.BarWidth;
  if (!(width > 0) && P.Points > 1) width = std::fabs(P.X(s, 1) - P.X(s, 0));
  for (int p = 0; p < P.Points; ++p) {
    const double x = P.X(s, p), y = P.Y(s, p);
    if (isNull(x, y)) continue;
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    upper->append(x - width / 2, y);
    upper->append(x + width / 2, y);
    lower->append(x - width / 2, 0);
    lower->append(x + width / 2, 0);
    auto* bar = new QAreaSeries(upper, lower);
    upper->setParent(bar);  // the area series does not own its edges
    lower->setParent(bar);
    QBrush brush(colour, Hatch(hatch));
    bar->setBrush(brush);
    bar->setPen(QPen(Colour(P.BarBorderColor), 1));
    parts.series.push_back(bar);
    parts.xr.Add(x - width / 2);
    parts.xr.Add(x + width / 2);
    parts.yr.Add(y);
    parts.yr.Add(0);
  }
}

void SciGraph::AddSubsets(Parts& parts) {
  auto colourOf = [&](int s) { return s < static_cast<int>(P.SubsetColors.size()) ? Colour(P.SubsetColors[s]) : QColor(Qt::black); };
  auto isNull = [&](double x, double y) { return P.NullDataGaps && (x == P.NullDataValueX || y == P.NullDataValueY); };
  for (int s = 0; s < P.Subsets; ++s) {
    const bool second = P.ComparisonSubsets > 0 && s >= P.Subsets - P.ComparisonSubsets;
    const Style style = second ? ComparisonStyle(P.PlottingMethodII) : MethodStyle(P.PlottingMethod);
    const QColor colour = colourOf(s);
    if (style == Style::Bar) {
      AddBarSubset(parts, s, colour);
      continue;
    }
    int lineType = s < static_cast<int>(P.SubsetLineTypes.size()) ? P.SubsetLineTypes[s] : 0;
    QPen pen(colour, lineType >= 4 ? 2.5 : 1.5);
    if (lineType == 1 || lineType == 6) pen.setStyle(Qt::DashLine);
    if (lineType == 2 || lineType == 7) pen.setStyle(Qt::DotLine);
    const QString label = s < static_cast<int>(P.SubsetLabels.size()) ? LabelText(P.SubsetLabels[s]) : QString();
    // Runs of points between null points.
    std::vector<std::vector<QPointF>> pieces(1);
    std::vector<QPointF> all;
    for (int p = 0; p < P.Points; ++p) {
      const double x = P.X(s, p), y = P.Y(s, p);
      if (isNull(x, y)) {
        if (!pieces.back().empty()) pieces.emplace_back();
        continue;
      }
      pieces.back().emplace_back(x, y);
      all.emplace_back(x, y);
      parts.xr.Add(x);
      parts.yr.Add(y);
    }
    if (pieces.back().empty()) pieces.pop_back();
    auto add = [&](QXYSeries* xy, const std::vector<QPointF>& pts, const QPen& linePen) {
      for (const QPointF& q : pts) xy->append(q);
      xy->setPen(linePen);
      xy->setName(label);
      parts.series.push_back(xy);
    };
    for (const std::vector<QPointF>& piece : pieces) {
      switch (style) {
        case Style::Line:
        case Style::PointsLine: add(new QLineSeries, piece, pen); break;
        case Style::Spline:
        case Style::PointsSpline: add(new QSplineSeries, piece, pen); break;
        case Style::Ribbon: {
          QPen band(colour.lighter(140), 7);
          band.setCapStyle(Qt::FlatCap);
          add(new QLineSeries, piece, band);
          add(new QLineSeries, piece, QPen(colour.darker(150), 1));
          break;
        }
        case Style::Area: {
          auto* upper = new QLineSeries;
          auto* lower = new QLineSeries;
          for (const QPointF& q : piece) {
            upper->append(q);
            lower->append(q.x(), 0);
          }
          auto* area = new QAreaSeries(upper, lower);
          upper->setParent(area);
          lower->setParent(area);
          QColor fill = colour;
          fill.setAlpha(140);
          area->setBrush(fill);
          area->setPen(pen);
          area->setName(label);
          parts.series.push_back(area);
          parts.yr.Add(0);
          break;
        }
        default: break;
      }
    }
    if (style == Style::Stick) {
      for (const QPointF& q : all) add(new QLineSeries, {QPointF(q.x(), 0), q}, pen);
      if (!all.empty()) parts.yr.Add(0);
    }
    if (style == Style::BestFitLine || style == Style::BestFitCurve) {
      const std::vector<QPointF> fit = BestFit(all, style == Style::BestFitLine ? 1 : 2);
      if (!fit.empty()) add(new QLineSeries, fit, pen);
    }
    // Markers; dense points-plus-line polylines (contours) stay plain lines.
    const bool markers = style == Style::Points || style == Style::PointsSpline || style == Style::BestFitLine ||
                         style == Style::BestFitCurve || (style == Style::PointsLine && all.size() <= 100);
    if (markers && !all.empty()) {
      auto* points = new QScatterSeries;
      for (const QPointF& q : all) points->append(q);
      const int type = s < static_cast<int>(P.SubsetPointTypes.size()) ? P.SubsetPointTypes[s] : 0;
      points->setMarkerShape(type == 4 || type == 5 ? QScatterSeries::MarkerShapeRectangle
                             : type == 8 || type == 9 ? QScatterSeries::MarkerShapeTriangle
                             : type == 6 || type == 7 ? QScatterSeries::MarkerShapeRotatedRectangle
                                                      : QScatterSeries::MarkerShapeCircle);
      points->setMarkerSize(7);
      const bool solid = type == 3 || type == 5 || type == 7 || type == 9;
      points->setColor(solid ? colour : QColor(Qt::transparent));
      points->setBorderColor(colour);
      if (style == Style::Points) points->setName(label);
      parts.series.push_back(points);
    }
  }
}

// The text annotations: each an invisible point at its anchor, its text drawn by a label box (see
// AttachSeries).
void SciGraph::AddAnnotations(Parts& parts) const {
  for (const GraphAnnotation& a : P.Annotations) {
    auto* anchor = new QScatterSeries;
    anchor->append(a.X, a.Y);
    anchor->setMarkerSize(1);
    anchor->setColor(Qt::transparent);
    anchor->setBorderColor(Qt::transparent);
    anchor->setPointLabelsVisible(false);
    anchor->setProperty("annotationText", LabelText(a.Text).replace('@', ' '));
    anchor->setProperty("annotationColour", Colour(a.Color));
    anchor->setProperty("annotationX", a.X);
    anchor->setProperty("annotationY", a.Y);
    parts.series.push_back(anchor);
  }
}

namespace {

// The text of an annotation on a small box of the chart's background, so that it reads on bars
// and their hatch.
struct AnnotationLabel {
  QScatterSeries* anchor;
  QGraphicsRectItem* box;
  QGraphicsSimpleTextItem* text;
};

// A text of the chart's annotations stands centred above its anchor; where there is no room for it
// above the plot area's top (the title is there), it is drawn just below the anchor, inside the
// plot area.
void PlaceAnnotationLabels(QChart* chart, const std::vector<AnnotationLabel>& labels) {
  const QRectF plot = chart->plotArea();
  if (plot.isEmpty()) return;
  constexpr double kGap = 2, kMargin = 2;
  for (const AnnotationLabel& l : labels) {
    const QPointF value(l.anchor->property("annotationX").toDouble(), l.anchor->property("annotationY").toDouble());
    const QPointF at = chart->mapToPosition(value, l.anchor);
    const QRectF text = l.text->boundingRect();
    double top = at.y() - kGap - kMargin - text.height();
    if (top - kMargin < plot.top()) top = std::max(at.y(), plot.top()) + kGap + kMargin;
    l.box->setRect(QRectF(0, 0, text.width() + 2 * kMargin, text.height() + 2 * kMargin));
    l.box->setPos(at.x() - text.width() / 2 - kMargin, top - kMargin);
    l.text->setPos(kMargin, kMargin);
  }
}

}  // namespace

// The two axes over the data ranges (or the set ones), with their grid lines, numbers and titles.
std::pair<QAbstractAxis*, QAbstractAxis*> SciGraph::AddAxes(QChart* chart, Parts& parts) {
  ApplyManual(parts.xr, P.ManualScaleControlX, P.ManualMinX, P.ManualMaxX, P.AutoMinMaxPadding != 0);
  ApplyManual(parts.yr, P.ManualScaleControlY, P.ManualMinY, P.ManualMaxY, P.AutoMinMaxPadding != 0);
  const QFont labelFont = KitFont(P.LabelFont, P.FontSizeALCntl, P.LabelBold, P.LabelItalic);
  const int xMinor = P.ManualXAxisTicknLine && P.ManualXAxisTick > 0 && P.ManualXAxisLine > 0
                         ? static_cast<int>(std::lround(P.ManualXAxisLine / P.ManualXAxisTick)) - 1 : 4;
  const int yMinor = P.ManualYAxisTicknLine && P.ManualYAxisTick > 0 && P.ManualYAxisLine > 0
                         ? static_cast<int>(std::lround(P.ManualYAxisLine / P.ManualYAxisTick)) - 1 : 4;
  QAbstractAxis* ax = MakeAxis(P.XAxisScaleControl, parts.xr, P.CustomGridNumbersX, P.ManualXAxisLine,
                               P.ManualXAxisTicknLine, xMinor, CustomGridNumbers);
  QAbstractAxis* ay = MakeAxis(P.YAxisScaleControl, parts.yr, P.CustomGridNumbersY, P.ManualYAxisLine,
                               P.ManualYAxisTicknLine, yMinor, CustomGridNumbers);
  if (!P.ManualXAxisTicknLine) P.ManualXAxisTick = P.ManualXAxisLine / 5;
  if (!P.ManualYAxisTicknLine) P.ManualYAxisTick = P.ManualYAxisLine / 5;
  const QPen gridPen(QColor(160, 160, 160), P.GridStyle == 1 ? 2 : 1, GridPen(P.GridStyle));
  const std::pair<QAbstractAxis*, bool> axes[] = {{ax, P.GridLineControl == 0 || P.GridLineControl == 2},
                                                  {ay, P.GridLineControl == 0 || P.GridLineControl == 1}};
  for (const auto& [axis, grid] : axes) {
    axis->setGridLineVisible(grid);
    axis->setGridLinePen(gridPen);
    axis->setMinorGridLineVisible(grid && (axis == ax ? P.XAxisLongTicks : P.YAxisLongTicks));
    axis->setLabelsFont(labelFont);
    axis->setTitleFont(labelFont);
    axis->setLabelsBrush(Colour(P.TextColor));
    axis->setTitleBrush(Colour(P.TextColor));
    axis->setLinePen(QPen(Colour(P.GraphForeColor)));
  }
  ax->setTitleText(LabelText(P.XAxisLabel));
  ay->setTitleText(LabelText(P.YAxisLabel));
  chart->addAxis(ax, Qt::AlignBottom);
  chart->addAxis(ay, Qt::AlignLeft);
  return {ax, ay};
}

// The series on the axes; the contour's band legend alone in the legend, its bands painted under it.
void SciGraph::AttachSeries(QChart* chart, const Parts& parts, QAbstractAxis* ax, QAbstractAxis* ay) {
  const int gridX = P.Points, gridY = P.Subsets;
  for (QAbstractSeries* s : parts.series) {
    chart->addSeries(s);
    s->attachAxis(ax);
    s->attachAxis(ay);
  }
  const bool contourLegend = parts.kitContour && !parts.legend.empty();
  chart->legend()->setVisible(P.ShowLegend || contourLegend);
  if (contourLegend) {
    chart->legend()->setAlignment(LegendAlignment(P.LegendLocation));
    for (QAbstractSeries* s : parts.series)
      if (std::find(parts.legend.begin(), parts.legend.end(), s) == parts.legend.end())
        for (QLegendMarker* m : chart->legend()->markers(s)) m->setVisible(false);
  }
  auto* vx = qobject_cast<QValueAxis*>(ax);
  auto* vy = qobject_cast<QValueAxis*>(ay);
  std::vector<AnnotationLabel> labels;
  for (QAbstractSeries* s : parts.series) {
    if (!s->property("annotationText").isValid()) continue;
    auto* box = new QGraphicsRectItem(chart);
    box->setData(0, QStringLiteral("AnnotationLabel"));
    box->setBrush(Colour(P.GraphBackColor));
    box->setPen(Qt::NoPen);
    box->setZValue(1000);  // over the series
    auto* text = new QGraphicsSimpleTextItem(s->property("annotationText").toString(), box);
    text->setBrush(s->property("annotationColour").value<QColor>());
    text->setFont(static_cast<QScatterSeries*>(s)->pointLabelsFont());
    labels.push_back({static_cast<QScatterSeries*>(s), box, text});
  }
  if (!labels.empty()) {
    auto place = [chart, labels] { PlaceAnnotationLabels(chart, labels); };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
    if (vy) QObject::connect(vy, &QValueAxis::rangeChanged, chart, place);
    if (vx) QObject::connect(vx, &QValueAxis::rangeChanged, chart, place);
  }
  if (parts.kitContour && P.AllowContourColors && !levels_.empty() && vx && vy) {
    auto paint = [chart, vx, vy, gx = P.GridX, gy = P.GridY, gz = P.GridZ, gridX, gridY, levels = levels_] {
      PaintContourBands(chart, vx, vy, gx, gy, gz, gridX, gridY, levels);
    };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, paint);
    QObject::connect(vx, &QValueAxis::rangeChanged, chart, paint);
    QObject::connect(vy, &QValueAxis::rangeChanged, chart, paint);
  }
}

// The tables under and beside the chart and the bottom titles.
void SciGraph::FillTablesAndFootnotes() {
  QString below, beside;
  for (const TableAnnotation& t : P.Tables) {
    const QString h = TableHtml(t, P.LabelFont);
    if (h.isEmpty()) continue;
    (t.Location == 4 || t.Location == 3 || t.Location == 5 ? below : beside) += "<center>" + h + "</center>";
  }
  tables_->setText(below);
  tables_->setVisible(!below.isEmpty());
  beside_->setText(beside);
  beside_->setVisible(!beside.isEmpty());
  const QString bottom = BottomHtml(P.MultiBottomTitles, KitFont(P.SubTitleFont, P.FontSizeMBCntl, P.SubTitleBold, P.SubTitleItalic, 15));
  bottom_->setText(bottom);
  bottom_->setVisible(!bottom.isEmpty());
}

std::vector<int> SciGraph::MenuPlottingMethods() const {
  std::vector<int> methods;
  for (const MenuStyle& m : kMenuStyles)
    if (P.*m.Allowed || P.PlottingMethod == m.Method) methods.push_back(m.Method);
  return methods;
}

QMenu* SciGraph::PlottingMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  const std::vector<int> methods = MenuPlottingMethods();
  if (methods.empty()) return menu;
  QMenu* styles = menu->addMenu("Plotting Method");
  for (const MenuStyle& m : kMenuStyles) {
    if (std::find(methods.begin(), methods.end(), m.Method) == methods.end()) continue;
    QAction* action = styles->addAction(m.Caption);
    action->setCheckable(true);
    action->setChecked(P.PlottingMethod == m.Method);
    const int method = m.Method;
    connect(action, &QAction::triggered, this, [this, method] {
      P.PlottingMethod = method;
      Rebuild();
    });
  }
  return menu;
}

bool SciGraph::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_->viewport() && event->type() == QEvent::ContextMenu) {
    QMenu* menu = PlottingMenu(this);
    if (!menu->isEmpty()) menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    delete menu;
    return true;
  }
  if (watched == view_->viewport() && event->type() == QEvent::Wheel && view_->chart()->isZoomed()) {
    // A zoomed chart moves by a tenth of its plot area per wheel step, where scrolling is allowed.
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint d = wheel->angleDelta();
    const QRectF area = view_->chart()->plotArea();
    const bool sideways = d.x() != 0 || (wheel->modifiers() & Qt::ShiftModifier);
    const double steps = (d.x() != 0 ? d.x() : d.y()) / 120.0;
    if (sideways && P.ScrollingHorzZoom) view_->chart()->scroll(-steps * area.width() / 10, 0);
    else if (!sideways && P.ScrollingVertZoom) view_->chart()->scroll(0, steps * area.height() / 10);
    else return QWidget::eventFilter(watched, event);
    return true;
  }
  if (event->type() != QEvent::MouseButtonDblClick || !OnEvent) return QWidget::eventFilter(watched, event);
  const QPointF pos = static_cast<QMouseEvent*>(event)->position();
  if (watched == bottom_) OnEvent(ChartEvent::MultiBottomTitle);
  else if (watched == tables_ || watched == beside_) OnEvent(ChartEvent::TableAnnotation);
  else {
    const QRectF plot = view_->chart()->plotArea();
    if (pos.y() < plot.top()) OnEvent(ChartEvent::MainTitle);
    else if (pos.x() < plot.left()) OnEvent(ChartEvent::YAxis);
    else if (pos.y() > plot.bottom()) OnEvent(ChartEvent::XAxis);
    else OnEvent(ChartEvent::GraphHotSpot);
  }
  return true;
}

}  // namespace charvo
