#include "air/core/montecarlo_section.h"

#include <cmath>
#include <string>

#include "air/core/airstate.h"
#include "air/core/datafile.h"
#include "base/basic.h"
#include "base/items.h"
#include "frame/montecarlo_workingset.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/textfile.h"

namespace air {
namespace {

const char* const kBegin = "[Begin Monte Carlo Data]";
const char* const kEnd = "[End MonteCarlo Data]";
constexpr std::int32_t kLargest = 32767;  // counts, chemicals and draws count in 16 bits

std::string ChemicalMarker(const char* word, int n) { return std::string("[") + word + " Chemical " + frame::Str(n) + " ]"; }

// Texts stand unquoted on their lines; one that holds a comma (or starts with a quote after its
// blanks) is quoted, doubling its quotes, so that it reads back whole. The reader drops leading
// blanks, and what follows the closing quote.
constexpr frame::Quoting kTextQuoting{true, true, false};

void WriteText(frame::TextFileWriter& file, const std::string& text) {
  file.WriteLine(frame::FieldText(text, kTextQuoting));
}

// A quote that is never closed ends the section as a damaged file: its text could not read the same
// once saved.
std::string ReadText(frame::TextFileReader& file) {
  const std::string line = file.ReadLine();
  size_t i = line.find_first_not_of(' ');
  if (i != std::string::npos && line[i] == '"') {
    size_t close = i + 1;
    while ((close = line.find('"', close)) != std::string::npos && close + 1 < line.size() && line[close + 1] == '"')
      close += 2;
    if (close == std::string::npos) throw frame::RuntimeError(frame::ErrInputPastEnd);
  }
  i = 0;
  return frame::NextField(line, i, kTextQuoting);
}

// A number line; anything else ends the section as a damaged file.
double SectionNumber(frame::TextFileReader& file) {
  const std::string line = file.ReadLine();
  if (!frame::IsNumeric(line)) throw frame::RuntimeError(frame::ErrInputPastEnd);
  return frame::Val(line);
}

// A count line: a whole number 0..high.
std::int32_t ReadCount(frame::TextFileReader& file, std::int32_t high) {
  const double value = SectionNumber(file);
  if (value < 0 || value != std::floor(value)) throw frame::RuntimeError(frame::ErrInputPastEnd);
  if (value > high) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<std::int32_t>(value);
}

bool ReadFlag(frame::TextFileReader& file) { return SectionNumber(file) != 0; }

void Expect(frame::TextFileReader& file, const std::string& marker) {
  if (file.ReadLine() != marker) throw frame::RuntimeError(frame::ErrInputPastEnd);
}

}  // namespace

void WriteMonteCarloSection(frame::TextFileWriter& file) {
  const frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  const std::int32_t inputs = w.MonteCarloCounts[0];
  const std::int32_t statistics = w.MonteCarloCounts[1];
  const std::int32_t iterations = w.MonteCarloIterations;
  const int chemicals = Air().ChemicalCount;
  if (inputs > kLargest || statistics > kLargest || iterations - 1 > kLargest || chemicals > kLargest)
    throw frame::RuntimeError(frame::ErrOverflow);
  file.WriteLine(kBegin);
  WriteNumber(file, inputs);
  WriteNumber(file, statistics);
  WriteNumber(file, iterations);
  for (int n = 1; n <= chemicals; ++n) {
    file.WriteLine(ChemicalMarker("Begin", n));
    for (int r = 1; r <= inputs; ++r) {
      const frame::MonteCarloInput& in = w.MonteCarloInputRows(r, n);
      for (const std::string* t : {&in.VariableName, &in.Mean, &in.Minimum, &in.Maximum, &in.Variance,
                                   &in.NumberOfTerms, &in.DistributionName})
        WriteText(file, *t);
      WriteNumber(file, in.Selected ? -1 : 0);
    }
    for (int r = 1; r <= statistics; ++r) {
      const frame::MonteCarloStatistics& st = w.MonteCarloStatisticsRows(r, n);
      for (const std::string* t : {&st.VariableName, &st.Median, &st.Minimum, &st.Maximum, &st.ArithmeticMean,
                                   &st.GeometricMean, &st.StandardDeviation})
        WriteText(file, *t);
      WriteNumber(file, st.HasResults ? -1 : 0);
      WriteText(file, st.Choice);
      for (int t = 1; t <= iterations - 1; ++t) WriteNumber(file, w.MonteCarloSamples(r, t, n));
    }
    file.WriteLine(ChemicalMarker("End", n));
  }
  file.WriteLine(kEnd);
}

void ReadMonteCarloSection(frame::TextFileReader& file) {
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  try {
    Expect(file, kBegin);
    w.MonteCarloCounts[0] = ReadCount(file, kLargest);
    w.MonteCarloCounts[1] = ReadCount(file, kLargest);
    w.MonteCarloIterations = ReadCount(file, kLargest + 1);
    const std::int32_t inputs = w.MonteCarloCounts[0];
    const std::int32_t statistics = w.MonteCarloCounts[1];
    const std::int32_t iterations = w.MonteCarloIterations;
    const int chemicals = Air().ChemicalCount;
    if (chemicals > kLargest) throw frame::RuntimeError(frame::ErrOverflow);
    // The statistics rows are sized by the input count.
    if (statistics > inputs) throw frame::RuntimeError(frame::ErrInputPastEnd);
    // Each chemical holds 8 lines per input and 9 plus one per term per statistics row: a count
    // the file cannot hold is refused before anything is sized by it.
    const double terms = iterations > 1 ? iterations - 1.0 : 0.0;
    CheckLinesLeft(file, static_cast<double>(chemicals) * (8.0 * inputs + (9.0 + terms) * statistics + 2.0) + 1.0);
    // Of those, the flags, the samples and the markers are never blank.
    CheckNumberLinesLeft(file, static_cast<double>(chemicals) * (1.0 * inputs + (1.0 + terms) * statistics + 2.0) + 1.0);
    w.MonteCarloInputRows.ReDim(inputs, chemicals);
    w.MonteCarloStatisticsRows.ReDim(inputs, chemicals);
    w.MonteCarloSamples.ReDim(statistics, iterations - 1, chemicals);
    for (int n = 1; n <= chemicals; ++n) {
      Expect(file, ChemicalMarker("Begin", n));
      for (int r = 1; r <= inputs; ++r) {
        frame::MonteCarloInput in;
        for (std::string* t : {&in.VariableName, &in.Mean, &in.Minimum, &in.Maximum, &in.Variance, &in.NumberOfTerms,
                               &in.DistributionName})
          *t = ReadText(file);
        in.Selected = ReadFlag(file);
        w.MonteCarloInputRows.Set(r, n, in);
      }
      for (int r = 1; r <= statistics; ++r) {
        frame::MonteCarloStatistics st;
        for (std::string* t : {&st.VariableName, &st.Median, &st.Minimum, &st.Maximum, &st.ArithmeticMean,
                               &st.GeometricMean, &st.StandardDeviation})
          *t = ReadText(file);
        st.HasResults = ReadFlag(file);
        st.Choice = ReadText(file);
        w.MonteCarloStatisticsRows.Set(r, n, st);
        for (int t = 1; t <= iterations - 1; ++t) w.MonteCarloSamples(r, t, n) = SectionNumber(file);
      }
      Expect(file, ChemicalMarker("End", n));
    }
    Expect(file, kEnd);
  } catch (...) {
    frame::SetMousePointer(frame::MousePointer::Default);
    throw;
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

}  // namespace air
