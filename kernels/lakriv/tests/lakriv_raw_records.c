/* Calls every record export of lakriv twice from C: once with the header struct filled by field
 * name, once with a raw byte buffer filled at the fixed offsets, and compares the results. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "lakriv.h"

static void putDouble(unsigned char* buffer, size_t offset, double value) {
  memcpy(buffer + offset, &value, sizeof value);
}

static void putFloat(unsigned char* buffer, size_t offset, float value) {
  memcpy(buffer + offset, &value, sizeof value);
}

/* As the windows write an option: a 16-bit value in the low two bytes, the high two bytes zero. */
static void putInt16AsInt32(unsigned char* buffer, size_t offset, int16_t value) {
  memcpy(buffer + offset, &value, sizeof value);
  memset(buffer + offset + 2, 0, 2);
}

static void putDoubles(unsigned char* buffer, const double* values, int count) {
  for (int i = 0; i < count; ++i) putDouble(buffer, (size_t)(8 * i), values[i]);
}

typedef struct {
  int compared;
  int mismatched;
  int notFinite;
  char firstMismatch[64];
} Tally;

static void check(Tally* tally, const char* name, double viaStruct, double viaBytes) {
  ++tally->compared;
  if (!isfinite(viaStruct)) ++tally->notFinite;
  if (memcmp(&viaStruct, &viaBytes, sizeof viaStruct) != 0) {
    if (tally->mismatched++ == 0) snprintf(tally->firstMismatch, sizeof tally->firstMismatch, "%s", name);
  }
}

