#include "phrea/core/drivers/sections.h"

#include <algorithm>
#include <memory>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/section_io.h"
#include "phrea/core/projectfile.h"

namespace phrea {
namespace {

using drivers::SectionReader;
using frame::IntText;
using frame::PrintForm;
using frame::Str;
using frame::TextFileWriter;

enum class Model { One, Two, Three, Unsat };

void Line(TextFileWriter& f, const std::string& text = {}) { f.WriteLine(text); }

void CoordinateLines(TextFileWriter& f, const ModelData& m, Model model) {
  Line(f, "Coor Data");
  Line(f, "X: " + m.XRange);
  if (model == Model::Two || model == Model::Three) Line(f, "Y: " + m.YRange);
  if (model == Model::Three) Line(f, "Z: " + m.ZRange);
  Line(f, "Time: " + m.TimeRange);
  if (model == Model::Two || model == Model::Three) {
    Line(f, "Xc: " + m.SourceX);
    Line(f, "Yc: " + m.SourceY);
  }
  if (model == Model::Three) Line(f, "Zc: " + m.SourceZ);
  Line(f, "Monte Carlo simulation at x: " + m.MonteCarloX);
  if (model == Model::Two || model == Model::Three) Line(f, "Monte Carlo simulation at y: " + m.MonteCarloY);
  if (model == Model::Three) Line(f, "Monte Carlo simulation at z: " + m.MonteCarloZ);
  Line(f, "Monte Carlo simulation at t: " + m.MonteCarloT);
  Line(f);
  Line(f, "Properties:");
}

// Property lines of the saturated sections; the chains have no half-life line.
void PropertyLines(TextFileWriter& f, ModelData& m, Model model, bool chain) {
  Line(f, "Velocity: " + m.Velocity);
  if (!chain) Line(f, "HalfLife: " + m.HalfLife);
  Line(f, "Dispersion_X: " + m.DispersionX);
  if (model != Model::One) Line(f, "Dispersion_y: " + m.DispersionY);
  if (model == Model::Three) Line(f, "Dispersion_z: " + m.DispersionZ);
  Line(f, "Aquifer Porosity: " + m.Porosity);
  if (model != Model::One) {
    Line(f, "Net Recharge: " + m.NetRecharge);
    Line(f, "Effective Aquifer Thickness: " + m.AquiferThickness);
    Line(f, "Width: " + m.SourceWidth);
    if (model == Model::Two) Line(f, "Standard Deviation: " + m.SourceStdDev);
    if (model == Model::Three) Line(f, "Height: " + m.SourceHeight);
    Line(f, "Injection Rate: " + m.InjectionRate);
  }
  if (m.Retardation.empty()) m.Retardation = "1";
  Line(f, "Retardation Coefficient (R): " + m.Retardation);
  Line(f);
}

void OutputHead(TextFileWriter& f, const ModelData& m) {
  Line(f, "[End Input Data]");
  Line(f);
  Line(f, "[Begin Output Data]");
  Line(f, m.ResultKind);
}

void EndOutput(TextFileWriter& f) {
  Line(f, "[End Output Data]");
  Line(f);
}

ModelKind SingleKind(Model model) {
  switch (model) {
    case Model::One: return ModelKind::OneDimensional;
    case Model::Two: return ModelKind::TwoDimensional;
    case Model::Three: return ModelKind::ThreeDimensional;
    case Model::Unsat: return ModelKind::Unsaturated;
  }
  return ModelKind::None;
}

ModelKind ChainKind(Model model) {
  switch (model) {
    case Model::One: return ModelKind::Multi1D;
    case Model::Two: return ModelKind::Multi2D;
    case Model::Three: return ModelKind::Multi3D;
    case Model::Unsat: return ModelKind::MultiUnsaturated;
  }
  return ModelKind::None;
}

const std::vector<double>& SingleMonteCarlo(const DriverState& ds, Model model) {
  if (model == Model::One) return ds.MonteCarloResults1D;
  if (model == Model::Two) return ds.MonteCarloResults2D;
  return ds.MonteCarloResults3D;
}

std::vector<double>& SingleMonteCarlo(DriverState& ds, Model model) {
  return const_cast<std::vector<double>&>(SingleMonteCarlo(static_cast<const DriverState&>(ds), model));
}

const DoubleArray2& ChainMonteCarlo(const DriverState& ds, Model model) {
  switch (model) {
    case Model::One: return ds.ChainMonteCarloResults1D;
    case Model::Two: return ds.ChainMonteCarloResults2D;
    case Model::Three: return ds.ChainMonteCarloResults3D;
    case Model::Unsat: break;
  }
  return ds.ChainMonteCarloResultsUnsat;
}

DoubleArray2& ChainMonteCarlo(DriverState& ds, Model model) {
  return const_cast<DoubleArray2&>(ChainMonteCarlo(static_cast<const DriverState&>(ds), model));
}

// Counts of an output part: all of them, or all 0 when any is 0 (nothing was calculated).
template <size_t N>
std::array<int, N> Counts(std::array<int, N> counts) {
  if (std::any_of(counts.begin(), counts.end(), [](int c) { return c <= 0; })) counts.fill(0);
  return counts;
}

// ---- writers -------------------------------------------------------------------------------

// The x/t, x/y/t and x/y/z/t tables of an output part, each repeated for chemicals 1..chemicals;
// at(c, ...) is chemical c's value at the grid indices.
template <typename At>
void WriteXTTable(TextFileWriter& f, const DriverState& ds, int chemicals, const At& at) {
  const auto [nx, nt] = Counts<2>({ds.GridX.UBound(), ds.GridT.UBound()});
  Line(f, "Number of x terms: " + Str(nx));
  Line(f, "Number of t terms: " + Str(nt));
  for (int i = 1; i <= nt; ++i) f.Write(", " + Str(ds.GridT(i)));
  for (int c = 1; c <= chemicals && nx > 0; ++c)
    for (int j = 1; j <= nx; ++j) {
      f.Write(frame::CRLF);
      f.Write(Str(ds.GridX(j)));
      for (int i = 1; i <= nt; ++i) f.Write(", " + PrintForm(at(c, j, i)));
    }
  EndOutput(f);
}

template <typename At>
void WriteXYTTable(TextFileWriter& f, const DriverState& ds, int chemicals, const At& at) {
  const auto [nx, ny, nt] = Counts<3>({ds.GridX.UBound(), ds.GridY.UBound(), ds.GridT.UBound()});
  Line(f, "Number of x terms: " + Str(nx));
  Line(f, "Number of y terms: " + Str(ny));
  Line(f, "Number of t terms: " + Str(nt));
  Line(f);
  for (int i = 1; i <= nt; ++i) f.Write(", " + Str(ds.GridT(i)));
  Line(f);
  for (int c = 1; c <= chemicals; ++c)
    for (int j = 1; j <= nx; ++j)
      for (int k = 1; k <= ny; ++k) {
        std::string row = Str(ds.GridX(j)) + ", " + Str(ds.GridY(k)) + ", ";
        // Values follow each other without a separator: a negative one gets a blank before its sign.
        for (int i = 1; i <= nt; ++i) {
          const std::string value = Str(at(c, j, k, i));
          if (!value.empty() && value[0] == '-') row += ' ';
          row += value;
        }
        Line(f, row);
      }
  EndOutput(f);
}

template <typename At>
void WriteXYZTTable(TextFileWriter& f, const ModelData& m, const DriverState& ds, int chemicals, const At& at) {
  const auto [nx, ny, nz, nt] = Counts<4>({m.XCount, m.YCount, m.ZCount, m.TCount});
  Line(f, "Number of x terms: " + Str(nx));
  Line(f, "Number of y terms: " + Str(ny));
  Line(f, "Number of z terms: " + Str(nz));
  Line(f, "Number of t terms: " + Str(nt));
  Line(f);
  for (int c = 1; c <= chemicals; ++c)
    for (int i = 1; i <= nt; ++i) {
      Line(f, "Time ," + PrintForm(ds.GridT.At(i)));
      std::string zLine = "ZCoordinate ";
      for (int l = 1; l <= nz; ++l) zLine += ", " + PrintForm(ds.GridZ.At(l));
      Line(f, zLine);
      for (int j = 1; j <= nx; ++j)
        for (int k = 1; k <= ny; ++k) {
          std::string row = Str(ds.GridX.At(j)) + ", " + Str(ds.GridY.At(k));
          for (int l = 1; l <= nz; ++l) row += ", " + Str(at(c, j, k, l, i));
          Line(f, row);
        }
      Line(f);
      Line(f);
    }
  EndOutput(f);
}

void WriteSingleOutput(TextFileWriter& f, const ProgramState& state, const DriverState& ds, Model model) {
  const ModelData& m = state.ModelData;
  if (m.ResultKind == "Monte Carlo") {
    const int32_t n = drivers::StoredIterations(state, SingleKind(model));
    Line(f, "Number of Monte Carlo Iterations: " + Str(n));
    const std::vector<double>& draws = SingleMonteCarlo(ds, model);
    for (int32_t d = 1; d <= n - 1; ++d)
      f.Write(PrintForm(static_cast<size_t>(d) < draws.size() ? draws[static_cast<size_t>(d)] : 0.0));
    EndOutput(f);
    return;
  }
  if (model == Model::One) {
    WriteXTTable(f, ds, 1, [&](int, int j, int i) { return ds.Results1D.At(j, i); });
  } else if (model == Model::Two) {
    WriteXYTTable(f, ds, 1, [&](int, int j, int k, int i) { return ds.Results2D.At(j, k, i); });
  } else {
    WriteXYZTTable(f, m, ds, 1, [&](int, int j, int k, int l, int i) { return ds.Results3D.At(j, k, l, i); });
  }
}

void WriteSingleSection(TextFileWriter& f, ProgramState& state, const DriverState& ds, Model model) {
  ModelData& m = state.ModelData;
  CoordinateLines(f, m, model);
  PropertyLines(f, m, model, false);
  Line(f, "Superposition Index: " + IntText(m.SuperpositionCount));
  Line(f);
  for (int k = 1; k <= m.SuperpositionCount; ++k) {
    const SuperpositionStep row = static_cast<size_t>(k) <= state.SuperpositionTable.size()
                                      ? state.SuperpositionTable[static_cast<size_t>(k - 1)]
                                      : SuperpositionStep{};
    Line(f, "T" + Str(k) + ": " + row.Time);
    Line(f, "Concentration: " + row.Concentration);
    Line(f);
  }
  OutputHead(f, m);
  WriteSingleOutput(f, state, ds, model);
}

void ChemicalLines(TextFileWriter& f, const std::string& header, const std::vector<std::string>& table, int n) {
  Line(f, header);
  for (int i = 1; i <= n; ++i) Line(f, static_cast<size_t>(i) <= table.size() ? table[static_cast<size_t>(i - 1)] : "");
}

void WriteChainSection(TextFileWriter& f, ProgramState& state, const DriverState& ds, Model model) {
  ModelData& m = state.ModelData;
  const ChemicalArrays& chem = state.ChemicalArrays;
  const int n = state.ChemicalCount;
  CoordinateLines(f, m, model);
  if (model == Model::Unsat) {
    Line(f, "Steady-State Percolation Rate: " + m.Velocity);
    Line(f, "Dispersion_X: " + m.DispersionX);
    Line(f, "Bulk Density: " + m.MaxDispersivity);
    Line(f, "Contaminant Distribution Coefficient: " + m.MeanTravelTime);
    Line(f, "Aquifer Porosity: " + m.Porosity);
    Line(f, "Saturation: " + m.MolecularDiffusion);
    if (m.SourceKind != "Dirichlet") Line(f, "Source Concentration Decay Rate: " + m.DecayCoefficient);
  } else {
    PropertyLines(f, m, model, true);
  }
  Line(f, "Chemical Number:" + IntText(n));
  ChemicalLines(f, "Chemical Name:", chem.ChemicalNames, n);
  ChemicalLines(f, "Decay Rates:", chem.ChemicalDecayRates, n);
  ChemicalLines(f, "Yield Factors:", chem.ChemicalYieldFactors, n);
  Line(f, "Superposition Index: " + IntText(chem.ChemicalSuperpositionIndex.empty() ? 0 : chem.ChemicalSuperpositionIndex[0]));
  ChemicalLines(f, "Suposition Time:", chem.ChemicalSourceTimes, n);
  ChemicalLines(f, "Suposition Concentration:", chem.ChemicalSourceConcentrations, n);
  ChemicalLines(f, "Results in Point:", chem.ChemicalResultsAtPoint, n);
  OutputHead(f, m);

  if (m.ResultKind == "Monte Carlo") {
    const int32_t draws = drivers::StoredIterations(state, ChainKind(model));
    Line(f, "Number of Monte Carlo Iterations: " + Str(draws));
    const DoubleArray2& results = ChainMonteCarlo(ds, model);
    for (int k = 1; k <= n; ++k) {
      Line(f, "Chemical " + Str(k));
      std::string values;
      for (int32_t d = 1; d <= draws - 1; ++d) values += PrintForm(results.At(k, d));
      Line(f, values);
    }
    EndOutput(f);
    return;
  }
  if (model == Model::One || model == Model::Unsat) {
    const DoubleArray3& results = model == Model::One ? ds.ChainResults1D : ds.ChainResultsUnsat;
    WriteXTTable(f, ds, n, [&](int c, int j, int i) { return results.At(c, j, i); });
  } else if (model == Model::Two) {
    WriteXYTTable(f, ds, n, [&](int c, int j, int k, int i) { return ds.ChainResults2D.At(c, j, k, i); });
  } else {
    WriteXYZTTable(f, m, ds, n, [&](int c, int j, int k, int l, int i) { return ds.ChainResults3D.At(c, j, k, l, i); });
  }
}

// ---- readers -------------------------------------------------------------------------------

const char* const kIterations = "Number of Monte Carlo Iterations:";

void ReadCoordinates(SectionReader& r, ModelData& m, Model model) {
  r.Expect("Coor Data");
  m.XRange = r.Value("X:");
  if (model == Model::Two || model == Model::Three) m.YRange = r.Value("Y:");
  if (model == Model::Three) m.ZRange = r.Value("Z:");
  m.TimeRange = r.Value("Time:");
  if (model == Model::Two || model == Model::Three) {
    m.SourceX = r.Value("Xc:");
    m.SourceY = r.Value("Yc:");
  }
  if (model == Model::Three) m.SourceZ = r.Value("Zc:");
  m.MonteCarloX = r.Value("Monte Carlo simulation at x:");
  if (model == Model::Two || model == Model::Three) m.MonteCarloY = r.Value("Monte Carlo simulation at y:");
  if (model == Model::Three) m.MonteCarloZ = r.Value("Monte Carlo simulation at z:");
  m.MonteCarloT = r.Value("Monte Carlo simulation at t:");
  r.Expect("");
  r.Expect("Properties:");
}

const char* const kRetardation = "Retardation Coefficient (R):";

// The retardation line, held, then the empty line; a file without the line (held is the empty line)
// reads R 1.
void RetardationStep(SectionReader& r, ModelData& m, const std::string& held) {
  if (frame::HasLabel(held, kRetardation)) {
    m.Retardation = frame::TextAfter(held, ":");
    r.Expect("");
  } else if (frame::Trim(held).empty()) {
    m.Retardation = "1";
  } else {
    throw frame::FileLineError(r.LineNumber(), kRetardation);
  }
}

// The properties. Lines a file may lack: the one-dimensional porosity line, the "Net Recharge"
// pair, the retardation line.
void ReadProperties(SectionReader& r, ModelData& m, Model model, bool chain) {
  m.Velocity = r.Value("Velocity:");
  if (!chain) m.HalfLife = r.Value("HalfLife:");
  m.DispersionX = r.Value("Dispersion_X:");
  if (model == Model::One) {
    std::string line = r.ReadLine();
    if (frame::HasLabel(line, "Aquifer Porosity:")) {
      m.Porosity = frame::TextAfter(line, ":");
      line = r.ReadLine();
    }
    RetardationStep(r, m, line);
    return;
  }
  m.DispersionY = r.Value("Dispersion_y:");
  if (model == Model::Three) m.DispersionZ = r.Value("Dispersion_z:");
  m.Porosity = r.Value("Aquifer Porosity:");
  std::string line = r.ReadLine();
  if (frame::HasLabel(line, "Net Recharge:")) {
    m.NetRecharge = frame::TextAfter(line, ":");
    m.AquiferThickness = r.Value("Effective Aquifer Thickness:");
    line = r.ReadLine();
  }
  m.SourceWidth = frame::LabelledValue(line, r.LineNumber(), "Width:");
  if (model == Model::Two) {
    m.SourceStdDev = r.Value("Standard Deviation:");
  } else {
    m.SourceHeight = r.Value("Height:");
  }
  m.InjectionRate = r.Value("Injection Rate:");
  RetardationStep(r, m, r.ReadLine());
}

// From "[End Input Data]" to the result kind, which is read whole: a value text keeps its leading blank.
std::string ReadResultKind(SectionReader& r) {
  r.Expect("[End Input Data]");
  r.Expect("");
  r.Expect("[Begin Output Data]");
  return r.ReadLine();
}

void ReadSingleOutput(SectionReader& r, ProgramState& state, DriverState& ds, Model model) {
  ModelData& m = state.ModelData;
  if (m.ResultKind == "Monte Carlo") {
    const auto n = static_cast<int32_t>(r.Number(kIterations));
    r.ExpectFields(static_cast<long long>(n) - 1);
    state.MonteCarloStoreOf(SingleKind(model)).Iterations = n;
    std::vector<double>& draws = SingleMonteCarlo(ds, model);
    draws.assign(static_cast<size_t>(std::max(n, 1)), 0.0);
    for (int32_t d = 1; d <= n - 1; ++d) draws[static_cast<size_t>(d)] = r.NumberField();
    r.Skip(2);
    return;
  }
  if (model == Model::One) {
    const int nx = r.GridCount(r.TextField(), "Number of x terms");
    const int nt = r.GridCount(r.TextField(), "Number of t terms");
    r.ExpectFields(static_cast<long long>(nx) * nt);
    m.XCount = static_cast<int16_t>(nx);
    m.TCount = static_cast<int16_t>(nt);
    ds.GridX.Redim(std::max<int>(nx, 0));
    ds.GridT.Redim(std::max<int>(nt, 0));
    ds.Results1D.Redim(std::max<int>(nx, 0), std::max<int>(nt, 0));
    if (nx > 0 && nt > 0) {
      r.TextField();
      for (int i = 1; i <= nt; ++i) ds.GridT(i) = r.NumberField();
      for (int j = 1; j <= nx; ++j) {
        ds.GridX(j) = r.NumberField();
        for (int i = 1; i <= nt; ++i) ds.Results1D(j, i) = r.NumberField();
      }
    }
  } else if (model == Model::Two) {
    const int nx = r.GridCount(r.ReadLine(), "Number of x terms");
    const int ny = r.GridCount(r.ReadLine(), "Number of y terms");
    const int nt = r.GridCount(r.ReadLine(), "Number of t terms");
    r.Skip(1);
    r.ExpectFields(static_cast<long long>(nx) * ny * nt);
    m.XCount = static_cast<int16_t>(nx);
    m.YCount = static_cast<int16_t>(ny);
    m.TCount = static_cast<int16_t>(nt);
    ds.GridX.Redim(std::max(nx, 0));
    ds.GridY.Redim(std::max(ny, 0));
    ds.GridT.Redim(std::max(nt, 0));
    ds.Results2D.Redim(std::max(nx, 0), std::max(ny, 0), std::max(nt, 0));
    if (nx > 0 && ny > 0 && nt > 0) {
      r.TextField();
      for (int i = 1; i <= nt; ++i) ds.GridT(i) = r.NumberField();
      // The array just dimensioned holds every place below.
      double* const results = ds.Results2D.Data();
      const size_t across = ds.Results2D.Stride(2), later = ds.Results2D.Stride(3);
      for (int j = 1; j <= nx; ++j)
        for (int k = 1; k <= ny; ++k) {
          ds.GridX(j) = r.NumberField();
          ds.GridY(k) = r.NumberField();
          double* const row = results + static_cast<size_t>(j) + across * static_cast<size_t>(k);
          for (int i = 1; i <= nt; ++i) row[later * static_cast<size_t>(i)] = r.NumberField();
        }
    } else {
      r.Skip(1);  // the empty times line
    }
  } else {
    const int nx = r.GridCount(r.ReadLine(), "Number of x terms");
    const int ny = r.GridCount(r.ReadLine(), "Number of y terms");
    const int nz = r.GridCount(r.ReadLine(), "Number of z terms");
    const int nt = r.GridCount(r.ReadLine(), "Number of t terms");
    r.Skip(1);
    r.ExpectFields(static_cast<long long>(nx) * ny * nz * nt);
    m.XCount = static_cast<int16_t>(nx);
    m.YCount = static_cast<int16_t>(ny);
    m.ZCount = static_cast<int16_t>(nz);
    m.TCount = static_cast<int16_t>(nt);
    ds.GridX.Redim(std::max(nx, 0));
    ds.GridY.Redim(std::max(ny, 0));
    ds.GridZ.Redim(std::max(nz, 0));
    ds.GridT.Redim(std::max(nt, 0));
    ds.Results3D.Redim(std::max(nx, 0), std::max(ny, 0), std::max(nz, 0), std::max(nt, 0));
    for (int i = 1; i <= nt && nx > 0 && ny > 0 && nz > 0; ++i) {
      r.TextField();
      ds.GridT(i) = r.NumberField();
      r.TextField();
      for (int l = 1; l <= nz; ++l) ds.GridZ(l) = r.NumberField();
      // The array just dimensioned holds every place below.
      double* const results = ds.Results3D.Data();
      const size_t across = ds.Results3D.Stride(2), up = ds.Results3D.Stride(3), later = ds.Results3D.Stride(4);
      for (int j = 1; j <= nx; ++j)
        for (int k = 1; k <= ny; ++k) {
          ds.GridX(j) = r.NumberField();
          ds.GridY(k) = r.NumberField();
          double* const row = results + static_cast<size_t>(j) + across * static_cast<size_t>(k) +
                              later * static_cast<size_t>(i);
          for (int l = 1; l <= nz; ++l) row[up * static_cast<size_t>(l)] = r.NumberField();
        }
      r.Skip(2);
    }
  }
  r.Skip(2);
}

}  // namespace

void ReadSuperposition(drivers::SectionReader& r, ProgramState& state) {
  ModelData& m = state.ModelData;
  m.SuperpositionCount = r.WholeNumber(r.ReadLine(), "Superposition Index:");
  r.Expect("");
  r.ExpectFields(m.SuperpositionCount);
  state.SuperpositionTable.resize(static_cast<size_t>(std::max<int>(m.SuperpositionCount, 0)));
  for (int k = 1; k <= m.SuperpositionCount; ++k) {
    SuperpositionStep& row = state.SuperpositionTable[static_cast<size_t>(k - 1)];
    row.Time = r.Value("T" + std::to_string(k) + ":");
    row.Concentration = r.Value("Concentration:");
    r.Expect("");
  }
}

namespace {

void ReadSingleSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds, Model model) {
  SectionReader r(file);
  ModelData& m = state.ModelData;
  ReadCoordinates(r, m, model);
  ReadProperties(r, m, model, false);
  ReadSuperposition(r, state);
  MarkStochasticSource(state, model == Model::One);
  m.ResultKind = ReadResultKind(r);
  ReadSingleOutput(r, state, ds, model);
}

void ReadChemicalLines(SectionReader& r, const char* header, std::vector<std::string>& table, int n) {
  r.Expect(header);
  for (int i = 0; i < n; ++i) table[static_cast<size_t>(i)] = r.ReadLine();
}

// The chain's chemical tables: the count, names, decay rates, yields, the superposition index,
// source times and concentrations, and the results at the point; n is the count read.
int ReadChemicalTables(SectionReader& r, ProgramState& state) {
  state.ChemicalCount = r.WholeNumber(r.ReadLine(), "Chemical Number:");
  r.ExpectFields(state.ChemicalCount);
  const int n = std::max<int>(state.ChemicalCount, 0);
  ChemicalArrays& chem = state.ChemicalArrays;
  chem = ChemicalArrays{};
  for (auto* table : {&chem.ChemicalNames, &chem.ChemicalDecayRates, &chem.ChemicalYieldFactors,
                      &chem.ChemicalSourceTimes, &chem.ChemicalSourceConcentrations, &chem.TransformedSources,
                      &chem.ChemicalResultsAtPoint})
    table->assign(static_cast<size_t>(n), std::string());
  chem.ChemicalSuperpositionIndex.assign(static_cast<size_t>(n), 0);
  ReadChemicalLines(r, "Chemical Name:", chem.ChemicalNames, n);
  ReadChemicalLines(r, "Decay Rates:", chem.ChemicalDecayRates, n);
  ReadChemicalLines(r, "Yield Factors:", chem.ChemicalYieldFactors, n);
  const int16_t index = r.WholeNumber(r.ReadLine(), "Superposition Index:");
  r.ExpectFields(index);
  state.SuperpositionTable.assign(static_cast<size_t>(std::max<int>(index, 0)), SuperpositionStep{});
  std::fill(chem.ChemicalSuperpositionIndex.begin(), chem.ChemicalSuperpositionIndex.end(), index);
  ReadChemicalLines(r, "Suposition Time:", chem.ChemicalSourceTimes, n);
  ReadChemicalLines(r, "Suposition Concentration:", chem.ChemicalSourceConcentrations, n);
  ReadChemicalLines(r, "Results in Point:", chem.ChemicalResultsAtPoint, n);
  return n;
}

// The Monte Carlo draws of the n chemicals: the count, then each chemical's values on one line
// (empty with a single draw).
void ReadChainDraws(SectionReader& r, ProgramState& state, DriverState& ds, Model model, int n) {
  const auto draws = static_cast<int32_t>(r.Number(kIterations));
  r.ExpectFields(static_cast<long long>(n) * (static_cast<long long>(draws) - 1));
  state.MonteCarloStoreOf(ChainKind(model)).Iterations = draws;
  DoubleArray2& results = ChainMonteCarlo(ds, model);
  results.Redim(n, std::max(draws - 1, 0));
  for (int k = 1; k <= n; ++k) {
    r.Skip(1);
    frame::TextFileReader values = frame::TextFileReader::FromText(r.ReadLine());
    SectionReader line(values);
    for (int32_t d = 1; d <= draws - 1; ++d) results(k, d) = line.NumberField();
  }
}

// The x-t grid of the n chemicals of a one-dimensional (or unsaturated) chain.
void ReadChainGrid1D(SectionReader& r, ModelData& m, DriverState& ds, Model model, int n) {
  const int nx = r.GridCount(r.TextField(), "Number of x terms");
  const int nt = r.GridCount(r.TextField(), "Number of t terms");
  r.ExpectFields(static_cast<long long>(n) * nx * nt);
  m.XCount = static_cast<int16_t>(nx);
  m.TCount = static_cast<int16_t>(nt);
  ds.GridX.Redim(nx);
  ds.GridT.Redim(nt);
  DoubleArray3& results = model == Model::One ? ds.ChainResults1D : ds.ChainResultsUnsat;
  (model == Model::One ? ds.Results1D : ds.ResultsUnsat).Redim(nx, nt);
  results.Redim(n, nx, nt);
  if (nx > 0 && nt > 0) {
    r.TextField();
    for (int i = 1; i <= nt; ++i) ds.GridT(i) = r.NumberField();
    for (int c = 1; c <= n; ++c)
      for (int j = 1; j <= nx; ++j) {
        ds.GridX(j) = r.NumberField();
        for (int i = 1; i <= nt; ++i) results(c, j, i) = r.NumberField();
      }
  }
}

// The x-y-t grid of the n chemicals of a two-dimensional chain.
void ReadChainGrid2D(SectionReader& r, ModelData& m, DriverState& ds, int n) {
  const int nx = r.GridCount(r.ReadLine(), "Number of x terms");
  const int ny = r.GridCount(r.ReadLine(), "Number of y terms");
  const int nt = r.GridCount(r.ReadLine(), "Number of t terms");
  r.Skip(1);
  r.ExpectFields(static_cast<long long>(n) * nx * ny * nt);
  m.XCount = static_cast<int16_t>(nx);
  m.YCount = static_cast<int16_t>(ny);
  m.TCount = static_cast<int16_t>(nt);
  ds.GridX.Redim(nx);
  ds.GridY.Redim(ny);
  ds.GridT.Redim(nt);
  ds.Results2D.Redim(nx, ny, nt);
  ds.ChainResults2D.Redim(n, nx, ny, nt);
  if (nx > 0 && ny > 0 && nt > 0) {
    r.TextField();
    for (int i = 1; i <= nt; ++i) ds.GridT(i) = r.NumberField();
    for (int c = 1; c <= n; ++c)
      for (int j = 1; j <= nx; ++j)
        for (int k = 1; k <= ny; ++k) {
          ds.GridX(j) = r.NumberField();
          ds.GridY(k) = r.NumberField();
          for (int i = 1; i <= nt; ++i) ds.ChainResults2D(c, j, k, i) = r.NumberField();
        }
  } else {
    r.Skip(1);
  }
}

// The x-y-z grids by time of the n chemicals of a three-dimensional chain.
void ReadChainGrid3D(SectionReader& r, ModelData& m, DriverState& ds, int n) {
  const int nx = r.GridCount(r.ReadLine(), "Number of x terms");
  const int ny = r.GridCount(r.ReadLine(), "Number of y terms");
  const int nz = r.GridCount(r.ReadLine(), "Number of z terms");
  const int nt = r.GridCount(r.ReadLine(), "Number of t terms");
  r.Skip(1);
  r.ExpectFields(static_cast<long long>(n) * nx * ny * nz * nt);
  m.XCount = static_cast<int16_t>(nx);
  m.YCount = static_cast<int16_t>(ny);
  m.ZCount = static_cast<int16_t>(nz);
  m.TCount = static_cast<int16_t>(nt);
  ds.GridX.Redim(nx);
  ds.GridY.Redim(ny);
  ds.GridZ.Redim(nz);
  ds.GridT.Redim(nt);
  ds.Results3D.Redim(nx, ny, nz, nt);
  ds.ChainResults3D.Redim(n, nx, ny, nz, nt);
  if (nx > 0 && ny > 0 && nz > 0)
    for (int c = 1; c <= n; ++c)
      for (int i = 1; i <= nt; ++i) {
        r.TextField();
        ds.GridT(i) = r.NumberField();
        r.TextField();
        for (int l = 1; l <= nz; ++l) ds.GridZ(l) = r.NumberField();
        for (int j = 1; j <= nx; ++j)
          for (int k = 1; k <= ny; ++k) {
            ds.GridX(j) = r.NumberField();
            ds.GridY(k) = r.NumberField();
            for (int l = 1; l <= nz; ++l) ds.ChainResults3D(c, j, k, l, i) = r.NumberField();
          }
        r.Skip(2);
      }
}

void ReadChainSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds, Model model) {
  SectionReader r(file);
  ModelData& m = state.ModelData;
  ReadCoordinates(r, m, model == Model::Unsat ? Model::One : model);
  if (model == Model::Unsat) {
    m.Velocity = r.Value("Steady-State Percolation Rate:");
    m.DispersionX = r.Value("Dispersion_X:");
    m.MaxDispersivity = r.Value("Bulk Density:");
    m.MeanTravelTime = r.Value("Contaminant Distribution Coefficient:");
    m.Porosity = r.Value("Aquifer Porosity:");
    m.MolecularDiffusion = r.Value("Saturation:");
    if (m.SourceKind != "Dirichlet") m.DecayCoefficient = r.Value("Source Concentration Decay Rate:");
  } else {
    ReadProperties(r, m, model, true);
  }
  const int n = ReadChemicalTables(r, state);
  m.ResultKind = ReadResultKind(r);
  if (model == Model::Unsat && !frame::Contains(m.ResultKind, "Monte Carlo")) m.ValueAtPoint = frame::Val(m.ResultKind);
  if (m.ResultKind == "Monte Carlo") ReadChainDraws(r, state, ds, model, n);
  else if (model == Model::One || model == Model::Unsat) ReadChainGrid1D(r, m, ds, model, n);
  else if (model == Model::Two) ReadChainGrid2D(r, m, ds, n);
  else ReadChainGrid3D(r, m, ds, n);
  r.Skip(2);
  if (model != Model::Unsat) state.IsMultiChemical = true;
}

}  // namespace

