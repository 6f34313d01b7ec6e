#include <cmath>
#include <string>
#include <vector>

#include "air/core/helpers.h"
#include "air/core/indoor/indoor.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/message.h"

namespace air::indoor {

namespace {

float F(double value) { return static_cast<float>(value); }

constexpr double kGasConstant = 82.05;  // cm3 atm / (mol K)

std::string& At(std::vector<std::string>& array, int i) {
  if (i < 0 || i >= static_cast<int>(array.size())) throw frame::RuntimeError(frame::ErrSubscript);
  return array[static_cast<size_t>(i)];
}

void CheckFinite(double value) {
  if (!std::isfinite(value)) throw frame::RuntimeError(frame::ErrDivisionByZero);
}

}  // namespace

namespace {

// The mixture's quantities per chemical (from 1) and those of the contaminated volume.
struct Mixture {
  int count = 0;
  float ts = 0;          // system temperature
  float ms = 0, nw = 0;  // soil mass and water moles of the volume
  std::vector<float> pressure, moles, partition, gas, kd;
};

// Water and soil of the contaminated volume (from the deepest layer), and the thickness-weighted
// layer averages.
void VolumeAndLayerAverages(IndoorRecord& w, Mixture& m, double& volume) {
  const SoilLayer& deepest = w.SoilLayers[static_cast<size_t>(w.SoilLayerCount)];
  volume = StrictNumber(w.ContaminatedSoilVolume);
  const double waterMoles = volume * StrictSingle(deepest.WaterFilledPorosity) / 18.0;
  const double soilMass = volume * StrictSingle(deepest.DryBulkDensity);
  w.WaterMoles = DoubleText(waterMoles);
  w.SoilMass = DoubleText(soilMass);
  m.ms = F(soilMass);
  m.nw = F(waterMoles);

  float sh = 0, srho = 0, stotal = 0, swater = 0, sfoc = 0, skv = 0;
  for (int i = 1; i <= w.SoilLayerCount; ++i) {
    const SoilLayer& layer = w.SoilLayers[static_cast<size_t>(i)];
    const double h = StrictSingle(layer.Thickness);
    sh = F(sh + h);
    srho = F(srho + h * StrictSingle(layer.DryBulkDensity));
    stotal = F(stotal + h * StrictSingle(layer.TotalPorosity));
    swater = F(swater + h * StrictSingle(layer.WaterFilledPorosity));
    sfoc = F(sfoc + h * StrictSingle(layer.OrganicCarbonFraction));
    skv = F(skv + h * StrictSingle(layer.VaporPermeability));
  }
  w.AverageBulkDensity = CheckedSingleText(srho / sh);
  w.AverageTotalPorosity = CheckedSingleText(stotal / sh);
  w.AverageWaterPorosity = CheckedSingleText(swater / sh);
  w.AverageOrganicCarbon = CheckedSingleText(sfoc / sh);
  w.AverageVaporPermeability = CheckedSingleText(skv / sh);
}

// Each chemical's vapour pressure at the system temperature, its moles in the volume and its
// water partition factor.
void PressuresMolesAndPartitions(IndoorRecord& w, Mixture& m) {
  const auto& chemicals = Air().SelectedChemicals;
  for (int i = 1; i <= m.count; ++i) {
    const ChemicalProperties& p = chemicals[static_cast<size_t>(i) - 1];
    const float p0 = F(p.VaporPressure), t0 = F(p.HenryReferenceTemperature), tb = F(p.NormalBoilingPoint);
    float pi = 0;
    if (p0 > 0)
      pi = F(p0 * std::exp(std::log(static_cast<double>(p0)) * (static_cast<double>(t0) * tb / (static_cast<double>(tb) - t0)) *
                           (1.0 / m.ts - 1.0 / t0)));
    m.pressure[static_cast<size_t>(i)] = pi;
    At(w.MixtureVaporPressures, i) = CheckedSingleText(pi);
  }
  for (int i = 1; i <= m.count; ++i) {
    const ChemicalProperties& p = chemicals[static_cast<size_t>(i) - 1];
    const float n = F(1e-6 * StrictSingle(At(w.MixtureInitialConcentrations, i)) * m.ms / F(p.MolecularWeight));
    m.moles[static_cast<size_t>(i)] = n;
    At(w.MixtureMoles, i) = CheckedSingleText(n);
    const float pi = m.pressure[static_cast<size_t>(i)], si = F(p.Solubility);
    const float k = (pi != 0 && si != 0) ? F(F(p.MolecularWeight) * 55.55 / (static_cast<double>(pi) * si)) : 0.0f;
    m.partition[static_cast<size_t>(i)] = k;
    At(w.WaterPartitionFactors, i) = CheckedSingleText(k);
  }
}

// The moles chemical i's phases hold per mole fraction, with residual moles of a residual phase.
float Capacity(const Mixture& m, int i, float residual) {
  const float k = m.partition[static_cast<size_t>(i)];
  const float f = m.nw > 0 ? 1.0f : 0.0f;
  double c = static_cast<double>(m.gas[static_cast<size_t>(i)]) + residual;
  if (k > 0) c = c + static_cast<double>(m.nw) / k + static_cast<double>(m.ms) * m.kd[static_cast<size_t>(i)] / (18.0 * k) * f;
  return F(c);
}

// The equivalent mole fractions (no residual phase); true when they sum to 1 or more, that is when
// a residual phase forms.
bool EquivalentFractions(IndoorRecord& w, Mixture& m, double volume, std::vector<float>& fractions) {
  const auto& chemicals = Air().SelectedChemicals;
  const float v = F(volume);
  const float foc = StrictSingle(w.AverageOrganicCarbon);
  const float air = StrictSingle(w.AverageTotalPorosity) - StrictSingle(w.AverageWaterPorosity);
  float sum = 0;
  for (int i = 1; i <= m.count; ++i) {
    m.kd[static_cast<size_t>(i)] = F(static_cast<double>(foc) * F(chemicals[static_cast<size_t>(i) - 1].Koc));
    m.gas[static_cast<size_t>(i)] =
        F(static_cast<double>(m.pressure[static_cast<size_t>(i)]) * air * v / (m.ts * kGasConstant));
    const float x = F(static_cast<double>(m.moles[static_cast<size_t>(i)]) / Capacity(m, i, 0));
    CheckFinite(x);
    fractions[static_cast<size_t>(i)] = x;
    At(w.EquivalentMoleFractions, i) = CheckedSingleText(x);
    sum = sum + x;
  }
  return sum >= 1;
}

// The residual phase's total moles by successive passes, at most passes; the mole fractions of the
// last pass. True when the total converged.
bool ResidualFractions(IndoorRecord& w, const Mixture& m, std::vector<float>& fractions, int passes) {
  float total = F(0.1 * m.nw);
  bool converged = false;
  for (int pass = 0; pass < passes && !converged; ++pass) {
    float next = 0;
    for (int i = 1; i <= m.count; ++i) {
      const float x = F(static_cast<double>(m.moles[static_cast<size_t>(i)]) / Capacity(m, i, total));
      CheckFinite(x);
      fractions[static_cast<size_t>(i)] = x;
      next = F(next + static_cast<double>(total) * x);
    }
    converged = std::fabs(F(static_cast<double>(total) - next)) < 0.0001f;
    if (!converged) total = next;
  }
  for (int i = 1; i <= m.count; ++i) At(w.ResidualMoleFractions, i) = CheckedSingleText(fractions[static_cast<size_t>(i)]);
  return converged;
}

}  // namespace

bool ComputeMixtureSourceConcentrations(IndoorRecord& w, int passes) {
  const auto& chemicals = Air().SelectedChemicals;
  Mixture m;
  m.count = Air().ChemicalCount;
  if (m.count > static_cast<int>(chemicals.size())) throw frame::RuntimeError(frame::ErrSubscript);
  if (w.SoilLayerCount < 1 || w.SoilLayerCount >= static_cast<int>(w.SoilLayers.size()))
    throw frame::RuntimeError(frame::ErrSubscript);
  double volume = 0;
  VolumeAndLayerAverages(w, m, volume);
  m.ts = StrictSingle(w.SystemTemperature);
  const size_t slots = static_cast<size_t>(m.count) + 1;
  m.pressure.assign(slots, 0), m.moles.assign(slots, 0), m.partition.assign(slots, 0), m.gas.assign(slots, 0);
  m.kd.assign(slots, 0);
  PressuresMolesAndPartitions(w, m);

  std::vector<float> fractions(slots);
  const bool residualPhase = EquivalentFractions(w, m, volume, fractions);
  const bool allConverged = !residualPhase || ResidualFractions(w, m, fractions, passes);

  for (int i = 1; i <= m.count; ++i) {
    const float x = residualPhase ? StrictSingle(At(w.ResidualMoleFractions, i)) : StrictSingle(At(w.EquivalentMoleFractions, i));
    const float mw = F(chemicals[static_cast<size_t>(i) - 1].MolecularWeight);
    At(w.MixtureSourceConcentrations, i) =
        CheckedSingleText(F(static_cast<double>(m.pressure[static_cast<size_t>(i)]) * x * mw / (m.ts * kGasConstant)));
  }
  return allConverged;
}

void ReportMixtureNotConverged(const std::vector<int>& terms, bool monteCarlo, int passes) {
  if (terms.empty()) return;
  const AirProgramState& s = Air();
  std::string names;
  for (int i = 1; i <= s.ChemicalCount && static_cast<size_t>(i) <= s.SelectedChemicals.size(); ++i)
    names += (i > 1 ? ", " : "") + s.SelectedChemicals[static_cast<size_t>(i) - 1].ChemicalName;
  std::string where;
  if (monteCarlo) {
    where = terms.size() == 1 ? " in term " : " in terms ";
    for (size_t k = 0; k < terms.size(); ++k) where += (k > 0 ? ", " : "") + frame::IntText(terms[k]);
  }
  RunMessage m;
  m.kind = RunMessageKind::MixtureNotConverged;
  m.prompt = "The residual phase of the chemical mixture (" + names + ") did not converge in " +
             frame::IntText(passes) + " passes" + where + ";" + frame::CR +
             "its mole fractions and concentrations are those of the last pass.";
  m.style = frame::vbExclamation;
  m.title = "Chemical Mixture";
  m.numbers = terms;
  RunMessages::Tell(std::move(m));
}

}  // namespace air::indoor
