// Arithmetic of the Gaussian engine with the run-time errors of the classic operators: a negative
// base to a fractional power is an illegal function call (5), a division by zero error 11.
#pragma once

#include <cmath>

#include "base/runtime_error.h"

namespace air::gaussian {

inline double Pow(double base, double exponent) {
  if (base < 0 && exponent != std::floor(exponent)) throw frame::RuntimeError(5);
  if (base == 0 && exponent < 0) throw frame::RuntimeError(11);
  return std::pow(base, exponent);
}

inline double Div(double a, double b) {
  if (b == 0) throw frame::RuntimeError(11);
  return a / b;
}

inline double Sqrt(double v) {
  if (v < 0) throw frame::RuntimeError(5);
  return std::sqrt(v);
}

inline double Log(double v) {
  if (v <= 0) throw frame::RuntimeError(5);
  return std::log(v);
}

}  // namespace air::gaussian
