#include "graphs/core/plot_dump.h"

#include <sstream>

#include "graphs/core/graph_defaults.h"
#include "graphs/core/graph_utils.h"
#include "base/basic.h"

namespace charvo1 {

namespace {

// A text in double quotes with its control characters visible.
std::string Q(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '"') out += "\\\"";
    else if (c == '\0') out += "\\0";
    else out += c;
  }
  return out + "\"";
}

std::string N(double v) { return frame::ShortestText(v); }

std::string Axis(const AxisAttributes& a) {
  return "X " + N(a.XStart) + " to " + N(a.XEnd) + " major " + N(a.XMajorInterval) + " minor " + N(a.XMinorInterval) +
         "; Y " + N(a.YStart) + " to " + N(a.YEnd) + " major " + N(a.YMajorInterval) + " minor " +
         N(a.YMinorInterval);
}

void Vector(std::ostringstream& o, const char* name, const Array1<double>& v) {
  o << name << " (" << v.Count() << "):";
  for (int i = 1; i <= v.Count(); ++i) o << ' ' << N(v(i));
  o << '\n';
}

}  // namespace

int RecordingHost::ReportError(const frame::RuntimeError& error, const std::string& fileName) {
  // The file by its name only, so that a dump does not depend on the folder it was read from.
  const frame::ErrorMessage r = frame::ErrorMessageOf(frame::ErrorRecord::Of(error), FileNameFromPath(fileName));
  std::string e = "ReportError " + std::to_string(error.number());
  if (r.Shown) e += ": box " + Q(r.Title) + " " + Q(r.Text);
  Events.push_back(e);
  return r.Answer;
}

void RecordingHost::ShowMessage(const std::string& prompt, int style, const std::string& title) {
  Events.push_back("MsgBox " + std::to_string(style) + " " + Q(title) + " " + Q(prompt));
}

void RecordingHost::BuildHistograms(Charvo1State& s) {
  if (s.Graph.BarOptions.BarCount == 0) s.Graph.BarOptions.BarCount = 10;
  Events.push_back("BuildHistograms with X " + N(s.Graph.Axis.XStart) + " to " + N(s.Graph.Axis.XEnd));
}

void RecordingHost::SaveRawFrequencies(Charvo1State&) { Events.push_back("SaveRawFrequencies"); }

void RecordingHost::SetFrequencyAxis(Charvo1State& s) { Events.push_back("SetFrequencyAxis: " + Axis(s.Graph.Axis)); }

void RecordingHost::ShowVariantChooser(Charvo1State& s) {
  Events.push_back("ShowVariantChooser selected " + std::to_string(s.Graph.Chooser.SelectedIndex));
}

