#include "surface/core/farfield_plot.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "surface/core/modelrun.h"
#include "surface/core/ranges.h"

namespace surface {
namespace {

std::string Concentration() {
  const std::string& unit = State().UnitTexts[kgm3];
  return unit.empty() ? BuildUnitTexts()[kgm3] : unit;
}

std::string Fmt(double v) { return frame::FormatByMagnitude(v); }
std::string Num(double v) { return frame::Str(v); }
std::string Printed(int v) { return frame::PrintForm(v); }
int AtLeast1(int n) { return n < 1 ? 1 : n; }

const char* const kXCaption = "Caption in X direction: ";
const char* const kNormalised = "Caption in Y direction: Normalized Concentration (C/Co)";
const char* const kCoLabel = "Left Footnote: Initial Concentration, Co = ";
const char* const kC0Label = "Left Footnote: Initial Concentration, C0 = ";

// What a model's regular plot file says of itself: its head lines and its data block.
struct RegularPlot {
  std::string title, system, label, middle = "Middle Footnote: ", timeUnits = "s";
  std::string coText;              // the initial concentration in the left footnote
  std::string concentrationUnits;  // "Concentration Units: " line
  std::vector<std::string> captions;
  std::string xTerms, yTerms, timeTerms;
  bool blankBeforeData = false;  // the grid models leave an empty line before their block
  // The data block, formed after the head and rows are written (a result that does not fit ends
  // the file there); its last line has no line end.
  std::function<std::string()> data;
};

// The model's data and view, with the initial concentration every relative value divides by.
struct Plot {
  const FarFieldData& data;
  const FarFieldPlotView& view;
  const FarFieldResultArray& results;
  std::string kg;
  std::string Norm(double v) const { return Fmt(v / view.initialConcentration); }
  Range RangeOf(int field) const { return ParseRangeText(data.Inputs[static_cast<size_t>(field)]); }
};

// "Time:, 0" and one line per x of the 1-D profile (values from value(i)).
template <typename Value>
std::string Profile(const Range& x, const std::string& first, Value value) {
  std::string out = first;
  for (int i = 1; i <= AtLeast1(x.points); ++i) out += "\r\n" + Fmt(x.minimum + (i - 1) * x.interval) + ", " + value(i);
  return out;
}

RegularPlot EstuaryPlot(const Plot& p) {
  const Range x = p.RangeOf(es::XRange);
  RegularPlot r;
  r.title = "Estuaries";
  r.system = "System Model: Far-Field Estuaries Model";
  r.label = kCoLabel;
  r.coText = Num(frame::Val(Fmt(p.view.initialConcentration)));
  r.captions = {std::string(kXCaption) + "Distance in X Direction (m)", kNormalised};
  r.xTerms = Num(AtLeast1(x.points)), r.yTerms = Printed(1), r.timeTerms = Num(1);
  r.data = [p, x] { return Profile(x, "Time:, " + Fmt(0), [&](int i) { return p.Norm(p.results(i)); }); };
  return r;
}

RegularPlot LongitudinalPlot(const Plot& p) {
  const Range x = p.RangeOf(la::XRange);
  const bool timed = p.data.Option != 0;
  const Range t = timed ? p.RangeOf(la::TimeRange) : Range{};
  const FarFieldPlotView& view = p.view;
  RegularPlot r;
  r.title = "Longitudinal Advection and Dispersion";
  r.system = "System Model: Far-Field Longitudinal Mixing-" + view.optionCaption;
  r.label = view.instantaneous ? "Left Footnote: Radionuclide Mass, Mo = " : kCoLabel;
  r.coText = Fmt(view.initialConcentration);
  switch (view.graphType) {
    case 4: r.captions = {std::string(kXCaption) + "Distance in X Direction (m)", kNormalised}; break;
    case 6: r.captions = {std::string(kXCaption) + "Time (s)", kNormalised}; break;
    case 7:
      r.captions = {std::string(kXCaption) + "Distance in X Direction (m) at t = " + Num(t.constant) + "(s)", kNormalised};
      break;
    case 8: r.captions = {std::string(kXCaption) + "Time (s) at X = " + Num(x.constant) + "(m)", kNormalised}; break;
    default: break;
  }
  r.xTerms = Num(AtLeast1(x.points)), r.yTerms = Printed(1), r.timeTerms = Num(view.steady ? 1 : AtLeast1(t.points));
  r.data = [p, x, t, timed] {
    const int nt = timed ? AtLeast1(t.points) : 1;
    std::string out = "Time:";
    double time = t.minimum;
    for (int j = 1; j <= nt; ++j, time += t.interval) out += ", " + Fmt(time);
    auto value = [&](double v) { return p.view.instantaneous ? Fmt(v) : p.Norm(v); };
    for (int i = 1; i <= AtLeast1(x.points); ++i) {
      out += "\r\n" + Fmt(x.minimum + (i - 1) * x.interval);
      if (timed)
        for (int j = 1; j <= nt; ++j) out += ", " + value(p.results(i, j));
      else
        out += ", " + value(p.results(i));
    }
    return out;
  };
  return r;
}

// Transverse mixing and oceans: a grid of x by y, or a profile along one of them.
RegularPlot GridPlot(const Plot& p, FarModel model) {
  const bool ocean = model == FarModel::Oceans;
  const Range x = p.RangeOf(ocean ? int{oc::XRange} : int{tm::XRange});
  const Range y = p.RangeOf(ocean ? int{oc::YRange} : int{tm::YRange});
  RegularPlot r;
  r.title = ocean ? "Ocean and Great Lake" : "Transverse Mixing";
  r.system = ocean ? std::string("System Model: Far-Field Oceans and Great Lakes Model")
                   : "System Model: Far-Field Transverse Mixing-" + p.view.optionCaption;
  r.label = ocean ? kC0Label : kCoLabel;
  r.coText = Fmt(p.view.initialConcentration);
  const char* sep = ocean ? " (m)" : "(m)";
  switch (p.view.graphType) {
    case 1:
      r.captions = {std::string(kXCaption) + "Distance in X Direction (m)",
                    "Caption in Y direction: Distance in Y Direction (m)"};
      break;
    case 2: r.captions = {std::string(kXCaption) + "Distance in X Direction (m) at Y = " + Num(y.constant) + sep, kNormalised}; break;
    case 3: r.captions = {std::string(kXCaption) + "Distance in Y Direction (m) at X = " + Num(x.constant) + sep, kNormalised}; break;
    default: break;
  }
  r.xTerms = Num(AtLeast1(x.points)), r.yTerms = Num(AtLeast1(y.points)), r.timeTerms = Num(1);
  r.blankBeforeData = true;
  r.data = [p, x, y] {
    const int nx = AtLeast1(x.points), ny = AtLeast1(y.points);
    if (nx > 1 && ny > 1) {
      std::string out = "Time:, 10\r\n";
      double xv = x.minimum;
      for (int i = 1; i <= nx; ++i, xv += x.interval) {
        double yv = y.minimum;
        for (int j = 1; j <= ny; ++j, yv += y.interval)
          out += Fmt(xv) + ", " + Fmt(yv) + ", " + p.Norm(p.results(i, j)) + "\r\n";
      }
      return out;
    }
    if (nx > 1) return Profile(x, "Time:, " + Printed(0), [&](int i) { return p.Norm(p.results(i, 1)); });
    return Profile(y, "Time:, " + Printed(0), [&](int j) { return p.Norm(p.results(1, j)); });
  };
  return r;
}

// Small impoundment and the box model: concentrations over time.
RegularPlot LakePlot(const Plot& p, FarModel model) {
  const bool box = model == FarModel::Box;
  const Range t = p.RangeOf(box ? int{bx::TimeRange} : int{sl::TimeRange});
  RegularPlot r;
  r.title = box ? "Small Lakes and Reserviors (Box Model)" : "Small Lakes and Reserviors";
  r.system = box ? "System Model: Far-Field Small Lakes Box Model-" + p.view.optionCaption
                 : std::string("System Model: Far-Field Small Impoundment Model");
  r.label = kC0Label;
  r.middle = "Middle Footnote:";
  r.timeUnits = "day";
  r.coText = Fmt(p.view.initialConcentration);
  if (box) r.concentrationUnits = frame::Trim(p.view.concentrationUnit);
  r.captions = {std::string(kXCaption) + "Time (day)",
                box ? std::string(kNormalised) + " 'Concentration (g/m" + kCubed + ")" : std::string(kNormalised)};
  r.xTerms = Printed(1), r.yTerms = Printed(1), r.timeTerms = Num(t.points);
  r.data = [p, t] {
    std::string out = "Time:";
    double time = t.minimum;
    for (int j = 1; j <= t.points; ++j, time += t.interval) out += ", " + Fmt(time);
    out += "\r\n1";
    for (int j = 1; j <= t.points; ++j) out += ", " + p.Norm(p.results(j));
    return out;
  };
  return r;
}

// The model line of a Monte Carlo file.
std::string MonteCarloTitle(FarModel model, const std::string& option) {
  switch (model) {
    case FarModel::Estuary: return "Far-Field Estuaries Model";
    case FarModel::Longitudinal: return "Far-Field Longitudinal Mixing Model-" + option;
    case FarModel::Oceans: return "Far-Field Oceans and Great Lakes Model";
    case FarModel::Transverse: return "Far-Field Transverse Mixing Model-" + option;
    case FarModel::SmallLakes: return "Far-Field Small Impoundment Model";
    case FarModel::Box: return "Far-Field Small Lakes Box Model-" + option;
    case FarModel::None: break;
  }
  return {};
}

void WriteRegularHead(frame::TextFileWriter& file, const RegularPlot& r, int graphType, const std::string& kg) {
  file.WriteLine("Surface Water");
  file.WriteLine("Model: " + r.title);
  file.WriteLine("Graph Type: " + Num(graphType));
  file.WriteLine(r.system);
  for (const std::string& caption : r.captions) file.WriteLine(caption);
  file.WriteLine("Legend: X Coordinate (m) -- Local");
  file.WriteLine(r.label + r.coText + " " + kg);
  file.WriteLine(r.middle);
  file.WriteLine("Right Footnote: ");
  file.WriteLine("Length Units: m");
  file.WriteLine("Time Units: " + r.timeUnits);
  file.WriteLine("Concentration Units: " + (r.concentrationUnits.empty() ? kg : r.concentrationUnits));
  file.WriteLine("Number of X Terms: " + r.xTerms);
  file.WriteLine("Number of Y Terms: " + r.yTerms);
  file.WriteLine("Number of Time Terms: " + r.timeTerms);
}

// The model's shown input rows: a caption broken over two lines is joined again.
void WriteInputRows(frame::TextFileWriter& file, const std::vector<PlotRow>& rows) {
  for (const PlotRow& row : rows) {
    std::string caption = frame::Trim(row.caption) + ":";
    const size_t cr = caption.find('\r');
    if (cr != std::string::npos) {
      const bool hyphen = cr > 0 && caption[cr - 1] == '-';
      caption.erase(cr, 2);
      if (hyphen) caption.erase(cr - 1, 1), caption.erase(cr - 1, 1);
    }
    const std::string base = frame::MonteCarloBaseValue(row.text);
    const std::string value = frame::IsNumeric(frame::Trim(base)) ? Fmt(frame::Val(base)) : frame::Trim(base);
    file.WriteLine(caption + " " + value + " " + frame::Trim(row.unit));
  }
}

RegularPlot RegularPlotOf(const Plot& p, FarModel model) {
  switch (model) {
    case FarModel::Estuary: return EstuaryPlot(p);
    case FarModel::Longitudinal: return LongitudinalPlot(p);
    case FarModel::Transverse:
    case FarModel::Oceans: return GridPlot(p, model);
    case FarModel::SmallLakes:
    case FarModel::Box: return LakePlot(p, model);
    case FarModel::None: break;
  }
  return {};
}

}  // namespace

void WriteFarFieldPlot(frame::TextFileWriter& file, FarModel model, const FarFieldPlotView& view) {
  if (model == FarModel::None) return;
  const FarFieldData& data = FarField(model);
  const FarFieldResultArray& results = data.Results;
  const bool monte = data.ResultKind == "Monte Carlo";
  const std::string kg = Concentration();
  const bool lake = model == FarModel::SmallLakes || model == FarModel::Box;
  // A Monte Carlo file gives the count of the values it holds.
  const int monteTerms = std::max(
      0, std::min(FarFieldStore(model).Iterations - 1, results.Exists && !results.TwoDimensional() ? results.Upper1 : 0));
  // The model's ranges are read first, in either file.
  const RegularPlot regular = RegularPlotOf(Plot{data, view, results, kg}, model);
  if (monte) {
    file.WriteLine("Monte Carlo");
    file.WriteLine("Type: Concentrations");
    file.WriteLine("Number of Terms: " + Num(monteTerms));
    file.WriteLine(MonteCarloTitle(model, view.optionCaption));
    file.WriteLine("Model: Surface Water Model");
  } else {
    WriteRegularHead(file, regular, view.graphType, kg);
  }
  WriteInputRows(file, view.rows);
  file.WriteLine("Concentration Unit: " +
                 (model == FarModel::Box ? std::string("g/m") + kCubed : frame::Trim(view.concentrationUnit)));
  file.WriteLine(frame::DataFileLine(data.DataFilePath));
  if (lake)
    file.WriteLine("Computational Concentration at " + view.resultPoint + " day : " +
                   frame::FormatByMagnitude(data.ResultKind) + " " + kg);
  file.WriteLine("");
  if (monte) {
    for (int k = 1; k <= monteTerms; ++k) file.WriteLine(Fmt(results(k)));
    return;
  }
  if (regular.blankBeforeData) file.WriteLine("");
  file.Write(regular.data());
}

}  // namespace surface
