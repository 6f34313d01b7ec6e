// The page the charts of the charvo window stand on: a black frame with a silver shadow, the charts
// inside it. Its lengths are twips of the window's client area, which begins a toolbar above this
// widget, at the screen's twips per pixel.
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

namespace charvo {

class PageFrame : public QWidget {
 public:
  PageFrame(QWidget* parent, std::function<int()> toolbarHeight);

  // The frame in this widget's pixels: from (200, toolbar + 100) to (width - 400, height - toolbar -
  // status bar - 450) twips of the client area.
  QRect Frame() const;
  // The charts' place: 90 % of the frame, 0.6 of the room left of them and 0.4 above.
  QRect ChartArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int Px(double twips) const;
  std::function<int()> toolbarHeight_;
};

}  // namespace charvo
