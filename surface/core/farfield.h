// The program-wide data of the six far-field models: input texts and options, results, the box
// model's tributary arrays, the two solutions computed here (box model, transverse mixing), the
// record fills for one Monte Carlo term, the calculation run, the reset, the store copy and the
// data-file block.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernels/lakriv/lakriv.h"
#include "surface/core/items.h"
#include "surface/core/surfacestate.h"

namespace surface {

inline constexpr const char* kTransverse = "Transverse Mixing";
inline constexpr const char* kLongitudinal = "Longitudinal Advection";
inline constexpr const char* kEstuary = "Estuary";
inline constexpr const char* kSmallLakes = "Small Lakes";
inline constexpr const char* kBoxModel = "Small Lakes (Box Model)";
inline constexpr const char* kOceans = "Oceans";

enum class FarModel { Transverse, Longitudinal, Estuary, SmallLakes, Box, Oceans, None };

FarModel FarModelOf(const std::string& key);  // exact comparison
const char* FarModelKey(FarModel model);

// Field numbers of the input texts, in stored order.
namespace tm {
enum { Co, Qo, Decay, V, Dy, XRange, H, W, YRange, y2, Count };
}
namespace la {
enum { Co, Qo, Mo, TimeRange, Decay, V, Dx, XRange, DepthOrDuration, W, Count };
}
namespace es {
enum { Co, Qo, Decay, Vf, DT, XRange, QR, L, Count };
}
namespace sl {
enum { Co, qo, Decay, q, Volume, TimeRange, Count };
}
namespace bx {
enum { Co, Volume, LossRate, InflowCount, OutflowCount, ExternalSourceCount, TimeRange, Count };
}
namespace oc {
enum { Co, Dy, Decay, V, h, b, XRange, YRange, Count };
}

// FarFieldResults of one model: one or two dimensions, lower bounds 0, index 0 unused.
struct FarFieldResultArray {
  bool Exists = false;
  int Upper1 = 0;
  int Upper2 = -1;  // -1: one dimension
  std::vector<double> Values;

  void ReDim(int upper1, int upper2 = -1);
  bool TwoDimensional() const { return Upper2 >= 0; }
  double& operator()(int i);
  double& operator()(int i, int j);
  double operator()(int i) const;
  double operator()(int i, int j) const;
};

struct FarFieldData {
  std::vector<std::string> Inputs;  // trimmed texts by field number
  // SignificantSource (transverse), ReleaseType (longitudinal) or ReactionType (box model).
  std::int16_t Option = 0;
  std::string ResultKind;
  std::string DataFilePath;
  bool ResultStale = false;
  FarFieldResultArray Results;
};

FarFieldData& FarField(FarModel model);
MonteCarloStore& FarFieldStore(FarModel model);

// BoxModelArrays: indexed 1..count, element 0 unused.
struct BoxModelArraySet {
  std::vector<double> InflowRates{0.0};
  std::vector<double> InflowConcentrations{0.0};
  std::vector<double> OutflowRates{0.0};
  std::vector<double> ExternalLoads{0.0};
};
BoxModelArraySet& BoxModelArrays();

struct BoxModelParams {
  double InitialConcentration = 0;
  double Time = 0;
  double Volume = 0;
  double LossRate = 0;
  std::int16_t InflowCount = 0;
  std::int16_t OutflowCount = 0;
  std::int16_t ExternalSourceCount = 0;
  std::int16_t ReactionType = 0;
};

struct FarTransverseParams {
  double InitialConcentration = 0;
  double EffluentFlowRate = 0;
  double Decay = 0;
  double AmbientVelocity = 0;
  double TransverseDiffusion = 0;
  double X = 0;
  double RiverDepth = 0;
  std::int16_t SignificantSource = 0;
  double RiverWidth = 0;
  double Y = 0;
  double LateralDistance = 0;
};

// Concentration of the box model at params.Time; t0 is when InitialConcentration holds. A zero
// divisor throws RuntimeError(11), a count beyond its array RuntimeError(9).
double BoxModel(double t0, const BoxModelParams& params);
// Concentration at (X, Y) downstream of the discharge; zero divisors throw RuntimeError(11), the
// root of a negative number RuntimeError(5).
double TransverseMixing(const FarTransverseParams& params);

// Record fills for term k (samples: the model's own store).
void FillEstuaryRecord(const FarFieldData& data, EstuaryParams& record, const frame::MonteCarloSampleArray& samples, int k);
void FillLongitudinalRecord(const FarFieldData& data, RiverMixingParams& record,
                            const frame::MonteCarloSampleArray& samples, int k);
void FillOceanRecord(const FarFieldData& data, OceanParams& record, const frame::MonteCarloSampleArray& samples, int k);
void FillSmallLakeRecord(const FarFieldData& data, SmallLakeParams& record, const frame::MonteCarloSampleArray& samples,
                         int k);
void FillBoxModelRecord(const FarFieldData& data, BoxModelParams& record, const frame::MonteCarloSampleArray& samples,
                        int k);
void FillTransverseRecord(const FarFieldData& data, FarTransverseParams& record,
                          const frame::MonteCarloSampleArray& samples, int k);

// The value of one model for term k at its range constants (lakriv bound by name at first call).
double EvaluateFarField(FarModel model, int k);

// The calculation run. progress(total, count) is called after every point or draw and answers
// true to stop. Regular run: returns false when stopped (ResultKind, ResultStale unchanged).
// Monte Carlo run: one value per term 1..iterations-1; ResultKind "Monte Carlo" also after a stop.
bool CalculateFarField(FarModel model, bool monteCarlo, const std::function<bool(int, int)>& progress = {});

// Whether the model's results fit its current ranges (monteCarlo: the store's iterations); sets
// graphType as the plot writers want it.
bool FarFieldOutputFits(FarModel model, bool monteCarlo, int& graphType);

void ClearFarFieldValues();
// Closing a model: the caller empties the window first.
void ResetFarFieldModel(const std::string& key);
std::string GetFarFieldFileName(const std::string& key);
void copyMCtoFarField(const std::string& key, bool toModel);

// The far-field block of the data file.
void saveFarFieldData(frame::TextFileWriter& file, const std::string& key);
void readFarFieldData(ItemReader& file, const std::string& key);

// Registers the far-field block with the data file (idempotent).
void RegisterFarFieldFamily();

}  // namespace surface
