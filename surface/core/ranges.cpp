#include "surface/core/ranges.h"

#include "frame/basic.h"
#include "phrea/core/ranges.h"

namespace surface {

std::int16_t ParseRange(const std::string& text, double& minimum, double& maximum, double& interval,
                        double& constant) {
  return phrea::ParseRange(text, minimum, maximum, interval, constant);
}

std::string PlotFilePath(const std::string& folder) {
  std::string path = frame::Trim(folder);
  if (path.empty() || (path.back() != '/' && path.back() != '\\')) path += "/";
  return path + "surface.plt";
}

}  // namespace surface
