// The "Monte Carlo" family of the plot-file reader: generated samples of one or more variants, and
// the per-draw results (concentrations, emissions, cumulative volatilization flux) of a model.
#include <cmath>
#include <vector>

#include "graphs/core/graph_defaults.h"
#include "graphs/core/graph_utils.h"
#include "graphs/core/reader_internal.h"
#include "base/basic.h"
#include "base/message.h"

namespace charvo1::detail {

using frame::Contains;
using frame::CRLF;
using frame::LCase;
using frame::Trim;

namespace {

std::string F(double v) { return FormatGraphNumber(v); }

void FillMonteList(GraphModel& g, const MonteCarloVariant& v) {
  g.MonteList.clear();
  g.MonteList.push_back("MONTE CARLO STATISTICS");
  g.MonteList.push_back("Maximum            " + F(v.Maximum));
  g.MonteList.push_back("Minimum            " + F(v.Minimum));
  g.MonteList.push_back("Mean               " + F(v.Mean));
  g.MonteList.push_back("Variance           " + F(v.Variance));
  g.MonteList.push_back("Standard Deviation " + F(v.StandardDeviation));
}

void SetStatisticsFootnotes(GraphTexts& t, const MonteCarloVariant& v) {
  t.CenterFootnote = "Mean = " + F(v.Mean) + CRLF + "Maximum = " + F(v.Maximum) + ", Minimum = " + F(v.Minimum);
  t.RightFootnote = "Variance = " + F(v.Variance) + CRLF + "Standard Deviation = " + F(v.StandardDeviation);
}

void SetStatisticsBox(MonteCarloData& mc, const MonteCarloVariant& v) {
  StatisticsBox& b = mc.StatisticsBoxValues;
  b.TermCount = mc.MonteCarloTermCount;
  b.Minimum = v.Minimum;
  b.Maximum = v.Maximum;
  b.Mean = v.Mean;
  b.Variance = v.Variance;
  b.StandardDeviation = v.StandardDeviation;
}

void ShowNoValues(ReaderHost& host) {
  host.ShowMessage(kNoValuesText, frame::vbOKOnly + frame::vbExclamation, kNoValuesTitle);
}

// Stores the header texts that follow `current` up to and including the blank line ending them.
void ReadMonteCarloHeaderTexts(PlotData& p, PlotInput& in, std::string current) {
  for (int s = 1; !Trim(current).empty(); ++s) {
    current = in.ReadLine();
    StoreHeaderLine(p, s, current);
    if (Contains(current, "Data File Name")) p.DataFileName = HeaderValue(current);
  }
}

// Values of the one variable of a model file, their extremes, mean, variance and deviation.
// One value gives variance 0; no value gives zero figures and the "no values" message.
void ReadOneVariable(MonteCarloData& mc, PlotInput& in, ReaderHost& host) {
  MonteCarloVariant& v = mc.MonteCarloVariantSet.Variants[1];
  const int m = mc.MonteCarloTermCount;
  v.Mean = 0;
  for (int k = 1; k <= m; ++k) {
    const double value = in.ReadNumber();
    mc.MonteCarloValues(1, k) = value;
    if (k == 1) {
      v.Minimum = v.Maximum = value;
    } else if (value < v.Minimum) {
      v.Minimum = value;
    } else if (value > v.Maximum) {
      v.Maximum = value;
    }
    v.Mean += value;
  }
  if (m < 1) {
    v.Mean = v.Variance = v.StandardDeviation = 0;
    ShowNoValues(host);
    return;
  }
  v.Mean /= m;
  double sum = 0;
  for (int k = 1; k <= m; ++k) sum += (mc.MonteCarloValues(1, k) - v.Mean) * (mc.MonteCarloValues(1, k) - v.Mean);
  v.Variance = m > 1 ? sum / (m - 1) : 0;
  v.StandardDeviation = std::sqrt(v.Variance);
}

void FinishFrequencyChart(Charvo1State& s, ReaderHost& host) {
  const MonteCarloVariant& v = s.MonteCarlo.MonteCarloVariantSet.Variants[1];
  AxisAttributes& a = s.Graph.Axis;
  host.BuildHistograms(s);
  host.SaveRawFrequencies(s);
  a.XStart = v.Minimum;
  a.XEnd = v.Maximum;
  a.XMajorInterval = (a.XEnd - a.XStart) / s.Graph.BarOptions.BarCount;
  a.XMinorInterval = a.XMajorInterval;
  s.Graph.CurveCount = 1;
  host.SetFrequencyAxis(s);
}

void StartModelBranch(Charvo1State& s, PlotInput& in) {
  MonteCarloData& mc = s.MonteCarlo;
  s.Graph.Menus.PlotTypeVisible = false;
  s.Graph.Menus.MonteCarloPlotTypeVisible = true;
  mc.VariantSetCount = 1;
  mc.VariantCount = 1;
  mc.MonteCarloTermCount = CountOf(HeaderValue(in.ReadLine()));
  CheckFits(in, static_cast<size_t>(mc.MonteCarloTermCount < 0 ? 0 : mc.MonteCarloTermCount));
  mc.MonteCarloValues.Resize(1, mc.MonteCarloTermCount);
}

void ReadEmissions(Charvo1State& s, PlotInput& in, ReaderHost& host) {
  MonteCarloData& mc = s.MonteCarlo;
  GraphTexts& t = s.Graph.Texts;
  VariantSet& set = mc.MonteCarloVariantSet;
  StartModelBranch(s, in);
  const std::string typeWord = HeaderValue(mc.MonteCarloTypeLine);
  t.LeftFootnote = in.ReadLine() + CRLF + "Number of Monte Carlo Terms:" + frame::Str(mc.MonteCarloTermCount);
  const std::string subject = in.ReadLine();
  set.Title = frame::InStr(subject, ":") > 0 ? HeaderValue(subject) : Trim(subject);
  t.Title = frame::RTrim(set.Title) + " " + typeWord;
  set.Count = 1;
  set.Variants[1].VariantNumber = 1;
  ReadMonteCarloHeaderTexts(s.Plot, in, in.ReadLine());

  ReadOneVariable(mc, in, host);
  const MonteCarloVariant& v = set.Variants[1];
  FillMonteList(s.Graph, v);
  SetStatisticsFootnotes(t, v);
  SetStatisticsBox(mc, v);
  RoundVariantRange(set);

  const std::string unit = GetEmissionUnit(s.Plot);
  t.XAxisLabel = "Range of  " + typeWord + (unit.empty() ? std::string(" Values") : " Values (" + unit + ")");
  t.YAxisLabel = "Frequency";
  const std::string title = GetTitleText(s.Plot);
  if (!title.empty()) t.Title = title;
  FinishFrequencyChart(s, host);
}

void ReadConcentrations(Charvo1State& s, PlotInput& in, ReaderHost& host) {
  MonteCarloData& mc = s.MonteCarlo;
  GraphTexts& t = s.Graph.Texts;
  VariantSet& set = mc.MonteCarloVariantSet;
  StartModelBranch(s, in);
  const std::string terms = "Number of Monte Carlo Terms:" + frame::Str(mc.MonteCarloTermCount);
  t.LeftFootnote = in.ReadLine() + CRLF;
  const std::string subject = in.ReadLine();
  set.Title = HeaderValue(subject);
  t.Title = Contains(set.Title, "Unsaturated") ? "Unsaturated Marino Model Concentrations"
                                               : frame::RTrim(set.Title) + " Concentrations";
  set.Count = 1;
  set.Variants[1].VariantNumber = 1;
  ReadMonteCarloHeaderTexts(s.Plot, in, subject);

  ReadOneVariable(mc, in, host);
  const MonteCarloVariant& v = set.Variants[1];
  FillMonteList(s.Graph, v);

  for (const std::string& slot : s.Plot.HeaderLines) {
    if (Contains(LCase(slot), "initial concentration")) {
      t.LeftFootnote += Trim(slot) + CRLF;
      break;
    }
  }
  for (const std::string& slot : s.Plot.HeaderLines) {
    if (Contains(LCase(slot), "contaminant conc")) {
      t.LeftFootnote += Trim(slot) + CRLF;
      mc.ContaminantConcentrationSeen = true;
      break;
    }
  }
  if (Contains(t.LeftFootnote, "Gaussian") || Contains(t.LeftFootnote, "Air Box") ||
      Contains(t.LeftFootnote, "Jury Unsaturated")) {
    t.LeftFootnote += terms;
    SetStatisticsFootnotes(t, v);
  } else {
    t.CenterFootnote = terms + CRLF + "Maximum = " + F(v.Maximum) + ", Minimum = " + F(v.Minimum);
    t.RightFootnote = "Mean = " + F(v.Mean) + ", Variance = " + F(v.Variance) + CRLF +
                      "Standard Deviation = " + F(v.StandardDeviation);
  }
  SetStatisticsBox(mc, v);
  RoundVariantRange(set);

  const std::string unit = GetConcentrationUnit(s.Plot);
  const std::string& st = set.Title;
  if (Contains(st, "One Dimensional") || Contains(st, "Two Dimensional") || Contains(st, "Three Dimensional") ||
      Contains(st, "Unsaturated")) {
    t.XAxisLabel = mc.ContaminantConcentrationSeen ? "Range of Concentration Values (" + unit + ")"
                                                   : "Range of Concentration Values (C/Co)";
  } else {
    t.XAxisLabel = unit.empty() ? "Range of Concentration Values" : "Range of Concentration Values (" + unit + ")";
  }
  t.YAxisLabel = "Frequency";
  const std::string title = GetTitleText(s.Plot);
  if (!title.empty()) t.Title = title;
  FinishFrequencyChart(s, host);
}

void ReadGenerated(Charvo1State& s, PlotInput& in, ReaderHost& host) {
  MonteCarloData& mc = s.MonteCarlo;
  GraphModel& g = s.Graph;
  VariantSet& set = mc.MonteCarloVariantSet;
  g.Menus.PlotTypeVisible = false;
  g.Menus.MonteCarloPlotTypeVisible = true;
  mc.VariantSetCount = 1;
  const int n = mc.VariantCount = CountOf(HeaderValue(in.ReadLine()));
  const int m = mc.MonteCarloTermCount = CountOf(HeaderValue(in.ReadLine()));
  // Variants without terms, or terms without variants, hold no value: the file is damaged. Every
  // variant takes a line of its own besides its values.
  if ((n > 0) != (m > 0)) throw frame::RuntimeError(frame::ErrInputPastEnd);
  const size_t variants = static_cast<size_t>(n < 0 ? 0 : n);
  CheckFits(in, variants * static_cast<size_t>(m < 0 ? 0 : m) + variants);
  mc.MonteCarloValues.Resize(n, m);
  mc.VariantLines.Resize(n, kVariantLineSlots);
  set.Count = n;
  if (n > 1) g.Menus.VariantEnabled = true;

  g.Chooser.variantLB.clear();
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i) {
    std::string line = in.ReadLine();
    names.push_back(HeaderValue(line));
    g.Chooser.variantLB.push_back(frame::Str(i) + ": " + names.back());
    MonteCarloVariant dropped;  // statistics of variants beyond the 20th are not kept
    MonteCarloVariant& v = i <= kMaxVariants ? set.Variants[static_cast<size_t>(i)] : dropped;
    for (int j = 1; !Contains(LCase(line), "simulation output"); ++j) {
      if (j <= kVariantLineSlots) mc.VariantLines(i, j) = line;
      const std::string lower = LCase(line);
      const double number = LeadingNumber(HeaderValue(line));
      if (Contains(lower, "minimum")) v.Minimum = number;
      if (Contains(lower, "maximum")) v.Maximum = number;
      if (Contains(lower, "arith")) v.Mean = number;
      if (Contains(lower, "geom")) v.GeometricMean = number;
      if (Contains(lower, "standard deviation")) {
        v.StandardDeviation = number;
        v.Variance = number * number;
      }
      if (Contains(lower, "median")) v.Median = number;
      line = in.ReadLine();
    }
    for (int k = 1; k <= m; ++k) {
      const double value = in.ReadNumber();
      mc.MonteCarloValues(i, k) = value;
      if (v.Minimum > value) v.Minimum = value;
      if (!(v.Maximum >= value)) v.Maximum = value;
    }
    v.VariantNumber = i;
  }
  in.ReadLine();  // "[End File]"
  if (n < 1 || m < 1) ShowNoValues(host);

