// Putting the chosen statistics, means or markers back into the windows, records and grids.
#include "air/core/montecarlo/tests/fixture.h"
#include "air/core/registry.h"

namespace air::mctest {
namespace {

class PutBackTest : public MonteCarloTest {
 protected:
  void SetUp() override {
    MonteCarloTest::SetUp();
    Chemicals(3);
  }
  static std::string BoxMarker(const std::string& mean, int r) {
    return "Monte Carlo" + std::string(12, ' ') + "|" + mean + ":" + frame::Str(r);
  }
};

TEST_F(PutBackTest, BoxChoicesGoIntoRecordAndBox) {
  FakeWindow window;
  window.captions[{"EmissionPanel", 0}] = " Emission Rate ";
  window.captions[{"ModelPanel", 0}] = " Mean Annual Wind Speed";
  const struct {
    const char* choice;
    std::string text;
  } cases[] = {{"Minimum", "1.5"},
               {"MAXIMUM", "9.5"},
               {"Standard Deviation", "0.5"},
               {"Arithematic Mean", "4.25"},
               {"Geometric Mean", "3.75"},
               {"Median", "5.1235"},
               {"Variants", BoxMarker("2.5", 12)},
               {"variant", BoxMarker("2.5", 12)},
               {"Nothing", "2.5"},
               {"Arithmetic Mean", "typed"}};  // outside the list: the record keeps its text
  for (const auto& c : cases) {
    EmptyStore(Model::Box, 12, 3);
    Result(Model::Box, 12, 2, "Mean Annual Wind Speed", c.choice, " 2.5 ");
    boxgas::BoxRecordOf(2).WindSpeed = "typed";
    window.boxes.clear();
    PutBack("Box Model", 2, window);
    EXPECT_EQ(boxgas::BoxRecordOf(2).WindSpeed, c.text) << c.choice;
    EXPECT_EQ(window.Box("ModelPanel", 0), c.text) << c.choice;
    EXPECT_EQ(window.Box("EmissionPanel", 0), "<untouched>") << c.choice;
  }
  frame::MonteCarlo().MonteCarloGenerated = true;
  PutBack("Box Model", 2, window);
  EXPECT_TRUE(boxgas::Box().BoxSamplesChanged);
}

TEST_F(PutBackTest, RowWithoutResultsKeepsItsInput) {
  FakeWindow window;
  window.captions[{"panelParams", 2}] = " Embient Air Temperature (T)";
  EmptyStore(Model::Volatilization, 1, 3);
  Result(Model::Volatilization, 1, 1, "Embient Air Temperature (T)", "Minimum");
  StoreOf(Model::Volatilization).StatisticsRows(1, 1).HasResults = false;
  boxgas::VolatilRecordOf(1).AirTemperature = BoxMarker("293", 1);
  PutBack("Volatilization", 1, window);
  EXPECT_EQ(boxgas::VolatilRecordOf(1).AirTemperature, BoxMarker("293", 1));
  EXPECT_TRUE(window.boxes.empty());
}

TEST_F(PutBackTest, GaussianRowGoesToTheFirstOfferedCandidate) {
  FakeWindow window;
  window.captions[{"StackPanel", 2}] = " Exhaust Stack Height";
  window.captions[{"AirPanel", 2}] = " Mixing Height";
  window.captions[{"AirPanel", 3}] = " First Order Decay Rate";
  window.captions[{"AirPanel", 4}] = " Instant. Emission Period";
  window.captions[{"LinePanel", 0}] = " Effective Release Height";
  gaussian::GaussianRecord& g = gaussian::RecordOf(1);
  const struct {
    int type;
    const char* name;
    std::string group;
    int k;
  } cases[] = {{0, "Height", "StackPanel", 2},  // the stack height comes before the mixing height
               {2, "Height", "LinePanel", 0},   // no stack inputs for a line source
               {0, "Rate", "AirPanel", 3},
               {1, "Period", "AirPanel", 4},
               {1, "Rate", "", 0},              // a puff has no decay rate input
               {3, "Rate", "AirPanel", 3}};
  for (const auto& c : cases) {
    g.SourceType = c.type;
    EmptyStore(Model::Gaussian, 1, 3);
    Result(Model::Gaussian, 1, 1, c.name, "Minimum");
    window.boxes.clear();
    PutBack("Gaussian Model", 1, window);
    if (c.group.empty()) {
      EXPECT_TRUE(window.boxes.empty()) << c.type << c.name;
    } else {
      ASSERT_EQ(window.boxes.size(), 1u) << c.type << c.name;
      EXPECT_EQ(window.Box(c.group, c.k), "1.5") << c.type << c.name;
    }
  }
  // No results and an emission from a model: the record takes the emission text, the box not.
  EmptyStore(Model::Gaussian, 1, 3);
  g.Source = {-1, "42.5", 0, 1, "x.far", "Farmers"};
  window.boxes.clear();
  PutBack("Gaussian Model", 1, window);
  EXPECT_EQ(g.EmissionRate, "42.5");
  EXPECT_TRUE(window.boxes.empty());
}

TEST_F(PutBackTest, WindowOnlyFamilyMatchesTrimmedCaptions) {
  FakeWindow window;
  window.captions[{"Text1Panel", 5}] = "  Soil Porosity  ";
  window.captions[{"Text1Panel", 7}] = " soil porosity";
  window.captions[{"Text1Panel", 10}] = " Soil Porosity";  // beyond the Farmers boxes
  EmptyStore(Model::Farmers, 2, 3);
  Result(Model::Farmers, 1, 2, " Soil Porosity", "Minimum");
  Result(Model::Farmers, 2, 2, "Soil Porosity ", "Maximum");  // a later equal row overwrites
  PutBack("Farmers", 2, window);
  EXPECT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.Box("Text1Panel", 5), "9.5");
  window.boxes.clear();
  PutBack("T_Wang", 2, window);  // Thibodeaux-Hwang reaches box 11; its store is empty
  EXPECT_TRUE(window.boxes.empty());
}

TEST_F(PutBackTest, LandfillAcceptanceRatesAndYearBoxes) {
  FakeWindow window;
  window.captions[{"Text3Panel", 0}] = " Methane Generation Potential (Lo):";
  window.captions[{"Text3Panel", 6}] = " Methane Generation Potential (Lo):";
  boxgas::LandGemInputs& d = boxgas::LandGem().LandGemData;
  d.KnownRate = true;
  d.YearOpened = "1990";
  d.CurrentYear = "1992";
  d.AcceptanceRates = {"", "5", "6", "7"};
  EmptyStore(Model::LandGem, 2, 1);
  Result(Model::LandGem, 1, 1, "Acceptance Rate (1991)", "Variants", "6");
  Result(Model::LandGem, 2, 1, "Methane Generation Potential (Lo):", "Minimum");
  PutBack("LandGem", 3, window);  // chemical 1 whatever the caller passes
  EXPECT_EQ(d.AcceptanceRates[2], std::string(15, ' ') + "Monte Carlo" + std::string(10, ' ') + "|6: 1");
  EXPECT_EQ(d.AcceptanceRates[1], "5");
  EXPECT_EQ(window.Box("Text3Panel", 6), "1.5");
  EXPECT_EQ(window.Box("Text3Panel", 0), "<untouched>");
  EXPECT_EQ(window.yearBoxes, 0);
  EXPECT_EQ(window.refreshed, (std::vector<std::string>{"AccptRateGrid"}));

  StoreOf(Model::LandGem).StatisticsRows(1, 1).Choice = "Median";
  PutBack("LandGem", 1, window);
  EXPECT_EQ(d.AcceptanceRates[2], "5.1235");
  EXPECT_EQ(window.yearBoxes, 1);  // no marker this time

  d.KnownRate = false;
  window = FakeWindow{};
  window.captions[{"Text3Panel", 0}] = " Methane Generation Potential (Lo):";
  window.captions[{"Text3Panel", 6}] = " Methane Generation Potential (Lo):";
  PutBack("LandGem", 1, window);
  EXPECT_EQ(window.Box("Text3Panel", 0), "1.5");
  EXPECT_EQ(window.Box("Text3Panel", 6), "<untouched>");
  EXPECT_EQ(window.yearBoxes, -1);
  EXPECT_TRUE(window.refreshed.empty());
}

TEST_F(PutBackTest, IndoorBoxesLayersAndMixture) {
  FakeWindow window;
  window.captions[{"panelParams", 1}] = " System Tempreture (Ts):";
  window.captions[{"panelParams", 23}] = " System Tempreture (Ts):";
  indoor::IndoorRecord& r = indoor::IndoorRecords()[1];
  r.SoilLayerCount = 10;
  r.SoilLayers.resize(11);
  r.IntrusionType = 1;
  r.WallLayerCount = 1;
  r.WallLayers.resize(2);
  EmptyStore(Model::Indoor, 4, 3);
  Result(Model::Indoor, 1, 1, "Soil Porosity in Layer  10", "Variants", ".35");
  Result(Model::Indoor, 2, 1, "System Tempreture (Ts)", "Minimum");
  Result(Model::Indoor, 3, 1, "Wall Porosity in Layer  1", "Variants", ".2");
  Result(Model::Indoor, 4, 1, "Initial Concentration of Toluene", "Maximum");
  PutBack("Indoor Air Model", 1, window);
  EXPECT_EQ(r.SoilLayers[10].TotalPorosity, "Monte Carlo" + std::string(10, ' ') + "|.35: 1");
  EXPECT_EQ(r.SoilLayers[1].TotalPorosity, "");
  EXPECT_EQ(r.WallLayers[1].Porosity, std::string(6, ' ') + "Monte Carlo" + std::string(10, ' ') + "|.2: 3");
  EXPECT_EQ(window.Box("panelParams", 1), "1.5");
  EXPECT_EQ(window.Box("panelParams", 23), "<untouched>");
  EXPECT_EQ(window.refreshed, (std::vector<std::string>{"grdSoilLayers", "grdWallLayers"}));

  r.SourceType = 2;
  indoor::SizeMixtureArrays(3, r);
  r.MixtureNames = {"", "Benzene", "Toluene", "Xylene"};
  window = FakeWindow{};
  window.captions[{"panelParams", 1}] = " System Tempreture (Ts):";
  window.captions[{"panelParams", 23}] = " System Tempreture (Ts):";
  PutBack("Indoor Air Model", 1, window);
  EXPECT_EQ(r.MixtureInitialConcentrations[2], "9.5");
  EXPECT_EQ(window.Box("panelParams", 1), "<untouched>");
  EXPECT_EQ(window.Box("panelParams", 23), "1.5");
  EXPECT_EQ(window.refreshed.back(), "grdChemicals");
}

TEST_F(PutBackTest, SameParametersCopyToEveryOtherChemical) {
  FakeWindow window;
  window.captions[{"ModelPanel", 0}] = " Mean Annual Wind Speed";
  window.useSame = true;
  for (int c = 1; c <= 3; ++c) boxgas::BoxRecordOf(c).WindSpeed = std::to_string(c);
  boxgas::DimBoxArrays(3, 3, 1, 1);
  EmptyStore(Model::Box, 1, 3);
  StoreOf(Model::Box).Iterations = 3;
  StoreOf(Model::Box).Samples.ReDim(1, 2, 3);
  Result(Model::Box, 1, 2, "Mean Annual Wind Speed", "Variants", "2");
  StoreOf(Model::Box).Samples(1, 2, 2) = 7.5;
  PutBack("Box Model", 2, window);
  for (int c : {1, 3}) {
    EXPECT_EQ(boxgas::BoxRecordOf(c).WindSpeed, BoxMarker("2", 1)) << c;
    EXPECT_EQ(StoreOf(Model::Box).Samples(1, 2, c), 7.5) << c;
  }
}

TEST_F(PutBackTest, GenerateRunsSetUpWindowAndPutBack) {
  FakeWindow window;
  window.captions[{"panelParams", 3}] = " Wind Speed in Embient Air (Vw)";
  boxgas::VolatilRecordOf(2).WindSpeed = "300";
  int shown = 0;
  GenerateMonteCarlo("Volatilization", 2, window, [&](const frame::MonteCarloWindowSetup& setup) {
    ++shown;
    frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
    EXPECT_EQ(setup.Variables.back(), "Wind Speed in Embient Air (Vw)");
    EXPECT_EQ(w.MonteCarloChemicalSlot, 2);
    // What the window leaves after the user chose the minimum of the wind speed.
    w.MonteCarloInputRows.ReDim(5, 3);
    w.MonteCarloStatisticsRows.ReDim(5, 3);
    w.MonteCarloInputRows(4, 2) = {setup.Variables[3], setup.Means[3], "100", "500", "1", "10", "Uniform", true};
    w.MonteCarloStatisticsRows(4, 2) = {setup.Variables[3], "300", "120.5", "480", "300", "290", "50", true,
                                        "Minimum"};
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(boxgas::VolatilRecordOf(2).WindSpeed, "120.5");
  EXPECT_EQ(window.Box("panelParams", 3), "120.5");
  EXPECT_EQ(StoreOf(Model::Volatilization).InputRows(4, 2).Mean, "300");
  EXPECT_FALSE(LoadedMonteCarloWindow().Loaded);  // the window unloads when it is left
}

}  // namespace
}  // namespace air::mctest