void Write1DSection(TextFileWriter& f, ProgramState& s, const DriverState& ds) { WriteSingleSection(f, s, ds, Model::One); }
void Write2DSection(TextFileWriter& f, ProgramState& s, const DriverState& ds) { WriteSingleSection(f, s, ds, Model::Two); }
void Write3DSection(TextFileWriter& f, ProgramState& s, const DriverState& ds) { WriteSingleSection(f, s, ds, Model::Three); }
void Write1DChainSection(TextFileWriter& f, ProgramState& s, const DriverState& ds) { WriteChainSection(f, s, ds, Model::One); }
void Write2DChainSection(TextFileWriter& f, ProgramState& s, const DriverState& ds) { WriteChainSection(f, s, ds, Model::Two); }
void Write3DChainSection(TextFileWriter& f, ProgramState& s, const DriverState& ds) { WriteChainSection(f, s, ds, Model::Three); }
void WriteUnsatChainSection(TextFileWriter& f, ProgramState& s, const DriverState& ds) { WriteChainSection(f, s, ds, Model::Unsat); }

void Read1DSection(frame::TextFileReader& f, ProgramState& s, DriverState& ds) { ReadSingleSection(f, s, ds, Model::One); }
void Read2DSection(frame::TextFileReader& f, ProgramState& s, DriverState& ds) { ReadSingleSection(f, s, ds, Model::Two); }
void Read3DSection(frame::TextFileReader& f, ProgramState& s, DriverState& ds) { ReadSingleSection(f, s, ds, Model::Three); }
void Read1DChainSection(frame::TextFileReader& f, ProgramState& s, DriverState& ds) { ReadChainSection(f, s, ds, Model::One); }
void Read2DChainSection(frame::TextFileReader& f, ProgramState& s, DriverState& ds) { ReadChainSection(f, s, ds, Model::Two); }
void Read3DChainSection(frame::TextFileReader& f, ProgramState& s, DriverState& ds) { ReadChainSection(f, s, ds, Model::Three); }
void ReadUnsatChainSection(frame::TextFileReader& f, ProgramState& s, DriverState& ds) { ReadChainSection(f, s, ds, Model::Unsat); }

