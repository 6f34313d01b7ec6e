// The far-field models over the range their window accepts, run as Calculate! runs them: the
// model's input check, then CalculateFarField in a child process with a deadline. Every run ends in
// time with finite values at or above zero, or is refused by the check. Physics adds: the ocean
// plume of a centred outfall is symmetric across its axis and never above the outfall's
// concentration; a lake filling from clean water rises steadily in time.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "platform/library.h"
#include "surface/core/farfield.h"
#include "surface/core/input_checks.h"
#include "surface/core/nearfield.h"
#include "tests/support/bounded_call.h"
#include "tests/support/property.h"

namespace surface {
namespace {

using namespace std::chrono_literals;
using orvane::property::kComputed;
using orvane::property::kError;
using orvane::property::kRefused;
using orvane::property::kStopped;
using orvane::property::LogUniform;
using orvane::property::ModelRun;
using orvane::property::NumberText;
using orvane::property::RunModelWithin;
using orvane::property::Uniform;
using orvane::property::WithEdges;


std::string Range(double lo, double hi, double step, double at) {
  return NumberText(lo) + ":" + NumberText(hi) + ":" + NumberText(step) + ":" + NumberText(at);
}

// The window's rows: every row shown, its text the field of the same number.
class Rows : public InputRowAccess {
 public:
  explicit Rows(std::vector<std::string> texts) : texts_(std::move(texts)) {}
  std::string Caption(int k) const override { return " row " + std::to_string(k); }
  std::string Text(int k) const override { return k < int(texts_.size()) ? texts_[size_t(k)] : ""; }
  void SetText(int k, const std::string& text) override { texts_.at(size_t(k)) = text; }
  bool Visible(int k) const override { return k < int(texts_.size()); }

