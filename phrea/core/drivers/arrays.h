// Program-wide result arrays of the groundwater drivers: doubles with a lower bound of 0 in every
// dimension (index 0 not used), redimensioned to zeros, the first index varying fastest in memory.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "base/arrays.h"

namespace phrea {

template <int N>
using DoubleArray = frame::CheckedArray<double, N>;

using DoubleVector = DoubleArray<1>;
using DoubleArray2 = DoubleArray<2>;
using DoubleArray3 = DoubleArray<3>;
using DoubleArray4 = DoubleArray<4>;
using DoubleArray5 = DoubleArray<5>;

}  // namespace phrea
