// Writes glq.pts: the 128 positive abscissas and their weights of the 256-point Gauss-Legendre
// rule, computed by Newton's method on the Legendre recurrence in extended precision.
// Usage: glqgen <output path>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "base/textfile.h"

namespace {

constexpr int kOrder = 256;

// P_n(x) and P_n'(x) by the three-term recurrence.
void Legendre(long double x, long double& p, long double& dp) {
  long double p0 = 1.0L, p1 = x;
  for (int k = 1; k < kOrder; ++k) {
    long double p2 = ((2 * k + 1) * x * p1 - k * p0) / (k + 1);
    p0 = p1;
    p1 = p2;
  }
  p = p1;
  dp = kOrder * (x * p1 - p0) / (x * x - 1.0L);
}

std::string Number(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.16e", value);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: glqgen <output path>\n");
    return 2;
  }
  const long double pi = 3.141592653589793238462643383279502884L;
  std::vector<double> nodes, weights;
  // Roots in ascending order: the i-th largest root lies near cos(pi (i - 1/4) / (n + 1/2)).
  for (int i = kOrder / 2; i >= 1; --i) {
    long double x = std::cos(pi * (i - 0.25L) / (kOrder + 0.5L));
    long double p = 0, dp = 1;
    for (int iter = 0; iter < 100; ++iter) {
      Legendre(x, p, dp);
      long double dx = p / dp;
      x -= dx;
      if (std::fabs(dx) <= 1e-19L) break;  // far below a double's resolution
    }
    Legendre(x, p, dp);
    nodes.push_back(static_cast<double>(x));
    weights.push_back(static_cast<double>(2.0L / ((1.0L - x * x) * dp * dp)));
  }
  try {
    frame::TextFileWriter file(argv[1]);
    file.WriteLine("Gauss-Legendre quadrature on [-1, 1], 256 points");
    file.WriteLine("The rule is symmetric: the file holds the non-negative half.");
    file.WriteLine("128 abscissas in ascending order follow,");
    file.WriteLine("then the 128 weights in the same order.");
    file.WriteLine("");
    for (double x : nodes) file.WriteLine(Number(x));
    for (double w : weights) file.WriteLine(Number(w));
    file.Commit();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glqgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
