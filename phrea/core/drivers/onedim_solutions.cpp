// The four one-dimensional solutions: unit inflow from t = 0 into a column at zero concentration, with
// seepage velocity v, dispersion D and first-order decay λ (retardation already folded in), for a
// semi-infinite or a finite column (zero gradient at x = L) and a first- or third-type inflow.
//
// Which form is evaluated where, and why (u = √(v² + 4λD), δ = u − v = 4λD/(u + v), s = 2√(Dt),
// E(a, b) = exp(a)·erfc(b) of the one-dimensional library):
// - Semi-infinite, first type: the closed form ½[E(−δx/2D, (x − ut)/s) + E((v + u)x/2D, (x + ut)/s)].
//   Its terms are positive and v − u is taken as −δ, so a weak decay keeps its digits.
// - Semi-infinite, third type: the closed form v/(u + v)·E₁ + v²/(2λD)·E₃ − v/δ·E₂ cancels its last two
//   terms when the decay is weak (δ → 0) and far ahead of the front. Where (x + vt)/s >= 3 it is evaluated
//   as the inverse of its Laplace transform along the steepest-descent line (below), which has no such
//   cancellation; closer to the inlet, for δ <= 0.3·v, the difference of the two terms is an integral over
//   the velocity w from v to u of a smooth integrand (16-point Gauss-Legendre), which tends to the
//   decay-free solution as δ → 0; otherwise the terms differ enough for the closed form.
// - Finite column: the eigenfunction series converges within a few eigenvalues and cancels little once the
//   diffusion length reaches the column (L/s < 1.5: its prefactor exp(ax − v²t/4D) is then below e^2.25).
//   Before that its terms are huge and cancel, and it needs more eigenvalues than there are; there the
//   Laplace-domain solution is expanded into the semi-infinite solution and its reflections from the
//   outlet and back from the inlet, each inverted along its steepest-descent line. A reflection is smaller
//   than the one before by about exp(−L²/Dt) < e^-9, so a few suffice.
//
// Inversion along the steepest-descent line. A term (1/p)·c(r)·exp((vx − rξ)/2D), r = √(u² + 4Dp), is
// inverted in the r-plane, where the Bromwich integral reads (1/2πi)∫ e^G·c(r)·[1/(r − u) + 1/(r + u)] dr
// with G = t(r² − u²)/4D − rξ/2D, a quadratic in r: on the line Re r = ξ/t its phase is constant and its
// modulus a Gaussian. The pole at r = u (p = 0) is taken out exactly, c(u)·½E((vx − uξ)/2D, (ξ − ut)/s);
// the rest, c[r, u] + c(r)/(r + u) (divided difference), is analytic right of r = −v and is integrated by
// the trapezoidal rule, which converges geometrically while (ξ + vt)/s, the distance to r = −v in units of
// the Gaussian's width, is not small. The coefficients c are polynomials in ρ = (v − r)/(v + r), whose
// divided differences are formed exactly.
#include <algorithm>
#include <cmath>
#include <complex>

#include "base/runtime_error.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/onedim.h"

namespace phrea {

using drivers::CheckedExp;
using drivers::CheckedSqrt;
using drivers::Divide;

namespace {

using Complex = std::complex<double>;

constexpr double kLn2 = 0.69314718055994530942;
constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxRoots = 500;
constexpr int kMaxReflections = 40;
// The steepest-descent form needs the poles at r = −v, −u this many Gaussian widths away.
constexpr double kContourWidth = 1.5;
constexpr double kSeriesTolerance = 1e-18;

struct Column {
  double v, D, lambda, u, delta;
};

Column ColumnOf(const OneDimParams& p) {
  Column k{};
  k.v = p.Velocity;
  k.D = p.DispersionX;
  k.lambda = Divide(kLn2, p.HalfLife);
  k.u = CheckedSqrt(k.v * k.v + 4.0 * k.lambda * k.D);
  k.delta = k.u + k.v > 0.0 ? 4.0 * k.lambda * k.D / (k.u + k.v) : 0.0;
  return k;
}

// t = 0: 1 at the inflow, 0 elsewhere.
bool AtTimeZero(double x, double t, double& c) {
  if (t != 0.0) return false;
  c = x == 0.0 ? 1.0 : 0.0;
  return true;
}

double E(double a, double b) { return UnisolFunctions().Exerfc(drivers::Checked(a), drivers::Checked(b)); }

// (1 − e^−z)/z, 1 at z = 0.
double ExpRatio(double z) { return z == 0.0 ? 1.0 : -std::expm1(-z) / z; }

// Σ_{i<n} a^i·b^(n−1−i), the divided difference of z^n between a and b.
Complex PowerDifference(int n, Complex a, double b) {
  Complex sum = 0.0;
  double bPower = 1.0;
  for (int i = 0; i < n; ++i) {
    sum = sum * a + bPower;
    bPower *= b;
  }
  return sum;
}

// A coefficient sign·(1 + ρ)^g·ρ^n of a reflection, g 0 or 1.
struct Coefficient {
  double sign;
  int g;
  int n;

