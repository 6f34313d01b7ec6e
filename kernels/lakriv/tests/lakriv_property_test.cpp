// The far-field and sediment solutions of the surface-water program over their whole valid range, each
// case under a deadline: rivers from slow to fast, dispersion over six decades, decay from none to fast,
// receptors from the outfall to far downstream (and upstream for the estuary), times early and late.
#include <chrono>
#include <cmath>
#include <vector>

#include "lakriv.h"
#include "tests/support/bounded_call.h"
#include "tests/support/property.h"

namespace {

using orvane::property::LogUniform;
using orvane::property::Uniform;
using orvane::property::WithEdges;
using orvane::testing::BoundedResult;
using orvane::testing::CallWithin;
using namespace std::chrono_literals;

double decay() { return *WithEdges(LogUniform(1e-9, 1e-2), {0.0}, 3); }

// A river: the continuous sources relative to Co lie in 0..1 and (infinite duration) only gain as time
// goes on; the steady and instantaneous ones are finite and ≥ 0.
ORVANE_PROPERTY(LakrivProperty, RiverSolutionsAnswerWithinASecondInsideTheirBounds, 300, ()) {
  RiverMixingParams p{};
  p.InitialConcentration = 1, p.EffluentDischarge = *LogUniform(1e-3, 1e2), p.ReleasedMass = *LogUniform(1e-3, 1e6);
  p.Decay = decay();
  p.AmbientVelocity = *LogUniform(1e-3, 5.0);
  p.LongitudinalDispersion = *LogUniform(1e-2, 1e4);
  p.RiverWidth = *LogUniform(1.0, 1e3);
  const double depth = *LogUniform(0.1, 50.0), duration = *LogUniform(1.0, 1e7);
  p.Time = *WithEdges(LogUniform(1e-2, 1e8), {1e-2, 1e8});
  const double reach = std::fmax(p.AmbientVelocity * p.Time, std::sqrt(4 * p.LongitudinalDispersion * p.Time));
  p.XCoordinate = *WithEdges(LogUniform(1e-3, 30.0), {0.0}) * reach;
  const BoundedResult r = CallWithin(1000ms, [&] {
    std::vector<double> v;
    for (int32_t type : {0, 1, 2, 3}) {
      RiverMixingParams q = p;
      q.ReleaseType = type;
      q.DepthOrDuration = type == 3 ? duration : depth;
      v.push_back(rLongitudinalAdvection(&q));
    }
    RiverMixingParams later = p;
    later.ReleaseType = 2, later.Time = 2 * p.Time;
    v.push_back(rLongitudinalAdvection(&later));
    return v;
  });
  RC_LOG() << "U " << p.AmbientVelocity << " Dx " << p.LongitudinalDispersion << " decay " << p.Decay << " t " << p.Time
           << " x " << p.XCoordinate << " duration " << duration << "\n";
  RC_ASSERT(r.Returned());
  const std::vector<double>& v = r.values;
  for (double c : v) {
    RC_ASSERT(std::isfinite(c));
    RC_ASSERT(c >= 0.0);
  }
  RC_ASSERT(v[2] <= 1.0 + 1e-12);
  RC_ASSERT(v[3] <= 1.0 + 1e-12);
  if (p.Decay == 0.0) RC_ASSERT(v[4] >= v[2] * (1 - 1e-12));
}

// An estuary never exceeds Co·Qo/QR downstream of its boundary; an ocean plume never exceeds Co and is
// symmetric about the outfall axis; a small lake stays below its steady value; the transverse mixing of a
// point source and of a band source is finite and ≥ 0; the sediment models are finite and ≥ 0.
ORVANE_PROPERTY(LakrivProperty, FarFieldAndSedimentSolutionsStayInsideTheirBounds, 300, ()) {
  EstuaryParams e{1, *LogUniform(1e-3, 1e2), decay(), *LogUniform(1e-4, 1.0), *LogUniform(1e-1, 1e4), 0,
                  *LogUniform(1e-1, 1e4), *LogUniform(1.0, 1e5)};
  e.XCoordinate = e.UpstreamDistance * *WithEdges(LogUniform(1e-4, 30.0), {0.0, 1.0});
  OceanParams o{1, *LogUniform(1e-3, 1e2), decay(), *LogUniform(1e-3, 2.0), *LogUniform(1.0, 1e3), *LogUniform(1.0, 1e3),
                *LogUniform(1e-3, 1e6), 0};
  o.YCoordinate = o.OutfallWidth * *WithEdges(Uniform(-30.0, 30.0), {0.0, 0.5, -0.5});
  SmallLakeParams l{1, *LogUniform(1e-3, 1e3), decay(), *LogUniform(1e-3, 1e3), *LogUniform(1e3, 1e10),
                    *WithEdges(LogUniform(1.0, 1e10), {0.0})};
  TransverseMixingParams t{};
  t.InitialConcentration = 1, t.EffluentDischarge = *LogUniform(1e-3, 1e2), t.Decay = decay();
  t.AmbientVelocity = *LogUniform(1e-3, 5.0), t.TransverseDiffusion = *LogUniform(1e-4, 10.0);
  t.RiverDepth = *LogUniform(0.1, 50.0), t.RiverWidth = *LogUniform(1.0, 1e3);
  t.XCoordinate = *LogUniform(1e-2, 1e7);
  t.YCoordinate = t.RiverWidth * *Uniform(0.0, 1.0), t.YCoordinate2 = t.RiverWidth * *Uniform(1e-3, 1.0);
  SedimentLakeParams s{1, *LogUniform(0.1, 100.0), *LogUniform(1e-3, 1.0), *LogUniform(1e-9, 1e-4), *LogUniform(1e-3, 1e3),
                       *LogUniform(1e-9, 1e-4), decay(), *LogUniform(1e-2, 1e4), *LogUniform(1e3, 1e10),
                       *LogUniform(1.0, 1e9)};
  const BoundedResult r = CallWithin(1000ms, [&] {
    OceanParams mirror = o;
    mirror.YCoordinate = -o.YCoordinate;
    TransverseMixingParams point = t, band = t;
    point.SignificantSource = 0, band.SignificantSource = 1;
    return std::vector<double>{rEstuary(&e), rOceans(&o), rOceans(&mirror), rSmallLakes(&l),
                               rTransverseMixing(&point), rTransverseMixing(&band), s_Lakes(&s)};
  });
  RC_LOG() << "estuary x " << e.XCoordinate << " L " << e.UpstreamDistance << "; ocean x " << o.XCoordinate << " y "
           << o.YCoordinate << "; lake t " << l.Time << "; transverse x " << t.XCoordinate << " y " << t.YCoordinate
           << " y2 " << t.YCoordinate2 << " W " << t.RiverWidth << "; sediment lake t " << s.Time << "\n";
  RC_ASSERT(r.Returned());
  const std::vector<double>& v = r.values;
  for (double c : v) {
    RC_ASSERT(std::isfinite(c));
    RC_ASSERT(c >= 0.0);
  }
  RC_ASSERT(v[0] <= e.InitialConcentration * e.EffluentDischarge / e.FreshWaterFlow * (1 + 1e-12));
  RC_ASSERT(v[1] <= o.InitialConcentration * (1 + 1e-12));
  RC_ASSERT(v[1] == v[2]);
  RC_ASSERT(v[3] <= l.CirculationRate * l.ReleaseConcentration / (l.NetThroughflow + l.WaterBodyVolume * l.Decay) *
                        (1 + 1e-12));
}

}  // namespace
