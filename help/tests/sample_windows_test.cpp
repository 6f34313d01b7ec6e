// Each shipped sample model opened in its own window and calculated there, as File > Open and
// Calculate! do: the window's checks pass it without a message, and the result it shows is the one
// the help's worked example quotes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "air/core/airstate.h"
#include "air/core/files.h"
#include "air/core/gaussian/gaussian.h"
#include "air/core/registry.h"
#include "air/ui/gaussian/DataForm.h"
#include "air/ui/soil/models.h"
#include "air/core/soil/soil.h"
#include "air/core/helpers.h"
#include "base/basic.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "help/tests/help_file.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/unsat/unsat.h"
#include "phrea/ui/inputForm.h"
#include "phrea/ui/unsatForm.h"
#include "platform/library.h"
#include "platform/testing/scripted.h"
#include "surface/core/datafile.h"
#include "surface/core/farfield.h"
#include "surface/core/nearfield.h"
#include "surface/core/sediment.h"
#include "surface/core/surfacestate.h"
#include "surface/ui/NearForm.h"
#include "surface/ui/farForm.h"
#include "surface/ui/sedimentForm.h"

namespace {

class SamplesInTheirWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
    frame::App() = frame::FrameState{};
    frame::App().SuiteFolder = ORVANE_SUITE_DIR;
    frame::App().TemporaryDataPath = ::testing::TempDir();
    frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
    help_ = helptest::HelpFileText();
    ASSERT_FALSE(help_.empty()) << "no built help file";
  }
  // The shown result against the number of the sample's worked example.
  void ExpectQuoted(const std::string& sample, const QLabel* shown,
                    const platform::testing::ScriptedMessages& messages) {
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(messages.Boxes().empty()) << messages.Boxes().front().prompt;
    const std::optional<std::string> quoted = helptest::QuotedResult(help_, sample);
    ASSERT_TRUE(quoted.has_value()) << sample;
    const std::string text = shown->text().trimmed().toStdString();
    EXPECT_TRUE(helptest::MatchesQuoted(frame::Val(text), *quoted)) << sample << " shows " << text << ", help says "
                                                                    << *quoted;
  }
  std::string help_;
};

