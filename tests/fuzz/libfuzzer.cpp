// libFuzzer entry of one target (ORVANE_FUZZ_TARGET): a fault the target reports aborts, so that
// libFuzzer keeps the input as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const orvane::fuzz::Target* target = orvane::fuzz::FindTarget(ORVANE_FUZZ_TARGET);
  const orvane::fuzz::Outcome out = target->run(std::string(reinterpret_cast<const char*>(data), size));
  if (!out.fault.empty()) {
    std::fprintf(stderr, "orvane fuzz target %s: %s\n", ORVANE_FUZZ_TARGET, out.fault.c_str());
    std::abort();
  }
  return 0;
}
