// Stop during a grid computed side by side: the window stays responsive and the run ends at once.
#include <QTimer>
#include <QToolButton>
#include <chrono>

#include "frame/state.h"
#include "frame/threads_for_test.h"
#include "phrea/ui/tests/inputform_support.h"

namespace phrea::ui::testing {
namespace {

using Clock = std::chrono::steady_clock;

TEST_F(InputFormTest, StopEndsAParallelRunWithinHalfASecond) {
  const frame::ThreadsForTest threads("8");
  Open("Three Dimensional", "Finite", "Finite / Patch");
  FillThreeDim();
  // About 2.6 million points of the finite-aquifer patch, all within a small fraction of a dispersion length
  // of the source plane long after the front passed, where each takes the walls' adaptive time integral:
  // minutes of work on any machine.
  Set(3, 0, "0.0005:0.1:0.0005:0.05");
  Set(3, 1, "-15:15:1:0");
  Set(3, 2, "0:10:0.5:0");
  Set(3, 3, "0:20000:1000");
  messages_.Answer(platform::vbYes);  // the stop question

  const Clock::time_point start = Clock::now();
  Clock::time_point clicked;
  bool progressed = false;
  QTimer timer;
  timer.setInterval(300);
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &W(), [&] {
    progressed = W().stopCB->isVisibleTo(&W());
    clicked = Clock::now();
    W().StopClick();
  });
  timer.start();
  W().Calculate();
  const Clock::time_point ended = Clock::now();

  EXPECT_TRUE(progressed);
  ASSERT_GT(clicked.time_since_epoch().count(), 0) << "the timer never fired: events did not run";
  EXPECT_LT(ended - clicked, std::chrono::milliseconds(500));
  EXPECT_LT(ended - start, std::chrono::seconds(5));
  ASSERT_EQ(messages_.Boxes().size(), 1u);
  EXPECT_EQ(messages_.Last().title, "Stop Calculation");
  EXPECT_FALSE(frame::App().StopRequested);
}

}  // namespace
}  // namespace phrea::ui::testing
