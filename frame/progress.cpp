#include "frame/progress.h"

#include <cmath>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "platform/msgbox.h"

namespace frame {
namespace {

// Colour 12 of the classic sixteen-colour palette.
const QColor kBarColour(255, 0, 0);

float Percent(std::int32_t total, std::int32_t current) {
  if (total == 0) throw RuntimeError(ErrDivisionByZero);
  float percent = static_cast<float>(static_cast<double>(current) / static_cast<double>(total) * 100.0);
  if (percent > 100.0f) percent = 100.0f;
  return percent;
}

std::string Label(float percent) { return IntText(RoundHalfEven(percent)) + "%"; }

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_ = QImage(QSize(1, 1), QImage::Format_RGB32);
  Cls();
}

void PictureBox::SetScaleSize(const QSize& size) {
  if (size == canvas_.size() || size.isEmpty()) return;
  canvas_ = QImage(size, QImage::Format_RGB32);
  Cls();
}

void PictureBox::Cls() { canvas_.fill(BackColor()); }

QColor PictureBox::BackColor() const { return palette().color(QPalette::Window); }

QColor PictureBox::ForeColor() const { return palette().color(QPalette::WindowText); }

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), BackColor());
  painter.drawImage(0, 0, canvas_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
  SetScaleSize(event->size());
  QWidget::resizeEvent(event);
}

PictureBox* CreateProgressPictures(QWidget* window) {
  auto* source = new PictureBox(window);
  source->setObjectName("pictureSource");
  source->hide();
  auto* dest = new PictureBox(window);
  dest->setObjectName("pictureDest");
  return dest;
}

std::string ProgressLabel(std::int32_t total, std::int32_t current) {
  return Label(Percent(total, current));
}

void DrawProgress(QWidget* window, std::int32_t total, std::int32_t current) {
  auto* source = window ? window->findChild<PictureBox*>("pictureSource") : nullptr;
  auto* dest = window ? window->findChild<PictureBox*>("pictureDest") : nullptr;
  if (!source || !dest) throw RuntimeError(438);
  const float percent = Percent(total, current);

  // The hidden canvas takes the size of the visible strip.
  source->SetScaleSize(dest->size());
  if (current == 1) source->Cls();
  source->Cls();
  const int width = source->ScaleWidth();
  const int height = source->ScaleHeight();
  {
    QPainter painter(&source->Canvas());
    const int barWidth = static_cast<int>(std::lround(percent / 100.0f * static_cast<float>(width)));
    painter.fillRect(QRect(0, 0, barWidth, height), kBarColour);

    const QString label = QString::fromStdString(Label(percent));
    painter.setFont(source->font());
    const QFontMetrics metrics(source->font());
    const int x = (width - metrics.horizontalAdvance(label)) / 2;
    const int y = (height - metrics.height()) / 2;
    painter.setPen(source->ForeColor());
    painter.drawText(x, y + metrics.ascent(), label);
  }

  // One block copy onto the visible strip.
  {
    QPainter painter(&dest->Canvas());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, source->Canvas());
  }
  dest->update();

  QCoreApplication::processEvents();
}

bool AskStopCalculation() {
  SetMousePointer(MousePointer::Default);
  const bool stop = platform::MsgBox(std::string("Do you want to stop computation process?") + CR + CR +
                                         "If YES is selected the output viewed through the Results menu would not be "
                                         "correct.",
                                     platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                                     "Stop Calculation") == platform::vbYes;
  App().StopRequested = stop;
  if (!stop) SetMousePointer(MousePointer::Hourglass);
  return stop;
}

}  // namespace frame
