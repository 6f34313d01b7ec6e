// lakriv: surface-water solutions. Near-field dilution of surface, submerged and multiport discharges;
// far-field concentrations in rivers, estuaries, oceans and small lakes; sediment models.
// Records are fixed byte layouts shared with the surface program; the library only reads them.
// Densities kg/m³, lengths m, velocities m/s, flows m³/s; one consistent unit set per record.
#ifndef ORVANE_KERNELS_LAKRIV_H
#define ORVANE_KERNELS_LAKRIV_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#include "../common/kernel_export.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 1)

// Near-field solution codes are Singles and compared as such (3.1 is the float nearest 3.1).

typedef struct SurfaceDischargeParams {
  double PortLengthScale;    // l0
  double AmbientDensity;     // rho0
  double DensityDeficit;     // delta rho
  double DischargeVelocity;  // U0
  double PlumeDepth;         // H
  double Distance;           // x
  double HalfJetDiameter;    // D
  float SolutionCode;        // 3.3 deep, 3.7 shallow, 3.12 no buoyancy, 3.1 strong crossflow
} SurfaceDischargeParams;

typedef struct SubmergedDischargeParams {
  double PortDiameter;       // D
  double AmbientDensity;     // rho0
  double DensityDeficit;     // delta rho
  double DischargeVelocity;  // U0
  double HeightAboveNozzle;  // z (deep water)
  double WaterDepth;         // H (shallow water)
  float SolutionCode;        // 3.16 deep, 3.17 shallow
} SubmergedDischargeParams;

typedef struct MultiportDiffuserParams {
  double PortDiameter;                // D
  double PortSpacing;                 // l
  double AmbientDensity;              // rho0
  double DensityDeficit;              // delta rho
  double DischargeVelocity;           // U0
  double WaterDepth;                  // H
  double CrossflowVelocity;           // Ua
  double DiffuserLength;              // Ld
  double CrossflowCoefficient;        // strong-crossflow coefficient (0.58)
  double TotalDischarge;              // Q0
  double ShallowStagnantCoefficient;  // shallow stagnant coefficient (0.55)
  float SolutionCode;  // 3.21 deep stagnant, 3.22 deep crossflow, 3.23 strong crossflow,
                       // 3.25 shallow stagnant, 3.26 shallow crossflow
} MultiportDiffuserParams;

typedef struct RiverMixingParams {
  double InitialConcentration;    // Co (types 0, 2, 3)
  double EffluentDischarge;       // Qo (type 0)
  double ReleasedMass;            // Mo (type 1)
  double Time;                    // t (types 1, 2, 3)
  double Decay;                   // lambda
  double AmbientVelocity;         // U
  double LongitudinalDispersion;  // Dx
  double XCoordinate;             // x
  double DepthOrDuration;         // depth H (types 0, 1) or source duration T (type 3)
  double RiverWidth;              // W (types 0, 1)
  int32_t ReleaseType;  // 0 steady, 1 instantaneous, 2 continuous infinite, other finite duration
} RiverMixingParams;

typedef struct EstuaryParams {
  double InitialConcentration;  // Co
  double EffluentDischarge;     // Qo
  double Decay;                 // lambda
  double FreshWaterVelocity;    // Vf
  double TidalDispersion;       // DT
  double XCoordinate;           // x
  double FreshWaterFlow;        // QR
  double UpstreamDistance;      // L
} EstuaryParams;

typedef struct OceanParams {
  double InitialConcentration;  // Co
  double EddyDiffusivity;       // Dy
  double Decay;                 // lambda
  double WaterVelocity;         // V
  double OceanDepth;            // h
  double OutfallWidth;          // b
  double XCoordinate;           // x
  double YCoordinate;           // y
} OceanParams;

typedef struct SmallLakeParams {
  double ReleaseConcentration;  // Co
  double CirculationRate;       // qo
  double Decay;                 // lambda
  double NetThroughflow;        // q
  double WaterBodyVolume;       // V
  double Time;                  // t
} SmallLakeParams;

typedef struct TransverseMixingParams {
  double InitialConcentration;  // Co
  double EffluentDischarge;     // Qo
  double Decay;                 // lambda
  double AmbientVelocity;       // U
  double TransverseDiffusion;   // Dy
  double XCoordinate;           // x
  double RiverDepth;            // H
  int32_t SignificantSource;    // 0 insignificant source dimensions, otherwise significant
  uint8_t Padding60[4];
  double RiverWidth;   // W
  double YCoordinate;  // y
  double YCoordinate2; // y2
} TransverseMixingParams;

