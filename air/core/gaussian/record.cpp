#include <cstddef>

#include "air/core/gaussian/gaussian.h"
#include "base/runtime_error.h"

namespace air::gaussian {

namespace {
void CheckIndex(int value, int high) {
  if (value < 0 || value > high) throw frame::RuntimeError(9);
}
}  // namespace

void GaussianResultArray::ReDim(int x, int y, int z, int t, int chemicals) {
  grids_.clear();
  if (chemicals < 0) return;
  grids_.resize(static_cast<std::size_t>(chemicals) + 1);
  for (int n = 0; n <= chemicals; ++n) ReDimChemical(n, x, y, z, t);
}

void GaussianResultArray::ReDimChemical(int n, int x, int y, int z, int t) {
  if (n < 0) throw frame::RuntimeError(9);
  if (static_cast<std::size_t>(n) >= grids_.size()) grids_.resize(static_cast<std::size_t>(n) + 1);
  Grid& g = grids_[static_cast<std::size_t>(n)];
  const int highs[4] = {x, y, z, t};
  std::size_t size = 1;
  for (int a = 0; a < 4; ++a) {
    g.dims[a] = highs[a] < 0 ? -1 : highs[a];
    size *= static_cast<std::size_t>(g.dims[a] + 1);
  }
  g.values.assign(size, 0.0);
}

void GaussianResultArray::SetChemicalHigh(int chemicals) { grids_.resize(static_cast<std::size_t>(chemicals < 0 ? 0 : chemicals + 1)); }

void GaussianResultArray::Drop(int n) {
  if (n >= 0 && static_cast<std::size_t>(n) < grids_.size()) grids_[static_cast<std::size_t>(n)] = Grid{};
}

int GaussianResultArray::Count(int axis) const {
  if (axis == 4) return static_cast<int>(grids_.size()) - 1;
  int high = -1;
  for (const Grid& g : grids_)
    if (g.dims[axis] > high) high = g.dims[axis];
  return high;
}

int GaussianResultArray::Count(int axis, int n) const {
  if (n < 0 || static_cast<std::size_t>(n) >= grids_.size()) return -1;
  return grids_[static_cast<std::size_t>(n)].dims[axis];
}

bool GaussianResultArray::Holds(int n, int x, int y, int z, int t) const {
  return Count(0, n) == x && Count(1, n) == y && Count(2, n) == z && Count(3, n) == t;
}

double& GaussianResultArray::At(int i, int j, int k, int t, int n) {
  CheckIndex(n, static_cast<int>(grids_.size()) - 1);
  Grid& g = grids_[static_cast<std::size_t>(n)];
  const int index[4] = {i, j, k, t};
  std::size_t offset = 0;
  for (int a = 0; a < 4; ++a) {
    CheckIndex(index[a], g.dims[a]);
    offset = offset * static_cast<std::size_t>(g.dims[a] + 1) + static_cast<std::size_t>(index[a]);
  }
  return g.values[offset];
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
