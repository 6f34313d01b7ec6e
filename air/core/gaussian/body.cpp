#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <vector>

#include "air/core/boxgas/body.h"
#include "air/core/gaussian/files.h"
#include "air/core/gaussian/gaussian.h"
#include "base/basic.h"
#include "base/numbers.h"
#include "frame/error_reporter.h"
#include "frame/montecarlo_workingset.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"

namespace air::gaussian {

namespace {

const char* const kModelKey = "Gaussian Model";
const char* const kSourceType = "[Dispersion Source Type]";
const char* const kCoordinates = "[Coordinate information]";
const char* const kWind = "[Wind information]";
const char* const kPoint = "[Point source information]";
const char* const kLine = "[Line source information]";
const char* const kEmissionBegin = "[Begin Emission values from Emission model]";
const char* const kEmissionEnd = "[End Emission values from Emission model]";
const char* const kUserBegin = "[Begin User Monte Carlo Emission]";
const char* const kUserEnd = "[End User Monte Carlo Emission]";

std::string ChemicalMarker(const char* word, int n) { return std::string("[") + word + " Chemical " + frame::Str(n) + " ]"; }
std::string TermMarker(int n) { return "[Begin Monte Carlo Result Values : " + frame::IntText(n) + " ]"; }
std::string GridMarker(int n) { return "[Begin Gauss Calculation Output : " + frame::IntText(n) + " ]"; }

std::string Join(std::initializer_list<std::string> parts) {
  std::string line;
  bool first = true;
  for (const std::string& p : parts) {
    if (!first) line += ",";
    line += p;
    first = false;
  }
  return line;
}

// Items of comma-separated lines, read one by one and trimmed; a line is taken whole before the
// next one is started.
class FieldReader {
 public:
  explicit FieldReader(frame::TextFileReader& file) : file_(file) {}
  std::string Next() {
    if (next_ >= fields_.size()) {
      const std::string line = file_.ReadLine();
      fields_.clear();
      std::size_t start = 0;
      for (;;) {
        const std::size_t comma = line.find(',', start);
        fields_.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      next_ = 0;
    }
    return frame::Trim(fields_[next_++]);
  }
  double Number() {
    const std::string f = Next();
    if (!frame::IsNumeric(f)) throw frame::RuntimeError(frame::ErrTypeMismatch);
    const double value = frame::Val(f);
    if (!std::isfinite(value)) throw frame::RuntimeError(frame::ErrOverflow);
    return value;
  }
  int Integer() { return CheckedInteger(Number()); }
  std::int32_t Long() { return CheckedLong(Number()); }
  // A value beyond the single range overflows (error 6) instead of becoming infinite.
  float Single() { return frame::CheckedSingle(Number()); }
  bool Flag() {
    const std::string f = Next();
    if (f == "True") return true;
    if (f == "False") return false;
    if (!frame::IsNumeric(f)) throw frame::RuntimeError(frame::ErrTypeMismatch);
    return frame::Val(f) != 0;
  }
  void Expect(const std::string& marker) {
    if (Next() != marker) throw frame::RuntimeError(frame::ErrInputPastEnd);
  }

 private:
  frame::TextFileReader& file_;
  std::vector<std::string> fields_;
  std::size_t next_ = 0;
};

MonteCarloStore& GaussianStore() { return Air().Stores[Index(Model::Gaussian)]; }

bool HasTermEmissions(const GaussianRecord& r) {
  return frame::Contains(r.Source.EmissionText, "Monte") && r.Source.UseEmissionModel != 0;
}

double TermResult(int term, int n) {
  const GaussianTermArray& a = Gaussian().GaussianTermResults;
  return term <= a.TermHigh() && n <= a.ChemicalHigh() ? a.At(term, n) : 0.0;
}

// True when chemical n's own grid has the record's counts, i.e. its values are the record's.
bool HasRecordGrid(int n) {
  const GaussianRecord& r = RecordOf(n);
  return Gaussian().GaussianResults.Holds(n, r.XCount, r.YCount, r.ZCount, r.TimeCount);
}

}  // namespace


bool StoredWithTermResults(int n) { return AnySampledGaussianInput(n); }

std::array<int, 4> GaussianGridMaxima() {
  std::array<int, 4> m{};
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    const GaussianRecord& r = RecordOf(n);
    const std::array<int, 4> counts = {r.XCount, r.YCount, r.ZCount, r.TimeCount};
    for (std::size_t a = 0; a < 4; ++a)
      if (n == 1 || counts[a] > m[a]) m[a] = counts[a];
  }
  return m;
}

void WriteGaussianChemicalInputs(int n, frame::TextFileWriter& file) {
  const GaussianRecord& r = RecordOf(n);
  file.WriteLine(kSourceType);
  file.WriteLine(frame::PrintForm(r.SourceType));
  file.WriteLine(kCoordinates);
  file.WriteLine(Join({frame::SinglePrintForm(r.XMin), frame::SinglePrintForm(r.XMax), frame::SinglePrintForm(r.XInterval)}));
  file.WriteLine(Join({frame::SinglePrintForm(r.YMin), frame::SinglePrintForm(r.YMax), frame::SinglePrintForm(r.YInterval)}));
  file.WriteLine(Join({frame::SinglePrintForm(r.ZMin), frame::SinglePrintForm(r.ZMax), frame::SinglePrintForm(r.ZInterval)}));
  file.WriteLine(Join({frame::SinglePrintForm(r.TMin), frame::SinglePrintForm(r.TMax), frame::SinglePrintForm(r.TInterval)}));
  file.WriteLine(kWind);
  file.WriteLine(r.InsolationCaption);
  file.WriteLine(r.EmissionRate);
  file.WriteLine(Join({r.WindSpeed, r.SigmaTheta, r.SigmaPhi}));
  file.WriteLine(Join({frame::PrintForm(r.TurbulenceMode), frame::PrintForm(r.StabilityClass), frame::PrintForm(r.Location)}));
  file.WriteLine(kPoint);
  file.WriteLine(Join({r.GasTemperature, r.StackHeight, r.ExitVelocity}));
  file.WriteLine(Join({r.StackDiameter, r.AirTemperature}));
  file.WriteLine(Join({r.AirTemperatureGradient, r.MixingHeight}));
  file.WriteLine(Join({r.EmissionPeriod, r.ReleaseTime}));
  file.WriteLine(kLine);
  file.WriteLine(Join({r.ReleaseHeight, r.LineAngle}));
  file.WriteLine(Join({r.LineLength, r.LineCenter}));
  file.WriteLine("Ht: " + frame::ShortestText(r.EffectiveHeight));
  file.WriteLine("Xf: " + r.FinalRiseDistance);
  file.WriteLine("U: " + r.EffectiveHeightWind);
  file.WriteLine("Average Time: " + r.AveragingTime);
  file.WriteLine(r.DecayRate);
}

static void ReadInputs(GaussianRecord& r, FieldReader& in) {
  in.Expect(kSourceType);
  r.SourceType = in.Integer();
  in.Expect(kCoordinates);
  for (float* v : {&r.XMin, &r.XMax, &r.XInterval, &r.YMin, &r.YMax, &r.YInterval, &r.ZMin, &r.ZMax, &r.ZInterval,
                   &r.TMin, &r.TMax, &r.TInterval})
    *v = in.Single();
  in.Expect(kWind);
  r.InsolationCaption = in.Next();
  r.EmissionRate = in.Next();
  for (std::string* t : {&r.WindSpeed, &r.SigmaTheta, &r.SigmaPhi}) *t = in.Next();
  for (int* v : {&r.TurbulenceMode, &r.StabilityClass, &r.Location}) *v = in.Integer();
  in.Expect(kPoint);
  for (std::string* t : {&r.GasTemperature, &r.StackHeight, &r.ExitVelocity, &r.StackDiameter, &r.AirTemperature,
                         &r.AirTemperatureGradient, &r.MixingHeight, &r.EmissionPeriod, &r.ReleaseTime})
    *t = in.Next();
  if (r.SourceType == kPuffSource && !(frame::Val(r.EmissionPeriod) > 0)) r.EmissionPeriod = "1";
  in.Expect(kLine);
  for (std::string* t : {&r.ReleaseHeight, &r.LineAngle, &r.LineLength, &r.LineCenter}) *t = in.Next();
  r.EffectiveHeight = 0;
  r.FinalRiseDistance = "0";
  r.EffectiveHeightWind = "0";
  r.AveragingTime = "60";
  std::string field = in.Next();
  if (frame::Contains(field, "Ht")) {
    r.EffectiveHeight = frame::Val(frame::TextAfter(field, ":"));
    field = in.Next();
    if (frame::Contains(field, "Xf")) {
      r.FinalRiseDistance = frame::TextAfter(field, ":");
      field = in.Next();
      if (frame::Contains(field, "U")) {
        r.EffectiveHeightWind = frame::TextAfter(field, ":");
        field = in.Next();
        if (frame::Contains(field, "Average Tim")) {
          r.AveragingTime = frame::TextAfter(field, ":");
          field = in.Next();
        }
      }
    }
  }
  r.DecayRate = field;
}

void ReadGaussianChemicalInputs(int n, frame::TextFileReader& file) {
  FieldReader in(file);
  ReadInputs(RecordOf(n), in);
}

void WriteGaussianTermEmissions(frame::TextFileWriter& file) {
  const int iterations = GaussianStore().Iterations;
  const GaussianTermArray& a = Gaussian().GaussianTermEmissions;
  file.WriteLine(kEmissionBegin);
  for (int n = 1; n <= Air().ChemicalCount; ++n)
    if (HasTermEmissions(RecordOf(n)))
      for (int k = 1; k <= iterations - 1; ++k)
        file.WriteLine(frame::PrintForm(k <= a.TermHigh() && n <= a.ChemicalHigh() ? a.At(k, n) : 0.0));
  file.WriteLine(kEmissionEnd);
}

void ReadGaussianTermEmissions(frame::TextFileReader& file) {
  FieldReader in(file);
  const int iterations = GaussianStore().Iterations;
  in.Expect(kEmissionBegin);
  for (int n = 1; n <= Air().ChemicalCount; ++n)
    if (HasTermEmissions(RecordOf(n)))
      for (int k = 1; k <= iterations - 1; ++k) Gaussian().GaussianTermEmissions.At(k, n) = in.Number();
  in.Expect(kEmissionEnd);
}

void DimensionGaussianArrays(int chemicals, int iterations, int inputRows, int statisticsRows) {
  const int n = iterations < 1 ? 1 : iterations;
  GaussianModelData& g = Gaussian();
  MonteCarloStore& store = GaussianStore();
  g.GaussianTermResults.ReDimKeepingTerms(n - 1, chemicals);
  g.GaussianTermEmissions.ReDimKeepingTerms(n - 1, chemicals);
  store.StatisticsRows.ReDimKeepingRows(inputRows, chemicals);
  store.InputRows.ReDimKeepingRows(inputRows, chemicals);
  // Every chemical keeps its own grid.
  g.GaussianResults.SetChemicalHigh(chemicals);
  g.ResultsComplete.resize(static_cast<std::size_t>(chemicals < 0 ? 0 : chemicals) + 1, 0);
  store.Samples.ReDimKeepingDraws(statisticsRows, n - 1, chemicals);
}

void WriteGaussianSection(frame::TextFileWriter& file) {
  const MonteCarloStore& store = GaussianStore();
  const int iterations = store.Iterations;
  file.WriteLine(Gaussian().UseSameParameters ? "True" : "False");
  file.WriteLine(frame::PrintForm(store.Counts[0]));
  file.WriteLine(frame::PrintForm(store.Counts[1]));
  file.WriteLine(frame::PrintForm(iterations));
  for (int m : GaussianGridMaxima()) file.WriteLine(frame::PrintForm(m));
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    const GaussianRecord& r = RecordOf(n);
    file.WriteLine(ChemicalMarker("Begin", n));
    WriteGaussianChemicalInputs(n, file);
    WriteEmissionSourceSection(file, r.Source);
    const bool complete = HasCompleteResults(n);
    if (StoredWithTermResults(n) && complete) {
      file.WriteLine(TermMarker(n));
      for (int k = 1; k <= iterations - 1; ++k) file.WriteLine(frame::PrintForm(TermResult(k, n)));
    } else {
      file.WriteLine(GridMarker(n));
      // A chemical not calculated, or without a grid of its own counts, has no results to keep; a
      // Monte Carlo chemical not calculated is written so too and reads back not calculated.
      const bool grid = complete && !StoredWithTermResults(n) && HasRecordGrid(n);
      for (int c : {r.TimeCount, r.XCount, r.YCount, r.ZCount}) file.WriteLine(frame::PrintForm(grid ? c : 0));
      if (grid)
        for (int t = 1; t <= r.TimeCount; ++t)
          for (int i = 1; i <= r.XCount; ++i)
            for (int j = 1; j <= r.YCount; ++j)
              for (int k = 1; k <= r.ZCount; ++k)
                file.WriteLine(frame::PrintForm(Gaussian().GaussianResults.At(i, j, k, t, n)));
    }
    file.WriteLine(ChemicalMarker("End", n));
  }
  WriteGaussianTermEmissions(file);
  file.WriteLine(kUserBegin);
  LoadMonteCarloStore(kModelKey);
  boxgas::WriteAirMonteCarloSection(file);
  file.WriteLine(kUserEnd);
}

