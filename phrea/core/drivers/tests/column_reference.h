// Independent reference values of the one-dimensional column solutions in quadruple precision
// (__float128, libquadmath): the semi-infinite closed forms evaluated as they stand (their cancellation
// is absorbed by the 34 digits), and the finite column and the decay chain by numerical inversion of
// their exact Laplace-domain solutions (no eigenvalues, no reflection series): the fixed Talbot rule, and the Bromwich integral on a
// straight line Re r = c of r = √(v² + 4D(p + λ)) by a fine trapezoidal rule, which keeps its digits at
// high Peclet numbers where the Talbot contour's terms grow like exp(vx/2D).
#pragma once

#include <quadmath.h>

#include <cstddef>
#include <vector>

namespace phrea::testing {

using Quad = __float128;
using QuadComplex = __complex128;

inline Quad QuadPi() { return acosq(Quad(-1)); }

inline QuadComplex QuadI() {
  QuadComplex i;
  __real__ i = 0;
  __imag__ i = 1;
  return i;
}

// exp(a)·erfc(b); beyond b = 26 by the asymptotic series with the exponents joined.
inline Quad QuadExErfc(Quad a, Quad b) {
  if (b < 0) return 2 * expq(a) - QuadExErfc(a, -b);
  if (b < 26) return expq(a) * erfcq(b);
  const Quad z = 1 / (2 * b * b);
  Quad term = 1, sum = 1;
  for (int n = 1; n < 200; ++n) {
    const Quad next = -term * (2 * n - 1) * z;
    if (fabsq(next) >= fabsq(term)) break;
    term = next;
    sum += term;
    if (fabsq(term) < Quad(1e-36) * fabsq(sum)) break;
  }
  return expq(a - b * b) * sum / (b * sqrtq(QuadPi()));
}

struct QuadColumn {
  Quad v, D, lambda;
};

inline Quad FirstTypeSemiInfinite(const QuadColumn& c, Quad x, Quad t) {
  const Quad u = sqrtq(c.v * c.v + 4 * c.lambda * c.D), s = 2 * sqrtq(c.D * t);
  return (QuadExErfc((c.v - u) * x / (2 * c.D), (x - u * t) / s) +
          QuadExErfc((c.v + u) * x / (2 * c.D), (x + u * t) / s)) / 2;
}

// The decay-free third-type solution.
inline Quad ThirdTypeWithoutDecay(Quad v, Quad D, Quad x, Quad t) {
  const Quad s = 2 * sqrtq(D * t), b1 = (x - v * t) / s;
  return erfcq(b1) / 2 + sqrtq(v * v * t / (QuadPi() * D)) * expq(-b1 * b1) -
         (1 + v * x / D + v * v * t / D) / 2 * QuadExErfc(v * x / D, (x + v * t) / s);
}

// The decay form v/(v+u)·E1 + v/(v−u)·E2 + v²/(2λD)·E3. Where its cancellation would eat the 34 digits
// (λt < 1e-8), the decay-free solution C0 with the first-order term of C(t) = e^−λt·C0(t) + λ∫e^−λτ·C0(τ)dτ,
// C0(t) − λ∫(C0(t) − C0(τ))dτ, the integral by Simpson's rule.
inline Quad ThirdTypeSemiInfinite(const QuadColumn& c, Quad x, Quad t) {
  if (c.lambda * t < Quad(1e-8)) {
    const Quad c0 = ThirdTypeWithoutDecay(c.v, c.D, x, t);
    if (c.lambda == 0) return c0;
    const int n = 2000;
    Quad sum = 0;
    for (int i = 0; i <= n; ++i) {
      const Quad tau = t * i / n;
      const Quad f = c0 - (i == 0 ? Quad(x == 0 ? 1 : 0) : ThirdTypeWithoutDecay(c.v, c.D, x, tau));
      sum += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
    }
    return c0 - c.lambda * sum * t / (3 * n);
  }
  const Quad s = 2 * sqrtq(c.D * t);
  const Quad u = sqrtq(c.v * c.v + 4 * c.lambda * c.D);
  return c.v / (c.v + u) * QuadExErfc((c.v - u) * x / (2 * c.D), (x - u * t) / s) +
         c.v / (c.v - u) * QuadExErfc((c.v + u) * x / (2 * c.D), (x + u * t) / s) +
         c.v * c.v / (2 * c.lambda * c.D) * QuadExErfc(c.v * x / c.D - c.lambda * t, (x + c.v * t) / s);
}

// Laplace transform of the finite-column solution (zero gradient at x = L) at p:
// (1/p)·g·[e^(m−·x) − ρ·e^((vx − r(2L−x))/2D)] / (1 − ρ^k·e^(−rL/D)), r = √(v² + 4D(p + λ)), ρ = (v − r)/(v + r),
// g = 1, k = 1 for the first-type inflow, g = 2v/(v + r), k = 2 for the third type.
inline QuadComplex FiniteColumnTransform(const QuadColumn& c, Quad length, Quad x, QuadComplex p, bool thirdType) {
  const QuadComplex r = csqrtq(c.v * c.v + 4 * c.D * (p + c.lambda));
  const QuadComplex rho = (c.v - r) / (c.v + r);
  const QuadComplex g = cexpq(-r * length / c.D);
  const QuadComplex inner = cexpq((c.v - r) * x / (2 * c.D)) - rho * cexpq((c.v * x - r * (2 * length - x)) / (2 * c.D));
  const QuadComplex front = thirdType ? 2 * c.v / (c.v + r) : QuadComplex(1);
  const QuadComplex den = 1 - (thirdType ? rho * rho : rho) * g;
  return front * inner / (den * p);
}

// The transform's exponent-free factor and its exponent t(r² − u²)/4D + (v − r)x/2D, for the line rule.
inline void FiniteColumnOnLine(const QuadColumn& c, Quad length, Quad x, Quad t, QuadComplex r, bool thirdType,
                               QuadComplex& factor, QuadComplex& exponent) {
  const Quad u2 = c.v * c.v + 4 * c.lambda * c.D;
  const QuadComplex p = (r * r - u2) / (4 * c.D);
  const QuadComplex rho = (c.v - r) / (c.v + r);
  const QuadComplex g = cexpq(-r * length / c.D);
  const QuadComplex front = thirdType ? 2 * c.v / (c.v + r) : QuadComplex(1);
  const QuadComplex den = 1 - (thirdType ? rho * rho : rho) * g;
  factor = front * (1 - rho * cexpq(-r * (length - x) / c.D)) / (den * p) * r / (2 * c.D);
  exponent = t * p + (c.v - r) * x / (2 * c.D);
}

// f(t) = (1/2πi)∫ e^(pt)·F(p)·(r/2D) dr on the line r = c + iy. The transform's only poles off the
// imaginary axis are r = u (p = 0) and r = −v, so the line may lie anywhere in Re r > 0 if the residue at
// r = u, the steady state, is added when the line passes left of it. The line is put at the saddle point
// x/t of the exponent, moved to at least three Gaussian widths σ = √(4D/t) from u and from the imaginary
// axis (costing at most e^9 of the 34 digits); trapezoidal rule with step σ/steps out to 12σ.
inline Quad FiniteColumnLine(const QuadColumn& c, Quad length, Quad x, Quad t, bool thirdType, int steps = 6) {
  const Quad u = sqrtq(c.v * c.v + 4 * c.lambda * c.D);
  const Quad sigma = sqrtq(4 * c.D / t);
  Quad line = x / t;
  if (line < 3 * sigma) line = 3 * sigma;
  if (fabsq(line - u) < 3 * sigma) line = (line < u && u - 3 * sigma >= 3 * sigma) ? u - 3 * sigma : u + 3 * sigma;
  const Quad h = sigma / steps;
  Quad sum = 0;
  for (int j = 0; j <= 12 * steps; ++j) {
    QuadComplex r = line;
    __imag__ r = j * h;
    QuadComplex factor, exponent;
    FiniteColumnOnLine(c, length, x, t, r, thirdType, factor, exponent);
    const Quad value = crealq(cexpq(exponent) * factor);
    sum += j == 0 ? value / 2 : value;
  }
  Quad result = sum * h / QuadPi();
  if (line < u) {  // residue at p = 0: the steady state
    const Quad rho = (c.v - u) / (c.v + u);
    const Quad front = thirdType ? 2 * c.v / (c.v + u) : Quad(1);
    result += front * (expq((c.v - u) * x / (2 * c.D)) - rho * expq((c.v * x - u * (2 * length - x)) / (2 * c.D))) /
              (1 - (thirdType ? rho * rho : rho) * expq(-u * length / c.D));
  }
  return result;
}

// Fixed Talbot inversion with m nodes.
// With r = 0 the contour's parameter is the usual 2m/5t; a larger r moves its crossing of the real axis
// towards the saddle point of a steep front, so that a small value keeps its relative digits.
template <typename Transform>
Quad TalbotInverse(const Transform& transform, Quad t, int m = 64, Quad r = 0) {
  if (r == 0) r = 2 * m / (5 * t);
  Quad sum = expq(r * t) * crealq(transform(QuadComplex(r))) / 2;
  for (int k = 1; k < m; ++k) {
    const Quad theta = k * QuadPi() / m;
    const Quad cot = cosq(theta) / sinq(theta);
    const QuadComplex p = r * theta * (cot + QuadI());
    const Quad sigma = theta + (theta * cot - 1) * cot;
    sum += crealq(cexpq(t * p) * transform(p) * (1 + QuadI() * sigma));
  }
  return r / m * sum;
}

inline Quad FiniteColumn(const QuadColumn& c, Quad length, Quad x, Quad t, bool thirdType, int m = 64, Quad r = 0) {
  return TalbotInverse([&](QuadComplex p) { return FiniteColumnTransform(c, length, x, p, thirdType); }, t, m, r);
}

// A decay chain R·C_t = D·C'' − v·C' − k_i·C_i + y_i·k_(i−1)·C_(i−1) in a semi-infinite column, zero
// initial concentration, an inflow of c0_i from t = 0 of the first type (C_i = c0_i at x = 0) or the
// third type (v·C_i − D·C_i' = v·c0_i). The decay rates differ; y[0] is not used.
struct QuadChain {
  Quad v, D, R;
  std::vector<Quad> k, y, c0;
  bool thirdType = false;
};

// Laplace transform of member i (from 0) at p. A member is a sum of the exponentials e^(r_j·x) of itself
// and its parents, r_j = (v − √(v² + 4D(R·p + k_j)))/2D: the member's equation gives the coefficient of
// a parent's exponential, a_ij = y_i·k_(i−1)·a_(i−1)j/(k_i − k_j), and the inflow condition its own.
inline QuadComplex ChainTransform(const QuadChain& c, size_t member, Quad x, QuadComplex p) {
  const size_t n = member + 1;
  std::vector<QuadComplex> r(n);
  for (size_t j = 0; j < n; ++j) r[j] = (c.v - csqrtq(c.v * c.v + 4 * c.D * (c.R * p + c.k[j]))) / (2 * c.D);
  std::vector<QuadComplex> previous, a;
  for (size_t i = 0; i < n; ++i) {
    a.assign(i + 1, QuadComplex(0));
    QuadComplex known = 0;  // the inflow condition's share of the parents' exponentials
    for (size_t j = 0; j < i; ++j) {
      a[j] = c.y[i] * c.k[i - 1] * previous[j] / (c.k[i] - c.k[j]);
      known += c.thirdType ? a[j] * (c.v - c.D * r[j]) : a[j];
    }
    a[i] = c.thirdType ? (c.v * c.c0[i] / p - known) / (c.v - c.D * r[i]) : c.c0[i] / p - known;
    previous = a;
  }
  QuadComplex value = 0;
  for (size_t j = 0; j < n; ++j) value += a[j] * cexpq(r[j] * x);
  return value;
}

inline Quad ChainMember(const QuadChain& c, size_t member, Quad x, Quad t, int m = 64) {
  return TalbotInverse([&](QuadComplex p) { return ChainTransform(c, member, x, p); }, t, m);
}

}  // namespace phrea::testing
