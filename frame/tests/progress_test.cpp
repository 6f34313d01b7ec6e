#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QFontMetrics>
#include <QPainter>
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

  // Ink pixels of image inside its ink's box, as rows of '#' and '.'.
  std::vector<std::string> InkMask(const QImage& image) const {
    const Ink ink = InkOf(image);
    std::vector<std::string> mask;
    if (!ink.Found()) return mask;
    const QColor background = dest->palette().color(QPalette::Window);
    for (int y = ink.top; y <= ink.bottom; ++y) {
      std::string row;
      for (int x = ink.left; x <= ink.right; ++x) {
        const QColor c(image.pixel(x, y));
        row += c == kRed || c == background ? '.' : '#';
      }
      mask.push_back(row);
    }
    return mask;
  }

  // Text drawn alone in the strip's font and colour on the strip's background.
  QImage Alone(const QString& text, QSize size) const {
    const PictureBox* source = window.findChild<PictureBox*>("pictureSource");
    QImage image(size, QImage::Format_RGB32);
    image.fill(dest->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(source->font());
    painter.setPen(source->ForeColor());
    const QFontMetrics metrics(source->font());
    painter.drawText(10, 2 + metrics.ascent(), text);
    return image;
  }

  // The strip shows the bar of barWidth and a label of that text centred on it. wrong, a label of
  // the same width, must not match the drawn one.
  void ExpectStrip(int barWidth, const QString& label, const QString& wrong) {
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
    // The drawn label has the ink of the literal text, not of another text as wide.
    const QSize size(advance * 2 + 20, grab.height());
    EXPECT_EQ(InkMask(grab), InkMask(Alone(label, size))) << label.toStdString();
    EXPECT_NE(InkMask(grab), InkMask(Alone(wrong, size))) << wrong.toStdString();
  }

  QWidget window;
  PictureBox* dest = nullptr;
};

TEST_F(Progress, OneOfEightShowsAnEighthOfTheBarAndTheHalfToEvenLabel) {
  EXPECT_EQ(ProgressLabel(8, 1), "12%");
  DrawProgress(&window, 8, 1);
  ExpectStrip(100, "12%", "13%");
}

TEST_F(Progress, BarWidthsAndLabels) {
  struct Case {
    int total, current, bar;
    const char* label;
    const char* wrong;  // as wide as the label
  };
  for (const Case& c : {Case{8, 3, 300, "38%", "37%"}, Case{3, 1, 267, "33%", "34%"}, Case{8, 8, 800, "100%", "101%"},
                        Case{8, 9, 800, "100%", "108%"}, Case{1000, 5, 4, "0%", "1%"}}) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.total));
    EXPECT_EQ(ProgressLabel(c.total, c.current), c.label);
    DrawProgress(&window, c.total, c.current);
    ExpectStrip(c.bar, c.label, c.wrong);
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
