#include <cstdint>

#include "air/core/montecarlo_section.h"
#include "air/core/datafile.h"
#include "air/core/indoor/indoor.h"
#include "air/core/registry.h"
#include "base/basic.h"
#include "frame/montecarlo_workingset.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace air::indoor {

namespace {

const char* const kUserBegin = "[Begin User Monte Carlo Emission]";
const char* const kUserEnd = "[End User Monte Carlo Emission]";

void Put(frame::TextFileWriter& file, const std::string& text) { file.WriteLine(text); }
void PutNumber(frame::TextFileWriter& file, double value) { WriteNumber(file, value); }
void PutFlag(frame::TextFileWriter& file, bool value) { file.WriteLine(value ? "True" : "False"); }

// Text fields are read as their whole line, blanks around them dropped, so that a comma inside a
// saved text does not shift the lines after it.
std::string Field(frame::TextFileReader& file) { return frame::Trim(file.ReadLine()); }
// A computed result is kept as written (its number's leading blank included), so that Save after an
// Open writes it back byte for byte.
std::string Result(frame::TextFileReader& file) { return file.ReadLine(); }
double Number(frame::TextFileReader& file) {
  const std::string line = frame::Trim(file.ReadLine());
  if (!frame::IsNumeric(line)) throw frame::RuntimeError(frame::ErrTypeMismatch);
  return frame::Val(line);
}
// Choices and counts are 16-bit; a larger value is an overflow rather than a vast allocation.
int Integer(frame::TextFileReader& file) {
  const long long value = frame::RoundHalfEven(Number(file));
  if (value < -32768 || value > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<int>(value);
}
long long Long(frame::TextFileReader& file) { return frame::RoundHalfEven(Number(file)); }
bool Flag(frame::TextFileReader& file) {
  const std::string line = frame::LCase(frame::Trim(file.ReadLine()));
  if (line == "true" || line == "#true#") return true;
  if (line == "false" || line == "#false#") return false;
  if (!frame::IsNumeric(line)) throw frame::RuntimeError(frame::ErrTypeMismatch);
  return frame::Val(line) != 0;
}

std::string ChemicalMarker(const char* word, int n) { return std::string("[") + word + " Chemical " + frame::Str(n) + " ]"; }

// Draws generated since the last calculation have no results yet; they are saved as 0, as the
// reader's freshly sized array holds them.
double SavedTermResult(int term, int chemical) {
  const TermArray& results = Indoor().IndoorTermResults;
  return term <= results.TermHigh() && chemical <= results.ChemicalHigh() ? results(term, chemical) : 0.0;
}

bool IsMixtureBlock(int n, const IndoorRecord& r) { return n == 1 && r.SourceType == 2; }

const std::string& Element(const std::vector<std::string>& array, int k) {
  static const std::string kEmpty;
  return k >= 0 && k < static_cast<int>(array.size()) ? array[static_cast<size_t>(k)] : kEmpty;
}

}  // namespace

void WriteIndoorSection(frame::TextFileWriter& file) {
  MonteCarloStore& store = IndoorStore();
  const int count = Air().ChemicalCount;
  PutFlag(file, Indoor().UseSameModelParameters);
  PutNumber(file, store.Counts[0]);
  PutNumber(file, store.Counts[1]);
  PutNumber(file, store.Iterations);
  for (int n = 1; n <= count; ++n) {
    const IndoorRecord& r = IndoorRecords().at(static_cast<size_t>(n));
    Put(file, ChemicalMarker("Begin", n));
    PutNumber(file, r.SourceType);
    PutFlag(file, r.HasCapillaryZone != 0);
    PutNumber(file, r.IntrusionType);
    PutNumber(file, r.SourceSolution);
    const bool mixture = IsMixtureBlock(n, r);
    if (mixture) {
      for (int k = 1; k <= count; ++k) Put(file, Element(r.MixtureNames, k));
      for (int k = 1; k <= count; ++k) Put(file, Element(r.MixtureInitialConcentrations, k));
      Put(file, r.ContaminatedSoilVolume);
    } else {
      Put(file, r.ChemicalName);
      Put(file, r.InitialConcentration);
    }
    Put(file, r.SystemTemperature);
    PutNumber(file, r.SoilLayerCount);
    for (int j = 1; j <= r.SoilLayerCount; ++j) {
      const SoilLayer& l = r.SoilLayers.at(static_cast<size_t>(j));
      PutNumber(file, l.LayerNumber);
      for (const std::string* t : {&l.Texture, &l.TotalPorosity, &l.WaterFilledPorosity, &l.DryBulkDensity,
                                   &l.VaporPermeability, &l.OrganicCarbonFraction, &l.Thickness})
        Put(file, *t);
    }
    if (r.IntrusionType != 0) {
      Put(file, r.SoilGasFlowRate);
    } else {
      Put(file, r.PressureDifferential);
      Put(file, r.AirViscosity);
    }
    if (r.SourceType == 1 && r.HasCapillaryZone != 0) {
      Put(file, r.CapillaryTexture.Name);
      Put(file, r.CapillaryZoneHeight);
      Put(file, r.CapillaryTotalPorosity);
    }
    if (r.IntrusionType != 0) {
      PutNumber(file, r.WallLayerCount);
      for (int j = 1; j <= r.WallLayerCount; ++j) {
        const WallLayer& l = r.WallLayers.at(static_cast<size_t>(j));
        PutNumber(file, l.LayerNumber);
        for (const std::string* t : {&l.Porosity, &l.MoistureContent, &l.BulkDensity, &l.Thickness}) Put(file, *t);
      }
    } else {
      for (const std::string* t : {&r.CrackDiffusionCoefficient, &r.CrackArea, &r.FoundationThickness,
                                   &r.CrackPerimeter, &r.CrackDepth})
        Put(file, *t);
    }
    for (const std::string* t : {&r.BuildingLength, &r.BuildingWidth, &r.BuildingHeight, &r.AirExchangeRate})
      Put(file, *t);
    if (r.SourceSolution == 1)
      for (const std::string* t : {&r.ExposureInterval, &r.InitialContaminationThickness, &r.InitialSourceSeparation})
        Put(file, *t);
    if (mixture) {
      for (int k = 1; k <= count; ++k) Put(file, Element(r.MixtureBuildingConcentrations, k));
    } else {
      Put(file, r.BuildingConcentration);
    }
    Put(file, "[Begin Monte Carlo Result Values : " + frame::IntText(n) + " ]");
    for (int t = 1; t <= store.Iterations - 1; ++t) PutNumber(file, SavedTermResult(t, n));
    Put(file, ChemicalMarker("End", n));
  }
  Put(file, kUserBegin);
  TransferMonteCarloStore(Model::Indoor, true);
  WriteMonteCarloSection(file);
  Put(file, kUserEnd);
}

void ReadIndoorSection(frame::TextFileReader& file) {
  MonteCarloStore& store = IndoorStore();
  const int count = Air().ChemicalCount;
  Indoor().UseSameModelParameters = Flag(file);
  store.Counts[0] = Integer(file);
  store.Counts[1] = Integer(file);
  const long long iterations = Long(file);
  if (iterations < INT32_MIN || iterations > INT32_MAX) throw frame::RuntimeError(frame::ErrOverflow);
  store.Iterations = static_cast<int>(iterations);
  // The term count goes to the arrays as a 16-bit number.
  if (iterations < -32768 || iterations > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  // Every chemical holds a number line per term, and the Monte Carlo section the rows and samples.
  const double terms = iterations > 1 ? iterations - 1.0 : 0.0;
  CheckMonteCarloCountsLeft(file, count, store.Counts[0], store.Counts[1], store.Iterations, terms * count);
  DimIndoorArrays(count, store.Iterations, store.Counts[0], store.Counts[1]);
  if (IndoorRecords().size() < static_cast<size_t>(count) + 1) IndoorRecords().resize(static_cast<size_t>(count) + 1);
  for (int n = 1; n <= count; ++n) {
    IndoorRecord& r = IndoorRecords()[static_cast<size_t>(n)];
    file.ReadLine();
    r.SourceType = Integer(file);
    r.HasCapillaryZone = Flag(file) ? -1 : 0;
    r.IntrusionType = Integer(file);
    r.SourceSolution = Integer(file);
    const bool mixture = IsMixtureBlock(n, r);
    if (mixture) {
      SizeMixtureArrays(count, r);
      for (int k = 1; k <= count; ++k) r.MixtureNames[static_cast<size_t>(k)] = file.ReadLine();
      for (int k = 1; k <= count; ++k) r.MixtureInitialConcentrations[static_cast<size_t>(k)] = Field(file);
      r.ContaminatedSoilVolume = Field(file);
    } else {
      r.ChemicalName = file.ReadLine();
      r.InitialConcentration = Field(file);
    }
    r.SystemTemperature = Field(file);
    r.SoilLayerCount = Integer(file);
    r.SoilLayers.assign(static_cast<size_t>(r.SoilLayerCount < 0 ? 0 : r.SoilLayerCount) + 1, SoilLayer{});
    for (int j = 1; j <= r.SoilLayerCount; ++j) {
      SoilLayer& l = r.SoilLayers[static_cast<size_t>(j)];
      l.LayerNumber = Integer(file);
      for (std::string* t : {&l.Texture, &l.TotalPorosity, &l.WaterFilledPorosity, &l.DryBulkDensity,
                             &l.VaporPermeability, &l.OrganicCarbonFraction, &l.Thickness})
        *t = Field(file);
    }
    if (r.IntrusionType != 0) {
      r.SoilGasFlowRate = Field(file);
    } else {
      r.PressureDifferential = Field(file);
      r.AirViscosity = Field(file);
    }
    if (r.SourceType == 1 && r.HasCapillaryZone != 0) {
      r.CapillaryTexture.Name = Field(file);
      r.CapillaryZoneHeight = Field(file);
      r.CapillaryTotalPorosity = Field(file);
    }
    if (r.IntrusionType != 0) {
      r.WallLayerCount = Integer(file);
      r.WallLayers.assign(static_cast<size_t>(r.WallLayerCount < 0 ? 0 : r.WallLayerCount) + 1, WallLayer{});
      for (int j = 1; j <= r.WallLayerCount; ++j) {
        WallLayer& l = r.WallLayers[static_cast<size_t>(j)];
        l.LayerNumber = Integer(file);
        for (std::string* t : {&l.Porosity, &l.MoistureContent, &l.BulkDensity, &l.Thickness}) *t = Field(file);
      }
    } else {
      for (std::string* t : {&r.CrackDiffusionCoefficient, &r.CrackArea, &r.FoundationThickness, &r.CrackPerimeter,
                             &r.CrackDepth})
        *t = Field(file);
    }
    for (std::string* t : {&r.BuildingLength, &r.BuildingWidth, &r.BuildingHeight, &r.AirExchangeRate}) *t = Field(file);
    if (r.SourceSolution == 1)
      for (std::string* t : {&r.ExposureInterval, &r.InitialContaminationThickness, &r.InitialSourceSeparation})
        *t = Field(file);
    if (mixture) {
      for (int k = 1; k <= count; ++k) r.MixtureBuildingConcentrations[static_cast<size_t>(k)] = Result(file);
    } else {
      r.BuildingConcentration = Result(file);
    }
    file.ReadLine();
    for (int t = 1; t <= store.Iterations - 1; ++t) Indoor().IndoorTermResults(t, n) = Number(file);
    file.ReadLine();
  }
  file.ReadLine();
  ReadMonteCarloSection(file);
  // The section keeps the body's iteration count: another count has none of its term lines here.
  if (frame::MonteCarlo().MonteCarloIterations != store.Iterations) throw frame::RuntimeError(frame::ErrInputPastEnd);
  TransferMonteCarloStore(Model::Indoor, false);
  file.ReadLine();
}

void RegisterIndoorModelBody() {
  ModelBody body;
  body.Write = WriteIndoorSection;
  body.Read = ReadIndoorSection;
  body.Dimension = [](int n) {
    IndoorRecords().resize(static_cast<size_t>(n < 0 ? 0 : n) + 1);
    const MonteCarloStore& store = IndoorStore();
    DimIndoorArrays(n, store.Iterations, store.Counts[0], store.Counts[1]);
  };
  body.Clear = [] {
    IndoorModelData& data = Indoor();
    data.Records.assign(1, IndoorRecord{});
    IndoorStore() = MonteCarloStore{};
  };
  body.Snapshot = SnapshotOf(&Indoor, &IndoorStore, &frame::MonteCarlo);
  RegisterModelBody(Model::Indoor, std::move(body));
}

}  // namespace air::indoor
