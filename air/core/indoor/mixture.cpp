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
// Passes of the residual-phase iteration before it stops at the last totals.
constexpr int kMaxResidualPasses = 10000;

std::string& At(std::vector<std::string>& array, int i) {
  if (i < 0 || i >= static_cast<int>(array.size())) throw frame::RuntimeError(frame::ErrSubscript);
  return array[static_cast<size_t>(i)];
}

void CheckFinite(double value) {
  if (!std::isfinite(value)) throw frame::RuntimeError(frame::ErrDivisionByZero);
}

}  // namespace

bool ComputeMixtureSourceConcentrations(IndoorRecord& w) {
  const auto& chemicals = Air().SelectedChemicals;
  const int count = Air().ChemicalCount;
  if (count > static_cast<int>(chemicals.size())) throw frame::RuntimeError(frame::ErrSubscript);
  if (w.SoilLayerCount < 1 || w.SoilLayerCount >= static_cast<int>(w.SoilLayers.size()))
    throw frame::RuntimeError(frame::ErrSubscript);

  // Water and soil of the contaminated volume, from the deepest layer.
  const SoilLayer& deepest = w.SoilLayers[static_cast<size_t>(w.SoilLayerCount)];
  const double volume = StrictNumber(w.ContaminatedSoilVolume);
  const double waterMoles = volume * StrictSingle(deepest.WaterFilledPorosity) / 18.0;
  const double soilMass = volume * StrictSingle(deepest.DryBulkDensity);
  w.WaterMoles = DoubleText(waterMoles);
  w.SoilMass = DoubleText(soilMass);

  // Thickness-weighted layer averages.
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

  const float ts = StrictSingle(w.SystemTemperature);
  std::vector<float> pressure(static_cast<size_t>(count) + 1), moles(pressure), partition(pressure), gas(pressure),
      kd(pressure);
  for (int i = 1; i <= count; ++i) {
    const ChemicalProperties& p = chemicals[static_cast<size_t>(i) - 1];
    const float p0 = F(p.VaporPressure), t0 = F(p.HenryReferenceTemperature), tb = F(p.NormalBoilingPoint);
    float pi = 0;
    if (p0 > 0)
      pi = F(p0 * std::exp(std::log(static_cast<double>(p0)) * (static_cast<double>(t0) * tb / (static_cast<double>(tb) - t0)) *
                           (1.0 / ts - 1.0 / t0)));
    pressure[static_cast<size_t>(i)] = pi;
    At(w.MixtureVaporPressures, i) = CheckedSingleText(pi);
  }
  const float ms = F(soilMass);
  for (int i = 1; i <= count; ++i) {
    const ChemicalProperties& p = chemicals[static_cast<size_t>(i) - 1];
    const float n = F(1e-6 * StrictSingle(At(w.MixtureInitialConcentrations, i)) * ms / F(p.MolecularWeight));
    moles[static_cast<size_t>(i)] = n;
    At(w.MixtureMoles, i) = CheckedSingleText(n);
    const float pi = pressure[static_cast<size_t>(i)], si = F(p.Solubility);
    const float k = (pi != 0 && si != 0) ? F(F(p.MolecularWeight) * 55.55 / (static_cast<double>(pi) * si)) : 0.0f;
    partition[static_cast<size_t>(i)] = k;
    At(w.WaterPartitionFactors, i) = CheckedSingleText(k);
  }

  // Equivalent mole fractions and the test for a residual phase.
  const float v = F(volume), nw = F(waterMoles);
  const float f = nw > 0 ? 1.0f : 0.0f;
  const float foc = StrictSingle(w.AverageOrganicCarbon);
  const float air = StrictSingle(w.AverageTotalPorosity) - StrictSingle(w.AverageWaterPorosity);
  float sum = 0;
  auto capacity = [&](int i, float residual) {
    const float k = partition[static_cast<size_t>(i)];
    double c = static_cast<double>(gas[static_cast<size_t>(i)]) + residual;
    if (k > 0) c = c + static_cast<double>(nw) / k + static_cast<double>(ms) * kd[static_cast<size_t>(i)] / (18.0 * k) * f;
    return F(c);
  };
  std::vector<float> fractions(static_cast<size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) {
    kd[static_cast<size_t>(i)] = F(static_cast<double>(foc) * F(chemicals[static_cast<size_t>(i) - 1].Koc));
    gas[static_cast<size_t>(i)] =
        F(static_cast<double>(pressure[static_cast<size_t>(i)]) * air * v / (ts * kGasConstant));
    const float x = F(static_cast<double>(moles[static_cast<size_t>(i)]) / capacity(i, 0));
    CheckFinite(x);
    fractions[static_cast<size_t>(i)] = x;
    At(w.EquivalentMoleFractions, i) = CheckedSingleText(x);
    sum = sum + x;
  }
  const bool residualPhase = sum >= 1;
  bool allConverged = true;

  if (residualPhase) {
    float total = F(0.1 * nw);
    bool converged = false;
    for (int pass = 0; pass < kMaxResidualPasses && !converged; ++pass) {
      float next = 0;
      for (int i = 1; i <= count; ++i) {
        const float x = F(static_cast<double>(moles[static_cast<size_t>(i)]) / capacity(i, total));
        CheckFinite(x);
        fractions[static_cast<size_t>(i)] = x;
        next = F(next + static_cast<double>(total) * x);
      }
      converged = std::fabs(F(static_cast<double>(total) - next)) < 0.0001f;
      if (!converged) total = next;
    }
    allConverged = converged;
    for (int i = 1; i <= count; ++i) At(w.ResidualMoleFractions, i) = CheckedSingleText(fractions[static_cast<size_t>(i)]);
  }

  for (int i = 1; i <= count; ++i) {
    const float x = residualPhase ? StrictSingle(At(w.ResidualMoleFractions, i)) : StrictSingle(At(w.EquivalentMoleFractions, i));
    const float mw = F(chemicals[static_cast<size_t>(i) - 1].MolecularWeight);
    At(w.MixtureSourceConcentrations, i) =
        CheckedSingleText(F(static_cast<double>(pressure[static_cast<size_t>(i)]) * x * mw / (ts * kGasConstant)));
  }
  return allConverged;
}

void ReportMixtureNotConverged(const std::vector<int>& terms, bool monteCarlo) {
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
             frame::IntText(kMaxResidualPasses) + " passes" + where + ";" + frame::CR +
             "its mole fractions and concentrations are those of the last pass.";
  m.style = frame::vbExclamation;
  m.title = "Chemical Mixture";
  m.numbers = terms;
  RunMessages::Tell(std::move(m));
}

}  // namespace air::indoor
