#include "graphs/core/histogram.h"

#include <algorithm>
#include <cmath>

#include "base/basic.h"

namespace charvo1 {

namespace {

int Bars(const Charvo1State& s) { return std::clamp(s.Graph.BarOptions.BarCount, 1, kMaxBars); }

// The variants of every group in order, with their running number from 1.
template <typename F>
void ForEachVariant(Charvo1State& s, F&& f) {
  const VariantSet& set = s.MonteCarlo.MonteCarloVariantSet;
  const int groups = std::max(s.MonteCarlo.VariantSetCount, set.Count > 0 ? 1 : 0);
  int i = 0;
  for (int group = 1; group <= std::min(groups, 1); ++group)
    for (int k = 1; k <= std::min(set.Count, kMaxVariants); ++k) f(++i, set.Variants[k]);
}

int SlotOf(const Charvo1State& s, int running, const MonteCarloVariant& v) {
  const int a = v.VariantNumber > 0 ? v.VariantNumber : running;
  return a < static_cast<int>(s.Graph.HistogramTable.size()) ? a : 0;
}

template <typename F>
void Transform(Charvo1State& s, F&& value) {
  GraphModel& m = s.Graph;
  const int bars = Bars(s);
  const size_t n = std::min(m.HistogramTable.size(), m.RawHistogramTable.size());
  for (size_t a = 1; a < n; ++a) {
    const Histogram& raw = m.RawHistogramTable[a];
    double running = raw.BelowRangeCount;
    for (int b = 1; b <= bars; ++b) {
      running += raw.BarValues[b];
      m.HistogramTable[a].BarValues[b] = value(raw.BarValues[b], running);
    }
  }
}

// A fraction of the draws; with no draws every fraction is 0.
double Fraction(double count, int draws) { return draws > 0 ? count / draws : 0; }

}  // namespace

void BuildHistograms(Charvo1State& s) {
  GraphModel& m = s.Graph;
  if (m.BarOptions.BarCount == 0) m.BarOptions.BarCount = 10;
  m.BarOptions.BarCount = Bars(s);
  const int bars = m.BarOptions.BarCount;
  m.HistogramTable.assign(static_cast<size_t>(std::max(s.MonteCarlo.VariantCount, 0)) + 1, Histogram{});
  ForEachVariant(s, [&](int i, const MonteCarloVariant& v) {
    if (i >= static_cast<int>(m.HistogramTable.size())) return;
    Histogram& h = m.HistogramTable[i];
    h.Minimum = m.Axis.XStart;
    h.Maximum = m.Axis.XEnd;
    if (h.Minimum == 0 && h.Maximum == 0) {
      h.Minimum = v.Minimum;
      h.Maximum = v.Maximum;
    }
    const double w = (h.Maximum - h.Minimum) / bars;
    h.BarEdges[1] = h.Minimum;
    for (int b = 2; b <= bars + 1; ++b) {
      h.BarEdges[b] = h.BarEdges[b - 1] + w;
      if (h.BarEdges[b] > h.Maximum) h.BarEdges[b] = h.Maximum;
    }
  });
  CountValuesIntoBars(s);
}

void CountValuesIntoBars(Charvo1State& s) {
  GraphModel& m = s.Graph;
  const int bars = Bars(s);
  const Array2<double>& values = s.MonteCarlo.MonteCarloValues;
  const int n = std::min(s.MonteCarlo.MonteCarloTermCount, values.Columns());
  ForEachVariant(s, [&](int i, const MonteCarloVariant& v) {
    const int a = SlotOf(s, i, v);
    if (a == 0) return;
    Histogram& h = m.HistogramTable[a];
    if (h.Minimum == 0 && h.Maximum == 0) {
      h.Minimum = v.Minimum;
      h.Maximum = v.Maximum;
    }
    h.BelowRangeCount = 0;
    h.AboveRangeCount = 0;
    h.BarValues.fill(0);
    if (a > values.Rows()) return;
    for (int t = 1; t <= n; ++t) {
      const double x = values(a, t);
      if (x < h.Minimum) {
        ++h.BelowRangeCount;
      } else if (x > h.Maximum) {
        ++h.AboveRangeCount;
      } else {
        // A value between the accumulated last edge and Maximum (a rounding error) goes to the
        // last bar, so that every value of the range is counted.
        int b = 1;
        while (b < bars && !(x <= h.BarEdges[b + 1])) ++b;
        h.BarValues[b] += 1;
      }
    }
  });
  m.Pointer = MousePointer::Normal;
}

void SaveRawFrequencies(Charvo1State& s) {
  GraphModel& m = s.Graph;
  const int bars = Bars(s);
  m.RawHistogramTable.assign(m.HistogramTable.size(), Histogram{});
  for (size_t a = 1; a < m.HistogramTable.size(); ++a) {
    const Histogram& h = m.HistogramTable[a];
    Histogram& r = m.RawHistogramTable[a];
    r.BelowRangeCount = h.BelowRangeCount;
    r.AboveRangeCount = h.AboveRangeCount;
    for (int b = 1; b <= bars; ++b) r.BarValues[b] = h.BarValues[b];
  }
}

void ComputeFrequency(Charvo1State& s) {
  Transform(s, [](double r, double) { return r; });
}
void ComputeCumulativeFrequency(Charvo1State& s) {
  Transform(s, [](double, double c) { return c; });
}
void ComputePF(Charvo1State& s) {
  const int n = s.MonteCarlo.MonteCarloTermCount;
  Transform(s, [n](double r, double) { return Fraction(r, n); });
}
void ComputeCumulativePF(Charvo1State& s) {
  const int n = s.MonteCarlo.MonteCarloTermCount;
  Transform(s, [n](double, double c) { return Fraction(c, n); });
}
void ComputeComplementaryCumulativePF(Charvo1State& s) {
  const int n = s.MonteCarlo.MonteCarloTermCount;
  Transform(s, [n](double, double c) { return n > 0 ? 1 - c / n : 0; });
}

void ApplyPlotTypeTransform(Charvo1State& s, int plotType) {
  switch (plotType) {
    case 10: ComputeFrequency(s); break;
    case 20: ComputeCumulativeFrequency(s); break;
    case 30: ComputePF(s); break;
    case 40: ComputeCumulativePF(s); break;
    case 50: ComputeComplementaryCumulativePF(s); break;
    default: break;
  }
}

double MaxFrequency(const Charvo1State& s) {
  const GraphModel& m = s.Graph;
  double top = 0;
  const int v = m.CurveCount;
  if (v < 1 || v >= static_cast<int>(m.HistogramTable.size())) return 0;
  for (int b = 1; b <= Bars(s); ++b) top = std::max(top, m.HistogramTable[v].BarValues[b]);
  return top;
}

double NiceFrequencyStep(double x) {
  if (x <= 1) {
    static const double steps[] = {0.001, 0.002, 0.004, 0.006, 0.008, 0.01, 0.02, 0.04,
                                   0.06,  0.08,  0.1,   0.2,   0.4,   0.6,  0.8,  1};
    for (double step : steps)
      if (step >= x) return step;
    return 1;
  }
  if (x < 10) return 2;
  if (x < 20) return 4;
  if (x < 50) return 10;
  if (x < 100) return 20;
  if (x < 200) return 40;
  if (x < 500) return 100;
  if (x < 1000) return 200;
  if (x < 1500) return 300;
  if (x < 2000) return 400;
  if (x < 5000) return 1000;
  if (x < 10000) return 2000;
  return x;
}

void SetFrequencyAxis(Charvo1State& s) {
  AxisAttributes& a = s.Graph.Axis;
  a.YStart = 0;
  a.YEnd = MaxFrequency(s);
  const double step = NiceFrequencyStep(a.YEnd);
  a.YMajorInterval = step;
  a.YMinorInterval = step / 5;
  if (step > 1) {
    const long long whole = frame::RoundHalfEven(a.YEnd), stepWhole = frame::RoundHalfEven(step);
    a.YEnd = a.YEnd + step - static_cast<double>(stepWhole > 0 ? whole % stepWhole : 0);
  } else {
    a.YEnd = step;
    a.YMajorInterval = step / 5;
    a.YMinorInterval = step / 25;
  }
}

void RebuildBarChart(Charvo1State& s) {
  BuildHistograms(s);
  SaveRawFrequencies(s);
  ApplyPlotTypeTransform(s, s.Graph.MonteCarloPlotType);
  SetFrequencyAxis(s);
}

const char* PlotTypeAxisLabel(int plotType) {
  switch (plotType) {
    case 20: return "Cumulative Frequency";
    case 30: return "Probability Function";
    case 40: return "Cumulative Probability Function";
    case 50: return "Complementary Cumulative Probability Function";
    default: return "Frequency";
  }
}

bool PlotTypeIsProbability(int plotType) { return plotType == 30 || plotType == 40 || plotType == 50; }

}  // namespace charvo1
