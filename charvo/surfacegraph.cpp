#include "charvo/chartkit.h"
#include "charvo/chartkit_parts.h"
#include "charvo/chart_customize.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>
#include <QWheelEvent>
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

#include "graphs/core/graph_utils.h"
#include "graphs/core/series.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

namespace charvo {

using namespace kit;

namespace {

// Axis numbers of the 3-D view through the program's format.
// Values below `from` (the gap down to a floor contour) get no number.
class GraphNumberFormatter : public QValue3DAxisFormatter {
 public:
  explicit GraphNumberFormatter(std::function<std::string(double)> format,
                                double from = -std::numeric_limits<double>::infinity(), double zero = 0)
      : format_(std::move(format)), from_(from), zero_(zero) {}

 protected:
  QValue3DAxisFormatter* createNewInstance() const override { return new GraphNumberFormatter(format_, from_, zero_); }
  QString stringForValue(qreal value, const QString& fmt) const override {
    if (value < from_) return QString();
    // A tick the axis places at 0 by float steps from a floor below reads 0.
    if (std::fabs(value) < zero_) value = 0;
    return format_ ? QString::fromStdString(format_(value)) : QValue3DAxisFormatter::stringForValue(value, fmt);
  }

 private:
  std::function<std::string(double)> format_;
  double from_;
  double zero_;  // values nearer 0 than this read 0
};

}  // namespace

void PrintPicture(const std::string& what, const std::function<QImage(const QSize&, int)>& render) {
  if (!platform::Dialogs().PrinterSetup()) return;
  QPrinter& printer = platform::CurrentPrinter().Device();
  const int dpi = std::max(1, printer.resolution());
  const QRect page = printer.pageLayout().paintRectPixels(dpi);
  // At most kPrintPictureDpi, and no more pixels than kPrintPicturePixels on any paper.
  const double inches = static_cast<double>(page.width()) * page.height() / (static_cast<double>(dpi) * dpi);
  const int budgetDpi = inches > 0 ? static_cast<int>(std::sqrt(kPrintPicturePixels / inches)) : kPrintPictureDpi;
  const int pictureDpi = std::max(1, std::min({dpi, kPrintPictureDpi, budgetDpi}));
  const QSize size(std::max(1, page.width() * pictureDpi / dpi), std::max(1, page.height() * pictureDpi / dpi));
  // The picture first: a page is begun only when there is something to print on it.
  const QImage picture = page.isEmpty() ? QImage() : render(size, pictureDpi);
  const auto refuse = [&](const std::string& why) {
    platform::MsgBox("The " + what + " could not be printed." + "\r\r" + why, platform::vbExclamation, "Print");
  };
  if (picture.isNull()) {
    refuse("Its picture of " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
           " pixels could not be made: there is not enough memory, or 3-D drawing is not available here.");
    return;
  }
  QPainter painter(&printer);
  if (!painter.isActive()) {
    refuse("The printer or its file could not be opened.");
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(painter.viewport().topLeft(), page.size()), picture);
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
      PrintPicture("surface plot", [this](const QSize& page, int dpi) { return RenderImage(page, dpi); });
      break;
    case kActionCustomize: {
      ChartLook look{P.GraphBackColor, P.DeskColor, P.TextColor, P.GridLineControl, false, {}, false, false};
      if (CustomizeChart(this, look, true)) {
        P.GraphBackColor = look.GraphBackColor;
        P.DeskColor = look.DeskColor;
        P.TextColor = look.TextColor;
        P.GridLineControl = look.Grid;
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

void SurfaceGraph::Rebuild() {
  const int nx = P.Points, ny = P.Subsets;
  const std::size_t n = static_cast<std::size_t>(std::max(0, nx * ny));
  const bool complete = nx > 0 && ny > 0 && P.XData.size() >= n && P.YData.size() >= n && P.ZData.size() >= n;
  rows_ = complete ? ny : 0;
  columns_ = complete ? nx : 0;
  const QFont titleFont = KitFont(P.MainTitleFont, P.FontSizeTitleCntl, P.MainTitleBold, P.MainTitleItalic);
  titles_->setFont(titleFont);
  QString title = LabelText(P.MainTitle);
  const QString sub = LabelText(P.SubTitle);
  if (!sub.trimmed().isEmpty()) title += "\n" + sub;
  titles_->setText(title);
  bottom_->setText(BottomHtml(P.MultiBottomTitles, KitFont(P.SubTitleFont, P.FontSizeMBCntl, P.SubTitleBold, P.SubTitleItalic, 15)));
  setStyleSheet(QString("background:%1").arg(Colour(P.DeskColor).name()));
  BuildFloorContour();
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
  // Over the data's own range, also when the value axis reaches down to a floor contour.
  series->setColorStyle(floor_.empty() ? Q3DTheme::ColorStyleRangeGradient : Q3DTheme::ColorStyleObjectGradient);
  graph_->addSeries(series);
  AddFloorSeries();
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
    axis->setTitle(LabelText(label));
    axis->setTitleVisible(true);
    axis->setFormatter(new GraphNumberFormatter(CustomGridNumbers));
  }
  if (!floor_.empty()) {
    // The value axis reaches down to the floor; it numbers only the values' range.
    graph_->axisY()->setAutoAdjustRange(false);
    graph_->axisY()->setRange(static_cast<float>(floorHeight_), static_cast<float>(valueTop_));
    graph_->axisY()->setSegmentCount(kValueSegments + kFloorSegments);
    const double span = valueTop_ - valueBottom_;
    graph_->axisY()->setFormatter(new GraphNumberFormatter(CustomGridNumbers, valueBottom_ - 1e-6 * span, 1e-6 * span));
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

void SurfaceGraph::BuildFloorContour() {
  floor_.clear();
  floorHeight_ = valueBottom_ = valueTop_ = 0;
  if (rows_ < 2 || columns_ < 2) return;
  const std::size_t n = static_cast<std::size_t>(rows_ * columns_);
  const auto [lo, hi] = std::minmax_element(P.YData.begin(), P.YData.begin() + static_cast<std::ptrdiff_t>(n));
  const double low = *lo, high = *hi;
  // The value range shown (the set one, else the data's); the floor lies kFloorSegments of its
  // kValueSegments axis segments below it, so that the contour is seen under the surface and the
  // numbered ticks stay where they are without it.
  valueBottom_ = P.ManualMaxY > P.ManualMinY ? P.ManualMinY : low;
  valueTop_ = P.ManualMaxY > P.ManualMinY ? P.ManualMaxY : high;
  floorHeight_ = valueBottom_ - (valueTop_ - valueBottom_) * kFloorSegments / kValueSegments;
  if (P.ShowContour != 2 || !std::isfinite(low) || !std::isfinite(high) || !(high > low)) return;
  // The grid in the floor's plane: x the first axis, z the second, the values on the vertical axis.
  const std::vector<float> gx(P.XData.begin(), P.XData.begin() + static_cast<std::ptrdiff_t>(n));
  const std::vector<float> gz(P.ZData.begin(), P.ZData.begin() + static_cast<std::ptrdiff_t>(n));
  const std::vector<float> gv(P.YData.begin(), P.YData.begin() + static_cast<std::ptrdiff_t>(n));
  for (int k = 1; k <= kKitContourLevels; ++k) {
    FloorLevel level;
    level.Level = low + (high - low) * k / (kKitContourLevels + 1);
    ContourSegments(gx, gz, gv, columns_, rows_, level.Level, level.Segments);
    floor_.push_back(std::move(level));
  }
}

void SurfaceGraph::AddFloorSeries() {
  if (floor_.empty()) return;
  // The floor is a flat sheet at the bottom of the value axis across the data's x-z extent,
  // textured with the contour lines in their level's colour.
  const std::size_t n = static_cast<std::size_t>(rows_ * columns_);
  const auto [x0, x1] = std::minmax_element(P.XData.begin(), P.XData.begin() + static_cast<std::ptrdiff_t>(n));
  const auto [z0, z1] = std::minmax_element(P.ZData.begin(), P.ZData.begin() + static_cast<std::ptrdiff_t>(n));
  const double xMin = *x0, xMax = *x1, zMin = *z0, zMax = *z1;
  if (!(xMax > xMin) || !(zMax > zMin)) return;
  const int size = 320;
  QImage texture(size, size, QImage::Format_ARGB32);
  texture.fill(Colour(P.GraphBackColor));
  QPainter painter(&texture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The sheet's first row (zMin) takes the texture's bottom row: z runs up the image.
  const auto place = [&](const QPointF& at) {
    return QPointF((at.x() - xMin) / (xMax - xMin) * size, (zMax - at.y()) / (zMax - zMin) * size);
  };
  const int levels = static_cast<int>(floor_.size());
  for (int k = 0; k < levels; ++k) {
    painter.setPen(QPen(BandColour(k, levels), 3));
    for (const auto& seg : floor_[static_cast<std::size_t>(k)].Segments) painter.drawLine(place(seg[0]), place(seg[1]));
  }
  painter.end();
  const float y = static_cast<float>(floorHeight_);
  auto* rows = new QSurfaceDataArray;
  for (double z : {zMin, zMax}) {
    auto* row = new QSurfaceDataRow(2);
    (*row)[0].setPosition(QVector3D(static_cast<float>(xMin), y, static_cast<float>(z)));
    (*row)[1].setPosition(QVector3D(static_cast<float>(xMax), y, static_cast<float>(z)));
    rows->append(row);
  }
  auto* proxy = new QSurfaceDataProxy;
  proxy->resetArray(rows);
  auto* sheet = new QSurface3DSeries(proxy);
  sheet->setObjectName("FloorContour");
  sheet->setDrawMode(QSurface3DSeries::DrawSurface);
  sheet->setFlatShadingEnabled(true);
  sheet->setTexture(texture);
  graph_->addSeries(sheet);
}

QImage SurfaceGraph::RenderImage(const QSize& size, int dpi) const {
  const QSize total = size.isValid() ? size : this->size();
  QImage image(total, QImage::Format_ARGB32);
  if (image.isNull()) return {};
  if (dpi > 0) {
    // Text in points keeps its size on a page of this resolution.
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
  }
  image.fill(Colour(P.DeskColor));
  QPainter painter(&image);
  // The title and bottom bands grow with the page's resolution.
  const double f = dpi > 0 ? dpi / static_cast<double>(std::max(1, logicalDpiY())) : 1.0;
  const int top = static_cast<int>(std::lround((titles_->sizeHint().height() + 8) * f));
  const int bottom =
      bottom_->text().isEmpty() ? 0 : static_cast<int>(std::lround((bottom_->sizeHint().height() + 4) * f));
  painter.setFont(titles_->font());
  painter.setPen(Colour(P.TextColor));
  painter.drawText(QRect(0, 4, total.width(), top), Qt::AlignCenter, titles_->text());
  if (graph_) {
    const QSize plot(total.width(), std::max(10, total.height() - top - bottom));
    // A large picture is smoothed by its own pixels, not by a multisampled buffer four times its size.
    const int samples = static_cast<long long>(plot.width()) * plot.height() > kMultisampledPixels ? 0 : 4;
    const QImage view = graph_->renderToImage(samples, plot);
    if (view.isNull() || view.size() != plot) return {};
    painter.drawImage(0, top, view);
  }
  if (bottom > 0) {
    painter.translate(0, total.height() - bottom);
    painter.scale(f, f);
    const_cast<QLabel*>(bottom_)->resize(static_cast<int>(total.width() / f), static_cast<int>(bottom / f));
    bottom_->render(&painter);
  }
  return image;
}

bool SurfaceGraph::ExportImage(const std::string& path) const { return RenderImage().save(QString::fromStdString(path)); }

}  // namespace charvo
