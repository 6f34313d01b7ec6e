#include <cmath>

#include "base/basic.h"
#include "base/message.h"
#include "base/numbers.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/onedim.h"
#include "phrea/core/ranges.h"
#include "phrea/core/unsat/unsat.h"
#include "base/text_utilities.h"

namespace phrea {

using drivers::CheckedSqrt;
using drivers::Divide;

UnsatState& Unsat() {
  static UnsatState state;
  return state;
}

namespace {

const double kLn2 = std::log(2.0);

// CDbl: a text that is not wholly a number is a type mismatch.
using frame::StrictNumber;

void ReadUnsatRanges(ModelData& m, UnsatParams& p) {
  double constant = 0;
  m.XCount = ParseRange(m.XRange, p.XMinimum, p.XMaximum, p.XInterval, constant);
  m.TCount = ParseRange(m.TimeRange, p.TimeMinimum, p.TimeMaximum, p.TimeInterval, constant);
  if (m.XCount == 1 && IsSingleValue(m.XRange)) p.XMinimum = 0;
  if (m.TCount == 1 && IsSingleValue(m.TimeRange)) p.TimeMinimum = 0;
}

void Convert(ProgramState& state, UnsatParams& p, bool monteCarlo, int draw, bool chain) {
  ModelData& m = state.ModelData;
  ReadUnsatRanges(m, p);
  const ModelKind kind = chain ? ModelKind::MultiUnsaturated : ModelKind::Unsaturated;
  const std::string firstConcentration =
      state.SuperpositionTable.empty() ? std::string() : state.SuperpositionTable.front().Concentration;
  if (monteCarlo) {
    auto value = [&](const std::string& text) { return drivers::InputValue(state, text, true, draw, kind); };
    p.PercolationRate = value(m.Velocity);
    p.Dispersion = value(m.DispersionX);
    p.HalfLife = value(m.HalfLife);
    if (chain && frame::Contains(m.HalfLife, "Monte"))
      p.HalfLife = Divide(kLn2, static_cast<double>(static_cast<float>(p.HalfLife)));
    p.BulkDensity = value(m.MaxDispersivity);
    p.DistributionCoefficient = value(m.MeanTravelTime);
    p.Porosity = value(m.Porosity);
    p.Saturation = value(m.MolecularDiffusion);
    if (m.SourceKind != "Dirichlet") p.SourceDecayRate = frame::Val(m.DecayCoefficient);
    p.InflowConcentration = StrictNumber(frame::MonteCarloBaseValue(firstConcentration));
  } else {
    p.InflowConcentration = StrictNumber(firstConcentration);
    p.BulkDensity = frame::Val(m.MaxDispersivity);
    p.Dispersion = frame::Val(m.DispersionX);
    p.HalfLife = frame::Val(m.HalfLife);
    p.DistributionCoefficient = frame::Val(m.MeanTravelTime);
    p.Porosity = frame::Val(m.Porosity);
    p.Saturation = frame::Val(m.MolecularDiffusion);
    p.PercolationRate = frame::Val(m.Velocity);
    if (m.SourceKind != "Dirichlet") p.SourceDecayRate = frame::Val(m.DecayCoefficient);
  }
}

int16_t Count(double minimum, double maximum, double interval) {
  if (interval == 0.0) return 1;
  const double n = frame::RoundHalfEven(Divide(maximum - minimum, interval) + 1.0);
  if (n > 32767 || n < -32768) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<int16_t>(n < 1 ? 1 : n);
}

double Exerfc(double a, double b) { return UnisolFunctions().Exerfc(a, b); }

struct RunConstants {
  double v = 0, D = 0, lambda = 0, u = 0, gamma = 0;
  bool dirichlet = true;
};

// F(z, tau): the semi-infinite first-type solution with decay.
double MainTerm(const RunConstants& k, double z, double tau) {
  const double s = 2.0 * CheckedSqrt(k.D * tau);
  const double w = Divide(z, 2.0 * k.D);
  double first, second;
  if (k.lambda == 0.0) {
    first = Exerfc(0.0, Divide(z - k.v * tau, s));
    second = Exerfc(Divide(k.v * z, k.D), Divide(z + k.v * tau, s));
  } else {
    first = Exerfc((k.v - k.u) * w, Divide(z - k.u * tau, s));
    second = Exerfc((k.v + k.u) * w, Divide(z + k.u * tau, s));
  }
  return drivers::Checked((first + second) / 2.0);
}

}  // namespace

void ConvertUnsatInputs(ProgramState& state, UnsatParams& params, bool monteCarlo, int draw) {
  Convert(state, params, monteCarlo, draw, false);
}

void ConvertUnsatChemicalInputs(ProgramState& state, UnsatParams& params, bool monteCarlo, int draw) {
  Convert(state, params, monteCarlo, draw, true);
}

double SolveUnsat1D(ProgramState& state, DriverState& ds, UnsatParams& p, bool monteCarlo,
                    const ProgressCallback& progress) {
  ModelData& m = state.ModelData;
  int16_t nx = 1, nt = 1;
  if (!monteCarlo) {
    nx = Count(p.XMinimum, p.XMaximum, p.XInterval);
    nt = Count(p.TimeMinimum, p.TimeMaximum, p.TimeInterval);
  }
  ds.GridX.Redim(nx);
  ds.GridT.Redim(nt);
  ds.ResultsUnsat.Redim(nx, nt);
  m.XCount = nx;
  m.TCount = nt;
  if (monteCarlo) {
    ds.GridX(1) = frame::Val(m.MonteCarloX);
    ds.GridT(1) = frame::Val(m.MonteCarloT);
  } else {
    drivers::FillGrid(ds.GridX, nx, m.XConstant, p.XMinimum, p.XInterval);
    drivers::FillGrid(ds.GridT, nt, m.TConstant, p.TimeMinimum, p.TimeInterval);
  }

  RunConstants k;
  k.dirichlet = m.SourceKind == "Dirichlet";
  k.gamma = p.SourceDecayRate;
  const double lambda = Divide(kLn2, p.HalfLife);
  const double R = Divide(p.BulkDensity * p.DistributionCoefficient, p.Porosity * p.Saturation) + 1.0;
  const double v = Divide(p.PercolationRate, p.Porosity * p.Saturation);
  k.lambda = Divide(lambda, R);
  p.Dispersion = Divide(p.Dispersion, R);
  k.D = p.Dispersion;
  k.v = Divide(v, R);
  k.u = k.dirichlet ? CheckedSqrt(k.v * k.v + 4.0 * k.lambda * k.D)
                    : CheckedSqrt(k.v * k.v + 4.0 * k.D * (k.lambda - k.gamma));

  auto evaluate = [&](double x, double t) {
    const double z = x - p.XMinimum;
    const double tau = t - p.TimeMinimum;
    if (tau == 0.0) return z == 0.0 ? 1.0 : 0.0;
    double c;
    if (k.dirichlet) {
      c = MainTerm(k, z, tau);
      if (c > 1.0) c = 1.0;
      const double c0 = drivers::RowConcentration(state, 1);
      for (int r = 2; r <= m.SuperpositionCount; ++r) {
        const double d = t - drivers::RowTime(state, r);
        if (d <= 0.0) continue;
        double fk = MainTerm(k, z, d);
        if (fk > 1.0) fk = 1.0;
        c += fk * Divide(drivers::RowConcentration(state, r) - drivers::RowConcentration(state, r - 1), c0);
      }
    } else {
      c = drivers::Checked(MainTerm(k, z, tau) * drivers::CheckedExp(-k.gamma * tau));
      if (c > 1.0) c = 1.0;
    }
    return c;
  };

  const bool completed = drivers::RunGrid(state, static_cast<int32_t>(nx) * nt, monteCarlo, progress,
                                          [&](int64_t index) {
                                            const int i = static_cast<int>(index / nx) + 1;
                                            const int j = static_cast<int>(index % nx) + 1;
                                            ds.ResultsUnsat(j, i) = evaluate(ds.GridX(j), ds.GridT(i));
                                          });
  if (!completed) return 0.0;
  const double last = ds.ResultsUnsat(nx, nt);

  if (nx == 1 && nt == 1) {
    m.ValueAtPoint = ds.ResultsUnsat(1, 1);
    if (!frame::Contains(m.ResultKind, "Monte Carlo")) m.ResultKind = drivers::ValueText(m.ValueAtPoint);
  } else {
    const double savedX = ds.GridX(1), savedT = ds.GridT(1);
    m.ValueAtPoint = evaluate(m.XConstant, m.TConstant);
    m.ResultKind = drivers::ValueText(m.ValueAtPoint);
    ds.GridX(1) = savedX;
    ds.GridT(1) = savedT;
  }
  return last;
}

std::string RootExpressionMessage() {
  const std::string cr = "\r";
  return "During computation of analytical solution the value of expression: " + cr + cr + "[ Vv " + "\xC2\xB2" +
         " + 4 * Dv * ( First Order Degration Rate - Source Decay Rate * R ) ]   is less than zero." + cr + cr +
         " The input values must be modified in order to compute the solution.";
}

double RootExpression(double q, double D, double rate, double rho, double kd, double n, double sw, double gamma) {
  const double nsw = n * sw;
  return (rate - (Divide(rho * kd, nsw) + 1.0) * gamma) * (4.0 * D) + Divide(q, nsw) * Divide(q, nsw);
}

namespace {
bool RootMessage(double expression) {
  if (expression >= 0.0) return false;
  frame::SetMousePointer(frame::MousePointer::Default);
  frame::RunMessages::Tell({RootExpressionMessage(), "Improper input data", frame::vbExclamation + frame::vbOKOnly});
  return true;
}
}  // namespace

bool CheckRootExpression(double q, double D, double halfLife, double rho, double kd, double n, double sw,
                         double gamma) {
  return RootMessage(RootExpression(q, D, Divide(kLn2, halfLife), rho, kd, n, sw, gamma));
}

bool CheckChemicalRootExpression(double q, double D, double rate, double rho, double kd, double n, double sw,
                                 double gamma) {
  return RootMessage(RootExpression(q, D, rate, rho, kd, n, sw, gamma));
}

}  // namespace phrea
