#include <cmath>
#include <memory>

#include "base/basic.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/ranges.h"

namespace phrea::montecarlo {
namespace {

constexpr int kSlot = 1;
constexpr int kSlots = 1;
const char* const kBegin = "[Begin Monte Carlo Data]";
const char* const kEnd = "[End MonteCarlo Data]";

std::string ChemicalMarker() { return "[Begin Chemical " + frame::Str(kSlot) + " ]"; }
std::string ChemicalEndMarker() { return "[End Chemical " + frame::Str(kSlot) + " ]"; }

std::string Flag(bool value) { return frame::PrintForm(value ? -1 : 0); }

[[noreturn]] void NotRecognized() { throw frame::RuntimeError(frame::ErrInputPastEnd); }

void Expect(frame::TextFileReader& file, const std::string& marker) {
  if (file.ReadLine() != marker) NotRecognized();
}

double Number(frame::TextFileReader& file) {
  const std::string line = frame::Trim(file.ReadLine());
  if (!frame::IsNumeric(line)) NotRecognized();
  return frame::Val(line);
}

std::int32_t Count(frame::TextFileReader& file, std::int32_t low, std::int32_t high) {
  const double value = Number(file);
  if (!(value >= low && value <= high) || value != std::floor(value)) NotRecognized();
  return static_cast<std::int32_t>(value);
}

class GroundwaterProgram : public frame::MonteCarloProgram {
 public:
  explicit GroundwaterProgram(ProgramState& state) : state_(state) {}
  bool CheckMonteCarloModel(const frame::Ask&) override { return montecarlo::CheckMonteCarloModel(); }
  std::string PlotFilePath(const std::string& folder) override { return phrea::PlotFilePath(folder); }
  void SetDataState(int value) override { state_.DataState = static_cast<int16_t>(value); }

 private:
  ProgramState& state_;
};

}  // namespace

void WriteMonteCarloSection(frame::TextFileWriter& file, frame::MonteCarloWorkingSet& set) {
  if (set.MonteCarloIterations == 0) set.MonteCarloIterations = 1;
  const std::int32_t inputs = set.MonteCarloCounts[0];
  const std::int32_t statistics = set.MonteCarloCounts[1];
  const std::int32_t iterations = set.MonteCarloIterations;
  if (inputs > frame::kMaxMonteCarloTerms || statistics > frame::kMaxMonteCarloTerms ||
      iterations > frame::kMaxMonteCarloTerms + 1)
    throw frame::RuntimeError(frame::ErrOverflow);
  file.WriteLine(kBegin);
  file.WriteLine(frame::PrintForm(inputs));
  file.WriteLine(frame::PrintForm(statistics));
  file.WriteLine(frame::PrintForm(iterations));
  file.WriteLine(ChemicalMarker());
  for (std::int32_t j = 1; j <= inputs; ++j) {
    const frame::MonteCarloInput in = set.MonteCarloInputRows.Get(j, kSlot);
    for (const std::string* text : {&in.VariableName, &in.Mean, &in.Minimum, &in.Maximum, &in.Variance,
                                    &in.NumberOfTerms, &in.DistributionName})
      file.WriteLine(*text);
    file.WriteLine(Flag(in.Selected));
  }
  for (std::int32_t j = 1; j <= statistics; ++j) {
    const frame::MonteCarloStatistics s = set.MonteCarloStatisticsRows.Get(j, kSlot);
    for (const std::string* text : {&s.VariableName, &s.Median, &s.Minimum, &s.Maximum, &s.ArithmeticMean,
                                    &s.GeometricMean, &s.StandardDeviation})
      file.WriteLine(*text);
    file.WriteLine(Flag(s.HasResults));
    file.WriteLine(s.Choice);
    for (std::int32_t k = 1; k <= iterations - 1; ++k) file.WriteLine(frame::PrintForm(set.MonteCarloSamples(j, k, kSlot)));
  }
  file.WriteLine(ChemicalEndMarker());
  file.WriteLine(kEnd);
}

void ReadMonteCarloSection(frame::TextFileReader& file, frame::MonteCarloWorkingSet& set) {
  Expect(file, kBegin);
  const std::int32_t inputs = Count(file, 0, frame::kMaxMonteCarloTerms);
  const std::int32_t statistics = Count(file, 0, frame::kMaxMonteCarloTerms);
  const std::int32_t iterations = Count(file, 1, frame::kMaxMonteCarloTerms + 1);
  if (inputs != statistics) NotRecognized();
  set.MonteCarloCounts = {inputs, statistics};
  set.MonteCarloIterations = iterations;
  set.MonteCarloInputRows.ReDim(inputs, kSlots);
  set.MonteCarloStatisticsRows.ReDim(statistics, kSlots);
  set.MonteCarloSamples.ReDim(statistics, iterations - 1, kSlots);
  Expect(file, ChemicalMarker());
  for (std::int32_t j = 1; j <= inputs; ++j) {
    frame::MonteCarloInput in;
    for (std::string* text : {&in.VariableName, &in.Mean, &in.Minimum, &in.Maximum, &in.Variance,
                              &in.NumberOfTerms, &in.DistributionName})
      *text = file.ReadLine();
    in.Selected = Number(file) != 0;
    set.MonteCarloInputRows.Set(j, kSlot, in);
  }
  for (std::int32_t j = 1; j <= statistics; ++j) {
    frame::MonteCarloStatistics s;
    for (std::string* text : {&s.VariableName, &s.Median, &s.Minimum, &s.Maximum, &s.ArithmeticMean,
                              &s.GeometricMean, &s.StandardDeviation})
      *text = file.ReadLine();
    s.HasResults = Number(file) != 0;
    s.Choice = file.ReadLine();
    set.MonteCarloStatisticsRows.Set(j, kSlot, s);
    for (std::int32_t k = 1; k <= iterations - 1; ++k) set.MonteCarloSamples(j, k, kSlot) = Number(file);
  }
  Expect(file, ChemicalEndMarker());
  Expect(file, kEnd);
}

void InstallMonteCarloSupport(ProgramState& state) {
  MonteCarloSectionIO section;
  section.Write = [](frame::TextFileWriter& file, ProgramState&) { WriteMonteCarloSection(file, frame::MonteCarlo()); };
  section.Read = [](frame::TextFileReader& file, ProgramState&) { ReadMonteCarloSection(file, frame::MonteCarlo()); };
  RegisterMonteCarloSection(std::move(section));
  RegisterReadSnapshot("monte carlo working set", [] {
    auto saved = std::make_shared<frame::MonteCarloWorkingSet>(frame::MonteCarlo());
    return [saved] { frame::MonteCarlo() = *saved; };
  });
  for (int k = 0; k < kModelKindCount; ++k) {
    const ModelKind kind = static_cast<ModelKind>(k);
    const SectionIO* existing = ModelSection(kind);
    SectionIO io = existing ? *existing : SectionIO{};
    io.TransferMonteCarlo = [kind](ProgramState& s, bool toWorkingSet) { TransferMonteCarlo(s, kind, toWorkingSet); };
    RegisterModelSection(kind, std::move(io));
  }
  SetMonteCarloSampleLookup(StoredSample);
  static std::unique_ptr<GroundwaterProgram> program;
  auto installed = std::make_unique<GroundwaterProgram>(state);
  frame::SetMonteCarloProgram(installed.get());
  program = std::move(installed);
}

}  // namespace phrea::montecarlo
