#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "air/core/indoor/indoor.h"
#include "base/basic.h"
#include "base/runtime_error.h"

namespace air::indoor {

IndoorModelData& Indoor() {
  static IndoorModelData data;
  return data;
}

MonteCarloStore& IndoorStore() { return Air().Stores[Index(Model::Indoor)]; }

// A quotient by zero or a value beyond the type's range is a run-time error, never a text.
void CheckRepresentable(double value) {
  if (std::isnan(value)) throw frame::RuntimeError(frame::ErrDivisionByZero);
  if (std::isinf(value)) throw frame::RuntimeError(frame::ErrOverflow);
}

std::string CheckedSingleText(float value) {
  CheckRepresentable(value);
  return frame::SingleText(value);
}

std::string DoubleText(double value) {
  CheckRepresentable(value);
  return frame::Str(value);
}

double LenientNumber(const std::string& text) { return frame::Val(text); }

void SizeMixtureArrays(int count, IndoorRecord& record) {
  const size_t size = count < 0 ? 0 : static_cast<size_t>(count) + 1;
  for (auto* array : {&record.MixtureNames, &record.MixtureInitialConcentrations, &record.MixtureSourceConcentrations,
                      &record.MixtureBuildingConcentrations, &record.MixtureMoles, &record.MixtureVaporPressures,
                      &record.WaterPartitionFactors, &record.ResidualMoleFractions, &record.EquivalentMoleFractions,
                      &record.SpareMixtureArray})
    array->resize(size);
}

void DimIndoorArrays(int chemicalCount, int termCount, int inputCount, int statisticsCount) {
  if (termCount < 1) termCount = 1;
  Indoor().IndoorTermResults.ReDimKeepingTerms(termCount - 1, chemicalCount);

  MonteCarloStore& store = IndoorStore();
  store.InputRows.ReDimKeepingRows(inputCount, chemicalCount);
  store.StatisticsRows.ReDimKeepingRows(inputCount, chemicalCount);
  store.Samples.ReDimKeepingDraws(statisticsCount, termCount - 1, chemicalCount);
}

}  // namespace air::indoor
