#include "surface/core/nearfield.h"

#include <array>

#include "base/basic.h"
#include "base/numbers.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "surface/core/modelrun.h"
#include "surface/core/montecarlo.h"

namespace surface {
namespace {

struct NearFieldModels {
  std::array<NearFieldData, 3> data;
  NearFieldModels() {
    data[0].Inputs.resize(sp::Count);
    data[1].Inputs.resize(bp::Count);
    data[2].Inputs.resize(mp::Count);
  }
};

NearFieldModels& Models() {
  static NearFieldModels models;
  return models;
}

int Index(NearModel model) {
  if (model == NearModel::None) throw frame::RuntimeError(frame::ErrSubscript);
  return static_cast<int>(model);
}

std::string Kg() { return State().UnitTexts[kgm3].empty() ? BuildUnitTexts()[kgm3] : State().UnitTexts[kgm3]; }
std::string M3s() { return State().UnitTexts[m3s].empty() ? BuildUnitTexts()[m3s] : State().UnitTexts[m3s]; }

bool Is(float code, float value) { return code == value; }

int CoField(NearModel model) {
  if (model == NearModel::Surface) return sp::Co;
  if (model == NearModel::Submerged) return bp::Co;
  return mp::Co;
}

}  // namespace

NearModel NearModelOf(const std::string& key) {
  if (key == kSurfacePoint) return NearModel::Surface;
  if (key == kSubmergedPoint) return NearModel::Submerged;
  if (key == kMultiport) return NearModel::Multiport;
  return NearModel::None;
}

const char* NearModelKey(NearModel model) {
  switch (model) {
    case NearModel::Surface: return kSurfacePoint;
    case NearModel::Submerged: return kSubmergedPoint;
    case NearModel::Multiport: return kMultiport;
    case NearModel::None: break;
  }
  return "";
}

NearFieldData& NearField(NearModel model) { return Models().data[static_cast<size_t>(Index(model))]; }

MonteCarloStore& NearFieldStore(NearModel model) { return State().Stores[NearModelKey(model)]; }

const std::vector<float>& SolutionCodes(NearModel model) {
  static const std::vector<float> surface{3.3f, 3.7f, 3.12f, 3.1f};
  static const std::vector<float> submerged{3.16f, 3.17f};
  static const std::vector<float> multiport{3.21f, 3.22f, 3.23f, 3.25f, 3.26f};
  static const std::vector<float> none;
  switch (model) {
    case NearModel::Surface: return surface;
    case NearModel::Submerged: return submerged;
    case NearModel::Multiport: return multiport;
    case NearModel::None: break;
  }
  return none;
}

int OptionOfCode(NearModel model, float code) {
  const std::vector<float>& codes = SolutionCodes(model);
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return static_cast<int>(i);
  return -1;
}

bool KnownCode(NearModel model, float code) { return OptionOfCode(model, code) >= 0; }

std::vector<RowSpec> CaseRows(NearModel model, float code) {
  const std::string kg = Kg();
  const RowSpec uo{0, " (Mean) Effluent Discharge Velocity (Uo)", "m/s"};
  const RowSpec po{0, " Ambient Density (Po)", kg};
  const RowSpec dp{0, " Discharge Density Deficit (delta P)", kg};
  auto with = [](RowSpec row, int field) {
    row.field = field;
    return row;
  };
  const std::string co = " Initial Concentration (Co)";
  switch (model) {
    case NearModel::Surface: {
      if (Is(code, 3.12f))
        return {{sp::D, " Equivalent Diameter of a Round Half-Jet (D)", "m"}, {sp::x, " Distance (x)", "m"},
                {sp::Co, co, kg}};
      std::vector<RowSpec> rows{with(uo, sp::Uo), with(po, sp::Po), with(dp, sp::dP),
                                {sp::lo, " Characteristic Length Scale of Discharge Port (lo)", "m"}};
      if (Is(code, 3.7f) || Is(code, 3.1f)) rows.push_back({sp::H, " Water Depth At the Point of Max. Plume Depth (H)", "m"});
      rows.push_back({sp::Co, co, kg});
      return rows;
    }
    case NearModel::Submerged: {
      if (!KnownCode(model, code)) return {};
      std::vector<RowSpec> rows{with(uo, bp::Uo), with(po, bp::Po), with(dp, bp::dP),
                                {bp::D, " Diameter of the Outfall (D)", "m"}};
      if (Is(code, 3.16f)) rows.push_back({bp::z, " Distance Above the Nozzle (z)", "m"});
      else rows.push_back({bp::H, " Total Water Depth (H)", "m"});
      rows.push_back({bp::Co, co, kg});
      return rows;
    }
    case NearModel::Multiport: {
      if (!KnownCode(model, code)) return {};
      if (Is(code, 3.23f) || Is(code, 3.26f)) {
        std::vector<RowSpec> rows{{mp::Ua, " Crossflow Velocity (Ua)", "m/s"},
                                  {mp::Ld, " Length of the diffuser (Ld)", "m"},
                                  {mp::H, " Total Depth (H)", "m"},
                                  {mp::Qo, " Total Discharge Flow (Qo)", M3s()}};
        if (Is(code, 3.26f)) {
          rows.push_back({mp::D, " Diameter of the Nozzle (D)", "m"});
          rows.push_back({mp::l, " Lateral Spacing (l)", "m"});
        }
        rows.push_back({mp::Co, co, kg});
        return rows;
      }
      return {with(uo, mp::Uo), with(po, mp::Po), with(dp, mp::dP), {mp::D, " Diameter of the Port (D)", "m"},
              {mp::l, " Lateral Spacing (l)", "m"}, {mp::H, " Total Depth (H)", "m"}, {mp::Co, co, kg}};
    }
    case NearModel::None: break;
  }
  return {};
}

void ClearNearFieldValues() {
  for (NearFieldData& data : Models().data) {
    for (std::string& text : data.Inputs) text.clear();
    data.ResultKind.clear();
    data.DataFilePath.clear();
  }
}

void ResetNearFieldModel(const std::string& key) {
  const NearModel model = NearModelOf(key);
  if (model != NearModel::None) {
    NearFieldData& data = NearField(model);
    data.DataFilePath.clear();
    data.ResultStale = false;
    MonteCarloStore& store = NearFieldStore(model);
    store.Counts = {0, 0};
    store.Iterations = 0;
  }
  ClearNearFieldValues();
}

std::string GetNearFieldFileName(const std::string& key) {
  const NearModel model = NearModelOf(key);
  return model == NearModel::None ? std::string() : NearField(model).DataFilePath;
}

void copyMCtoNearField(const std::string& key, bool direction) {
  const NearModel model = NearModelOf(key);
  if (model == NearModel::None) {
    throw frame::RuntimeError(frame::ErrInvalidArgument, "There is an error due to " + key + ".(Inside copyMCtoNearField)");
  }
  frame::GuardedStep(frame::SilentResume::Report, [&] {
    if (direction) CopyWorkingSetToStore(NearFieldStore(model));
    else CopyStoreToWorkingSet(NearFieldStore(model));
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

double FillSurfaceRecord(const NearFieldData& data, SurfaceDischargeParams& record,
                         const frame::MonteCarloSampleArray& samples, int k) {
  auto value = [&](int field) { return GetMCValue(data.Inputs[static_cast<size_t>(field)], samples, k); };
  record.PortLengthScale = value(sp::lo);
  record.AmbientDensity = value(sp::Po);
  record.DensityDeficit = value(sp::dP);
  record.DischargeVelocity = value(sp::Uo);
  record.PlumeDepth = value(sp::H);
  record.Distance = value(sp::x);
  record.HalfJetDiameter = value(sp::D);
  record.SolutionCode = data.SolutionCode;
  return value(sp::Co);
}

double FillSubmergedRecord(const NearFieldData& data, SubmergedDischargeParams& record,
                           const frame::MonteCarloSampleArray& samples, int k) {
  auto value = [&](int field) { return GetMCValue(data.Inputs[static_cast<size_t>(field)], samples, k); };
  record.PortDiameter = value(bp::D);
  record.AmbientDensity = value(bp::Po);
  record.DensityDeficit = value(bp::dP);
  record.DischargeVelocity = value(bp::Uo);
  record.HeightAboveNozzle = value(bp::z);
  record.WaterDepth = value(bp::H);
  record.SolutionCode = data.SolutionCode;
  return value(bp::Co);
}

double FillMultiportRecord(const NearFieldData& data, MultiportDiffuserParams& record,
                           const frame::MonteCarloSampleArray& samples, int k) {
  auto value = [&](int field) { return GetMCValue(data.Inputs[static_cast<size_t>(field)], samples, k); };
  record.PortDiameter = value(mp::D);
  record.PortSpacing = value(mp::l);
  record.AmbientDensity = value(mp::Po);
  record.DensityDeficit = value(mp::dP);
  record.DischargeVelocity = value(mp::Uo);
  record.WaterDepth = value(mp::H);
  record.CrossflowVelocity = value(mp::Ua);
  record.DiffuserLength = value(mp::Ld);
  record.CrossflowCoefficient = 0.58;
  record.TotalDischarge = value(mp::Qo);
  record.ShallowStagnantCoefficient = 0.55;
  record.SolutionCode = data.SolutionCode;
  return value(mp::Co);
}

double NearFieldDilution(NearModel model, const NearFieldData& data, int k, double& concentration) {
  const frame::MonteCarloSampleArray& samples = NearFieldStore(model).Samples;
  switch (model) {
    case NearModel::Surface: {
      SurfaceDischargeParams record{};
      concentration = FillSurfaceRecord(data, record, samples, k);
      return CallLakriv("getSurfacePD", record);
    }
    case NearModel::Submerged: {
      SubmergedDischargeParams record{};
      concentration = FillSubmergedRecord(data, record, samples, k);
      return CallLakriv("getSubmergedPD", record);
    }
    case NearModel::Multiport: {
      MultiportDiffuserParams record{};
      concentration = FillMultiportRecord(data, record, samples, k);
      return CallLakriv("getMultiportD", record);
    }
    case NearModel::None: break;
  }
  throw frame::RuntimeError(frame::ErrSubscript);
}

void saveNearFieldData(frame::TextFileWriter& file, const std::string& key) {
  const NearModel model = NearModelOf(key);
  if (model == NearModel::None) return;
  const NearFieldData& data = NearField(model);
  const int co = CoField(model);
  std::string line = "Concentration," + data.Inputs[static_cast<size_t>(co)] + ",";
  for (int f = 0; f < static_cast<int>(data.Inputs.size()); ++f)
    if (f != co) line += data.Inputs[static_cast<size_t>(f)] + ",";
  line += frame::SinglePrintForm(data.SolutionCode);
  file.WriteLine(line);
  file.WriteLine(data.ResultKind);
  if (!frame::Contains(data.ResultKind, "Monte")) return;
  const std::int32_t n = NearFieldStore(model).Iterations;
  file.WriteLine("[Begin Monte Carlo Output]");
  file.WriteLine(frame::PrintForm(n));
  std::string values;
  for (std::int32_t k = 1; k <= n - 1; ++k) {
    const double v = k < static_cast<std::int32_t>(data.Results.size()) ? data.Results[static_cast<size_t>(k)] : 0.0;
    values += frame::PrintForm(v) + ",";
  }
  file.WriteLine(values + "[End Monte Carlo Output]");
}

void readNearFieldData(ItemReader& file, const std::string& key) {
  const NearModel model = NearModelOf(key);
  if (model == NearModel::None) return;
  NearFieldData& data = NearField(model);
  const int co = CoField(model);
  std::vector<int> order;
  for (int f = 0; f < static_cast<int>(data.Inputs.size()); ++f)
    if (f != co) order.push_back(f);
  RecordLine record(file);
  std::string first = record.ReadText();
  size_t next = 0;
  if (frame::Contains(first, "Concentration")) {
    data.Inputs[static_cast<size_t>(co)] = record.ReadText();
    data.Inputs[static_cast<size_t>(order[0])] = record.ReadText();
  } else {
    data.Inputs[static_cast<size_t>(order[0])] = first;
  }
  for (next = 1; next < order.size(); ++next) data.Inputs[static_cast<size_t>(order[next])] = record.ReadText();
  data.SolutionCode = frame::CheckedSingle(record.ReadNumber());  // beyond the single range: overflow (6)
  record.End();
  data.ResultKind = file.ReadText();
  if (frame::Trim(data.ResultKind).empty()) data.ResultKind.clear();
  data.ResultStale = false;
  if (!frame::Contains(data.ResultKind, "Monte")) return;
  if (file.ReadText() != "[Begin Monte Carlo Output]") throw frame::RuntimeError(frame::ErrInputPastEnd);
  const double count = file.ReadNumber();
  const std::int32_t n = static_cast<std::int32_t>(frame::RoundHalfEven(count));
  if (n < 1 || n - 1 > frame::kMaxMonteCarloTerms + 1) throw frame::RuntimeError(frame::ErrInputPastEnd);
  ExpectItemsFit(file, n - 1);
  NearFieldStore(model).Iterations = n;
  data.Results.assign(static_cast<size_t>(n), 0.0);
  for (std::int32_t k = 1; k <= n - 1; ++k) data.Results[static_cast<size_t>(k)] = file.ReadNumber();
  if (file.ReadText() != "[End Monte Carlo Output]") throw frame::RuntimeError(frame::ErrInputPastEnd);
}

}  // namespace surface
