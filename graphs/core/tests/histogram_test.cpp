#include "graphs/core/histogram.h"

#include <gtest/gtest.h>

#include <numeric>

namespace charvo1 {
namespace {

// A Monte Carlo state of one variant holding values, with its own range.
Charvo1State OneVariant(const std::vector<double>& values, double min, double max, int bars) {
  Charvo1State s;
  s.MonteCarlo.VariantCount = 1;
  s.MonteCarlo.VariantSetCount = 1;
  s.MonteCarlo.MonteCarloVariantSet.Count = 1;
  s.MonteCarlo.MonteCarloVariantSet.Variants[1].Minimum = min;
  s.MonteCarlo.MonteCarloVariantSet.Variants[1].Maximum = max;
  s.MonteCarlo.MonteCarloVariantSet.Variants[1].VariantNumber = 1;
  s.MonteCarlo.MonteCarloTermCount = static_cast<int>(values.size());
  s.MonteCarlo.MonteCarloValues.Resize(1, static_cast<int>(values.size()));
  for (size_t t = 0; t < values.size(); ++t) s.MonteCarlo.MonteCarloValues(1, static_cast<int>(t) + 1) = values[t];
  s.Graph.BarOptions.BarCount = bars;
  s.Graph.CurveCount = 1;
  return s;
}

std::vector<double> Bars(const Charvo1State& s) {
  const Histogram& h = s.Graph.HistogramTable[1];
  return std::vector<double>(h.BarValues.begin() + 1, h.BarValues.begin() + 1 + s.Graph.BarOptions.BarCount);
}

TEST(HistogramTest, CountsIntoBarsWithInnerEdgesGoingToTheLowerBar) {
  Charvo1State s = OneVariant({1, 2, 3, 4}, 1, 4, 3);
  BuildHistograms(s);
  EXPECT_EQ(Bars(s), (std::vector<double>{2, 1, 1}));

  Charvo1State same = OneVariant({5, 5, 5}, 5, 5, 4);
  BuildHistograms(same);
  EXPECT_EQ(Bars(same), (std::vector<double>{3, 0, 0, 0}));

  Charvo1State unset = OneVariant({1, 2}, 1, 2, 0);
  BuildHistograms(unset);
  EXPECT_EQ(unset.Graph.BarOptions.BarCount, 10);
}

TEST(HistogramTest, EveryValueInsideTheRangeIsCountedDespiteRoundedEdges) {
  // 0.1 accumulated 7 times lies below 0.7: the maximum itself must still land in a bar.
  std::vector<double> values;
  for (int i = 0; i <= 700; ++i) values.push_back(i / 1000.0);
  values.push_back(-1);
  values.push_back(2);
  Charvo1State s = OneVariant(values, 0, 0.7, 7);
  BuildHistograms(s);
  const std::vector<double> bars = Bars(s);
  EXPECT_EQ(std::accumulate(bars.begin(), bars.end(), 0.0), 701);
  EXPECT_EQ(s.Graph.HistogramTable[1].BelowRangeCount, 1);
  EXPECT_EQ(s.Graph.HistogramTable[1].AboveRangeCount, 1);
}

TEST(HistogramTest, XRangeAppliesToEveryVariantUnlessBothEndsAreZero) {
  Charvo1State s = OneVariant({1, 6, 9}, 1, 9, 5);
  s.Graph.Axis.XStart = 0;
  s.Graph.Axis.XEnd = 5;
  BuildHistograms(s);
  EXPECT_EQ(s.Graph.HistogramTable[1].Maximum, 5);
  EXPECT_EQ(s.Graph.HistogramTable[1].AboveRangeCount, 2);
}

TEST(HistogramTest, TransformsStartFromTheRawCountsAndTheBelowRangeCount) {
  Charvo1State s = OneVariant({-5, 1, 2, 3, 4, 9}, 1, 4, 3);
  s.Graph.Axis.XStart = 1;
  s.Graph.Axis.XEnd = 4;
  BuildHistograms(s);
  SaveRawFrequencies(s);
  ComputeCumulativeFrequency(s);
  EXPECT_EQ(Bars(s), (std::vector<double>{3, 4, 5}));
  ComputePF(s);
  EXPECT_DOUBLE_EQ(Bars(s)[0], 2.0 / 6);
  ComputeCumulativePF(s);
  EXPECT_DOUBLE_EQ(Bars(s)[0], 3.0 / 6);
  ComputeComplementaryCumulativePF(s);
  EXPECT_DOUBLE_EQ(Bars(s)[2], 1.0 / 6);  // the above-range share
  ComputeFrequency(s);
  EXPECT_EQ(Bars(s), (std::vector<double>{2, 1, 1}));
}

TEST(HistogramTest, ProbabilitiesWithNoDrawsAreZero) {
  Charvo1State s = OneVariant({}, 0, 1, 4);
  BuildHistograms(s);
  SaveRawFrequencies(s);
  for (auto transform : {ComputePF, ComputeCumulativePF, ComputeComplementaryCumulativePF}) {
    transform(s);
    for (double v : Bars(s)) EXPECT_EQ(v, 0);
  }
}

TEST(HistogramTest, FrequencyAxisFitsTheBarsOfTheVariantShown) {
  struct Case {
    double max, yEnd, major, minor;
  };
  for (const Case c : {Case{7, 8, 2, 0.4}, Case{8, 10, 2, 0.4}, Case{37, 40, 10, 2}, Case{0.23, 0.4, 0.08, 0.016},
                       Case{0, 0.001, 0.0002, 0.00004}, Case{12000, 24000, 12000, 2400}}) {
    Charvo1State s = OneVariant({}, 0, 1, 2);
    s.Graph.HistogramTable.assign(2, Histogram{});
    s.Graph.HistogramTable[1].BarValues[2] = c.max;
    SetFrequencyAxis(s);
    EXPECT_DOUBLE_EQ(s.Graph.Axis.YEnd, c.yEnd) << c.max;
    EXPECT_DOUBLE_EQ(s.Graph.Axis.YMajorInterval, c.major) << c.max;
    EXPECT_NEAR(s.Graph.Axis.YMinorInterval, c.minor, 1e-12) << c.max;
    EXPECT_EQ(s.Graph.Axis.YStart, 0);
  }
}

TEST(HistogramTest, NiceFrequencyStepBands) {
  const std::pair<double, double> cases[] = {{0.0005, 0.001}, {0.005, 0.006}, {1, 1},       {1.0001, 2},
                                             {10, 4},         {49, 10},       {1500, 400},  {9999, 2000},
                                             {12000, 12000}};
  for (const auto& [x, step] : cases) EXPECT_DOUBLE_EQ(NiceFrequencyStep(x), step) << x;
}

}  // namespace
}  // namespace charvo1
