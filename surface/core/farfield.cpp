#include "surface/core/farfield.h"

#include <array>
#include <cmath>

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "surface/core/datafile.h"
#include "surface/core/modelrun.h"
#include "surface/core/montecarlo.h"
#include "surface/core/ranges.h"

namespace surface {
namespace {

using frame::RuntimeError;

constexpr std::array<int, 6> kFieldCounts{tm::Count, la::Count, es::Count, sl::Count, bx::Count, oc::Count};

struct FarFieldModels {
  std::array<FarFieldData, 6> data;
  FarFieldModels() {
    for (size_t i = 0; i < data.size(); ++i) data[i].Inputs.resize(static_cast<size_t>(kFieldCounts[i]));
  }
};

FarFieldModels& Models() {
  static FarFieldModels models;
  return models;
}

int Index(FarModel model) {
  if (model == FarModel::None) throw RuntimeError(frame::ErrSubscript);
  return static_cast<int>(model);
}

double Divide(double a, double b) {
  if (b == 0) throw RuntimeError(frame::ErrDivisionByZero);
  return FiniteResult(a / b);
}

double Sum(const std::vector<double>& values, int count) {
  if (count >= static_cast<int>(values.size())) throw RuntimeError(frame::ErrSubscript);
  double sum = 0;
  for (int i = 1; i <= count; ++i) sum += values[static_cast<size_t>(i)];
  return sum;
}

// The records of the current calculation, one per model.
struct Records {
  FarTransverseParams transverse;
  RiverMixingParams longitudinal{};
  EstuaryParams estuary{};
  SmallLakeParams lake{};
  BoxModelParams box;
  OceanParams ocean{};
  double t0 = 0;
};

void Fill(FarModel model, Records& r, int k) {
  const FarFieldData& data = FarField(model);
  const frame::MonteCarloSampleArray& samples = FarFieldStore(model).Samples;
  switch (model) {
    case FarModel::Transverse: FillTransverseRecord(data, r.transverse, samples, k); break;
    case FarModel::Longitudinal: FillLongitudinalRecord(data, r.longitudinal, samples, k); break;
    case FarModel::Estuary: FillEstuaryRecord(data, r.estuary, samples, k); break;
    case FarModel::SmallLakes: FillSmallLakeRecord(data, r.lake, samples, k); break;
    case FarModel::Box: FillBoxModelRecord(data, r.box, samples, k); break;
    case FarModel::Oceans: FillOceanRecord(data, r.ocean, samples, k); break;
    case FarModel::None: throw RuntimeError(frame::ErrSubscript);
  }
}

// The input of an estuary record outside the solution's domain, as a message naming its row and
// the rule, or "" inside it. Drawn values reach it as typed ones do.
std::string EstuaryDomainMessage(const EstuaryParams& e, int draw) {
  auto rule = [draw](const char* row, double value, const std::string& what) {
    return std::string("The value of '") + row + "' " + frame::ShortestText(value) +
           (draw > 0 ? " in Monte Carlo draw " + frame::IntText(draw) : std::string()) + what + frame::CR + frame::CR +
           "The Estuary model holds for an estuary running downstream with a release at L > 0 from its upstream "
           "boundary, and x at or below the outfall (x >= L).";
  };
  const char* positive = " is outside the model's domain: it must be greater than zero.";
  if (!(e.InitialConcentration >= 0))
    return rule("Initial Concentration (Co)", e.InitialConcentration,
                " is outside the model's domain: it cannot be less than zero.");
  if (!(e.EffluentDischarge > 0)) return rule("Effluent Discharge (Qo)", e.EffluentDischarge, positive);
  if (!(e.Decay >= 0)) return rule("Decay (Lambda)", e.Decay, " is outside the model's domain: it cannot be less than zero.");
  if (!(e.FreshWaterVelocity > 0)) return rule("Avg. Fresh Water Vel. (Vf)", e.FreshWaterVelocity, positive);
  if (!(e.TidalDispersion > 0)) return rule("Tidal Disp. Coeff. (DT)", e.TidalDispersion, positive);
  if (!(e.FreshWaterFlow > 0)) return rule("Fresh Water Flow Rate (QR)", e.FreshWaterFlow, positive);
  if (!(e.UpstreamDistance > 0)) return rule("Upstream Distance (L)", e.UpstreamDistance, positive);
  if (!(e.XCoordinate >= e.UpstreamDistance))
    return rule("Upstream Distance (L)", e.UpstreamDistance,
                " is outside the model's domain: it cannot be larger than the X coordinate " +
                    frame::ShortestText(e.XCoordinate) + ".");
  return {};
}

// The value of the record of draw (0: the typed inputs).
double Evaluate(FarModel model, const Records& r, int draw = 0) {
  double value = 0;
  switch (model) {
    case FarModel::Transverse: value = TransverseMixing(r.transverse); break;
    case FarModel::Longitudinal: value = CallLakriv("rLongitudinalAdvection", r.longitudinal); break;
    case FarModel::Estuary: {
      // The solution's domain, for drawn values as for typed ones: an estuary running downstream
      // with a release at L > 0 from its upstream boundary, and x downstream of the outfall.
      if (const std::string domain = EstuaryDomainMessage(r.estuary, draw); !domain.empty())
        throw DomainError(frame::InputRefusal{0, domain, "Input Data Error", frame::vbCritical});
      value = CallLakriv("rEstuary", r.estuary);
      break;
    }
    case FarModel::SmallLakes: value = CallLakriv("rSmallLakes", r.lake); break;
    case FarModel::Box: value = BoxModel(r.t0, r.box); break;
    case FarModel::Oceans: value = CallLakriv("rOceans", r.ocean); break;
    case FarModel::None: throw RuntimeError(frame::ErrSubscript);
  }
  // Negative values are shown as 0; a value that is not a number is an error, never a result.
  value = FiniteResult(value);
  return value < 0 ? 0.0 : value;
}

// The range slots of a model's record, in loop order (outer first), with their texts. A slot sets
// its field by value: the records are packed, so their fields are never bound to references.
struct Slot {
  std::function<void(double)> set;
  std::string text;
};

std::vector<Slot> RangeSlots(FarModel model, Records& r) {
  const FarFieldData& d = FarField(model);
  auto text = [&](int field) { return d.Inputs[static_cast<size_t>(field)]; };
  switch (model) {
    case FarModel::Transverse:
      return {{[&r](double v) { r.transverse.X = v; }, text(tm::XRange)},
              {[&r](double v) { r.transverse.Y = v; }, text(tm::YRange)}};
    case FarModel::Longitudinal:
      if (d.Option == 0) return {{[&r](double v) { r.longitudinal.XCoordinate = v; }, text(la::XRange)}};
      return {{[&r](double v) { r.longitudinal.XCoordinate = v; }, text(la::XRange)},
              {[&r](double v) { r.longitudinal.Time = v; }, text(la::TimeRange)}};
    case FarModel::Estuary: return {{[&r](double v) { r.estuary.XCoordinate = v; }, text(es::XRange)}};
    case FarModel::SmallLakes: return {{[&r](double v) { r.lake.Time = v; }, text(sl::TimeRange)}};
    case FarModel::Box:
      if (d.Option == 0 || d.Option == 1) return {};
      return {{[&r](double v) { r.box.Time = v; }, text(bx::TimeRange)}};
    case FarModel::Oceans:
      return {{[&r](double v) { r.ocean.XCoordinate = v; }, text(oc::XRange)},
              {[&r](double v) { r.ocean.YCoordinate = v; }, text(oc::YRange)}};
    case FarModel::None: break;
  }
  throw RuntimeError(frame::ErrSubscript);
}

double BoxStart(const FarFieldData& data) {
  const Range time = ParseRangeText(data.Inputs[bx::TimeRange]);
  return time.points > 1 ? time.minimum : 0.0;
}

bool TwoDimensional(FarModel model, std::int16_t option) {
  return model == FarModel::Transverse || model == FarModel::Oceans ||
         (model == FarModel::Longitudinal && option != 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Result arrays

void FarFieldResultArray::ReDim(int upper1, int upper2) {
  Exists = true;
  Upper1 = upper1;
  Upper2 = upper2;
  Values.assign(static_cast<size_t>(upper1 + 1) * static_cast<size_t>(upper2 < 0 ? 1 : upper2 + 1), 0.0);
}

double& FarFieldResultArray::operator()(int i) {
  if (!Exists || TwoDimensional() || i < 0 || i > Upper1) throw RuntimeError(frame::ErrSubscript);
  return Values[static_cast<size_t>(i)];
}

double& FarFieldResultArray::operator()(int i, int j) {
  if (!Exists || !TwoDimensional() || i < 0 || i > Upper1 || j < 0 || j > Upper2)
    throw RuntimeError(frame::ErrSubscript);
  return Values[static_cast<size_t>(i) * static_cast<size_t>(Upper2 + 1) + static_cast<size_t>(j)];
}

double FarFieldResultArray::operator()(int i) const { return const_cast<FarFieldResultArray&>(*this)(i); }
double FarFieldResultArray::operator()(int i, int j) const { return const_cast<FarFieldResultArray&>(*this)(i, j); }

// ---------------------------------------------------------------------------------------------
// Model data

FarModel FarModelOf(const std::string& key) {
  for (int m = 0; m < 6; ++m)
    if (key == FarModelKey(static_cast<FarModel>(m))) return static_cast<FarModel>(m);
  return FarModel::None;
}

const char* FarModelKey(FarModel model) {
  switch (model) {
    case FarModel::Transverse: return kTransverse;
    case FarModel::Longitudinal: return kLongitudinal;
    case FarModel::Estuary: return kEstuary;
    case FarModel::SmallLakes: return kSmallLakes;
    case FarModel::Box: return kBoxModel;
    case FarModel::Oceans: return kOceans;
    case FarModel::None: break;
  }
  return "";
}

FarFieldData& FarField(FarModel model) { return Models().data[static_cast<size_t>(Index(model))]; }

MonteCarloStore& FarFieldStore(FarModel model) { return State().Stores[FarModelKey(model)]; }

BoxModelArraySet& BoxModelArrays() {
  static BoxModelArraySet arrays;
  return arrays;
}

// ---------------------------------------------------------------------------------------------
// Solutions

double BoxModel(double t0, const BoxModelParams& p) {
  const BoxModelArraySet& a = BoxModelArrays();
  double inflow = 0;
  if (p.InflowCount >= 1) {
    if (p.InflowCount >= static_cast<int>(a.InflowRates.size()) ||
        p.InflowCount >= static_cast<int>(a.InflowConcentrations.size()))
      throw RuntimeError(frame::ErrSubscript);
    for (int i = 1; i <= p.InflowCount; ++i)
      inflow += a.InflowRates[static_cast<size_t>(i)] * a.InflowConcentrations[static_cast<size_t>(i)];
  }
  const double q = Sum(a.OutflowRates, p.OutflowCount);
  const double w = Sum(a.ExternalLoads, p.ExternalSourceCount) + inflow;
  const double c0 = p.InitialConcentration, t = p.Time, v = p.Volume, k = p.LossRate;
  double d = 0, c = 0;
  switch (p.ReactionType) {
    case 0: return Divide(w + k * v, q);
    case 1: return Divide(w, q + k * v);
    case 2:
      d = Divide(q, v);
      c = Divide(w + k * v, v);
      break;
    case 3:
      d = Divide(q, v) + k;
      c = Divide(w, v);
      break;
    default: return 0.0;
  }
  if (!(std::fabs(d) >= 1e-20)) return FiniteResult(c0 + c * (t - t0));
  // One exponential of the time since t0 (a product of exp(-d·t) and exp(d·t0) overflows for late
  // starts), and 1 - exp(-x) through expm1, so that no digit is lost while d·(t - t0) is small.
  const double x = d * (t - t0);
  return FiniteResult(c0 * std::exp(-x) - c / d * std::expm1(-x));
}

double TransverseMixing(const FarTransverseParams& p) {
  const double co = p.InitialConcentration, qo = p.EffluentFlowRate, lambda = p.Decay, v = p.AmbientVelocity,
               dy = p.TransverseDiffusion, x = p.X, h = p.RiverDepth, w = p.RiverWidth, y = p.Y,
               y2 = p.LateralDistance;
  if (p.SignificantSource == 0) {
    const double group = dy * 12.566370616 * v * x;
    if (group < 0) throw RuntimeError(frame::ErrInvalidArgument);
    const double factor = Divide(Divide(co * qo, h), std::sqrt(group));
    return FiniteResult(factor * std::exp(-Divide(y * y * v, 4 * dy * x) - Divide(lambda * x, v)));
  }
  // The band series of lakriv (the one implementation of it), on a record of its own layout.
  if (w == 0 || h == 0 || v == 0 || y2 == 0) throw RuntimeError(frame::ErrDivisionByZero);
  TransverseMixingParams record{};
  record.InitialConcentration = co;
  record.EffluentDischarge = qo;
  record.Decay = lambda;
  record.AmbientVelocity = v;
  record.TransverseDiffusion = dy;
  record.XCoordinate = x;
  record.RiverDepth = h;
  record.SignificantSource = 1;
  record.RiverWidth = w;
  record.YCoordinate = y;
  record.YCoordinate2 = y2;
  return FiniteResult(CallLakriv("rTransverseMixing", record));
}

// ---------------------------------------------------------------------------------------------
// Record fills

#define FAR_VALUE(field) GetMCValue(data.Inputs[static_cast<size_t>(field)], samples, k)
#define FAR_RANGE(field) RangeValue(data.Inputs[static_cast<size_t>(field)])

void FillEstuaryRecord(const FarFieldData& data, EstuaryParams& r, const frame::MonteCarloSampleArray& samples, int k) {
  r.InitialConcentration = FAR_VALUE(es::Co);
  r.EffluentDischarge = FAR_VALUE(es::Qo);
  r.Decay = FAR_VALUE(es::Decay);
  r.FreshWaterVelocity = FAR_VALUE(es::Vf);
  r.TidalDispersion = FAR_VALUE(es::DT);
  r.XCoordinate = FAR_RANGE(es::XRange);
  r.FreshWaterFlow = FAR_VALUE(es::QR);
  r.UpstreamDistance = FAR_VALUE(es::L);
}

void FillLongitudinalRecord(const FarFieldData& data, RiverMixingParams& r, const frame::MonteCarloSampleArray& samples,
                            int k) {
  r.InitialConcentration = FAR_VALUE(la::Co);
  r.EffluentDischarge = FAR_VALUE(la::Qo);
  r.ReleasedMass = FAR_VALUE(la::Mo);
  r.Time = FAR_RANGE(la::TimeRange);
  r.Decay = FAR_VALUE(la::Decay);
  r.AmbientVelocity = FAR_VALUE(la::V);
  r.LongitudinalDispersion = FAR_VALUE(la::Dx);
  r.XCoordinate = FAR_RANGE(la::XRange);
  r.DepthOrDuration = FAR_VALUE(la::DepthOrDuration);
  r.RiverWidth = FAR_VALUE(la::W);
  r.ReleaseType = data.Option;
}

void FillOceanRecord(const FarFieldData& data, OceanParams& r, const frame::MonteCarloSampleArray& samples, int k) {
  r.InitialConcentration = FAR_VALUE(oc::Co);
  r.EddyDiffusivity = FAR_VALUE(oc::Dy);
  r.Decay = FAR_VALUE(oc::Decay);
  r.WaterVelocity = FAR_VALUE(oc::V);
  r.OceanDepth = FAR_VALUE(oc::h);
  r.OutfallWidth = FAR_VALUE(oc::b);
  r.XCoordinate = FAR_RANGE(oc::XRange);
  r.YCoordinate = FAR_RANGE(oc::YRange);
}

void FillSmallLakeRecord(const FarFieldData& data, SmallLakeParams& r, const frame::MonteCarloSampleArray& samples,
                         int k) {
  r.ReleaseConcentration = FAR_VALUE(sl::Co);
  r.CirculationRate = FAR_VALUE(sl::qo);
  r.Decay = FAR_VALUE(sl::Decay);
  r.NetThroughflow = FAR_VALUE(sl::q);
  r.WaterBodyVolume = FAR_VALUE(sl::Volume);
  r.Time = FAR_RANGE(sl::TimeRange);
}

void FillBoxModelRecord(const FarFieldData& data, BoxModelParams& r, const frame::MonteCarloSampleArray& samples,
                        int k) {
  r.InitialConcentration = FAR_VALUE(bx::Co);
  r.Time = FAR_RANGE(bx::TimeRange);
  r.Volume = FAR_VALUE(bx::Volume);
  r.LossRate = FAR_VALUE(bx::LossRate);
  r.InflowCount = Count16(FAR_VALUE(bx::InflowCount));
  r.OutflowCount = Count16(FAR_VALUE(bx::OutflowCount));
  r.ExternalSourceCount = Count16(FAR_VALUE(bx::ExternalSourceCount));
  r.ReactionType = data.Option;
}

void FillTransverseRecord(const FarFieldData& data, FarTransverseParams& r, const frame::MonteCarloSampleArray& samples,
                          int k) {
  r.InitialConcentration = FAR_VALUE(tm::Co);
  r.EffluentFlowRate = FAR_VALUE(tm::Qo);
  r.Decay = FAR_VALUE(tm::Decay);
  r.AmbientVelocity = FAR_VALUE(tm::V);
  r.TransverseDiffusion = FAR_VALUE(tm::Dy);
  r.X = FAR_RANGE(tm::XRange);
  r.RiverDepth = FAR_VALUE(tm::H);
  r.SignificantSource = data.Option;
  r.RiverWidth = FAR_VALUE(tm::W);
  r.Y = FAR_RANGE(tm::YRange);
  r.LateralDistance = FAR_VALUE(tm::y2);
}

#undef FAR_VALUE
#undef FAR_RANGE

// ---------------------------------------------------------------------------------------------
// Calculation

double EvaluateFarField(FarModel model, int k) {
  Records r;
  Fill(model, r, k);
  if (model == FarModel::Box) r.t0 = (r.box.ReactionType == 2 || r.box.ReactionType == 3) ? BoxStart(FarField(model)) : 0.0;
  return Evaluate(model, r);
}

bool CalculateFarField(FarModel model, bool monteCarlo, const std::function<bool(int, int)>& progress) {
  FarFieldData& data = FarField(model);
  Records r;
  // The results are computed aside: a stopped or failed run leaves the model's results as they were.
  FarFieldResultArray results;
  if (monteCarlo) {
    if (model == FarModel::Box) r.t0 = BoxStart(data);
    if (!RunMonteCarloTerms(results, Count16(FarFieldStore(model).Iterations),
                            [&](int k, double& element) {
                              Records term = r;
                              Fill(model, term, k);
                              element = Evaluate(model, term, k);
                            },
                            progress))
      return false;
    data.Results = std::move(results);
    data.ResultKind = "Monte Carlo";
    data.ResultStale = false;
    return true;
  }
  Fill(model, r, 0);
  std::vector<Slot> slots = RangeSlots(model, r);
  if (model == FarModel::Box) {
    if (slots.empty()) {
      r.box.Time = 0;
      r.t0 = 0;
      results.ReDim(1);
      results(1) = Evaluate(model, r);
    } else {
      r.t0 = BoxStart(data);
    }
  }
  std::vector<Range> ranges;
  for (const Slot& s : slots) ranges.push_back(ParseRangeText(s.text));
  // Each point on a copy of the record with its coordinates set.
  const RunPoint point = [&](double at) {
    Records p = r;
    RangeSlots(model, p)[0].set(at);
    return Evaluate(model, p);
  };
  const RunGridPoint gridPoint = [&](double outer, double inner) {
    Records p = r;
    const std::vector<Slot> set = RangeSlots(model, p);
    set[0].set(outer);
    set[1].set(inner);
    return Evaluate(model, p);
  };
  if (ranges.size() == 1 && !RunRangePoints(results, ranges[0], point, progress)) return false;
  if (ranges.size() == 2 && !RunRangeGrid(results, ranges[0], ranges[1], gridPoint, progress)) return false;
  for (size_t s = 0; s < slots.size(); ++s) slots[s].set(ranges[s].constant);
  const std::string resultKind = frame::Str(Evaluate(model, r));
  data.Results = std::move(results);
  data.ResultKind = resultKind;
  data.ResultStale = false;
  return true;
}

bool FarFieldOutputFits(FarModel model, bool monteCarlo, int& graphType) {
  try {
    const FarFieldData& data = FarField(model);
    const FarFieldResultArray& results = data.Results;
    if (monteCarlo) {
      graphType = 10;
      return results.Exists && !results.TwoDimensional() && results.Upper1 == Count16(FarFieldStore(model).Iterations) - 1;
    }
    auto points = [&](int field) { return static_cast<int>(ParseRangeText(data.Inputs[static_cast<size_t>(field)]).points); };
    int first = 0, second = -1;
    switch (model) {
      case FarModel::Transverse:
      case FarModel::Oceans: {
        first = points(model == FarModel::Transverse ? int{tm::XRange} : int{oc::XRange});
        second = points(model == FarModel::Transverse ? int{tm::YRange} : int{oc::YRange});
        graphType = first > 1 ? (second > 1 ? 1 : 2) : (second > 1 ? 3 : 0);
        break;
      }
      case FarModel::Longitudinal:
        first = points(la::XRange);
        if (data.Option != 0) {
          second = points(la::TimeRange);
          graphType = first > 1 ? (second > 1 ? 6 : 7) : (second > 1 ? 8 : 0);
        } else {
          graphType = first > 1 ? 4 : 0;
        }
        break;
      case FarModel::Estuary:
        first = points(es::XRange);
        graphType = first > 1 ? 4 : 0;
        break;
      case FarModel::SmallLakes:
      case FarModel::Box:
        first = points(model == FarModel::Box ? int{bx::TimeRange} : int{sl::TimeRange});
        graphType = first > 1 ? 9 : 0;
        break;
      case FarModel::None: return false;
    }
    if (graphType == 0) return true;
    if (!results.Exists || results.Upper1 != first) return false;
    if (second >= 0 && graphType != 4 && graphType != 9) return results.TwoDimensional() && results.Upper2 == second;
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Reset, file name, Monte Carlo store

void ClearFarFieldValues() {
  for (FarFieldData& d : Models().data) {
    d.ResultKind.clear();
    d.DataFilePath.clear();
    for (std::string& text : d.Inputs) text.clear();
  }
}

void ResetFarFieldModel(const std::string& key) {
  const FarModel model = FarModelOf(key);
  if (model != FarModel::None) {
    FarField(model).ResultStale = false;
    MonteCarloStore& store = FarFieldStore(model);
    store.Counts = {0, 0};
    store.Iterations = 0;
  }
  ClearFarFieldValues();
}

std::string GetFarFieldFileName(const std::string& key) {
  const FarModel model = FarModelOf(key);
  return model == FarModel::None ? std::string() : FarField(model).DataFilePath;
}

void copyMCtoFarField(const std::string& key, bool toModel) {
  const FarModel model = FarModelOf(key);
  if (model == FarModel::None) {
    throw frame::RuntimeError(frame::ErrInvalidArgument, "There is an error due to " + key + ".(Inside copyMCtoFarField)");
  }
  frame::GuardedStep(frame::SilentResume::Report, [&] {
    if (toModel) CopyWorkingSetToStore(FarFieldStore(model));
    else CopyStoreToWorkingSet(FarFieldStore(model));
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

// ---------------------------------------------------------------------------------------------
// Data-file block

namespace {

std::string Join(const FarFieldData& d, std::initializer_list<int> fields) {
  // Every field keeps its place, an empty one too, so that the reader finds each where it was.
  std::string line;
  bool first = true;
  for (int f : fields) {
    if (!first) line += ",";
    first = false;
    line += d.Inputs[static_cast<size_t>(f)];
  }
  return line;
}

// The reader drops leading blanks of a text item; the writer drops them too, so a saved file
// reads and saves again unchanged.
std::string ResultText(const FarFieldData& d) { return frame::LTrim(d.ResultKind); }

int CountOf(const FarFieldData& d, int field) {
  const double value = frame::Val(d.Inputs[static_cast<size_t>(field)]);
  return Count16(value);
}

void ReadTexts(ItemReader& file, FarFieldData& d, std::initializer_list<int> fields) {
  for (int f : fields) d.Inputs[static_cast<size_t>(f)] = file.ReadText();
}

std::int16_t ReadOption(ItemReader& file) { return Count16(file.ReadNumber()); }

// Rows of one value, or of two on one line.
void ReadBoxGroup(ItemReader& file, int count, std::vector<double>& first, std::vector<double>* second) {
  if (count <= 0) return;
  ExpectItemsFit(file, static_cast<long long>(count) * (second ? 2 : 1));
  first.assign(static_cast<size_t>(count) + 1, 0.0);
  if (second) second->assign(static_cast<size_t>(count) + 1, 0.0);
  for (int i = 1; i <= count; ++i) {
    if (!second) {
      first[static_cast<size_t>(i)] = file.ReadNumber();
      continue;
    }
    RecordLine row(file);
    first[static_cast<size_t>(i)] = row.ReadNumber();
    (*second)[static_cast<size_t>(i)] = row.ReadNumber();
    row.End();
  }
}

}  // namespace

void saveFarFieldData(frame::TextFileWriter& file, const std::string& key) {
  const FarModel model = FarModelOf(key);
  if (model == FarModel::None) return;
  const FarFieldData& d = FarField(model);
  const std::string option = frame::PrintForm(d.Option);
  switch (model) {
    case FarModel::Transverse:
      file.WriteLine(Join(d, {tm::Co, tm::Qo, tm::Decay, tm::V, tm::Dy, tm::XRange, tm::H}) + "," + option + "," +
                     Join(d, {tm::W, tm::y2, tm::YRange}));
      file.WriteLine(ResultText(d));
      break;
    case FarModel::Longitudinal:
      file.WriteLine(option + "," + Join(d, {la::Co, la::Qo, la::Mo, la::TimeRange, la::Decay, la::V, la::Dx, la::XRange,
                                             la::DepthOrDuration, la::W}));
      file.WriteLine(ResultText(d));
      break;
    case FarModel::Estuary:
      file.WriteLine(Join(d, {es::Co, es::Qo, es::Decay, es::Vf, es::DT, es::XRange, es::QR, es::L}));
      file.WriteLine(ResultText(d));
      break;
    case FarModel::SmallLakes:
      file.WriteLine(Join(d, {sl::Co, sl::qo, sl::Decay, sl::q, sl::Volume, sl::TimeRange}));
      file.WriteLine(ResultText(d));
      break;
    case FarModel::Oceans:
      file.WriteLine(Join(d, {oc::Co, oc::Dy, oc::Decay, oc::V, oc::h, oc::b, oc::XRange, oc::YRange}) + "," +
                     ResultText(d));
      break;
    case FarModel::Box: {
      file.WriteLine(Join(d, {bx::Co, bx::Volume, bx::LossRate, bx::InflowCount, bx::OutflowCount, bx::ExternalSourceCount}));
      file.WriteLine(option);
      file.WriteLine(d.Inputs[bx::TimeRange]);
      file.WriteLine(ResultText(d));
      const BoxModelArraySet& a = BoxModelArrays();
      auto at = [](const std::vector<double>& v, int i) {
        return i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : 0.0;
      };
      for (int i = 1; i <= CountOf(d, bx::InflowCount); ++i)
        file.WriteLine(frame::PrintForm(at(a.InflowConcentrations, i)) + "," + frame::PrintForm(at(a.InflowRates, i)));
      for (int i = 1; i <= CountOf(d, bx::OutflowCount); ++i) file.WriteLine(frame::PrintForm(at(a.OutflowRates, i)));
      for (int i = 1; i <= CountOf(d, bx::ExternalSourceCount); ++i) file.WriteLine(frame::PrintForm(at(a.ExternalLoads, i)));
      break;
    }
    case FarModel::None: return;
  }
  // Results that do not fit the layout the reader expects are left out, as are absent ones.
  WriteResultBlock(file, d.ResultKind, FarFieldStore(model).Iterations, d.Results, TwoDimensional(model, d.Option));
}

void readFarFieldData(ItemReader& file, const std::string& key) {
  const FarModel model = FarModelOf(key);
  if (model == FarModel::None) return;
  FarFieldData& d = FarField(model);
  // The record's line, then (but for Oceans, whose record ends with it) the result kind's.
  RecordLine record(file);
  switch (model) {
    case FarModel::Transverse:
      ReadTexts(record, d, {tm::Co, tm::Qo, tm::Decay, tm::V, tm::Dy, tm::XRange, tm::H});
      d.Option = ReadOption(record);
      ReadTexts(record, d, {tm::W, tm::y2, tm::YRange});
      record.End();
      d.ResultKind = file.ReadText();
      break;
    case FarModel::Longitudinal:
      d.Option = ReadOption(record);
      ReadTexts(record, d, {la::Co, la::Qo, la::Mo, la::TimeRange, la::Decay, la::V, la::Dx, la::XRange, la::DepthOrDuration, la::W});
      record.End();
      d.ResultKind = file.ReadText();
      break;
    case FarModel::Estuary:
      ReadTexts(record, d, {es::Co, es::Qo, es::Decay, es::Vf, es::DT, es::XRange, es::QR, es::L});
      record.End();
      d.ResultKind = file.ReadText();
      break;
    case FarModel::SmallLakes:
      ReadTexts(record, d, {sl::Co, sl::qo, sl::Decay, sl::q, sl::Volume, sl::TimeRange});
      record.End();
      d.ResultKind = file.ReadText();
      break;
    case FarModel::Oceans:
      ReadTexts(record, d, {oc::Co, oc::Dy, oc::Decay, oc::V, oc::h, oc::b, oc::XRange, oc::YRange});
      d.ResultKind = record.ReadText();
      record.End();
      break;
    case FarModel::Box: {
      ReadTexts(record, d, {bx::Co, bx::Volume, bx::LossRate, bx::InflowCount, bx::OutflowCount, bx::ExternalSourceCount});
      record.End();
      d.Option = ReadOption(file);
      d.Inputs[bx::TimeRange] = file.ReadText();
      d.ResultKind = file.ReadText();
      BoxModelArraySet& a = BoxModelArrays();
      ReadBoxGroup(file, CountOf(d, bx::InflowCount), a.InflowConcentrations, &a.InflowRates);
      ReadBoxGroup(file, CountOf(d, bx::OutflowCount), a.OutflowRates, nullptr);
      ReadBoxGroup(file, CountOf(d, bx::ExternalSourceCount), a.ExternalLoads, nullptr);
      break;
    }
    case FarModel::None: return;
  }
  ReadResultBlock(file, d.ResultKind, FarFieldStore(model).Iterations, d.Results, TwoDimensional(model, d.Option));
  d.ResultStale = false;
}

void RegisterFarFieldFamily() {
  FamilyProcedures p;
  p.SaveBlock = saveFarFieldData;
  p.ReadBlock = readFarFieldData;
  p.CopyMonteCarlo = copyMCtoFarField;
  p.Reset = ResetFarFieldModel;
  p.FileName = GetFarFieldFileName;
  p.ResultsStale = [](const std::string& key) {
    const FarModel model = FarModelOf(key);
    return model != FarModel::None && FarField(model).ResultStale;
  };
  p.ForgetResults = [](const std::string& key) {
    const FarModel model = FarModelOf(key);
    if (model == FarModel::None) return;
    FarField(model).ResultKind.clear();
    FarField(model).Results = {};
    FarField(model).ResultStale = false;
  };
  p.Snapshot = [] {
    const FarFieldModels saved = Models();
    const BoxModelArraySet arrays = BoxModelArrays();
    return std::function<void()>([saved, arrays] {
      Models() = saved;
      BoxModelArrays() = arrays;
    });
  };
  RegisterFamily(kFarFieldFamily, std::move(p));
}

}  // namespace surface
