#include <algorithm>
#include <memory>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/section_io.h"
#include "phrea/core/drivers/sections.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/unsat/unsat.h"

namespace phrea {

using frame::PrintForm;
using frame::Str;

void WriteUnsatSection(frame::TextFileWriter& f, ProgramState& state, const DriverState& ds, const UnsatState& us) {
  const ModelData& m = state.ModelData;
  f.WriteLine("Coor Data");
  f.WriteLine("X: " + m.XRange);
  f.WriteLine("Time: " + m.TimeRange);
  f.WriteLine("Monte Carlo simulation at x: " + m.MonteCarloX);
  f.WriteLine("Monte Carlo simulation at t: " + m.MonteCarloT);
  f.WriteLine();
  f.WriteLine("Properties:");
  f.WriteLine("Steady-State Percolation Rate: " + m.Velocity);
  f.WriteLine("Dispersion_X: " + m.DispersionX);
  f.WriteLine("HalfLife: " + m.HalfLife);
  f.WriteLine("Bulk Density: " + m.MaxDispersivity);
  f.WriteLine("Contaminant Distribution Coefficient: " + m.MeanTravelTime);
  f.WriteLine("Aquifer Porosity: " + m.Porosity);
  f.WriteLine("Saturation: " + m.MolecularDiffusion);
  if (m.SourceKind != "Dirichlet") f.WriteLine("Source Concentration Decay Rate: " + m.DecayCoefficient);
  f.WriteLine();
  f.WriteLine("Superposition Index: " + frame::IntText(m.SuperpositionCount));
  f.WriteLine();
  for (int k = 1; k <= m.SuperpositionCount; ++k) {
    const SuperpositionStep row =
        static_cast<size_t>(k) <= state.SuperpositionTable.size() ? state.SuperpositionTable[static_cast<size_t>(k - 1)]
                                                                   : SuperpositionStep{};
    f.WriteLine("T" + Str(k) + ": " + row.Time);
    f.WriteLine("Concentration: " + row.Concentration);
    f.WriteLine();
  }
  f.WriteLine("[End Input Data]");
  f.WriteLine();
  f.WriteLine("[Begin Output Data]");
  f.WriteLine(m.ResultKind);
  if (m.ResultKind == "Monte Carlo") {
    const int32_t n = drivers::StoredIterations(state, ModelKind::Unsaturated);
    f.WriteLine("Number of Monte Carlo Iterations: " + Str(n));
    for (int32_t d = 1; d <= n - 1; ++d)
      f.Write(PrintForm(static_cast<size_t>(d) < us.MonteCarloResults.size() ? us.MonteCarloResults[static_cast<size_t>(d)] : 0.0));
  } else {
    // Nothing calculated yet (or a grid of another model's size): an empty block that reads back.
    int nx = ds.GridX.UBound(), nt = ds.GridT.UBound();
    if (nx <= 0 || nt <= 0) nx = nt = 0;
    f.WriteLine("Number of x terms: " + Str(nx));
    f.WriteLine("Number of t terms: " + Str(nt));
    for (int i = 1; i <= nt; ++i) f.Write(", " + Str(ds.GridT(i)));
    for (int j = 1; j <= nx; ++j) {
      f.Write(frame::CRLF);
      f.Write(Str(ds.GridX(j)));
      for (int i = 1; i <= nt; ++i) f.Write(", " + PrintForm(ds.ResultsUnsat.At(j, i)));
    }
  }
  f.WriteLine("[End Output Data]");
  f.WriteLine();
}

void ReadUnsatSection(frame::TextFileReader& file, ProgramState& state, DriverState& ds, UnsatState& us) {
  drivers::SectionReader r(file);
  ModelData& m = state.ModelData;
  r.Expect("Coor Data");
  m.XRange = r.Value("X:");
  m.TimeRange = r.Value("Time:");
  m.MonteCarloX = r.Value("Monte Carlo simulation at x:");
  m.MonteCarloT = r.Value("Monte Carlo simulation at t:");
  r.Expect("");
  r.Expect("Properties:");
  m.Velocity = r.Value("Steady-State Percolation Rate:");
  m.DispersionX = r.Value("Dispersion_X:");
  m.HalfLife = r.Value("HalfLife:");
  m.MaxDispersivity = r.Value("Bulk Density:");
  m.MeanTravelTime = r.Value("Contaminant Distribution Coefficient:");
  m.Porosity = r.Value("Aquifer Porosity:");
  m.MolecularDiffusion = r.Value("Saturation:");
  if (m.SourceKind != "Dirichlet") m.DecayCoefficient = r.Value("Source Concentration Decay Rate:");
  r.Expect("");
  ReadSuperposition(r, state);
  MarkStochasticSource(state, true);
  r.Expect("[End Input Data]");
  r.Expect("");
  r.Expect("[Begin Output Data]");
  m.ResultKind = r.ReadLine();  // whole: a value text keeps its leading blank
  if (!frame::Contains(m.ResultKind, "Monte Carlo")) m.ValueAtPoint = frame::Val(m.ResultKind);
  if (m.ResultKind != "Monte Carlo") {
    const int nx = r.GridCount(r.TextField(), "Number of x terms");
    const int nt = r.GridCount(r.TextField(), "Number of t terms");
    r.ExpectFields(static_cast<long long>(nx) * nt);
    m.XCount = static_cast<int16_t>(nx);
    m.TCount = static_cast<int16_t>(nt);
    ds.GridX.Redim(nx);
    ds.GridT.Redim(nt);
    ds.ResultsUnsat.Redim(nx, nt);
    if (nx > 0 && nt > 0) {
      r.TextField();
      for (int i = 1; i <= nt; ++i) ds.GridT(i) = r.NumberField();
      for (int j = 1; j <= nx; ++j) {
        ds.GridX(j) = r.NumberField();
        for (int i = 1; i <= nt; ++i) ds.ResultsUnsat(j, i) = r.NumberField();
      }
    }
  } else {
    const long long n = r.Number("Number of Monte Carlo Iterations:");
    if (n < 0) throw frame::RuntimeError(frame::ErrOverflow);
    r.ExpectFields(n - 1);
    state.MonteCarloStoreOf(ModelKind::Unsaturated).Iterations = static_cast<int32_t>(n);
    us.MonteCarloResults.assign(static_cast<size_t>(std::max<long long>(n, 1)), 0.0);
    for (long long d = 1; d <= n - 1; ++d) us.MonteCarloResults[static_cast<size_t>(d)] = r.NumberField();
  }
  r.ReadLine();
  r.Skip(1);
  state.IsMultiChemical = false;
}

void RegisterUnsaturatedSections() {
  SectionIO io;
  if (const SectionIO* existing = ModelSection(ModelKind::Unsaturated)) io.TransferMonteCarlo = existing->TransferMonteCarlo;
  io.Write = [](frame::TextFileWriter& f, ProgramState& s) { WriteUnsatSection(f, s, Drivers(), Unsat()); };
  io.Read = [](frame::TextFileReader& f, ProgramState& s) {
    DriverState work = Drivers();
    UnsatState unsat = Unsat();
    ReadUnsatSection(f, s, work, unsat);
    Drivers() = std::move(work);
    Unsat() = std::move(unsat);
  };
  RegisterReadSnapshot("unsaturated results", [] {
    auto saved = std::make_shared<UnsatState>(Unsat());
    return [saved] { Unsat() = *saved; };
  });
  RegisterModelSection(ModelKind::Unsaturated, std::move(io));
}

}  // namespace phrea
