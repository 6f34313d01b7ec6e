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
#include "base/text_utilities.h"

namespace air::soil {

bool CowherdRecord::operator==(const CowherdRecord& o) const {
  return ChemicalNameText == o.ChemicalNameText && ContaminatedAreaText == o.ContaminatedAreaText &&
         DisturbanceFrequencyText == o.DisturbanceFrequencyText &&
         FastestMileWindSpeedText == o.FastestMileWindSpeedText && ThresholdWindSpeedText == o.ThresholdWindSpeedText &&
         VegetationCoverText == o.VegetationCoverText && EvaporationIndexText == o.EvaporationIndexText &&
         SurfaceConcentrationText == o.SurfaceConcentrationText && EmissionText == o.EmissionText;
}

CowherdData& Cowherd() {
  static CowherdData data;
  return data;
}

CowherdRecord& CowherdOf(int n) {
  if (n < 1 || static_cast<size_t>(n) >= Cowherd().Records.size()) throw frame::RuntimeError(frame::ErrSubscript);
  return Cowherd().Records[static_cast<size_t>(n)];
}

namespace {

MonteCarloStore& Store() { return Air().Stores[Index(Model::Cowherd)]; }

std::vector<const std::string*> InputTexts(const CowherdRecord& r) {
  return {&r.ContaminatedAreaText,     &r.DisturbanceFrequencyText, &r.FastestMileWindSpeedText,
          &r.ThresholdWindSpeedText,   &r.VegetationCoverText,      &r.EvaporationIndexText,
          &r.SurfaceConcentrationText};
}

CowherdParameters FromValues(const std::vector<double>& v) {
  return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

}  // namespace

double CowherdEmission(const CowherdParameters& p) {
  const double t1 = (p.FastestMileWindSpeed - p.ThresholdWindSpeed) *
                    (p.DisturbanceFrequency * 0.83 * p.ContaminatedArea * 6.7) * (1 - p.VegetationCover / 100);
  const double pe = p.EvaporationIndex / 50;
  const double t2 = gaussian::Div(t1, pe * pe);
  const double t3 = t2 / 1e6 * 24 * 365;
  const double t4 = t3 * p.SurfaceConcentration;
  return t4 / 1e6;
}

CalcOutcome CalculateCowherd(int n, bool monteCarlo, const StatusHook& status, std::string* note) {
  CowherdRecord& r = CowherdOf(n);
  if (note) note->clear();
  const auto texts = InputTexts(r);
  if (!monteCarlo) {
    std::vector<double> v;
    for (const std::string* t : texts) v.push_back(frame::Val(*t));
    const double e = CowherdEmission(FromValues(v));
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
  SizeTermResultsForRun("Cowherd", {&Cowherd().Results}, n, k);
  // A term whose threshold wind speed is above its fastest mile wind speed has no wind erosion: its
  // emission is 0, and the note names such terms. Any other negative emission refuses the run as the
  // regular run refuses it; no negative emission is stored.
  std::vector<int> calm;
  double calmWind = 0, calmThreshold = 0;
  for (int t = 1; t <= k - 1; ++t) {
    if (frame::App().StopRequested) {
      frame::App().StopRequested = false;
      r.EmissionText.clear();
      return CalcOutcome::Stopped;
    }
    std::vector<double> v;
    for (const std::string* text : texts) v.push_back(DrawOrValue(*text, store, t, n));
    const CowherdParameters p = FromValues(v);
    double e = CowherdEmission(p);
    if (p.ThresholdWindSpeed > p.FastestMileWindSpeed) {
      if (calm.empty()) calmWind = p.FastestMileWindSpeed, calmThreshold = p.ThresholdWindSpeed;
      calm.push_back(t);
      e = 0;
    }
    if (e < 0) {
      r.EmissionText.clear();
      return CalcOutcome::InvalidParameters;
    }
    Cowherd().Results.At(t, n) = e;
    if (status) status(k - 1, t);
  }
  r.EmissionText = "Monte Carlo";
  if (note && !calm.empty()) {
    std::string terms;
    for (size_t i = 0; i < calm.size() && i < 10; ++i) terms += (i ? ", " : "") + std::to_string(calm[i]);
    if (calm.size() > 10) terms += " and " + std::to_string(calm.size() - 10) + " more";
    *note = frame::Trim(r.ChemicalNameText) + ": in " + std::to_string(calm.size()) + " of " + std::to_string(k - 1) +
            " Monte Carlo terms (" + terms + ") the erosion threshold wind speed is above the fastest mile wind " +
            "speed (term " + std::to_string(calm.front()) + ": " + frame::Trim(frame::Str(calmThreshold)) +
            " against " + frame::Trim(frame::Str(calmWind)) + "). There is no wind erosion in those terms: " +
            "their emission is 0.";
  }
  return CalcOutcome::Done;
}

void CopyCowherdParameters(int source, int target) {
  const CowherdRecord& s = CowherdOf(source);
  CowherdRecord& t = CowherdOf(target);
  t.ContaminatedAreaText = s.ContaminatedAreaText;
  t.DisturbanceFrequencyText = s.DisturbanceFrequencyText;
  t.FastestMileWindSpeedText = s.FastestMileWindSpeedText;
  t.ThresholdWindSpeedText = s.ThresholdWindSpeedText;
  t.VegetationCoverText = s.VegetationCoverText;
  t.EvaporationIndexText = s.EvaporationIndexText;
  CopyStoreRows(Store(), source, target, {"Surface Concentration"});
}

void WriteCowherdSection(frame::TextFileWriter& file) {
  CowherdData& d = Cowherd();
  file.WriteLine(d.UseSameSoilData ? "True" : "False");
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    const CowherdRecord& r = CowherdOf(n);
    std::vector<std::string> fields = {frame::Trim(r.ChemicalNameText), frame::Trim(r.EmissionText)};
    for (const std::string* t : InputTexts(r)) fields.push_back(frame::Trim(*t));
    file.WriteLine(JoinFields(fields));
    if (r.EmissionText.find("Monte") == std::string::npos) continue;
    detail::WriteMonteCarloResultsHead(file, Model::Cowherd, n);
    const int k = Store().Iterations;
    for (int t = 1; t <= k - 1; ++t) WriteNumber(file, d.Results.At(t, n));
  }
}

void ReadCowherdSection(frame::TextFileReader& file) {
  CowherdData& d = Cowherd();
  if (file.AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
  d.UseSameSoilData = TextToBoolean(file.ReadLine());
  for (int n = 1; n <= Air().ChemicalCount; ++n) {
    if (file.AtEnd()) throw frame::RuntimeError(frame::ErrInputPastEnd);
    const std::vector<std::string> f = SplitFields(file.ReadLine());
    if (f.size() != 9) throw frame::RuntimeError(frame::ErrInputPastEnd);
    CowherdRecord& r = CowherdOf(n);
    r.ChemicalNameText = f[0];
    r.EmissionText = f[1];
    r.ContaminatedAreaText = f[2];
    r.DisturbanceFrequencyText = f[3];
    r.FastestMileWindSpeedText = f[4];
    r.ThresholdWindSpeedText = f[5];
    r.VegetationCoverText = f[6];
    r.EvaporationIndexText = f[7];
    r.SurfaceConcentrationText = f[8];
    if (r.EmissionText.find("Monte") == std::string::npos) continue;
    detail::ReadMonteCarloResultsHead(file, Model::Cowherd, n);
    const int k = Store().Iterations;
    SizeTermResultsForRead({&d.Results}, k);
    for (int t = 1; t <= k - 1; ++t) d.Results.At(t, n) = ReadValueLine(file);
  }
}

void WriteCowherdMonteCarloPlot(frame::TextFileWriter& file, int r, const std::string& caption,
                                const std::array<std::string, 7>& panelCaptions,
                                const std::array<std::string, 7>& boxTexts,
                                const std::array<std::string, 7>& unitLabels) {
  const int k = Store().Iterations;
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Emissions");
  file.WriteLine("Number of Terms: " + frame::PrintForm(k - 1));
  file.WriteLine("Cowherd Particulate Emission Model");
  file.WriteLine("Chemical Name: " + caption);
  for (size_t i = 0; i < 7; ++i)
    file.WriteLine(frame::Trim(panelCaptions[i]) + ": " + frame::MonteCarloBaseValue(boxTexts[i]) + " " +
                   frame::Trim(unitLabels[i]));
  file.WriteLine("TITLE: " + frame::Trim(caption) + " Emissions");
  file.WriteLine("Emission Unit: kg/yr");
  file.WriteLine(frame::DataFileLine(Air().ModelFileName[Index(Model::Cowherd)]));
  file.WriteLine();
  for (int t = 1; t <= k - 1; ++t) file.WriteLine(frame::FormatByMagnitude(Cowherd().Results.At(t, r)));
}

}  // namespace air::soil
