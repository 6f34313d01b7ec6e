// The surface model data file ("Version 2.5"): frame, dispatch of the family blocks and the Monte
// Carlo section. Families register their block procedures; the near-field one is built in.
#pragma once

#include <functional>
#include <string>

#include "base/textfile.h"
#include "surface/core/items.h"

namespace surface {

struct FamilyProcedures {
  std::function<void(frame::TextFileWriter&, const std::string& model)> SaveBlock;
  std::function<void(ItemReader&, const std::string& model)> ReadBlock;
  std::function<void(const std::string& model, bool direction)> CopyMonteCarlo;
  std::function<void(const std::string& model)> Reset;
  std::function<std::string(const std::string& model)> FileName;
  // Whole family data, so that a failed read leaves the previous model in place.
  std::function<std::function<void()>()> Snapshot;
  // The model's results dropped: it counts as never calculated (no result text, no output block).
  std::function<void(const std::string& model)> ForgetResults;
  // Whether the model's results belong to inputs changed since.
  std::function<bool(const std::string& model)> ResultsStale;
};

// Registers (or replaces) the procedures of a family key.
void RegisterFamily(const std::string& family, FamilyProcedures procedures);
const FamilyProcedures* FamilyOf(const std::string& family);

// Saves path as saveSurfacefile does; results that are not up to date (resultsCurrent false: the
// inputs changed after the last calculation, or the model's own results marked stale) are dropped first and the file holds the model as
// never calculated. A failed save keeps the model's results as they were.
void saveSurfacefile(const std::string& path, const std::string& family, const std::string& model,
                     bool resultsCurrent);
void saveSurfacefile(const std::string& path, const std::string& family, const std::string& model);
// On failure the model data, stores and working set are as before the call, the keys too; the
// error is thrown on to the caller.
void readSurfacefile(const std::string& path, std::string& family, std::string& model);
// The family key a surface data file names (its third line), or "" when it names none.
std::string SurfaceFileFamily(const std::string& path);

void WriteMonteCarloSection(frame::TextFileWriter& file);
void ReadMonteCarloSection(ItemReader& file);

}  // namespace surface
