// Program-wide result arrays of the groundwater drivers: doubles with a lower bound of 0 in every
// dimension (index 0 not used), redimensioned to zeros, the first index varying fastest in memory.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "base/runtime_error.h"

namespace phrea {

template <int N>
class DoubleArray {
 public:
  DoubleArray() { Redim(std::array<int, N>{}); }

  // Dimensions the array to (0..upper[0], 0..upper[1], ...), all zero.
  void Redim(const std::array<int, N>& upper) {
    size_t total = 1;
    for (int d = 0; d < N; ++d) {
      upper_[d] = upper[d] < 0 ? -1 : upper[d];
      total *= static_cast<size_t>(upper_[d] + 1);
    }
    values_.assign(total, 0.0);
  }
  template <typename... I>
  void Redim(I... upper) {
    static_assert(sizeof...(I) == N, "one bound per dimension");
    Redim(std::array<int, N>{static_cast<int>(upper)...});
  }

  // Upper bound of dimension d (1-based, as UBound).
  int UBound(int d = 1) const { return upper_[d - 1]; }

  template <typename... I>
  double& operator()(I... index) {
    return values_[Offset({static_cast<long>(index)...})];
  }
  template <typename... I>
  double operator()(I... index) const {
    return values_[Offset({static_cast<long>(index)...})];
  }

  // The element, or 0 when an index lies outside the bounds (for writers of arrays that may belong
  // to another model's calculation).
  template <typename... I>
  double At(I... index) const {
    const std::array<long, N> idx{static_cast<long>(index)...};
    for (int d = 0; d < N; ++d)
      if (idx[d] < 0 || idx[d] > upper_[d]) return 0.0;
    return values_[Offset(idx)];
  }

  const std::vector<double>& Values() const { return values_; }
  bool operator==(const DoubleArray& o) const { return upper_ == o.upper_ && values_ == o.values_; }

 private:
  size_t Offset(const std::array<long, N>& index) const {
    size_t offset = 0;
    size_t stride = 1;
    for (int d = 0; d < N; ++d) {
      if (index[d] < 0 || index[d] > upper_[d]) throw frame::RuntimeError(frame::ErrSubscript);
      offset += static_cast<size_t>(index[d]) * stride;
      stride *= static_cast<size_t>(upper_[d] + 1);
    }
    return offset;
  }

  std::array<int, N> upper_{};
  std::vector<double> values_;
};

using DoubleVector = DoubleArray<1>;
using DoubleArray2 = DoubleArray<2>;
using DoubleArray3 = DoubleArray<3>;
using DoubleArray4 = DoubleArray<4>;
using DoubleArray5 = DoubleArray<5>;

}  // namespace phrea