 private:
  std::vector<std::string> texts_;
};

// Checks then runs the model on its rows (rows 0.. are fields 0..); the run's values follow.
std::vector<double> RunAsCalculate(FarModel model, const std::vector<std::string>& rows) {
  platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
  RegisterFarFieldFamily();
  ResetFarFieldModel(FarModelKey(model));
  FarFieldData& data = FarField(model);
  data.Results = {};
  if (CheckFarFieldInputs(Rows(rows), model, FarFieldChoice{})) return {kRefused};
  // Transverse mixing shows its y range in row 7, where the width's field is.
  for (size_t k = 0; k < rows.size(); ++k)
    data.Inputs[model == FarModel::Transverse && k == 7 ? size_t{tm::YRange} : k] = rows[k];
  try {
    if (!CalculateFarField(model, false)) return {kStopped};
  } catch (const frame::RuntimeError&) {
    return {kError};
  }
  std::vector<double> out = {kComputed, double(data.Results.Upper1), double(data.Results.Upper2)};
  out.insert(out.end(), data.Results.Values.begin(), data.Results.Values.end());
  return out;
}

struct Run {
  bool computed = false;
  int upper1 = 0, upper2 = -1;
  std::vector<double> v;  // index 0 of each axis unused
  double operator()(int i) const { return v[size_t(i)]; }
  double operator()(int i, int j) const { return v[size_t(i) * size_t(upper2 + 1) + size_t(j)]; }
};

Run Bounded(FarModel model, const std::vector<std::string>& rows) {
  const ModelRun r = RunModelWithin(3s, [&] { return RunAsCalculate(model, rows); });
  Run run;
  if (!r.Computed()) return run;
  run.computed = true;
  run.upper1 = int(r.values[0]);
  run.upper2 = int(r.values[1]);
  run.v.assign(r.values.begin() + 2, r.values.end());
  for (double c : run.v) {
    RC_ASSERT(std::isfinite(c));
    RC_ASSERT(c >= 0.0);
  }
  return run;
}

double Concentration() { return *WithEdges(LogUniform(1e-6, 1e6), {1e-6, 1e6}); }
double Decay() { return *WithEdges(LogUniform(1e-9, 1), {0.0}); }

ORVANE_PROPERTY(FarFieldModels, OceanPlumeIsSymmetricAndNeverAboveTheOutfall, 150, ()) {
  const double co = Concentration();
  const double x0 = *LogUniform(1e-2, 1e4), x1 = x0 * *LogUniform(1.01, 100);
  const double half = *LogUniform(1e-2, 1e5);
  // Co, lateral diffusion, decay, velocity, depth, initial width, x range, y range.
  const std::vector<std::string> rows = {NumberText(co),
                                         NumberText(*LogUniform(1e-6, 10)),
                                         NumberText(Decay()),
                                         NumberText(*WithEdges(LogUniform(1e-4, 10), {1e-4, 10})),
                                         NumberText(*LogUniform(0.1, 1e3)),
                                         NumberText(*LogUniform(0.1, 1e4)),
                                         Range(x0, x1, (x1 - x0) / 4, x0),
                                         Range(-half, half, half / 2, 0)};
  const Run run = Bounded(FarModel::Oceans, rows);
  if (!run.computed) return;
  RC_ASSERT(run.upper2 >= 1);
  double largest = 0;
  for (double c : run.v) largest = std::max(largest, c);
  // Symmetric to a relative rounding and 1e-9 of the largest value: the far tails are differences
  // of error functions near 1, rounded to a relative 1e-5 at 1e-12 of the outfall's value.
  for (int i = 1; i <= run.upper1; ++i)
    for (int j = 1; j <= run.upper2; ++j) {
      RC_ASSERT(run(i, j) <= co * (1 + 1e-9));
      const double a = run(i, j), b = run(i, run.upper2 + 1 - j);
      RC_ASSERT(std::fabs(a - b) <= 1e-7 * std::max(a, b) + 1e-9 * largest);
    }
}

ORVANE_PROPERTY(FarFieldModels, LakeFillingFromCleanWaterRisesInTime, 150, ()) {
  const double t1 = *WithEdges(LogUniform(1e-4, 1e6), {1e-4, 1e6});
  // Inflow concentration, inflow rate, decay, throughflow, volume, time range.
  const std::vector<std::string> rows = {NumberText(Concentration()),
                                         NumberText(*LogUniform(1e-3, 1e6)),
                                         NumberText(Decay()),
                                         NumberText(*WithEdges(LogUniform(1e-6, 1e3), {1e-6})),
                                         NumberText(*LogUniform(1e2, 1e12)),
                                         Range(0, t1, t1 / 5, t1)};
  const Run run = Bounded(FarModel::SmallLakes, rows);
  if (!run.computed) return;
  for (int i = 2; i <= run.upper1; ++i) RC_ASSERT(run(i) >= run(i - 1) * (1 - 1e-9));
}

ORVANE_PROPERTY(FarFieldModels, EstuaryAndRiverRunsEndFiniteAndNotNegative, 150, ()) {
  const bool estuary = *rc::gen::arbitrary<bool>();
  std::vector<std::string> rows;
  if (estuary) {
    const double x0 = *Uniform(-1e4, 1e4), x1 = x0 + *LogUniform(1, 1e5);
    // Co, Qo, decay, flushing velocity, dispersion, x range, fresh-water flow, cross-section.
    rows = {NumberText(Concentration()), NumberText(*LogUniform(1e-3, 1e3)), NumberText(Decay()), NumberText(*LogUniform(1e-4, 10)),
            NumberText(*LogUniform(1e-2, 1e4)), Range(x0, x1, (x1 - x0) / 4, x1), NumberText(*LogUniform(1e-2, 1e4)),
            NumberText(*LogUniform(1, 1e6))};
  } else {
    const double x0 = *LogUniform(1e-2, 1e4), x1 = x0 * *LogUniform(1.01, 100);
    const double depth = *LogUniform(0.1, 100), width = *LogUniform(1, 1e4);
    // Co, Qo, decay, velocity, transverse diffusion, x range, depth, y range (bank to bank).
    rows = {NumberText(Concentration()), NumberText(*LogUniform(1e-4, 1e3)), NumberText(Decay()), NumberText(*LogUniform(1e-4, 10)),
            NumberText(*LogUniform(1e-5, 10)), Range(x0, x1, (x1 - x0) / 4, x0), NumberText(depth),
            Range(0, width, width / 4, 0)};
  }
  Bounded(estuary ? FarModel::Estuary : FarModel::Transverse, rows);
}

// Every near-field solution code with every row drawn over the decades the cases span (a density
// between fresh and dense sea water): the case is refused by its check or its dilution, or its
// concentration Co/S lies in 0..Co.
std::vector<double> NearFieldRun(NearModel model, float code, const std::vector<std::string>& rows) {
  platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
  ResetNearFieldModel(NearModelKey(model));
  NearFieldData& data = NearField(model);
  data.SolutionCode = code;
  const std::vector<RowSpec> specs = CaseRows(model, code);
  for (size_t k = 0; k < specs.size(); ++k) data.Inputs[size_t(specs[k].field)] = rows[k];
  if (CheckNearFieldInputs(Rows(rows), model, code)) return {kRefused};
  try {
    double co = 0;
    if (DilutionRefusal(model, code, NearFieldDilution(model, data, 1, co))) return {kRefused};
    return {kComputed, NearFieldConcentration(model, data, 1, false), co};
  } catch (const frame::RuntimeError&) {
    return {kError};
  }
}

ORVANE_PROPERTY(NearFieldModels, EveryCaseGivesAConcentrationBetweenZeroAndTheEffluents, 300, ()) {
  const NearModel model = *rc::gen::elementOf(std::vector<NearModel>{NearModel::Surface, NearModel::Submerged, NearModel::Multiport});
  const float code = *rc::gen::elementOf(SolutionCodes(model));
  std::vector<std::string> rows;
  for (const RowSpec& spec : CaseRows(model, code))
    rows.push_back(NumberText(spec.caption.find("ensity") != std::string::npos ? *Uniform(990, 1060)
                                                                          : *WithEdges(LogUniform(1e-3, 1e4), {1e-3, 1e4})));
  const ModelRun r = RunModelWithin(3s, [&] { return NearFieldRun(model, code, rows); });
  if (!r.Computed()) return;
  const double c = r.values[0], co = r.values[1];
  RC_ASSERT(std::isfinite(c));
  RC_ASSERT(c >= 0.0);
  RC_ASSERT(c <= co * (1 + 1e-9));
}

}  // namespace
}  // namespace surface