  template <typename T>
  T at(T rho) const {
    T power = g ? T(1.0) + rho : T(1.0);
    for (int i = 0; i < n; ++i) power *= rho;
    return sign * power;
  }
  // c(r) − c(u) over ρ(r) − ρ(u).
  Complex difference(Complex rho, double rhoU) const {
    Complex d = PowerDifference(n, rho, rhoU);
    if (g) d += PowerDifference(n + 1, rho, rhoU);
    return sign * d;
  }
};

// a/b without the library's checks for infinite parts (none arise here).
Complex Quotient(Complex a, Complex b) {
  const double n = b.real() * b.real() + b.imag() * b.imag();
  return Complex((a.real() * b.real() + a.imag() * b.imag()) / n, (a.imag() * b.real() - a.real() * b.imag()) / n);
}

// Inverse Laplace transform at t of (1/p)·c(r)·exp((vx − rξ)/2D), along the steepest-descent line.
// When the integral along the line is bounded by negligible, only the pole's part is taken; *small
// then tells whether that part too is below negligible.
double SteepestDescentInverse(const Column& k, double x, double t, double xi, const Coefficient& c,
                              double negligible = 0.0, bool* small = nullptr) {
  const double s = 2.0 * std::sqrt(k.D * t);
  const double rhoU = -k.delta / (k.u + k.v);
  const double pole = c.at(rhoU) * 0.5 * E((k.v * (x - xi) - k.delta * xi) / (2.0 * k.D), (xi - k.u * t) / s);

  const double rStar = xi / t;
  const double sigma = s / t;  // √(4D/t)
  const double exponent = -(xi - k.v * t) * (xi - k.v * t) / (4.0 * k.D * t) + k.v * (x - xi) / (2.0 * k.D) -
                          k.lambda * t;
  // |c[r, u]| <= (2n + 2)·2v/(|v + r|(v + u)) and |c(r)/(r + u)| <= 2/|r + u| with |ρ| < 1 on the line.
  const double scale = std::exp(exponent) * sigma / (2.0 * kPi);
  const double bound = scale * std::sqrt(kPi) * (4.0 * c.n + 6.0) / (rStar + k.v);
  if (bound <= negligible) {
    if (small) *small = std::fabs(pole) <= negligible;
    return pole;
  }
  if (small) *small = false;

  const double width = (xi + k.v * t) / s;
  const double h = std::min(0.5, 2.0 * kPi * width / 40.0);
  const int n = static_cast<int>(std::ceil(6.3 / h));
  const double vu = k.v + k.u;
  auto phi = [&](double z) {
    const Complex r(rStar, sigma * z);
    const Complex inverse = Quotient(1.0, k.v + r);
    const Complex rho = (k.v - r) * inverse;
    const Complex rhoDifference = (-2.0 * k.v / vu) * inverse;
    return (c.difference(rho, rhoU) * rhoDifference + Quotient(c.at(rho), r + k.u)).real();
  };
  // e^(−(jh)²) by the recurrence w_j = w_(j−1)·q^(2j−1), q = e^(−h²).
  const double q = std::exp(-h * h);
  double weight = 1.0, factor = q;
  double sum = phi(0.0);
  for (int j = 1; j <= n; ++j) {
    weight *= factor;
    factor *= q * q;
    sum += 2.0 * weight * phi(j * h);
  }
  return pole + scale * h * sum;
}

double SemiInfiniteFirstType(const Column& k, double x, double t) {
  const double s = 2.0 * std::sqrt(k.D * t);
  return 0.5 * (E(-k.delta * x / (2.0 * k.D), (x - k.u * t) / s) +
                E((k.v + k.u) * x / (2.0 * k.D), (x + k.u * t) / s));
}

// 16-point Gauss-Legendre nodes and weights on [0, 1] (half of the symmetric set).
constexpr double kGaussNodes[8] = {0.0950125098376374402, 0.281603550779258913, 0.458016777657227386,
                                   0.617876244402643748,  0.755404408355003034, 0.865631202387831744,
                                   0.944575023073232576,  0.989400934991649933};
constexpr double kGaussWeights[8] = {0.189450610455068496, 0.182603415044923589, 0.169156519395002538,
                                     0.149595988816576732, 0.124628971255533872, 0.0951585116824927848,
                                     0.0622535239386478929, 0.0271524594117540949};

double SemiInfiniteThirdType(const Column& k, double x, double t) {
  Divide(1.0, k.v);  // the flux inflow needs a velocity
  const double s = 2.0 * std::sqrt(k.D * t);
  if (k.delta > 0.0) {  // the closed form, where its cancellation leaves more than ten digits
    const double vu = k.v + k.u;
    const double first = k.v / vu * E(-k.delta * x / (2.0 * k.D), (x - k.u * t) / s);
    const double a = 2.0 * k.v / vu * E(k.v * x / k.D - k.lambda * t, (x + k.v * t) / s);
    const double b = E((k.v + k.u) * x / (2.0 * k.D), (x + k.u * t) / s);
    const double c = first + k.v / k.delta * (a - b);
    if (4e-15 * (k.v / k.delta * (std::fabs(a) + std::fabs(b)) + first) <= 1e-10 * std::fabs(c)) return c;
  }
  if ((x + k.v * t) / s >= 3.0) return SteepestDescentInverse(k, x, t, x, Coefficient{1.0, 1, 0});

  const double vu = k.v + k.u;
  const double first = k.v / vu * E(-k.delta * x / (2.0 * k.D), (x - k.u * t) / s);
  // psi(w) = exp((v + w)x/2D)·erfc((x + wt)/s); the other two terms are (v/δ)·[(2v/(u+v))·e^−λt·psi(v) − psi(u)].
  auto psi = [&](double w) { return E((k.v + w) * x / (2.0 * k.D), (x + w * t) / s); };
  if (k.delta > 0.3 * k.v) {
    const double a = 2.0 * k.v / vu * E(k.v * x / k.D - k.lambda * t, (x + k.v * t) / s);
    return first + k.v / k.delta * (a - psi(k.u));
  }
  // With psi(u) = psi(v) + ∫psi': (v/δ)·[((2v/(u+v))·e^−λt − 1)·psi(v) − ∫psi'], where
  // ((2v/(u+v))·e^−λt − 1)/δ = −(u+v)t/4D·(1 − e^−λt)/λt − e^−λt/(u+v).
  auto slope = [&](double w) {  // psi'(w)
    const double b = (x + w * t) / s;
    return x / (2.0 * k.D) * psi(w) -
           2.0 * t / (s * std::sqrt(kPi)) * std::exp((k.v + w) * x / (2.0 * k.D) - b * b);
  };
  double mean = 0.0;  // mean of psi' over [v, u]
  for (int i = 0; i < 8; ++i) {
    const double d = 0.5 * k.delta * kGaussNodes[i];
    const double middle = k.v + 0.5 * k.delta;
    mean += 0.5 * kGaussWeights[i] * (slope(middle - d) + slope(middle + d));
  }
  const double lt = k.lambda * t;
  const double factor = -vu * t / (4.0 * k.D) * ExpRatio(lt) - std::exp(-lt) / vu;
  return first + k.v * (factor * psi(k.v) - mean);
}

// Steady state of the finite column: [exp(−δx/2D) + Q·exp(((v+u)x − 2uL)/2D)] / (denominator).
double FiniteSteadyNumerator(const Column& k, double length, double x) {
  const double Q = k.delta / (k.u + k.v);
  return std::exp(-k.delta * x / (2.0 * k.D)) + Q * std::exp(((k.v + k.u) * x - 2.0 * k.u * length) / (2.0 * k.D));
}

// Whether the reflections converge (and each along its line) at this point.
bool EarlyForTheColumn(const Column& k, double length, double x, double t) {
  const double s = 2.0 * std::sqrt(k.D * t);
  if (length / s < kContourWidth) return false;
  const double narrowest = std::min(2.0 * length - x, 2.0 * length + x) + k.v * t;
  return narrowest / s >= kContourWidth && x >= 0.0;
}

// The semi-infinite solution and its reflections: reflection j (1, 2, ...) comes from the distance
// (j + 1)L − x for odd j and jL + x for even j, with the coefficient (−1)^j·ρ^⌈j/2⌉ (first type) or
// (−1)^j·(1 + ρ)·ρ^j (third type).
double Reflected(const Column& k, double length, double x, double t, bool thirdType) {
  double total = thirdType ? SemiInfiniteThirdType(k, x, t) : SemiInfiniteFirstType(k, x, t);
  for (int j = 1; j <= kMaxReflections; ++j) {
    const bool odd = j % 2 == 1;
    const double xi = odd ? (j + 1) * length - x : j * length + x;
    const double sign = odd ? -1.0 : 1.0;
    const Coefficient c = thirdType ? Coefficient{sign, 1, j} : Coefficient{sign, 0, (j + 1) / 2};
    // Each reflection is smaller than the one before: once one is negligible, so are the rest.
    bool small = false;
    total += SteepestDescentInverse(k, x, t, xi, c, 1e-18 * std::fabs(total), &small);
    if (small) return total;
  }
  throw frame::RuntimeError(frame::ErrOverflow);
}

// The eigenfunction series Σ term(β_m)·exp(−β_m²·Dt/L²), summed until the envelope of the remaining terms,
// scaled by prefactor, falls below the tolerance against the steady part.
template <typename Term, typename Envelope>
double EigenSeries(const EigenvalueArray& roots, double tau, double prefactor, double steady, const Term& term,
                   const Envelope& envelope) {
  double sum = 0.0;
  for (int m = 1; m <= kMaxRoots; ++m) {
    const double b = roots[static_cast<size_t>(m)];
    const double decay = std::exp(-b * b * tau);
    sum += term(b) * decay;
    if (b * b * tau >= 1.0 && prefactor * envelope(b) * decay <= kSeriesTolerance * std::fabs(steady) + 1e-300)
      return sum;
  }
  throw frame::RuntimeError(frame::ErrOverflow);
}

// What the four solutions share: the rule at t = 0, the column's rates, a time with a square root, and
// a finite result.
template <typename Evaluate>
double Solved(const OneDimParams& p, double x, double t, const Evaluate& evaluate) {
  double c;
  if (AtTimeZero(x, t, c)) return c;
  const Column k = ColumnOf(p);
  CheckedSqrt(t);
  return drivers::Checked(evaluate(k));
}

}  // namespace

double Conc1DSemiInfiniteDirichlet(const OneDimParams& p, double x, double t) {
  return Solved(p, x, t, [&](const Column& k) { return SemiInfiniteFirstType(k, x, t); });
}

double Conc1DSemiInfiniteCauchy(const OneDimParams& p, double x, double t) {
  return Solved(p, x, t, [&](const Column& k) { return SemiInfiniteThirdType(k, x, t); });
}

double Conc1DFiniteDirichlet(const OneDimParams& p, double length, double x, double t, const EigenvalueArray& roots) {
  return Solved(p, x, t, [&](const Column& k) {
    Divide(1.0, length);
    if (EarlyForTheColumn(k, length, x, t)) return Reflected(k, length, x, t, false);

    const double aL = Divide(k.v, 2.0 * k.D) * length;
    const double decayL = Divide(k.lambda * length * length, k.D);
    const double Q = k.delta / (k.u + k.v);
    const double steady = FiniteSteadyNumerator(k, length, x) / (1.0 + Q * std::exp(-k.u * length / k.D));
    const double prefactor = 2.0 * CheckedExp(aL * x / length - k.v * k.v * t / (4.0 * k.D) - k.lambda * t);
    const double tau = k.D * t / (length * length);
    const double sum = EigenSeries(
        roots, tau, prefactor, steady,
        [&](double b) {
          const double b2 = b * b + aL * aL;
          return b * std::sin(b * x / length) * b2 / ((b2 + aL) * (b2 + decayL));
        },
        [&](double b) {
          const double b2 = b * b + aL * aL;
          return b * b2 / ((b2 + aL) * (b2 + decayL));
        });
    return steady - prefactor * sum;
  });
}

double Conc1DFiniteCauchy(const OneDimParams& p, double length, double x, double t, const EigenvalueArray& roots) {
  return Solved(p, x, t, [&](const Column& k) {
    Divide(1.0, length);
    Divide(1.0, k.v);
    if (EarlyForTheColumn(k, length, x, t)) return Reflected(k, length, x, t, true);

    const double aL = Divide(k.v, 2.0 * k.D) * length;
    const double vL = 2.0 * aL;
    const double decayL = Divide(k.lambda * length * length, k.D);
    const double Q = k.delta / (k.u + k.v);
    const double steady = 2.0 * k.v * FiniteSteadyNumerator(k, length, x) /
                          ((k.u + k.v) - Q * k.delta * std::exp(-k.u * length / k.D));
    const double prefactor = 2.0 * vL * CheckedExp(aL * x / length - k.v * k.v * t / (4.0 * k.D) - k.lambda * t);
    const double tau = k.D * t / (length * length);
    const double sum = EigenSeries(
        roots, tau, prefactor, steady,
        [&](double b) {
          const double b2 = b * b + aL * aL;
          return b * (b * std::cos(b * x / length) + aL * std::sin(b * x / length)) / ((b2 + vL) * (b2 + decayL));
        },
        [&](double b) {
          const double b2 = b * b + aL * aL;
          return b * (b + aL) / ((b2 + vL) * (b2 + decayL));
        });
    return steady - prefactor * sum;
  });
}

}  // namespace phrea
