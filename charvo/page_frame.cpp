#include "charvo/page_frame.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "graphs/dialogs/dialog_support.h"

namespace charvo {

PageFrame::PageFrame(QWidget* parent, std::function<int()> toolbarHeight)
    : QWidget(parent), toolbarHeight_(std::move(toolbarHeight)) {}

int PageFrame::Px(double twips) const {
  return static_cast<int>(std::lround(twips / charvo1::dialogs::ScreenTwipsPerPixel(this)));
}

QRect PageFrame::Frame() const {
  const int tb = toolbarHeight_();
  const double tpp = charvo1::dialogs::ScreenTwipsPerPixel(this);
  return QRect(QPoint(Px(200), Px(100)), QPoint(Px(width() * tpp - 400), Px((height() - tb) * tpp - 450)));
}

QRect PageFrame::ChartArea() const {
  const QRect f = Frame();
  const double w = std::abs(f.right() - f.left()), h = std::abs(f.bottom() - f.top());
  const double cw = std::round(0.9 * w), ch = std::round(0.9 * h);
  return QRect(static_cast<int>(std::lround(f.left() + 0.6 * (w - cw))),
               static_cast<int>(std::lround(f.top() + 0.4 * (h - ch))), static_cast<int>(cw), static_cast<int>(ch));
}

void PageFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const QRect f = Frame();
  const QColor silver(192, 192, 192);
  // The shadow: (280, bottom + 5) to (right + 80, bottom + 70) and (right + 8, top + 70) to
  // (right + 80, bottom + 70), drawn below and right of the frame line.
  painter.fillRect(QRect(QPoint(Px(280), f.bottom() + 1 + Px(5)), QPoint(f.right() + Px(80), f.bottom() + Px(70))),
                   silver);
  painter.fillRect(QRect(QPoint(f.right() + 1 + Px(8), f.top() + Px(70)), QPoint(f.right() + Px(80), f.bottom() + Px(70))),
                   silver);
  painter.setPen(Qt::black);
  painter.drawLine(f.topLeft(), f.topRight());
  painter.drawLine(f.topRight(), f.bottomRight());
  painter.drawLine(f.bottomRight(), f.bottomLeft());
  painter.drawLine(f.bottomLeft(), f.topLeft());
}

void PageFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (QWidget* chart : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) chart->setGeometry(ChartArea());
}

}  // namespace charvo
