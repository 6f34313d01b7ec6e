#include "surface/core/sediment.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "surface/core/datafile.h"
#include "surface/core/modelrun.h"
#include "surface/core/montecarlo.h"
#include "surface/core/ranges.h"

namespace surface {
namespace {

using frame::RuntimeError;

constexpr std::array<int, 4> kFieldCounts{fd::Count, on::Count, se::Count, sk::Count};

struct SedimentModels {
  std::array<SedimentData, 4> data;
  SedimentModels() {
    for (size_t i = 0; i < data.size(); ++i) data[i].Inputs.resize(static_cast<size_t>(kFieldCounts[i]));
  }
};

SedimentModels& Models() {
  static SedimentModels models;
  return models;
}

double Divide(double a, double b) {
  if (b == 0) throw RuntimeError(frame::ErrDivisionByZero);
  return a / b;
}

double Element(const std::vector<double>& v, int i) {
  if (i < 0 || i >= static_cast<int>(v.size())) throw RuntimeError(frame::ErrSubscript);
  return v[static_cast<size_t>(i)];
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Model data

SedimentModel SedimentModelOf(const std::string& key) {
  for (int m = 0; m < 4; ++m)
    if (key == SedimentModelKey(static_cast<SedimentModel>(m))) return static_cast<SedimentModel>(m);
  return SedimentModel::None;
}

const char* SedimentModelKey(SedimentModel model) {
  switch (model) {
    case SedimentModel::Fletcher: return kFletcher;
    case SedimentModel::Onishi: return kOnishi;
    case SedimentModel::Estuaries: return kSedimentEstuaries;
    case SedimentModel::Lakes: return kSedimentLakes;
    case SedimentModel::None: break;
  }
  return "";
}

SedimentData& Sediment(SedimentModel model) {
  if (model == SedimentModel::None) throw RuntimeError(frame::ErrSubscript);
  return Models().data[static_cast<size_t>(model)];
}

MonteCarloStore& SedimentStore(SedimentModel model) { return State().Stores[SedimentModelKey(model)]; }

SedimentArraySet& SedimentArrays() {
  static SedimentArraySet arrays;
  return arrays;
}

double OnishiModel(const OnishiParams& p, const std::vector<double>& flows, const std::vector<double>& volumes) {
  const int n = p.n;
  auto rate = [&](int i) { return Divide(Element(flows, i), Element(volumes, i)); };
  double a = Divide((p.CpL1 + p.CL1) * p.dt, p.Kd * p.Sn + 1);
  for (int i = 1; i <= n - 1; ++i) a = Divide(a * Element(flows, i), Element(volumes, i));
  a = Divide(a, Element(volumes, n));
  double sum = 0;
  for (int i = 1; i <= n - 1; ++i) {
    const double ki = rate(i) + p.Lambda;
    double d = -ki;
    for (int j = 1; j <= n - 1; ++j)
      if (j != i) d *= rate(j) + p.Lambda - ki;
    sum += Divide(-ki * std::exp(-ki * p.t), d);
  }
  return a * sum;
}

// ---------------------------------------------------------------------------------------------
// Record fills

#define SED_VALUE(row) GetMCValue(d.Inputs[static_cast<size_t>(row)], samples, k)
#define SED_RANGE(row) RangeValue(d.Inputs[static_cast<size_t>(row)])

void FillFletcherRecord(const SedimentData& d, FletcherParams& r, const frame::MonteCarloSampleArray& samples, int k) {
  r.RiverFlow = SED_VALUE(fd::Qriver);
  r.RadionuclideFlow = SED_VALUE(fd::Qx);
  r.RadionuclideConcentration = SED_VALUE(fd::Cx);
  r.Decay = SED_VALUE(fd::Decay);
  r.RiverVelocity = SED_VALUE(fd::V);
  r.DownstreamDistance = SED_VALUE(fd::dx);
  r.DistributionCoefficient = SED_VALUE(fd::Kd);
  r.TributaryCount = Count16(SED_VALUE(fd::n));
}

void FillOnishiRecord(const SedimentData& d, OnishiParams& r, const frame::MonteCarloSampleArray& samples, int k) {
  r.Sn = SED_VALUE(on::Sn);
  r.CL1 = SED_VALUE(on::CL1);
  r.CpL1 = SED_VALUE(on::CpL1);
  r.Kd = SED_VALUE(on::Kd);
  r.n = Count16(SED_VALUE(on::n));
  r.t = SED_RANGE(on::TimeRange);
  r.dt = SED_VALUE(on::dt);
  r.Lambda = SED_VALUE(on::Decay);
}

void FillSedEstuariesRecord(const SedimentData& d, SedimentEstuaryParams& r, const frame::MonteCarloSampleArray& samples,
                            int k) {
  r.ReleasedActivity = SED_VALUE(se::M1);
  r.DistributionCoefficient = SED_VALUE(se::Kd);
  r.WaterLayerThickness = SED_VALUE(se::d1);
  r.SedimentLayerThickness = SED_VALUE(se::d2);
  r.WaterDiffusion = SED_VALUE(se::Ddx);
  r.SedimentDiffusion = SED_VALUE(se::Dxb);
  r.Time = SED_RANGE(se::TimeRange);
  r.XCoordinate = SED_RANGE(se::XRange);
  r.DownstreamVelocity = SED_VALUE(se::V);
  r.BedVelocity = SED_VALUE(se::Ub);
  r.Decay = SED_VALUE(se::Decay);
  r.VerticalVelocity = SED_VALUE(se::Vz);
  r.CrossSectionArea = SED_VALUE(se::A);
}

void FillSedLakesRecord(const SedimentData& d, SedimentLakeParams& r, const frame::MonteCarloSampleArray& samples, int k) {
  r.ReleasedActivity = SED_VALUE(sk::M1);
  r.WaterLayerThickness = SED_VALUE(sk::d1);
  r.SedimentLayerThickness = SED_VALUE(sk::d2);
  r.DirectTransferCoefficient = SED_VALUE(sk::Kf);
  r.FreshWaterFlow = SED_VALUE(sk::q);
  r.SedimentationVelocity = SED_VALUE(sk::V);
  r.Decay = SED_VALUE(sk::Decay);
  r.DistributionCoefficient = SED_VALUE(sk::Kd);
  r.LakeVolume = SED_VALUE(sk::Vol);
  r.Time = SED_RANGE(sk::TimeRange);
}

#undef SED_VALUE
#undef SED_RANGE

double EvaluateFletcher(const FletcherParams& r) {
  const SedimentArraySet& a = SedimentArrays();
  const int held = static_cast<int>(std::min(a.TributaryFlows.size(), a.TributaryConcentrations.size())) - 1;
  if (r.TributaryCount > held) throw RuntimeError(frame::ErrSubscript);
  using Fn = double(const FletcherParams*, const double*, const double*);
  return reinterpret_cast<Fn*>(LakrivSymbol("s_Fletcher"))(&r, a.TributaryFlows.data() + 1, a.TributaryConcentrations.data() + 1);
}

// ---------------------------------------------------------------------------------------------
// Calculation

namespace {

// One evaluation into an element: any error, a subscript error too, ends the run; a value that is
// not a number is an error, never a result.
template <typename F>
void Store(double& element, F evaluate) {
  element = FiniteResult(evaluate());
}

}  // namespace

namespace {

using Progress = std::function<bool(int, int)>;

// A completed run: its results and result text become the model's, current.
bool Completed(SedimentData& data, FarFieldResultArray&& results, std::string resultKind) {
  data.Results = std::move(results);
  data.ResultKind = std::move(resultKind);
  data.ResultStale = false;
  return true;
}

double Onishi(const OnishiParams& p) {
  const SedimentArraySet& arrays = SedimentArrays();
  return OnishiModel(p, arrays.TankFlowDischarges, arrays.TankWaterVolumes);
}

// Fletcher-Dotson: one value per term; the regular run is the first term of a Monte Carlo run.
bool RunFletcher(SedimentData& data, bool monteCarlo, const Progress& progress) {
  const frame::MonteCarloSampleArray& samples = SedimentStore(SedimentModel::Fletcher).Samples;
  FarFieldResultArray results;
  if (!RunMonteCarloTerms(results, monteCarlo ? Count16(SedimentStore(SedimentModel::Fletcher).Iterations) : 2,
                          [&](int k, double& element) {
                            FletcherParams term{};
                            FillFletcherRecord(data, term, samples, k);
                            Store(element, [&] { return EvaluateFletcher(term); });
                          },
                          progress))
    return false;
  const std::string kind = monteCarlo ? "Monte Carlo" : frame::Str(results.Upper1 >= 1 ? results(1) : 0.0);
  return Completed(data, std::move(results), kind);
}

// The value of draw k of the Onishi, Lakes or Estuaries model at its range constants, each draw on
// records of its own.
double DrawValue(SedimentModel model, const SedimentData& data, int k) {
  const frame::MonteCarloSampleArray& samples = SedimentStore(model).Samples;
  double element = 0;
  switch (model) {
    case SedimentModel::Onishi: {
      OnishiParams term{};
      FillOnishiRecord(data, term, samples, k);
      Store(element, [&] { return Onishi(term); });
      break;
    }
    case SedimentModel::Lakes: {
      SedimentLakeParams term{};
      FillSedLakesRecord(data, term, samples, k);
      Store(element, [&] { return CallLakriv("s_Lakes", term); });
      break;
    }
    default: {
      SedimentEstuaryParams term{};
      FillSedEstuariesRecord(data, term, samples, k);
      Store(element, [&] { return CallLakriv("s_Estuaries", term); });
      break;
    }
  }
  return element;
}

bool RunDraws(SedimentModel model, SedimentData& data, const Progress& progress) {
  FarFieldResultArray results;
  if (!RunMonteCarloTerms(results, Count16(SedimentStore(model).Iterations),
                          [&](int k, double& element) { element = DrawValue(model, data, k); }, progress))
    return false;
  return Completed(data, std::move(results), "Monte Carlo");
}

// Estuaries over the x by time grid, then the value at the two constants.
bool RunEstuaryGrid(SedimentData& data, const Progress& progress) {
  SedimentEstuaryParams estuary{};
  FillSedEstuariesRecord(data, estuary, SedimentStore(SedimentModel::Estuaries).Samples, 0);
  const Range x = ParseRangeText(data.Inputs[se::XRange]);
  const Range t = ParseRangeText(data.Inputs[se::TimeRange]);
  const RunGridPoint point = [&](double atX, double atT) {
    SedimentEstuaryParams p = estuary;
    p.XCoordinate = atX;
    p.Time = atT;
    double element = 0;
    Store(element, [&] { return CallLakriv("s_Estuaries", p); });
    return element;
  };
  FarFieldResultArray results;
  if (!RunRangeGrid(results, x, t, point, progress)) return false;
  estuary.XCoordinate = x.constant;
  estuary.Time = t.constant;
  return Completed(data, std::move(results), frame::Str(FiniteResult(CallLakriv("s_Estuaries", estuary))));
}

// Onishi and Lakes over the time range, then the value at its constant.
bool RunOverTime(SedimentModel model, SedimentData& data, const Progress& progress) {
  const frame::MonteCarloSampleArray& samples = SedimentStore(model).Samples;
  const bool isOnishi = model == SedimentModel::Onishi;
  OnishiParams onishi{};
  SedimentLakeParams lake{};
  if (isOnishi) FillOnishiRecord(data, onishi, samples, 0);
  else FillSedLakesRecord(data, lake, samples, 0);
  auto valueAt = [&](double at) {
    double element = 0;
    if (isOnishi) {
      OnishiParams p = onishi;
      p.t = at;
      Store(element, [&] { return Onishi(p); });
    } else {
      SedimentLakeParams p = lake;
      p.Time = at;
      Store(element, [&] { return CallLakriv("s_Lakes", p); });
    }
    return element;
  };
  const Range t = ParseRangeText(data.Inputs[isOnishi ? static_cast<size_t>(on::TimeRange) : static_cast<size_t>(sk::TimeRange)]);
  FarFieldResultArray results;
  if (!RunRangePoints(results, t, valueAt, progress)) return false;
  if (isOnishi) onishi.t = t.constant;
  else lake.Time = t.constant;
  const double value = isOnishi ? Onishi(onishi) : CallLakriv("s_Lakes", lake);
  return Completed(data, std::move(results), frame::Str(FiniteResult(value)));
}

}  // namespace

// The results are computed aside: a stopped or failed run leaves the model's results as they were.
bool CalculateSediment(SedimentModel model, bool monteCarlo, const std::function<bool(int, int)>& progress) {
  SedimentData& data = Sediment(model);
  if (model == SedimentModel::Fletcher) return RunFletcher(data, monteCarlo, progress);
  if (monteCarlo) return RunDraws(model, data, progress);
  if (model == SedimentModel::Estuaries) return RunEstuaryGrid(data, progress);
  return RunOverTime(model, data, progress);
}

// ---------------------------------------------------------------------------------------------
// Reset and Monte Carlo store

void ClearSedimentValues() {
  for (SedimentData& d : Models().data) {
    d.ResultKind.clear();
    d.DataFilePath.clear();
    for (std::string& text : d.Inputs) text.clear();
  }
}

void ResetSedimentModel(const std::string& key) {
  const SedimentModel model = SedimentModelOf(key);
  if (model != SedimentModel::None) {
    Sediment(model).ResultStale = false;
    MonteCarloStore& store = SedimentStore(model);
    store.Counts = {0, 0};
    store.Iterations = 0;
  }
  ClearSedimentValues();
}

std::string GetSedimentFileName(const std::string& key) {
  const SedimentModel model = SedimentModelOf(key);
  return model == SedimentModel::None ? std::string() : Sediment(model).DataFilePath;
}

void copyMCtoSediment(const std::string& key, bool toModel) {
  const SedimentModel model = SedimentModelOf(key);
  if (model == SedimentModel::None) {
    throw frame::RuntimeError(frame::ErrInvalidArgument, "There is an error due to " + key + ".(Inside copyMCtoNearField)");
  }
  if (toModel) CopyWorkingSetToStore(SedimentStore(model));
  else CopyStoreToWorkingSet(SedimentStore(model));
}

// ---------------------------------------------------------------------------------------------
// Data-file block

namespace {

int CountRow(SedimentModel model) { return model == SedimentModel::Fletcher ? static_cast<int>(fd::n) : static_cast<int>(on::n); }

std::vector<double>& FirstArray(SedimentModel model) {
  SedimentArraySet& a = SedimentArrays();
  return model == SedimentModel::Fletcher ? a.TributaryFlows : a.TankFlowDischarges;
}
// The layout of a model's regular results (true: two dimensions); Fletcher keeps none.
std::optional<bool> RegularLayout(SedimentModel model) {
  if (model == SedimentModel::Fletcher) return std::nullopt;
  return model == SedimentModel::Estuaries;
}

std::vector<double>& SecondArray(SedimentModel model) {
  SedimentArraySet& a = SedimentArrays();
  return model == SedimentModel::Fletcher ? a.TributaryConcentrations : a.TankWaterVolumes;
}

}  // namespace

void saveSedimentData(frame::TextFileWriter& file, const std::string& key) {
  const SedimentModel model = SedimentModelOf(key);
  if (model == SedimentModel::None) return;
  const SedimentData& d = Sediment(model);
  std::string line;
  for (size_t i = 0; i < d.Inputs.size(); ++i) line += (i ? "," : "") + d.Inputs[i];
  file.WriteLine(line);
  if (model == SedimentModel::Fletcher || model == SedimentModel::Onishi) {
    const int n = Count16(frame::Val(d.Inputs[static_cast<size_t>(CountRow(model))]));
    const std::vector<double>& first = FirstArray(model);
    const std::vector<double>& second = SecondArray(model);
    auto at = [](const std::vector<double>& v, int i) { return i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : 0.0; };
    for (int i = 1; i <= n; ++i) file.WriteLine(frame::PrintForm(at(first, i)) + "," + frame::PrintForm(at(second, i)));
  }
  file.WriteLine(d.ResultKind);
  // Fletcher keeps no regular results; results that do not fit the layout the reader expects are
  // left out, as are absent ones.
  WriteResultBlock(file, d.ResultKind, SedimentStore(model).Iterations, d.Results, RegularLayout(model));
}

void readSedimentData(ItemReader& file, const std::string& key) {
  const SedimentModel model = SedimentModelOf(key);
  if (model == SedimentModel::None) return;
  SedimentData& d = Sediment(model);
  RecordLine record(file);
  for (std::string& text : d.Inputs) text = record.ReadText();
  record.End();
  if (model == SedimentModel::Fletcher || model == SedimentModel::Onishi) {
    const int n = Count16(frame::Val(d.Inputs[static_cast<size_t>(CountRow(model))]));
    std::vector<double>& first = FirstArray(model);
    std::vector<double>& second = SecondArray(model);
    ExpectItemsFit(file, 2LL * (n < 0 ? 0 : n));
    first.assign(static_cast<size_t>(n < 0 ? 0 : n) + 1, 0.0);
    second.assign(first.size(), 0.0);
    for (int i = 1; i <= n; ++i) {
      RecordLine row(file);
      first[static_cast<size_t>(i)] = row.ReadNumber();
      second[static_cast<size_t>(i)] = row.ReadNumber();
      row.End();
    }
  }
  d.ResultKind = file.ReadLine();  // as it stands, so Save writes it back unchanged
  ReadResultBlock(file, d.ResultKind, SedimentStore(model).Iterations, d.Results, RegularLayout(model));
  d.ResultStale = false;
}

void RegisterSedimentFamily() {
  FamilyProcedures p;
  p.SaveBlock = saveSedimentData;
  p.ReadBlock = readSedimentData;
  p.CopyMonteCarlo = copyMCtoSediment;
  p.Reset = ResetSedimentModel;
  p.FileName = GetSedimentFileName;
  p.ResultsStale = [](const std::string& key) {
    const SedimentModel model = SedimentModelOf(key);
    return model != SedimentModel::None && Sediment(model).ResultStale;
  };
  p.ForgetResults = [](const std::string& key) {
    const SedimentModel model = SedimentModelOf(key);
    if (model == SedimentModel::None) return;
    Sediment(model).ResultKind.clear();
    Sediment(model).Results = {};
    Sediment(model).ResultStale = false;
  };
  p.Snapshot = [] {
    const SedimentModels saved = Models();
    const SedimentArraySet arrays = SedimentArrays();
    return std::function<void()>([saved, arrays] {
      Models() = saved;
      SedimentArrays() = arrays;
    });
  };
  RegisterFamily(kSedimentFamily, std::move(p));
}

}  // namespace surface
