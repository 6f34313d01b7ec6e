#include "air/core/registry.h"

#include "air/core/emission.h"
#include "air_test.h"

namespace air {
namespace {

using testing::AirTest;
using testing::Chemical;

class AirRegistry : public AirTest {};

TEST_F(AirRegistry, ClearAsksOnlyForChangedModelsAndNoKeepsEverything) {
  EXPECT_FALSE(ClearAirModelData("box model", platform::ShowMessage));
  AirProgramState& s = Air();
  const int t = Index(Model::T_Wang);
  s.ModelFileName[t] = "/data/a.tbx";
  s.ModelOpenFlags[t] = true;
  EXPECT_TRUE(ClearAirModelData("T_Wang", platform::ShowMessage));  // not changed: no question
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_EQ(s.ModelFileName[t], "");
  EXPECT_FALSE(s.ModelOpenFlags[t]);

  s.ModelFileName[t] = "/data/a.tbx";
  s.ModelOpenFlags[t] = true;
  s.Stores[t].InputRows.ReDim(2, 1);
  SetModelChanged("T_Wang", true);
  messages.Answer(platform::vbNo).Answer(platform::vbYes);
  EXPECT_FALSE(ClearAirModelData("T_Wang", platform::ShowMessage));
  EXPECT_EQ(messages.Last().prompt,
            "Data has not been saved. \r\rData may be lost if you choose YES option. \r\rClear Thibodeaux Hwang Model "
            "Data?");
  EXPECT_EQ(messages.Last().title, "Data Not Saved");
  EXPECT_EQ(messages.Last().style, platform::vbYesNo + platform::vbDefaultButton2 + platform::vbCritical);
  EXPECT_EQ(s.ModelFileName[t], "/data/a.tbx");
  EXPECT_TRUE(s.ModelChangedFlags[t]);
  EXPECT_EQ(s.Stores[t].InputRows.RowHigh(), 2);
  EXPECT_TRUE(ClearAirModelData("T_Wang", platform::ShowMessage));
  EXPECT_FALSE(s.ModelChangedFlags[t]);
  EXPECT_EQ(s.Stores[t].InputRows.RowHigh(), -1);
}

TEST_F(AirRegistry, DimensionKeepsRowsWhenOnlyTheChemicalCountChanges) {
  AirProgramState& s = Air();
  MonteCarloStore& store = s.Stores[Index(Model::Cowherd)];
  store.Counts = {2, 2};
  store.Iterations = 4;
  testing::Select({Chemical("Benzene")});
  ASSERT_TRUE(DimensionModelArrays("Cowherd", 1));
  store.InputRows(1, 1).VariableName = "Wind";
  store.Samples(2, 3, 1) = 7.5;
  ASSERT_TRUE(DimensionModelArrays("Cowherd", 3));
  EXPECT_EQ(s.SelectedChemicals.size(), 3u);
  EXPECT_EQ(s.SelectedChemicals[0].ChemicalName, "Benzene");
  EXPECT_EQ(store.InputRows(1, 1).VariableName, "Wind");
  EXPECT_EQ(store.Samples(2, 3, 1), 7.5);
  EXPECT_EQ(store.InputRows.SlotHigh(), 3);
  EXPECT_TRUE(s.ModelOpenFlags[Index(Model::Cowherd)]);
  store.Counts = {3, 3};  // another number of variables: the rows come back empty
  ASSERT_TRUE(DimensionModelArrays("Cowherd", 3));
  EXPECT_EQ(store.InputRows(1, 1).VariableName, "");
  EXPECT_TRUE(DimensionModelArrays("Landfill", 3));  // not a key: only the chemicals are sized
}

TEST_F(AirRegistry, BoxMonteCarloRoundTrip) {
  testing::Select({Chemical("A"), Chemical("B")});
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  w.MonteCarloCounts = {3, 2};
  w.MonteCarloIterations = 101;
  w.MonteCarloInputRows.ReDim(3, 2);
  w.MonteCarloStatisticsRows.ReDim(3, 2);
  w.MonteCarloSamples.ReDim(2, 100, 2);
  for (int c = 0; c <= 2; ++c)
    for (int v = 0; v <= 3; ++v) {
      w.MonteCarloInputRows(v, c).VariableName = "in" + std::to_string(v) + std::to_string(c);
      w.MonteCarloStatisticsRows(v, c).VariableName = "st" + std::to_string(v) + std::to_string(c);
      for (int t = 0; t <= 100 && v <= 2; ++t) w.MonteCarloSamples(v, t, c) = v * 1000 + t + c / 10.0;
    }
  SaveMonteCarloStore("Box Model");
  w = frame::MonteCarloWorkingSet{};
  LoadMonteCarloStore("Box Model");
  EXPECT_EQ(w.MonteCarloCounts, (std::array<std::int32_t, 2>{3, 2}));
  EXPECT_EQ(w.MonteCarloIterations, 101);
  for (int c = 1; c <= 2; ++c) {
    for (int v = 1; v <= 3; ++v) EXPECT_EQ(w.MonteCarloInputRows(v, c).VariableName, "in" + std::to_string(v) + std::to_string(c));
    for (int v = 1; v <= 2; ++v) {
      EXPECT_EQ(w.MonteCarloStatisticsRows(v, c).VariableName, "st" + std::to_string(v) + std::to_string(c));
      EXPECT_EQ(w.MonteCarloSamples(v, 100, c), v * 1000 + 100 + c / 10.0);
    }
    EXPECT_EQ(w.MonteCarloStatisticsRows(3, c).VariableName, "");
  }
  EXPECT_EQ(w.MonteCarloInputRows(0, 1).VariableName, "");
  EXPECT_EQ(w.MonteCarloInputRows(1, 0).VariableName, "");
  EXPECT_EQ(w.MonteCarloSamples(1, 0, 1), 0);
}

TEST_F(AirRegistry, LandfillAgeCheckOfTheMonteCarloWindow) {
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  w.MonteCarloChemicalSlot = 1;
  w.MonteCarloInputRows.ReDim(2, 1);
  w.MonteCarloInputRows(1, 1).VariableName = "Wind Speed";
  EXPECT_TRUE(CheckMonteCarloModel(platform::ShowMessage));
  w.MonteCarloInputRows(2, 1) = {"Age of Landfill (yr)", "20", "5", "30", "", "10", "Uniform", true};
  Air().LandfillTimeSinceClosure = "10";
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(CheckMonteCarloModel(platform::ShowMessage));
  EXPECT_EQ(messages.Last().title, "Improper Input Data");
  EXPECT_EQ(messages.Last().prompt,
            "Minimum/Maximum value of Age of Landfill is less than Time Since Closure (c) 10 years!\r\rPlease give "
            "the appropriate values for Minimum/Maximum of Age of Landfill.");
  w.MonteCarloInputRows(2, 1).Minimum = "12";
  EXPECT_TRUE(CheckMonteCarloModel(platform::ShowMessage));
}

TEST_F(AirRegistry, EmissionTermsAndLoadedFiles) {
  AirProgramState& s = Air();
  s.ChemicalCount = 2;
  s.Stores[Index(Model::Jury)].Iterations = 51;
  s.Stores[Index(Model::Gaussian)].Iterations = 0;
  std::vector<EmissionSource> sources(2);
  sources[1] = {-1, "Monte Carlo", 0, 3, "/d/j.jry", "Jury"};
  GetEmissionMonteCarloTerms(1, "Gaussian Model", sources, false);
  EXPECT_EQ(s.PresetTermCount, -1);
  GetEmissionMonteCarloTerms(1, "Gaussian Model", sources, true);
  EXPECT_EQ(s.PresetTermCount, 51);  // falls back to the Jury model's store
  sources[1].MonteCarloTerms = 21;
  GetEmissionMonteCarloTerms(2, "Gaussian Model", sources, false);
  EXPECT_EQ(s.PresetTermCount, 21);
  EXPECT_EQ(EmissionModelTermCount(" JURY "), 51);
  EXPECT_EQ(EmissionModelTermCount("Volatilization"), -1);

  EXPECT_TRUE(CheckEmissionFileLoaded("Benzene", {-1, "1", 0, 1, "x.gem", "LandGem"}, platform::ShowMessage));
  s.ModelFileName[Index(Model::Jury)] = " /D/J.JRY ";
  EXPECT_TRUE(CheckEmissionFileLoaded("Benzene", sources[1], platform::ShowMessage));
  s.ModelFileName[Index(Model::Jury)] = "/d/other.jry";
  messages.Answer(platform::vbCancel);
  EXPECT_FALSE(CheckEmissionFileLoaded("Benzene", sources[1], platform::ShowMessage));
  EXPECT_EQ(messages.Last().prompt,
            "Chemical Name: Benzene\r\r/d/j.jry   has not been loaded.\r\r The Emission Data is an output of a Jury "
            "emission model file. In order to unselect emission file must be loaded.");
  EXPECT_EQ(messages.Last().title, "Warning");
}

}  // namespace
}  // namespace air
