#include <cmath>

#include "air/core/datafile.h"
#include "air/core/gaussian/arith.h"
#include "air/core/helpers.h"
#include "air/core/montecarlo_section.h"
#include "air/core/registry.h"
#include "air/core/soil/internal.h"
#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"

namespace air::soil {

using gaussian::Div;
using gaussian::Pow;

bool FarmersRecord::operator==(const FarmersRecord& o) const {
  return ChemicalNameText == o.ChemicalNameText && ContaminatedAreaText == o.ContaminatedAreaText &&
         BackgroundConcentrationText == o.BackgroundConcentrationText &&
         CleanSoilThicknessText == o.CleanSoilThicknessText && CarbonContentText == o.CarbonContentText &&
         SoilDensityText == o.SoilDensityText && TotalSoilConcentrationText == o.TotalSoilConcentrationText &&
         WaterContentText == o.WaterContentText && PorosityText == o.PorosityText &&
         AirDiffusionText == o.AirDiffusionText && EmissionText == o.EmissionText && SpareText == o.SpareText &&
         AirTemperatureText == o.AirTemperatureText;
}

FarmersData& Farmers() {
  static FarmersData data;
  return data;
}

FarmersRecord& FarmersOf(int n) {
  if (n < 1 || static_cast<size_t>(n) >= Farmers().Records.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return Farmers().Records[static_cast<size_t>(n)];
}

namespace detail {

ChemicalProperties& ChemicalOf(int n) {
  auto& chemicals = Air().SelectedChemicals;
  if (n < 1 || static_cast<size_t>(n) > chemicals.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return chemicals[static_cast<size_t>(n - 1)];
}

// The effective diffusion coefficient through the frame's working values, kept in step with Inputs().
double EffectiveDiffusion(double airFilled) {
  SoilEmissionInputs& in = Inputs();
  EmissionWorkingValues& w = EmissionWorking();
  w.AirDiffusionCoefficient = in.AirDiffusionCoefficient;
  w.SoilPorosity = in.Porosity;
  w.EmissionAirTemperature = in.AirTemperature;
  if (w.DiffusionReferenceTemperature == 0 || in.Porosity == 0) throw frame::RuntimeError(frame::ErrDivisionByZero);
  // A negative base under a fractional power: the temperature ratio or the air-filled porosity.
  if (airFilled < 0 || in.AirTemperature / static_cast<double>(w.DiffusionReferenceTemperature) < 0)
    throw frame::RuntimeError(frame::ErrInvalidArgument);
  const double de = EffectiveDiffusionCoefficient(airFilled);
  in.AirDiffusionCoefficient = w.AirDiffusionCoefficient;
  return de;
}

}  // namespace detail

using detail::ChemicalOf;
using detail::EffectiveDiffusion;

namespace {
MonteCarloStore& Store() { return Air().Stores[Index(Model::Farmers)]; }
}  // namespace

double PoreWaterConcentration(int chemical) {
  ChemicalProperties& c = ChemicalOf(chemical);
  const SoilEmissionInputs& in = Inputs();
  const double foc = in.OrganicCarbonFraction;
  double kd;
  if (c.Koc == -1) {
    if (c.LogKow == -1) {
      kd = foc * in.DefaultKoc;
    } else {
      c.Koc = Pow(10.0, c.LogKow - 0.21);
      kd = foc * c.Koc;
    }
  } else {
    kd = foc * c.Koc;
  }
  const double tw = in.WaterContent;
  return Div((tw * 0.98227 + in.SoilDensity) * in.SoilConcentration,
             (in.Porosity - tw) * c.HenryCoefficient + tw + in.SoilDensity * kd);
}

double FarmersSoilGas(int chemical) {
  return PoreWaterConcentration(chemical) * ChemicalOf(chemical).HenryCoefficient;
}

double FarmersEmission(int chemical) {
  const double cg = FarmersSoilGas(chemical);
  const SoilEmissionInputs& in = Inputs();
  const double airFilled = in.Porosity - in.WaterContent;
  EmissionWorking().DiffusionReferenceTemperature = 293.0f;
  const double de = EffectiveDiffusion(airFilled);
  const double e = Div(in.ContaminatedArea * 100 * de * (cg - in.BackgroundAirConcentration), in.CleanSoilThickness);
  return e * 31536;
}

CalcOutcome CalculateFarmers(int n, bool monteCarlo, const StatusHook& status) {
  FarmersRecord& r = FarmersOf(n);
  SoilEmissionInputs& in = Inputs();
  in.BackgroundAirConcentration = StrictNumber(r.BackgroundConcentrationText);
  in.ContaminatedArea = StrictNumber(r.ContaminatedAreaText);
  in.SoilDensity = StrictNumber(r.SoilDensityText);
  in.CleanSoilThickness = StrictNumber(r.CleanSoilThicknessText);
  if (!monteCarlo) {
    in.AirDiffusionCoefficient = StrictNumber(r.AirDiffusionText);
    in.WaterContent = StrictNumber(r.WaterContentText);
    in.OrganicCarbonFraction = StrictNumber(r.CarbonContentText) / 100;
    in.SoilConcentration = StrictNumber(r.TotalSoilConcentrationText) / 1e6;
    in.Porosity = StrictNumber(r.PorosityText);
    in.AirTemperature = StrictNumber(r.AirTemperatureText);
    EmissionWorking().DiffusionReferenceTemperature = 293.0f;
    const double e = FarmersEmission(n);
    if (status) status(1, 1);
    if (e < 0) {
      r.EmissionText.clear();
      return CalcOutcome::InvalidParameters;
    }
    r.EmissionText = frame::Str(e);
    return CalcOutcome::Done;
  }
  const MonteCarloStore& store = Store();
  const int k = store.Iterations;
  if (!MonteCarloTermsGenerated(store, n)) {
    r.EmissionText.clear();
    return CalcOutcome::Stopped;
  }
  SizeTermResultsForRun("Farmers", {&Farmers().Results}, n, k);
  for (int t = 1; t <= k - 1; ++t) {
    if (frame::App().StopRequested) {
      frame::App().StopRequested = false;
      r.EmissionText.clear();
      return CalcOutcome::Stopped;
    }
    in.AirDiffusionCoefficient = DrawOrValue(r.AirDiffusionText, store, t, n);
    in.OrganicCarbonFraction = DrawOrValue(r.CarbonContentText, store, t, n) / 100;
    in.Porosity = DrawOrValue(r.PorosityText, store, t, n);
    in.SoilConcentration = DrawOrValue(r.TotalSoilConcentrationText, store, t, n) / 1e6;
    in.WaterContent = DrawOrValue(r.WaterContentText, store, t, n);
    in.AirTemperature = StrictNumber(r.AirTemperatureText);
    EmissionWorking().DiffusionReferenceTemperature = 293.0f;
    const double e = FarmersEmission(n);
    // As the regular run refuses it: soil gas below the background would be a negative emission. The
    // run keeps none of its draws.
    if (e < 0) {
      r.EmissionText.clear();
      for (int u = 1; u < t; ++u) Farmers().Results.At(u, n) = 0;
      ReportSampledValueRefused("Soil Gas Concentration", FarmersSoilGas(n), "g/cm\u00B3", t,
                                "below the background concentration " +
                                    SampledValueText(in.BackgroundAirConcentration) + " g/cm\u00B3",
                                "the soil concentration, carbon content, water content and porosity");
      return CalcOutcome::InvalidParameters;
    }
    Farmers().Results.At(t, n) = e;
    if (status) status(k - 1, t);
  }
  r.EmissionText = "Monte Carlo";
  return CalcOutcome::Done;
}

void CopyFarmersParameters(int source, int target) {
  const FarmersRecord& s = FarmersOf(source);
  FarmersRecord& t = FarmersOf(target);
  t.ContaminatedAreaText = s.ContaminatedAreaText;
  t.CleanSoilThicknessText = s.CleanSoilThicknessText;
  t.BackgroundConcentrationText = s.BackgroundConcentrationText;
  t.SoilDensityText = s.SoilDensityText;
  t.PorosityText = s.PorosityText;
  t.WaterContentText = s.WaterContentText;
  t.CarbonContentText = s.CarbonContentText;
  t.AirTemperatureText = s.AirTemperatureText;
  CopyStoreRows(Store(), source, target, {"Air Diffusion Coef", "Total Soil Concentration"});
}

namespace {

}  // namespace

void WriteFarmersSection(frame::TextFileWriter& file) {
  FarmersData& d = Farmers();
  file.WriteLine(d.UseSameSoilData ? "True" : "False");
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    const FarmersRecord& r = FarmersOf(n);
    file.WriteLine(JoinFields({frame::Trim(r.ChemicalNameText), frame::Trim(r.EmissionText),
                               frame::Trim(r.ContaminatedAreaText), frame::Trim(r.CleanSoilThicknessText),
                               frame::Trim(r.CarbonContentText), frame::Trim(r.SoilDensityText),
                               frame::Trim(r.TotalSoilConcentrationText),
                               frame::Trim(r.BackgroundConcentrationText), frame::Trim(r.WaterContentText),
                               frame::Trim(r.PorosityText), frame::Trim(r.AirDiffusionText),
                               frame::Trim(r.AirTemperatureText)}));
    if (r.EmissionText.find("Monte") == std::string::npos) continue;
    detail::WriteMonteCarloResultsHead(file, Model::Farmers, n);
    const int k = Store().Iterations;
    for (int t = 1; t <= k - 1; ++t) WriteNumber(file, d.Results.At(t, n));
  }
}

void ReadFarmersSection(frame::TextFileReader& file) {
  FarmersData& d = Farmers();
  if (file.AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
  d.UseSameSoilData = TextToBoolean(file.ReadLine());
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    if (file.AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
    const std::vector<std::string> f = SplitFields(file.ReadLine());
    if (f.size() != 12) throw frame::RuntimeError(frame::ErrInputPastEnd);
    FarmersRecord& r = FarmersOf(n);
    r.ChemicalNameText = f[0];
    r.EmissionText = f[1];
    r.ContaminatedAreaText = f[2];
    r.CleanSoilThicknessText = f[3];
    r.CarbonContentText = f[4];
    r.SoilDensityText = f[5];
    r.TotalSoilConcentrationText = f[6];
    r.BackgroundConcentrationText = f[7];
    r.WaterContentText = f[8];
    r.PorosityText = f[9];
    r.AirDiffusionText = f[10];
    r.AirTemperatureText = f[11];
    if (r.EmissionText.find("Monte") == std::string::npos) continue;
    detail::ReadMonteCarloResultsHead(file, Model::Farmers, n);
    const int k = Store().Iterations;
    SizeTermResultsForRead({&d.Results}, k);
    for (int t = 1; t <= k - 1; ++t) d.Results.At(t, n) = ReadValueLine(file);
  }
}

void WriteFarmersMonteCarloPlot(frame::TextFileWriter& file, int r, const std::string& caption) {
  const FarmersRecord& rec = FarmersOf(r);
  const int k = Store().Iterations;
  const std::string cubic = " cm\u00B3/cm\u00B3";
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Emissions");
  file.WriteLine("Number of Terms: " + frame::PrintForm(k - 1));
  file.WriteLine("Farmers Emission Model");
  file.WriteLine("Chemical Name: " + caption);
  file.WriteLine("Area: " + frame::RTrim(rec.ContaminatedAreaText) + " m\u00B2");
  file.WriteLine("Top Depth: " + frame::RTrim(rec.CleanSoilThicknessText) + " m");
  file.WriteLine("Background Conc: " + frame::RTrim(rec.BackgroundConcentrationText) + " g/cm\u00B3");
  file.WriteLine("Soil Density: " + frame::RTrim(rec.SoilDensityText) + " g/cm\u00B3");
  file.WriteLine("Air Diffusion: " + frame::RTrim(rec.AirDiffusionText) + " cm\u00B2/s");
  file.WriteLine("Carbon Content: " + frame::RTrim(rec.CarbonContentText) + "%" + cubic);
  file.WriteLine("Porosity: " + frame::RTrim(rec.PorosityText) + cubic);
  file.WriteLine("Soil Concentration: " + frame::RTrim(rec.TotalSoilConcentrationText) + " mg/kg");
  file.WriteLine("Water Content: " + frame::RTrim(rec.WaterContentText) + cubic);
  file.WriteLine("TITLE: " + frame::Trim(caption) + " Emissions");
  file.WriteLine("Emission Unit: kg/yr");
  file.WriteLine(frame::DataFileLine(Air().ModelFileName[Index(Model::Farmers)]));
  file.WriteLine();
  for (int t = 1; t <= k - 1; ++t) file.WriteLine(frame::FormatByMagnitude(Farmers().Results.At(t, r)));
}

}  // namespace air::soil
