#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "frame_test.h"
#include "frame/progress.h"
#include "frame/runtime_error.h"

namespace frame {
namespace {

const QColor kRed(255, 0, 0);

class Progress : public testing::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    dest = CreateProgressPictures(&window);
    dest->setGeometry(0, 0, 800, 24);
    window.resize(800, 24);
    window.show();
  }

  QImage Grab() { return dest->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Width of the red run from the left edge along row y.
  static int RedRun(const QImage& image, int y) {
    int x = 0;
    while (x < image.width() && QColor(image.pixel(x, y)) == kRed) ++x;
    return x;
  }

  // The strip as it should look: the bar of barWidth and label centred, drawn independently.
  QImage Expected(int barWidth, const QString& label) {
    QImage image(dest->size(), QImage::Format_RGB32);
    image.fill(dest->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.fillRect(0, 0, barWidth, image.height(), kRed);
    const QFontMetrics metrics(window.findChild<PictureBox*>("pictureSource")->font());
    painter.setFont(window.findChild<PictureBox*>("pictureSource")->font());
    painter.setPen(dest->palette().color(QPalette::WindowText));
    const int x = (image.width() - metrics.horizontalAdvance(label)) / 2;
    const int y = (image.height() - metrics.height()) / 2;
    painter.drawText(x, y + metrics.ascent(), label);
    return image;
  }

  QWidget window;
  PictureBox* dest = nullptr;
};

TEST_F(Progress, OneOfEightShowsAnEighthOfTheBarAndTheHalfToEvenLabel) {
  DrawProgress(&window, 8, 1);
  const QImage grab = Grab();
  EXPECT_EQ(RedRun(grab, 0), 100);
  EXPECT_EQ(RedRun(grab, grab.height() - 1), 100);
  EXPECT_EQ(grab, Expected(100, "12%"));
  EXPECT_NE(grab, Expected(100, "13%"));
}

TEST_F(Progress, BarWidthsAndLabels) {
  struct Case {
    int total, current, bar;
    const char* label;
  };
  for (const Case& c : {Case{8, 3, 300, "38%"}, Case{3, 1, 267, "33%"}, Case{8, 8, 800, "100%"},
                        Case{8, 9, 800, "100%"}, Case{1000, 5, 4, "0%"}}) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.total));
    EXPECT_EQ(ProgressLabel(c.total, c.current), c.label);
    DrawProgress(&window, c.total, c.current);
    const QImage grab = Grab();
    EXPECT_EQ(RedRun(grab, 0), c.bar);
    EXPECT_EQ(grab, Expected(c.bar, c.label));
  }
}

TEST_F(Progress, ANewLoopStartsFromAnEmptyCanvas) {
  DrawProgress(&window, 2, 2);
  DrawProgress(&window, 8, 1);
  EXPECT_EQ(RedRun(Grab(), 0), 100);
}

TEST_F(Progress, PendingEventsRunAndTheLoopSeesTheStopRequest) {
  QPushButton stop("Stop", &window);
  QObject::connect(&stop, &QPushButton::clicked, [] { App().StopRequested = true; });
  int stepsDone = 0;
  for (int step = 1; step <= 8; ++step) {
    if (App().StopRequested) {
      App().StopRequested = false;
      break;
    }
    ++stepsDone;
    if (step == 3) QTimer::singleShot(0, &stop, &QPushButton::click);  // the user clicks during step 3
    DrawProgress(&window, 8, step);
  }
  EXPECT_EQ(stepsDone, 3);
  EXPECT_FALSE(App().StopRequested);
}

TEST_F(Progress, ZeroTotalAndMissingPictureBoxesAreRunTimeErrors) {
  try {
    DrawProgress(&window, 0, 1);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 11);
  }
  QWidget bare;
  EXPECT_THROW(DrawProgress(&bare, 8, 1), RuntimeError);
}

}  // namespace
}  // namespace frame
