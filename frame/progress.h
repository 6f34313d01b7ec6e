// The percentage bar of a running calculation, drawn off screen and copied to a visible strip.
#pragma once

#include <cstdint>
#include <string>

#include <QColor>
#include <QImage>
#include <QWidget>

namespace frame {

// A picture box with persistent drawing: what is drawn on its canvas stays until cleared, and the
// widget shows the canvas. The canvas follows the widget's size.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  QImage& Canvas() { return canvas_; }
  const QImage& Canvas() const { return canvas_; }
  int ScaleWidth() const { return canvas_.width(); }
  int ScaleHeight() const { return canvas_.height(); }
  // Resizes the canvas (its drawing is cleared).
  void SetScaleSize(const QSize& size);
  // Clears the canvas to the background colour.
  void Cls();
  QColor BackColor() const;
  QColor ForeColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage canvas_;
};

// Gives window its two progress picture boxes: the hidden canvas "pictureSource" and the visible
// strip "pictureDest", which is returned for the caller to place in its status area.
PictureBox* CreateProgressPictures(QWidget* window);

// The label of the bar: the percentage rounded half to even, then "%" ("12%" for 1 of 8).
std::string ProgressLabel(std::int32_t total, std::int32_t current);

// Draws the bar for step current of total on window's pictureSource (a red bar of current / total
// of the width, at most all of it, and the centred label), copies it onto pictureDest and lets
// pending window events run (a Stop button sets App().StopRequested there).
// Throws RuntimeError(11) when total is 0 and RuntimeError(438) when window lacks the picture boxes.
void DrawProgress(QWidget* window, std::int32_t total, std::int32_t current);

// The "Stop Calculation" question of a running calculation, asked under the normal pointer: Yes
// sets App().StopRequested and answers true; No clears it and brings the hourglass back.
bool AskStopCalculation();

}  // namespace frame
