// Test and benchmark support for the saturated-zone kernels: the 256-point Gauss-Legendre rule the
// program hands to the quadrature exports, and an adaptive Gauss-Kronrod integrator for independent
// reference values.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "../common/saturated_common.h"

namespace kernel_testing {

struct GaussLegendre256 {
  std::array<double, 256> weights{};
  std::array<double, 256> nodes{};
};

// Nodes and weights on [-1, 1], stored as +x, -x pairs like the program's points file: the rule the
// kernels build for the exports that take none.
inline GaussLegendre256 gaussLegendre256() {
  const kernels::saturated::GaussLegendreRule& built = kernels::saturated::builtInRule();
  GaussLegendre256 rule;
  std::copy(built.weights, built.weights + rule.weights.size(), rule.weights.begin());
  std::copy(built.nodes, built.nodes + rule.nodes.size(), rule.nodes.begin());
  return rule;
}

namespace detail {

// 7-point Gauss / 15-point Kronrod pair on [a, b]; returns the Kronrod value, error estimate in err.
template <typename Real, typename F>
Real kronrod15(const F& f, Real a, Real b, Real& err) {
  static const Real xk[8] = {0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
                             0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
                             0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
                             0.207784955007898467600689403773245L, 0.0L};
  static const Real wk[8] = {0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
                             0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
                             0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
                             0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
  static const Real wg[4] = {0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
                             0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};
  const Real centre = (a + b) / 2;
  const Real half = (b - a) / 2;
  const Real fc = f(centre);
  Real kronrod = wk[7] * fc;
  Real gauss = wg[3] * fc;
  for (int j = 0; j < 7; ++j) {
    const Real sum = f(centre - half * xk[j]) + f(centre + half * xk[j]);
    kronrod += wk[j] * sum;
    if (j % 2 == 1) gauss += wg[j / 2] * sum;
  }
  err = std::fabs((kronrod - gauss) * half);
  return kronrod * half;
}

template <typename Real, typename F>
Real adapt(const F& f, Real a, Real b, Real tolerance, int depth) {
  Real err;
  const Real value = kronrod15<Real>(f, a, b, err);
  if (err <= tolerance || depth >= 60) return value;
  const Real middle = (a + b) / 2;
  return adapt<Real>(f, a, middle, tolerance / 2, depth + 1) + adapt<Real>(f, middle, b, tolerance / 2, depth + 1);
}

}  // namespace detail

// ∫ f over [a, b] to about relativeTolerance of the integral's magnitude, in the precision Real.
template <typename Real, typename F>
Real integrateIn(const F& f, Real a, Real b, Real relativeTolerance, int panels = 64) {
  Real rough = 0;
  for (int i = 0; i < panels; ++i) {
    Real err;
    rough += std::fabs(detail::kronrod15<Real>(f, a + (b - a) * i / panels, a + (b - a) * (i + 1) / panels, err));
  }
  const Real tolerance = relativeTolerance * rough / panels;
  Real total = 0;
  for (int i = 0; i < panels; ++i) {
    total += detail::adapt<Real>(f, a + (b - a) * i / panels, a + (b - a) * (i + 1) / panels, tolerance, 0);
  }
  return total;
}

// ∫ f over [a, b] to about relativeTolerance of the integral's magnitude.
template <typename F>
double integrate(const F& f, double a, double b, double relativeTolerance = 1e-11) {
  return integrateIn<double>(f, a, b, relativeTolerance);
}

}  // namespace kernel_testing