  const MonteCarloVariant& v = set.Variants[1];
  GraphTexts& t = g.Texts;
  t.XAxisLabel = "Range of Values";
  t.YAxisLabel = "Frequency";
  host.BuildHistograms(s);
  host.SaveRawFrequencies(s);
  if (g.BarOptions.ShowStatistics) FillMonteList(g, v);
  t.LeftFootnote = std::string("Monte Carlo Simulation Model") + CRLF + "Number of Monte Carlo Terms: " + frame::Str(m);
  SetStatisticsFootnotes(t, v);
  SetStatisticsBox(mc, v);
  if (n == 1) {
    AxisAttributes& a = g.Axis;
    a.XStart = v.Minimum;
    a.XEnd = v.Maximum;
    a.XMajorInterval = (a.XEnd - a.XStart) / g.BarOptions.BarCount;
    a.XMinorInterval = a.XMajorInterval;
    g.CurveCount = 1;
    host.SetFrequencyAxis(s);
    t.Title = names[0];
    for (int j = 1; j <= kVariantLineSlots; ++j) StoreHeaderLine(s.Plot, j, mc.VariantLines(1, j));
  } else if (n > 1) {
    g.Chooser.SelectedIndex = 0;
    g.Pointer = MousePointer::Normal;
    host.ShowVariantChooser(s);
  }
}

}  // namespace

void ReadMonteCarlo(Charvo1State& s, PlotInput& in, ReaderHost& host) {
  GraphModel& g = s.Graph;
  g.GraphType = kGraphMonteCarlo;
  g.BarOptions.BarColor = 255;
  s.Plot.DataDimension = 1;
  s.Plot.YTermCount = s.Plot.ZTermCount = 1;
  g.Menus.LegendItemVisible = false;
  g.Menus.LineItemCaption = "Bar Properties";
  g.BarOptions.BarFillStyle = 3;
  const std::string& type = s.MonteCarlo.MonteCarloTypeLine = in.ReadLine();
  if (type == "Type: Generated")
    ReadGenerated(s, in, host);
  else if (type == "Type: Emissions" || type == "Type: Cumulative Volatilization Flux")
    ReadEmissions(s, in, host);
  else if (type == "Type: Concentrations")
    ReadConcentrations(s, in, host);
}

}  // namespace charvo1::detail
