#include "phrea/core/drivers/plotfiles.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "frame/parallel.h"
#include "phrea/core/drivers/driver_common.h"

namespace phrea {
namespace {

using frame::TextFileWriter;

std::string F(double value) { return frame::FormatByMagnitude(value); }
std::string U(const std::string& unit) { return frame::ReplaceFirst("&", "", unit); }
std::string B(const std::string& text) { return frame::MonteCarloBaseValue(text); }
std::string Printed(int value) { return frame::PrintForm(value); }

const std::string& Chemical(const std::vector<std::string>& table, int i) {
  static const std::string empty;
  return i >= 1 && static_cast<size_t>(i) <= table.size() ? table[static_cast<size_t>(i - 1)] : empty;
}

std::string FirstConcentration(const ProgramState& state) {
  return state.SuperpositionTable.empty() ? std::string() : state.SuperpositionTable[0].Concentration;
}

std::string DataFileLine(const ModelData& m) {
  return frame::DataFileLine(m.DataFilePath);
}

std::string ModelLine(const ProgramState& state, const PlotOptions& o) {
  std::string line = "Model: " + state.ModelData.ModelName;
  if (state.IsMultiChemical) line += " - Chemical " + Chemical(state.ChemicalArrays.ChemicalNames, o.SelectedChemical);
  return line;
}

std::string DecayLine(const ProgramState& state, const PlotOptions& o) {
  if (state.IsMultiChemical)
    return "Contaminant Decay Coefficent: " + Chemical(state.ChemicalArrays.ChemicalDecayRates, o.SelectedChemical);
  return "Contaminant Halflife: " + state.ModelData.HalfLife;
}

// The source-size line: label and the field the two-dimensional window's third box fills.
std::pair<std::string, const std::string*> SourceSize(const ProgramState& state, const PlotOptions& o) {
  const ModelData& m = state.ModelData;
  const std::string caption =
      frame::UCase(o.SourcePanelCaption.empty() ? SourceSizeCaption(m) : o.SourcePanelCaption);
  if (frame::Contains(caption, "WIDTH")) return {"Width of Contaminant Source: ", &m.SourceWidth};
  if (frame::Contains(caption, "STAND")) return {"Standard Deviation: ", &m.SourceStdDev};
  return {"Injection Rate: ", &m.InjectionRate};
}

void UnitLines(TextFileWriter& f, const ModelData& m) {
  f.WriteLine("Length Units: " + U(m.LengthUnit));
  f.WriteLine("Time Units: " + U(m.TimeUnit));
  f.WriteLine("Concentration Units: " + U(m.ConcentrationUnit));
}

// The data file line and the two empty lines that end the head of a regular file.
void HeadEnd(TextFileWriter& f, const ModelData& m) {
  f.WriteLine(DataFileLine(m));
  f.WriteLine();
  f.WriteLine();
}

// The aquifer lines of the 2-D and 3-D files; value gives an input's text (its base value in the
// Monte Carlo files).
template <typename Value>
void AquiferLines(TextFileWriter& f, const ModelData& m, const Value& value) {
  f.WriteLine("Aquifer Porosity: " + value(m.Porosity));
  f.WriteLine("Net Recharge: " + value(m.NetRecharge));
  f.WriteLine("Effective Aquifer Thickness: " + value(m.AquiferThickness));
  f.WriteLine("Retardation Coefficient: " + m.Retardation);
}

void Head(TextFileWriter& f, const ProgramState& state, const PlotOptions& o) {
  const ModelData& m = state.ModelData;
  f.WriteLine("Ground Water");
  f.WriteLine(ModelLine(state, o));
  f.WriteLine("Aquifer: " + m.AquiferKind);
  f.WriteLine("Contaminant:" + m.SourceKind);
  UnitLines(f, m);
}

void MonteCarloHead(TextFileWriter& f, const ProgramState& state, const PlotOptions& o, int draws, int dimension) {
  const ModelData& m = state.ModelData;
  const ChemicalArrays& chem = state.ChemicalArrays;
  f.WriteLine("Monte Carlo");
  f.WriteLine("Type: Concentrations");
  f.WriteLine("Number of Terms: " + frame::Str(draws));
  f.WriteLine("Aquifer: " + m.AquiferKind + (dimension == 1 ? ", Contaminant:  " : ", Contaminant: ") + m.SourceKind);
  static const char* const names[] = {"", "One Dimensional Model", "Two Dimensional Model", "Three Dimensional Model"};
  f.WriteLine(std::string("Chemical Name: ") + names[dimension]);
  if (state.IsMultiChemical) f.WriteLine("Chemical: " + frame::Trim(Chemical(chem.ChemicalNames, o.SelectedChemical)));
  std::string source;
  if (state.IsMultiChemical) {
    source = "Contaminant Conc. at Inflow Boundary: " + B(Chemical(chem.ChemicalSourceConcentrations, o.SelectedChemical));
  } else if (state.SourceIsStochastic) {
    source = "Contaminant Conc. at Inflow Boundary: " + B(FirstConcentration(state));
  } else {
    source = "Initial Concentration (Co): " + B(FirstConcentration(state));
  }
  f.WriteLine(source + " " + U(m.ConcentrationUnit));
}

std::string MonteCarloDecay(const ProgramState& state, const PlotOptions& o) {
  if (state.IsMultiChemical) return "Decay Rate: " + B(Chemical(state.ChemicalArrays.ChemicalDecayRates, o.SelectedChemical));
  return "Contaminant Halflife: " + B(state.ModelData.HalfLife);
}

void MonteCarloYield(TextFileWriter& f, const ProgramState& state, const PlotOptions& o) {
  if (state.IsMultiChemical)
    f.WriteLine("Yield Factor: " + B(Chemical(state.ChemicalArrays.ChemicalYieldFactors, o.SelectedChemical)));
}

void MonteCarloTail(TextFileWriter& f, const ProgramState& state, const std::vector<double>& results, int32_t draws) {
  f.WriteLine(DataFileLine(state.ModelData));
  f.WriteLine();
  if (draws > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  std::string text;
  char value[frame::kByMagnitudeChars];
  for (int d = 1; d <= draws; ++d) {
    const double v = static_cast<size_t>(d) < results.size() ? results[static_cast<size_t>(d)] : 0.0;
    text.append(value, frame::ByMagnitudeChars(value, v));
    text += frame::CRLF;
  }
  f.Write(text);
}

// Writes ", " and the value in the magnitude form at out; answers the end.
char* PutValue(char* out, double value) {
  out[0] = ',';
  out[1] = ' ';
  return frame::ByMagnitudeChars(out + 2, value);
}
constexpr int64_t kValueRoom = 2 + frame::kByMagnitudeChars;

void AppendValue(std::string& out, double value) {
  char text[kValueRoom];
  out.append(text, static_cast<size_t>(PutValue(text, value) - text));
}

// The values 1..count along dimension d of a line of results that starts at place (its element 1), each
// as PutValue writes it; where the line does not lie wholly within the array, each as at(n) gives it.
template <typename Array, typename At>
char* PutLine(char* out, const Array& results, long place, int d, int count, const At& at) {
  if (place >= 0 && count <= results.UBound(d)) {
    const double* value = results.Values().data() + place;
    const size_t stride = results.Stride(d);
    for (int n = 0; n < count; ++n, value += stride) out = PutValue(out, *value);
    return out;
  }
  for (int n = 1; n <= count; ++n) out = PutValue(out, at(n));
  return out;
}

char* Put(char* out, const std::string& text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The magnitude forms of a coordinate grid's values (1-based as the grid).
std::vector<std::string> Texts(const DoubleVector& grid, int count) {
  std::vector<std::string> texts(static_cast<size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) texts[static_cast<size_t>(i)] = F(grid.At(i));
  return texts;
}

// Appends the rows [0, rows) of a table: format(out, first, last) writes rows [first, last) at out,
// at most rowRoom bytes a row, and answers the end. The rows are formatted in chunks, of a large
// table on all cores, and appended in order.
void WriteRows(TextFileWriter& f, int64_t rows, int64_t rowRoom,
               const std::function<char*(char*, int64_t, int64_t)>& format) {
  constexpr int64_t kChunkBytes = 1 << 19;
  const int64_t perChunk = std::max<int64_t>(1, kChunkBytes / std::max<int64_t>(1, rowRoom));
  const int64_t chunks = (rows + perChunk - 1) / perChunk;
  std::vector<std::string> parts(static_cast<size_t>(chunks));
  const auto formatChunk = [&](int64_t c) {
    // In a buffer of the chunk's bound that the thread keeps for its next chunk, left uninitialised (only
    // what format writes is taken).
    thread_local std::unique_ptr<char[]> scratch;
    thread_local size_t scratchRoom = 0;
    const int64_t first = c * perChunk, last = std::min(rows, first + perChunk);
    const size_t room = static_cast<size_t>((last - first) * rowRoom);
    if (scratchRoom < room) {
      scratch.reset(new char[room]);
      scratchRoom = room;
    }
    parts[static_cast<size_t>(c)].assign(scratch.get(), format(scratch.get(), first, last));
  };
  const int threads = chunks > 1 ? frame::CalculationThreads() : 1;
  if (threads == 1) {
    for (int64_t c = 0; c < chunks; ++c) formatChunk(c);
  } else {
    frame::ParallelFor(chunks, formatChunk, [] { return false; }, [](int64_t) {}, threads);
  }
  for (std::string& part : parts) f.WriteBlock(std::move(part));
}

int32_t DrawCount(const ProgramState& state, ModelKind kind) {
  const int32_t n = drivers::StoredIterations(state, kind) - 1;
  return n < 0 ? 0 : n;
}

}  // namespace

std::string SourceSizeCaption(const ModelData& model) {
  const std::string aquifer = frame::LCase(frame::Trim(model.AquiferKind));
  const std::string source = frame::LCase(frame::Trim(model.SourceKind));
  if (frame::Left(aquifer, 6) == "finite" || frame::Left(frame::ReplaceFirst("/ ", "", source), 11) == "finite line")
    return " Width of Contaminant Source (Ws)";
  if (frame::Left(source, 8) == "gaussian") return " Standard Deviation of Gaussian Distribution";
  return " Fluid Injection Rate Per Unit Aquifer Thickness (Q')";
}

void Write1DPlot(TextFileWriter& f, const ProgramState& state, const DriverState& ds, const PlotOptions& o) {
  const ModelData& m = state.ModelData;
  Head(f, state, o);
  f.WriteLine("Number of X Terms: " + Printed(m.XCount));
  f.WriteLine("Number of Time Terms: " + Printed(m.TCount));
  f.WriteLine("Initial Concentration: " + FirstConcentration(state));
  f.WriteLine("Ground Water Darcy Velocity: " + m.Velocity);
  f.WriteLine("Aquifer Porosity: " + m.Porosity);
  f.WriteLine(DecayLine(state, o));
  f.WriteLine("Longitudinal Dispersion Coefficient: " + m.DispersionX);
  f.WriteLine("Retardation Coefficient: " + m.Retardation);
  HeadEnd(f, m);
  std::string times = "Time:";
  for (int k = 1; k <= m.TCount; ++k) AppendValue(times, ds.GridT.At(k));
  f.Write(times);
  WriteRows(f, m.XCount, (m.TCount + 1) * kValueRoom, [&](char* out, int64_t first, int64_t last) {
    for (int i = static_cast<int>(first) + 1; i <= last; ++i) {
      *out++ = '\r';
      *out++ = '\n';
      out = frame::ByMagnitudeChars(out, ds.GridX.At(i));
      out = PutLine(out, ds.Results1D, ds.Results1D.Place(i, 1), 2, m.TCount, [&](int k) { return ds.Results1D.At(i, k); });
    }
    return out;
  });
}

void Write2DPlot(TextFileWriter& f, const ProgramState& state, const DriverState& ds, const PlotOptions& o) {
  const ModelData& m = state.ModelData;
  Head(f, state, o);
  f.WriteLine("Number of X Terms: " + Printed(m.XCount));
  f.WriteLine("Number of Y Terms: " + Printed(m.YCount));
  f.WriteLine("Number of Time Terms: " + Printed(m.TCount));
  f.WriteLine("Y Center of Source: " + m.SourceY);
  f.WriteLine("Initial Concentration: " + FirstConcentration(state));
  f.WriteLine("Ground Water Darcy Velocity: " + m.Velocity);
  f.WriteLine(DecayLine(state, o));
  f.WriteLine("Longitudinal Dispersion Coefficient: " + m.DispersionX);
  f.WriteLine("Lateral Dispersion Coefficient: " + m.DispersionY);
  const auto [label, field] = SourceSize(state, o);
  f.WriteLine(label + *field);
  AquiferLines(f, m, [](const std::string& text) { return text; });
  HeadEnd(f, m);
  std::string times = "Time:";
  for (int k = 1; k <= m.TCount; ++k) AppendValue(times, ds.GridT.At(k));
  f.WriteLine(times);
  const std::vector<std::string> xs = Texts(ds.GridX, m.XCount), ys = Texts(ds.GridY, m.YCount);
  const int64_t yCount = std::max(1, static_cast<int>(m.YCount));
  WriteRows(f, static_cast<int64_t>(m.XCount) * m.YCount, (m.TCount + 2) * kValueRoom,
            [&](char* out, int64_t first, int64_t last) {
              for (int64_t r = first; r < last; ++r) {
                const int i = static_cast<int>(r / yCount) + 1, j = static_cast<int>(r % yCount) + 1;
                out = Put(out, xs[static_cast<size_t>(i)]);
                *out++ = ',';
                *out++ = ' ';
                out = Put(out, ys[static_cast<size_t>(j)]);
                out = PutLine(out, ds.Results2D, ds.Results2D.Place(i, j, 1), 3, m.TCount,
                              [&](int k) { return ds.Results2D.At(i, j, k); });
                *out++ = '\r';
                *out++ = '\n';
              }
              return out;
            });
}

void Write3DPlot(TextFileWriter& f, const ProgramState& state, const DriverState& ds, const PlotOptions& o) {
  const ModelData& m = state.ModelData;
  Head(f, state, o);
  f.WriteLine("Number of X Terms: " + Printed(m.XCount));
  f.WriteLine("Number of Y Terms: " + Printed(m.YCount));
  f.WriteLine("Number of Z Terms: " + Printed(m.ZCount));
  f.WriteLine("Number of Time Terms: " + Printed(m.TCount));
  f.WriteLine("Y Center of Source: " + m.SourceY);
  f.WriteLine("Z Center of Source: " + m.SourceZ);
  if (!frame::Contains(m.SourceKind, "Finite")) {
    f.WriteLine("X Center of Source: " + m.SourceX);
    f.WriteLine("Injection Rate: " + m.InjectionRate);
  } else {
    f.WriteLine("Contaminant Source Width: " + m.SourceWidth);
    f.WriteLine("Contaminant Source Height: " + m.SourceHeight);
  }
  f.WriteLine("Initial Concentration: " + FirstConcentration(state));
  f.WriteLine("Ground Water Darcy Velocity: " + m.Velocity);
  f.WriteLine(DecayLine(state, o));
  f.WriteLine("Longitudinal Dispersion Coefficient: " + m.DispersionX);
  f.WriteLine("Lateral Dispersion Coefficient: " + m.DispersionY);
  f.WriteLine("Vertical Dispersion Coefficient: " + m.DispersionZ);
  AquiferLines(f, m, [](const std::string& text) { return text; });
  HeadEnd(f, m);
  const std::vector<std::string> xs = Texts(ds.GridX, m.XCount), ys = Texts(ds.GridY, m.YCount);
  const int64_t yCount = std::max(1, static_cast<int>(m.YCount));
  std::string zLine = "Z Coordinate =>";
  for (int l = 1; l <= m.ZCount; ++l) AppendValue(zLine, ds.GridZ.At(l));
  for (int k = 1; k <= m.TCount; ++k) {
    f.WriteLine("Time is " + F(ds.GridT.At(k)) + " " + U(m.TimeUnit));
    f.WriteLine(zLine);
    WriteRows(f, static_cast<int64_t>(m.XCount) * m.YCount, (m.ZCount + 2) * kValueRoom,
              [&](char* out, int64_t first, int64_t last) {
                for (int64_t r = first; r < last; ++r) {
                  const int i = static_cast<int>(r / yCount) + 1, j = static_cast<int>(r % yCount) + 1;
                  out = Put(out, xs[static_cast<size_t>(i)]);
                  *out++ = ',';
                  *out++ = ' ';
                  out = Put(out, ys[static_cast<size_t>(j)]);
                  out = PutLine(out, ds.Results3D, ds.Results3D.Place(i, j, 1, k), 3, m.ZCount,
                                [&](int l) { return ds.Results3D.At(i, j, l, k); });
                  *out++ = '\r';
                  *out++ = '\n';
                }
                return out;
              });
    f.WriteLine();
    f.WriteLine();
  }
}

void Write1DMonteCarloPlot(TextFileWriter& f, const ProgramState& state, const DriverState& ds, const PlotOptions& o) {
  const ModelData& m = state.ModelData;
  const int32_t draws = DrawCount(state, ModelKind::OneDimensional);
  MonteCarloHead(f, state, o, draws, 1);
  f.WriteLine("Ground Water Darcy Velocity: " + B(m.Velocity));
  f.WriteLine("Aquifer Porosity: " + B(m.Porosity));
  f.WriteLine(MonteCarloDecay(state, o));
  MonteCarloYield(f, state, o);
  f.WriteLine("Longitudinal Dispersion Coefficient: " + B(m.DispersionX));
  f.WriteLine("Retardation Coefficient: " + m.Retardation);
  UnitLines(f, m);
  MonteCarloTail(f, state, ds.MonteCarloResults1D, draws);
}

void Write2DMonteCarloPlot(TextFileWriter& f, const ProgramState& state, const DriverState& ds, const PlotOptions& o) {
  const ModelData& m = state.ModelData;
  const int32_t draws = DrawCount(state, ModelKind::TwoDimensional);
  MonteCarloHead(f, state, o, draws, 2);
  f.WriteLine("Ground Water Darcy Velocity: " + B(m.Velocity));
  f.WriteLine(MonteCarloDecay(state, o));
  MonteCarloYield(f, state, o);
  f.WriteLine("Longitudinal Dispersion Coefficient: " + B(m.DispersionX));
  f.WriteLine("Lateral Dispersion Coefficient: " + B(m.DispersionY));
  UnitLines(f, m);
  const auto [label, field] = SourceSize(state, o);
  f.WriteLine(label + B(*field));
  AquiferLines(f, m, B);
  MonteCarloTail(f, state, ds.MonteCarloResults2D, draws);
}

void Write3DMonteCarloPlot(TextFileWriter& f, const ProgramState& state, const DriverState& ds, const PlotOptions& o) {
  const ModelData& m = state.ModelData;
  const int32_t draws = DrawCount(state, ModelKind::ThreeDimensional);
  MonteCarloHead(f, state, o, draws, 3);
  f.WriteLine("Ground Water Darcy Velocity: " + B(m.Velocity));
  f.WriteLine(MonteCarloDecay(state, o));
  MonteCarloYield(f, state, o);
  f.WriteLine("Longitudinal Dispersion Coefficient: " + B(m.DispersionX));
  f.WriteLine("Lateral Dispersion Coefficient: " + B(m.DispersionY));
  f.WriteLine("Vertical Dispersion Coefficient: " + B(m.DispersionZ));
  UnitLines(f, m);
  const bool finite = frame::Contains(m.SourceKind, "Finite");
  f.WriteLine(finite ? "Contaminant Source Width: " + B(m.SourceWidth) : "X Center of Source: " + B(m.SourceX));
  f.WriteLine(finite ? "Contaminant Source Height: " + B(m.SourceHeight) : "Injection Rate: " + B(m.InjectionRate));
  AquiferLines(f, m, B);
  MonteCarloTail(f, state, ds.MonteCarloResults3D, draws);
}

void Write1DPlot(const std::string& path, const ProgramState& state, const DriverState& ds, const PlotOptions& o) {
  TextFileWriter f(path);
  Write1DPlot(f, state, ds, o);
  f.Commit(frame::FileSync::Transient);
}

void Write2DPlot(const std::string& path, const ProgramState& state, const DriverState& ds, const PlotOptions& o) {
  TextFileWriter f(path);
  Write2DPlot(f, state, ds, o);
  f.Commit(frame::FileSync::Transient);
}

void Write3DPlot(const std::string& path, const ProgramState& state, const DriverState& ds, const PlotOptions& o) {
  TextFileWriter f(path);
  Write3DPlot(f, state, ds, o);
  f.Commit(frame::FileSync::Transient);
}

}  // namespace phrea
