#include "air/core/boxgas/body.h"

#include "air/core/boxgas/box.h"
#include "air/core/registry.h"
#include "frame/basic.h"
#include "frame/montecarlo_workingset.h"
#include "frame/runtime_error.h"
#include "frame/textfile.h"

namespace air::boxgas {

namespace {

const char* const kEmissionBegin = "[Begin Emission values from Emission model]";
const char* const kEmissionEnd = "[End Emission values from Emission model]";
const char* const kUserBegin = "[Begin User Monte Carlo Emission]";
const char* const kUserEnd = "[End User Monte Carlo Emission]";
const char* const kSectionBegin = "[Begin Monte Carlo Data]";
const char* const kSectionEnd = "[End MonteCarlo Data]";

std::string Text(frame::TextFileReader& file) { return frame::LTrim(file.ReadLine()); }
double Number(frame::TextFileReader& file) { return frame::Val(file.ReadLine()); }
bool Truth(frame::TextFileReader& file) {
  const std::string line = frame::Trim(file.ReadLine());
  if (line == "True") return true;
  if (line == "False") return false;
  return frame::Val(line) != 0;
}
void Expect(frame::TextFileReader& file, const std::string& marker) {
  if (file.ReadLine() != marker) throw frame::RuntimeError(frame::ErrInputPastEnd);
}
// A number line of the section, which must hold a number.
double SectionNumber(frame::TextFileReader& file) {
  const std::string line = file.ReadLine();
  if (!frame::IsNumeric(line)) throw frame::RuntimeError(frame::ErrInputPastEnd);
  return frame::Val(line);
}

void WriteNumberLine(frame::TextFileWriter& file, double value) { WriteNumber(file, value); }
void WriteFlag(frame::TextFileWriter& file, bool value) { file.WriteLine(value ? "True" : "False"); }

std::string ChemicalMarker(const char* word, int n) { return std::string("[") + word + " Chemical " + frame::Str(n) + " ]"; }

}  // namespace

void WriteAirMonteCarloSection(frame::TextFileWriter& file) {
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  file.WriteLine(kSectionBegin);
  WriteNumberLine(file, w.MonteCarloCounts[0]);
  WriteNumberLine(file, w.MonteCarloCounts[1]);
  WriteNumberLine(file, w.MonteCarloIterations);
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    file.WriteLine(ChemicalMarker("Begin", n));
    for (int v = 1; v <= w.MonteCarloCounts[0]; ++v) {
      const frame::MonteCarloInput& in = w.MonteCarloInputRows(v, n);
      for (const std::string* t : {&in.VariableName, &in.Mean, &in.Minimum, &in.Maximum, &in.Variance,
                                   &in.NumberOfTerms, &in.DistributionName})
        file.WriteLine(*t);
      WriteFlag(file, in.Selected);
    }
    for (int v = 1; v <= w.MonteCarloCounts[1]; ++v) {
      const frame::MonteCarloStatistics& st = w.MonteCarloStatisticsRows(v, n);
      for (const std::string* t : {&st.VariableName, &st.Median, &st.Minimum, &st.Maximum, &st.ArithmeticMean,
                                   &st.GeometricMean, &st.StandardDeviation})
        file.WriteLine(*t);
      WriteFlag(file, st.HasResults);
      file.WriteLine(st.Choice);
      for (int j = 1; j <= w.MonteCarloIterations - 1; ++j) WriteNumberLine(file, w.MonteCarloSamples(v, j, n));
    }
    file.WriteLine(ChemicalMarker("End", n));
  }
  file.WriteLine(kSectionEnd);
}

