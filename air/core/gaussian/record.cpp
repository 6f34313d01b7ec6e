#include <cstddef>

#include "air/core/gaussian/gaussian.h"
#include "frame/runtime_error.h"

namespace air::gaussian {

namespace {
void CheckIndex(int value, int high) {
  if (value < 0 || value > high) throw frame::RuntimeError(9);
}
}  // namespace

void GaussianResultArray::ReDim(int x, int y, int z, int t, int chemicals) {
  const int highs[5] = {x, y, z, t, chemicals};
  std::size_t size = 1;
  for (int a = 0; a < 5; ++a) {
    dims_[a] = highs[a] < 0 ? -1 : highs[a];
    size *= static_cast<std::size_t>(dims_[a] + 1);
  }
  values_.assign(size, 0.0);
}

double& GaussianResultArray::At(int i, int j, int k, int t, int n) {
  const int index[5] = {i, j, k, t, n};
  std::size_t offset = 0;
  for (int a = 0; a < 5; ++a) {
    CheckIndex(index[a], dims_[a]);
    offset = offset * static_cast<std::size_t>(dims_[a] + 1) + static_cast<std::size_t>(index[a]);
  }
  return values_[offset];
}

void GaussianTermArray::ReDim(int terms, int chemicals) {
  terms_ = terms < 0 ? 0 : terms + 1;
  chemicals_ = chemicals < 0 ? 0 : chemicals + 1;
  values_.assign(static_cast<std::size_t>(terms_) * static_cast<std::size_t>(chemicals_), 0.0);
}

double& GaussianTermArray::At(int term, int n) {
  CheckIndex(term, terms_ - 1);
  CheckIndex(n, chemicals_ - 1);
  return values_[static_cast<std::size_t>(term) * static_cast<std::size_t>(chemicals_) + static_cast<std::size_t>(n)];
}

GaussianModelData& Gaussian() {
  static GaussianModelData data;
  return data;
}

GaussianRecord& RecordOf(int chemical) {
  auto& records = Gaussian().GaussianRecords;
  if (chemical < 0 || static_cast<std::size_t>(chemical) >= records.size()) throw frame::RuntimeError(9);
  return records[static_cast<std::size_t>(chemical)];
}

}  // namespace air::gaussian
