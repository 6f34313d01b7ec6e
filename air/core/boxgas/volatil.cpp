#include "air/core/boxgas/volatil.h"

#include <algorithm>
#include <cmath>

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "air/core/boxgas/validation.h"

namespace air::boxgas {

namespace {

double Div(double a, double b) {
  if (b == 0) throw frame::RuntimeError(a == 0 ? frame::ErrOverflow : frame::ErrDivisionByZero);
  return a / b;
}

double Pow(double base, double exponent) {
  if (base < 0 && exponent != std::floor(exponent)) throw frame::RuntimeError(frame::ErrInvalidArgument);
  if (base == 0 && exponent < 0) throw frame::RuntimeError(frame::ErrDivisionByZero);
  return std::pow(base, exponent);
}

double Sqrt(double v) {
  if (v < 0) throw frame::RuntimeError(frame::ErrInvalidArgument);
  return std::sqrt(v);
}

const ChemicalProperties& PropertiesOf(int chemical) {
  auto& chemicals = Air().SelectedChemicals;
  if (chemical < 1 || static_cast<std::size_t>(chemical) > chemicals.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return chemicals[static_cast<std::size_t>(chemical) - 1];
}

}  // namespace

VolatilModelData& Volatil() {
  static VolatilModelData data;
  return data;
}

MonteCarloStore& VolatilMonteCarloStore() { return Air().Stores[Index(Model::Volatilization)]; }

VolatilRecord& VolatilRecordOf(int chemical) {
  auto& records = Volatil().VolatilRecords;
  if (chemical < 0 || static_cast<std::size_t>(chemical) >= records.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return records[static_cast<std::size_t>(chemical)];
}

bool IsVolatilMonteCarlo(int chemical) {
  const VolatilRecord& r = VolatilRecordOf(chemical);
  for (const std::string* t : {&r.GasConcentration, &r.LiquidConcentration, &r.AirTemperature, &r.WindSpeed})
    if (frame::Contains(*t, "M")) return true;
  return false;
}

void ComputeFilmCoefficients(int chemical) {
  VolatilRecord& r = VolatilRecordOf(chemical);
  const ChemicalProperties& p = PropertiesOf(chemical);
  const double vw = frame::Val(r.WindSpeed);
  double kg = 0;
  double kl = 0;
  if (vw == 0) {
    kg = 0.00833 * Sqrt(Div(18, p.MolecularWeight));
    kl = 5.56e-5 * Sqrt(Div(44, p.MolecularWeight));
  } else {
    const double friction = 0.0359 * Pow(0.01 * vw, 0.93);
    const double scG = Div(1.33e-5, p.AirDiffusion * 0.0001);
    const double scL = Div(1.3e-6, p.WaterDiffusion * 0.0001);
    // The published gas-film correlation has 46.2e-3 u*; ten times that would overstate k_g tenfold.
    kg = 0.001 + Pow(scG, -0.67) * (friction * 0.0462);
    if (friction < 0.3)
      kl = 1e-6 + 0.0144 * Pow(friction, 2.2) * Pow(scL, -0.5);
    else if (friction <= 1)
      kl = 1e-6 + Pow(scL, -0.5) * (friction * 0.0034);
    else
      kl = 0;
  }
  r.GasExchangeCoefficient = frame::FormatByMagnitude(kg * 100);
  r.LiquidExchangeCoefficient = frame::FormatByMagnitude(kl * 100);
}

double ComputeVolatilizationRate(int chemical) {
  const VolatilRecord& r = VolatilRecordOf(chemical);
  const ChemicalProperties& p = PropertiesOf(chemical);
  const double t = frame::Val(r.AirTemperature);
  const double kg = frame::Val(r.GasExchangeCoefficient);
  const double kl = frame::Val(r.LiquidExchangeCoefficient);
  const double cg = frame::Val(r.GasConcentration);
  const double cl = frame::Val(r.LiquidConcentration);
  const double v = Div(p.HenryCoefficient, t * Div(8.31e6, p.MolecularWeight));
  const double k = Div(1, Div(v, kl) + Div(1, kg));
  const double product = (cg - v * cl) * k;
  return product * 31536;
}

void ClearVolatilResults(int chemical) {
  VolatilRecord& r = VolatilRecordOf(chemical);
  r.VolatilizationRate.clear();
  r.GasExchangeCoefficient.clear();
  r.LiquidExchangeCoefficient.clear();
  TermArray& terms = Volatil().VolatilTermResults;
  if (chemical >= 0 && chemical <= terms.ChemicalHigh())
    for (int j = 0; j <= terms.TermHigh(); ++j) terms(j, chemical) = 0;
}

HeldTermResults VolatilHeldTermResults() {
  return {[](int c) { return frame::Trim(VolatilRecordOf(c).VolatilizationRate) == "Monte Carlo"; }, ClearVolatilResults};
}

bool ComputeVolatilization(int chemical, const std::function<void(int total, int current)>& progress) {
  VolatilRecord& r = VolatilRecordOf(chemical);
  MonteCarloStore& store = VolatilMonteCarloStore();
  const bool monteCarlo = IsVolatilMonteCarlo(chemical);
  const int n = store.Iterations;
  // Until every pass ran, the chemical has no results: a refused, failed or stopped run leaves it
  // not calculated.
  struct Uncalculated {
    int chemical;
    bool complete = false;
    ~Uncalculated() {
      try {
        if (!complete) ClearVolatilResults(chemical);
      } catch (...) {
      }
    }
  } uncalculated{chemical};
  int passes = 1;
  if (monteCarlo) {
    passes = n - 1;
    if (!MonteCarloTermsGenerated(store, chemical)) return false;
    SizeTermResults(Volatil().VolatilTermResults, chemical, n - 1, Air().ChemicalCount, VolatilHeldTermResults());
  }
  std::string* fields[] = {&r.GasConcentration, &r.LiquidConcentration, &r.AirTemperature, &r.WindSpeed};
  const std::string saved[] = {r.GasConcentration, r.LiquidConcentration, r.AirTemperature, r.WindSpeed};
  // Whatever ends the run, the record gets its typed inputs back.
  struct Restore {
    std::string** fields;
    const std::string* saved;
    ~Restore() {
      for (int i = 0; i < 4; ++i) *fields[i] = saved[i];
    }
  } restore{fields, saved};
  for (int j = 1; j <= passes; ++j) {
    for (int i = 0; i < 4; ++i)
      if (frame::Contains(saved[i], "M"))
        *fields[i] = frame::ShortestText(store.Samples(MarkerVariable(saved[i]), j, chemical));
    if (monteCarlo && frame::Contains(saved[3], "M") && frame::Val(r.WindSpeed) > VolatilWindSpeedBound()) {
      ReportSampledValueRefused("Wind Speed", frame::Val(r.WindSpeed), "cm/s", j,
                                "above " + frame::ShortestText(VolatilWindSpeedBound()) +
                                    " cm/s, the largest wind speed the film coefficients take",
                                "the wind speed");
      return false;
    }
    ComputeFilmCoefficients(chemical);
    const double rate = ComputeVolatilizationRate(chemical);
    if (!std::isfinite(rate)) throw frame::RuntimeError(frame::ErrOverflow);
    if (monteCarlo)
      Volatil().VolatilTermResults(j, chemical) = rate;
    else
      r.VolatilizationRate = frame::ShortestText(rate);
    if (progress) progress(passes, j);
    if (frame::App().StopRequested) {
      frame::App().StopRequested = false;
      return false;
    }
  }
  if (monteCarlo) r.VolatilizationRate = r.GasExchangeCoefficient = r.LiquidExchangeCoefficient = "Monte Carlo";
  uncalculated.complete = true;
  return true;
}

void CopyVolatilParameters(int s, int d) {
  VolatilRecord& target = VolatilRecordOf(d);
  const VolatilRecord& source = VolatilRecordOf(s);
  MonteCarloStore& store = VolatilMonteCarloStore();
  const int inputs = store.Counts[0];
  const int statistics = store.Counts[1];
  const int n = store.Iterations;
  auto variable = [](const std::string& text) { return frame::Contains(text, "M") ? MarkerVariable(text) : -1; };
  const int sCg = variable(source.GasConcentration), sCl = variable(source.LiquidConcentration);
  std::vector<bool> taken(static_cast<size_t>(std::max(statistics, 0) + 1), false);
  auto take = [&](int v) {
    if (v < 0 || v > statistics) throw frame::RuntimeError(frame::ErrSubscript);
    taken[static_cast<size_t>(v)] = true;
  };
  if (frame::Contains(source.AirTemperature, "Monte")) take(MarkerVariable(source.AirTemperature));
  if (frame::Contains(source.WindSpeed, "Monte")) take(MarkerVariable(source.WindSpeed));

  // The new numbers of the target's two concentrations, found before anything moves.
  std::string* fields[2] = {&target.GasConcentration, &target.LiquidConcentration};
  const int from[2] = {variable(*fields[0]), variable(*fields[1])};
  int to[2];
  for (int f = 0; f < 2; ++f) {
    to[f] = 0;
    if (from[f] < 0) continue;
    if (from[f] > statistics) throw frame::RuntimeError(frame::ErrSubscript);
    to[f] = from[f];
    if (taken[static_cast<size_t>(from[f])]) {
      // The other concentration's own number still holds its rows and samples: not free.
      const int other = from[1 - f] == from[f] ? -1 : from[1 - f];
      to[f] = -1;
      for (int j = 1; j <= statistics && to[f] < 0; ++j)
        if (!taken[static_cast<size_t>(j)] && j != other) to[f] = j;
      if (to[f] < 0) throw NoFreeMonteCarloVariable();
    }
    take(to[f]);
  }
  for (int f = 0; f < 2; ++f) {
    if (from[f] < 0 || to[f] == from[f]) continue;
    SetMonteCarloIndex(*fields[f], to[f]);
    store.InputRows.Set(to[f], d, store.InputRows.Get(from[f], d));
    store.StatisticsRows.Set(to[f], d, store.StatisticsRows.Get(from[f], d));
    store.InputRows.Set(from[f], d, {});
    store.StatisticsRows.Set(from[f], d, {});
    for (int j = 1; j <= n - 1; ++j) {
      store.Samples(to[f], j, d) = store.Samples(from[f], j, d);
      store.Samples(from[f], j, d) = 0;
    }
  }
  target.AirTemperature = source.AirTemperature;
  target.WindSpeed = source.WindSpeed;
  const int nCg = to[0], nCl = to[1];
  for (int i = 1; i <= inputs; ++i)
    if (i != nCg && i != nCl) store.InputRows.Set(i, d, {});
  for (int i = 1; i <= statistics; ++i)
    if (i != nCg && i != nCl) {
      store.StatisticsRows.Set(i, d, {});
      for (int j = 1; j <= n - 1; ++j) store.Samples(i, j, d) = 0;
    }
  auto carried = [&](int i) { return i != nCg && i != sCg && i != nCl && i != sCl; };
  for (int i = 1; i <= inputs; ++i)
    if (carried(i)) store.InputRows.Set(i, d, store.InputRows.Get(i, s));
  for (int i = 1; i <= statistics; ++i)
    if (carried(i)) {
      store.StatisticsRows.Set(i, d, store.StatisticsRows.Get(i, s));
      for (int j = 1; j <= n - 1; ++j) store.Samples(i, j, d) = store.Samples(i, j, s);
    }
}

}  // namespace air::boxgas
