// 1-based arrays of the graphing utility's plot data. Every index is checked: an index outside the
// array's bounds throws RuntimeError(9), the classic subscript fault.
#pragma once

#include <cstddef>
#include <vector>

#include "base/runtime_error.h"

namespace charvo1 {

// A vector addressed 1..Count() (slot 0 exists and is unused unless a caller uses it).
template <typename T>
class Array1 {
 public:
  Array1() = default;
  explicit Array1(int count) { Resize(count); }
  // Recreates the array with slots 0..count, all default values; a negative count gives no slot.
  void Resize(int count) { data_.assign(count < 0 ? 1 : static_cast<size_t>(count) + 1, T{}); }
  int Count() const { return static_cast<int>(data_.size()) - 1; }
  T& operator()(int i) { return data_.at(Check(i)); }
  const T& operator()(int i) const { return data_.at(Check(i)); }

 private:
  size_t Check(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= data_.size()) throw frame::RuntimeError(frame::ErrSubscript);
    return static_cast<size_t>(i);
  }
  std::vector<T> data_ = std::vector<T>(1);
};

// A two-subscript array (1..rows, 1..columns).
template <typename T>
class Array2 {
 public:
  Array2() = default;
  Array2(int rows, int columns) { Resize(rows, columns); }
  void Resize(int rows, int columns) {
    rows_ = rows < 0 ? 0 : rows;
    columns_ = columns < 0 ? 0 : columns;
    data_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), T{});
  }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  T& operator()(int r, int c) { return data_[Index(r, c)]; }
  const T& operator()(int r, int c) const { return data_[Index(r, c)]; }

 private:
  size_t Index(int r, int c) const {
    if (r < 1 || r > rows_ || c < 1 || c > columns_) throw frame::RuntimeError(frame::ErrSubscript);
    return static_cast<size_t>(r - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(c - 1);
  }
  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> data_;
};

// The four-subscript concentration array (x, y, z, t), each 1..its count.
class Array4 {
 public:
  Array4() = default;
  void Resize(int nx, int ny, int nz, int nt) {
    n_[0] = nx < 0 ? 0 : nx;
    n_[1] = ny < 0 ? 0 : ny;
    n_[2] = nz < 0 ? 0 : nz;
    n_[3] = nt < 0 ? 0 : nt;
    data_.assign(CellCount(nx, ny, nz, nt), 0.0);
  }
  // Number of cells of an array of these counts (negative counts count as 0).
  static size_t CellCount(int nx, int ny, int nz, int nt) {
    size_t n = 1;
    for (int c : {nx, ny, nz, nt}) n *= c < 0 ? 0 : static_cast<size_t>(c);
    return n;
  }
  int Count(int axis) const { return n_[axis]; }  // axis 0 x, 1 y, 2 z, 3 t
  double& operator()(int x, int y, int z, int t) { return data_[Index(x, y, z, t)]; }
  double operator()(int x, int y, int z, int t) const { return data_[Index(x, y, z, t)]; }

 private:
  size_t Index(int x, int y, int z, int t) const {
    const int i[4] = {x, y, z, t};
    size_t index = 0;
    for (int a = 0; a < 4; ++a) {
      if (i[a] < 1 || i[a] > n_[a]) throw frame::RuntimeError(frame::ErrSubscript);
      index = index * static_cast<size_t>(n_[a]) + static_cast<size_t>(i[a] - 1);
    }
    return index;
  }
  int n_[4] = {0, 0, 0, 0};
  std::vector<double> data_;
};

}  // namespace charvo1
