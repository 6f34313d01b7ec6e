// Every shipped groundwater sample as an analyst meets it: File > Open in the window of its kind
// shows no message box, Calculate! runs without one, and the window shows the value the sample's
// worked example in the help states.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>

#include "base/basic.h"
#include "frame/state.h"
#include "help/tests/help_file.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/timevarying/timevarying.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/MCUnsatForm.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/tedisform.h"
#include "phrea/ui/uistate.h"
#include "phrea/ui/unsatForm.h"
#include "platform/flexgrid.h"
#include "phrea/ui/tests/new_model_window.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"

namespace phrea::ui {
namespace {

// A window of the sample's kind on a new model, and the text it shows for the value at the point
// (a chain: its last chemical's row of the result grid).
struct SampleWindow {
  const char* sample;
  std::function<std::unique_ptr<frame::ModelWindow>()> open;
  std::function<std::string(frame::ModelWindow&)> shown;
  int openItem;
};

using testing::NewModelWindow;

std::string LastRow(platform::FlexGrid* grid) { return grid->TextMatrix(State().ChemicalCount, 1); }

template <int D>
std::string SaturatedLabel(frame::ModelWindow& w) {
  return static_cast<inputForm&>(w).LabelResult(D)->text().toStdString();
}
template <int D>
std::string ChainGrid(frame::ModelWindow& w) {
  return LastRow(static_cast<MCInputForm&>(w).ResultsGrid(D));
}

void Click(frame::ModelWindow& w, int item) {
  if (auto* f = dynamic_cast<inputForm*>(&w)) f->MenuFileClick(item);
  else if (auto* c = dynamic_cast<MCInputForm*>(&w)) c->MenuFileClick(item);
  else if (auto* u = dynamic_cast<UnsatWindow*>(&w)) u->MenuFileClick(item);
  else if (auto* t = dynamic_cast<tedisform*>(&w)) t->MenuFileClick(item);
}

const SampleWindow kSamples[] = {
    {"phrea/tce1d.one", NewModelWindow<inputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", false), SaturatedLabel<1>, 20},
    {"phrea/trench2d.two", NewModelWindow<inputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", false), SaturatedLabel<2>,
     20},
    {"phrea/tankfarm3d.tri", NewModelWindow<inputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", false),
     SaturatedLabel<3>, 20},
    {"phrea/tcedce1d.mc1", NewModelWindow<MCInputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", true), ChainGrid<1>, 20},
    {"phrea/trench2d.mc2", NewModelWindow<MCInputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", true), ChainGrid<2>, 20},
    {"phrea/tankfarm3d.mc3", NewModelWindow<MCInputForm>("One Dimensional", "Semi-Infinite", "Dirichlet", true), ChainGrid<3>,
     20},
    {"phrea/lagoon.u1d", NewModelWindow<unsatForm>("Unsaturated One Dimensional", "Infinite", "Dirichlet", false),
     [](frame::ModelWindow& w) { return static_cast<UnsatWindow&>(w).LabelResult()->text().toStdString(); }, 20},
    {"phrea/lagoon.mcu", NewModelWindow<MCUnsatForm>("Unsaturated One Dimensional", "Infinite", "Dirichlet", true),
     [](frame::ModelWindow& w) { return LastRow(static_cast<UnsatWindow&>(w).grd1DResults()); }, 20},
    {"phrea/spill.var", NewModelWindow<tedisform>("Time Varying", "Linear", "Point (instantaneous)", false),
     [](frame::ModelWindow& w) { return static_cast<tedisform&>(w).LabelResult()->text().toStdString(); }, 10},
};

TEST(PhreaSampleWindows, EachOpensInItsWindowCalculatesAndShowsItsWorkedExamplesValue) {
  platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
  const std::string help = helptest::HelpFileText();
  ASSERT_FALSE(help.empty()) << "no built help file";
  platform::testing::ScriptedMessages messages;
  platform::testing::ScriptedDialogs dialogs;
  for (const SampleWindow& sample : kSamples) {
    SCOPED_TRACE(sample.sample);
    State() = ProgramState{};
    Drivers() = DriverState{};
    Unsat() = UnsatState{};
    Windows() = WindowState{};
    frame::App().StopRequested = false;
    RegisterDriverSections();
    RegisterUnsaturatedSections();
    timevarying::RegisterTimeVaryingSections();
    montecarlo::InstallMonteCarloSupport(State());
    State().GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    auto w = sample.open();
    w->show();
    dialogs.ChooseFile(helptest::SamplePath(sample.sample));
    Click(*w, sample.openItem);
    ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().title << ": " << messages.Last().prompt;
    EXPECT_EQ(State().ModelData.DataFilePath, helptest::SamplePath(sample.sample));
    State().DataState = 1;  // as after an edit: Calculate! makes the model calculated
    w->Calculate();
    ASSERT_TRUE(messages.Boxes().empty()) << messages.Last().title << ": " << messages.Last().prompt;
    EXPECT_EQ(State().DataState, 2);
    const std::string shown = sample.shown(*w);
    const std::optional<std::string> quoted = helptest::QuotedResult(help, sample.sample);
    ASSERT_TRUE(quoted.has_value()) << "the help quotes no result for it";
    // The number shown, to the digits the help quotes.
    EXPECT_TRUE(frame::IsNumeric(shown)) << shown;
    EXPECT_TRUE(helptest::MatchesQuoted(frame::Val(shown), *quoted)) << "shown " << shown << ", help says " << *quoted;
    State().DataState = 0;
    w->hide();
  }
}

}  // namespace
}  // namespace phrea::ui
