// The indoor air model: per-chemical records of texts, the soil texture table, the vapour-intrusion
// equations (g, cm, s, K, atm) and the computation driver over regular and Monte Carlo terms.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/termcount.h"
#include "base/arrays.h"
#include "base/numbers.h"

namespace frame {
class TextFileReader;
class TextFileWriter;
}  // namespace frame

namespace air::indoor {

struct SoilTextureRow {
  std::string Name;
  float SaturatedWaterContent = 0;
  float WaterFilledPorosity = 0;
  float ResidualWaterContent = 0;
  float Alpha = 0;
  float N = 0;
  float M = 0;
  float MeanParticleDiameter = 0;
  float DryBulkDensity = 0;
  float SaturatedConductivity = 0;  // cm/s
  float CapillaryHeight = 0;
  float CapZoneWaterFilledPorosity = 0;
};

// Rows 0..12; row 0 stays empty.
std::array<SoilTextureRow, 13>& SoilTextureTable();
void BuildSoilTextureTable();
// Case-insensitive whole-name match; row 0 when none matches.
void LookupSoilTexture(const std::string& name, SoilTextureRow& row);
float VaporPermeabilityFromTexture(const SoilTextureRow& row);

struct SoilLayer {
  int LayerNumber = 0;
  std::string Texture, TotalPorosity, WaterFilledPorosity, DryBulkDensity, VaporPermeability,
      OrganicCarbonFraction, Thickness;
};

struct WallLayer {
  int LayerNumber = 0;
  std::string Porosity, MoistureContent, BulkDensity, Thickness;
};

struct IndoorRecord {
  std::string ChemicalName;
  int SourceType = 0;         // 0 soil, 1 groundwater, 2 soil with residual phase, 3 soil gas
  int HasCapillaryZone = 0;   // -1 true, 0 false
  int IntrusionType = 0;      // 0 crack, 1 walls
  int SourceSolution = 0;     // 0 infinite, 1 finite
  std::string InitialConcentration;
  std::string SystemTemperature;
  std::string HenryAtSystemTemperature;
  std::string SourceVaporConcentration;
  std::string SoilEffectiveDiffusivity;
  std::string SourceDepth;
  int SoilLayerCount = 0;
  std::vector<SoilLayer> SoilLayers = std::vector<SoilLayer>(1);  // 0..SoilLayerCount
  std::string SoilGasFlowRate;
  std::string PressureDifferential;
  std::string AirViscosity;
  std::string AverageBulkDensity, AverageWaterPorosity, AverageTotalPorosity, AverageVaporPermeability,
      AverageOrganicCarbon;
  SoilTextureRow CapillaryTexture;
  std::string CapillaryZoneHeight, CapillaryTotalPorosity;
  std::string CapillaryWaterPorosity, CapillaryDiffusivity, CapillaryZoneThickness;
  std::string CrackDiffusionCoefficient, CrackArea, FoundationThickness, CrackPerimeter, CrackDepth;
  int WallLayerCount = 0;
  std::vector<WallLayer> WallLayers = std::vector<WallLayer>(1);  // 0..WallLayerCount
  std::string WallDiffusivity, WallThickness;
  std::string BuildingVentilationRate, FloorArea;
  std::string BuildingLength, BuildingWidth, BuildingHeight, AirExchangeRate;
  std::string ExposureInterval, InitialContaminationThickness, InitialSourceSeparation;
  std::string BuildingConcentration;
  // Mixture (record 1), elements 0..ChemicalCount, sized together by SizeMixtureArrays.
  std::vector<std::string> MixtureNames, MixtureSourceConcentrations, MixtureInitialConcentrations,
      MixtureBuildingConcentrations;
  std::string ContaminatedSoilVolume, WaterMoles, SoilMass;
  std::vector<std::string> MixtureMoles, MixtureVaporPressures, WaterPartitionFactors, ResidualMoleFractions,
      EquivalentMoleFractions, SpareMixtureArray;
};

void SizeMixtureArrays(int count, IndoorRecord& record);

// Double array (term 0..TermHigh, chemical 0..ChemicalHigh): ReDim clears, ReDimPreserve keeps.
using TermArray = frame::TermArray;

struct IndoorModelData {
  std::vector<IndoorRecord> Records = std::vector<IndoorRecord>(1);  // 0..ChemicalCount
  TermArray IndoorTermResults;
  bool UseSameModelParameters = false;
  // The soil texture last chosen in the indoor window; the soil texture dialog shows it.
  std::string CurrentSoilTexture;
  // Called after every term with (total, done); the window draws its bar and runs pending events.
  std::function<void(int total, int current)> Progress;
};
IndoorModelData& Indoor();
inline std::vector<IndoorRecord>& IndoorRecords() { return Indoor().Records; }
// The indoor model's store in the program state.
MonteCarloStore& IndoorStore();

void DimIndoorArrays(int chemicalCount, int termCount, int inputCount, int statisticsCount);

// Texts of numbers: single precision (7 digits) or double (15 digits) in the classic print layout;
// a value that is not finite raises division by zero (NaN) or overflow (infinite).
std::string CheckedSingleText(float value);
std::string DoubleText(double value);
// Strict: a text that is not a number raises type mismatch. Lenient: the leading number or 0.
using frame::StrictNumber;
inline float StrictSingle(const std::string& text) { return static_cast<float>(StrictNumber(text)); }
double LenientNumber(const std::string& text);

struct AttenuationInputs {
  int SourceType = 0, IntrusionType = 0, SourceSolution = 0;
  double InitialConcentration = 0, SourceVaporConcentration = 0, SoilGasFlowRate = 0,
         SoilEffectiveDiffusivity = 0, SourceDepth = 0, AverageBulkDensity = 0, CrackDiffusionCoefficient = 0,
         CrackArea = 0, FoundationThickness = 0, WallDiffusivity = 0, WallThickness = 0, FloorArea = 0,
         BuildingVentilationRate = 0;
  std::string ExposureInterval, InitialContaminationThickness, InitialSourceSeparation;
};

// Working record of one term (chemical's stored record with samples of the marked inputs).
void BuildIndoorWorkingRecord(int chemical, int term, IndoorRecord& working);

// Transport equations; chemical numbers index SelectedChemicals from 1.
float HenryConstantAtTemperature(int chemical, float ts);
void ComputeCapillaryZone(int chemical, IndoorRecord& w);
void AverageSoilLayerProperties(IndoorRecord& w);
void ComputeSourceVaporConcentration(int chemical, IndoorRecord& w);
void ComputeSoilDiffusivity(int chemical, IndoorRecord& w, bool withCapillaryZone = true);
void ComputeBuildingVentilation(IndoorRecord& w);
void ComputeSoilGasFlowRate(IndoorRecord& w);
void ComputeWallDiffusivity(int chemical, IndoorRecord& w);
void ComputeSingleSourceTerms(int chemical, IndoorRecord& w, AttenuationInputs& a);
double InfiniteSourceConcentration(const AttenuationInputs& a);
double FiniteSourceConcentration(const AttenuationInputs& a);
double ComputeIndoorConcentration(const AttenuationInputs& a);

// Residual-phase mixture (record 1 holds it).
// The passes of the residual-phase iteration before it stops at the last totals.
inline constexpr int kResidualPasses = 10000;
// False when the residual phase did not converge in passes (the last pass's values stand); the
// driver reports that once after the run (ReportMixtureNotConverged).
bool ComputeMixtureSourceConcentrations(IndoorRecord& w, int passes = kResidualPasses);
// One message naming the mixture and the terms whose residual phase did not converge in passes
// (none: no message; a regular run names no term).
void ReportMixtureNotConverged(const std::vector<int>& terms, bool monteCarlo, int passes = kResidualPasses);
void PrepareMixtureMemberAttenuation(int member, IndoorRecord& w, AttenuationInputs& a);

// Driver.
bool HasIndoorMonteCarloInput(int chemical);
bool HasSoilLayerMonteCarloInput(int chemical);
bool HasWallLayerMonteCarloInput(int chemical);
// True when every term ran; false when Stop ended the run. An error ends the run (thrown to the
// caller). A mixture's residual phase takes at most residualPasses passes per term.
bool ComputeIndoor(int chemical, int residualPasses = kResidualPasses);
// Chemical c's results are gone: its building concentration (or its mixture's) and its term
// values are cleared, so that it is not calculated in memory and in the file.
void ClearIndoorResults(int chemical);
// The chemicals holding Monte Carlo concentrations, for the term-count rule.
HeldTermResults IndoorHeldTermResults();

// The indoor body of the ".ind" data file, after the common part; and its registration.
void WriteIndoorSection(frame::TextFileWriter& file);
// Throws RuntimeError(13) for a line that is not the number expected, 6 for a choice, count or term
// count beyond 16 bits, 62 for a file that ends early. Terms without results are written as 0.
void ReadIndoorSection(frame::TextFileReader& file);
void RegisterIndoorModelBody();

// What the indoor window holds, for storing into a record: the option indexes, the caption of the
// chemical panel, the input boxes 0..23, the capillary texture's name, the layer grids (rows from 1:
// number and seven texts; number and four texts) and column 3 of the chemicals grid (from 1).
struct IndoorInputValues {
  int Contamination = 0;  // 0 soil, 1 groundwater, 2 residual phase, 3 soil gas
  bool CapillaryZone = false;
  int Intrusion = 0;
  int SourceSolution = 0;
  std::string ChemicalCaption;
  std::array<std::string, 24> Boxes;
  std::string CapillaryTextureName;
  std::vector<std::array<std::string, 8>> SoilLayerRows;
  std::vector<std::array<std::string, 5>> WallLayerRows;
  std::vector<std::string> MixtureConcentrations;
};
// Stores the values into chemical's record (record 1 for a residual-phase source); the capillary
// texture's properties are looked up by its name.
void StoreIndoorInputs(const IndoorInputValues& values, int chemical);

// Carries the site inputs of source to target, with the Monte Carlo rows and samples they use; the
// target's own sampled initial concentration moves to a free variable number when it collides. No
// such number: RuntimeError(9) before anything changes.
void CopyIndoorParameters(int source, int target);
// The text before the first marker (case-sensitive); the whole text when there is none.
std::string TextBeforeMarker(const std::string& text, const std::string& marker);

// Results: the input and concentration reports, the "Monte Carlo" plot file of one chemical (member:
// the mixture chemical plotted) and the two text views. The Boolean writers answer false after an
// error, the lines written so far left in the file.
void WriteIndoorInputReport(int chemical, frame::TextFileWriter& file, int member, bool wholeMixture);
void WriteIndoorConcentrationReport(int chemical, frame::TextFileWriter& file);
bool WriteIndoorPlotFile(int chemical, frame::TextFileWriter& file, int member);
bool WriteIndoorMonteCarloView(int chemical, frame::TextFileWriter& file);
bool WriteIndoorRegularView(int chemical, frame::TextFileWriter& file);

}  // namespace air::indoor