/* Returns the number of mismatches; counts and the first mismatching export are written out. */
int lakrivRawRecordMismatches(int* compared, int* notFinite, char* firstMismatch, size_t size) {
  Tally tally;
  memset(&tally, 0, sizeof tally);
  unsigned char raw[128];

  static const float surfaceCodes[] = {3.3f, 3.7f, 3.12f, 3.1f};
  for (int i = 0; i < 4; ++i) {
    SurfaceDischargeParams s;
    s.PortLengthScale = 0.5;
    s.AmbientDensity = 1025;
    s.DensityDeficit = 20;
    s.DischargeVelocity = 1.2;
    s.PlumeDepth = 8;
    s.Distance = 40;
    s.HalfJetDiameter = 0.7;
    s.SolutionCode = surfaceCodes[i];
    const double v[] = {0.5, 1025, 20, 1.2, 8, 40, 0.7};
    memset(raw, 0xA5, sizeof raw);
    putDoubles(raw, v, 7);
    putFloat(raw, 56, surfaceCodes[i]);
    check(&tally, "getSurfacePD", getSurfacePD(&s),
          getSurfacePD((const SurfaceDischargeParams*)raw));
  }

  static const float submergedCodes[] = {3.16f, 3.17f};
  for (int i = 0; i < 2; ++i) {
    SubmergedDischargeParams s;
    s.PortDiameter = 0.3;
    s.AmbientDensity = 1025;
    s.DensityDeficit = 25;
    s.DischargeVelocity = 2.0;
    s.HeightAboveNozzle = 12;
    s.WaterDepth = 20;
    s.SolutionCode = submergedCodes[i];
    const double v[] = {0.3, 1025, 25, 2.0, 12, 20};
    memset(raw, 0xA5, sizeof raw);
    putDoubles(raw, v, 6);
    putFloat(raw, 48, submergedCodes[i]);
    const SubmergedDischargeParams* r = (const SubmergedDischargeParams*)raw;
    check(&tally, "getSubmergedPD", getSubmergedPD(&s), getSubmergedPD(r));
    check(&tally, "computeFo_sub", computeFo_sub(&s), computeFo_sub(r));
  }

  static const float multiportCodes[] = {3.21f, 3.22f, 3.23f, 3.25f, 3.26f};
  for (int i = 0; i < 5; ++i) {
    MultiportDiffuserParams s;
    s.PortDiameter = 0.2;
    s.PortSpacing = 3;
    s.AmbientDensity = 1025;
    s.DensityDeficit = 22;
    s.DischargeVelocity = 3;
    s.WaterDepth = 15;
    s.CrossflowVelocity = 0.3;
    s.DiffuserLength = 100;
    s.CrossflowCoefficient = 0.58;
    s.TotalDischarge = 2.5;
    s.ShallowStagnantCoefficient = 0.55;
    s.SolutionCode = multiportCodes[i];
    const double v[] = {0.2, 3, 1025, 22, 3, 15, 0.3, 100, 0.58, 2.5, 0.55};
    memset(raw, 0xA5, sizeof raw);
    putDoubles(raw, v, 11);
    putFloat(raw, 88, multiportCodes[i]);
    check(&tally, "getMultiportD", getMultiportD(&s),
          getMultiportD((const MultiportDiffuserParams*)raw));
  }

  for (int16_t type = 0; type <= 3; ++type) {
    RiverMixingParams s;
    s.InitialConcentration = 10;
    s.EffluentDischarge = 0.5;
    s.ReleasedMass = 100;
    s.Time = 3600;
    s.Decay = 1e-5;
    s.AmbientVelocity = 0.4;
    s.LongitudinalDispersion = 20;
    s.XCoordinate = 1300;
    s.DepthOrDuration = type == 3 ? 1800 : 2;
    s.RiverWidth = 30;
    s.ReleaseType = type;
    const double v[] = {10, 0.5, 100, 3600, 1e-5, 0.4, 20, 1300, type == 3 ? 1800 : 2, 30};
    memset(raw, 0xA5, sizeof raw);
    putDoubles(raw, v, 10);
    putInt16AsInt32(raw, 80, type);
    check(&tally, "rLongitudinalAdvection", rLongitudinalAdvection(&s),
          rLongitudinalAdvection((const RiverMixingParams*)raw));
  }

  {
    EstuaryParams s;
    s.InitialConcentration = 5;
    s.EffluentDischarge = 0.2;
    s.Decay = 1e-6;
    s.FreshWaterVelocity = 0.05;
    s.TidalDispersion = 50;
    s.XCoordinate = 3000;
    s.FreshWaterFlow = 40;
    s.UpstreamDistance = 10000;
    const double v[] = {5, 0.2, 1e-6, 0.05, 50, 3000, 40, 10000};
    memset(raw, 0xA5, sizeof raw);
    putDoubles(raw, v, 8);
    check(&tally, "rEstuary", rEstuary(&s), rEstuary((const EstuaryParams*)raw));
  }

  {
    OceanParams s;
    s.InitialConcentration = 100;
    s.EddyDiffusivity = 0.5;
    s.Decay = 1e-5;
    s.WaterVelocity = 0.1;
    s.OceanDepth = 30;
    s.OutfallWidth = 50;
    s.XCoordinate = 2000;
    s.YCoordinate = 10;
    const double v[] = {100, 0.5, 1e-5, 0.1, 30, 50, 2000, 10};
    memset(raw, 0xA5, sizeof raw);
    putDoubles(raw, v, 8);
    check(&tally, "rOceans", rOceans(&s), rOceans((const OceanParams*)raw));
  }

  {
    SmallLakeParams s;
    s.ReleaseConcentration = 3;
    s.CirculationRate = 2;
    s.Decay = 1e-6;
    s.NetThroughflow = 1.5;
    s.WaterBodyVolume = 1e6;
    s.Time = 86400;
    const double v[] = {3, 2, 1e-6, 1.5, 1e6, 86400};
    memset(raw, 0xA5, sizeof raw);
    putDoubles(raw, v, 6);
    check(&tally, "rSmallLakes", rSmallLakes(&s), rSmallLakes((const SmallLakeParams*)raw));
  }

  for (int16_t significant = 0; significant <= 1; ++significant) {
    TransverseMixingParams s;
    memset(&s, 0, sizeof s);
    s.InitialConcentration = 10;
    s.EffluentDischarge = 0.5;
    s.Decay = 1e-6;
    s.AmbientVelocity = 0.4;
    s.TransverseDiffusion = 0.05;
    s.XCoordinate = 500;
    s.RiverDepth = 2;
    s.SignificantSource = significant;
    s.RiverWidth = 30;
    s.YCoordinate = 5;
    s.YCoordinate2 = 12;
    const double head[] = {10, 0.5, 1e-6, 0.4, 0.05, 500, 2};
    memset(raw, 0xA5, sizeof raw); /* the padding at 60 keeps these bytes */
    putDoubles(raw, head, 7);
    putInt16AsInt32(raw, 56, significant);
    putDouble(raw, 64, 30);
    putDouble(raw, 72, 5);
    putDouble(raw, 80, 12);
    check(&tally, "rTransverseMixing", rTransverseMixing(&s),
          rTransverseMixing((const TransverseMixingParams*)raw));
  }

  {
    const double flows[] = {1, 2, 3};
    const double concentrations[] = {0.5, 0.25, 0.1};
    FletcherParams s;
    s.RiverFlow = 50;
    s.RadionuclideFlow = 0.2;
    s.RadionuclideConcentration = 7;
    s.Decay = 1e-6;
    s.RiverVelocity = 0.5;
    s.DownstreamDistance = 2000;
    s.DistributionCoefficient = 9;
    s.TributaryCount = 3;
    const double v[] = {50, 0.2, 7, 1e-6, 0.5, 2000, 9};
    memset(raw, 0xA5, sizeof raw);
    putDoubles(raw, v, 7);
    putInt16AsInt32(raw, 56, 3);
    check(&tally, "s_Fletcher", s_Fletcher(&s, flows, concentrations),
          s_Fletcher((const FletcherParams*)raw, flows, concentrations));
  }

  {
    SedimentEstuaryParams s;
    s.ReleasedActivity = 1000;
    s.DistributionCoefficient = 2;
    s.WaterLayerThickness = 5;
    s.SedimentLayerThickness = 0.1;
    s.WaterDiffusion = 30;
    s.SedimentDiffusion = 1;
    s.Time = 7200;
    s.XCoordinate = 1000;
    s.DownstreamVelocity = 0.2;
    s.BedVelocity = 0.01;
    s.Decay = 1e-6;
    s.VerticalVelocity = 1e-6;
    s.CrossSectionArea = 500;
    const double v[] = {1000, 2, 5, 0.1, 30, 1, 7200, 1000, 0.2, 0.01, 1e-6, 1e-6, 500};
    memset(raw, 0xA5, sizeof raw);
    putDoubles(raw, v, 13);
    check(&tally, "s_Estuaries", s_Estuaries(&s),
          s_Estuaries((const SedimentEstuaryParams*)raw));
  }

  {
    SedimentLakeParams s;
    s.ReleasedActivity = 1e6;
    s.WaterLayerThickness = 10;
    s.SedimentLayerThickness = 0.05;
    s.DirectTransferCoefficient = 1e-6;
    s.FreshWaterFlow = 5;
    s.SedimentationVelocity = 1e-7;
    s.Decay = 1e-7;
    s.DistributionCoefficient = 100;
    s.LakeVolume = 1e7;
    s.Time = 86400;
    const double v[] = {1e6, 10, 0.05, 1e-6, 5, 1e-7, 1e-7, 100, 1e7, 86400};
    memset(raw, 0xA5, sizeof raw);
    putDoubles(raw, v, 10);
    check(&tally, "s_Lakes", s_Lakes(&s), s_Lakes((const SedimentLakeParams*)raw));
  }

  *compared = tally.compared;
  *notFinite = tally.notFinite;
  snprintf(firstMismatch, size, "%s", tally.firstMismatch);
  return tally.mismatched;
}
