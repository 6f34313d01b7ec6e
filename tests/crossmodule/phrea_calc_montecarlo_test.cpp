// phrea-calc on a saved model with a Monte Carlo input: the saved set goes through the data file and
// the drivers run once per stored draw, as in the program.
#include <gtest/gtest.h>

#include "base/textfile.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/drivers/tests/test_support.h"
#include "phrea/core/projectfile.h"
#include "support.h"

namespace crossmodule {
namespace {

using phrea::DriverState;
using phrea::ProgramState;

struct SavedModel {
  const char* file;
  ProgramState state;
};

TEST(PhreaCalcMonteCarlo, PlotFileHoldsOneValuePerStoredDraw) {
  const std::vector<double> velocities = {0.2, 0.35, 0.5, 0.65, 0.8, 0.95};
  for (SavedModel model : {SavedModel{"sampled.one", phrea::testing::OneDimensionalModel()},
                           SavedModel{"sampled.two", phrea::testing::TwoDimensionalModel("Infinite", "Gaussian")}}) {
    SCOPED_TRACE(model.file);
    ProgramState& s = model.state;
    // A time range from zero, as the window accepts.
    s.ModelData.TimeRange = "0" + s.ModelData.TimeRange.substr(s.ModelData.TimeRange.find(':'));
    phrea::testing::SetRanges(s);
    SampleVelocity(s, velocities);
    DriverState& ds = phrea::Drivers();
    ds = DriverState{};
    ASSERT_TRUE(phrea::CalculateSingleChemical(s, ds));
    ASSERT_EQ(s.ModelData.ResultKind, "Monte Carlo");
    const std::string data = Folder() + "/" + model.file;
    phrea::StoreDataFile(s, data);
    const int dimension = phrea::ModelDimension(s.ModelData.ModelName);
    const std::vector<double> results = dimension == 1 ? ds.MonteCarloResults1D : ds.MonteCarloResults2D;
    ASSERT_EQ(results.size(), velocities.size() + 1);
    EXPECT_LT(results[1], results[velocities.size()]);  // the draws reach the drivers

    const std::string expected = Folder() + "/expected.plt";
    {
      frame::TextFileWriter file(expected);
      if (dimension == 1) phrea::Write1DMonteCarloPlot(file, s, ds);
      else phrea::Write2DMonteCarloPlot(file, s, ds);
      file.Commit();
    }
    const std::string produced = Folder() + "/produced.plt";
    ASSERT_EQ(RunCalc({data, produced}), 0);
    EXPECT_EQ(frame::ReadFileBytes(produced), frame::ReadFileBytes(expected));

    const ReadBack read = ReadPlot(produced);
    EXPECT_TRUE(Faults(read).empty()) << Faults(read)[0];
    const charvo1::MonteCarloData& mc = read.State.MonteCarlo;
    EXPECT_EQ(mc.MonteCarloTypeLine, "Type: Concentrations");
    ASSERT_EQ(mc.MonteCarloTermCount, static_cast<int>(velocities.size()));
    for (int d = 1; d <= mc.MonteCarloTermCount; ++d)
      ExpectReadBack(mc.MonteCarloValues(1, d), results[static_cast<size_t>(d)], "draw " + std::to_string(d));
  }
}

}  // namespace
}  // namespace crossmodule
