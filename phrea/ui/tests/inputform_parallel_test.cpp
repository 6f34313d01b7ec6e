// Stop during a grid computed side by side: the window stays responsive, the run ends at once, and
// a stopped run leaves no result.
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>

#include "frame/modelwindow/modelwindow.h"
#include "frame/state.h"
#include "frame/threads_for_test.h"
#include "phrea/core/projectfile.h"
#include "phrea/ui/tests/inputform_support.h"

namespace phrea::ui::testing {
namespace {

using Clock = std::chrono::steady_clock;

std::string Replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& edits) {
  for (const auto& [from, to] : edits) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  return text;
}

// Each row is minutes of work on any machine; Stop is clicked 300 ms into the run and answered Yes.
// The run ends within the second a run has to answer (the bound of the wait, not a speed figure),
// shows no result, leaves Results refusing, and the status line says it was stopped.
TEST_F(InputFormTest, StopEndsALongRunAndLeavesNoResult) {
  const frame::ThreadsForTest threads("8");
  struct Case {
    const char* name;
    int dimension;
    std::function<void(InputFormTest&)> model;
  } cases[] = {
      // About 2.6 million points of the finite-aquifer patch, all within a small fraction of a dispersion
      // length of the source plane long after the front passed: each takes the walls' adaptive time integral.
      {"3-D finite-aquifer patch", 3,
       [](InputFormTest& t) {
         t.Open("Three Dimensional", "Finite", "Finite / Patch");
         t.FillThreeDim();
         t.Set(3, 0, "0.0005:0.1:0.0005:0.05");
         t.Set(3, 1, "-15:15:1:0");
         t.Set(3, 2, "0:10:0.5:0");
         t.Set(3, 3, "0:20000:1000");
       }},
      // The trench sample on a strip of 5001 x 401 x 31 points, about 62 million, opened as a file.
      {"2-D strip of the trench sample", 2,
       [](InputFormTest& t) {
         std::ifstream in(ORVANE_SOURCE_DIR "/samples/phrea/trench2d.two", std::ios::binary);
         const std::string sample{std::istreambuf_iterator<char>(in), {}};
         const std::string path = t.Temp("strip.two");
         std::ofstream(path, std::ios::binary) << Replaced(sample, {{"X: 0:500:25:200", "X: 0:500:0.1:200"},
                                                                    {"Y: -100:100:20:0", "Y: -100:100:0.5:0"},
                                                                    {"Time: 0:900:150:600", "Time: 0:900:30:600"}});
         LoadDataFile(State(), path);
         State().ModelLoaded = true;
         t.Reload();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.model(*this);
    messages_.Answer(platform::vbYes);  // the stop question
    const std::string shownBefore = W().LabelResult(c.dimension)->text().toStdString();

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
    EXPECT_LT(ended - clicked, std::chrono::seconds(1));
    EXPECT_LT(ended - start, std::chrono::seconds(10));
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_EQ(messages_.Last().title, "Stop Calculation");
    messages_.Clear();
    EXPECT_FALSE(frame::App().StopRequested);
    // No result: neither the one the file held nor a partial one.
    EXPECT_EQ(W().LabelResult(c.dimension)->text().toStdString(), "Result") << "before the run: " << shownBefore;
    EXPECT_FALSE(W().HasResults());
    EXPECT_EQ(W().HelpPanel->text().toStdString(), frame::kStoppedText);
  }
}

}  // namespace
}  // namespace phrea::ui::testing
