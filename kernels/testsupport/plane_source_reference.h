// Independent reference values of the plane-source solutions (strip, Gaussian and patch sources, in an
// infinite aquifer or between no-flux walls), and the table of cases the kernel tests draw over the
// parameter space.
//
// The reference is the defining time integral ∫₀ᵗ L(τ)·G(τ) dτ, L the longitudinal kernel of a plane
// source and G the source's share across the flow, taken in σ = ln τ in long double by adaptive
// Gauss-Kronrod (quadrature.h), split at the integrand's peak, which a fine scan of its logarithm finds.
// Between walls G is the sum of the strip's reflections in both walls while the spread is below twice
// the width, and the cosine series, summed until its terms are below 1e-30, beyond.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "quadrature.h"

namespace kernel_testing {

using Long = long double;

constexpr Long kLongPi = 3.141592653589793238462643383279502884L;

// ½[erf((hi − y)/s) − erf((lo − y)/s)].
inline Long referenceStrip(Long y, Long lo, Long hi, Long s) {
  const Long a = (lo - y) / s, b = (hi - y) / s;
  if (a > 0) return (std::erfc(a) - std::erfc(b)) / 2;
  if (b < 0) return (std::erfc(-b) - std::erfc(-a)) / 2;
  return (std::erf(b) - std::erf(a)) / 2;
}

// The strip y1..y2 between walls lo and lo + width at spread 2√(Dτ).
inline Long referenceWalled(Long y, Long y1, Long y2, Long lo, Long width, Long d, Long tau) {
  const Long s = 2 * std::sqrt(d * tau);
  if (s < 2 * width) {
    Long sum = 0;
    const int images = 3 + static_cast<int>(std::ceil((12 * s + 4 * width) / (2 * width)));
    for (int k = -images; k <= images; ++k) {
      sum += referenceStrip(y, y1 + 2 * k * width, y2 + 2 * k * width, s);
      sum += referenceStrip(y, 2 * lo - y2 + 2 * k * width, 2 * lo - y1 + 2 * k * width, s);
    }
    return sum;
  }
  Long sum = (y2 - y1) / width;
  for (int n = 1;; ++n) {
    const Long pn = n * kLongPi / width;
    const Long decay = std::exp(-d * pn * pn * tau);
    sum += 2 * (std::sin(pn * (y2 - lo)) - std::sin(pn * (y1 - lo))) * std::cos(pn * (y - lo)) / (n * kLongPi) * decay;
    if (decay < 1e-30L) break;
  }
  return sum;
}

struct ReferenceFlow {
  Long x, v, dx, lambda;
};

// ∫₀ᵗ L(τ)·G(τ) dτ with L(τ) = x/(2√(πDx))·τ^(−3/2)·exp(−λτ − (x − vτ)²/4Dxτ), share(τ) = G(τ).
template <typename Share>
Long planeSourceReference(const ReferenceFlow& f, Long t, const Share& share) {
  const Long rho = f.x * f.x / (4 * f.dx);
  const Long lnFactor = std::log(std::fabs(f.x) / (2 * std::sqrt(kLongPi * f.dx)));
  auto logIntegrand = [&](Long sigma) -> Long {
    const Long tau = std::exp(sigma);
    const Long g = share(tau);
    if (!(g > 0)) return -HUGE_VALL;
    return lnFactor - sigma / 2 - (f.x - f.v * tau) * (f.x - f.v * tau) / (4 * f.dx * tau) - f.lambda * tau +
           std::log(g);
  };
  const Long end = std::log(t);
  // Below τ = ρ·e^-14 and x·e^-14/v the exponent has fallen by more than e^14 from its value at either.
  Long start = std::min(end, std::log(rho)) - 14;
  if (f.v > 0) start = std::min(start, std::log(std::fabs(f.x) / f.v) - 14);
  const int steps = 4000;
  Long best = -HUGE_VALL, peak = end;
  std::vector<Long> values(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    const Long sigma = start + (end - start) * i / steps;
    values[i] = logIntegrand(sigma);
    if (values[i] > best) best = values[i], peak = sigma;
  }
  // The peak to a hundredth of a step.
  const Long step = (end - start) / steps;
  for (Long sigma = std::max(start, peak - step); sigma <= std::min(end, peak + step); sigma += step / 100) {
    const Long value = logIntegrand(sigma);
    if (value > best) best = value, peak = sigma;
  }
  if (!(best > -HUGE_VALL)) return 0;
  int first = 0, last = steps;
  while (first < steps && values[first] < best - 80) ++first;
  while (last > 0 && values[last] < best - 80) --last;
  const Long lower = start + (end - start) * std::max(first - 1, 0) / steps;
  const Long upper = start + (end - start) * std::min(last + 1, steps) / steps;
  auto integrand = [&](Long sigma) {
    const Long v = logIntegrand(sigma);
    return v > -HUGE_VALL ? std::exp(v) : Long(0);
  };
  const Long sign = f.x < 0 ? -1 : 1;
  Long sum = 0;
  if (peak > lower) sum += integrateIn<Long>(integrand, lower, peak, 1e-12L, 8);
  if (upper > peak) sum += integrateIn<Long>(integrand, peak, upper, 1e-12L, 8);
  return sign * sum;
}

// One case of the table: retarded velocity, dispersion and loss rate, the source (centred on 0 across
// the flow, width along y, height along z, Gaussian sigma), the walls, and the point and time.
struct PlaneSourceCase {
  double v, dx, dy, dz, lambda;
  double width, height, sigma;
  double yLower, yUpper, zLower, zUpper;
  double t, x, y, z;
  const char* where;
};

// Cases over velocity 1e-3..10, Peclet vL/Dx 1e-2..1e4, Dy/Dx 1e-3..1, Dz/Dy 1e-2..1, retardation
// 1..100, decay none..λL/v = 1e2, source width 1e-3..0.5 L, times 1e-3..1e3 L/v, walls from just beside
// the source to a hundred widths away; the point at and near the source plane (x within 1e-5..1e-2 L),
// in the front, far ahead of it, behind it, at the source edges, beside and far beside the plume.
inline std::vector<PlaneSourceCase> planeSourceCases(int count, uint64_t seed) {
  std::mt19937_64 random(seed);
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  auto logUniform = [&](double a, double b) { return std::exp(uniform(std::log(a), std::log(b))); };
  std::vector<PlaneSourceCase> cases;
  const char* const places[] = {"near the source plane", "in the front",    "far ahead", "behind the front",
                                "at the source edge",    "beside the plume", "far beside"};
  for (int i = 0; i < count; ++i) {
    PlaneSourceCase c{};
    const double length = 10.0;
    const double retardation = logUniform(1, 100);
    const double velocity = logUniform(1e-3, 10);
    const double peclet = logUniform(1e-2, 1e4);
    const double dx = velocity * length / peclet;
    c.v = velocity / retardation;
    c.dx = dx / retardation;
    c.dy = c.dx * logUniform(1e-3, 1);
    c.dz = c.dy * logUniform(1e-2, 1);
    c.lambda = uniform(0, 1) < 0.25 ? 0.0 : logUniform(1e-6, 1e2) * velocity / length / retardation;
    c.width = length * logUniform(1e-3, 0.5);
    c.height = length * logUniform(1e-3, 0.5);
    c.sigma = c.width / 2;
    c.yLower = -c.width / 2 - c.width * logUniform(1e-2, 100);
    c.yUpper = c.width / 2 + c.width * logUniform(1e-2, 100);
    c.zLower = -c.height / 2 - c.height * logUniform(1e-2, 100);
    c.zUpper = c.height / 2 + c.height * logUniform(1e-2, 100);
    c.t = logUniform(1e-3, 1e3) * length / c.v;
    const double front = c.v * c.t, spreadX = 2 * std::sqrt(c.dx * c.t);
    const double spreadY = 2 * std::sqrt(c.dy * c.t), spreadZ = 2 * std::sqrt(c.dz * c.t);
    const int place = static_cast<int>(i % 7);
    c.where = places[place];
    c.y = uniform(-0.5, 0.5) * c.width;
    c.z = uniform(-0.5, 0.5) * c.height;
    switch (place) {
      case 0: c.x = length * logUniform(1e-5, 1e-2); break;
      case 1: c.x = std::max(front + uniform(-2, 2) * spreadX, length * 1e-4); break;
      case 2: c.x = front + spreadX * logUniform(2, 30); break;
      case 3: c.x = std::max(front - spreadX * logUniform(1, 30), length * 1e-3) * uniform(0.01, 1); break;
      case 4:
        c.x = length * logUniform(1e-4, 10);
        c.y = c.width / 2 * (1 + uniform(-1e-6, 1e-6));
        c.z = uniform(0, 1) < 0.5 ? -c.height / 2 : c.z;
        break;
      case 5:
        c.x = length * logUniform(1e-4, 10);
        c.y = c.width / 2 + spreadY * logUniform(0.1, 3);
        c.z = -c.height / 2 - spreadZ * logUniform(0.1, 3);
        break;
      default:
        c.x = length * logUniform(1e-4, 10);
        c.y = -c.width / 2 - spreadY * logUniform(3, 30);
        c.z = c.height / 2 + spreadZ * logUniform(0.5, 10);
        break;
    }
    c.y = std::min(std::max(c.y, c.yLower), c.yUpper);
    c.z = std::min(std::max(c.z, c.zLower), c.zUpper);
    cases.push_back(c);
  }
  return cases;
}

// Cases of the table with the walls moved: on each side at the source edge or 1e-3..10 L beyond it.
inline std::vector<PlaneSourceCase> walledCases(int count, uint64_t seed) {
  std::vector<PlaneSourceCase> cases = planeSourceCases(count, seed);
  std::mt19937_64 random(seed ^ 0x77a11);
  auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  auto gap = [&] { return uniform(0, 1) < 0.25 ? 0.0 : 10.0 * std::exp(uniform(std::log(1e-3), std::log(10.0))); };
  for (PlaneSourceCase& c : cases) {
    c.yLower = -c.width / 2 - gap(), c.yUpper = c.width / 2 + gap();
    c.zLower = -c.height / 2 - gap(), c.zUpper = c.height / 2 + gap();
    c.y = std::min(std::max(c.y, c.yLower), c.yUpper);
    c.z = std::min(std::max(c.z, c.zLower), c.zUpper);
  }
  return cases;
}

// Axes along the flow for the walled grids, by kind: straddling the source plane, starting on it, within
// 1e-5..1e-2 length scales of it, about the front (0.5..1.5 v·t), and far ahead of it (up to 4 v·t).
inline std::vector<double> walledAxisAlong(const PlaneSourceCase& c, int kind) {
  const double length = 10.0, front = c.v * c.t;
  switch (kind % 5) {
    case 0: return {-1e-2 * length, -1e-5 * length, 0.0, 1e-5 * length, 1e-3 * length, c.x};
    case 1: return {0.0, 0.25 * c.x, 0.5 * c.x, c.x};
    case 2: return {1e-5 * length, 1e-4 * length, 1e-3 * length, 1e-2 * length};
    case 3: return {0.5 * front, 0.75 * front, front, 1.25 * front, 1.5 * front};
    default: return {c.x, 2 * front, 3 * front, 4 * front};
  }
}

// Nodes across the flow of a walled grid: both walls, the source's edges, its centre, and beside the
// plume, spread 2√(Dτ) at the case's time, all within the walls.
inline std::vector<double> walledAxisAcross(double at, double size, double lower, double upper, double spread) {
  std::vector<double> axis = {at, lower, upper, -size / 2, size / 2, 0.0, size / 2 + 0.3 * spread,
                              -size / 2 - 3 * spread};
  for (double& u : axis) u = std::min(std::max(u, lower), upper);
  return axis;
}

// Reported cases far downstream at high Peclet numbers (1.9e3 and 4.1e3, x·v/Dx about 1e6) behind the
// front, at or near a wall a hundred source widths away, where a 256-point rule in τ^(1/4) that holds 12
// nodes in the peak's width is only good to about 1e-6. Given with the source off the centre, here moved
// to y = z = 0 with the walls and the point.
inline std::vector<PlaneSourceCase> reportedWallCases() {
  std::vector<PlaneSourceCase> cases;
  {
    PlaneSourceCase c{};
    const double sourceY = -0.30752343341352883;
    c.v = 0.0020515122602143589, c.dx = 1.0970184540926136e-6, c.dy = 9.0629223194160586e-7, c.dz = c.dy;
    c.width = 0.030353991633064722, c.height = 1.0, c.sigma = c.width / 2;
    c.yLower = -0.3227004292300612 - sourceY, c.yUpper = 3.0713867156483419 - sourceY;
    c.zLower = -0.5, c.zUpper = 0.5;
    c.t = 407581.32124601764, c.x = 584.12827377958536, c.y = c.yUpper;
    c.where = "far downstream at the far wall (2-D)";
    cases.push_back(c);
  }
  const double sourceY = 0.275162684340858, sourceZ = 0.97974764484994759;
  for (const auto& [x, y] : {std::pair{192.15457119198766, -0.55873876410123047}, {288.23185678798149, -0.727701}}) {
    PlaneSourceCase c{};
    c.v = 2.068639641632128, c.dx = 5.0607832284028996e-4, c.dy = 1.5023760283118295e-4, c.dz = 7.8261031099269551e-5;
    c.width = 0.0059746064228749247, c.height = 0.02210551395627372, c.sigma = c.width / 2;
    c.yLower = -1.0656247131726719 - sourceY, c.yUpper = 0.2860711510178387 - sourceY;
    c.zLower = 0.93158638616627287 - sourceZ, c.zUpper = 0.99180497829835401 - sourceZ;
    c.t = 153.17041127009702, c.x = x, c.y = y - sourceY, c.z = c.zLower;
    c.where = "far downstream beside the plume at the lower wall (3-D)";
    cases.push_back(c);
  }
  return cases;
}

// The rule of the comparisons between walls: within 1e-7 relative where the reference is above 1e-10, within
// 1e-11 absolute below.
inline double walledTolerance(double reference) {
  return std::fabs(reference) > 1e-10 ? 1e-7 * std::fabs(reference) : 1e-11;
}

// An axis of a grid across the flow through the coordinate `at` of a case's point, for a source of the given
// size centred on 0 between walls lower..upper, spread 2√(Dτ) at the case's time: `at` first, then the
// source's edges exactly and a hair inside and outside them, its centre, points beside and far beside the
// plume, and evenly spaced coordinates between the walls up to count in all, every one within the walls.
inline std::vector<double> gridAxis(double at, double size, double lower, double upper, double spread,
                                    size_t count) {
  const double edge = size / 2;
  std::vector<double> axis = {at, -edge, edge, edge * (1 + 1e-9), -edge * (1 - 1e-9), 0.0};
  for (double f : {0.3, 3.0, 30.0}) {
    axis.push_back(edge + f * spread);
    axis.push_back(-edge - f * spread);
  }
  const size_t fixedCount = axis.size();
  const double spaced = static_cast<double>(count - fixedCount);
  for (size_t i = fixedCount; i < count; ++i)
    axis.push_back(lower + (upper - lower) * (static_cast<double>(i - fixedCount) + 0.5) / spaced);
  for (double& u : axis) u = std::min(std::max(u, lower), upper);
  return axis;
}

// The axis along the flow: the case's x first, the source plane, near it, and downstream.
inline std::vector<double> gridAxisAlong(double x) { return {x, 0.0, 1e-3 * x, 0.3 * x, 3 * x, 30 * x}; }

// |grid − point| / |point|; 0 when both are 0, infinite when only the point is.
inline double relativeDifference(double grid, double point) {
  if (grid == point) return 0;
  return point == 0 ? HUGE_VAL : std::fabs(grid - point) / std::fabs(point);
}

// The rule of the comparisons: within 1e-6 relative where the reference is above 1e-10, within 1e-9
// absolute below.
inline double planeSourceTolerance(double reference) {
  return std::fabs(reference) > 1e-10 ? 1e-6 * std::fabs(reference) : 1e-9;
}

}  // namespace kernel_testing
