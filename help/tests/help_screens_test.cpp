// F1 in the model windows and the graph window opens the suite help viewer at the window's topic.
// With ORVANE_HELP_SHOTS naming a folder, each window and the help viewer it opened are saved there
// as pictures.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <cstdlib>
#include <memory>
#include <string>

#include "air/core/airstate.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/registry.h"
#include "air/ui/gaussian/DataForm.h"
#include "charvo/charvo_window.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/modeldata.h"
#include "phrea/ui/inputForm.h"
#include "platform/help.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"
#include "surface/core/farfield.h"
#include "surface/core/surfacestate.h"
#include "surface/ui/farForm.h"

namespace {

// The help viewer: the shown top-level window titled "Help" and its browser.
QTextBrowser* HelpViewer() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QStringLiteral("Help"))
      if (auto* browser = w->findChild<QTextBrowser*>()) return browser;
  return nullptr;
}

// The text of the first block shown at the top of the viewer.
std::string TopLine(QTextBrowser* browser) {
  return browser->cursorForPosition(QPoint(4, 4)).block().text().trimmed().toStdString();
}

class HelpFromWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    platform::SetHelpFile(ORVANE_SUITE_DIR "/orvanehelp.hlp");
    frame::App() = frame::FrameState{};
    frame::App().SuiteFolder = ORVANE_SUITE_DIR;
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == QStringLiteral("Help")) w->hide();
  }

  // F1 in focus, then the viewer must show the topic whose heading is expected; the pictures are
  // saved in screenshot mode.
  void PressF1AndExpectTopic(QWidget& window, QWidget* focus, const std::string& expected, const char* name) {
    window.resize(1000, 720);
    window.show();
    QApplication::processEvents();
    focus->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(focus, Qt::Key_F1);
    QApplication::processEvents();
    QTextBrowser* browser = HelpViewer();
    ASSERT_NE(browser, nullptr) << "F1 opened no help viewer";
    EXPECT_EQ(TopLine(browser), expected);
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    if (const char* folder = std::getenv("ORVANE_HELP_SHOTS")) {
      QDir().mkpath(folder);
      const QString base = QDir(folder).filePath(name);
      EXPECT_TRUE(window.grab().save(base + "-window.png"));
      EXPECT_TRUE(browser->window()->grab().save(base + "-help.png"));
    }
  }
  platform::testing::ScriptedMessages messages_;
};

TEST_F(HelpFromWindows, SingleChemicalGroundwaterWindow) {
  phrea::ProgramState& s = phrea::State();
  s = phrea::ProgramState{};
  phrea::Drivers() = phrea::DriverState{};
  phrea::RegisterDriverSections();
  s.ModelData.ModelName = "One Dimensional";
  s.ModelData.AquiferKind = "Semi-Infinite";
  s.ModelData.SourceKind = "Dirichlet";
  s.ModelLoaded = true;
  phrea::ui::inputForm window;
  window.show();
  PressF1AndExpectTopic(window, window.Text(1, 0), "Semi-infinite aquifer, first-type (Dirichlet) inflow",
                        "phrea-single-chemical");
}

TEST_F(HelpFromWindows, GaussianWindow) {
  namespace g = air::gaussian;
  air::Air() = air::AirProgramState{};
  air::ClearModelBodies();
  air::ChemicalProperties benzene;
  benzene.ChemicalName = "Benzene";
  air::Air().SelectedChemicals = {benzene};
  air::Air().ChemicalCount = 1;
  air::Air().ChemicalKind = 1;
  air::Air().CurrentConcentrationModel = "Gaussian Model";
  g::Gaussian() = g::GaussianModelData{};
  g::Gaussian().GaussianRecords.resize(2);
  g::InstallGaussianModel();
  g::RecordOf(1).ChemicalName = "Benzene";
  air::ui::DataForm window;
  window.show();
  // The air windows take their function keys on the window itself.
  PressF1AndExpectTopic(window, &window, "Gaussian air model", "air-gaussian");
  air::ClearModelBodies();
}

TEST_F(HelpFromWindows, FarFieldWindow) {
  surface::State() = surface::SurfaceState{};
  surface::State().UnitTexts = surface::BuildUnitTexts();
  surface::RegisterFarFieldFamily();
  surface::ResetFarFieldModel(surface::kTransverse);
  surface::State().CurrentFarFieldModel = surface::kTransverse;
  surface::ui::farForm window;
  window.show();
  PressF1AndExpectTopic(window, window.riverDataTextBox[0], "Transverse mixing (rivers)", "surface-far-field");
}

TEST_F(HelpFromWindows, GraphWindow) {
  charvo::CharvoWindow window;
  window.show();
  PressF1AndExpectTopic(window, &window, "2-D graphs (charvo)", "charvo-graph");
}

}  // namespace
