#include "surface/core/ranges.h"

#include "base/text_utilities.h"

namespace surface {

std::string PlotFilePath(const std::string& folder) {
  return frame::PlotFilePath(folder, "surface.plt");
}

}  // namespace surface
