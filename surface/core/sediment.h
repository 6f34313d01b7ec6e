// The program-wide data of the four sediment models: input texts (in window-row order), results,
// the tributary and tank arrays, the mixing-tank solution, the record fills for one Monte Carlo
// draw, the calculation run, the reset, the store copy and the data-file block.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernels/lakriv/lakriv.h"
#include "surface/core/farfield.h"
#include "surface/core/items.h"
#include "surface/core/surfacestate.h"

namespace surface {

inline constexpr const char* kFletcher = "Fletcher-Dotson Model";
inline constexpr const char* kOnishi = "Onishi Model";
inline constexpr const char* kSedimentEstuaries = "Estuaries";
inline constexpr const char* kSedimentLakes = "Lakes";

enum class SedimentModel { Fletcher, Onishi, Estuaries, Lakes, None };

SedimentModel SedimentModelOf(const std::string& key);  // exact comparison
const char* SedimentModelKey(SedimentModel model);

// Input texts by window row.
namespace fd {
enum { Qriver, Qx, Cx, Decay, V, dx, Kd, n, Count };
}
namespace on {
enum { CL1, CpL1, Sn, TimeRange, dt, Kd, n, Decay, Count };
}
namespace se {
enum { M1, A, V, Ub, Vz, Decay, Kd, Ddx, Dxb, d1, d2, XRange, TimeRange, Count };
}
namespace sk {
enum { M1, Vol, q, V, Decay, Kf, d1, d2, Kd, TimeRange, Count };
}

struct SedimentData {
  std::vector<std::string> Inputs;  // trimmed texts by row
  std::string ResultKind;
  std::string DataFilePath;
  bool ResultStale = false;
  // Fletcher, Onishi, Lakes and Monte Carlo runs: one dimension; Estuaries regular: x by time.
  FarFieldResultArray Results;
};

SedimentData& Sediment(SedimentModel model);
MonteCarloStore& SedimentStore(SedimentModel model);

// Indexed 1..count, element 0 unused.
struct SedimentArraySet {
  std::vector<double> TributaryFlows{0.0};
  std::vector<double> TributaryConcentrations{0.0};
  std::vector<double> TankFlowDischarges{0.0};
  std::vector<double> TankWaterVolumes{0.0};
};
SedimentArraySet& SedimentArrays();

struct OnishiParams {
  double Sn = 0;
  double CL1 = 0;
  double CpL1 = 0;
  double Kd = 0;
  std::int16_t n = 0;
  double t = 0;
  double dt = 0;
  double Lambda = 0;
};

// Concentration in the last tank at p.t. Equal rates of two tanks or a zero divisor throw
// RuntimeError(11); a tank count beyond the arrays RuntimeError(9).
double OnishiModel(const OnishiParams& p, const std::vector<double>& flows, const std::vector<double>& volumes);

// Record fills for draw k (samples: the model's own store). Range fields take the range constant.
void FillFletcherRecord(const SedimentData& data, FletcherParams& record, const frame::MonteCarloSampleArray& samples, int k);
void FillOnishiRecord(const SedimentData& data, OnishiParams& record, const frame::MonteCarloSampleArray& samples, int k);
void FillSedEstuariesRecord(const SedimentData& data, SedimentEstuaryParams& record,
                            const frame::MonteCarloSampleArray& samples, int k);
void FillSedLakesRecord(const SedimentData& data, SedimentLakeParams& record, const frame::MonteCarloSampleArray& samples,
                        int k);

// The lakriv Fletcher-Dotson solution (bound by name at first call). A tributary count beyond the
// arrays is refused with RuntimeError(9) rather than letting the library read past them.
double EvaluateFletcher(const FletcherParams& record);

// The calculation run. progress(total, done) is called after every evaluation and answers true to
// stop. Returns false when the run was abandoned (ResultKind, ResultStale unchanged). An
// evaluation failing with a subscript error leaves its element 0 (or the result text as it was)
// and the run goes on; other errors are thrown.
bool CalculateSediment(SedimentModel model, bool monteCarlo, const std::function<bool(int, int)>& progress = {});

void ClearSedimentValues();
void ResetSedimentModel(const std::string& key);
std::string GetSedimentFileName(const std::string& key);
void copyMCtoSediment(const std::string& key, bool toModel);

// The sediment block of the data file.
void saveSedimentData(frame::TextFileWriter& file, const std::string& key);
void readSedimentData(ItemReader& file, const std::string& key);

// Registers the sediment block with the data file (idempotent).
void RegisterSedimentFamily();

}  // namespace surface
