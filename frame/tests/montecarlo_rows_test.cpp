#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "frame/montecarlo_workingset.h"

namespace frame {
namespace {

MonteCarloInput InputWith(const std::string& name, const std::string& mean, bool selected) {
  MonteCarloInput in;
  in.VariableName = name;
  in.Mean = mean;
  in.Minimum = "0.1";
  in.Maximum = "0.5";
  in.NumberOfTerms = "100";
  in.DistributionName = "Uniform";
  in.Selected = selected;
  return in;
}

TEST(MonteCarloRowTable, EveryTextAndFlagReadsBackAsSet) {
  // Texts of every length the packing spells in one, two and three length bytes, and bytes a text
  // file can hold anywhere in them.
  const std::string texts[] = {"", "x", std::string(127, 'a'), std::string(128, 'b'), std::string(20000, 'c'),
                               std::string("nul\0inside", 10), "\x80\xff\x7f", "caf\xc3\xa9, \"quoted\""};
  MonteCarloRowTable<MonteCarloInput> inputs;
  MonteCarloRowTable<MonteCarloStatistics> statistics;
  const int n = static_cast<int>(std::size(texts));
  inputs.ReDim(n, 2);
  statistics.ReDim(n, 2);
  for (int r = 0; r < n; ++r) {
    MonteCarloInput in;
    in.VariableName = texts[r];
    in.Variance = texts[(r + 3) % n];
    in.DistributionName = texts[(r + 5) % n];
    in.Selected = r % 2 == 1;
    inputs.Set(r, 2, in);
    MonteCarloStatistics st;
    st.Median = texts[r];
    st.StandardDeviation = texts[(r + 1) % n];
    st.Choice = texts[(r + 2) % n];
    st.HasResults = r % 3 == 0;
    statistics.Set(r, 1, st);
    EXPECT_EQ(inputs.Get(r, 2), in) << r;
    EXPECT_EQ(statistics.Get(r, 1), st) << r;
  }
  const MonteCarloRowTable<MonteCarloInput>& constInputs = inputs;
  EXPECT_EQ(constInputs(4, 2).VariableName.size(), 20000u);
  EXPECT_EQ(inputs(5, 2).VariableName, std::string("nul\0inside", 10));
  EXPECT_EQ(inputs.Get(n, 2), MonteCarloInput{});
  EXPECT_EQ(statistics.Get(0, 2), MonteCarloStatistics{});
  EXPECT_THROW(inputs.Get(n + 1, 0), RuntimeError);
  EXPECT_THROW(inputs.Set(0, 3, {}), RuntimeError);
}

TEST(MonteCarloRowTable, ReferencesStayTheCellsThroughOtherAccessAndSet) {
  MonteCarloRowTable<MonteCarloInput> rows;
  rows.ReDim(40, 3);
  for (int r = 1; r <= 40; ++r) rows.Set(r, 1, InputWith("variable " + std::to_string(r), std::to_string(r), false));
  MonteCarloInput& first = rows(1, 1);
  MonteCarloInput& second = rows(2, 1);
  for (int r = 3; r <= 40; ++r) rows(r, 1).Selected = true;  // opens many more cells
  first.Mean = "edited";
  rows.Set(2, 1, InputWith("replaced", "9", true));
  EXPECT_EQ(second.VariableName, "replaced");  // Set on a handed-out cell goes into that cell
  EXPECT_EQ(rows.Get(1, 1).Mean, "edited");
  EXPECT_TRUE(rows.Get(40, 1).Selected);
  second = MonteCarloInput{};
  EXPECT_EQ(rows.Get(2, 1), MonteCarloInput{});

  // A copy holds the values of that moment, handed-out cells included, and goes its own way.
  MonteCarloRowTable<MonteCarloInput> copy = rows;
  EXPECT_TRUE(copy == rows);
  first.Mean = "after the copy";
  EXPECT_EQ(copy.Get(1, 1).Mean, "edited");
  EXPECT_FALSE(copy == rows);
  copy(1, 1).Mean = "after the copy";
  EXPECT_TRUE(copy == rows);
  MonteCarloRowTable<MonteCarloInput> assigned;
  assigned = copy;
  EXPECT_TRUE(assigned == rows);
}

TEST(MonteCarloRowTable, ReDimKeepingRowsKeepsTheCommonSlotsOnlyWhileTheRowBoundStays) {
  MonteCarloRowTable<MonteCarloStatistics> rows;
  rows.ReDim(3, 2);
  MonteCarloStatistics st;
  st.VariableName = "Aquifer Porosity (n)";
  st.Median = " .31";
  st.HasResults = true;
  st.Choice = "Median";
  rows.Set(3, 1, st);
  rows(3, 2).Choice = "Nothing";
  rows.ReDimKeepingRows(3, 5);
  EXPECT_EQ(rows.SlotHigh(), 5);
  EXPECT_EQ(rows.Get(3, 1), st);
  EXPECT_EQ(rows.Get(3, 2).Choice, "Nothing");
  EXPECT_EQ(rows.Get(3, 5), MonteCarloStatistics{});
  rows.ReDimKeepingRows(3, 1);
  EXPECT_EQ(rows.Get(3, 1), st);
  EXPECT_FALSE(rows.Has(3, 2));
  rows.ReDimKeepingRows(4, 1);
  EXPECT_EQ(rows.Get(3, 1), MonteCarloStatistics{});
  rows.ReDim(-1, -1);
  EXPECT_FALSE(rows.Has(0, 0));
}

}  // namespace
}  // namespace frame