typedef struct FletcherParams {
  double RiverFlow;                  // Qr
  double RadionuclideFlow;           // Qx
  double RadionuclideConcentration;  // Cx
  double Decay;                      // lambda
  double RiverVelocity;              // V
  double DownstreamDistance;         // dx
  double DistributionCoefficient;    // Kd (not read)
  int32_t TributaryCount;            // n
} FletcherParams;

typedef struct SedimentEstuaryParams {
  double ReleasedActivity;         // M1
  double DistributionCoefficient;  // Kd, the sediment-to-water partition factor
  double WaterLayerThickness;      // d1
  double SedimentLayerThickness;   // d2
  double WaterDiffusion;           // Dw
  double SedimentDiffusion;        // Ds
  double Time;                     // t
  double XCoordinate;              // x
  double DownstreamVelocity;       // V
  double BedVelocity;              // Ub
  double Decay;                    // lambda
  double VerticalVelocity;         // Vz
  double CrossSectionArea;         // A
} SedimentEstuaryParams;

typedef struct SedimentLakeParams {
  double ReleasedActivity;           // M1
  double WaterLayerThickness;        // d1
  double SedimentLayerThickness;     // d2
  double DirectTransferCoefficient;  // Kf: water-bed exchange
  double FreshWaterFlow;             // q
  double SedimentationVelocity;      // V: deposition and burial
  double Decay;                      // lambda
  double DistributionCoefficient;    // Kd
  double LakeVolume;                 // Vol
  double Time;                       // t
} SedimentLakeParams;

#pragma pack(pop)

