#include "surface/core/farfield_plot.h"

#include <algorithm>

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

}  // namespace

void WriteFarFieldPlot(frame::TextFileWriter& file, FarModel model, const FarFieldPlotView& view) {
  const FarFieldData& data = FarField(model);
  const FarFieldResultArray& results = data.Results;
  const bool monte = data.ResultKind == "Monte Carlo";
  const std::string kg = Concentration();
  const double co = view.initialConcentration;
  auto fmt = [](double v) { return frame::FormatByMagnitude(v); };
  auto num = [](double v) { return frame::Str(v); };
  auto printed = [](int v) { return frame::PrintForm(v); };
  auto norm = [&](double v) { return fmt(v / co); };
  const bool lake = model == FarModel::SmallLakes || model == FarModel::Box;
  const int graphType = view.graphType;

  // Ranges of the model.
  Range x, y, t;
  switch (model) {
    case FarModel::Transverse: x = ParseRangeText(data.Inputs[tm::XRange]), y = ParseRangeText(data.Inputs[tm::YRange]); break;
    case FarModel::Oceans: x = ParseRangeText(data.Inputs[oc::XRange]), y = ParseRangeText(data.Inputs[oc::YRange]); break;
    case FarModel::Longitudinal:
      x = ParseRangeText(data.Inputs[la::XRange]);
      if (data.Option != 0) t = ParseRangeText(data.Inputs[la::TimeRange]);
      break;
    case FarModel::Estuary: x = ParseRangeText(data.Inputs[es::XRange]); break;
    case FarModel::SmallLakes: t = ParseRangeText(data.Inputs[sl::TimeRange]); break;
    case FarModel::Box: t = ParseRangeText(data.Inputs[bx::TimeRange]); break;
    case FarModel::None: return;
  }
  auto atLeast1 = [](int n) { return n < 1 ? 1 : n; };
  const std::string& option = view.optionCaption;

  // A Monte Carlo file gives the count of the values it holds.
  const int monteTerms =
      std::max(0, std::min(FarFieldStore(model).Iterations - 1, results.Exists && !results.TwoDimensional() ? results.Upper1 : 0));
  if (monte) {
    const int n = monteTerms;
    file.WriteLine("Monte Carlo");
    file.WriteLine("Type: Concentrations");
    file.WriteLine("Number of Terms: " + num(n));
    switch (model) {
      case FarModel::Estuary: file.WriteLine("Far-Field Estuaries Model"); break;
      case FarModel::Longitudinal: file.WriteLine("Far-Field Longitudinal Mixing Model-" + option); break;
      case FarModel::Oceans: file.WriteLine("Far-Field Oceans and Great Lakes Model"); break;
      case FarModel::Transverse: file.WriteLine("Far-Field Transverse Mixing Model-" + option); break;
      case FarModel::SmallLakes: file.WriteLine("Far-Field Small Impoundment Model"); break;
      case FarModel::Box: file.WriteLine("Far-Field Small Lakes Box Model-" + option); break;
      case FarModel::None: break;
    }
    file.WriteLine("Model: Surface Water Model");
  } else {
    struct Texts {
      const char *title, *system, *label, *middle, *time;
    };
    const char* coLabel = "Left Footnote: Initial Concentration, Co = ";
    const char* c0Label = "Left Footnote: Initial Concentration, C0 = ";
    Texts texts{};
    std::string system;
    switch (model) {
      case FarModel::Estuary:
        texts = {"Estuaries", "", coLabel, "Middle Footnote: ", "s"};
        system = "System Model: Far-Field Estuaries Model";
        break;
      case FarModel::Longitudinal:
        texts = {"Longitudinal Advection and Dispersion", "",
                 view.instantaneous ? "Left Footnote: Radionuclide Mass, Mo = " : coLabel, "Middle Footnote: ", "s"};
        system = "System Model: Far-Field Longitudinal Mixing-" + option;
        break;
      case FarModel::Oceans:
        texts = {"Ocean and Great Lake", "", c0Label, "Middle Footnote: ", "s"};
        system = "System Model: Far-Field Oceans and Great Lakes Model";
        break;
      case FarModel::Transverse:
        texts = {"Transverse Mixing", "", coLabel, "Middle Footnote: ", "s"};
        system = "System Model: Far-Field Transverse Mixing-" + option;
        break;
      case FarModel::SmallLakes:
        texts = {"Small Lakes and Reserviors", "", c0Label, "Middle Footnote:", "day"};
        system = "System Model: Far-Field Small Impoundment Model";
        break;
      case FarModel::Box:
        texts = {"Small Lakes and Reserviors (Box Model)", "", c0Label, "Middle Footnote:", "day"};
        system = "System Model: Far-Field Small Lakes Box Model-" + option;
        break;
      case FarModel::None: break;
    }
    file.WriteLine("Surface Water");
    file.WriteLine(std::string("Model: ") + texts.title);
    file.WriteLine("Graph Type: " + num(graphType));
    file.WriteLine(system);
    const std::string xCaption = "Caption in X direction: ";
    const std::string normalised = "Caption in Y direction: Normalized Concentration (C/Co)";
    const char* sep = model == FarModel::Oceans ? " (m)" : "(m)";
    switch (model) {
      case FarModel::Estuary:
        file.WriteLine(xCaption + "Distance in X Direction (m)");
        file.WriteLine(normalised);
        break;
      case FarModel::Longitudinal:
        if (graphType == 4) file.WriteLine(xCaption + "Distance in X Direction (m)"), file.WriteLine(normalised);
        else if (graphType == 6) file.WriteLine(xCaption + "Time (s)"), file.WriteLine(normalised);
        else if (graphType == 7)
          file.WriteLine(xCaption + "Distance in X Direction (m) at t = " + num(t.constant) + "(s)"), file.WriteLine(normalised);
        else if (graphType == 8)
          file.WriteLine(xCaption + "Time (s) at X = " + num(x.constant) + "(m)"), file.WriteLine(normalised);
        break;
      case FarModel::Oceans:
      case FarModel::Transverse:
        if (graphType == 1)
          file.WriteLine(xCaption + "Distance in X Direction (m)"),
              file.WriteLine("Caption in Y direction: Distance in Y Direction (m)");
        else if (graphType == 2)
          file.WriteLine(xCaption + "Distance in X Direction (m) at Y = " + num(y.constant) + sep), file.WriteLine(normalised);
        else if (graphType == 3)
          file.WriteLine(xCaption + "Distance in Y Direction (m) at X = " + num(x.constant) + sep), file.WriteLine(normalised);
        break;
      case FarModel::SmallLakes:
        file.WriteLine(xCaption + "Time (day)");
        file.WriteLine(normalised);
        break;
      case FarModel::Box:
        file.WriteLine(xCaption + "Time (day)");
        file.WriteLine(normalised + " 'Concentration (g/m" + kCubed + ")");
        break;
      case FarModel::None: break;
    }
    file.WriteLine("Legend: X Coordinate (m) -- Local");
    const std::string coText = model == FarModel::Estuary ? num(frame::Val(fmt(co))) : fmt(co);
    file.WriteLine(std::string(texts.label) + coText + " " + kg);
    file.WriteLine(texts.middle);
    file.WriteLine("Right Footnote: ");
    file.WriteLine("Length Units: m");
    file.WriteLine(std::string("Time Units: ") + texts.time);
    file.WriteLine("Concentration Units: " + (model == FarModel::Box ? frame::Trim(view.concentrationUnit) : kg));
    switch (model) {
      case FarModel::Estuary:
        file.WriteLine("Number of X Terms: " + num(atLeast1(x.points)));
        file.WriteLine("Number of Y Terms: " + printed(1));
        file.WriteLine("Number of Time Terms: " + num(1));
        break;
      case FarModel::Longitudinal:
        file.WriteLine("Number of X Terms: " + num(atLeast1(x.points)));
        file.WriteLine("Number of Y Terms: " + printed(1));
        file.WriteLine("Number of Time Terms: " + num(view.steady ? 1 : atLeast1(t.points)));
        break;
      case FarModel::Oceans:
      case FarModel::Transverse:
        file.WriteLine("Number of X Terms: " + num(atLeast1(x.points)));
        file.WriteLine("Number of Y Terms: " + num(atLeast1(y.points)));
        file.WriteLine("Number of Time Terms: " + num(1));
        break;
      default:
        file.WriteLine("Number of X Terms: " + printed(1));
        file.WriteLine("Number of Y Terms: " + printed(1));
        file.WriteLine("Number of Time Terms: " + num(t.points));
        break;
    }
  }

  // Input rows.
  for (const PlotRow& row : view.rows) {
    std::string caption = frame::Trim(row.caption) + ":";
    const size_t cr = caption.find('\r');
    if (cr != std::string::npos) {
      const bool hyphen = cr > 0 && caption[cr - 1] == '-';
      caption.erase(cr, 2);
      if (hyphen) caption.erase(cr - 1, 1), caption.erase(cr - 1, 1);
    }
    const std::string base = frame::MonteCarloBaseValue(row.text);
    const std::string value = frame::IsNumeric(frame::Trim(base)) ? fmt(frame::Val(base)) : frame::Trim(base);
    file.WriteLine(caption + " " + value + " " + frame::Trim(row.unit));
  }
  file.WriteLine("Concentration Unit: " + (model == FarModel::Box ? std::string("g/m") + kCubed : frame::Trim(view.concentrationUnit)));
  file.WriteLine(frame::DataFileLine(data.DataFilePath));
  if (lake)
    file.WriteLine("Computational Concentration at " + view.resultPoint + " day : " +
                   frame::FormatByMagnitude(data.ResultKind) + " " + kg);
  file.WriteLine("");
  if (monte) {
    for (int k = 1; k <= monteTerms; ++k) file.WriteLine(fmt(results(k)));
    return;
  }
  if (model == FarModel::Oceans || model == FarModel::Transverse) file.WriteLine("");

  // Data blocks; the last line of most blocks has no line end.
  std::string out;
  switch (model) {
    case FarModel::Estuary:
      out = "Time:, " + fmt(0);
      for (int i = 1; i <= atLeast1(x.points); ++i)
        out += "\r\n" + fmt(x.minimum + (i - 1) * x.interval) + ", " + norm(results(i));
      break;
    case FarModel::Longitudinal: {
      const int nt = data.Option != 0 ? atLeast1(t.points) : 1;
      out = "Time:";
      double time = t.minimum;
      for (int j = 1; j <= nt; ++j, time += t.interval) out += ", " + fmt(time);
      for (int i = 1; i <= atLeast1(x.points); ++i) {
        out += "\r\n" + fmt(x.minimum + (i - 1) * x.interval);
        auto value = [&](double v) { return view.instantaneous ? fmt(v) : norm(v); };
        if (data.Option != 0)
          for (int j = 1; j <= nt; ++j) out += ", " + value(results(i, j));
        else
          out += ", " + value(results(i));
      }
      break;
    }
    case FarModel::Oceans:
    case FarModel::Transverse: {
      const int nx = atLeast1(x.points), ny = atLeast1(y.points);
      if (nx > 1 && ny > 1) {
        out = "Time:, 10\r\n";
        double xv = x.minimum;
        for (int i = 1; i <= nx; ++i, xv += x.interval) {
          double yv = y.minimum;
          for (int j = 1; j <= ny; ++j, yv += y.interval) out += fmt(xv) + ", " + fmt(yv) + ", " + norm(results(i, j)) + "\r\n";
        }
      } else if (nx > 1) {
        out = "Time:, " + printed(0);
        for (int i = 1; i <= nx; ++i) out += "\r\n" + fmt(x.minimum + (i - 1) * x.interval) + ", " + norm(results(i, 1));
      } else {
        out = "Time:, " + printed(0);
        for (int j = 1; j <= ny; ++j) out += "\r\n" + fmt(y.minimum + (j - 1) * y.interval) + ", " + norm(results(1, j));
      }
      break;
    }
    case FarModel::SmallLakes:
    case FarModel::Box: {
      out = "Time:";
      double time = t.minimum;
      for (int j = 1; j <= t.points; ++j, time += t.interval) out += ", " + fmt(time);
      out += "\r\n1";
      for (int j = 1; j <= t.points; ++j) out += ", " + norm(results(j));
      break;
    }
    case FarModel::None: break;
  }
  file.Write(out);
}

}  // namespace surface
