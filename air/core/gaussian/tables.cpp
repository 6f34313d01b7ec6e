#include "air/core/gaussian/tables.h"

#include <cstdint>

#include "kernels/dspread/dspread.h"
#include "platform/library.h"

namespace air::gaussian {

namespace {

using SigmaFn = decltype(::GetRuralSigY);

platform::Library& Dspread() {
  static platform::Library library("dspread");
  return library;
}

double Call(const char* name, double xKm, int stabilityClass) {
  return Dspread().Function<SigmaFn>(name)(xKm, static_cast<std::int32_t>(stabilityClass));
}

}  // namespace

double TableRuralSigmaY(double xKm, int c) { return Call("GetRuralSigY", xKm, c); }
double TableRuralSigmaZ(double xKm, int c) { return Call("GetRuralSigZ", xKm, c); }
double TableUrbanSigmaY(double xKm, int c) { return Call("GetUrbanSigY", xKm, c); }
double TableUrbanSigmaZ(double xKm, int c) { return Call("GetUrbanSigZ", xKm, c); }

}  // namespace air::gaussian
