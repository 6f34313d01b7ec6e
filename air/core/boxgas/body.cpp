#include "air/core/boxgas/body.h"

#include "air/core/boxgas/box.h"
#include "air/core/datafile.h"
#include "air/core/montecarlo_section.h"
#include "air/core/registry.h"
#include "base/basic.h"
#include "frame/montecarlo_workingset.h"
#include "base/numbers.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace air::boxgas {

namespace {

const char* const kEmissionBegin = "[Begin Emission values from Emission model]";
const char* const kEmissionEnd = "[End Emission values from Emission model]";
const char* const kUserBegin = "[Begin User Monte Carlo Emission]";
const char* const kUserEnd = "[End User Monte Carlo Emission]";

std::string Text(frame::TextFileReader& file) { return frame::LTrim(file.ReadLine()); }
double Number(frame::TextFileReader& file) { return ReadStrictNumber(file); }
// "True" or "False", or a number (a flag written as one): any other text is refused, naming the line.
bool Truth(frame::TextFileReader& file) {
  const std::string line = frame::Trim(file.ReadLine());
  if (line == "True") return true;
  if (line == "False") return false;
  if (!frame::IsNumeric(line))
    throw frame::RuntimeError(frame::ErrTypeMismatch, "line " + std::to_string(file.Position()) + ": \"" + line +
                                                          "\" is neither True nor False");
  return frame::StrictNumber(line) != 0;
}

void WriteNumberLine(frame::TextFileWriter& file, double value) { WriteNumber(file, value); }
void WriteFlag(frame::TextFileWriter& file, bool value) { file.WriteLine(value ? "True" : "False"); }

std::string ChemicalMarker(const char* word, int n) { return std::string("[") + word + " Chemical " + frame::Str(n) + " ]"; }

}  // namespace

void WriteAirMonteCarloSection(frame::TextFileWriter& file) { WriteMonteCarloSection(file); }

void ReadAirMonteCarloSection(frame::TextFileReader& file) { ReadMonteCarloSection(file); }

void WriteBoxEmissionList(frame::TextFileWriter& file) {
  BoxModelData& box = Box();
  const int n = BoxMonteCarloStore().Iterations;
  file.WriteLine(kEmissionBegin);
  for (int c = 1; c <= Air().ChemicalCount; ++c)
    if (UsesSampledModelEmission(BoxRecordOf(c)))
      for (int j = 1; j <= n - 1; ++j) WriteNumberLine(file, box.BoxTermEmissions.ValueOrZero(j, c));
  file.WriteLine(kEmissionEnd);
}

void ReadBoxEmissionList(frame::TextFileReader& file) {
  BoxModelData& box = Box();
  const int n = BoxMonteCarloStore().Iterations;
  file.ReadLine();
  for (int c = 1; c <= Air().ChemicalCount; ++c)
    if (UsesSampledModelEmission(BoxRecordOf(c)))
      for (int j = 1; j <= n - 1; ++j) box.BoxTermEmissions(j, c) = Number(file);
  file.ReadLine();
}

void WriteBoxSection(frame::TextFileWriter& file) {
  BoxModelData& box = Box();
  MonteCarloStore& store = BoxMonteCarloStore();
  const int n = store.Iterations;
  WriteFlag(file, box.UseSameParameters);
  WriteNumberLine(file, store.Counts[0]);
  WriteNumberLine(file, store.Counts[1]);
  WriteNumberLine(file, n);
  for (int c = 1; c <= Air().ChemicalCount; ++c) {
    const BoxRecord& r = BoxRecordOf(c);
    file.WriteLine(ChemicalMarker("Begin", c));
    for (const std::string* t : {&r.ChemicalName, &r.EmissionRate, &r.BoxWidth, &r.WindSpeed, &r.MixingHeight,
                                 &r.Concentration})
      file.WriteLine(*t);
    WriteEmissionSourceSection(file, r.Source);
    file.WriteLine("[Begin Monte Carlo Result Values : " + frame::IntText(c) + " ]");
    for (int j = 1; j <= n - 1; ++j) WriteNumberLine(file, box.BoxTermConcentrations.ValueOrZero(j, c));
    file.WriteLine(ChemicalMarker("End", c));
  }
  WriteBoxEmissionList(file);
  file.WriteLine(kUserBegin);
  TransferMonteCarloBox(true);
  WriteAirMonteCarloSection(file);
  file.WriteLine(kUserEnd);
}

void ReadBoxSection(frame::TextFileReader& file) {
  BoxModelData& box = Box();
  MonteCarloStore& store = BoxMonteCarloStore();
  const bool sameParameters = Truth(file);
  const int inputs = CheckedInteger(Number(file));
  const int statistics = CheckedInteger(Number(file));
  const std::int32_t iterations = CheckedLong(Number(file));
  const int chemicals = Air().ChemicalCount;
  // Every chemical holds a number line per term, and the Monte Carlo section the rows and samples:
  // the counts are checked before they are kept or anything is sized by them.
  const double terms = iterations > 1 ? iterations - 1.0 : 0.0;
  CheckMonteCarloCountsLeft(file, chemicals, inputs, statistics, iterations, terms * chemicals);
  box.UseSameParameters = sameParameters;
  store.Counts = {inputs, statistics};
  store.Iterations = iterations;
  if (box.BoxRecords.size() < static_cast<std::size_t>(chemicals) + 1) box.BoxRecords.resize(chemicals + 1);
  DimBoxArrays(chemicals, store.Iterations, store.Counts[0], store.Counts[1]);
  const int n = store.Iterations;
  for (int c = 1; c <= chemicals; ++c) {
    BoxRecord& r = BoxRecordOf(c);
    file.ReadLine();
    for (std::string* t : {&r.ChemicalName, &r.EmissionRate, &r.BoxWidth, &r.WindSpeed, &r.MixingHeight}) *t = Text(file);
    // The computed result is kept as written (its number's leading blank included), so that Save
    // after an Open writes it back byte for byte.
    r.Concentration = file.ReadLine();
    ReadEmissionSourceSection(file, r.Source);
    file.ReadLine();
    for (int j = 1; j <= n - 1; ++j) box.BoxTermConcentrations(j, c) = Number(file);
    file.ReadLine();
  }
  ReadBoxEmissionList(file);
  file.ReadLine();
  ReadAirMonteCarloSection(file);
  // The section keeps the body's iteration count: another count has none of its term lines here.
  if (frame::MonteCarlo().MonteCarloIterations != n) throw frame::RuntimeError(frame::ErrInputPastEnd);
  TransferMonteCarloBox(false);
  file.ReadLine();
}

void RegisterBoxModelBody() {
  ModelBody body;
  body.Write = WriteBoxSection;
  body.Read = ReadBoxSection;
  body.Dimension = [](int n) {
    Box().BoxRecords.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1);
    const MonteCarloStore& store = BoxMonteCarloStore();
    DimBoxArrays(n, store.Iterations, store.Counts[0], store.Counts[1]);
  };
  body.Clear = [] { Box() = BoxModelData{}; };
  body.Snapshot = SnapshotOf(&Box, &frame::MonteCarlo);
  RegisterModelBody(Model::Box, std::move(body));
}

}  // namespace air::boxgas
