#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "phrea/core/drivers/section_io.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/timevarying/timevarying.h"

namespace phrea::timevarying {

namespace {

void WriteValues(frame::TextFileWriter& file, const std::vector<float>& values) {
  std::string line;
  for (size_t i = 1; i < values.size(); ++i) line += SingleStr(values[i]) + " ";
  file.Write(line);
}

void ReadValues(drivers::SectionReader& reader, std::vector<float>& values, int32_t count) {
  reader.ExpectFields(count);
  values.assign(static_cast<size_t>(count < 0 ? 0 : count) + 1, 0.0f);
  // A value beyond the single range overflows (error 6) instead of becoming infinite.
  for (int32_t i = 1; i <= count; ++i) values[static_cast<size_t>(i)] = frame::CheckedSingle(reader.NumberField());
}

// The count of the next line, labelled label ("Number of x terms").
int16_t Count16(drivers::SectionReader& reader, const char* label) {
  return reader.WholeNumber(reader.ReadLine(), label);
}

}  // namespace

std::string TimeVaryingSaveRefusal(const ProgramState& state, const TimeVaryingArrays& a) {
  if (state.ModelData.ResultKind == "Monte Carlo") return {};
  auto count = [](const std::vector<float>& v) { return v.empty() ? 0LL : static_cast<long long>(UpperBound(v)); };
  const long long values = count(a.TimeVaryingX) * count(a.TimeVaryingY) * count(a.TimeVaryingT);
  if (values <= kMaxSavedGridValues) return {};
  return "The results of this model hold " + frame::IntText(values) + " grid values; a data file holds at most " +
         frame::IntText(kMaxSavedGridValues) + "." + frame::CR + frame::CR +
         "Please choose fewer x, y or t values, calculate and save again.";
}

void WriteTimeVaryingSection(frame::TextFileWriter& file, const ProgramState& state, const TimeVaryingArrays& a) {
  if (!TimeVaryingSaveRefusal(state, a).empty()) throw frame::RuntimeError(frame::ErrOverflow);
  const ModelData& m = state.ModelData;
  file.WriteLine("Coor Data");
  file.WriteLine("X: " + m.XRange);
  file.WriteLine("Y: " + m.YRange);
  file.WriteLine("Time: " + m.TimeRange);
  file.WriteLine("Monte Carlo simulation at x: " + m.MonteCarloX);
  file.WriteLine("Monte Carlo simulation at y: " + m.MonteCarloY);
  file.WriteLine("Monte Carlo simulation at t: " + m.MonteCarloT);
  file.WriteLine();
  file.WriteLine("Properties:");
  file.WriteLine("Magnitude of Source: " + m.SourceMagnitude);
  file.WriteLine("Retardation Coefficient: " + m.Retardation);
  file.WriteLine("Steady State Velocity in X direction: " + m.VelocityX);
  file.WriteLine("Steady State Velocity in Y direction: " + m.VelocityY);
  file.WriteLine("First Order Decay Coefficient: " + m.DecayCoefficient);
  file.WriteLine("Dispersion Ratio Coefficient: " + m.DispersionRatio);
  file.WriteLine("Maximum Dispersivity: " + m.MaxDispersivity);
  file.WriteLine("Molecular Diffusion: " + m.MolecularDiffusion);
  file.WriteLine("Mean Travel Time: " + m.MeanTravelTime);
  file.WriteLine("Aquifer Porosity: " + m.Porosity);
  file.WriteLine("[End Input Data]");
  file.WriteLine();
  file.WriteLine("[Begin Output Data]");
  file.WriteLine(m.ResultKind);
  if (m.ResultKind != "Monte Carlo") {
    // A model never calculated has no arrays: its block holds counts of 0 and no values.
    auto bound = [](const std::vector<float>& v) { return v.empty() ? 0 : UpperBound(v); };
    file.WriteLine("Number of x terms: " + frame::Str(bound(a.TimeVaryingX)));
    file.WriteLine("Number of y terms: " + frame::Str(bound(a.TimeVaryingY)));
    file.WriteLine("Number of t terms: " + frame::Str(bound(a.TimeVaryingT)));
    file.WriteLine();
    const bool whole = !a.TimeVaryingX.empty() && !a.TimeVaryingY.empty() && !a.TimeVaryingT.empty();
    if (whole) {
      WriteValues(file, a.TimeVaryingT);
      file.WriteLine();
      WriteValues(file, a.TimeVaryingX);
      file.WriteLine();
      WriteValues(file, a.TimeVaryingY);
      file.WriteLine();
      // Exactly the grid's values, so that the reader finds what the counts promise.
      std::vector<float> grid(a.TimeVaryingResults);
      grid.resize(static_cast<size_t>(bound(a.TimeVaryingX)) * static_cast<size_t>(bound(a.TimeVaryingY)) *
                          static_cast<size_t>(bound(a.TimeVaryingT)) + 1,
                      0.0f);
      WriteValues(file, grid);
    } else {
      file.WriteLine();
      file.WriteLine();
      file.WriteLine();
    }
  } else {
    const int32_t n = TimeVaryingIterations(state);
    file.WriteLine("Number of Monte Carlo Iterations: " + frame::Str(n));
    std::vector<float> draws(a.TimeVaryingMonteCarloResults);
    draws.resize(static_cast<size_t>(n < 1 ? 1 : n), 0.0f);
    WriteValues(file, draws);
  }
  file.WriteLine("[End Output Data]");
  file.WriteLine();
}

void ReadTimeVaryingSection(frame::TextFileReader& file, ProgramState& state, TimeVaryingArrays& a) {
  ModelData& m = state.ModelData;
  drivers::SectionReader reader(file);
  reader.Expect("Coor Data");
  m.XRange = reader.Value("X:");
  m.YRange = reader.Value("Y:");
  m.TimeRange = reader.Value("Time:");
  m.MonteCarloX = reader.Value("Monte Carlo simulation at x:");
  m.MonteCarloY = reader.Value("Monte Carlo simulation at y:");
  m.MonteCarloT = reader.Value("Monte Carlo simulation at t:");
  reader.Expect("");
  reader.Expect("Properties:");
  m.SourceMagnitude = reader.Value("Magnitude of Source:");
  m.Retardation = reader.Value("Retardation Coefficient:");
  m.VelocityX = reader.Value("Steady State Velocity in X direction:");
  m.VelocityY = reader.Value("Steady State Velocity in Y direction:");
  m.DecayCoefficient = reader.Value("First Order Decay Coefficient:");
  m.DispersionRatio = reader.Value("Dispersion Ratio Coefficient:");
  m.MaxDispersivity = reader.Value("Maximum Dispersivity:");
  m.MolecularDiffusion = reader.Value("Molecular Diffusion:");
  m.MeanTravelTime = reader.Value("Mean Travel Time:");
  // A file may lack the porosity line (porosity 1).
  std::string line = reader.ReadLine();
  if (frame::HasLabel(line, "Aquifer Porosity:")) {
    m.Porosity = frame::TextAfter(line, ":");
    line = reader.ReadLine();
  } else {
    m.Porosity = "1";
  }
  if (frame::LCase(frame::Trim(line)) != "[end input data]") throw frame::FileLineError(reader.LineNumber(), "[End Input Data]");
  reader.Expect("");
  reader.Expect("[Begin Output Data]");
  std::string kind = frame::Trim(reader.TextField());
  if (kind.size() >= 2 && kind.front() == '"' && kind.back() == '"') kind = kind.substr(1, kind.size() - 2);
  m.ResultKind = kind;
  if (m.ResultKind != "Monte Carlo") {
    const int16_t nx = Count16(reader, "Number of x terms");
    const int16_t ny = Count16(reader, "Number of y terms");
    const int16_t nt = Count16(reader, "Number of t terms");
    reader.Skip(1);
    m.TCount = nt, m.XCount = nx, m.YCount = ny;
    // A negative count is a damaged file: refused with its name, not a silent subscript error.
    if (nx < 0 || ny < 0 || nt < 0) throw frame::RuntimeError(frame::ErrInputPastEnd);
    const int32_t values = static_cast<int32_t>(nx) * ny * nt;
    if (values > kMaxSavedGridValues) throw frame::RuntimeError(frame::ErrOverflow);
    if (nx == 0 || ny == 0 || nt == 0) {
      // The block of a model never calculated: counts, empty value lines and the block's end. A count
      // of 0 over value lines is a damaged count, whose values would be lost.
      a.TimeVaryingT.clear(), a.TimeVaryingX.clear(), a.TimeVaryingY.clear();
      a.TimeVaryingResults.clear();
      for (int i = 0; i < 3; ++i)
        if (!frame::Trim(reader.ReadLine()).empty()) throw frame::RuntimeError(frame::ErrInputPastEnd);
    } else {
      ReadValues(reader, a.TimeVaryingT, nt);
      ReadValues(reader, a.TimeVaryingX, nx);
      ReadValues(reader, a.TimeVaryingY, ny);
      ReadValues(reader, a.TimeVaryingResults, values);
    }
  } else {
    const std::string countLine = reader.ReadLine();
    const long long n =
        frame::LabelledCount(countLine, reader.LineNumber(), "Number of Monte Carlo Iterations:", -2147483648LL, 32768);
    // N counts the draws plus one: N <= 1 is a block without values.
    const int32_t iterations = n < 1 ? 0 : static_cast<int32_t>(n);
    state.MonteCarloStoreOf(ModelKind::TimeVarying).Iterations = iterations;
    ReadValues(reader, a.TimeVaryingMonteCarloResults, iterations - 1);
  }
  // "[End Output Data]", after the last value on its line or on its own line: values beyond the
  // counts are a damaged count, whose values would be lost.
  std::string end = frame::Trim(reader.ReadLine());
  if (end.empty() && !file.AtEnd()) end = frame::Trim(reader.ReadLine());
  if (end != "[End Output Data]") throw frame::RuntimeError(frame::ErrInputPastEnd);
  reader.Skip(1);
  m.XConstant = frame::Val(m.MonteCarloX);
  m.YConstant = frame::Val(m.MonteCarloY);
  m.TConstant = frame::Val(m.MonteCarloT);
  m.ValueAtPoint = frame::Contains(m.ResultKind, "Regular") || frame::Contains(m.ResultKind, "Monte Carlo")
                       ? 0.0
                       : frame::Val(m.ResultKind);
  frame::SetMousePointer(frame::MousePointer::Default);
}

void RegisterTimeVaryingSections() {
  SectionIO io;
  if (const SectionIO* existing = ModelSection(ModelKind::TimeVarying)) io.TransferMonteCarlo = existing->TransferMonteCarlo;
  io.Write = [](frame::TextFileWriter& f, ProgramState& s) { WriteTimeVaryingSection(f, s, Results()); };
  io.SaveRefusal = [](const ProgramState& s) { return TimeVaryingSaveRefusal(s, Results()); };
  io.Read = [](frame::TextFileReader& f, ProgramState& s) {
    TimeVaryingArrays work = Results();
    ReadTimeVaryingSection(f, s, work);
    Results() = std::move(work);
  };
  RegisterReadSnapshot("timevarying", [] {
    auto saved = std::make_shared<TimeVaryingArrays>(Results());
    return [saved] { Results() = *saved; };
  });
  RegisterModelSection(ModelKind::TimeVarying, std::move(io));
}

}  // namespace phrea::timevarying
