// Internals of the sampler that the shared library keeps hidden.
#pragma once

#include <cstdint>

namespace stochk {

// Sets the generator state as the run-time seed call does; no clock seeding follows. Tests reach it
// through the static build of the same sources.
void seedGenerator(uint32_t seed);

}  // namespace stochk
