#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "phrea/core/timevarying/timevarying.h"

namespace phrea::timevarying {

std::string SourceMassCaption(const std::string& kind) {
  if (kind == "Point (instantaneous)") return " Mass Injected at x=0, y=0 and at time t=0 (M)";
  if (kind == "Point (continuous)") return " Mass Injection Rate at x=0, y=0 (M)";
  if (kind == "Point (initial)" || kind == "Point (with initial distribution)") return " Initial Mass at x=0, y=0 (M)";
  if (kind == "Line (instantaneous)") return " Mass Injected at x=0 and at time t=0 (M)";
  if (kind == "Line (continuous)") return " Mass Injection Rate at x=0 (M)";
  if (kind == "Line (initial)" || kind == "Line (with initial distribution)") return " Initial Mass at x=0 (M)";
  return {};
}

std::string SourceMassUnit(const std::string& kind, const std::string& length, const std::string& time) {
  const int16_t code = SourceKindCode(kind);
  if (code == 0) return {};
  std::string unit = "mg/" + length + (code >= 4 ? "\xc2\xb2" : "");
  if (code == 2 || code == 5) unit += "/" + time;
  return unit;
}

namespace {

std::string UnitText(const std::string& menuCaption) { return frame::ReplaceFirst("&", "", menuCaption); }

std::string DataFileLine(const ModelData& m) {
  return frame::DataFileLine(m.DataFilePath);
}

std::string Count(long long n) { return frame::PrintForm(static_cast<double>(n)); }

void Head(frame::TextFileWriter& f, const ModelData& m, const char* model, const PlotCaptions& c) {
  f.WriteLine("Ground Water");
  f.WriteLine(std::string("Model: ") + model);
  f.WriteLine("Dispersion Coefficient: " + m.AquiferKind);
  f.WriteLine("Contaminant:" + m.SourceKind);
  f.WriteLine("Length Units: " + UnitText(m.LengthUnit));
  f.WriteLine("Time Units: " + UnitText(m.TimeUnit));
  f.WriteLine("Concentration Units: " + frame::Trim(c.ConcentrationUnit));
}

std::string SourceLine(const ModelData& m, const PlotCaptions& c) {
  return frame::Trim(c.SourcePanel) + ": " + m.SourceMagnitude + " " + frame::Trim(c.SourceUnit);
}

int32_t Bound(const std::vector<float>& v) {
  if (v.empty()) throw frame::RuntimeError(frame::ErrSubscript);
  return UpperBound(v);
}

float Element(const std::vector<float>& v, long long i) {
  if (i < 0 || i > 32767 || static_cast<size_t>(i) >= v.size()) throw frame::RuntimeError(i > 32767 ? frame::ErrOverflow : frame::ErrSubscript);
  return v[static_cast<size_t>(i)];
}

std::string Formatted(float v) { return frame::FormatByMagnitude(static_cast<double>(v)); }

std::string TimeRow(const TimeVaryingArrays& a, int32_t nt) {
  std::string row = "Time:";
  for (int32_t k = 1; k <= nt; ++k) row += ", " + Formatted(a.TimeVaryingT[static_cast<size_t>(k)]);
  return row;
}

}  // namespace

void WriteLineSourcePlot(frame::TextFileWriter& f, ProgramState& state, const TimeVaryingArrays& a,
                         const PlotCaptions& c) {
  ModelData& m = state.ModelData;
  const int32_t nx = Bound(a.TimeVaryingX), nt = Bound(a.TimeVaryingT);
  m.XCount = static_cast<int16_t>(nx), m.TCount = static_cast<int16_t>(nt);
  Head(f, m, "Line Source", c);
  f.WriteLine("Number of X Terms: " + Count(nx));
  f.WriteLine("Number of Time Terms: " + Count(nt));
  f.WriteLine("Retardation Coefficient: " + m.Retardation);
  f.WriteLine("Steady-state velocity in X-direction: " + m.VelocityX);
  f.WriteLine("Steady-state velocity in Y-direction: " + m.VelocityY);
  f.WriteLine("First Order Decay Coefficient: " + m.DecayCoefficient);
  f.WriteLine(SourceLine(m, c));
  f.WriteLine("Maximum Dispersivity: " + m.MaxDispersivity);
  f.WriteLine("Molecular Diffusion: " + m.MolecularDiffusion);
  f.WriteLine("Magnitude of Source: " + m.SourceMagnitude);
  f.WriteLine("Mean Travel Time: " + m.MeanTravelTime);
  f.WriteLine("Dispersion Ratio Coefficient: " + m.DispersionRatio);
  f.WriteLine("X Range: " + m.XRange);
  f.WriteLine("Y Range: " + m.YRange);
  f.WriteLine("Time Range: " + m.TimeRange);
  f.WriteLine(DataFileLine(m));
  f.WriteLine();
  f.WriteLine();
  f.Write(TimeRow(a, nt));
  for (int32_t i = 1; i <= nx; ++i) {
    std::string row = "\r\n" + Formatted(a.TimeVaryingX[static_cast<size_t>(i)]);
    for (int32_t k = 1; k <= nt; ++k)
      row += ", " + Formatted(Element(a.TimeVaryingResults, static_cast<long long>(i) + static_cast<long long>(nx) * (k - 1)));
    f.Write(row);
  }
}

void WritePointSourcePlot(frame::TextFileWriter& f, ProgramState& state, const TimeVaryingArrays& a,
                          const PlotCaptions& c) {
  ModelData& m = state.ModelData;
  const int32_t nx = Bound(a.TimeVaryingX), ny = Bound(a.TimeVaryingY), nt = Bound(a.TimeVaryingT);
  m.XCount = static_cast<int16_t>(nx), m.YCount = static_cast<int16_t>(ny), m.TCount = static_cast<int16_t>(nt);
  auto base = [](const std::string& text) { return frame::MonteCarloBaseValue(text); };
  Head(f, m, "Point Source", c);
  f.WriteLine("Number of X Terms: " + Count(nx));
  f.WriteLine("Number of Y Terms: " + Count(ny));
  f.WriteLine("Number of Time Terms: " + Count(nt));
  f.WriteLine("Retardation Coefficient: " + base(m.Retardation));
  f.WriteLine("Steady-state velocity in X-direction: " + base(m.VelocityX));
  f.WriteLine("Steady-state velocity in Y-direction: " + base(m.VelocityY));
  f.WriteLine("First Order Decay Coefficient: " + base(m.DecayCoefficient));
  f.WriteLine(SourceLine(m, c));
  f.WriteLine("Maximum Dispersivity: " + base(m.MaxDispersivity));
  f.WriteLine("Molecular Diffusion: " + base(m.MolecularDiffusion));
  f.WriteLine("Magnitude of Source: " + base(m.SourceMagnitude));
  f.WriteLine("Mean Travel Time: " + base(m.MeanTravelTime));
  f.WriteLine("Dispersion Ratio Coefficient: " + base(m.DispersionRatio));
  f.WriteLine("X Range: " + m.XRange);
  f.WriteLine("Y Range: " + m.YRange);
  f.WriteLine("Time Range: " + m.TimeRange);
  f.WriteLine(DataFileLine(m));
  f.WriteLine();
  f.WriteLine();
  f.WriteLine(TimeRow(a, nt));
  for (int32_t i = 1; i <= nx; ++i) {
    for (int32_t j = 1; j <= ny; ++j) {
      std::string row = SingleStr(a.TimeVaryingX[static_cast<size_t>(i)]) + ", " + SingleStr(a.TimeVaryingY[static_cast<size_t>(j)]);
      for (int32_t k = 1; k <= nt; ++k)
        row += ", " + Formatted(Element(a.TimeVaryingResults,
                                        static_cast<long long>(ny) * (i - 1 + static_cast<long long>(nx) * (k - 1)) + j));
      f.WriteLine(row);
    }
  }
}

void WriteTimeVaryingMonteCarloPlot(frame::TextFileWriter& f, const ProgramState& state, const TimeVaryingArrays& a,
                                    const PlotCaptions& c) {
  const ModelData& m = state.ModelData;
  const int32_t n = TimeVaryingIterations(state);
  auto base = [](const std::string& text) { return frame::MonteCarloBaseValue(text); };
  f.WriteLine("Monte Carlo");
  f.WriteLine("Type: Concentrations");
  f.WriteLine("Number of Terms: " + frame::Str(n - 1));
  f.WriteLine("Dispersion Coefficient: " + m.AquiferKind + ", Contaminant Source: " + m.SourceKind);
  f.WriteLine("Chemical Name: Time Varying Dispersion Coefficient");
  f.WriteLine("Magnitude of Source: " + base(m.SourceMagnitude));
  f.WriteLine("Retardation Coefficient: " + base(m.Retardation));
  f.WriteLine("Steady state velocity in X direction: " + base(m.VelocityX));
  f.WriteLine("Steady state velocity in Y direction: " + base(m.VelocityY));
  f.WriteLine("First order decay coefficient: " + base(m.DecayCoefficient));
  f.WriteLine("Maximum Dispersivity: " + base(m.MaxDispersivity));
  f.WriteLine("Molecular Diffusion: " + base(m.MolecularDiffusion));
  f.WriteLine("Length Units: " + UnitText(m.LengthUnit));
  f.WriteLine("Time Units: " + UnitText(m.TimeUnit));
  f.WriteLine("Concentration Units: " + frame::Trim(c.ConcentrationUnit));
  f.WriteLine(DataFileLine(m));
  f.WriteLine();
  for (int32_t d = 1; d <= n - 1; ++d) f.WriteLine(Formatted(Element(a.TimeVaryingMonteCarloResults, d)));
}

}  // namespace phrea::timevarying
