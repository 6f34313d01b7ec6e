// Checked arrays of the models: every index outside the bounds throws RuntimeError(9), the
// classic subscript fault.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "base/runtime_error.h"

namespace frame {

// (term 0..TermHigh(), chemical 0..ChemicalHigh()) doubles of the Monte Carlo term results.
class TermArray {
 public:
  // What ReDim keeps: nothing (all zero), or the values both bounds hold when the term bound is
  // unchanged (the box, landfill and volatilization models' rule).
  enum class OnReDim { Clear, KeepIfSameTerms };
  TermArray() = default;
  explicit TermArray(OnReDim onReDim) : onReDim_(onReDim) {}

  void ReDim(int termHigh, int chemicalHigh) { Resize(termHigh, chemicalHigh, onReDim_ == OnReDim::KeepIfSameTerms); }
  // New bounds keeping the values both bounds hold, whatever the term bound.
  void ReDimPreserve(int termHigh, int chemicalHigh) { Resize(termHigh, chemicalHigh, true, true); }
  // New bounds keeping the values both bounds hold while the term bound stays (another chemical
  // count keeps the common chemicals); with another term bound every value is zero.
  void ReDimKeepingTerms(int termHigh, int chemicalHigh) { Resize(termHigh, chemicalHigh, true); }
  bool Empty() const { return values_.empty(); }
  int TermHigh() const { return terms_ - 1; }
  int ChemicalHigh() const { return chemicals_ - 1; }
  double& operator()(int term, int chemical) { return values_[Offset(term, chemical)]; }
  double operator()(int term, int chemical) const { return values_[Offset(term, chemical)]; }
  double& At(int term, int chemical) { return (*this)(term, chemical); }
  double At(int term, int chemical) const { return (*this)(term, chemical); }
  // The value, or 0 for a term or chemical outside the bounds (a term not computed since N changed).
  double ValueOrZero(int term, int chemical) const {
    if (term < 0 || term >= terms_ || chemical < 0 || chemical >= chemicals_) return 0;
    return (*this)(term, chemical);
  }

 private:
  void Resize(int termHigh, int chemicalHigh, bool keep, bool anyTerms = false) {
    const int terms = termHigh < 0 ? 0 : termHigh + 1;
    const int chemicals = chemicalHigh < 0 ? 0 : chemicalHigh + 1;
    std::vector<double> values(static_cast<size_t>(terms) * static_cast<size_t>(chemicals), 0.0);
    if (keep && (anyTerms || terms == terms_))
      for (int t = 0; t < std::min(terms, terms_); ++t)
        for (int c = 0; c < std::min(chemicals, chemicals_); ++c)
          values[static_cast<size_t>(t) * static_cast<size_t>(chemicals) + static_cast<size_t>(c)] =
              values_[static_cast<size_t>(t) * static_cast<size_t>(chemicals_) + static_cast<size_t>(c)];
    terms_ = terms;
    chemicals_ = chemicals;
    values_ = std::move(values);
  }
  size_t Offset(int term, int chemical) const {
    if (term < 0 || term >= terms_ || chemical < 0 || chemical >= chemicals_) throw RuntimeError(ErrSubscript);
    return static_cast<size_t>(term) * static_cast<size_t>(chemicals_) + static_cast<size_t>(chemical);
  }
  OnReDim onReDim_ = OnReDim::Clear;
  int terms_ = 0;
  int chemicals_ = 0;
  std::vector<double> values_;
};

// An N-dimensional array with a lower bound of 0 in every dimension, redimensioned to zeros, the
// first index varying fastest in memory.
template <typename T, int N>
class CheckedArray {
 public:
  CheckedArray() { Redim(std::array<int, N>{}); }

  // Dimensions the array to (0..upper[0], 0..upper[1], ...), all zero.
  void Redim(const std::array<int, N>& upper) {
    size_t total = 1;
    for (int d = 0; d < N; ++d) {
      upper_[d] = upper[d] < 0 ? -1 : upper[d];
      total *= static_cast<size_t>(upper_[d] + 1);
    }
    values_.assign(total, T{});
  }
  template <typename... I>
  void Redim(I... upper) {
    static_assert(sizeof...(I) == N, "one bound per dimension");
    Redim(std::array<int, N>{static_cast<int>(upper)...});
  }

  // Upper bound of dimension d (1-based, as UBound).
  int UBound(int d = 1) const { return upper_[d - 1]; }

  template <typename... I>
  T& operator()(I... index) {
    return values_[Offset({static_cast<long>(index)...})];
  }
  template <typename... I>
  T operator()(I... index) const {
    return values_[Offset({static_cast<long>(index)...})];
  }

  // The element, or T{} when an index lies outside the bounds (for writers of arrays that may
  // belong to another model's calculation).
  template <typename... I>
  T At(I... index) const {
    const std::array<long, N> idx{static_cast<long>(index)...};
    for (int d = 0; d < N; ++d)
      if (idx[d] < 0 || idx[d] > upper_[d]) return T{};
    return values_[Offset(idx)];
  }

  // The place in Values() of the element at index, -1 when an index lies outside the bounds; Stride(d) the
  // distance there between neighbours along dimension d (1-based). For loops over a line of the array.
  template <typename... I>
  long Place(I... index) const {
    const std::array<long, N> idx{static_cast<long>(index)...};
    size_t offset = 0;
    size_t stride = 1;
    for (int d = 0; d < N; ++d) {
      if (idx[d] < 0 || idx[d] > upper_[d]) return -1;
      offset += static_cast<size_t>(idx[d]) * stride;
      stride *= static_cast<size_t>(upper_[d] + 1);
    }
    return static_cast<long>(offset);
  }
  size_t Stride(int d) const {
    size_t stride = 1;
    for (int k = 0; k < d - 1; ++k) stride *= static_cast<size_t>(upper_[k] + 1);
    return stride;
  }

  const std::vector<T>& Values() const { return values_; }
  T* Data() { return values_.data(); }
  bool operator==(const CheckedArray& o) const { return upper_ == o.upper_ && values_ == o.values_; }

 private:
  size_t Offset(const std::array<long, N>& index) const {
    size_t offset = 0;
    size_t stride = 1;
    for (int d = 0; d < N; ++d) {
      if (index[d] < 0 || index[d] > upper_[d]) throw RuntimeError(ErrSubscript);
      offset += static_cast<size_t>(index[d]) * stride;
      stride *= static_cast<size_t>(upper_[d] + 1);
    }
    return offset;
  }

  std::array<int, N> upper_{};
  std::vector<T> values_;
};

}  // namespace frame