#define LAKRIV_AT(type, field, offset) \
  static_assert(offsetof(type, field) == (offset), #type "." #field " offset")

static_assert(sizeof(SurfaceDischargeParams) == 60, "SurfaceDischargeParams size");
LAKRIV_AT(SurfaceDischargeParams, PortLengthScale, 0);
LAKRIV_AT(SurfaceDischargeParams, AmbientDensity, 8);
LAKRIV_AT(SurfaceDischargeParams, DensityDeficit, 16);
LAKRIV_AT(SurfaceDischargeParams, DischargeVelocity, 24);
LAKRIV_AT(SurfaceDischargeParams, PlumeDepth, 32);
LAKRIV_AT(SurfaceDischargeParams, Distance, 40);
LAKRIV_AT(SurfaceDischargeParams, HalfJetDiameter, 48);
LAKRIV_AT(SurfaceDischargeParams, SolutionCode, 56);

static_assert(sizeof(SubmergedDischargeParams) == 52, "SubmergedDischargeParams size");
LAKRIV_AT(SubmergedDischargeParams, PortDiameter, 0);
LAKRIV_AT(SubmergedDischargeParams, AmbientDensity, 8);
LAKRIV_AT(SubmergedDischargeParams, DensityDeficit, 16);
LAKRIV_AT(SubmergedDischargeParams, DischargeVelocity, 24);
LAKRIV_AT(SubmergedDischargeParams, HeightAboveNozzle, 32);
LAKRIV_AT(SubmergedDischargeParams, WaterDepth, 40);
LAKRIV_AT(SubmergedDischargeParams, SolutionCode, 48);

static_assert(sizeof(MultiportDiffuserParams) == 92, "MultiportDiffuserParams size");
LAKRIV_AT(MultiportDiffuserParams, PortDiameter, 0);
LAKRIV_AT(MultiportDiffuserParams, PortSpacing, 8);
LAKRIV_AT(MultiportDiffuserParams, AmbientDensity, 16);
LAKRIV_AT(MultiportDiffuserParams, DensityDeficit, 24);
LAKRIV_AT(MultiportDiffuserParams, DischargeVelocity, 32);
LAKRIV_AT(MultiportDiffuserParams, WaterDepth, 40);
LAKRIV_AT(MultiportDiffuserParams, CrossflowVelocity, 48);
LAKRIV_AT(MultiportDiffuserParams, DiffuserLength, 56);
LAKRIV_AT(MultiportDiffuserParams, CrossflowCoefficient, 64);
LAKRIV_AT(MultiportDiffuserParams, TotalDischarge, 72);
LAKRIV_AT(MultiportDiffuserParams, ShallowStagnantCoefficient, 80);
LAKRIV_AT(MultiportDiffuserParams, SolutionCode, 88);

static_assert(sizeof(RiverMixingParams) == 84, "RiverMixingParams size");
LAKRIV_AT(RiverMixingParams, InitialConcentration, 0);
LAKRIV_AT(RiverMixingParams, EffluentDischarge, 8);
LAKRIV_AT(RiverMixingParams, ReleasedMass, 16);
LAKRIV_AT(RiverMixingParams, Time, 24);
LAKRIV_AT(RiverMixingParams, Decay, 32);
LAKRIV_AT(RiverMixingParams, AmbientVelocity, 40);
LAKRIV_AT(RiverMixingParams, LongitudinalDispersion, 48);
LAKRIV_AT(RiverMixingParams, XCoordinate, 56);
LAKRIV_AT(RiverMixingParams, DepthOrDuration, 64);
LAKRIV_AT(RiverMixingParams, RiverWidth, 72);
LAKRIV_AT(RiverMixingParams, ReleaseType, 80);

static_assert(sizeof(EstuaryParams) == 64, "EstuaryParams size");
LAKRIV_AT(EstuaryParams, InitialConcentration, 0);
LAKRIV_AT(EstuaryParams, EffluentDischarge, 8);
LAKRIV_AT(EstuaryParams, Decay, 16);
LAKRIV_AT(EstuaryParams, FreshWaterVelocity, 24);
LAKRIV_AT(EstuaryParams, TidalDispersion, 32);
LAKRIV_AT(EstuaryParams, XCoordinate, 40);
LAKRIV_AT(EstuaryParams, FreshWaterFlow, 48);
LAKRIV_AT(EstuaryParams, UpstreamDistance, 56);

static_assert(sizeof(OceanParams) == 64, "OceanParams size");
LAKRIV_AT(OceanParams, InitialConcentration, 0);
LAKRIV_AT(OceanParams, EddyDiffusivity, 8);
LAKRIV_AT(OceanParams, Decay, 16);
LAKRIV_AT(OceanParams, WaterVelocity, 24);
LAKRIV_AT(OceanParams, OceanDepth, 32);
LAKRIV_AT(OceanParams, OutfallWidth, 40);
LAKRIV_AT(OceanParams, XCoordinate, 48);
LAKRIV_AT(OceanParams, YCoordinate, 56);

static_assert(sizeof(SmallLakeParams) == 48, "SmallLakeParams size");
LAKRIV_AT(SmallLakeParams, ReleaseConcentration, 0);
LAKRIV_AT(SmallLakeParams, CirculationRate, 8);
LAKRIV_AT(SmallLakeParams, Decay, 16);
LAKRIV_AT(SmallLakeParams, NetThroughflow, 24);
LAKRIV_AT(SmallLakeParams, WaterBodyVolume, 32);
LAKRIV_AT(SmallLakeParams, Time, 40);

static_assert(sizeof(TransverseMixingParams) == 88, "TransverseMixingParams size");
LAKRIV_AT(TransverseMixingParams, InitialConcentration, 0);
LAKRIV_AT(TransverseMixingParams, EffluentDischarge, 8);
LAKRIV_AT(TransverseMixingParams, Decay, 16);
LAKRIV_AT(TransverseMixingParams, AmbientVelocity, 24);
LAKRIV_AT(TransverseMixingParams, TransverseDiffusion, 32);
LAKRIV_AT(TransverseMixingParams, XCoordinate, 40);
LAKRIV_AT(TransverseMixingParams, RiverDepth, 48);
LAKRIV_AT(TransverseMixingParams, SignificantSource, 56);
LAKRIV_AT(TransverseMixingParams, Padding60, 60);
LAKRIV_AT(TransverseMixingParams, RiverWidth, 64);
LAKRIV_AT(TransverseMixingParams, YCoordinate, 72);
LAKRIV_AT(TransverseMixingParams, YCoordinate2, 80);

static_assert(sizeof(FletcherParams) == 60, "FletcherParams size");
LAKRIV_AT(FletcherParams, RiverFlow, 0);
LAKRIV_AT(FletcherParams, RadionuclideFlow, 8);
LAKRIV_AT(FletcherParams, RadionuclideConcentration, 16);
LAKRIV_AT(FletcherParams, Decay, 24);
LAKRIV_AT(FletcherParams, RiverVelocity, 32);
LAKRIV_AT(FletcherParams, DownstreamDistance, 40);
LAKRIV_AT(FletcherParams, DistributionCoefficient, 48);
LAKRIV_AT(FletcherParams, TributaryCount, 56);

static_assert(sizeof(SedimentEstuaryParams) == 104, "SedimentEstuaryParams size");
LAKRIV_AT(SedimentEstuaryParams, ReleasedActivity, 0);
LAKRIV_AT(SedimentEstuaryParams, DistributionCoefficient, 8);
LAKRIV_AT(SedimentEstuaryParams, WaterLayerThickness, 16);
LAKRIV_AT(SedimentEstuaryParams, SedimentLayerThickness, 24);
LAKRIV_AT(SedimentEstuaryParams, WaterDiffusion, 32);
LAKRIV_AT(SedimentEstuaryParams, SedimentDiffusion, 40);
LAKRIV_AT(SedimentEstuaryParams, Time, 48);
LAKRIV_AT(SedimentEstuaryParams, XCoordinate, 56);
LAKRIV_AT(SedimentEstuaryParams, DownstreamVelocity, 64);
LAKRIV_AT(SedimentEstuaryParams, BedVelocity, 72);
LAKRIV_AT(SedimentEstuaryParams, Decay, 80);
LAKRIV_AT(SedimentEstuaryParams, VerticalVelocity, 88);
LAKRIV_AT(SedimentEstuaryParams, CrossSectionArea, 96);

static_assert(sizeof(SedimentLakeParams) == 80, "SedimentLakeParams size");
LAKRIV_AT(SedimentLakeParams, ReleasedActivity, 0);
LAKRIV_AT(SedimentLakeParams, WaterLayerThickness, 8);
LAKRIV_AT(SedimentLakeParams, SedimentLayerThickness, 16);
LAKRIV_AT(SedimentLakeParams, DirectTransferCoefficient, 24);
LAKRIV_AT(SedimentLakeParams, FreshWaterFlow, 32);
LAKRIV_AT(SedimentLakeParams, SedimentationVelocity, 40);
LAKRIV_AT(SedimentLakeParams, Decay, 48);
LAKRIV_AT(SedimentLakeParams, DistributionCoefficient, 56);
LAKRIV_AT(SedimentLakeParams, LakeVolume, 64);
LAKRIV_AT(SedimentLakeParams, Time, 72);

#undef LAKRIV_AT

// Near field: dilution S (the caller divides its initial concentration by it).
ORVANE_EXPORT double getSurfacePD(const SurfaceDischargeParams* p) ORVANE_NOTHROW;
ORVANE_EXPORT double getSubmergedPD(const SubmergedDischargeParams* p) ORVANE_NOTHROW;
// A SolutionCode other than the five listed gives 0.
ORVANE_EXPORT double getMultiportD(const MultiportDiffuserParams* p) ORVANE_NOTHROW;
// Densimetric Froude number of the port, U0 / sqrt(g·(delta rho/rho0)·D).
ORVANE_EXPORT double computeFo_sub(const SubmergedDischargeParams* p) ORVANE_NOTHROW;

// Far field and sediment: concentration at the record's point and time.
ORVANE_EXPORT double rLongitudinalAdvection(const RiverMixingParams* p) ORVANE_NOTHROW;
ORVANE_EXPORT double rTransverseMixing(const TransverseMixingParams* p) ORVANE_NOTHROW;
ORVANE_EXPORT double rEstuary(const EstuaryParams* p) ORVANE_NOTHROW;
ORVANE_EXPORT double rSmallLakes(const SmallLakeParams* p) ORVANE_NOTHROW;
ORVANE_EXPORT double rOceans(const OceanParams* p) ORVANE_NOTHROW;
// flows and concentrations: TributaryCount Doubles each (only their products enter).
ORVANE_EXPORT double s_Fletcher(const FletcherParams* p, const double* flows,
                                const double* concentrations) ORVANE_NOTHROW;
ORVANE_EXPORT double s_Estuaries(const SedimentEstuaryParams* p) ORVANE_NOTHROW;
ORVANE_EXPORT double s_Lakes(const SedimentLakeParams* p) ORVANE_NOTHROW;

// The 151-term Maclaurin series of erf (no convergence test), for callers of the library's interface;
// nothing of the suite computes with it. Within about 1e-7 for |x| <= 5 (5.5e-11 at 1, from the literal
// pi and the cut series), 6e-5 low at 5.5, above 1 from about 6 (1.008 there), 1613 at 7, 2.6e35 at 10,
// and not a number from about 15 (the terms overflow). Same name and signature as the C library's erf:
// a program that links this library directly instead of binding it by name gets this series for every
// erf call.
ORVANE_EXPORT double erf(double x) ORVANE_NOTHROW;

#ifdef __cplusplus
}
#endif

#endif
