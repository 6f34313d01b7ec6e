#include "charvo/chartkit.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPrinter>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "charvo1/core/graph_utils.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

namespace charvo {

namespace {

QColor Colour(std::uint32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QFont KitFont(const std::string& name, double factor, bool bold, bool italic, double basePoints = 12) {
  QFont f(QString::fromStdString(name));
  f.setPointSizeF(std::max(5.0, basePoints * factor));
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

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
void ApplyManual(Range& r, int control, double mn, double mx) {
  if (!r.Valid()) r = Range{0, 1};
  // Automatic ends go out to the next whole step.
  const double step = AutoStep(r.Max - r.Min);
  if (r.Max > r.Min) {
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
      QString cell = t.Types[k] ? SymbolGlyph(t.Types[k]) : Html(t.Texts[k]);
      h += QString("<td align='center' style='color:%1; font-family:\"%2\"; font-size:%3pt'>%4</td>")
               .arg(colour, font)
               .arg(points)
               .arg(cell);
    }
    h += "</tr>";
  }
  return h + "</table>";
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
      h += QString("<td align='%1' width='33%'>%2</td>").arg(align[i], i < parts.size() ? parts[i].toHtmlEscaped() : "");
    h += "</tr>";
  }
  return any ? h + "</table>" : QString();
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
    const double first = std::ceil(r.Min / step - 1e-9) * step;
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
  axis->setTickAnchor(0);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setMinorTickCount(std::max(0, minorTicks));
  return axis;
}

// Segments of one level through a grid (x p, y s, values z(p + s * nx)).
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

// Axis numbers of the 3-D view through the program's format.
class GraphNumberFormatter : public QValue3DAxisFormatter {
 public:
  explicit GraphNumberFormatter(std::function<std::string(double)> format) : format_(std::move(format)) {}

 protected:
  QValue3DAxisFormatter* createNewInstance() const override { return new GraphNumberFormatter(format_); }
  QString stringForValue(qreal value, const QString& fmt) const override {
    return format_ ? QString::fromStdString(format_(value)) : QValue3DAxisFormatter::stringForValue(value, fmt);
  }

 private:
  std::function<std::string(double)> format_;
};

void PrintImage(const QImage& image) {
  if (!platform::Dialogs().PrinterSetup()) return;
  QPrinter& printer = platform::CurrentPrinter().Device();
  QPainter painter(&printer);
  if (!painter.isActive()) return;
  const QRect page = painter.viewport();
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.setViewport(page.x(), page.y(), size.width(), size.height());
  painter.setWindow(image.rect());
  painter.drawImage(0, 0, image);
}

}  // namespace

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
  return write(path);
}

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
      PrintImage(RenderImage());
      break;
    case kActionUndoZoom:
      view_->chart()->zoomReset();
      break;
    case kActionCustomize:
      Rebuild();
      if (OnEvent) OnEvent(ChartEvent::CustomizeDlg);
      break;
    default:
      Rebuild();
      break;
  }
}

QImage SciGraph::RenderImage(const QSize& size) const {
  auto* self = const_cast<SciGraph*>(this);
  if (size.isValid() && size != this->size()) self->resize(size);
  if (layout()) layout()->activate();
  return self->grab().toImage();
}

bool SciGraph::ExportImage(const std::string& path) const { return RenderImage().save(QString::fromStdString(path)); }

