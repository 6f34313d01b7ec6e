#include "surface/core/surfacestate.h"

namespace surface {

SurfaceState& State() {
  static SurfaceState state;
  return state;
}

std::array<std::string, 9> BuildUnitTexts() {
  const std::string two = kSquared, three = kCubed;
  return {"cm" + two + "/s", "cm" + three + "/s", "m" + two + "/s", "m" + three + "/s", "m" + three + "/day",
          "m" + three,       "m" + three + "/yr", "kg/m" + three,   "kg/m" + two};
}

}  // namespace surface