void RegisterDriverSections() {
  using Writer = void (*)(TextFileWriter&, ProgramState&, const DriverState&);
  using Reader = void (*)(frame::TextFileReader&, ProgramState&, DriverState&);
  auto entry = [](ModelKind kind, Writer write, Reader read) {
    SectionIO io;
    if (const SectionIO* existing = ModelSection(kind)) io.TransferMonteCarlo = existing->TransferMonteCarlo;
    io.Write = [write](TextFileWriter& f, ProgramState& s) { write(f, s, Drivers()); };
    io.Read = [read](frame::TextFileReader& f, ProgramState& s) {
      DriverState work = Drivers();
      read(f, s, work);
      Drivers() = std::move(work);
    };
    // The results go back as they were when a later part of the file fails to read.
    RegisterReadSnapshot("drivers", [] {
      auto saved = std::make_shared<DriverState>(Drivers());
      return [saved] { Drivers() = *saved; };
    });
    RegisterModelSection(kind, std::move(io));
  };
  entry(ModelKind::OneDimensional, Write1DSection, Read1DSection);
  entry(ModelKind::TwoDimensional, Write2DSection, Read2DSection);
  entry(ModelKind::ThreeDimensional, Write3DSection, Read3DSection);
  entry(ModelKind::Multi1D, Write1DChainSection, Read1DChainSection);
  entry(ModelKind::Multi2D, Write2DChainSection, Read2DChainSection);
  entry(ModelKind::Multi3D, Write3DChainSection, Read3DChainSection);
  entry(ModelKind::MultiUnsaturated, WriteUnsatChainSection, ReadUnsatChainSection);
}

}  // namespace phrea