std::string DumpState(const Charvo1State& s, const std::vector<std::string>& events) {
  std::ostringstream o;
  const PlotData& p = s.Plot;
  const GraphModel& g = s.Graph;
  const MonteCarloData& mc = s.MonteCarlo;
  o << "[events]\n";
  for (const std::string& e : events) o << e << '\n';
  o << "[plot]\n";
  o << "ModelFamily " << Q(p.ModelFamily) << '\n';
  o << "DataDimension " << p.DataDimension << '\n';
  o << "Counts x " << p.XTermCount << " y " << p.YTermCount << " z " << p.ZTermCount << " t " << p.TimeTermCount
    << '\n';
  o << "Units length " << Q(p.LengthUnit) << " time " << Q(p.TimeUnit) << " concentration "
    << Q(p.ConcentrationUnit) << '\n';
  o << "InitialConcentration " << N(p.InitialConcentration) << '\n';
  o << "DataFileName " << Q(p.DataFileName) << '\n';
  o << "SourceMassLine " << Q(p.SourceMassLine) << '\n';
  o << "TimeVaryingMarker " << Q(p.TimeVaryingMarker) << '\n';
  o << "Surface name " << Q(p.SurfaceSystemName) << " kind " << p.SurfaceGraphKind << " model "
    << Q(p.SurfaceSystemModel) << " left " << Q(p.SurfaceLeftFootnote) << '\n';
  o << "MaximumConcentrationText " << Q(p.MaximumConcentrationText) << '\n';
  o << "HeaderLines\n";
  for (size_t i = 0; i < p.HeaderLines.size(); ++i)
    if (!p.HeaderLines[i].empty()) o << "  " << i << ' ' << Q(p.HeaderLines[i]) << '\n';
  Vector(o, "XCoordinates", p.XCoordinates);
  Vector(o, "YCoordinates", p.YCoordinates);
  Vector(o, "ZCoordinates", p.ZCoordinates);
  Vector(o, "TimeValues", p.TimeValues);
  const Array4& c = p.Concentrations;
  o << "Concentrations (" << c.Count(0) << " " << c.Count(1) << " " << c.Count(2) << " " << c.Count(3)
    << "): per x y z, over t\n";
  for (int x = 1; x <= c.Count(0); ++x)
    for (int y = 1; y <= c.Count(1); ++y)
      for (int z = 1; z <= c.Count(2); ++z) {
        o << "  " << x << ' ' << y << ' ' << z << ':';
        for (int t = 1; t <= c.Count(3); ++t) o << ' ' << N(c(x, y, z, t));
        o << '\n';
      }
  if (p.ConcentrationsRead)
    o << "Extremes max " << N(p.MaxConcentration) << " min " << N(p.MinConcentration) << '\n';
  else
    o << "Extremes none read\n";

  o << "[graph]\n";
  o << "GraphType " << g.GraphType << " CurveCount " << g.CurveCount << " SelectedGraphStyle "
    << g.SelectedGraphStyle << " Pointer " << (g.Pointer == MousePointer::Normal ? "normal" : "hourglass")
    << '\n';
  o << "Title " << Q(g.Texts.Title) << '\n';
  o << "LegendTitle " << Q(g.Texts.LegendTitle) << '\n';
  o << "XAxisLabel " << Q(g.Texts.XAxisLabel) << '\n';
  o << "YAxisLabel " << Q(g.Texts.YAxisLabel) << '\n';
  o << "LeftFootnote " << Q(g.Texts.LeftFootnote) << '\n';
  o << "CenterFootnote " << Q(g.Texts.CenterFootnote) << '\n';
  o << "RightFootnote " << Q(g.Texts.RightFootnote) << '\n';
  o << "Axis " << Axis(g.Axis) << '\n';
  o << "Bar colour " << g.BarOptions.BarColor << " fill " << g.BarOptions.BarFillStyle << " count "
    << g.BarOptions.BarCount << '\n';
  o << "Menus plot-type " << (g.Menus.PlotTypeVisible ? "shown" : "hidden") << ", monte-carlo plot-type "
    << (g.Menus.MonteCarloPlotTypeVisible ? "shown" : "hidden") << ", variant "
    << (g.Menus.VariantEnabled ? "enabled" : "disabled") << ", line item " << Q(g.Menus.LineItemCaption)
    << ", legend item " << (g.Menus.LegendItemVisible ? "shown" : "hidden") << '\n';
  o << "MonteList (" << g.MonteList.size() << ")\n";
  for (const std::string& item : g.MonteList) o << "  " << Q(item) << '\n';
  o << "variantLB (" << g.Chooser.variantLB.size() << ") selected " << g.Chooser.SelectedIndex << '\n';
  for (const std::string& item : g.Chooser.variantLB) o << "  " << Q(item) << '\n';

  if (g.GraphType == kGraphMonteCarlo) {
    o << "[monte carlo]\n";
    o << "TypeLine " << Q(mc.MonteCarloTypeLine) << '\n';
    o << "VariantCount " << mc.VariantCount << " TermCount " << mc.MonteCarloTermCount << " SetCount "
      << mc.VariantSetCount << " ContaminantConcentrationSeen " << (mc.ContaminantConcentrationSeen ? 1 : 0)
      << '\n';
    const VariantSet& set = mc.MonteCarloVariantSet;
    o << "Set title " << Q(set.Title) << " count " << set.Count << '\n';
    for (int i = 1; i <= kMaxVariants && i <= set.Count; ++i) {
      const MonteCarloVariant& v = set.Variants[static_cast<size_t>(i)];
      o << "Variant " << i << " number " << v.VariantNumber << " mean " << N(v.Mean) << " sd "
        << N(v.StandardDeviation) << " variance " << N(v.Variance) << " min " << N(v.Minimum) << " max "
        << N(v.Maximum) << " geom " << N(v.GeometricMean) << " median " << N(v.Median) << '\n';
    }
    for (int i = 1; i <= mc.MonteCarloValues.Rows(); ++i) {
      o << "Values " << i << ':';
      for (int k = 1; k <= mc.MonteCarloValues.Columns(); ++k) o << ' ' << N(mc.MonteCarloValues(i, k));
      o << '\n';
    }
    for (int i = 1; i <= mc.VariantLines.Rows(); ++i)
      for (int j = 1; j <= mc.VariantLines.Columns(); ++j)
        if (!mc.VariantLines(i, j).empty()) o << "VariantLines " << i << ' ' << j << ' ' << Q(mc.VariantLines(i, j)) << '\n';
    const StatisticsBox& b = mc.StatisticsBoxValues;
    o << "StatisticsBox terms " << b.TermCount << " min " << N(b.Minimum) << " max " << N(b.Maximum) << " mean "
      << N(b.Mean) << " variance " << N(b.Variance) << " sd " << N(b.StandardDeviation) << '\n';
  }
  return o.str();
}