TEST_F(SamplesInTheirWindows, Groundwater) {
  struct Case {
    const char* sample;
    int dimension;  // 0: the unsaturated window
  } cases[] = {{"phrea/tce1d.one", 1}, {"phrea/trench2d.two", 2}, {"phrea/tankfarm3d.tri", 3}, {"phrea/lagoon.u1d", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    platform::testing::ScriptedMessages messages;
    phrea::ProgramState& s = phrea::State();
    s = phrea::ProgramState{};
    phrea::Drivers() = phrea::DriverState{};
    phrea::Unsat() = phrea::UnsatState{};
    phrea::RegisterDriverSections();
    phrea::RegisterUnsaturatedSections();
    phrea::montecarlo::InstallMonteCarloSupport(s);
    s.GaussLegendrePath = ORVANE_SUITE_DIR "/phrea/glq.pts";
    ASSERT_NO_THROW(phrea::LoadDataFile(s, helptest::SamplePath(c.sample)));
    s.ModelLoaded = true;
    s.NewModelAccepted = true;
    if (c.dimension == 0) {
      phrea::ui::unsatForm window;
      window.show();
      window.Calculate();
      ExpectQuoted(c.sample, window.LabelResult(), messages);
    } else {
      phrea::ui::inputForm window;
      window.show();
      window.Calculate();
      ExpectQuoted(c.sample, window.LabelResult(c.dimension), messages);
    }
  }
}

// A surface sample read as the program's File > Open reads it, shown in its window and calculated.
template <typename Window>
void CalculateSurfaceSample(const std::string& sample, std::string surface::SurfaceState::*current,
                            QLabel* Window::*result, const std::function<void(const QLabel*)>& expect) {
  std::string family, model;
  ASSERT_NO_THROW(surface::readSurfacefile(helptest::SamplePath(sample), family, model));
  surface::State().*current = model;
  Window window;
  window.show();
  window.MenuCalculateClick();
  expect(window.*result);
}

TEST_F(SamplesInTheirWindows, SurfaceWater) {
  surface::State() = surface::SurfaceState{};
  surface::State().UnitTexts = surface::BuildUnitTexts();
  surface::RegisterFarFieldFamily();
  surface::RegisterSedimentFamily();
  platform::testing::ScriptedMessages messages;
  auto expect = [&](const char* sample) {
    return [this, sample, &messages](const QLabel* shown) { ExpectQuoted(sample, shown, messages); };
  };
  using surface::SurfaceState;
  // Every shipped surface sample, by the window of its family.
  for (const char* sample : {"surface/outfall.spd", "surface/harbour.bpd", "surface/diffuser.mpd"})
    CalculateSurfaceSample<surface::ui::NearForm>(sample, &SurfaceState::CurrentNearFieldModel,
                                                  &surface::ui::NearForm::RESULTLABEL, expect(sample));
  for (const char* sample : {"surface/river.rvr", "surface/estuary.est", "surface/pond.lak", "surface/coast.oce"})
    CalculateSurfaceSample<surface::ui::farForm>(sample, &SurfaceState::CurrentFarFieldModel,
                                                 &surface::ui::farForm::ConcLabel, expect(sample));
  for (const char* sample : {"surface/lake.lke", "surface/reach.riv", "surface/tidal.etr"})
    CalculateSurfaceSample<surface::ui::sedimentForm>(sample, &SurfaceState::CurrentSedimentModel,
                                                      &surface::ui::sedimentForm::ConcLabel, expect(sample));
  // Not one left out.
  int shipped = 0;
  for (const auto& entry : std::filesystem::directory_iterator(helptest::SamplePath("surface"))) {
    (void)entry;
    ++shipped;
  }
  EXPECT_EQ(shipped, 10);
}

TEST_F(SamplesInTheirWindows, GaussianStack) {
  namespace g = air::gaussian;
  platform::testing::ScriptedMessages messages;
  air::Air() = air::AirProgramState{};
  air::ClearModelBodies();
  g::Gaussian() = g::GaussianModelData{};
  g::InstallGaussianModel();
  ASSERT_EQ(air::ReadConcentrationFile(helptest::SamplePath("air/stack.gas"), platform::ShowMessage), "Gaussian Model");
  air::Air().CurrentConcentrationModel = "Gaussian Model";
  ASSERT_TRUE(air::DimensionModelArrays("Gaussian Model", air::Air().ChemicalCount));
  air::ui::DataForm window;
  window.show();
  // What the window does when it is activated: the records take the chemicals' names, and the
  // window shows its chemical.
  g::StoreChemicalNames();
  window.DisplayGaussianRecord(1);
  window.CalculateClick();
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Boxes().front().prompt;
  const std::optional<std::string> quoted = helptest::QuotedResult(help_, "air/stack.gas");
  ASSERT_TRUE(quoted.has_value());
  // Results > View lists the grid; the worked example quotes its point x = 1000 m, y = 0, z = 0.
  EXPECT_TRUE(helptest::MatchesQuoted(g::Gaussian().GaussianResults.At(10, 1, 1, 1, 1), *quoted));
  air::ClearModelBodies();
}

TEST_F(SamplesInTheirWindows, FarmersStation) {
  platform::testing::ScriptedMessages messages;
  air::Air() = air::AirProgramState{};
  air::Air().UnitSystem = 100;
  air::InitUnitLabels();
  air::ClearModelBodies();
  air::soil::InstallSoilModelBodies();
  air::soil::Farmers() = {};
  ASSERT_EQ(air::ReadEmissionFile(helptest::SamplePath("air/station.frm"), platform::ShowMessage), "Farmers");
  air::Air().CurrentEmissionModel = "Farmers";
  ASSERT_TRUE(air::DimensionModelArrays("Farmers", air::Air().ChemicalCount));
  air::Air().LoadingData = true;
  air::ui::models window;
  window.show();
  QApplication::processEvents();
  window.CalculateEmissions();
  EXPECT_TRUE(messages.Boxes().empty()) << messages.Boxes().front().prompt;
  const std::optional<std::string> quoted = helptest::QuotedResult(help_, "air/station.frm");
  ASSERT_TRUE(quoted.has_value());
  ASSERT_NE(window.Calculation->item(0, 1), nullptr);
  const std::string shown = window.Calculation->item(0, 1)->text().trimmed().toStdString();
  EXPECT_TRUE(helptest::MatchesQuoted(frame::Val(shown), *quoted)) << "shows " << shown << ", help says " << *quoted;
  air::ClearModelBodies();
}

}  // namespace