void ReadAirMonteCarloSection(frame::TextFileReader& file) {
  Expect(file, kSectionBegin);
  frame::MonteCarloWorkingSet read = frame::MonteCarlo();
  const double inputs = SectionNumber(file);
  const double statistics = SectionNumber(file);
  const double iterations = SectionNumber(file);
  if (inputs < 0 || statistics < 0 || statistics > inputs || iterations < 1 || inputs > 32767 ||
      iterations > frame::kMaxMonteCarloTerms + 1)
    throw frame::RuntimeError(frame::ErrInputPastEnd);
  read.MonteCarloCounts = {static_cast<std::int32_t>(inputs), static_cast<std::int32_t>(statistics)};
  read.MonteCarloIterations = static_cast<std::int32_t>(iterations);
  const int chemicals = Air().ChemicalCount;
  read.MonteCarloInputRows.ReDim(read.MonteCarloCounts[0], chemicals);
  read.MonteCarloStatisticsRows.ReDim(read.MonteCarloCounts[0], chemicals);
  read.MonteCarloSamples.ReDim(read.MonteCarloCounts[1], read.MonteCarloIterations - 1, chemicals);
  for (int n = 1; n <= chemicals; ++n) {
    file.ReadLine();
    for (int v = 1; v <= read.MonteCarloCounts[0]; ++v) {
      frame::MonteCarloInput& in = read.MonteCarloInputRows(v, n);
      for (std::string* t : {&in.VariableName, &in.Mean, &in.Minimum, &in.Maximum, &in.Variance, &in.NumberOfTerms,
                             &in.DistributionName})
        *t = file.ReadLine();
      in.Selected = Truth(file);
    }
    for (int v = 1; v <= read.MonteCarloCounts[1]; ++v) {
      frame::MonteCarloStatistics& st = read.MonteCarloStatisticsRows(v, n);
      for (std::string* t : {&st.VariableName, &st.Median, &st.Minimum, &st.Maximum, &st.ArithmeticMean,
                             &st.GeometricMean, &st.StandardDeviation})
        *t = file.ReadLine();
      st.HasResults = Truth(file);
      st.Choice = file.ReadLine();
      for (int j = 1; j <= read.MonteCarloIterations - 1; ++j) read.MonteCarloSamples(v, j, n) = SectionNumber(file);
    }
    file.ReadLine();
  }
  Expect(file, kSectionEnd);
  frame::MonteCarlo() = std::move(read);
}

void WriteBoxEmissionList(frame::TextFileWriter& file) {
  BoxModelData& box = Box();
  const int n = BoxMonteCarloStore().Iterations;
  file.WriteLine(kEmissionBegin);
  for (int c = 1; c <= Air().ChemicalCount; ++c)
    if (UsesSampledModelEmission(BoxRecordOf(c)))
      for (int j = 1; j <= n - 1; ++j) WriteNumberLine(file, box.BoxTermEmissions(j, c));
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
    for (int j = 1; j <= n - 1; ++j) WriteNumberLine(file, box.BoxTermConcentrations(j, c));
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
  box.UseSameParameters = Truth(file);
  store.Counts[0] = static_cast<std::int16_t>(frame::RoundHalfEven(Number(file)));
  store.Counts[1] = static_cast<std::int16_t>(frame::RoundHalfEven(Number(file)));
  store.Iterations = static_cast<std::int32_t>(frame::RoundHalfEven(Number(file)));
  const int chemicals = Air().ChemicalCount;
  if (box.BoxRecords.size() < static_cast<std::size_t>(chemicals) + 1) box.BoxRecords.resize(chemicals + 1);
  DimBoxArrays(chemicals, store.Iterations, store.Counts[0], store.Counts[1]);
  const int n = store.Iterations;
  for (int c = 1; c <= chemicals; ++c) {
    BoxRecord& r = BoxRecordOf(c);
    file.ReadLine();
    for (std::string* t : {&r.ChemicalName, &r.EmissionRate, &r.BoxWidth, &r.WindSpeed, &r.MixingHeight,
                           &r.Concentration})
      *t = Text(file);
    ReadEmissionSourceSection(file, r.Source);
    file.ReadLine();
    for (int j = 1; j <= n - 1; ++j) box.BoxTermConcentrations(j, c) = Number(file);
    file.ReadLine();
  }
  ReadBoxEmissionList(file);
  file.ReadLine();
  ReadAirMonteCarloSection(file);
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
  body.Snapshot = [] {
    BoxModelData saved = Box();
    frame::MonteCarloWorkingSet set = frame::MonteCarlo();
    return std::function<void()>([saved, set] {
      Box() = saved;
      frame::MonteCarlo() = set;
    });
  };
  RegisterModelBody(Model::Box, std::move(body));
}

}  // namespace air::boxgas
