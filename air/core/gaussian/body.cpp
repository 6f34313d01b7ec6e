#include <cstddef>

#include "air/core/gaussian/gaussian.h"

namespace air::gaussian {

ModelBody GaussianModelBody() {
  ModelBody body;
  body.Dimension = [](int n) { Gaussian().GaussianRecords.resize(static_cast<std::size_t>(n < 0 ? 0 : n) + 1); };
  body.Clear = [] {
    GaussianModelData& g = Gaussian();
    g.GaussianRecords.clear();
    g.GaussianResults = GaussianResultArray{};
    g.GaussianTermResults = GaussianTermArray{};
    g.GaussianTermEmissions = GaussianTermArray{};
  };
  body.Snapshot = [] {
    const GaussianModelData copy = Gaussian();
    return [copy] { Gaussian() = copy; };
  };
  return body;
}

void InstallGaussianModel() { RegisterModelBody(Model::Gaussian, GaussianModelBody()); }

}  // namespace air::gaussian
