#include "air/core/boxgas/box.h"

#include "air/core/datafile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include "air/core/emission.h"
#include "air/core/registry.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace air::boxgas {

namespace {

void CheckIndex(int value, int high) {
  if (value < 0 || value > high) throw frame::RuntimeError(frame::ErrSubscript);
}

// Own emission variable of a record: the marker's number of a typed sampled rate, else -1.
int OwnEmissionVariable(const BoxRecord& r) {
  if (frame::Contains(r.EmissionRate, "M") && !(frame::Contains(r.Source.EmissionText, "M") && r.Source.UseEmissionModel))
    return MarkerVariable(r.EmissionRate);
  return -1;
}

}  // namespace

BoxModelData& Box() {
  static BoxModelData data;
  return data;
}

MonteCarloStore& BoxMonteCarloStore() { return Air().Stores[Index(Model::Box)]; }

BoxRecord& BoxRecordOf(int chemical) {
  auto& records = Box().BoxRecords;
  if (chemical < 0 || static_cast<std::size_t>(chemical) >= records.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return records[static_cast<std::size_t>(chemical)];
}

bool UsesSampledModelEmission(const BoxRecord& record) {
  return frame::Contains(record.Source.EmissionText, "Monte") && record.Source.UseEmissionModel != 0;
}

std::string NumberText(double value) { return frame::Str(value); }

double FieldValue(const std::string& text) {
  if (!frame::IsNumeric(text)) throw frame::RuntimeError(frame::ErrTypeMismatch);
  return frame::Val(text);
}

std::string BoxConcentration(int chemical) {
  const BoxRecord& r = BoxRecordOf(chemical);
  const double e = FieldValue(r.EmissionRate);
  const double u = FieldValue(r.WindSpeed);
  const double w = FieldValue(r.BoxWidth);
  const double h = FieldValue(r.MixingHeight);
  const double rate = e / 31536.0;
  // Single precision holds no more than FLT_MAX: beyond it the classic conversion overflows.
  if (!(std::fabs(rate) <= std::numeric_limits<float>::max())) throw frame::RuntimeError(frame::ErrOverflow);
  const double perSecond = static_cast<double>(static_cast<float>(rate));
  const double numerator = perSecond * 1000.0;
  const double denominator = h * (u * w);
  if (denominator == 0) throw frame::RuntimeError(numerator == 0 ? frame::ErrOverflow : frame::ErrDivisionByZero);
  const double c = numerator / denominator;
  if (!std::isfinite(c)) throw frame::RuntimeError(frame::ErrOverflow);
  return NumberText(c);
}

int CopyModelEmissionsToBox(int chemical) {
  int n = 0;
  const EmissionModelAccess* access = nullptr;
  const AirModelName* model = nullptr;
  int kind = 0;
  double factor = 1;
  int chemicalHigh = Air().ChemicalCount;
  bool landfill = false;
  // An index error here ends the hand-off with a message: the chemical gets no emissions.
  constexpr frame::SilentResume kReport = frame::SilentResume::Report;
  bool go = frame::GuardedStep(kReport, [&] {
    const BoxRecord& r = BoxRecordOf(chemical);
    access = FindEmissionModelAccess(r.Source.EmissionModel);
    model = FindModelByKey(r.Source.EmissionModel);
    if (!access || !model || !frame::Contains(access->Emission(chemical, 1), "M")) {
      access = nullptr;
      return;
    }
    kind = r.Source.EmissionRateKind;
    if (r.Source.EmissionModel == "Jury") factor = 1.0 / 1000.0;
    landfill = r.Source.EmissionModel == "LandGem";
    if (landfill) chemicalHigh = 1;
  });
  if (!go || !access) return 0;
  if (!frame::GuardedStep(kReport, [&] { n = CheckedInteger(Air().Stores[Index(model->model)].Iterations); }))
    return 0;
  if (!frame::GuardedStep(kReport, [&] { Box().BoxTermEmissions.ReDimKeepingTerms(n - 1, chemicalHigh); })) return 0;
  for (int i = 1; i <= n - 1; ++i) {
    if (!frame::GuardedStep(kReport, [&] {
          Box().BoxTermEmissions(i, chemical) = access->TermValue(kind, i, landfill ? 1 : chemical) * factor;
        }))
      return 0;
  }
  return n;
}

void ClearBoxResults(int chemical) {
  BoxModelData& box = Box();
  BoxRecordOf(chemical).Concentration.clear();
  TermArray& terms = box.BoxTermConcentrations;
  if (chemical >= 0 && chemical <= terms.ChemicalHigh())
    for (int j = 0; j <= terms.TermHigh(); ++j) terms(j, chemical) = 0;
}

HeldTermResults BoxHeldTermResults() {
  return {[](int c) { return frame::Trim(BoxRecordOf(c).Concentration) == "Monte Carlo"; }, ClearBoxResults};
}

void DimBoxArrays(int chemicals, int iterations, int inputCount, int statisticsCount) {
  const int n = iterations < 1 ? 1 : iterations;
  BoxModelData& box = Box();
  MonteCarloStore& store = BoxMonteCarloStore();
  box.BoxTermEmissions.ReDimKeepingTerms(n - 1, chemicals);
  box.BoxTermConcentrations.ReDimKeepingTerms(n - 1, chemicals);
  store.InputRows.ReDimKeepingRows(inputCount, chemicals);
  store.StatisticsRows.ReDimKeepingRows(inputCount, chemicals);
  store.Samples.ReDimKeepingDraws(statisticsCount, n - 1, chemicals);
}

void CopyBoxParameters(int p, int q) {
  BoxRecord& target = BoxRecordOf(q);
  const BoxRecord& source = BoxRecordOf(p);
  MonteCarloStore& store = BoxMonteCarloStore();
  const int inputs = store.Counts[0];
  const int statistics = store.Counts[1];
  const int n = store.Iterations;

  const int a = OwnEmissionVariable(target);
  const int b = OwnEmissionVariable(source);
  std::vector<bool> used(static_cast<std::size_t>(std::max(statistics, 0) + 1), false);
  for (const std::string* field : {&source.WindSpeed, &source.BoxWidth, &source.MixingHeight})
    if (frame::Contains(*field, "Monte")) {
      const int v = MarkerVariable(*field);
      CheckIndex(v, statistics);
      used[static_cast<std::size_t>(v)] = true;
    }

  int r = 0;
  if (a >= 0) {
    CheckIndex(a, statistics);
    if (!used[static_cast<std::size_t>(a)]) {
      r = a;
    } else {
      r = -1;
      for (int j = 1; j <= statistics && r < 0; ++j)
        if (!used[static_cast<std::size_t>(j)]) r = j;
      if (r < 0) throw NoFreeMonteCarloVariable();
      SetMonteCarloIndex(target.EmissionRate, r);
      store.InputRows.Set(r, q, store.InputRows.Get(a, q));
      store.StatisticsRows.Set(r, q, store.StatisticsRows.Get(a, q));
      store.InputRows.Set(a, q, {});
      store.StatisticsRows.Set(a, q, {});
      for (int j = 1; j <= n - 1; ++j) {
        store.Samples(r, j, q) = store.Samples(a, j, q);
        store.Samples(a, j, q) = 0;
      }
    }
  }

  target.WindSpeed = source.WindSpeed;
  target.BoxWidth = source.BoxWidth;
  target.MixingHeight = source.MixingHeight;
  for (int j = 1; j <= inputs; ++j)
    if (j != r && j != b) store.InputRows.Set(j, q, store.InputRows.Get(j, p));
  for (int j = 1; j <= statistics; ++j) {
    if (j == r || j == b) continue;
    store.StatisticsRows.Set(j, q, store.StatisticsRows.Get(j, p));
    for (int t = 1; t <= n - 1; ++t) store.Samples(j, t, q) = store.Samples(j, t, p);
  }
}

}  // namespace air::boxgas
