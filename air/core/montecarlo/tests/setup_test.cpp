// The variables each model offers the Monte Carlo window, and the working-set decision.
#include "air/core/montecarlo/tests/fixture.h"
#include "air/core/registry.h"

namespace air::mctest {
namespace {

class SetupTest : public MonteCarloTest {
 protected:
  static std::vector<std::string> Names(const std::string& key, int chemical = 1,
                                        const MonteCarloAirWindow* window = nullptr) {
    UnloadMonteCarloWindow();
    return SetupMonteCarloForm(key, chemical, window).Variables;
  }
};

using List = std::vector<std::string>;

TEST_F(SetupTest, BoxAndGaussianListsFollowTheRecord) {
  Chemicals(1);
  boxgas::BoxRecord& box = boxgas::BoxRecordOf(1);
  box.EmissionRate = "1000";
  box.WindSpeed = "2";
  const frame::MonteCarloWindowSetup setup = SetupMonteCarloForm("Box Model", 1);
  EXPECT_EQ(setup.Caption, "Monte Carlo Simulation (Box Model)");
  EXPECT_EQ(setup.Header, "Chem1");
  EXPECT_EQ(setup.Variables, (List{"Emission Rate", "Mean Annual Wind Speed",
                                    "Width of Box Perpendicular to Wind Direction",
                                    "Height of Mixing Zone (Top of the Box)"}));
  EXPECT_EQ(setup.Means[0], "1000");
  EXPECT_EQ(setup.Means[1], "2");
  box.Source = {-1, "12.5", 0, 1, "x.gem", "LandGem"};
  EXPECT_EQ(SetupMonteCarloForm("Box Model", 1).Means[0], "1000");  // still loaded: lists kept
  UnloadMonteCarloWindow();
  EXPECT_EQ(SetupMonteCarloForm("Box Model", 1).Means[0], "12.5");
  box.Source.EmissionText = "Monte Carlo";
  EXPECT_EQ(Names("Box Model").size(), 3u);

  gaussian::GaussianRecord& g = gaussian::RecordOf(1);
  g.TurbulenceMode = gaussian::kEstimatedTurbulence;
  const struct {
    int type;
    List names;
  } cases[] = {
      {0, {"Emission Rate", "Wind Velocity at a Height of 10 m", "Exhaust Stack Exit Velocity", "Exhaust Gas Temperature",
           "Exhaust Stack Height", "Exhaust Stack Inner Diameter", "Ambient Air Temperature",
           "Ambient Air Temp. Gradient", "Mixing Height", "First Order Decay Rate"}},
      {1, {"Emission Rate", "Wind Velocity at a Height of 10 m", "Exhaust Stack Exit Velocity", "Exhaust Gas Temperature",
           "Exhaust Stack Height", "Exhaust Stack Inner Diameter", "Ambient Air Temperature",
           "Ambient Air Temp. Gradient", "Mixing Height", "Instant. Emission Period"}},
      {2, {"Emission Rate/Length", "Wind Velocity at a Height of 10 m", "Effective Release Height",
           "Line Source - Wind Vector Angle", "First Order Decay Rate"}},
      {3, {"Emission Rate", "Wind Velocity at a Height of 10 m", "Effective Release Height",
           "Line Source - Wind Vector Angle", "Length of Line Source", "Center of Line Source",
           "First Order Decay Rate"}},
  };
  for (const auto& c : cases) {
    g.SourceType = c.type;
    EXPECT_EQ(Names("Gaussian Model"), c.names) << c.type;
  }
  g.TurbulenceMode = 100;  // measured fluctuations are inputs
  const List measured = Names("Gaussian Model");
  EXPECT_EQ(measured[2], "Measured Angular Horizontal Wind Fluctuation");
  EXPECT_EQ(measured[3], "Measured Angular Vertical Wind Fluctuation");
}

TEST_F(SetupTest, SoilNamesKeepTheirBlanksAndThibodeauxMeansAreFixedLength) {
  Chemicals(1);
  soil::ThibodeauxOf(1).AirDiffusionText = "0.08";
  EXPECT_EQ(Names("Farmers"), (List{" Air Diffusion Coef.", " Soil Carbon Content", " Soil Porosity",
                                     " Total Soil Concentration (CT)", " Soil Water Content"}));
  UnloadMonteCarloWindow();
  const frame::MonteCarloWindowSetup t = SetupMonteCarloForm("T_Wang", 1);
  EXPECT_EQ(t.Means[0], "0.08" + std::string(36, ' '));
  const List jury = Names("Jury");
  ASSERT_EQ(jury.size(), 11u);
  EXPECT_EQ(jury[1], "Initial Concentration ");
  EXPECT_EQ(jury[4], "Soil Porosity ");
  EXPECT_EQ(jury[10], "Clean Soil Thickness (D)");
  EXPECT_EQ(Names("Cowherd").back(), " Surface Concentration");
}

TEST_F(SetupTest, WindowCaptionsNameTheVariables) {
  Chemicals(1);
  FakeWindow window;
  window.captions[{"panelParams", 2}] = " Air Temperature Now";
  const List names = Names("Volatilization", 1, &window);
  EXPECT_EQ(names[1], "Concentration in Liquid Phase at Outer Edge of the Film (Cl)");
  EXPECT_EQ(names[2], "Air Temperature Now");
}

TEST_F(SetupTest, LandfillListsTheAcceptanceYears) {
  Chemicals(2);
  boxgas::LandGemInputs& d = boxgas::LandGem().LandGemData;
  d.KnownRate = true;
  d.Lo = "100";
  d.YearOpened = "1990";
  d.CurrentYear = "1992";
  d.AcceptanceRates = {"", "5", MonteCarloMarker(15, 10, "6", 5), "7"};
  const frame::MonteCarloWindowSetup setup = SetupMonteCarloForm("LandGem", 2);
  EXPECT_EQ(setup.Header, "Nonmethane Organic Compounds");
  EXPECT_EQ(setup.Variables, (List{"Methane Generation Potential (Lo):", "Methame Generation Rate Constant (k):",
                                    "Concentration of NMOC (CNMOC):", "Acceptance Rate (1990)",
                                    "Acceptance Rate (1991)", "Acceptance Rate (1992)"}));
  EXPECT_EQ(setup.Means[0], "100");
  EXPECT_EQ(setup.Means[4], "6");
  d.CurrentYear = "1989";
  EXPECT_EQ(Names("LandGem").size(), 3u);
  d.KnownRate = false;
  EXPECT_EQ(Names("LandGem"), (List{"Methane Generation Potential (Lo):", "Methame Generation Rate Constant (k):",
                                     "Concentration of NMOC (CNMOC):", "Average Annual Acceptance Rate (R):",
                                     "Age of Landfill (t):"}));
}

TEST_F(SetupTest, IndoorGroupsFollowTheSourceAndIntrusion) {
  Chemicals(3);
  indoor::IndoorRecord& r = indoor::IndoorRecords()[1];
  r.SourceType = 0;
  r.SoilLayerCount = 2;
  r.SoilLayers.resize(3);
  r.SoilLayers[1].TotalPorosity = MonteCarloMarker(0, 10, ".3", 4);
  frame::MonteCarloWindowSetup setup = SetupMonteCarloForm("Indoor Air Model", 1);
  ASSERT_EQ(setup.Variables.size(), 2u + 12u + 2u + 5u + 4u);
  EXPECT_EQ(setup.Variables[0], "Initial Soil Concentration (Cr)");
  EXPECT_EQ(setup.Variables[2], "Soil Porosity in Layer  1");
  EXPECT_EQ(setup.Means[2], ".3");
  EXPECT_EQ(setup.Variables[13], "Thickness of Layer  2");
  EXPECT_EQ(setup.Variables[14], "Pressure Differential between Soil Surface and Enclosed Space");
  EXPECT_EQ(setup.Variables[16], "Effective Vapor-Pressure Diffusion Coefficient through Crack (Dc)");

  r.SourceType = 1;
  r.HasCapillaryZone = -1;
  r.IntrusionType = 1;
  r.WallLayerCount = 1;
  r.WallLayers.resize(2);
  r.SourceSolution = 1;
  const List walls = Names("Indoor Air Model");
  const List tail(walls.begin() + 14, walls.end());
  EXPECT_EQ(tail, (List{"Volumetric Flow Rate of Soil Gas Into Building (Qs)", "Height of Capillary Zone",
                         "Soil Total Porosity in Capillary Zone", "Wall Porosity in Layer  1",
                         "Wall Moisture Content in Layer  1", "Wall Bulk Soil Density in Layer  1",
                         "Wall Layer Thickness in Layer  1", "Length of the Buidling (Lb)",
                         "Width of the Building (Wb)", "Height of the Building (Hb)", "Air Exchange Rate (ER)",
                         "Exposure Interval (tao)", "Initial Thickness of Contamination",
                         "Source-Building Separation at time = 0"}));

  r.SourceType = 2;
  indoor::SizeMixtureArrays(3, r);
  r.MixtureNames = {"", "Benzene", "Toluene", "Xylene"};
  r.MixtureInitialConcentrations = {"", "5", MonteCarloMarker(6, 10, "7", 2), "9"};
  UnloadMonteCarloWindow();
  setup = SetupMonteCarloForm("Indoor Air Model", 1);
  EXPECT_EQ(List(setup.Variables.begin(), setup.Variables.begin() + 5),
            (List{"Initial Concentration of Benzene", "Initial Concentration of Toluene",
                   "Initial Concentration of Xylene", "Volume of Contaminated Soil", "System Tempreture (Ts)"}));
  EXPECT_EQ(setup.Means[1], "7");
}

TEST_F(SetupTest, CountsDecideWhetherTheLoadedSetStays) {
  Chemicals(2);
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  SetupMonteCarloForm("Volatilization", 1);  // a store never used: rows made anew
  EXPECT_EQ(w.MonteCarloCounts, (std::array<std::int32_t, 2>{5, 5}));
  EXPECT_FALSE(w.MonteCarloDataLoaded);
  EXPECT_EQ(w.LastChemicalSlot, 2);
  StoreOf(Model::Volatilization).Counts = {5, 5};
  UnloadMonteCarloWindow();
  SetupMonteCarloForm("Volatilization", 2);
  EXPECT_TRUE(w.MonteCarloDataLoaded);
  EXPECT_EQ(LoadedMonteCarloWindow().Setup.Header, "Chem2");
  StoreOf(Model::Volatilization).Counts = {3, 3};
  const frame::MonteCarloWindowSetup other = SetupMonteCarloForm("Not a model", 1);
  EXPECT_TRUE(other.Variables.empty());
  EXPECT_EQ(other.Caption, "Monte Carlo Simulation (Not a model)");
  EXPECT_EQ(w.MonteCarloCounts, (std::array<std::int32_t, 2>{1, 1}));
  SetupMonteCarloForm("LandGem", 1);
  EXPECT_EQ(w.LastChemicalSlot, 1);
}

TEST_F(SetupTest, LandfillAgeBelowTimeSinceClosureIsRefused) {
  Chemicals(1);
  boxgas::LandGem().LandGemData.c = "12";
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  w.MonteCarloChemicalSlot = 1;
  w.MonteCarloCounts = {2, 2};
  w.MonteCarloInputRows.ReDim(2, 2);
  w.MonteCarloInputRows(2, 2) = {"Age of Landfill (t):", "20", "1", "30", "", "10", "Uniform", true};
  EXPECT_TRUE(CheckMonteCarloModel(platform::ShowMessage));  // another chemical slot
  w.MonteCarloInputRows(1, 1) = {"AGE OF LANDFILL (t):", "20", "12", "30", "", "10", "Uniform", true};
  EXPECT_TRUE(CheckMonteCarloModel(platform::ShowMessage));
  boxgas::LandGem().LandGemData.c = "15";
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(CheckMonteCarloModel(platform::ShowMessage));
  EXPECT_EQ(messages.Last().prompt,
            "Minimum/Maximum value of Age of Landfill is less than Time Since Closure (c) 15 years!\r\rPlease give "
            "the appropriate values for Minimum/Maximum of Age of Landfill.");
  EXPECT_EQ(messages.Last().style, platform::vbOKOnly + platform::vbCritical);
  w.MonteCarloInputRows(1, 1).Minimum = "16x";  // no number: nothing generated
  messages.Answer(platform::vbOK);
  EXPECT_FALSE(CheckMonteCarloModel(platform::ShowMessage));
}

}  // namespace
}  // namespace air::mctest
