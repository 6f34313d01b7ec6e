// The dispersion-coefficient tables at every distance and class, each case under a deadline: inside
// 0.01..50 km a positive width that grows with the distance, outside it 0 (no value).
#include <chrono>
#include <cmath>
#include <vector>

#include "dspread.h"
#include "tests/support/bounded_call.h"
#include "tests/support/property.h"

namespace {

using orvane::property::LogUniform;
using orvane::property::WithEdges;
using orvane::testing::BoundedResult;
using orvane::testing::CallWithin;
using namespace std::chrono_literals;

ORVANE_PROPERTY(DspreadProperty, WidthsArePositiveAndGrowWithDistanceInsideTheTables, 400, ()) {
  const double x = *WithEdges(LogUniform(1e-3, 500.0), {0.01, 50.0, 0.0, -1.0});
  const double further = x * *LogUniform(1.0, 10.0);
  const int rural = *rc::gen::inRange(1, 7), urban = *rc::gen::inRange(1, 5);
  const BoundedResult r = CallWithin(1000ms, [&] {
    return std::vector<double>{GetRuralSigY(x, rural),       GetRuralSigZ(x, rural),       GetUrbanSigY(x, urban),
                               GetUrbanSigZ(x, urban),       GetRuralSigY(further, rural), GetRuralSigZ(further, rural),
                               GetUrbanSigY(further, urban), GetUrbanSigZ(further, urban)};
  });
  RC_ASSERT(r.Returned());
  const std::vector<double>& v = r.values;
  RC_LOG() << "x " << x << " further " << further << " classes " << rural << " " << urban << "\n";
  const bool inside = x >= 0.01 && x <= 50.0, furtherInside = further >= 0.01 && further <= 50.0;
  for (int i = 0; i < 4; ++i) {
    RC_ASSERT(std::isfinite(v[i]));
    if (inside) RC_ASSERT(v[i] > 0.0); else RC_ASSERT(v[i] == 0.0);
    if (furtherInside) RC_ASSERT(v[i + 4] > 0.0); else RC_ASSERT(v[i + 4] == 0.0);
    if (inside && furtherInside) RC_ASSERT(v[i + 4] >= v[i]);
  }
}

}  // namespace
