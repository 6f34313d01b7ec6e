// Window set-up from a model window and the put-back of the chosen values into it.
#include "base/basic.h"
#include "base/text_utilities.h"
#include "test_support.h"

namespace phrea::montecarlo::testing {
namespace {

class PutBackTest : public MonteCarloSupportTest {
 protected:
  void SetUp() override {
    MonteCarloSupportTest::SetUp();
    ModelData& m = state.ModelData;
    m.ModelName = "One Dimensional";
    m.AquiferKind = "Infinite";
    m.SourceKind = "Continuous";
    m.Velocity = "0.35";
    m.DispersionX = "2";
    m.HalfLife = "10";
    m.Porosity = ".3";
    m.Retardation = "1";
    m.SuperpositionCount = 1;
    state.SuperpositionTable = {{"Monte Carlo|100:3", "0"}};
    window.captions = {{{1, 0}, " Ground Water Darcy Velocity (V)"}, {{1, 1}, " Longitudinal Dispersion Coefficient (D)"},
                       {{1, 2}, " Contaminant Half-Life"},          {{1, 8}, " Aquifer Porosity (n)"},
                       {{1, 10}, " Retardation Coefficient (R)"},   {{1, 9}, " Concentration at the point"}};
  }
  std::string& Box(int index) { return window.boxes[std::make_pair(1, index)]; }
  FakeModelWindow window;
};

TEST_F(PutBackTest, SetupListsThePanelVariablesAndTheInflowConcentration) {
  const frame::MonteCarloWindowSetup setup = SetupMonteCarloForm(state, window, "One Dimensional");
  EXPECT_EQ(setup.Caption, "Monte Carlo Simulation (One Dimensional)");
  EXPECT_EQ(setup.Header, "AQUIFER: Infinite  CONTAMINANT: Continuous");
  const std::vector<std::string> names = {"Ground Water Darcy Velocity (V)", "Longitudinal Dispersion Coefficient (D)",
                                          "Contaminant Half-Life", "Aquifer Porosity (n)",
                                          "Retardation Coefficient (R)", "Contaminant Conc. at Inflow Boundary"};
  EXPECT_EQ(setup.Variables, names);
  EXPECT_EQ(setup.Means, (std::vector<std::string>{"0.35", "2", "10", ".3", "1", "100"}));
  // An empty store: the window starts with one empty row per entry, "--REMOVE--" included.
  EXPECT_EQ(frame::MonteCarlo().MonteCarloCounts[0], 7);
  EXPECT_FALSE(frame::MonteCarlo().MonteCarloDataLoaded);

  // A stored set with as many rows is shown again.
  GeneratedSet(std::vector<std::string>(7, ""), 2, "Nothing");
  SaveMonteCarloStore(state, "One Dimensional");
  SetupMonteCarloForm(state, window, "One Dimensional");
  EXPECT_TRUE(frame::MonteCarlo().MonteCarloDataLoaded);

  // Two source steps: no inflow concentration.
  state.ModelData.SuperpositionCount = 2;
  EXPECT_EQ(SetupMonteCarloForm(state, window, "One Dimensional").Variables.size(), 5u);
}

TEST_F(PutBackTest, SetupListsFollowTheKindSourceAndAquifer) {
  // Every input field holds its own label, so that the means tell which field each variable took.
  ModelData& m = state.ModelData;
  m.Velocity = "V", m.DispersionX = "Dx", m.DispersionY = "Dy", m.DispersionZ = "Dz", m.HalfLife = "T";
  m.Porosity = "n", m.Retardation = "R", m.NetRecharge = "q", m.AquiferThickness = "B", m.SourceX = "Xc";
  m.SourceY = "Yc", m.SourceZ = "Zc", m.SourceWidth = "Ws", m.SourceHeight = "Hs", m.SourceStdDev = "sd";
  m.InjectionRate = "Q", m.MaxDispersivity = "Do", m.MeanTravelTime = "k", m.MolecularDiffusion = "Dm";
  m.VelocityX = "u", m.VelocityY = "v", m.DispersionRatio = "a", m.DecayCoefficient = "mu", m.SourceMagnitude = "M";
  struct Case {
    const char* model;
    const char* aquifer;
    const char* source;
    std::string sourceCaption;  // Text2Panel(2) as the window relabels it
    std::vector<int> panels;    // panel indexes of the listed variables, in order
    std::vector<std::string> means;
  };
  const std::vector<Case> cases = {
      {"Two Dimensional", "Infinite", "Continuous Point", " Fluid Injection Rate Per Unit Aquifer Thickness (Q')",
       {4, 5, 8, 6, 9, 15, 16, 11, 2, 10, 18}, {"V", "Dx", "Dy", "T", "n", "q", "B", "Yc", "Q", "Xc", "R"}},
      {"Two Dimensional", "Infinite", "Gaussian", " Standard Deviation of Gaussian Distribution",
       {4, 5, 8, 6, 9, 15, 16, 11, 2, 18}, {"V", "Dx", "Dy", "T", "n", "q", "B", "Yc", "sd", "R"}},
      {"Two Dimensional", "Finite", "Continuous Point", " Width of Contaminant Source (Ws)",
       {4, 5, 8, 6, 9, 15, 16, 11, 2, 18}, {"V", "Dx", "Dy", "T", "n", "q", "B", "Yc", "Ws", "R"}},
      {"Three Dimensional", "Infinite", "Continuous Finite Patch", "",
       {8, 10, 11, 12, 13, 14, 19, 20, 5, 6, 4, 7, 22},
       {"V", "Dx", "Dy", "Dz", "T", "n", "q", "B", "Yc", "Zc", "Ws", "Hs", "R"}},
      {"Three Dimensional", "Infinite", "Continuous Point", "",
       {8, 10, 11, 12, 13, 14, 19, 20, 5, 6, 4, 7, 22},
       {"V", "Dx", "Dy", "Dz", "T", "n", "q", "B", "Yc", "Zc", "Xc", "Q", "R"}},
      {"Unsaturated One Dimensional", "", "", "", {0, 1, 2, 8, 9, 10, 11}, {"V", "Dx", "T", "Do", "k", "n", "Dm"}},
      {"Time Varying", "Linear", "Point (instantaneous)", "", {2, 4, 5, 6, 7, 8, 9, 10, 11, 16},
       {"u", "v", "Dm", "R", "a", "Do", "mu", "k", "M", "n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " / " + c.aquifer + " / " + c.source);
    m.ModelName = c.model, m.AquiferKind = c.aquifer, m.SourceKind = c.source;
    const int array = m.ModelName == "Three Dimensional" ? 3 : m.ModelName == "Unsaturated One Dimensional" ? 1 : 2;
    window.captions.clear();
    for (int i = 0; i <= 22; ++i) window.captions[{array, i}] = "  P" + std::to_string(i) + " ";
    if (!c.sourceCaption.empty()) window.captions[{2, 2}] = c.sourceCaption;
    std::vector<std::string> names;
    for (int i : c.panels) names.push_back(i == 2 && !c.sourceCaption.empty() ? frame::Trim(c.sourceCaption)
                                                                              : "P" + std::to_string(i));
    std::vector<std::string> means = c.means;
    if (m.ModelName != "Time Varying") {  // one source step: the inflow concentration closes the list
      names.push_back("Contaminant Conc. at Inflow Boundary");
      means.push_back("100");
    }
    const frame::MonteCarloWindowSetup setup = SetupMonteCarloForm(state, window, c.model);
    EXPECT_EQ(setup.Variables, names);
    EXPECT_EQ(setup.Means, means);
  }
}

TEST_F(PutBackTest, ChoicesReachBoxesSourceCellAndIndicator) {
  // Variables 1..12; variable 12 (the velocity) is drawn, the porosity takes its median, the
  // retardation has no results, the inflow concentration gets its marker.
  std::vector<std::string> names(12, "unused");
  names[11] = "ground water darcy velocity (v) ";  // case and outer blanks do not matter
  names[0] = "Aquifer Porosity (n)";
  names[1] = "Retardation Coefficient (R)";
  names[2] = "Contaminant Conc. at Inflow Boundary";
  names[3] = "Longitudinal  Dispersion Coefficient (D)";  // a doubled inner blank matches nothing
  GeneratedSet(names, 2, "Variants");
  frame::MonteCarloWorkingSet& ws = frame::MonteCarlo();
  ws.MonteCarloStatisticsRows(1, 1).Choice = "Median";
  ws.MonteCarloStatisticsRows(2, 1).HasResults = false;
  Box(10) = "kept";

  ApplyMonteCarloStatistics(state, window, "One Dimensional");
  EXPECT_EQ(Box(0), "Monte Carlo" + std::string(500, ' ') + "|.35: 12");
  EXPECT_EQ(Box(8), frame::FormatByMagnitude(" .34"));
  EXPECT_EQ(Box(10), "kept");
  EXPECT_EQ(window.boxes.count(std::make_pair(1, 1)), 0u);
  EXPECT_EQ(window.source.Get(1, 2), std::string(30, ' ') + "Monte Carlo" + std::string(30, ' ') + "|.35: 3");
  EXPECT_TRUE(state.SourceIsStochastic);
  EXPECT_EQ(window.indicator, "Monte Carlo");
  EXPECT_EQ(state.MonteCarloStoreOf(ModelKind::OneDimensional).Counts[1], 12);  // saved first

  // "Nothing" puts the mean back and unmarks.
  for (int r = 1; r <= 12; ++r) ws.MonteCarloStatisticsRows(r, 1).Choice = "Nothing";
  ApplyMonteCarloStatistics(state, window, "One Dimensional");
  EXPECT_EQ(Box(0), frame::FormatByMagnitude(".35"));
  EXPECT_FALSE(state.SourceIsStochastic);
  EXPECT_EQ(window.indicator, "Regular");
}

TEST_F(PutBackTest, TwoDimensionalSourceCellMarker) {
  state.ModelData.ModelName = "Two Dimensional";
  GeneratedSet({"Contaminant Conc. at Inflow Boundary"}, 2, "variant");
  ApplyMonteCarloStatistics(state, window, "Two Dimensional");
  EXPECT_EQ(window.source.Get(1, 2), std::string(20, ' ') + "Monte Carlo" + std::string(20, ' ') + "|.35: 1");
}

TEST_F(PutBackTest, ChainVariablesAreFoundByTheWholeName) {
  state.IsMultiChemical = true;
  state.ChemicalCount = 2;
  state.ChemicalArrays.ChemicalNames = {"Benz", "Benzene"};
  state.ChemicalArrays.ChemicalSourceConcentrations = {"10", "0"};
  state.ChemicalArrays.ChemicalDecayRates = {".1", "Monte Carlo|.2: 4"};
  state.ChemicalArrays.ChemicalYieldFactors = {"", ".5"};

  const frame::MonteCarloWindowSetup setup = SetupMonteCarloFormMulti(state, window, "One Dimensional");
  const std::vector<std::string> expected = {"Ground Water Darcy Velocity (V)", "Longitudinal Dispersion Coefficient (D)",
                                             "Aquifer Porosity (n)",           "Retardation Coefficient (R)",
                                             "Benz's Concentration",           "Benz's Decay Rate",
                                             "Benzene's Decay Rate",           "Benzene's Yield Factor"};
  EXPECT_EQ(setup.Variables, expected);
  EXPECT_EQ(setup.Means[6], ".2");

  GeneratedSet({"Benzene's Decay Rate", "Benzene's Yield Factor", "Benz's Concentration"}, 2, "Variants");
  frame::MonteCarlo().MonteCarloStatisticsRows(2, 1).Choice = "Maximum";
  ApplyMonteCarloStatistics(state, window, "One Dimensional");
  EXPECT_EQ(window.chemicals.Get(2, 3), std::string(40, ' ') + "Monte Carlo" + std::string(30, ' ') + "|.35: 1");
  EXPECT_EQ(window.chemicals.Get(1, 3), "");
  EXPECT_EQ(window.chemicals.Get(2, 4), frame::FormatByMagnitude(" .88"));
  EXPECT_EQ(window.source.Get(1, 3), std::string(15, ' ') + "Monte Carlo" + std::string(50, ' ') + "|.35: 3");
  EXPECT_TRUE(state.ChainSourceIsStochastic);
  EXPECT_EQ(window.indicator, "Monte Carlo");
  EXPECT_EQ(state.MonteCarloStoreOf(ModelKind::Multi1D).Counts[1], 3);
}

TEST_F(PutBackTest, TimeVaryingLineSourceSetupAndPointBoxes) {
  ModelData& m = state.ModelData;
  m.ModelName = "Time Varying";
  m.SourceKind = "Line (continuous)";
  m.AquiferKind = "Constant";
  for (int i : {2, 5, 6, 7, 8, 9, 11, 16}) window.captions[{2, i}] = " Input " + std::to_string(i);
  const frame::MonteCarloWindowSetup setup = SetupMonteCarloForm(state, window, "Time Varying");
  EXPECT_EQ(setup.Variables.size(), 8u);
  EXPECT_EQ(setup.Caption, "Monte Carlo Simulation (Variable Dispersion)");
  EXPECT_EQ(setup.Header, "CONTAMINANT SOURCE: Line (continuous)  DISPERSION COEFFICIENT: Constant");

  GeneratedSet({"Input 5"}, 2, "Nothing");
  ApplyMonteCarloStatistics(state, window, "Time Varying");
  EXPECT_TRUE(window.pageShown);
  EXPECT_EQ(window.pointEnabled, (std::map<int, bool>{{13, false}, {14, false}}));
  EXPECT_EQ(window.indicator, "Regular");
}

TEST_F(PutBackTest, GenerateRunsSetupWindowAndPutBack) {
  window.captions[{1, 0}] = "Ground Water Darcy Velocity (V)";
  GenerateMonteCarlo(state, window, [&](const frame::MonteCarloWindowSetup& setup) {
    EXPECT_EQ(setup.Variables.front(), "Ground Water Darcy Velocity (V)");
    GeneratedSet({"Ground Water Darcy Velocity (V)"}, 2, "Variants");  // what the user did in the window
  });
  EXPECT_EQ(window.indicator, "Monte Carlo");
  EXPECT_TRUE(state.ModelChangedFlags[ChangedOneDimensional]);  // results outdated after a generation
}

}  // namespace
}  // namespace phrea::montecarlo::testing
