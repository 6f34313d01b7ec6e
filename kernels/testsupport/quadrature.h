// Test and benchmark support for the saturated-zone kernels: the 256-point Gauss-Legendre rule the
// program hands to the quadrature exports, and an adaptive Gauss-Kronrod integrator for independent
// reference values.
#pragma once

#include <array>
#include <cmath>

namespace kernel_testing {

struct GaussLegendre256 {
  std::array<double, 256> weights{};
  std::array<double, 256> nodes{};
};

// Nodes and weights on [-1, 1] by Newton's method on P_256, stored as +x, -x pairs like the
// program's points file.
inline GaussLegendre256 gaussLegendre256() {
  constexpr int n = 256;
  GaussLegendre256 rule;
  for (int i = 0; i < n / 2; ++i) {
    long double x = std::cos(3.14159265358979323846L * (i + 0.75L) / (n + 0.5L));
    long double derivative = 0.0L;
    for (int iteration = 0; iteration < 100; ++iteration) {
      long double p0 = 1.0L, p1 = x;
      for (int k = 2; k <= n; ++k) {
        const long double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      derivative = n * (x * p1 - p0) / (x * x - 1.0L);
      const long double dx = p1 / derivative;
      x -= dx;
      if (std::fabs(dx) < 1e-19L) break;
    }
    const long double w = 2.0L / ((1.0L - x * x) * derivative * derivative);
    rule.nodes[2 * i] = static_cast<double>(x);
    rule.nodes[2 * i + 1] = -static_cast<double>(x);
    rule.weights[2 * i] = static_cast<double>(w);
    rule.weights[2 * i + 1] = static_cast<double>(w);
  }
  return rule;
}

namespace detail {

// 7-point Gauss / 15-point Kronrod pair on [a, b]; returns the Kronrod value, error estimate in err.
template <typename F>
double kronrod15(const F& f, double a, double b, double& err) {
  static const double xk[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                               0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                               0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                               0.207784955007898467600689403773245, 0.0};
  static const double wk[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                               0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                               0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                               0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
  static const double wg[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                               0.381830050505118944950369775488975, 0.417959183673469387755102040816327};
  const double centre = 0.5 * (a + b);
  const double half = 0.5 * (b - a);
  const double fc = f(centre);
  double kronrod = wk[7] * fc;
  double gauss = wg[3] * fc;
  for (int j = 0; j < 7; ++j) {
    const double sum = f(centre - half * xk[j]) + f(centre + half * xk[j]);
    kronrod += wk[j] * sum;
    if (j % 2 == 1) gauss += wg[j / 2] * sum;
  }
  err = std::fabs((kronrod - gauss) * half);
  return kronrod * half;
}

template <typename F>
double adapt(const F& f, double a, double b, double tolerance, int depth) {
  double err;
  const double value = kronrod15(f, a, b, err);
  if (err <= tolerance || depth >= 60) return value;
  const double middle = 0.5 * (a + b);
  return adapt(f, a, middle, 0.5 * tolerance, depth + 1) + adapt(f, middle, b, 0.5 * tolerance, depth + 1);
}

}  // namespace detail

// ∫ f over [a, b] to about relativeTolerance of the integral's magnitude.
template <typename F>
double integrate(const F& f, double a, double b, double relativeTolerance = 1e-11) {
  constexpr int panels = 64;
  double rough = 0.0;
  for (int i = 0; i < panels; ++i) {
    double err;
    rough += std::fabs(detail::kronrod15(f, a + (b - a) * i / panels, a + (b - a) * (i + 1) / panels, err));
  }
  const double tolerance = relativeTolerance * rough / panels;
  double total = 0.0;
  for (int i = 0; i < panels; ++i) {
    total += detail::adapt(f, a + (b - a) * i / panels, a + (b - a) * (i + 1) / panels, tolerance, 0);
  }
  return total;
}

}  // namespace kernel_testing
