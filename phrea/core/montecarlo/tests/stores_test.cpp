// The nine stores and their transfers to and from the working set.
#include "test_support.h"

namespace phrea::montecarlo::testing {
namespace {

using StoresTest = MonteCarloSupportTest;

TEST_F(StoresTest, LoadingAnEmptyStoreClearsTheWorkingSet) {
  GeneratedSet({"a", "b"}, 3, "Nothing");
  LoadMonteCarloStore(state, "Two Dimensional");
  const frame::MonteCarloWorkingSet& ws = frame::MonteCarlo();
  EXPECT_EQ(ws.MonteCarloCounts[0], 0);
  EXPECT_EQ(ws.MonteCarloCounts[1], 0);
  EXPECT_EQ(ws.MonteCarloIterations, 1);
  EXPECT_EQ(ws.MonteCarloInputRows.RowHigh(), 0);
  EXPECT_EQ(ws.MonteCarloStatisticsRows.RowHigh(), 0);
  EXPECT_EQ(ws.MonteCarloSamples.TermHigh(), 0);
}

TEST_F(StoresTest, CountsBeyondSixteenBitsAreRefusedAndTheStoreKept) {
  GeneratedSet({"a"}, 2, "Nothing");
  SaveMonteCarloStore(state, "One Dimensional");
  for (int row : {0, 1}) {
    frame::MonteCarlo().MonteCarloCounts = {1, 1};
    frame::MonteCarlo().MonteCarloCounts[static_cast<size_t>(row)] = 32768;
    messages.Answer(platform::vbOK);
    SaveMonteCarloStore(state, "One Dimensional");
    EXPECT_NE(messages.Last().prompt.find("overflow"), std::string::npos) << messages.Last().prompt;
    EXPECT_EQ(state.MonteCarloStoreOf(ModelKind::OneDimensional).Counts, (std::array<std::int32_t, 2>{1, 1}));
  }
}

TEST_F(StoresTest, SaveKeepsDrawsOneToNMinusOneAndLoadGivesThemBack) {
  GeneratedSet({"Ground Water Darcy Velocity (V)", "Aquifer Porosity (n)"}, 4, "Variants");  // N = 5
  const frame::MonteCarloWorkingSet generated = frame::MonteCarlo();
  SaveMonteCarloStore(state, "One Dimensional");
  EXPECT_EQ(state.MonteCarloStoreOf(ModelKind::OneDimensional).Iterations, 5);
  EXPECT_EQ(state.MonteCarloStoreOf(ModelKind::OneDimensional).Counts[1], 2);
  EXPECT_EQ(StoreArrays(state, ModelKind::OneDimensional).Samples.TermHigh(), 4);  // the last draw is not kept
  EXPECT_EQ(StoredSample(state, ModelKind::OneDimensional, 2, 4), 24);
  EXPECT_THROW(StoredSample(state, ModelKind::OneDimensional, 2, 5), frame::RuntimeError);

  frame::MonteCarlo() = frame::MonteCarloWorkingSet{};
  LoadMonteCarloStore(state, "One Dimensional");
  const frame::MonteCarloWorkingSet& ws = frame::MonteCarlo();
  EXPECT_EQ(ws.MonteCarloIterations, 5);
  EXPECT_EQ(ws.MonteCarloSamples.TermHigh(), 4);
  for (int v = 1; v <= 2; ++v) {
    EXPECT_EQ(ws.MonteCarloInputRows(v, 1), generated.MonteCarloInputRows(v, 1));
    EXPECT_EQ(ws.MonteCarloStatisticsRows(v, 1), generated.MonteCarloStatisticsRows(v, 1));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(ws.MonteCarloSamples(v, k, 1), v * 10 + k);
    EXPECT_EQ(ws.MonteCarloSamples(v, 0, 1), 0);
  }
  EXPECT_EQ(ws.MonteCarloInputRows(0, 1), frame::MonteCarloInput{});
  // Other kinds are untouched.
  EXPECT_EQ(state.MonteCarloStoreOf(ModelKind::Multi1D).Counts[1], 0);
}

TEST_F(StoresTest, DispatchByExactModelNameAndMultiFlag) {
  GeneratedSet({"x"}, 2, "Nothing");
  for (const char* name : {"Unsaturated Two Dimensional", "Unsaturated", "one dimensional", ""}) {
    SaveMonteCarloStore(state, name);
    for (const MonteCarloStore& store : state.MonteCarloStores) EXPECT_EQ(store.Counts[1], 0) << name;
  }
  state.IsMultiChemical = true;
  SaveMonteCarloStore(state, "Time Varying");
  EXPECT_EQ(state.MonteCarloStoreOf(ModelKind::TimeVarying).Counts[1], 1);
  SaveMonteCarloStore(state, "Unsaturated One Dimensional");
  EXPECT_EQ(state.MonteCarloStoreOf(ModelKind::MultiUnsaturated).Counts[1], 1);
  EXPECT_EQ(state.MonteCarloStoreOf(ModelKind::Unsaturated).Counts[1], 0);
}

TEST_F(StoresTest, SmallerSetReplacesTheStoreWhole) {
  GeneratedSet({"a", "b", "c"}, 2, "Nothing");
  SaveMonteCarloStore(state, "Three Dimensional");
  GeneratedSet({"d"}, 2, "Nothing");
  SaveMonteCarloStore(state, "Three Dimensional");
  EXPECT_EQ(StoreArrays(state, ModelKind::ThreeDimensional).StatisticsRows.RowHigh(), 1);
  EXPECT_EQ(StoreArrays(state, ModelKind::ThreeDimensional).StatisticsRows(1, 1).VariableName, "d");
}

TEST_F(StoresTest, DrawsBeyondTheSixteenBitCounterStopAfterTheFirstRowWithOverflow) {
  // 32 766 draws per variable move whole.
  GeneratedSet({"a", "b"}, frame::kMaxMonteCarloTerms, "Variants");
  SaveMonteCarloStore(state, "One Dimensional");
  EXPECT_TRUE(messages.Boxes().empty());
  EXPECT_EQ(StoredSample(state, ModelKind::OneDimensional, 2, frame::kMaxMonteCarloTerms),
            20 + frame::kMaxMonteCarloTerms);

  // One more: the first row and all its draws, then the overflow; the second row stays empty.
  const int draws = frame::kMaxMonteCarloTerms + 1;
  GeneratedSet({"a", "b"}, draws, "Variants");
  messages.Answer(platform::vbOK);
  SaveMonteCarloStore(state, "Two Dimensional");
  ASSERT_EQ(messages.Boxes().size(), 1u);
  EXPECT_EQ(messages.Last().title, "Overflow");
  const MonteCarloStore& store = StoreArrays(state, ModelKind::TwoDimensional);
  EXPECT_EQ(store.Counts[1], 2);
  EXPECT_EQ(store.Iterations, draws + 1);
  EXPECT_EQ(store.InputRows(2, 1).VariableName, "b");
  EXPECT_EQ(store.StatisticsRows(1, 1).VariableName, "a");
  EXPECT_EQ(store.Samples(1, draws, 1), 10 + draws);
  EXPECT_EQ(store.StatisticsRows(2, 1), frame::MonteCarloStatistics{});
  EXPECT_EQ(store.Samples(2, 1, 1), 0);
}

}  // namespace
}  // namespace phrea::montecarlo::testing