std::string DumpGraphState(const Charvo1State& s) {
  std::ostringstream o;
  const std::string whole = DumpState(s, {});
  o << whole.substr(whole.find("[graph]"));
  const GraphModel& g = s.Graph;
  for (size_t k = 0; k < g.CurveAttributes.size(); ++k) {
    const CurveAttribute& c = g.CurveAttributes[k];
    o << "Curve " << k << " colour " << c.Colour << " symbol " << c.Symbol << " pen " << c.PenStyle << '/'
      << c.PenWidth << " legend " << Q(c.LegendText) << '\n';
  }
  const std::pair<const char*, const GraphFont*> fonts[] = {
      {"Title", &g.TitleFont},        {"XAxisLabel", &g.XAxisLabelFont}, {"YAxisLabel", &g.YAxisLabelFont},
      {"AxisNumber", &g.AxisNumberFont}, {"Legend", &g.LegendFont},      {"Footnote", &g.FootnoteFont},
      {"Statistics", &g.StatisticsFont}};
  for (const auto& [name, f] : fonts)
    o << "Font " << name << ' ' << Q(f->Name) << ' ' << N(f->Size) << (f->Italic ? " italic" : "") << " weight "
      << f->Weight << '\n';
  const AxisAttributes& a = g.Axis;
  o << "Grid " << a.ShowXMinorGrid << a.ShowYMinorGrid << a.ShowXMajorGrid << a.ShowYMajorGrid << " ticks "
    << a.ShowXMinorTicks << a.ShowYMinorTicks << '\n';
  const BarChartOptions& b = g.BarOptions;
  o << "Bars statistics " << b.ShowStatistics << " line " << b.ShowLine << " bars " << b.ShowBars << " percentages "
    << b.ShowPercentages << " plot type " << g.MonteCarloPlotType << " probability " << g.ProbabilityPlot << '\n';
  for (const std::vector<Histogram>* table : {&g.HistogramTable, &g.RawHistogramTable})
    for (const Histogram& h : *table) {
      o << "Histogram " << N(h.Minimum) << ' ' << N(h.Maximum) << ' ' << h.BelowRangeCount << ' ' << h.AboveRangeCount;
      for (double v : h.BarValues) o << ' ' << N(v);
      o << '\n';
    }
  const GraphSelection& sel = s.Selection;
  o << "Contour " << sel.ContourAxisH << sel.ContourAxisV << " fixed " << sel.ContourFixedIndex << " time "
    << sel.ContourTimeIndex << " levels";
  for (double level : sel.ContourLevels) o << ' ' << N(level);
  o << " times";
  for (int t : sel.ContourTimeIndexes) o << ' ' << t;
  o << '\n';
  o << "Profile axis " << sel.ProfileAxis << " points " << sel.BreakThruPoint.size() << '\n';
  const SeriesData& d = s.Series;
  o << "Series " << d.XAxisQuantity << ' ' << d.YAxisQuantity << '\n';
  for (int i = 1; i <= d.ContourPoints.Rows(); ++i) {
    const int n = i < static_cast<int>(d.ContourSegmentCount.size()) ? d.ContourSegmentCount[size_t(i)] : 0;
    o << "Line " << i << " (" << n << "):";
    for (int k = 1; k < n && k <= d.ContourPoints.Columns(); ++k)
      o << ' ' << N(d.ContourPoints(i, k).X) << ',' << N(d.ContourPoints(i, k).Y);
    o << '\n';
  }
  for (const Array2<double>* values : {&d.BreakthroughCurveValues, &d.ProfileCurveValues})
    for (int i = 1; i <= values->Rows(); ++i) {
      o << "Values " << i << ':';
      for (int k = 1; k <= values->Columns(); ++k) o << ' ' << N((*values)(i, k));
      o << '\n';
    }
  return o.str();
}

std::string DumpPlotFile(const std::string& path) {
  Charvo1State state;
  InitColorTable(state.Graph);
  state.Graph.BarOptions.ShowStatistics = false;
  state.Plot.PlotFileArgument = path;
  RecordingHost host;
  ReadPlotFile(state, host);
  SetDefaultGraphAttributes(state.Graph);
  return DumpState(state, host.Events);
}

}  // namespace charvo1
