// Moving the models' stores to and from the working set: alignment, copy to the other chemicals.
#include "air/core/montecarlo/tests/fixture.h"
#include "air/core/registry.h"

namespace air::mctest {
namespace {

class StoresTest : public MonteCarloTest {
 protected:
  static std::vector<std::string> Names(Model m, int c) {
    const MonteCarloStore& s = StoreOf(m);
    std::vector<std::string> names;
    for (int r = 1; r <= s.Counts[0]; ++r) names.push_back(s.InputRows(r, c).VariableName);
    return names;
  }
  // Working set from the store, then back (what the window does when nothing changes).
  static void RoundTrip(const std::string& key) {
    LoadMonteCarloStore(key);
    SaveMonteCarloStore(key);
  }
};

TEST_F(StoresTest, NeverFilledStoreAndLandfillSingleChemical) {
  Chemicals(3);
  frame::MonteCarlo().MonteCarloIterations = 7;
  LoadMonteCarloStore("Gaussian Model");
  const frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  EXPECT_EQ(w.MonteCarloCounts, (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_EQ(w.MonteCarloIterations, 0);

  FillStore(Model::LandGem, {{"Lo", "k"}, {"x", "y"}}, 2);
  LoadMonteCarloStore("LandGem");
  EXPECT_EQ(w.MonteCarloInputRows.SlotHigh(), 1);
  EXPECT_EQ(w.MonteCarloSamples.SlotHigh(), 1);
  EXPECT_EQ(w.MonteCarloInputRows(2, 1).VariableName, "k");
  EXPECT_EQ(w.MonteCarloSamples(2, 2, 1), 122);
}

TEST_F(StoresTest, AlignmentGivesOneRowNumberPerName) {
  Chemicals(2);
  // Duplicates keep their first row; blank names (also all blanks) go; "A " is another name than "A".
  FillStore(Model::Indoor, {{"A", "B", "", "A"}, {"B", "C", "   ", "A "}}, 2);
  RoundTrip("Indoor Air Model");
  EXPECT_EQ(Names(Model::Indoor, 1), (std::vector<std::string>{"A", "B", "", ""}));
  EXPECT_EQ(Names(Model::Indoor, 2), (std::vector<std::string>{"", "B", "C", "A "}));
  const MonteCarloStore& s = StoreOf(Model::Indoor);
  EXPECT_EQ(s.StatisticsRows(3, 2).VariableName, "C");
  EXPECT_EQ(s.Samples(3, 2, 2), 222);  // chemical 2's row 2 moved to row 3 with its draws
  EXPECT_EQ(s.Samples(2, 1, 2), 211);
  EXPECT_EQ(s.InputRows(1, 1).Mean, "11");  // the first "A" of chemical 1, not row 4
  EXPECT_EQ(s.Samples(1, 2, 2), 0);
}

TEST_F(StoresTest, FullNameListLeavesTheStoreUnalignedAndStillCopies) {
  Chemicals(2);
  FillStore(Model::Farmers, {{"A", "B"}, {"C", "D"}}, 1);
  soil::Farmers().UseSameSoilData = true;  // window not open: chemical 1 is current
  RoundTrip("Farmers");
  EXPECT_EQ(Names(Model::Farmers, 1), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Names(Model::Farmers, 2), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(StoreOf(Model::Farmers).Samples(2, 1, 2), 121);
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(StoresTest, CowherdCopiesTheCurrentChemicalExceptItsOwnRows) {
  Chemicals(3);
  const std::vector<std::string> names = {" Soil Area", " Surface Concentration", " surface concentration"};
  FillStore(Model::Cowherd, {names, names, names}, 2);
  SetSoilEmissionWindowState([] { return SoilEmissionWindowState{2, true}; });
  RoundTrip("Cowherd");
  const MonteCarloStore& s = StoreOf(Model::Cowherd);
  for (int c : {1, 3}) {
    EXPECT_EQ(s.InputRows(1, c).Mean, "21") << c;
    EXPECT_EQ(s.Samples(1, 2, c), 212) << c;
    EXPECT_EQ(s.InputRows(2, c).Mean, std::to_string(c * 10 + 2)) << c;  // protected: its own
    EXPECT_EQ(s.Samples(2, 1, c), 100 * c + 21) << c;
    EXPECT_EQ(s.InputRows(3, c).Mean, "23") << c;  // other letter case is copied
  }
  EXPECT_EQ(frame::MonteCarlo().MonteCarloInputRows(1, 3).Mean, "31");  // the working set keeps its rows

  SetSoilEmissionWindowState([] { return SoilEmissionWindowState{2, false}; });
  FillStore(Model::Cowherd, {names, names, names}, 2);
  RoundTrip("Cowherd");
  EXPECT_EQ(s.InputRows(1, 3).Mean, "31");
}

TEST_F(StoresTest, PutBackCopiesFromItsChemicalWithoutAnOpenWindow) {
  Chemicals(3);
  const std::vector<std::string> names = {" Soil Porosity", " Total Soil Concentration (CT)"};
  FillStore(Model::Farmers, {names, names, names}, 1);
  soil::Farmers().UseSameSoilData = true;
  FakeWindow window;
  LoadMonteCarloStore("Farmers");
  ApplyMonteCarloStatistics("Farmers", 2, window);
  const MonteCarloStore& s = StoreOf(Model::Farmers);
  EXPECT_EQ(s.InputRows(1, 1).Mean, "21");
  EXPECT_EQ(s.InputRows(1, 3).Mean, "21");
  EXPECT_EQ(s.InputRows(2, 3).Mean, "32");
  StoreOf(Model::Farmers).InputRows(1, 1).Mean = "99";
  RoundTrip("Farmers");  // outside a put-back chemical 1 is the source
  EXPECT_EQ(s.InputRows(1, 2).Mean, "99");
}

TEST_F(StoresTest, JuryProtectsDiffusionAndInitialConcentration) {
  Chemicals(2);
  const std::vector<std::string> names = {"Diffusion Coefficient in Water", "Initial Concentration ", "Source Width"};
  FillStore(Model::Jury, {names, names}, 1);
  SetSoilEmissionWindowState([] { return SoilEmissionWindowState{1, true}; });
  RoundTrip("Jury");
  const MonteCarloStore& s = StoreOf(Model::Jury);
  EXPECT_EQ(s.InputRows(1, 2).Mean, "21");
  EXPECT_EQ(s.InputRows(2, 2).Mean, "22");
  EXPECT_EQ(s.InputRows(3, 2).Mean, "13");
}

TEST_F(StoresTest, ThibodeauxIterationsOverflowTheStore) {
  Chemicals(1);
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  w.MonteCarloCounts = {1, 1};
  w.MonteCarloIterations = 40000;
  messages.Answer(platform::vbOK);
  SaveMonteCarloStore("T_Wang");
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Overflow");
  EXPECT_EQ(StoreOf(Model::T_Wang).Counts[0], 1);
  EXPECT_EQ(StoreOf(Model::T_Wang).Iterations, 0);
}

TEST_F(StoresTest, ChemicalMissingFromTheStoreArrivesEmpty) {
  Chemicals(2);
  FillStore(Model::Volatilization, {{"Cg"}, {"Cg"}}, 1);
  Chemicals(3);
  LoadMonteCarloStore("Volatilization");
  const frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  EXPECT_EQ(w.MonteCarloInputRows(1, 2).VariableName, "Cg");
  EXPECT_EQ(w.MonteCarloInputRows(1, 3).VariableName, "");
  EXPECT_EQ(w.MonteCarloSamples(1, 1, 3), 0);
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(StoresTest, CoreCallsGoThroughTheInstalledTransfer) {
  Chemicals(2);
  FillStore(Model::Indoor, {{"", "A"}, {"A", ""}}, 1);
  TransferMonteCarloStore(Model::Indoor, true);
  TransferMonteCarloStore(Model::Indoor, false);
  EXPECT_EQ(Names(Model::Indoor, 1), (std::vector<std::string>{"A", ""}));
  EXPECT_EQ(Names(Model::Indoor, 2), (std::vector<std::string>{"A", ""}));
}

}  // namespace
}  // namespace air::mctest