void ReadGaussianSection(frame::TextFileReader& file) {
  GaussianModelData& g = Gaussian();
  MonteCarloStore& store = GaussianStore();
  const int chemicals = Air().ChemicalCount;
  if (g.GaussianRecords.size() < static_cast<std::size_t>(chemicals) + 1) g.GaussianRecords.resize(chemicals + 1);
  {
    FieldReader in(file);
    const bool sameParameters = in.Flag();
    const int inputs = in.Integer();
    const int statistics = in.Integer();
    const std::int32_t iterations = in.Long();
    for (int a = 0; a < 4; ++a) in.Integer();  // grid maxima: each chemical brings its own counts
    // Every term is at least one line of the file, every sample one line of its Monte Carlo section:
    // the counts are checked before they are kept.
    const double terms = iterations > 1 ? iterations - 1.0 : 0.0;
    CheckMonteCarloCountsLeft(file, chemicals, inputs, statistics, iterations, terms);
    g.UseSameParameters = sameParameters;
    store.Counts = {inputs, statistics};
    store.Iterations = iterations;
    DimensionGaussianArrays(chemicals, store.Iterations, store.Counts[0], store.Counts[1]);
  }
  const int iterations = store.Iterations;
  for (int n = 1; n <= chemicals; ++n) {
    GaussianRecord& r = RecordOf(n);
    FieldReader in(file);
    in.Expect(ChemicalMarker("Begin", n));
    ReadInputs(r, in);
    ReadEmissionSourceSection(file, r.Source);
    bool complete = false;
    const std::string marker = in.Next();
    if (StoredWithTermResults(n) && marker == TermMarker(n)) {
      for (int k = 1; k <= iterations - 1; ++k) g.GaussianTermResults.At(k, n) = in.Number();
      complete = iterations > 1;
    } else {
      if (marker != GridMarker(n)) throw frame::RuntimeError(frame::ErrInputPastEnd);
      for (int* c : {&r.TimeCount, &r.XCount, &r.YCount, &r.ZCount}) *c = in.Integer();
      if (r.TimeCount < 0 || r.XCount < 0 || r.YCount < 0 || r.ZCount < 0) throw frame::RuntimeError(frame::ErrInputPastEnd);
      // Every grid value is a number line. The grid is sized from 0 on each axis: one with an axis of
      // no values holds none, and may not size more than a small grid.
      const double values = static_cast<double>(r.TimeCount) * r.XCount * r.YCount * r.ZCount;
      CheckNumberLinesLeft(file, values);
      const double cells = (r.TimeCount + 1.0) * (r.XCount + 1.0) * (r.YCount + 1.0) * (r.ZCount + 1.0);
      if (cells > 16.0 * values + 65536.0) throw frame::RuntimeError(frame::ErrInputPastEnd);
      g.GaussianResults.ReDimChemical(n, r.XCount, r.YCount, r.ZCount, r.TimeCount);
      for (int t = 1; t <= r.TimeCount; ++t)
        for (int i = 1; i <= r.XCount; ++i)
          for (int j = 1; j <= r.YCount; ++j)
            for (int k = 1; k <= r.ZCount; ++k) g.GaussianResults.At(i, j, k, t, n) = in.Number();
      complete = !StoredWithTermResults(n) && r.TimeCount > 0 && r.XCount > 0 && r.YCount > 0 && r.ZCount > 0;
    }
    g.ResultsComplete[static_cast<std::size_t>(n)] = complete ? 1 : 0;
    in.Expect(ChemicalMarker("End", n));
  }
  ReadGaussianTermEmissions(file);
  FieldReader in(file);
  in.Expect(kUserBegin);
  boxgas::ReadAirMonteCarloSection(file);
  // The section keeps the body's iteration count: another count has none of its term lines here.
  if (frame::MonteCarlo().MonteCarloIterations != iterations) throw frame::RuntimeError(frame::ErrInputPastEnd);
  SaveMonteCarloStore(kModelKey);
  in.Expect(kUserEnd);
}

ModelBody GaussianModelBody() {
  ModelBody body;
  body.Write = WriteGaussianSection;
  body.Read = ReadGaussianSection;
  body.Dimension = [](int n) { Gaussian().GaussianRecords.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1); };
  body.Clear = [] {
    GaussianModelData& g = Gaussian();
    g.GaussianRecords.clear();
    g.GaussianResults = GaussianResultArray{};
    g.GaussianTermResults = GaussianTermArray{};
    g.GaussianTermEmissions = GaussianTermArray{};
    g.ResultsComplete.clear();
    g.UseSameParameters = false;
  };
  body.Snapshot = [] {
    const GaussianModelData copy = Gaussian();
    const frame::MonteCarloWorkingSet set = frame::MonteCarlo();
    return [copy, set] {
      Gaussian() = copy;
      frame::MonteCarlo() = set;
    };
  };
  return body;
}

void InstallGaussianModel() {
  RegisterModelBody(Model::Gaussian, GaussianModelBody());
  InstallEmissionModelAccess();
}

}  // namespace air::gaussian
