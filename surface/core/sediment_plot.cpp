#include "surface/core/sediment_plot.h"

#include <algorithm>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "surface/core/ranges.h"

namespace surface {
namespace {

using frame::RuntimeError;

const std::string kCubic = std::string("kg/m") + kCubed;

int TimeRow(SedimentModel model) {
  switch (model) {
    case SedimentModel::Onishi: return on::TimeRange;
    case SedimentModel::Lakes: return sk::TimeRange;
    case SedimentModel::Estuaries: return se::TimeRange;
    default: return -1;
  }
}

// The base value of a row as a number; a text that is not a number is a type mismatch.
double RowNumber(const std::vector<PlotRow>& rows, size_t row) {
  if (row >= rows.size()) throw RuntimeError(frame::ErrSubscript);
  const std::string base = frame::MonteCarloBaseValue(rows[row].text);
  if (!frame::IsNumeric(base)) throw RuntimeError(frame::ErrTypeMismatch);
  return frame::Val(base);
}

}  // namespace

bool SedimentResultsFit(SedimentModel model, bool monteCarlo, int& graphType) {
  const SedimentData& d = Sediment(model);
  const FarFieldResultArray& r = d.Results;
  try {
    if (monteCarlo) {
      graphType = 10;
      return r.Exists && r.Upper1 == SedimentStore(model).Iterations - 1;
    }
    graphType = 0;
    if (model == SedimentModel::Fletcher) return true;
    const Range t = ParseRangeText(d.Inputs[static_cast<size_t>(TimeRow(model))]);
    if (model == SedimentModel::Estuaries) {
      const Range x = ParseRangeText(d.Inputs[se::XRange]);
      graphType = x.points > 1 ? (t.points > 1 ? 6 : 7) : (t.points > 1 ? 8 : 0);
      if (graphType == 0) return true;
      return r.Exists && r.TwoDimensional() && r.Upper1 == x.points && r.Upper2 == t.points;
    }
    graphType = t.points > 1 ? 9 : 0;
    if (graphType == 0) return true;
    return r.Exists && !r.TwoDimensional() && r.Upper1 == t.points;
  } catch (const RuntimeError&) {
    return false;
  }
}

std::string JoinPlotCaption(const std::string& caption) {
  std::string text = frame::Trim(caption);
  size_t brk = text.find_first_of("\r\n");
  if (brk == std::string::npos) return text;
  size_t next = brk;
  while (next < text.size() && (text[next] == '\r' || text[next] == '\n')) ++next;
  std::string first = text.substr(0, brk), second = text.substr(next);
  // The second line starts with the indent the caption was laid out with.
  if (!first.empty() && first.back() == '-') {
    first.pop_back();
    return first + (second.size() > 2 ? second.substr(2) : std::string());
  }
  return first + (second.empty() ? std::string() : second.substr(1));
}

namespace {

void WriteMonteCarloHeader(frame::TextFileWriter& file, SedimentModel model, int terms) {
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Concentrations");
  file.WriteLine("Number of Terms: " + frame::Str(terms));
  switch (model) {
    case SedimentModel::Fletcher: file.WriteLine("Sediment Transport Fletch-Dotson Model"); break;
    case SedimentModel::Onishi: file.WriteLine("Sediment Transport Onishi Mixing-Tank Model"); break;
    case SedimentModel::Lakes: file.WriteLine("Sediment Transport Lake Model"); break;
    default: file.WriteLine("Sediment Transport Estuaries Model"); break;
  }
  file.WriteLine("Model: Surface Water Model");
}

// The header of a regular run's file over the ranges x and t; returns what the values are divided
// by (Onishi: Sn).
double WriteRegularHeader(frame::TextFileWriter& file, SedimentModel model, const std::vector<PlotRow>& rows,
                          int graphType, const Range& x, const Range& t) {
  auto fmt = [](double v) { return frame::FormatByMagnitude(v); };
  const std::string cubic = kCubic;
  double scale = 1;
  const char* name = model == SedimentModel::Onishi ? "Onishi" : model == SedimentModel::Lakes ? "Lakes" : "Estuaries";
  file.WriteLine("Surface Water");
  file.WriteLine(std::string("Model: ") + name);
  file.WriteLine("Graph Type: " + frame::Str(graphType));
  file.WriteLine(model == SedimentModel::Onishi ? "System Model: Sediment Transport Onishi Mixing-Tank Model"
                                                : std::string("System Model: Sediment Transport ") + name + " Model");
  const std::string xCaption = "Caption in X direction: ";
  if (model == SedimentModel::Onishi) {
    file.WriteLine(xCaption + "Time ( s )");
  } else if (model == SedimentModel::Lakes) {
    file.WriteLine(xCaption + "Time (s)");
  } else if (graphType == 6) {
    file.WriteLine(xCaption + "Time (s)");
  } else if (graphType == 7) {
    file.WriteLine(xCaption + "Distance in X Direction (m) at t = " + frame::Str(t.constant) + "(s)");
  } else if (graphType == 8) {
    file.WriteLine(xCaption + "Time (s) at X = " + frame::Str(x.constant) + "(m)");
  } else {
    file.WriteLine(xCaption);  // the header keeps its line count, so the plot reader can read it
  }
  file.WriteLine(model == SedimentModel::Onishi ? "Caption in Y direction: Concentration (C/Co)"
                                                : "Caption in Y direction: Concentration (" + cubic + ")");
  file.WriteLine("Legend: X Coordinate (m) -- Local");
  if (model == SedimentModel::Onishi) {
    scale = RowNumber(rows, on::Sn);
    file.WriteLine("Left Footnote: Sendiment Concentration in nth Tank (Sn): " + fmt(scale) + " " + cubic);
  } else if (model == SedimentModel::Lakes) {
    file.WriteLine("Left Footnote: Instantaneous Release of Radionuclide, M1 = " + fmt(RowNumber(rows, 0)) + "; " + cubic);
  } else {
    file.WriteLine("Left Footnote: Instantaneous Release of Radionuclide, M1 = " + fmt(RowNumber(rows, 0)) +
                   frame::Trim(rows[0].unit));
  }
  file.WriteLine("Middle Footnote: ");
  file.WriteLine("Right Footnote: ");
  file.WriteLine("Length Units: m");
  file.WriteLine("Time Units: yrs");
  file.WriteLine("Concentration Units: " + cubic);
  file.WriteLine("Number of X Terms: " + frame::Str(x.points));
  file.WriteLine("Number of Y Terms: " + frame::PrintForm(1));
  file.WriteLine("Number of Time Terms: " + frame::Str(t.points));
  return scale;
}

// The values of a regular run: the times, then one line per x (Estuaries) or the one line.
void WriteRegularValues(frame::TextFileWriter& file, SedimentModel model, const FarFieldResultArray& r, const Range& x,
                        const Range& t, double scale) {
  auto fmt = [](double v) { return frame::FormatByMagnitude(v); };
  std::string line = "Time:";
  double time = t.minimum;
  for (int j = 1; j <= t.points; ++j, time += t.interval) line += ", " + fmt(time);
  if (model == SedimentModel::Estuaries) {
    file.WriteLine(line);
    for (int i = 1; i <= x.points; ++i) {
      line = fmt(x.minimum + (i - 1) * x.interval);
      for (int j = 1; j <= t.points; ++j) line += ", " + fmt(r(i, j));
      if (i < x.points) file.WriteLine(line);
    }
    file.Write(line);
    return;
  }
  file.WriteLine(line);
  line = "1";
  if (scale == 0) throw RuntimeError(frame::ErrDivisionByZero);
  for (int j = 1; j <= t.points; ++j) line += ", " + fmt(r(j) / scale);
  file.Write(line);
}

}  // namespace

void WriteSedimentPlotData(frame::TextFileWriter& file, SedimentModel model, const std::vector<PlotRow>& rows,
                           const std::string& resultUnit, int graphType) {
  const SedimentData& d = Sediment(model);
  const FarFieldResultArray& r = d.Results;
  const bool monte = model == SedimentModel::Fletcher || d.ResultKind == "Monte Carlo";
  Range x, t;
  double scale = 1;  // Onishi: results over Sn
  // The values a Monte Carlo file holds, and so the count its header gives.
  const int held = !r.Exists || r.TwoDimensional() ? 0 : r.Upper1;
  const int terms = std::max(0, std::min(SedimentStore(model).Iterations - 1, held));
  if (monte) {
    WriteMonteCarloHeader(file, model, terms);
  } else {
    t = ParseRangeText(d.Inputs[static_cast<size_t>(TimeRow(model))]);
    if (model == SedimentModel::Estuaries) x = ParseRangeText(d.Inputs[se::XRange]);
    scale = WriteRegularHeader(file, model, rows, graphType, x, t);
  }
  for (const PlotRow& row : rows) {
    const std::string base = frame::MonteCarloBaseValue(row.text);
    file.WriteLine(JoinPlotCaption(row.caption) + ": " + frame::FormatByMagnitude(base) + " " + frame::Trim(row.unit));
  }
  file.WriteLine("Concentration Unit: " + frame::Trim(resultUnit));
  file.WriteLine(frame::DataFileLine(d.DataFilePath));
  file.WriteLine();
  if (monte) {
    for (int k = 1; k <= terms; ++k) file.WriteLine(frame::FormatByMagnitude(r(k)));
    return;
  }
  WriteRegularValues(file, model, r, x, t, scale);
}

}  // namespace surface
