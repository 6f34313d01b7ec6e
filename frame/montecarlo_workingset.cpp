#include "frame/montecarlo_workingset.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/basic.h"
#include "base/textfile.h"
#include "base/text_utilities.h"

namespace frame {

MonteCarloWorkingSet& MonteCarlo() {
  static MonteCarloWorkingSet set;
  return set;
}

namespace {

class NoProgram : public MonteCarloProgram {
 public:
  std::string PlotFilePath(const std::string&) override { throw RuntimeError(ErrBadFileName); }
  void SetDataState(int) override {}
};

MonteCarloProgram*& InstalledProgram() {
  static MonteCarloProgram* program = nullptr;
  return program;
}

}  // namespace

MonteCarloProgram& MonteCarloProgramInterface() {
  static NoProgram none;
  MonteCarloProgram* program = InstalledProgram();
  return program ? *program : none;
}

void SetMonteCarloProgram(MonteCarloProgram* program) { InstalledProgram() = program; }

int DistributionCode(const std::string& name) {
  const std::string n = LCase(Trim(name));
  if (n == "normal") return 1;
  if (n == "lognormal") return 2;
  if (n == "uniform") return 3;
  if (n == "exponential") return 4;
  if (n == "gumbel") return 5;
  if (n == "triangle") return 6;
  if (n == "loguniform") return 7;
  return 0;
}

namespace {
float Single(double value) {
  if (std::isnan(value)) throw RuntimeError(ErrInvalidArgument);
  if (std::fabs(value) > std::numeric_limits<float>::max()) throw RuntimeError(ErrOverflow);
  return static_cast<float>(value);
}
}  // namespace

void ComputeStatistics(std::int32_t numberOfElements, const float* simulationOutput, float& maximum,
                       float& minimum, float& median, float& arithematicMean, float& geometricMean,
                       float& variance, float& standardDeviation) {
  const std::int32_t n = numberOfElements;
  if (n < 2) throw RuntimeError(ErrOverflow);
  std::vector<float> a(static_cast<size_t>(n) + 1, 0.0f);
  const float e = 1.0f / static_cast<float>(n);
  float sum = 0.0f;
  float product = 1.0f;
  for (std::int32_t j = 1; j <= n; ++j) {
    a[static_cast<size_t>(j)] = simulationOutput[j];
    sum = Single(static_cast<double>(sum) + simulationOutput[j]);
    product = Single(static_cast<double>(product) *
                     Single(std::pow(static_cast<double>(simulationOutput[j]), static_cast<double>(e))));
  }
  std::sort(a.begin() + 1, a.end());
  minimum = a[1];
  maximum = a[static_cast<size_t>(n)];
  const size_t half = static_cast<size_t>(n / 2);
  median = n % 2 == 1 ? a[half + 1] : Single((static_cast<double>(a[half]) + a[half + 1]) / 2.0);
  arithematicMean = sum / static_cast<float>(n);
  geometricMean = product;
  float squares = 0.0f;
  for (std::int32_t j = 1; j <= n; ++j) {
    const float d = a[static_cast<size_t>(j)] - arithematicMean;
    squares = Single(static_cast<double>(squares) + Single(std::pow(static_cast<double>(d), 2.0)));
  }
  variance = squares / static_cast<float>(n - 1);
  standardDeviation = Single(std::pow(static_cast<double>(variance), 0.5));
}

std::string StatisticText(double value) { return Str(Val(FormatByMagnitude(value))); }

std::string SharedNumberOfTerms(const MonteCarloWorkingSet& set) {
  const int slot = set.MonteCarloChemicalSlot;
  for (int i = 1; i <= set.MonteCarloCounts[0]; ++i) {
    const std::string terms = set.MonteCarloInputRows(i, slot).NumberOfTerms;
    if (!Trim(terms).empty()) return terms;
  }
  return {};
}

std::vector<int> RowsWithResults(const MonteCarloWorkingSet& set) {
  std::vector<int> rows;
  const int slot = set.MonteCarloChemicalSlot;
  for (int i = 1; i <= set.MonteCarloCounts[0]; ++i) {
    if (!set.MonteCarloInputRows(i, slot).Selected) continue;
    if (!set.MonteCarloStatisticsRows.Has(i, slot) || !set.MonteCarloStatisticsRows(i, slot).HasResults) continue;
    rows.push_back(i);
  }
  return rows;
}

void WriteMonteCarloFile(TextFileWriter& file, const MonteCarloWorkingSet& set) {
  const int slot = set.MonteCarloChemicalSlot;
  const std::vector<int> rows = RowsWithResults(set);
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Generated");
  file.WriteLine("Total variants: " + PrintForm(static_cast<double>(rows.size())));
  file.WriteLine("Number of Monte Carlo Iterations: " + SharedNumberOfTerms(set));
  for (int i : rows) {
    const MonteCarloInput& in = set.MonteCarloInputRows(i, slot);
    const MonteCarloStatistics& out = set.MonteCarloStatisticsRows(i, slot);
    file.WriteLine("Variant: " + in.VariableName);
    file.WriteLine("Input Data:");
    file.WriteLine("Mean: " + FormatByMagnitude(in.Mean));
    file.WriteLine("Variance: " + FormatByMagnitude(in.Variance));
    file.WriteLine("Minimum: " + FormatByMagnitude(in.Minimum));
    file.WriteLine("Maximum: " + FormatByMagnitude(in.Maximum));
    file.WriteLine("Distribution Type: " + FormatByMagnitude(in.DistributionName));
    file.WriteLine("Number of Monte Carlo Iterations: " + FormatByMagnitude(in.NumberOfTerms));
    file.WriteLine("Output Data:");
    file.WriteLine("Arithmetic Mean: " + FormatByMagnitude(out.ArithmeticMean));
    file.WriteLine("Geometric Mean: " + FormatByMagnitude(out.GeometricMean));
    file.WriteLine("Median: " + FormatByMagnitude(out.Median));
    file.WriteLine("Minimum: " + FormatByMagnitude(out.Minimum));
    file.WriteLine("Maximum: " + FormatByMagnitude(out.Maximum));
    file.WriteLine("Standard Deviation: " + FormatByMagnitude(out.StandardDeviation));
    file.WriteLine("Simulation Output:");
    const long long terms = std::min<long long>(RoundHalfEven(Val(in.NumberOfTerms)), set.MonteCarloSamples.TermHigh());
    for (long long j = 1; j <= terms; ++j)
      file.WriteLine(PrintForm(set.MonteCarloSamples(i, static_cast<int>(j), slot)));
  }
  file.WriteLine("[End File]");
}

}  // namespace frame
