// Adaptive composite Gauss-Legendre quadrature: 10-point panels; the panel whose value and the sum of its
// two halves differ most is halved next, until the differences of all panels together are within the
// tolerance of the present total. For smooth integrands whose features the caller's breakpoints locate
// (a peak, the ends of a window).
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

struct AdaptiveResult {
  double value;      // the best estimate of the integral
  double error;      // the sum of the panels' differences, an estimate of its error
  bool converged;    // the error is within the tolerance (false: the work bound was reached first)
  int evaluations;   // integrand evaluations spent
};

// ∫ f over [breaks[0], breaks[count − 1]], the breakpoints ascending (at most kMaxAdaptivePanels / 2 of
// them are used). Converged when the panels' differences add up to no more than the larger of
// relative·|total| and absolute; the absolute tolerance is also the floor below which a panel is not
// halved further. The work is bounded: at most kMaxAdaptivePanels panels, 40 evaluations a halving;
// when they are spent, or a panel is too short to halve, the best total is returned with converged false. A first pass that is not finite is returned as it is (not converged).
constexpr int kMaxAdaptivePanels = 1024;

template <typename F>
AdaptiveResult adaptiveGaussBounded(const F& f, const double* breaks, int count, double relative, double absolute) {
  using adaptive_detail::gauss10;
  struct Panel {
    double a, b, left, right, value, error;  // value = left + right, the sums over its two halves
  };
  Panel heap[kMaxAdaptivePanels];  // a max-heap on error
  int size = 0;
  AdaptiveResult result{0.0, 0.0, true, 0};
  auto siftUp = [&](int i) {
    while (i > 0) {
      const int parent = (i - 1) / 2;
      if (!(heap[parent].error < heap[i].error)) break;
      const Panel swap = heap[parent];
      heap[parent] = heap[i];
      heap[i] = swap;
      i = parent;
    }
  };
  auto siftDown = [&](int i) {
    for (;;) {
      const int left = 2 * i + 1, right = left + 1;
      int largest = i;
      if (left < size && heap[largest].error < heap[left].error) largest = left;
      if (right < size && heap[largest].error < heap[right].error) largest = right;
      if (largest == i) break;
      const Panel swap = heap[largest];
      heap[largest] = heap[i];
      heap[i] = swap;
      i = largest;
    }
  };
  // A panel with its two halves: the halves' sum is its value, the difference from the whole its error.
  auto assess = [&](double a, double b, double whole) {
    const double middle = 0.5 * (a + b);
    const double left = gauss10(f, a, middle), right = gauss10(f, middle, b);
    result.evaluations += 20;
    return Panel{a, b, left, right, left + right, std::fabs(left + right - whole)};
  };
  for (int i = 0; i + 1 < count && size < kMaxAdaptivePanels / 2; ++i) {
    if (!(breaks[i + 1] > breaks[i])) continue;
    const double whole = gauss10(f, breaks[i], breaks[i + 1]);
    result.evaluations += 10;
    heap[size] = assess(breaks[i], breaks[i + 1], whole);
    siftUp(size++);
  }
  double total = 0.0, error = 0.0;
  for (int i = 0; i < size; ++i) total += heap[i].value, error += heap[i].error;
  result.value = total, result.error = error;
  // An integrand that is not finite somewhere meets no tolerance: the integral is not finite either.
  if (!std::isfinite(total) || !std::isfinite(error)) {
    result.converged = false;
    return result;
  }
  const double floor = std::fmax(absolute, 0.0);
  for (;;) {
    if (error <= std::fmax(relative * std::fabs(total), floor)) break;
    const Panel worst = heap[0];
    const double middle = 0.5 * (worst.a + worst.b);
    // The work bound, a panel that can no longer be halved, or one whose error is below the floor.
    if (size + 1 > kMaxAdaptivePanels || !(middle > worst.a && middle < worst.b) || worst.error <= floor) {
      result.converged = false;
      break;
    }
    heap[0] = heap[--size];
    siftDown(0);
    const Panel halves[2] = {assess(worst.a, middle, worst.left), assess(middle, worst.b, worst.right)};
    total -= worst.value, error -= worst.error;
    for (const Panel& half : halves) {
      total += half.value, error += half.error;
      heap[size] = half;
      siftUp(size++);
    }
    if (!std::isfinite(total)) {
      result.converged = false;
      break;
    }
  }
  // Sum afresh: the running total carries the rounding of every exchange.
  total = 0.0, error = 0.0;
  for (int i = 0; i < size; ++i) total += heap[i].value, error += heap[i].error;
  result.value = total, result.error = error;
  return result;
}

// The value alone, for callers that accept the best estimate whatever the bound left.
template <typename F>
double adaptiveGauss(const F& f, const double* breaks, int count, double relative, double absolute) {
  return adaptiveGaussBounded(f, breaks, count, relative, absolute).value;
}

}  // namespace kernels
