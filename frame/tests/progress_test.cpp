#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QFontMetrics>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "frame_test.h"
#include "frame/progress.h"
#include "base/runtime_error.h"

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

  // Columns and rows of the label's ink: pixels that are neither the bar's red nor the background.
  struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
    bool Found() const { return left >= 0; }
    double CentreX() const { return (left + right) / 2.0; }
  };
  Ink InkOf(const QImage& image) const {
    const QColor background = dest->palette().color(QPalette::Window);
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c(image.pixel(x, y));
        if (c == kRed || c == background) continue;
        if (!ink.Found()) ink = {x, x, y, y};
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    return ink;
  }

  // The strip shows the bar of barWidth and a label of that text centred on it.
  void ExpectStrip(int barWidth, const QString& label) {
    const QImage grab = Grab();
    EXPECT_EQ(RedRun(grab, 0), barWidth);
    EXPECT_EQ(RedRun(grab, grab.height() - 1), barWidth);
    if (barWidth < grab.width()) {
      EXPECT_NE(QColor(grab.pixel(barWidth, 0)), kRed);
    }
    const Ink ink = InkOf(grab);
    ASSERT_TRUE(ink.Found()) << "no label";
    const QFontMetrics metrics(window.findChild<PictureBox*>("pictureSource")->font());
    const int advance = metrics.horizontalAdvance(label);
    EXPECT_NEAR(ink.CentreX(), grab.width() / 2.0, 3.0);
    EXPECT_GT(ink.right - ink.left + 1, advance * 6 / 10);
    EXPECT_LE(ink.right - ink.left + 1, advance + 2);
    EXPECT_GE(ink.top, 0);
    EXPECT_LT(ink.bottom, grab.height());
  }

  QWidget window;
  PictureBox* dest = nullptr;
};

TEST_F(Progress, OneOfEightShowsAnEighthOfTheBarAndTheHalfToEvenLabel) {
  EXPECT_EQ(ProgressLabel(8, 1), "12%");
  DrawProgress(&window, 8, 1);
  ExpectStrip(100, "12%");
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
    ExpectStrip(c.bar, c.label);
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
