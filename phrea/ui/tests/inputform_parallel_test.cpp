// Stop during a grid computed side by side: the window stays responsive, the run ends at once, and
// a stopped run leaves no result.
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <functional>

#include "frame/modelwindow/modelwindow.h"
#include "frame/state.h"
#include "frame/threads_for_test.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/ui/datafiles.h"
#include "platform/testing/scripted.h"
#include "phrea/ui/tests/inputform_support.h"

namespace phrea::ui::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Each row is minutes of work on any machine; Stop is clicked 1.5 s into the run, while its grid is
// computed, and answered Yes. The grid runs in pieces of some tens of milliseconds, so the run ends well
// within the second a run has to answer (the bound of the wait, not a speed figure, kept on a loaded machine),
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
      // The trench sample opened as a file, then its grid typed as a strip of 5001 x 401 x 31 points, about
      // 62 million.
      {"2-D strip of the trench sample", 2,
       [](InputFormTest& t) {
         montecarlo::InstallMonteCarloSupport(State());
         platform::testing::ScriptedDialogs dialogs;
         dialogs.ChooseFile(ORVANE_SOURCE_DIR "/samples/phrea/trench2d.two");
         std::string tag;
         ASSERT_TRUE(OpenDataFile(State(), tag, 0, ""));
         t.Reload();
         t.Set(2, 0, "0:500:0.1:200");
         t.Set(2, 1, "-100:100:0.5:0");
         t.Set(2, 3, "0:900:30:600");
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
    timer.setInterval(1500);
    timer.setSingleShot(true);
    bool hintKeptOut = false, widthKept = false;
    QObject::connect(&timer, &QTimer::timeout, &W(), [&] {
      progressed = W().stopCB->isVisibleTo(&W());
      // A box's hint arriving during the run (its focus came back): the panel keeps its running text
      // and the window's minimum width does not follow the hint.
      const int minimum = W().minimumSizeHint().width();
      const QString running = W().HelpPanel->text();
      W().HelpPanel->setText(QStringLiteral(" You can input data by 2 formats: Minimum:Maximum:Interval:Constant, "
                                            "Minimum:Maximum:Interval. And a good deal more text than fits."));
      hintKeptOut = W().HelpPanel->text() == running;
      widthKept = W().minimumSizeHint().width() == minimum;
      clicked = Clock::now();
      W().StopClick();
    });
    timer.start();
    W().Calculate();
    const Clock::time_point ended = Clock::now();

    ASSERT_FALSE(messages_.Boxes().empty()) << "the run asked nothing";
    EXPECT_EQ(messages_.Boxes().front().title, "Stop Calculation") << messages_.Boxes().front().prompt;
    EXPECT_TRUE(progressed);
    EXPECT_TRUE(hintKeptOut);
    EXPECT_TRUE(widthKept);
    ASSERT_GT(clicked.time_since_epoch().count(), 0) << "the timer never fired: events did not run";
    EXPECT_LT(ended - clicked, std::chrono::seconds(1));
    EXPECT_LT(ended - start, std::chrono::seconds(10));
    ASSERT_EQ(messages_.Boxes().size(), 1u);
    EXPECT_EQ(messages_.Last().title, "Stop Calculation");
    messages_.Clear();
    EXPECT_FALSE(frame::App().StopRequested);
    // No result: neither the one the file held nor a partial one.
    EXPECT_EQ(W().LabelResult(c.dimension)->text().toStdString(), "Result") << "before the run: " << shownBefore;
    EXPECT_EQ(State().ModelData.ResultKind, "") << "a result kind after a stopped run";
    messages_.Answer(platform::vbOK);
    EXPECT_FALSE(W().ResultsReady()) << "Results > Graph and View refuse";
    EXPECT_EQ(messages_.Last().prompt, frame::NoOutputDataText());
    messages_.Clear();
    EXPECT_EQ(W().HelpPanel->text().toStdString(), frame::kStoppedText);
    // At rest as well, a hint longer than the panel is cut short inside it.
    const int rest = W().minimumSizeHint().width();
    W().HelpPanel->setText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(W().minimumSizeHint().width(), rest);
  }
}

}  // namespace
}  // namespace phrea::ui::testing
