// The program-wide data of the three near-field models: input texts, case, result, data-file path,
// the record fills for one Monte Carlo term, the reset, the store copy and the data-file block.
#pragma once

#include <string>
#include <vector>

#include "kernels/lakriv/lakriv.h"
#include "surface/core/items.h"
#include "surface/core/surfacestate.h"

namespace surface {

enum class NearModel { Surface, Submerged, Multiport, None };

NearModel NearModelOf(const std::string& key);  // exact comparison
const char* NearModelKey(NearModel model);

// Field numbers of the input texts, in record order.
namespace sp {
enum { lo, Po, dP, Uo, H, x, D, Co, Count };
}
namespace bp {
enum { D, Po, dP, Uo, z, H, Co, Count };
}
namespace mp {
enum { D, l, Po, dP, Uo, Co, H, Ua, Ld, Qo, Count };
}

struct NearFieldData {
  std::vector<std::string> Inputs;  // trimmed texts by field number
  float SolutionCode = 0;
  std::string ResultKind;
  std::string DataFilePath;
  bool ResultStale = true;
  std::vector<double> Results;  // element k: term k; element 1 the regular result
};

NearFieldData& NearField(NearModel model);
MonteCarloStore& NearFieldStore(NearModel model);

// The solution codes of a model in option order, and the option of a code (-1: none).
const std::vector<float>& SolutionCodes(NearModel model);
int OptionOfCode(NearModel model, float code);

// One input row of a case: the field it shows, its caption (leading blank) and unit.
struct RowSpec {
  int field;
  std::string caption;
  std::string unit;
};
// The rows of a case, row 0 first; an unknown code gives the model's fallback layout (surface:
// 3.3) or no rows (submerged, multiport: the caller switches to the first case).
std::vector<RowSpec> CaseRows(NearModel model, float code);
bool KnownCode(NearModel model, float code);

void ClearNearFieldValues();
// Closing a model: the caller empties the window first.
void ResetNearFieldModel(const std::string& key);
std::string GetNearFieldFileName(const std::string& key);
// Direction true: working set into the model's store; false: store into the working set.
void copyMCtoNearField(const std::string& key, bool direction);

// The record of term k; returns the initial concentration of that term.
double FillSurfaceRecord(const NearFieldData& data, SurfaceDischargeParams& record,
                         const frame::MonteCarloSampleArray& samples, int k);
double FillSubmergedRecord(const NearFieldData& data, SubmergedDischargeParams& record,
                           const frame::MonteCarloSampleArray& samples, int k);
double FillMultiportRecord(const NearFieldData& data, MultiportDiffuserParams& record,
                           const frame::MonteCarloSampleArray& samples, int k);

// The dilution of the model's record through lakriv (bound by name at the first call).
double NearFieldDilution(NearModel model, const NearFieldData& data, int k, double& concentration);

// The near-field block of the data file.
void saveNearFieldData(frame::TextFileWriter& file, const std::string& key);
void readNearFieldData(ItemReader& file, const std::string& key);

}  // namespace surface
