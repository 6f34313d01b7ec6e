// The Monte Carlo statistics list of the graph window.
#include <QFontMetricsF>
#include <QListWidget>

#include "charvo1/common/graph_fonts.h"
#include "graphs/core/graph_utils.h"
#include "graphs/core/statistics.h"
#include "charvo1/window/dialog_calls.h"
#include "charvo1/window/graph_window.h"
#include "base/basic.h"

namespace charvo1 {

void GraphWindow::FillMonteCarloList() {
  GraphModel& m = state_.Graph;
  monteList_->setFont(ScreenFont(m.StatisticsFont));
  if (surface_.DrawDC != &screenDC_) return;
  CreateStatisticsFont(state_, surface_);
  const DcObject font = surface_.Fonts[StatisticsFontSlot];
  // The list shows its lines in the device font they were aligned with.
  QFont listFont = monteList_->font();
  listFont.setPixelSize(std::max(1, std::abs(surface_.LogFonts[StatisticsFontSlot].Height)));
  monteList_->setFont(listFont);

  const std::array<std::string, 6> values = StatisticsValues(state_);
  // Padding is counted in the metrics of the font that draws the list, so the values line up on screen.
  // Whole-number widths in twips, as the device font's would be.
  const QFontMetricsF metrics(listFont);
  const double twips = ScreenTwipsPerPixel();
  auto width = [&](const std::string& text) {
    return static_cast<double>(
        frame::RoundHalfEven(metrics.horizontalAdvance(QString::fromStdString(text)) * twips));
  };
  const double w6 = width(kStatisticsLabels[5]);
  const double blank = std::max(1.0, width(" "));
  std::array<std::string, 6> lines;
  lines[0] = kStatisticsLabels[0];
  for (int i = 1; i <= 4; ++i) {
    const long long k = std::max<long long>(0, frame::RoundHalfEven((w6 - width(kStatisticsLabels[i])) / blank));
    lines[i] = std::string(kStatisticsLabels[i]) + std::string(static_cast<size_t>(k), ' ') + "  " + values[i];
  }
  lines[5] = std::string(kStatisticsLabels[5]) + "  " + values[5];

  const double tpp = ScreenTwipsPerPixel();
  const int h = MeasureTextHeight(surface_, font);
  const double heightTwips = 10 + m.DeviceTwipsPerPixelX * (h * 6.05);
  const double widthTwips = std::max(MeasureTextWidth(state_, surface_, lines[0], font), 3000.0);
  monteList_->clear();
  for (const std::string& line : lines) monteList_->addItem(QString::fromStdString(line));
  // The list's own rows must fit as well (its font is the point-size screen font).
  const int rowsHeight = 6 * std::max(1, monteList_->sizeHintForRow(0)) + 2 * monteList_->frameWidth();
  const int rowsWidth = monteList_->sizeHintForColumn(0) + 2 * monteList_->frameWidth() + 4;
  monteList_->resize(std::max(Nearest(widthTwips / tpp), rowsWidth), std::max(Nearest(heightTwips / tpp), rowsHeight));
  // A list grown by a larger font stays inside the window (its place is otherwise kept).
  const QWidget* area = monteList_->parentWidget();
  if (area && monteList_->x() + monteList_->width() > area->width())
    monteList_->move(std::max(0, area->width() - monteList_->width()), monteList_->y());
}

void GraphWindow::PlaceMonteCarloList() {
  GraphModel& m = state_.Graph;
  if (!started_ || surface_.Fonts[YLabelFontSlot] == 0) return;
  const double tppx = m.DeviceTwipsPerPixelX, tppy = m.DeviceTwipsPerPixelY;
  const int hY = MeasureTextHeight(surface_, surface_.Fonts[YLabelFontSlot]);
  const AxisAttributes drawn = DrawnAxes(m.Axis);
  const std::int32_t r =
      Nearest((drawn.XEnd - drawn.XStart) * m.XScale / tppx + Nearest(100 / tppx + hY + m.PlotLeft / tppx));
  const std::int32_t t = Nearest(m.PlotTop / tppy);
  FillMonteCarloList();
  const double tpp = ScreenTwipsPerPixel();
  monteList_->move(Nearest((r * tppx) / tpp) - monteList_->width(), Nearest((t * tppy) / tpp));
}

void GraphWindow::ChangeStatisticsFont() {
  if (ShowStatisticsFont(this, state_) != 0) FillMonteCarloList();
}

}  // namespace charvo1
