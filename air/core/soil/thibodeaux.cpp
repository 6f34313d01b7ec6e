#include <cmath>

#include "air/core/datafile.h"
#include "air/core/gaussian/arith.h"
#include "air/core/montecarlo_section.h"
#include "air/core/registry.h"
#include "air/core/soil/internal.h"
#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/textfile.h"

namespace air::soil {

using gaussian::Div;
using gaussian::Pow;
using gaussian::Sqrt;

bool ThibodeauxRecord::operator==(const ThibodeauxRecord& o) const {
  return ChemicalNameText == o.ChemicalNameText && ContaminatedAreaText == o.ContaminatedAreaText &&
         SoilDensityText == o.SoilDensityText && CleanSoilThicknessText == o.CleanSoilThicknessText &&
         BottomDepthText == o.BottomDepthText && CarbonContentText == o.CarbonContentText &&
         TotalSoilConcentrationText == o.TotalSoilConcentrationText && EmissionTimeText == o.EmissionTimeText &&
         WaterContentText == o.WaterContentText && PorosityText == o.PorosityText &&
         ExposurePeriodText == o.ExposurePeriodText && AirDiffusionText == o.AirDiffusionText &&
         SpareText == o.SpareText && AirTemperatureText == o.AirTemperatureText &&
         ExposureAverageResult == o.ExposureAverageResult && DepletionAverageResult == o.DepletionAverageResult &&
         RateAtTimeResult == o.RateAtTimeResult;
}

ThibodeauxData& Thibodeaux() {
  static ThibodeauxData data;
  return data;
}

ThibodeauxRecord& ThibodeauxOf(int n) {
  if (n < 1 || static_cast<size_t>(n) >= Thibodeaux().Records.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return Thibodeaux().Records[static_cast<size_t>(n)];
}

namespace {

MonteCarloStore& Store() { return Air().Stores[Index(Model::T_Wang)]; }

}  // namespace

ThibodeauxRates ThibodeauxEmission(int chemical) {
  SoilEmissionInputs& in = Inputs();
  const double a = in.Porosity - in.WaterContent;
  const double b = (0.98227 * in.WaterContent + in.SoilDensity) * in.SoilConcentration;
  const double de = detail::EffectiveDiffusion(a);
  const double cw = PoreWaterConcentration(chemical);
  const double cg = cw * detail::ChemicalOf(chemical).HenryCoefficient;
  const double d1 = in.CleanSoilThickness;
  const double d2 = in.ContaminationBottomDepth;
  const double tau = Div(Pow(d2, 2) - Pow(d1, 2), 2 * de) * Div(b, cg);
  const double y = 31536000;
  const double k = y / 1000;
  ThibodeauxRates r;
  r.RateAtTime = Div(cg * de * in.ContaminatedArea, Sqrt(d1 * d1 + Div(2 * de * cg, b) * (in.EmissionTime * y))) * k;
  r.DepletionAverage = Div(2 * (cg * de * in.ContaminatedArea), Sqrt(d1 * d1 + Div(2 * de * cg, b) * tau) + d1) * k;
  const double exposure = in.ExposurePeriod * y;
  // An exposure shorter than the depletion time averages the rate over the exposure itself: the
  // depletion average's form with the exposure in place of τ, between the rates at its ends.
  r.ExposureAverage =
      exposure >= tau
          ? Div(tau, exposure) * r.DepletionAverage
          : Div(2 * (cg * de * in.ContaminatedArea), Sqrt(d1 * d1 + Div(2 * de * cg, b) * exposure) + d1) * k;
  return r;
}

CalcOutcome CalculateThibodeaux(int n, bool monteCarlo, const StatusHook& status) {
  ThibodeauxRecord& r = ThibodeauxOf(n);
  SoilEmissionInputs& in = Inputs();
  in.ContaminatedArea = StrictNumber(r.ContaminatedAreaText) * 10000;
  in.SoilDensity = StrictNumber(r.SoilDensityText);
  in.CleanSoilThickness = StrictNumber(r.CleanSoilThicknessText) * 100;
  in.ContaminationBottomDepth = StrictNumber(r.BottomDepthText) * 100;
  in.AirTemperature = StrictNumber(r.AirTemperatureText);
  in.EmissionTime = StrictNumber(r.EmissionTimeText);
  in.ExposurePeriod = StrictNumber(r.ExposurePeriodText);
  if (!monteCarlo) {
    in.AirDiffusionCoefficient = StrictNumber(r.AirDiffusionText);
    in.WaterContent = StrictNumber(r.WaterContentText);
    in.OrganicCarbonFraction = StrictNumber(r.CarbonContentText) / 100;
    in.SoilConcentration = StrictNumber(r.TotalSoilConcentrationText) / 1000000;
    in.Porosity = StrictNumber(r.PorosityText);
    EmissionWorking().DiffusionReferenceTemperature = 293.0f;
    const ThibodeauxRates rates = ThibodeauxEmission(n);
    if (status) status(1, 1);
    r.ExposureAverageResult = frame::Str(rates.ExposureAverage);
    r.DepletionAverageResult = frame::Str(rates.DepletionAverage);
    r.RateAtTimeResult = frame::Str(rates.RateAtTime);
    return CalcOutcome::Done;
  }
  const MonteCarloStore& store = Store();
  const int iterations = store.Iterations;
  if (!MonteCarloTermsGenerated(store, n)) {
    for (std::string* t : {&r.ExposureAverageResult, &r.DepletionAverageResult, &r.RateAtTimeResult}) t->clear();
    return CalcOutcome::Stopped;
  }
  std::array<frame::TermArray, 3>& kinds = Thibodeaux().Results;
  SizeTermResultsForRun("T_Wang", {&kinds[0], &kinds[1], &kinds[2]}, n, iterations);
  for (int t = 1; t <= iterations - 1; ++t) {
    if (frame::App().StopRequested) {
      frame::App().StopRequested = false;
      ClearEmissionResults("T_Wang", n);
      return CalcOutcome::Stopped;
    }
    in.AirDiffusionCoefficient = DrawOrValue(r.AirDiffusionText, store, t, n);
    in.OrganicCarbonFraction = DrawOrValue(r.CarbonContentText, store, t, n) / 100;
    in.Porosity = DrawOrValue(r.PorosityText, store, t, n);
    in.SoilConcentration = DrawOrValue(r.TotalSoilConcentrationText, store, t, n) / 1000000;
    in.WaterContent = DrawOrValue(r.WaterContentText, store, t, n);
    EmissionWorking().DiffusionReferenceTemperature = 293.0f;
    const ThibodeauxRates rates = ThibodeauxEmission(n);
    kinds[0].At(t, n) = rates.ExposureAverage;
    kinds[1].At(t, n) = rates.DepletionAverage;
    kinds[2].At(t, n) = rates.RateAtTime;
    if (status) status(iterations - 1, t);
  }
  r.ExposureAverageResult = r.DepletionAverageResult = r.RateAtTimeResult = "Monte Carlo";
  return CalcOutcome::Done;
}

void CopyThibodeauxParameters(int source, int target) {
  const ThibodeauxRecord& s = ThibodeauxOf(source);
  ThibodeauxRecord& t = ThibodeauxOf(target);
  t.ContaminatedAreaText = s.ContaminatedAreaText;
  t.CleanSoilThicknessText = s.CleanSoilThicknessText;
  t.BottomDepthText = s.BottomDepthText;
  t.SoilDensityText = s.SoilDensityText;
  t.PorosityText = s.PorosityText;
  t.WaterContentText = s.WaterContentText;
  t.CarbonContentText = s.CarbonContentText;
  t.AirTemperatureText = s.AirTemperatureText;
  t.ExposurePeriodText = s.ExposurePeriodText;
  t.EmissionTimeText = s.EmissionTimeText;
  CopyStoreRows(Store(), source, target, {"Air Diffusion Coef", "Total Soil Concentration"});
}

void WriteThibodeauxSection(frame::TextFileWriter& file) {
  ThibodeauxData& d = Thibodeaux();
  file.WriteLine(d.UseSameSoilData ? "True" : "False");
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    const ThibodeauxRecord& r = ThibodeauxOf(n);
    std::vector<std::string> fields;
    for (const std::string* f :
         {&r.ChemicalNameText, &r.ExposureAverageResult, &r.DepletionAverageResult, &r.RateAtTimeResult,
          &r.ContaminatedAreaText, &r.SoilDensityText, &r.CleanSoilThicknessText, &r.BottomDepthText,
          &r.CarbonContentText, &r.TotalSoilConcentrationText, &r.EmissionTimeText, &r.WaterContentText,
          &r.PorosityText, &r.ExposurePeriodText, &r.AirDiffusionText, &r.AirTemperatureText})
      fields.push_back(frame::Trim(*f));
    file.WriteLine(JoinFields(fields));
    if (r.ExposureAverageResult.find("Monte") == std::string::npos) continue;
    detail::WriteMonteCarloResultsHead(file, Model::T_Wang, n);
    for (int t = 1; t <= Store().Iterations - 1; ++t)
      file.WriteLine(frame::PrintForm(d.Results[0].At(t, n)) + frame::PrintForm(d.Results[1].At(t, n)) +
                     frame::PrintForm(d.Results[2].At(t, n)));
  }
}

void ReadThibodeauxSection(frame::TextFileReader& file) {
  ThibodeauxData& d = Thibodeaux();
  if (file.AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
  d.UseSameSoilData = TextToBoolean(file.ReadLine());
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    if (file.AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
    const std::vector<std::string> f = SplitFields(file.ReadLine());
    if (f.size() != 16) throw frame::RuntimeError(frame::ErrInputPastEnd);
    ThibodeauxRecord& r = ThibodeauxOf(n);
    std::string* targets[] = {&r.ChemicalNameText, &r.ExposureAverageResult, &r.DepletionAverageResult,
                              &r.RateAtTimeResult, &r.ContaminatedAreaText, &r.SoilDensityText,
                              &r.CleanSoilThicknessText, &r.BottomDepthText, &r.CarbonContentText,
                              &r.TotalSoilConcentrationText, &r.EmissionTimeText, &r.WaterContentText,
                              &r.PorosityText, &r.ExposurePeriodText, &r.AirDiffusionText, &r.AirTemperatureText};
    for (size_t i = 0; i < f.size(); ++i) *targets[i] = frame::LTrim(f[i]);
    if (r.ExposureAverageResult.find("Monte") == std::string::npos) continue;
    detail::ReadMonteCarloResultsHead(file, Model::T_Wang, n);
    const int iterations = Store().Iterations;
    SizeTermResultsForRead({&d.Results[0], &d.Results[1], &d.Results[2]}, iterations);
    for (int t = 1; t <= iterations - 1; ++t) {
      if (file.AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
      const std::string line = file.ReadLine();
      size_t pos = 0;
      for (frame::TermArray& kind : d.Results) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        const size_t end = line.find(' ', pos + 1);
        const std::string item = line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        kind.At(t, n) = StrictNumber(item);
        pos = end == std::string::npos ? line.size() : end;
      }
    }
  }
}

}  // namespace air::soil
