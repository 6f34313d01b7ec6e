// The Gauss-Legendre points file glq.pts, read at the groundwater program's start and by
// phrea-calc: an accepted file gives 256 finite points.
#include <cmath>

#include "phrea/core/gausslegendre.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {

Outcome RunGaussPoints(const std::string& bytes) {
  InstallQuietMessages();
  const std::string input = ScratchPath("glq.pts");
  WriteBytes(input, bytes);
  phrea::GaussPoints weights{}, abscissas{};
  bool read = false;
  Outcome out = Guarded([&] { read = phrea::ReadGaussLegendrePoints(input, weights, abscissas); });
  if (!out.accepted || !read) return out;
  for (size_t p = 0; p < weights.size(); ++p)
    if (!std::isfinite(weights[p]) || !std::isfinite(abscissas[p]))
      return {true, 0, "point " + std::to_string(p + 1) + " is not finite"};
  return out;
}

}  // namespace orvane::fuzz