void SciGraph::Rebuild() {
  QChart* old = view_->chart();
  auto* chart = new QChart;
  chart->setBackgroundBrush(Colour(P.GraphBackColor));
  chart->setPlotAreaBackgroundVisible(false);
  chart->legend()->setVisible(P.ShowLegend);
  chart->setMargins(QMargins(6, 6, 6, 6));
  QString title = QString::fromStdString(P.MainTitle);
  const QString sub = QString::fromStdString(P.SubTitle).trimmed();
  if (!sub.isEmpty()) title += "<br>" + sub.toHtmlEscaped();
  chart->setTitle(title);
  chart->setTitleFont(KitFont(P.MainTitleFont, P.FontSizeTitleCntl, P.MainTitleBold, P.MainTitleItalic));
  chart->setTitleBrush(Colour(P.TextColor));
  setStyleSheet(QString("background:%1").arg(Colour(P.DeskColor).name()));

  // Data ranges and series.
  Range xr, yr;
  const bool kitContour = P.PlottingMethod == kPlotContour && !P.GridZ.empty() &&
                          P.GridX.size() == P.GridZ.size() && P.GridY.size() == P.GridZ.size();
  std::vector<QAbstractSeries*> series;
  auto colourOf = [&](int s) { return s < static_cast<int>(P.SubsetColors.size()) ? Colour(P.SubsetColors[s]) : QColor(Qt::black); };
  auto isNull = [&](double x, double y) { return P.NullDataGaps && (x == P.NullDataValueX || y == P.NullDataValueY); };

  if (kitContour) {
    const int nx = P.Points, ny = P.Subsets;
    Range zr;
    for (std::size_t i = 0; i < P.GridZ.size(); ++i) {
      xr.Add(P.GridX[i]);
      yr.Add(P.GridY[i]);
      zr.Add(P.GridZ[i]);
    }
    const int levels = 10;
    if (nx >= 2 && ny >= 2 && static_cast<int>(P.GridZ.size()) >= nx * ny && zr.Max > zr.Min)
      for (int k = 1; k <= levels; ++k) {
        const double level = zr.Min + (zr.Max - zr.Min) * k / (levels + 1);
        std::vector<std::array<QPointF, 2>> segments;
        ContourSegments(P.GridX, P.GridY, P.GridZ, nx, ny, level, segments);
        const QColor c = QColor::fromHsvF(0.66 * (1.0 - static_cast<double>(k) / levels), 0.9, 0.85);
        for (const auto& seg : segments) {
          auto* line = new QLineSeries;
          line->append(seg[0]);
          line->append(seg[1]);
          line->setPen(QPen(c, 1.5));
          series.push_back(line);
        }
      }
  } else {
    for (int s = 0; s < P.Subsets; ++s) {
      const bool second = P.ComparisonSubsets > 0 && s >= P.Subsets - P.ComparisonSubsets;
      const int method = second ? P.PlottingMethodII : P.PlottingMethod;
      const QColor colour = colourOf(s);
      if (method == kPlotBar) {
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
          QBrush brush(colour, Hatch(hatch));
          bar->setBrush(brush);
          bar->setPen(QPen(Colour(P.BarBorderColor), 1));
          series.push_back(bar);
          xr.Add(x - width / 2);
          xr.Add(x + width / 2);
          yr.Add(y);
          yr.Add(0);
        }
        continue;
      }
      // Lines, broken at null points.
      int lineType = s < static_cast<int>(P.SubsetLineTypes.size()) ? P.SubsetLineTypes[s] : 0;
      QPen pen(colour, lineType >= 4 ? 2.5 : 1.5);
      if (lineType == 1 || lineType == 6) pen.setStyle(Qt::DashLine);
      if (lineType == 2 || lineType == 7) pen.setStyle(Qt::DotLine);
      QLineSeries* line = nullptr;
      auto* points = new QScatterSeries;
      int shown = 0;
      const QString label = s < static_cast<int>(P.SubsetLabels.size()) ? QString::fromStdString(P.SubsetLabels[s]) : QString();
      for (int p = 0; p < P.Points; ++p) {
        const double x = P.X(s, p), y = P.Y(s, p);
        if (isNull(x, y)) {
          line = nullptr;
          continue;
        }
        if (!line) {
          line = new QLineSeries;
          line->setPen(pen);
          line->setName(label);
          series.push_back(line);
        }
        line->append(x, y);
        points->append(x, y);
        xr.Add(x);
        yr.Add(y);
        ++shown;
      }
      // Markers of points-plus-line curves; dense polylines (contours) stay plain lines.
      if (method == kPlotPointsPlusLine && shown > 0 && shown <= 100) {
        const int type = s < static_cast<int>(P.SubsetPointTypes.size()) ? P.SubsetPointTypes[s] : 0;
        points->setMarkerShape(type == 4 || type == 5 ? QScatterSeries::MarkerShapeRectangle
                               : type == 8 || type == 9 ? QScatterSeries::MarkerShapeTriangle
                               : type == 6 || type == 7 ? QScatterSeries::MarkerShapeRotatedRectangle
                                                        : QScatterSeries::MarkerShapeCircle);
        points->setMarkerSize(7);
        const bool solid = type == 3 || type == 5 || type == 7 || type == 9;
        points->setColor(solid ? colour : QColor(Qt::transparent));
        points->setBorderColor(colour);
        series.push_back(points);
      } else {
        delete points;
      }
    }
  }
  for (const GraphAnnotation& a : P.Annotations) {
    auto* label = new QScatterSeries;
    label->append(a.X, a.Y);
    label->setMarkerSize(1);
    label->setColor(Qt::transparent);
    label->setBorderColor(Qt::transparent);
    label->setPointLabelsFormat(QString::fromStdString(a.Text).replace('@', ' '));
    label->setPointLabelsVisible(true);
    label->setPointLabelsColor(Colour(a.Color));
    label->setPointLabelsClipping(false);
    series.push_back(label);
  }

  ApplyManual(xr, P.ManualScaleControlX, P.ManualMinX, P.ManualMaxX);
  ApplyManual(yr, P.ManualScaleControlY, P.ManualMinY, P.ManualMaxY);
  const QFont labelFont = KitFont(P.LabelFont, P.FontSizeALCntl, P.LabelBold, P.LabelItalic);
  const int xMinor = P.ManualXAxisTicknLine && P.ManualXAxisTick > 0 && P.ManualXAxisLine > 0
                         ? static_cast<int>(std::lround(P.ManualXAxisLine / P.ManualXAxisTick)) - 1 : 4;
  const int yMinor = P.ManualYAxisTicknLine && P.ManualYAxisTick > 0 && P.ManualYAxisLine > 0
                         ? static_cast<int>(std::lround(P.ManualYAxisLine / P.ManualYAxisTick)) - 1 : 4;
  QAbstractAxis* ax = MakeAxis(P.XAxisScaleControl, xr, P.CustomGridNumbersX, P.ManualXAxisLine,
                               P.ManualXAxisTicknLine, xMinor, CustomGridNumbers);
  QAbstractAxis* ay = MakeAxis(P.YAxisScaleControl, yr, P.CustomGridNumbersY, P.ManualYAxisLine,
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
  ax->setTitleText(QString::fromStdString(P.XAxisLabel));
  ay->setTitleText(QString::fromStdString(P.YAxisLabel));
  chart->addAxis(ax, Qt::AlignBottom);
  chart->addAxis(ay, Qt::AlignLeft);
  for (QAbstractSeries* s : series) {
    chart->addSeries(s);
    s->attachAxis(ax);
    s->attachAxis(ay);
  }
  view_->setChart(chart);
  delete old;
  view_->setRubberBand(P.AllowZooming == 3 ? QChartView::RectangleRubberBand
                       : P.AllowZooming == 1 ? QChartView::HorizontalRubberBand
                       : P.AllowZooming == 2 ? QChartView::VerticalRubberBand
                                              : QChartView::NoRubberBand);

  // Tables: bottom-centre ones (location 4) under the chart, the others beside it.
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

bool SciGraph::eventFilter(QObject* watched, QEvent* event) {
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

// ---------------------------------------------------------------- SurfaceGraph

SurfaceGraph::SurfaceGraph(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  titles_ = new QLabel(this);
  bottom_ = new QLabel(this);
  titles_->setAlignment(Qt::AlignCenter);
  bottom_->setTextFormat(Qt::RichText);
  layout->addWidget(titles_);
  layout->addStretch(1);
  layout->addWidget(bottom_);
  titles_->installEventFilter(this);
  bottom_->installEventFilter(this);
  setObjectName("SurfaceGraph");
  PEreset();
}

SurfaceGraph::~SurfaceGraph() {
  if (!container_) delete graph_;
}

bool SurfaceGraph::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonDblClick || !OnEvent) return QWidget::eventFilter(watched, event);
  OnEvent(watched == bottom_ ? ChartEvent::MultiBottomTitle : ChartEvent::MainTitle);
  return true;
}

