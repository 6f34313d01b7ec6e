// Gaussian plume model of the air program: the per-chemical record, the model's result arrays and
// the engine (stability class, dispersion coefficients, plume rise, wind profile, concentration
// kernels). Chemical numbers are 1-based; entry 0 of the records stays empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "air/core/helpers.h"
#include "air/core/datafile.h"
#include "base/arrays.h"
#include "air/core/registry.h"

namespace air::gaussian {

// Source types.
inline constexpr int kPointSource = 0;
inline constexpr int kPuffSource = 1;
inline constexpr int kInfiniteLineSource = 2;
inline constexpr int kFiniteLineSource = 3;
// Option codes written by the window.
inline constexpr int kEstimatedTurbulence = 200;
inline constexpr int kUrban = 100;
inline constexpr int kRural = 200;

struct GaussianRecord {
  EmissionSource Source;  // UseEmissionModel .. EmissionModel
  std::string InsolationCaption;
  int TimeCount = 0;
  int XCount = 0;
  int YCount = 0;
  int ZCount = 0;
  std::string ChemicalName;
  int SourceType = 0;
  int SpareFlag = 0;
  std::string WindSpeed;
  int TurbulenceMode = 0;
  int StabilityClass = 0;
  int InsolationCategory = 0;
  std::string SigmaTheta;
  std::string SigmaPhi;
  std::string EmissionRate;
  std::string SpareText1;
  int Location = 0;
  std::string DecayRate;
  std::string ReleaseHeight;
  std::string LineAngle;
  std::string LineLength;
  std::string LineCenter;
  std::string GasTemperature;
  std::string StackHeight;
  std::string ExitVelocity;
  std::string StackDiameter;
  std::string AirTemperature;
  std::string AirTemperatureGradient;
  std::string MixingHeight;
  std::string EmissionPeriod;
  std::string ReleaseTime;
  std::string SpareText2;
  float XMin = 0, XMax = 0, XInterval = 0;
  float YMin = 0, YMax = 0, YInterval = 0;
  float ZMin = 0, ZMax = 0, ZInterval = 0;
  float TMin = 0, TMax = 0, TInterval = 0;
  double EffectiveHeight = 0;
  std::string FinalRiseDistance;
  std::string EffectiveHeightWind;
  std::string AveragingTime;
};

// Regular results, indexed (X point, Y point, Z point, time point, chemical), each from 0 to its
// count; index 0 of every axis stays empty. Every chemical keeps a grid of its own shape.
class GaussianResultArray {
 public:
  // Every chemical 0..chemicals gets an empty grid of the given highs.
  void ReDim(int x, int y, int z, int t, int chemicals);
  // Chemical n alone gets a fresh grid (zeros) of the given highs; the others keep theirs.
  void ReDimChemical(int n, int x, int y, int z, int t);
  // Chemicals 0..chemicals, keeping the grids of those that stay; new ones have none.
  void SetChemicalHigh(int chemicals);
  // Chemical n has no grid any more (its results are gone).
  void Drop(int n);
  bool Empty() const { return grids_.empty(); }
  // Highs: axes 0..3 the largest over the chemicals, axis 4 the chemical high.
  int Count(int axis) const;
  // High of axis 0..3 of chemical n's grid; -1 when it has none.
  int Count(int axis, int n) const;
  // True when chemical n has a grid of exactly these highs.
  bool Holds(int n, int x, int y, int z, int t) const;
  double& At(int i, int j, int k, int t, int n);
  double At(int i, int j, int k, int t, int n) const { return const_cast<GaussianResultArray*>(this)->At(i, j, k, t, n); }

 private:
  struct Grid {
    int dims[4] = {-1, -1, -1, -1};
    std::vector<double> values;
  };
  std::vector<Grid> grids_;
};

// (term, chemical) arrays: GaussianTermResults and GaussianTermEmissions; ReDim clears.
using GaussianTermArray = frame::TermArray;

struct GaussianModelData {
  std::vector<GaussianRecord> GaussianRecords;  // 0 .. ChemicalCount
  GaussianResultArray GaussianResults;
  GaussianTermArray GaussianTermResults;
  GaussianTermArray GaussianTermEmissions;
  bool GaussianMonteCarloMode = false;
  bool StopRequested = false;
  // Special > "&Use Same Model Parameters" of the model window, kept with the model's data file.
  bool UseSameParameters = false;
  // Per chemical: its results are those of a complete run (or were read whole from its file).
  std::vector<char> ResultsComplete;
};

GaussianModelData& Gaussian();
// The chemical's record; an out-of-range number throws subscript-out-of-range (error 9).
GaussianRecord& RecordOf(int chemical);

// --- Dispersion parameters -------------------------------------------------------------------
int StabilityClassFromInsolation(int chemical, double windSpeed);
double RuralSigmaY(int stabilityClass, double x);
double RuralSigmaZ(int stabilityClass, double x);
double UrbanSigmaY(int stabilityClass, double x);
double UrbanSigmaZ(int stabilityClass, double x);
void DispersionCoefficients(int chemical, double x, double& sigmaY, double& sigmaZ);
void PuffDispersionCoefficients(int chemical, double x, double& sigmaY, double& sigmaZ);

// --- Plume rise and wind profile -------------------------------------------------------------
bool IsUnstableOrNeutral(int stabilityClass);
double WindProfileExponent(int chemical);
double WindSpeedAtHeight(int chemical, double p, double z);
double TransportWindSpeed(int chemical, double p, double z);
double BuoyancyFlux(int chemical);
double MomentumFlux(int chemical);
double CrossoverTemperatureDifference(int chemical, double fb);
void ComputeEffectiveHeight(int chemical);
void ComputeFinalRiseDistance(int chemical);
double GradualPlumeHeight(int chemical, double x, double p);

// --- Concentration kernels -------------------------------------------------------------------
double DecayFactor(int chemical, double x, double u);
double MixingLidReflections(int chemical, double H, double sigmaZ, double z);
double PointSourceConcentration(int chemical, double df, double sigmaY, double sigmaZ, double y, double z, double p,
                                double H, double u);
double PuffConcentration(int chemical, double sigmaX, double sigmaY, double sigmaZ, double x, double y, double z,
                         double p, double H, double u);
double InfiniteLineConcentration(int chemical, double df, double sigmaY, double sigmaZ, double y, double z, double H,
                                 double u);
double FiniteLineConcentration(int chemical, double df, double sigmaY, double sigmaZ, double y, double z, double H,
                               double u);
double SourceConcentration(int chemical, double df, double sigmaX, double sigmaY, double sigmaZ, double x, double y,
                           double z, double p, double H, double u);
void ApplyAveragingTime(bool monteCarloMode, int chemical, int termCount);

// Single-precision constants of the formulas.
inline const double kPi = static_cast<double>(3.141593f);
inline const double kTwoPi = static_cast<double>(6.283186f);

}  // namespace air::gaussian

