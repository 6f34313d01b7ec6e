#include <cmath>

#include "air/core/indoor/indoor.h"
#include "base/runtime_error.h"

namespace air::indoor {

namespace {

const ChemicalProperties& Properties(int chemical) {
  auto& chemicals = Air().SelectedChemicals;
  if (chemical < 1 || chemical > static_cast<int>(chemicals.size())) throw frame::RuntimeError(frame::ErrSubscript);
  return chemicals[static_cast<size_t>(chemical) - 1];
}

float F(double value) { return static_cast<float>(value); }

bool UsesCapillaryZone(const IndoorRecord& w) { return w.SourceType == 1 && w.HasCapillaryZone != 0; }

const SoilLayer& Layer(const IndoorRecord& w, int i) {
  if (i < 0 || i >= static_cast<int>(w.SoilLayers.size())) throw frame::RuntimeError(frame::ErrSubscript);
  return w.SoilLayers[static_cast<size_t>(i)];
}

}  // namespace

float HenryConstantAtTemperature(int chemical, float ts) {
  const ChemicalProperties& p = Properties(chemical);
  const float tb = F(p.NormalBoilingPoint), tc = F(p.CriticalTemperature), dhb = F(p.VaporizationEnthalpy),
              hr = F(p.HenryConstantRef), tr = F(p.HenryReferenceTemperature);
  const float r = tb / tc;
  float n;
  if (r < 0.57f)
    n = 0.3f;
  else if (r <= 0.71f)
    n = F(0.74 * r - 0.116);
  else
    n = 0.41f;
  const long double ratio = (1.0L - static_cast<long double>(ts) / tc) / (1.0L - static_cast<long double>(tb) / tc);
  const float dh = F(static_cast<double>(dhb * std::pow(ratio, static_cast<long double>(n))));
  const long double exponent =
      -(static_cast<long double>(dh) / 1.9872f) * (1.0L / ts - 1.0L / static_cast<long double>(tr));
  return F(static_cast<double>(hr * std::exp(exponent) / (static_cast<long double>(8.205e-5f) * ts)));
}

void ComputeCapillaryZone(int chemical, IndoorRecord& w) {
  if (w.SourceType == 0 || w.HasCapillaryZone == 0) return;
  const ChemicalProperties& p = Properties(chemical);
  const double h = LenientNumber(w.CapillaryZoneHeight);
  const float totalPorosity = StrictSingle(w.CapillaryTotalPorosity);
  const float henry = StrictSingle(w.HenryAtSystemTemperature);
  const float dw = F(p.WaterDiffusion), da = F(p.AirDiffusion);
  const SoilTextureRow& t = w.CapillaryTexture;
  float water = F(t.ResidualWaterContent + (t.SaturatedWaterContent - t.ResidualWaterContent) /
                                               std::pow(1.0 + std::pow(static_cast<double>(t.Alpha) * h, t.N), t.M));
  if (water > totalPorosity) water = totalPorosity;
  const float air = totalPorosity - water;
  const float diffusivity = F((da * std::pow(air, 3.33) + (static_cast<double>(dw) / henry) * std::pow(water, 3.33)) /
                              (static_cast<double>(totalPorosity) * totalPorosity));
  const float thickness = F(0.15 / F(0.2 * t.MeanParticleDiameter));
  w.CapillaryWaterPorosity = CheckedSingleText(water);
  w.CapillaryDiffusivity = CheckedSingleText(diffusivity);
  w.CapillaryZoneThickness = CheckedSingleText(thickness);
}

void AverageSoilLayerProperties(IndoorRecord& w) {
  float sh = 0, srho = 0, sk = 0, sf = 0;
  for (int i = 1; i <= w.SoilLayerCount; ++i) {
    const SoilLayer& layer = Layer(w, i);
    const double h = StrictNumber(layer.Thickness);
    sh = F(sh + h);
    srho = F(srho + h * StrictNumber(layer.DryBulkDensity));
    sk = F(sk + h * StrictNumber(layer.VaporPermeability));
    sf = F(sf + h * StrictNumber(layer.OrganicCarbonFraction));
  }
  const float kv = sk / sh, foc = sf / sh;
  if (UsesCapillaryZone(w)) {
    const float hcz = StrictSingle(w.CapillaryZoneThickness);
    sh = F(static_cast<double>(sh) + hcz);
    srho = F(srho + static_cast<double>(hcz) * w.CapillaryTexture.DryBulkDensity);
  }
  w.AverageBulkDensity = CheckedSingleText(srho / sh);
  w.AverageVaporPermeability = CheckedSingleText(kv);
  w.AverageOrganicCarbon = CheckedSingleText(foc);
}

void ComputeSourceVaporConcentration(int chemical, IndoorRecord& w) {
  if (w.SourceType == 1) {
    w.SourceVaporConcentration =
        DoubleText(StrictNumber(w.HenryAtSystemTemperature) * StrictNumber(w.InitialConcentration));
    return;
  }
  if (w.SourceType == 3) {
    w.SourceVaporConcentration = DoubleText(StrictNumber(w.InitialConcentration));
    return;
  }
  const float cr = F(StrictNumber(w.InitialConcentration));
  const float henry = F(StrictNumber(w.HenryAtSystemTemperature));
  const float kd = F(StrictNumber(w.AverageOrganicCarbon) * F(Properties(chemical).Koc));
  float lt = 0, swater = 0, sair = 0, srho = 0;
  for (int i = 1; i <= w.SoilLayerCount; ++i) {
    const SoilLayer& layer = Layer(w, i);
    const double h = StrictNumber(layer.Thickness);
    const float total = StrictSingle(layer.TotalPorosity);
    float water = StrictSingle(layer.WaterFilledPorosity);
    if (water > total) water = total;
    const float air = total - water;
    lt = F(lt + h);
    swater = F(swater + h * water);
    sair = F(sair + h * air);
    srho = F(srho + h * StrictNumber(layer.DryBulkDensity));
  }
  const float water = swater / lt, air = sair / lt, rho = srho / lt;
  const double henryD = henry, rhoD = rho;
  w.SourceVaporConcentration = CheckedSingleText(F(cr * henryD * rhoD / (water + kd * rhoD + henryD * air)));
}

void ComputeSoilDiffusivity(int chemical, IndoorRecord& w, bool withCapillaryZone) {
  const ChemicalProperties& p = Properties(chemical);
  const float dw = F(p.WaterDiffusion), da = F(p.AirDiffusion);
  const float henry = StrictSingle(w.HenryAtSystemTemperature);
  float lt = 0, r = 0;
  for (int i = 1; i <= w.SoilLayerCount; ++i) lt = F(lt + StrictNumber(Layer(w, i).Thickness));
  for (int i = 1; i <= w.SoilLayerCount; ++i) {
    const SoilLayer& layer = Layer(w, i);
    const float h = StrictSingle(layer.Thickness);
    const float total = StrictSingle(layer.TotalPorosity);
    float water = StrictSingle(layer.WaterFilledPorosity);
    if (water > total) water = total;
    const float air = total - water;
    const double total2 = static_cast<double>(total) * total;
    const float waterTerm = F(dw * std::pow(water, 3.33) / total2);
    const float airTerm = air > 0 ? F(da * std::pow(air, 3.33) / total2) : 0.0f;
    const float d = henry > 0 ? F(static_cast<double>(waterTerm) / henry + airTerm) : airTerm;
    if (d != 0) r = F(r + static_cast<double>(h) / d);
  }
  if (withCapillaryZone && UsesCapillaryZone(w)) {
    const float hcz = StrictSingle(w.CapillaryZoneThickness);
    lt = F(static_cast<double>(lt) + hcz);
    r = F(r + static_cast<double>(hcz) / StrictSingle(w.CapillaryDiffusivity));
  }
  w.SoilEffectiveDiffusivity = r > 0 ? CheckedSingleText(F(static_cast<double>(lt) / r)) : DoubleText(0);
  w.SourceDepth = CheckedSingleText(lt);
}

void ComputeBuildingVentilation(IndoorRecord& w) {
  const float l = StrictSingle(w.BuildingLength), width = StrictSingle(w.BuildingWidth),
              h = StrictSingle(w.BuildingHeight), er = StrictSingle(w.AirExchangeRate);
  w.FloorArea = CheckedSingleText(l * width);
  w.BuildingVentilationRate = CheckedSingleText(F(static_cast<double>(l) * width * h * er / 3600.0));
}

void ComputeSoilGasFlowRate(IndoorRecord& w) {
  if (w.IntrusionType != 0) return;
  const float dp = StrictSingle(w.PressureDifferential), kv = StrictSingle(w.AverageVaporPermeability),
              x = StrictSingle(w.CrackPerimeter), mu = StrictSingle(w.AirViscosity),
              z = StrictSingle(w.CrackDepth), ab = StrictSingle(w.FloorArea), ac = StrictSingle(w.CrackArea);
  const float eta = ac / ab;
  const float rcrack = F(static_cast<double>(eta) * ab / x);
  const double q = static_cast<double>(dp) * 6.283186f * kv * x / (mu * std::log(2.0 * z / rcrack));
  if (!std::isfinite(q)) throw frame::RuntimeError(frame::ErrDivisionByZero);
  w.SoilGasFlowRate = CheckedSingleText(F(q));
}

void ComputeWallDiffusivity(int chemical, IndoorRecord& w) {
  if (w.IntrusionType == 0) return;
  const ChemicalProperties& p = Properties(chemical);
  const double henry = StrictNumber(w.HenryAtSystemTemperature);
  double lw = 0, r = 0;
  for (int i = 1; i <= w.WallLayerCount; ++i) {
    if (i >= static_cast<int>(w.WallLayers.size())) throw frame::RuntimeError(frame::ErrSubscript);
    lw += StrictNumber(w.WallLayers[static_cast<size_t>(i)].Thickness);
  }
  for (int i = 1; i <= w.WallLayerCount; ++i) {
    const WallLayer& layer = w.WallLayers[static_cast<size_t>(i)];
    const double phi = StrictNumber(layer.Porosity);
    const double water = StrictNumber(layer.BulkDensity) * StrictNumber(layer.MoistureContent);
    const double air = phi - water;
    const double waterTerm = p.WaterDiffusion * std::pow(water, 3.33) / (phi * phi);
    const double airTerm = air > 0 ? p.AirDiffusion * std::pow(air, 3.33) / (phi * phi) : 0.0;
    const double d = henry > 0 ? waterTerm / henry + airTerm : airTerm;
    if (d != 0) r += StrictNumber(layer.Thickness) / d;
  }
  w.WallDiffusivity = DoubleText(r > 0 ? lw / r : 0.0);
  w.WallThickness = DoubleText(lw);
}

namespace {

void FillShared(const IndoorRecord& w, AttenuationInputs& a) {
  a.IntrusionType = w.IntrusionType;
  a.SoilGasFlowRate = LenientNumber(w.SoilGasFlowRate);
  a.SoilEffectiveDiffusivity = LenientNumber(w.SoilEffectiveDiffusivity);
  a.SourceDepth = LenientNumber(w.SourceDepth);
  a.AverageBulkDensity = LenientNumber(w.AverageBulkDensity);
  if (w.IntrusionType == 0) {
    a.CrackDiffusionCoefficient = LenientNumber(w.CrackDiffusionCoefficient);
    a.CrackArea = LenientNumber(w.CrackArea);
    a.FoundationThickness = LenientNumber(w.FoundationThickness);
  } else {
    a.WallDiffusivity = LenientNumber(w.WallDiffusivity);
    a.WallThickness = LenientNumber(w.WallThickness);
  }
  a.FloorArea = LenientNumber(w.FloorArea);
  a.BuildingVentilationRate = LenientNumber(w.BuildingVentilationRate);
}

void CopyBackShared(const IndoorRecord& w, IndoorRecord& stored) {
  if (w.IntrusionType == 0) stored.SoilGasFlowRate = w.SoilGasFlowRate;
  stored.SoilEffectiveDiffusivity = w.SoilEffectiveDiffusivity;
  stored.SourceDepth = w.SourceDepth;
  stored.AverageBulkDensity = w.AverageBulkDensity;
  stored.HenryAtSystemTemperature = w.HenryAtSystemTemperature;
  if (w.IntrusionType == 1) {
    stored.WallDiffusivity = w.WallDiffusivity;
    stored.WallThickness = w.WallThickness;
  }
  stored.FloorArea = w.FloorArea;
  stored.BuildingVentilationRate = w.BuildingVentilationRate;
}

IndoorRecord& StoredRecord(int chemical) {
  auto& records = IndoorRecords();
  if (chemical < 0 || chemical >= static_cast<int>(records.size())) throw frame::RuntimeError(frame::ErrSubscript);
  return records[static_cast<size_t>(chemical)];
}

}  // namespace

void ComputeSingleSourceTerms(int chemical, IndoorRecord& w, AttenuationInputs& a) {
  w.HenryAtSystemTemperature = CheckedSingleText(HenryConstantAtTemperature(chemical, StrictSingle(w.SystemTemperature)));
  ComputeCapillaryZone(chemical, w);
  AverageSoilLayerProperties(w);
  ComputeSourceVaporConcentration(chemical, w);
  ComputeSoilDiffusivity(chemical, w);
  ComputeWallDiffusivity(chemical, w);
  ComputeBuildingVentilation(w);
  ComputeSoilGasFlowRate(w);

  a.SourceType = w.SourceType;
  a.SourceSolution = w.SourceSolution;
  a.InitialConcentration = LenientNumber(w.InitialConcentration);
  a.SourceVaporConcentration = LenientNumber(w.SourceVaporConcentration);
  FillShared(w, a);
  if (w.SourceSolution == 1) {
    a.ExposureInterval = DoubleText(LenientNumber(w.ExposureInterval));
    a.InitialContaminationThickness = DoubleText(LenientNumber(w.InitialContaminationThickness));
    a.InitialSourceSeparation = DoubleText(LenientNumber(w.InitialSourceSeparation));
  }
  IndoorRecord& stored = StoredRecord(chemical);
  stored.SourceVaporConcentration = w.SourceVaporConcentration;
  CopyBackShared(w, stored);
}

namespace {

// Thickness, diffusion coefficient and area of the foundation path.
void FoundationPath(const AttenuationInputs& a, double& lf, double& df, double& af) {
  if (a.IntrusionType == 0) {
    lf = a.FoundationThickness;
    df = a.CrackDiffusionCoefficient;
    af = a.CrackArea;
  } else {
    lf = a.WallThickness;
    df = a.WallDiffusivity;
    af = a.FloorArea;
  }
}

double Checked(double value) {
  if (std::isnan(value) || std::isinf(value)) throw frame::RuntimeError(frame::ErrDivisionByZero);
  return value;
}

}  // namespace

double InfiniteSourceConcentration(const AttenuationInputs& a) {
  double lf, df, af;
  FoundationPath(a, lf, df, af);
  const double dt = a.SoilEffectiveDiffusivity, ab = a.FloorArea, lt = a.SourceDepth, qb = a.BuildingVentilationRate,
               q = a.SoilGasFlowRate;
  const double alpha = Checked(dt * ab * a.SourceVaporConcentration / (lt * qb));
  const double peclet = Checked(q * lf / (df * af));
  double c;
  if (peclet > 88) {
    c = alpha / (dt * ab / (q * lt) + 1);
  } else {
    // (e^Pe − 1)/Q as (expm1(Pe)/Pe)·Lf/(Df·Af): its digits at small Pe, and the diffusion limit at Q = 0.
    const double e = std::exp(peclet), growth = peclet > 0 ? std::expm1(peclet) / peclet : 1.0;
    c = alpha * e / (e + dt * ab / (lt * qb) + growth * dt * ab * lf / (df * af * lt));
  }
  return Checked(c);
}

double FiniteSourceConcentration(const AttenuationInputs& a) {
  double lf, df, af;
  FoundationPath(a, lf, df, af);
  const float dt = F(a.SoilEffectiveDiffusivity), ab = F(a.FloorArea), q = F(a.SoilGasFlowRate), lff = F(lf),
              dff = F(df), aff = F(af), rho = F(a.AverageBulkDensity), cr = F(a.InitialConcentration),
              cs = F(a.SourceVaporConcentration), qb = F(a.BuildingVentilationRate);
  const float tau = StrictSingle(a.ExposureInterval), dhc = StrictSingle(a.InitialContaminationThickness),
              lt0 = StrictSingle(a.InitialSourceSeparation);
  const double e = std::exp(-static_cast<double>(q) * lff / (static_cast<double>(dff) * aff));
  const float beta = F(static_cast<double>(dt) * ab * (1 - e) / (static_cast<double>(q) * lt0) + 1);
  const float psi = F(static_cast<double>(dt) * cs / (static_cast<double>(lt0) * lt0 * rho * cr));
  const float sum = F(static_cast<double>(dhc) / lt0 + beta);
  const float depletion = F((static_cast<double>(sum) * sum - static_cast<double>(beta) * beta) / (2.0 * psi));
  const float m0 = F(static_cast<double>(cr) * rho * dhc * ab);
  double c;
  if (tau >= depletion)
    c = m0 / (static_cast<double>(tau) * qb);
  else
    c = cs * (m0 / (static_cast<double>(qb) * cs * tau)) * (static_cast<double>(lt0) / dhc) *
        (std::sqrt(static_cast<double>(beta) * beta + 2.0 * psi * tau) - beta);
  return Checked(c);
}

double ComputeIndoorConcentration(const AttenuationInputs& a) {
  return a.SourceSolution != 0 ? FiniteSourceConcentration(a) : InfiniteSourceConcentration(a);
}

void PrepareMixtureMemberAttenuation(int member, IndoorRecord& w, AttenuationInputs& a) {
  w.HenryAtSystemTemperature = CheckedSingleText(HenryConstantAtTemperature(member, StrictSingle(w.SystemTemperature)));
  ComputeSoilDiffusivity(member, w, false);
  ComputeWallDiffusivity(member, w);
  a.SourceType = 2;
  a.SourceSolution = 0;
  if (member < 0 || member >= static_cast<int>(w.MixtureSourceConcentrations.size()))
    throw frame::RuntimeError(frame::ErrSubscript);
  a.InitialConcentration = LenientNumber(w.MixtureInitialConcentrations[static_cast<size_t>(member)]);
  a.SourceVaporConcentration = LenientNumber(w.MixtureSourceConcentrations[static_cast<size_t>(member)]);
  FillShared(w, a);
  IndoorRecord& stored = StoredRecord(1);
  SizeMixtureArrays(Air().ChemicalCount, stored);
  if (member < static_cast<int>(stored.MixtureSourceConcentrations.size()))
    stored.MixtureSourceConcentrations[static_cast<size_t>(member)] = w.MixtureSourceConcentrations[static_cast<size_t>(member)];
  CopyBackShared(w, stored);
}

}  // namespace air::indoor
