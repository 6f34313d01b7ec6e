// Adaptive composite Gauss-Legendre quadrature: 10-point panels, each halved until its value and the sum of
// its two halves agree to its share of the tolerance. For smooth integrands whose features the caller's
// breakpoints locate (a peak, the ends of a window).
// Header-only; every kernel that includes it carries its own (hidden) copy.
#pragma once

#include <cmath>

namespace kernels {

namespace adaptive_detail {

constexpr double kNodes[5] = {0.148874338981631210885, 0.433395394129247190799, 0.679409568299024406234,
                              0.865063366688984510732, 0.973906528517171720078};
constexpr double kWeights[5] = {0.295524224714752870174, 0.269266719309996355091, 0.219086362515982043996,
                                0.149451349150580593146, 0.066671344308688137594};

template <typename F>
double gauss10(const F& f, double a, double b) {
  const double middle = 0.5 * (a + b), half = 0.5 * (b - a);
  double sum = 0.0;
  for (int i = 0; i < 5; ++i) sum += kWeights[i] * (f(middle - half * kNodes[i]) + f(middle + half * kNodes[i]));
  return sum * half;
}

}  // namespace adaptive_detail

// ∫ f over [breaks[0], breaks[count − 1]], the breakpoints ascending. The tolerance is the larger of
// relative·|first estimate| and absolute, shared among the panels by their length. A panel is halved at
// most kMaxDepth times; past kMaxPanels pending panels the rest are taken as they stand. A first
// estimate that is not finite is returned as it is.
template <typename F>
double adaptiveGauss(const F& f, const double* breaks, int count, double relative, double absolute) {
  using adaptive_detail::gauss10;
  constexpr int kMaxDepth = 30;
  constexpr int kMaxPanels = 256;
  struct Panel {
    double a, b, whole;
    int depth;
  };
  Panel stack[kMaxPanels];
  int top = 0;
  double estimate = 0.0;
  for (int i = 0; i + 1 < count && top < kMaxPanels; ++i) {
    if (!(breaks[i + 1] > breaks[i])) continue;
    stack[top] = {breaks[i], breaks[i + 1], gauss10(f, breaks[i], breaks[i + 1]), 0};
    estimate += stack[top].whole;
    ++top;
  }
  const double length = breaks[count - 1] - breaks[0];
  if (!(length > 0.0)) return 0.0;
  // An integrand that is not finite somewhere meets no tolerance: the integral is not finite either.
  if (!std::isfinite(estimate)) return estimate;
  const double tolerance = std::fmax(relative * std::fabs(estimate), absolute) / length;
  double total = 0.0;
  while (top > 0) {
    const Panel panel = stack[--top];
    const double middle = 0.5 * (panel.a + panel.b);
    const double left = gauss10(f, panel.a, middle), right = gauss10(f, middle, panel.b);
    const double both = left + right;
    if (std::fabs(both - panel.whole) <= tolerance * (panel.b - panel.a) || panel.depth >= kMaxDepth ||
        top + 2 > kMaxPanels || !std::isfinite(both)) {
      total += both;
      continue;
    }
    stack[top++] = {panel.a, middle, left, panel.depth + 1};
    stack[top++] = {middle, panel.b, right, panel.depth + 1};
  }
  return total;
}

}  // namespace kernels