namespace air::gaussian {

// --- Inputs per Monte Carlo term ---------------------------------------------------------------
// A text holding a Monte Carlo marker (a capital "M" anywhere).
bool IsMarked(const std::string& text);
// The one test of a Monte Carlo chemical, shared by the engine, the data file and the plot files:
// any of its inputs, or its emission model's emission, holds a marker.
bool AnySampledGaussianInput(int chemical);
bool EmissionIsSampled(int chemical);
bool WindIsSampled(int chemical);
bool PlumeInputsFixed(int chemical);
void ComputeGridCounts(int chemical);
void SaveGaussianInputs(int chemical, GaussianRecord& saved);
void RestoreGaussianInputs(int chemical, const GaussianRecord& saved);
void UseBaseValues(int chemical, const GaussianRecord& saved);
void SetTermEmission(int chemical, int term, const GaussianRecord& saved);
void SetTermWind(int chemical, int term, const GaussianRecord& saved);
void SetTermInputs(int chemical, int term, const GaussianRecord& saved, bool emissionSampled, bool windSampled);
// Refuses (RuntimeError 5) a Monte Carlo run of termCount terms when a sampled input of the saved
// record has no sample for every term, or an emission model's Monte Carlo emission has no value
// for every term.
void CheckTermValues(int chemical, const GaussianRecord& saved, int termCount);
// The least wind speed and the least mixing height above 0 (no lid) a run takes: far below any
// physical value, and the bounds that keep the plume rise and the lid images meaningful.
constexpr double kLeastWindSpeed = 0.01;   // m/s
constexpr double kLeastMixingHeight = 1;   // m
// False, with a message naming the input and the term, when a sampled wind speed is below
// kLeastWindSpeed, a sampled mixing height is negative or between 0 and kLeastMixingHeight, or a
// sampled wind fluctuation angle is not above 0 and below 90 degrees.
bool SampledWindAndLidHold(int chemical, const GaussianRecord& saved, int termCount);

// --- Calculation driver ------------------------------------------------------------------------
// kg/yr to mg/s for continuous and line sources, kg to mg for the puff.
double ConvertEmissionRate(int chemical, double concentration);
// Called after every point with the total and the points done; the window draws its progress bar
// and lets pending events run there.
using ProgressHook = std::function<void(std::int32_t total, std::int32_t current)>;
// True when every point (or term) was computed; false when Stop ended the run. An error ends the
// run (thrown to the caller). The record always gets its own inputs back.
bool ComputeGaussian(int chemical, const ProgressHook& progress = {});
// True when chemical n has the complete result of a run: its Monte Carlo terms, or a grid of its
// record's counts.
bool HasCompleteResults(int chemical);
// Chemical n's results are gone (an edit of its inputs, or terms of another count): it is not
// calculated, its grid and its term values are dropped, and Save writes it without results.
void ClearGaussianResults(int chemical);

}  // namespace air::gaussian

namespace air::gaussian {

// --- Parameter copy between chemicals ----------------------------------------------------------
// Copies the site, source and grid inputs of chemical source to chemical target, with the Monte
// Carlo rows and samples they use; the target keeps its emission, decay rate and averaging time and
// its emission's own variable (moved to the lowest free number when a copied input takes it). A
// marker number outside the store's statistics rows, or no free number for the target's emission,
// throws RuntimeError(9) before anything changes.
void CopyGaussianParameters(int source, int target);

}  // namespace air::gaussian


namespace air::gaussian {

// --- Frame hook-up -----------------------------------------------------------------------------
// The Gaussian model's part of the frame: records sized with the selected chemicals (contents
// kept), everything erased on clear, and a snapshot of the model's data. The data-file body adds
// Write and Read to it.
ModelBody GaussianModelBody();
// Registers GaussianModelBody() for the Gaussian model.
void InstallGaussianModel();

}  // namespace air::gaussian