bool SurfaceGraph::RenderingAvailable() {
  static const bool available = [] {
    if (QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal") return false;
    QOpenGLContext context;
    return context.create();
  }();
  return available;
}

void SurfaceGraph::PEreset() {
  P = SurfaceGraphProperties{};
  Rebuild();
}

void SurfaceGraph::PEvset(int property, const float* values, int count) {
  std::vector<float> v(values, values + std::max(0, count));
  if (property == kPropXData) P.XData = std::move(v);
  else if (property == kPropYData) P.YData = std::move(v);
  else if (property == kPropZData) P.ZData = std::move(v);
}

void SurfaceGraph::PEactions(int action) {
  switch (action) {
    case kActionExport:
      ExportWithDialog([this](const std::string& path) { return ExportImage(path); });
      break;
    case kActionPrint:
      PrintImage(RenderImage());
      break;
    default:
      Rebuild();
      break;
  }
}

void SurfaceGraph::Rebuild() {
  const int nx = P.Points, ny = P.Subsets;
  const std::size_t n = static_cast<std::size_t>(std::max(0, nx * ny));
  const bool complete = nx > 0 && ny > 0 && P.XData.size() >= n && P.YData.size() >= n && P.ZData.size() >= n;
  rows_ = complete ? ny : 0;
  columns_ = complete ? nx : 0;
  const QFont titleFont = KitFont(P.MainTitleFont, P.FontSizeTitleCntl, P.MainTitleBold, P.MainTitleItalic);
  titles_->setFont(titleFont);
  QString title = QString::fromStdString(P.MainTitle);
  if (!QString::fromStdString(P.SubTitle).trimmed().isEmpty()) title += "\n" + QString::fromStdString(P.SubTitle);
  titles_->setText(title);
  bottom_->setText(BottomHtml(P.MultiBottomTitles, KitFont(P.SubTitleFont, P.FontSizeMBCntl, P.SubTitleBold, P.SubTitleItalic, 15)));
  setStyleSheet(QString("background:%1").arg(Colour(P.DeskColor).name()));
  if (!RenderingAvailable()) return;
  if (!graph_) {
    graph_ = new Q3DSurface;
    container_ = QWidget::createWindowContainer(graph_, this);
    container_->setMinimumSize(200, 150);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, container_, 1);
  }
  for (QSurface3DSeries* old : graph_->seriesList()) {
    graph_->removeSeries(old);
    delete old;
  }
  auto* rows = new QSurfaceDataArray;
  for (int s = 0; s < rows_; ++s) {
    auto* row = new QSurfaceDataRow(nx);
    for (int p = 0; p < nx; ++p) {
      const std::size_t k = static_cast<std::size_t>(p + s * nx);
      // The control's X is the first axis, Y the values, Z the second axis.
      (*row)[p].setPosition(QVector3D(P.XData[k], P.YData[k], P.ZData[k]));
    }
    rows->append(row);
  }
  auto* proxy = new QSurfaceDataProxy;
  proxy->resetArray(rows);
  auto* series = new QSurface3DSeries(proxy);
  series->setDrawMode(QSurface3DSeries::DrawSurfaceAndWireframe);
  QLinearGradient gradient;
  gradient.setColorAt(0.0, QColor(40, 60, 200));
  gradient.setColorAt(0.5, QColor(60, 200, 90));
  gradient.setColorAt(1.0, QColor(220, 40, 30));
  series->setBaseGradient(gradient);
  series->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
  graph_->addSeries(series);
  auto range = [](QValue3DAxis* axis, int control, double mn, double mx) {
    axis->setAutoAdjustRange(control == 0 && !(mx > mn));
    if (mx > mn) axis->setRange(static_cast<float>(mn), static_cast<float>(mx));
  };
  range(graph_->axisX(), P.ManualScaleControlX, P.ManualMinX, P.ManualMaxX);
  range(graph_->axisY(), P.ManualScaleControlY, P.ManualMinY, P.ManualMaxY);
  range(graph_->axisZ(), P.ManualScaleControlZ, P.ManualMinZ, P.ManualMaxZ);
  const std::pair<QValue3DAxis*, std::string> labels[] = {
      {graph_->axisX(), P.XAxisLabel}, {graph_->axisY(), P.YAxisLabel}, {graph_->axisZ(), P.ZAxisLabel}};
  for (const auto& [axis, label] : labels) {
    axis->setTitle(QString::fromStdString(label));
    axis->setTitleVisible(true);
    axis->setFormatter(new GraphNumberFormatter(CustomGridNumbers));
  }
  if (P.ManualXAxisTicknLine && P.ManualXAxisLine > 0 && P.ManualMaxX > P.ManualMinX)
    graph_->axisX()->setSegmentCount(std::max(1, static_cast<int>((P.ManualMaxX - P.ManualMinX) / P.ManualXAxisLine)));
  graph_->activeTheme()->setGridEnabled(P.GridLineControl != 3);
  graph_->activeTheme()->setBackgroundColor(Colour(P.GraphBackColor));
  graph_->activeTheme()->setWindowColor(Colour(P.DeskColor));
  graph_->activeTheme()->setLabelTextColor(Colour(P.TextColor));
  graph_->activeTheme()->setFont(KitFont(P.LabelFont, P.FontSizeALCntl, P.LabelBold, P.LabelItalic, 20));
  graph_->scene()->activeCamera()->setCameraPosition(static_cast<float>(P.DegreeOfRotation), 25.0f, 85.0f);
}

QImage SurfaceGraph::RenderImage(const QSize& size) const {
  const QSize total = size.isValid() ? size : this->size();
  QImage image(total, QImage::Format_ARGB32);
  image.fill(Colour(P.DeskColor));
  QPainter painter(&image);
  const int top = titles_->sizeHint().height() + 8;
  const int bottom = bottom_->text().isEmpty() ? 0 : bottom_->sizeHint().height() + 4;
  painter.setFont(titles_->font());
  painter.setPen(Colour(P.TextColor));
  painter.drawText(QRect(0, 4, total.width(), top), Qt::AlignCenter, titles_->text());
  if (graph_) {
    const QSize plot(total.width(), std::max(10, total.height() - top - bottom));
    painter.drawImage(0, top, graph_->renderToImage(4, plot));
  }
  if (bottom > 0) {
    painter.translate(0, total.height() - bottom);
    const_cast<QLabel*>(bottom_)->resize(total.width(), bottom);
    bottom_->render(&painter);
  }
  return image;
}

bool SurfaceGraph::ExportImage(const std::string& path) const { return RenderImage().save(QString::fromStdString(path)); }

}  // namespace charvo
