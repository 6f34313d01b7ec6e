#include "surface/core/ranges.h"

#include "base/basic.h"

namespace surface {

std::string PlotFilePath(const std::string& folder) {
  std::string path = frame::Trim(folder);
  if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += "/";
  return path + "surface.plt";
}

}  // namespace surface
