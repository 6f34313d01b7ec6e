#include "surface/core/datafile.h"

#include <map>

#include "base/basic.h"
#include "base/numbers.h"
#include "frame/montecarlo_workingset.h"
#include "base/runtime_error.h"
#include "surface/core/nearfield.h"
#include "surface/core/surfacestate.h"

namespace surface {
namespace {

using frame::RuntimeError;

constexpr const char* kBeginFile = "[Begin Surface Model Data File]";
constexpr const char* kEndFile = "[End Surface Model Data File]";
constexpr const char* kBeginChemical = "[Begin Chemical  1 ]";
constexpr const char* kEndChemical = "[End Chemical  1 ]";

FamilyProcedures NearFieldProcedures() {
  FamilyProcedures p;
  p.SaveBlock = saveNearFieldData;
  p.ReadBlock = readNearFieldData;
  p.CopyMonteCarlo = copyMCtoNearField;
  p.Reset = ResetNearFieldModel;
  p.FileName = GetNearFieldFileName;
  p.ResultsStale = [](const std::string& key) {
    const NearModel model = NearModelOf(key);
    return model != NearModel::None && NearField(model).ResultStale;
  };
  p.ForgetResults = [](const std::string& key) {
    const NearModel model = NearModelOf(key);
    if (model == NearModel::None) return;
    NearField(model).ResultKind.clear();
    NearField(model).Results.clear();
    NearField(model).ResultStale = false;
  };
  p.Snapshot = [] {
    std::array<NearFieldData, 3> saved{NearField(NearModel::Surface), NearField(NearModel::Submerged),
                                       NearField(NearModel::Multiport)};
    return std::function<void()>([saved] {
      NearField(NearModel::Surface) = saved[0];
      NearField(NearModel::Submerged) = saved[1];
      NearField(NearModel::Multiport) = saved[2];
    });
  };
  return p;
}

std::map<std::string, FamilyProcedures>& Families() {
  static std::map<std::string, FamilyProcedures> families{{kNearFieldFamily, NearFieldProcedures()}};
  return families;
}

void Expect(ItemReader& file, const char* text) {
  if (file.ReadLine() != text) throw RuntimeError(frame::ErrInputPastEnd);
}

std::string Flag(bool value) { return frame::PrintForm(value ? -1 : 0); }

}  // namespace

void RegisterFamily(const std::string& family, FamilyProcedures procedures) {
  Families()[family] = std::move(procedures);
}

const FamilyProcedures* FamilyOf(const std::string& family) {
  auto it = Families().find(family);
  return it == Families().end() ? nullptr : &it->second;
}

void WriteMonteCarloSection(frame::TextFileWriter& file) {
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  if (set.MonteCarloIterations == 0) set.MonteCarloIterations = 1;
  file.WriteLine("[Begin Monte Carlo Data]");
  file.WriteLine(frame::PrintForm(set.MonteCarloCounts[0]));
  file.WriteLine(frame::PrintForm(set.MonteCarloCounts[1]));
  file.WriteLine(frame::PrintForm(set.MonteCarloIterations));
  file.WriteLine(kBeginChemical);
  for (int i = 1; i <= set.MonteCarloCounts[0]; ++i) {
    const frame::MonteCarloInput r = set.MonteCarloInputRows.Get(i, 1);
    file.WriteLine(r.VariableName + "," + r.Mean + "," + r.Minimum + "," + r.Maximum + "," + r.Variance + "," +
                   r.NumberOfTerms + "," + r.DistributionName + "," + Flag(r.Selected));
  }
  for (int i = 1; i <= set.MonteCarloCounts[1]; ++i) {
    const frame::MonteCarloStatistics r = set.MonteCarloStatisticsRows.Get(i, 1);
    file.WriteLine(r.VariableName + "," + r.Median + "," + r.Minimum + "," + r.Maximum + "," + r.ArithmeticMean + "," +
                   r.GeometricMean + "," + r.StandardDeviation + "," + Flag(r.HasResults) + "," + r.Choice);
    for (int t = 1; t <= set.MonteCarloIterations - 1; ++t) file.WriteLine(frame::PrintForm(set.MonteCarloSamples(i, t, 1)));
  }
  file.WriteLine(kEndChemical);
  file.WriteLine("[End MonteCarlo Data]");
}

void ReadMonteCarloSection(ItemReader& file) {
  frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
  Expect(file, "[Begin Monte Carlo Data]");
  const long long inputs = frame::RoundHalfEven(file.ReadNumber());
  const long long results = frame::RoundHalfEven(file.ReadNumber());
  const long long iterations = frame::RoundHalfEven(file.ReadNumber());
  // Result rows beyond the input rows, negative counts or more terms than the format counts cannot be held.
  // Result rows hold at least one draw: fewer iterations would read their samples as rows.
  if (inputs < 0 || results < 0 || results > inputs || inputs > 32767 || iterations < 0 ||
      iterations - 1 > frame::kMaxMonteCarloTerms + 1 || (results > 0 && iterations < 1))
    throw RuntimeError(frame::ErrInputPastEnd);
  // One line per input row, a line and iterations - 1 sample lines per result row, then the end
  // lines: counts the rest of the file cannot hold are refused before anything is sized by them.
  const long long needed = inputs + results * (iterations < 1 ? 1 : iterations) + 1;
  if (needed > static_cast<long long>(file.LinesLeft(static_cast<size_t>(needed)))) throw RuntimeError(frame::ErrInputPastEnd);
  set.MonteCarloCounts = {static_cast<std::int32_t>(inputs), static_cast<std::int32_t>(results)};
  set.MonteCarloIterations = static_cast<std::int32_t>(iterations);
  set.MonteCarloInputRows.ReDim(static_cast<int>(inputs), 1);
  set.MonteCarloStatisticsRows.ReDim(static_cast<int>(inputs), 1);
  set.MonteCarloSamples.ReDim(static_cast<int>(results), static_cast<int>(iterations) - 1, 1);
  Expect(file, kBeginChemical);
  // Each row stands on a line of its own.
  for (int i = 1; i <= inputs; ++i) {
    frame::MonteCarloInput r;
    RecordLine row(file);
    r.VariableName = row.ReadText();
    r.Mean = row.ReadText();
    r.Minimum = row.ReadText();
    r.Maximum = row.ReadText();
    r.Variance = row.ReadText();
    r.NumberOfTerms = row.ReadText();
    r.DistributionName = row.ReadText();
    r.Selected = row.ReadNumber() != 0;
    row.End();
    set.MonteCarloInputRows.Set(i, 1, r);
  }
  for (int i = 1; i <= results; ++i) {
    frame::MonteCarloStatistics r;
    RecordLine row(file);
    r.VariableName = row.ReadText();
    r.Median = row.ReadText();
    r.Minimum = row.ReadText();
    r.Maximum = row.ReadText();
    r.ArithmeticMean = row.ReadText();
    r.GeometricMean = row.ReadText();
    r.StandardDeviation = row.ReadText();
    r.HasResults = row.ReadNumber() != 0;
    r.Choice = row.ReadText();
    row.End();
    set.MonteCarloStatisticsRows.Set(i, 1, r);
    // Each sample stands on a line of its own and is a number.
    for (int t = 1; t <= iterations - 1; ++t) {
      const std::string sample = file.ReadLine();
      if (!frame::IsNumeric(sample)) throw RuntimeError(frame::ErrInputPastEnd);
      set.MonteCarloSamples(i, t, 1) = frame::StrictNumber(sample);
    }
  }
  // Lines after the rows are skipped up to the end marker, unless one is a row of its own (items
  // separated by commas): that is a row the counts leave out, and reading on would shift it.
  for (std::string line = file.ReadLine(); line != kEndChemical; line = file.ReadLine())
    if (frame::Contains(line, ",")) throw RuntimeError(frame::ErrInputPastEnd);
  Expect(file, "[End MonteCarlo Data]");
}

void saveSurfacefile(const std::string& path, const std::string& family, const std::string& model) {
  frame::TextFileWriter file(path);
  file.WriteLine("Version 2.5");
  file.WriteLine(kBeginFile);
  file.WriteLine(family);
  file.WriteLine(model);
  if (const FamilyProcedures* procedures = FamilyOf(family)) {
    procedures->SaveBlock(file, model);
    procedures->CopyMonteCarlo(model, false);
    WriteMonteCarloSection(file);
  } else {
    throw frame::RuntimeError(frame::ErrInvalidArgument, "Error in saveSurface file");
  }
  file.WriteLine(kEndFile);
  file.Commit();
}

void saveSurfacefile(const std::string& path, const std::string& family, const std::string& model,
                     bool resultsCurrent) {
  const FamilyProcedures* procedures = FamilyOf(family);
  if (procedures && procedures->ResultsStale && procedures->ResultsStale(model)) resultsCurrent = false;
  if (resultsCurrent || !procedures || !procedures->ForgetResults) {
    saveSurfacefile(path, family, model);
    return;
  }
  const std::function<void()> restore = procedures->Snapshot ? procedures->Snapshot() : std::function<void()>();
  procedures->ForgetResults(model);
  try {
    saveSurfacefile(path, family, model);
  } catch (...) {
    if (restore) restore();
    throw;
  }
}

std::string SurfaceFileFamily(const std::string& path) {
  try {
    frame::TextFileReader reader(path);
    return reader.LineCount() > 2 && reader.Line(1) == kBeginFile ? reader.Line(2) : std::string();
  } catch (const RuntimeError&) {
    return {};
  }
}

void readSurfacefile(const std::string& path, std::string& family, std::string& model) {
  frame::TextFileReader reader(path);
  ItemReader file(reader);
  // What the read may change, put back when it fails.
  const std::string savedFamily = family, savedModel = model;
  const SurfaceState savedState = State();
  const frame::MonteCarloWorkingSet savedSet = frame::MonteCarlo();
  std::vector<std::function<void()>> restores;
  for (auto& [key, procedures] : Families())
    if (procedures.Snapshot) restores.push_back(procedures.Snapshot());
  try {
    // The version line: another line in its place is a damaged or shifted file.
    if (frame::LCase(frame::Left(frame::Trim(file.ReadLine()), 7)) != "version") throw RuntimeError(frame::ErrInputPastEnd);
    Expect(file, kBeginFile);
    family = file.ReadLine();
    model = file.ReadLine();
    if (const FamilyProcedures* procedures = FamilyOf(family)) {
      procedures->ReadBlock(file, model);
      ReadMonteCarloSection(file);
      procedures->CopyMonteCarlo(model, true);
    } else {
      throw frame::RuntimeError(frame::ErrInvalidArgument, "Error in readSurfacefile");
    }
    Expect(file, kEndFile);
  } catch (...) {
    family = savedFamily;
    model = savedModel;
    State() = savedState;
    frame::MonteCarlo() = savedSet;
    for (auto& restore : restores) restore();
    throw;
  }
}

}  // namespace surface
