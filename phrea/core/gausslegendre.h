// The points and weights of the 256-point Gauss-Legendre rule, read from glq.pts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace phrea {

// Position p (1..256) of the rule is element p-1: positions 2k-1 and 2k hold the k-th abscissa of
// the file and its negative, with the k-th weight in both.
using GaussPoints = std::array<double, 256>;

// The rule as a driver keeps it.
struct GaussLegendreData {
  int16_t KindCode = 0;
  GaussPoints GaussWeights{};
  GaussPoints GaussAbscissas{};
};

// Reads path: five header lines, then 128 abscissas and 128 weights as free-format numbers
// (separated by blanks, commas or line ends). Throws frame::RuntimeError: 53 for a missing file,
// 62 when the file ends before the 256th number, 13 for an item that is not a number.
bool ReadGaussLegendrePoints(const std::string& path, GaussPoints& weights, GaussPoints& abscissas);

}  // namespace phrea
