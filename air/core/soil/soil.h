// Soil emission models of the air program: Farmers and Thibodeaux-Hwang (vapour diffusion through
// a clean cover) and Cowherd (wind-eroded particulates); the Jury model is in jury.h.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "air/core/helpers.h"
#include "air/core/airstate.h"
#include "base/arrays.h"
#include "base/items.h"
#include "base/numbers.h"

namespace frame {
class TextFileReader;
class TextFileWriter;
}  // namespace frame

namespace air::soil {

// Working values of the soil emission inputs in calculation units.
struct SoilEmissionInputs {
  double ContaminatedArea = 0;
  double SoilDensity = 0;
  double CleanSoilThickness = 0;
  double ContaminationBottomDepth = 0;
  double OrganicCarbonFraction = 0;
  double SoilConcentration = 0;
  double BackgroundAirConcentration = 0;
  double EmissionTime = 0;
  double WaterContent = 0;
  double Porosity = 0;
  double ExposurePeriod = 0;
  double AirDiffusionCoefficient = 0;
  double DefaultKoc = 0;  // sorption of a chemical with neither Koc nor log Kow
  double AirTemperature = 0;
  double WaterDiffusionCoefficient = 0;
  double DecayRate = 0;
  double IncorporationDepth = 0;
  double InfiltrationRate = 0;
  double JuryCleanSoilThickness = 0;
  double SourceLength = 0;
  double SourceWidth = 0;
};
SoilEmissionInputs& Inputs();

// The per-term results of a soil model, one frame::TermArray (term, chemical) per kind of result.
// Sized for chemical n's Monte Carlo run of terms 1..k-1 by the air term-count rule: with another
// term count, every other chemical of the model (key) holding Monte Carlo results loses them, named
// in one message. The first kind decides; the others follow its size.
void SizeTermResultsForRun(const std::string& key, const std::vector<frame::TermArray*>& kinds, int n, int k);
// Sized for a file's chemical of terms 1..k-1: the values stay when the term count is unchanged.
void SizeTermResultsForRead(const std::vector<frame::TermArray*>& kinds, int k);

// The result texts of chemical n of a soil model ("Farmers", "T_Wang", "Cowherd", "Jury"; none for
// another key), and the chemical left without results (not calculated).
std::vector<std::string*> EmissionResultTexts(const std::string& key, int n);
void ClearEmissionResults(const std::string& key, int n);

// Whole text a number (blanks aside), else run-time error 13.
using frame::StrictNumber;
// A line of one number of a body's result values (blanks aside), else run-time error 13.
double ReadValueLine(frame::TextFileReader& file);
// A sampled input's value for a term and chemical from the store, or the strict value of the text.
double DrawOrValue(const std::string& text, const MonteCarloStore& store, int term, int chemical);

// How a calculation ended.
enum class CalcOutcome { Done, InvalidParameters, Stopped };
// Called after every term (total, current): the window's status bar and event pump.
using StatusHook = std::function<void(int total, int current)>;

// ---- Farmers ----
struct FarmersRecord {
  std::string ChemicalNameText, ContaminatedAreaText, BackgroundConcentrationText, CleanSoilThicknessText,
      CarbonContentText, SoilDensityText, TotalSoilConcentrationText, WaterContentText, PorosityText,
      AirDiffusionText, EmissionText, SpareText, AirTemperatureText;
  bool operator==(const FarmersRecord& o) const;
};

struct FarmersData {
  std::vector<FarmersRecord> Records;  // index 0 unused
  frame::TermArray Results;  // (term, chemical)
  bool UseSameSoilData = false;  // "&Use Same Soil and Physical Data"
};
FarmersData& Farmers();
FarmersRecord& FarmersOf(int n);

// Dissolved concentration of chemical n (writes an estimated Koc back into its properties).
double PoreWaterConcentration(int chemical);
// Emission of chemical n in kg/yr from Inputs().
double FarmersEmission(int chemical);
// Computes chemical n; monteCarlo: the boxes on display hold a marker.
CalcOutcome CalculateFarmers(int n, bool monteCarlo, const StatusHook& status = {});
void CopyFarmersParameters(int source, int target);
void WriteFarmersSection(frame::TextFileWriter& file);
void ReadFarmersSection(frame::TextFileReader& file);
// The "Monte Carlo" plot file of chemical r's term results; caption: the chemical panel's caption.
void WriteFarmersMonteCarloPlot(frame::TextFileWriter& file, int r, const std::string& caption);

// ---- Cowherd ----
struct CowherdRecord {
  std::string ChemicalNameText, ContaminatedAreaText, DisturbanceFrequencyText, FastestMileWindSpeedText,
      ThresholdWindSpeedText, VegetationCoverText, EvaporationIndexText, SurfaceConcentrationText, EmissionText;
  bool operator==(const CowherdRecord& o) const;
};

struct CowherdParameters {
  double ContaminatedArea = 0, DisturbanceFrequency = 0, FastestMileWindSpeed = 0, ThresholdWindSpeed = 0,
         VegetationCover = 0, EvaporationIndex = 0, SurfaceConcentration = 0;
};

struct CowherdData {
  std::vector<CowherdRecord> Records;  // index 0 unused
  frame::TermArray Results;  // (term, chemical)
  bool UseSameSoilData = false;
};
CowherdData& Cowherd();
CowherdRecord& CowherdOf(int n);

double CowherdEmission(const CowherdParameters& p);
// A Monte Carlo term whose threshold wind speed is above its fastest mile wind speed has emission 0; note
// (when given) then names those terms, else it is cleared.
CalcOutcome CalculateCowherd(int n, bool monteCarlo, const StatusHook& status = {}, std::string* note = nullptr);
void CopyCowherdParameters(int source, int target);
void WriteCowherdSection(frame::TextFileWriter& file);
void ReadCowherdSection(frame::TextFileReader& file);
// The "Monte Carlo" plot file of chemical r; the input lines from the boxes on display: their
// panel captions, texts and unit labels (seven each).
void WriteCowherdMonteCarloPlot(frame::TextFileWriter& file, int r, const std::string& caption,
                                const std::array<std::string, 7>& panelCaptions,
                                const std::array<std::string, 7>& boxTexts,
                                const std::array<std::string, 7>& unitLabels);

// ---- Thibodeaux-Hwang ----
struct ThibodeauxRecord {
  std::string ChemicalNameText, ContaminatedAreaText, SoilDensityText, CleanSoilThicknessText, BottomDepthText,
      CarbonContentText, TotalSoilConcentrationText, EmissionTimeText, WaterContentText, PorosityText,
      ExposurePeriodText, AirDiffusionText, SpareText, AirTemperatureText, ExposureAverageResult,
      DepletionAverageResult, RateAtTimeResult;
  bool operator==(const ThibodeauxRecord& o) const;
};

// The three rates in kg/yr.
struct ThibodeauxRates {
  double ExposureAverage = 0, DepletionAverage = 0, RateAtTime = 0;
};

struct ThibodeauxData {
  std::vector<ThibodeauxRecord> Records;  // index 0 unused
  std::array<frame::TermArray, 3> Results;  // kinds 1..3 at 0..2, each (term, chemical)
  bool UseSameSoilData = false;
};
ThibodeauxData& Thibodeaux();
ThibodeauxRecord& ThibodeauxOf(int n);

// Rates of chemical n from Inputs() (areas in cm2, depths in cm, times in years).
ThibodeauxRates ThibodeauxEmission(int chemical);
CalcOutcome CalculateThibodeaux(int n, bool monteCarlo, const StatusHook& status = {});
void CopyThibodeauxParameters(int source, int target);
void WriteThibodeauxSection(frame::TextFileWriter& file);
void ReadThibodeauxSection(frame::TextFileReader& file);

// Registers the Farmers, Thibodeaux-Hwang, Cowherd and Jury bodies with the air frame.
void InstallSoilModelBodies();

// Body lines: fields joined by commas; a field that holds a comma or starts with a quote is quoted
// ("" for a quote inside), so such texts read back intact. A quote opens a field only as its first
// character; what follows the closing quote up to the comma belongs to the field.
inline constexpr frame::Quoting kBodyQuoting{true, false, true};
inline std::vector<std::string> SplitFields(const std::string& line) { return frame::SplitFields(line, kBodyQuoting); }
inline std::string JoinFields(const std::vector<std::string>& fields) { return frame::JoinFields(fields, kBodyQuoting); }
// "True"/"False" or a number (non-zero True); else run-time error 13.
bool TextToBoolean(const std::string& text);

// Copies the Monte Carlo input and statistics rows (and the statistics variables' draws of terms
// 1..Iterations-1) of a chemical to another, except rows whose name at either chemical contains one
// of the excluded texts.
void CopyStoreRows(MonteCarloStore& store, int source, int target, const std::vector<std::string>& excluded);

}  // namespace air::soil
