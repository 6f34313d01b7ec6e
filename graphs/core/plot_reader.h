// ReadPlotFile: reads one plot file of any family into the plot data, the Monte Carlo data and the
// graph-window state the family needs.
#pragma once

#include <string>

#include "graphs/core/plot_data.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"

namespace charvo1 {

// What the reader asks of the graph window. The window implements it: ReportError through the
// frame's error reporter (frame/error_reporter.h), the histogram routines of its bar chart
// and the modal variant chooser.
class ReaderHost {
 public:
  virtual ~ReaderHost() = default;
  // The graphing utility's error reporter with the plot file's name; 0 resume, -1 leave.
  virtual int ReportError(const frame::RuntimeError& error, const std::string& fileName) = 0;
  // A plain message box (classic MsgBox style constants).
  virtual void ShowMessage(const std::string& prompt, int style, const std::string& title) = 0;
  virtual void BuildHistograms(Charvo1State& state) = 0;
  virtual void SaveRawFrequencies(Charvo1State& state) = 0;
  virtual void SetFrequencyAxis(Charvo1State& state) = 0;
  // Shows the variant chooser modally; Chooser.variantLB is filled and its first item selected.
  virtual void ShowVariantChooser(Charvo1State& state) = 0;
};

// Reads state.Plot.PlotFileArgument. The plot data and Monte Carlo data are reset first (the path
// stays). Faults go to host.ReportError; the reading then stops and what was read stays. A first
// line that names none of the five families is such a fault (62, the file is not a plot file).
// Returns false after a fault.
bool ReadPlotFile(Charvo1State& state, ReaderHost& host);

// The first header text whose lower-cased form holds "concentration unit", "title" or
// "emission unit": its trimmed text after the first colon (the whole text without a colon).
std::string GetConcentrationUnit(const PlotData& plot);
std::string GetTitleText(const PlotData& plot);
std::string GetEmissionUnit(const PlotData& plot);

// "feet"/"Feet" in the unit gives "ft", else "meter"/"Meter" gives "m".
void AbbreviateLengthUnit(PlotData& plot);

// The message shown when a Monte Carlo file holds no values.
inline constexpr const char* kNoValuesTitle = "No Values";
inline constexpr const char* kNoValuesText = "The Monte Carlo plot file holds no values to graph.";

}  // namespace charvo1
