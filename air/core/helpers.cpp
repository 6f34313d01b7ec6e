#include "air/core/helpers.h"

#include <algorithm>
#include <cmath>

#include "air/core/airstate.h"
#include "base/basic.h"
#include "base/text_utilities.h"
#include "base/runtime_error.h"
#include "base/message.h"

namespace air {

std::optional<int> GetCurrentChemicalNumber(const std::string& name, const frame::Ask& tell) {
  const std::string trimmed = frame::Trim(name);
  if (trimmed == "Chemical Name" || trimmed == "Chemical Mixture") return 1;
  const AirProgramState& s = Air();
  const std::string sought = frame::LCase(trimmed);
  for (int n = 1; n <= s.ChemicalCount && n <= static_cast<int>(s.SelectedChemicals.size()); ++n)
    if (frame::LCase(frame::Trim(s.SelectedChemicals[n - 1].ChemicalName)) == sought) return n;
  tell({"Error in Get Current Chemical Number", "", frame::vbOKOnly});
  return std::nullopt;
}

std::string PlotFilePath(const std::string& folder) {
  return frame::PlotFilePath(folder, Air().JuryGroundwaterMode ? "phrea.plt" : "air.plt");
}

std::string PathFileName(const std::string& path) {
  const std::string trimmed = frame::Trim(path);
  const size_t cut = trimmed.find_last_of("/\\");
  return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

std::string FlattenLineBreaks(const std::string& text) {
  // Both positions are those of the unchanged text; the second join is made at its old position.
  const size_t lf = text.find('\n');
  const size_t cr = text.find('\r');
  std::string result = text;
  auto joinAt = [&result](size_t at) {
    const std::string before = result.substr(0, std::min(at, result.size()));
    const std::string after = at + 1 < result.size() ? result.substr(at + 1) : std::string();
    result = frame::Trim(before) + "   " + frame::Trim(after);
  };
  if (lf != std::string::npos) joinAt(lf);
  if (cr != std::string::npos) joinAt(cr);
  return frame::Trim(result);
}

bool AnyModelChanged() {
  const AirProgramState& s = Air();
  for (Model m : {Model::Farmers, Model::Cowherd, Model::T_Wang, Model::Jury, Model::Box, Model::Gaussian})
    if (s.ModelChangedFlags[Index(m)]) return true;
  return false;
}

void InitUnitLabels() {
  if (Air().UnitSystem != 100) return;
  UnitLabels& u = Units();
  u.AreaUnitLabel = "m\u00B2";
  u.VolumeFractionUnitLabel = "cm\u00B3/cm\u00B3";
  u.DensityUnitLabel = "g/cm\u00B3";
  u.SoilConcentrationUnitLabel = "mg/kg ";
  u.VelocityUnitLabel = "m/sec";
}

double EffectiveDiffusionCoefficient(double airFilledPorosity) {
  EmissionWorkingValues& w = EmissionWorking();
  w.AirDiffusionCoefficient *=
      std::pow(w.EmissionAirTemperature / static_cast<double>(w.DiffusionReferenceTemperature), 1.75);
  return w.AirDiffusionCoefficient * std::pow(airFilledPorosity, 10.0 / 3.0) / (w.SoilPorosity * w.SoilPorosity);
}

int MarkerVariable(const std::string& text) {
  const long long v = frame::MarkerVariable(text);
  if (v < -32768 || v > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<int>(v);
}

frame::Message CarryoverRefusedMessage() {
  return {std::string("The model parameters cannot be copied to this chemical: every Monte Carlo "
                      "variable number is taken.") +
              frame::CR + frame::CR + "The chemical keeps its own parameters.",
          "Carryover Data", frame::vbInformation};
}

bool MonteCarloTermsGenerated(int iterations) {
  if (iterations >= 2) return true;
  RunMessage m;
  m.kind = RunMessageKind::NoTerms;
  m.prompt = std::string("There are no Monte Carlo terms to calculate.") + frame::CR + frame::CR +
             "Please generate the samples first (Monte Carlo > Generate).";
  m.style = frame::vbExclamation;
  m.title = "Monte Carlo";
  RunMessages::Tell(std::move(m));
  return false;
}

bool MonteCarloTermsGenerated(const frame::MonteCarloStore& store, int chemical) {
  if (!MonteCarloTermsGenerated(store.Iterations)) return false;
  const int terms = store.Iterations - 1;
  // Generate draws every row of a chemical for the term count of its first row that has one.
  long long drawn = 0;
  for (int r = 1; r <= store.Counts[0] && store.InputRows.Has(r, chemical); ++r) {
    const std::string count = store.InputRows(r, chemical).NumberOfTerms;
    if (frame::Trim(count).empty()) continue;
    drawn = frame::RoundHalfEven(frame::Val(count));
    break;
  }
  for (int r = 1; r <= store.Counts[1] && store.StatisticsRows.Has(r, chemical); ++r) {
    const frame::MonteCarloStatistics& row = store.StatisticsRows(r, chemical);
    const std::string choice = frame::LCase(frame::Trim(row.Choice));
    if (!row.HasResults || (choice != "variants" && choice != "variant") || drawn >= terms) continue;
    const AirProgramState& s = Air();
    const std::string name = chemical >= 1 && static_cast<size_t>(chemical) <= s.SelectedChemicals.size()
                                 ? frame::Trim(s.SelectedChemicals[static_cast<size_t>(chemical) - 1].ChemicalName)
                                 : "chemical " + frame::IntText(chemical);
    RunMessage m;
    m.kind = RunMessageKind::SamplesNotDrawn;
    m.numbers = {chemical, r};
    m.prompt = "The Monte Carlo samples of " + frame::Trim(row.VariableName) + " for " + name + " were drawn for " +
               frame::IntText(drawn) + " terms; the run has " + frame::IntText(terms) +
               " terms (another chemical was generated with another number of terms)." + frame::CR + frame::CR +
               "Please generate the samples of " + name + " again (Monte Carlo > Generate).";
    m.style = frame::vbExclamation;
    m.title = "Monte Carlo";
    RunMessages::Tell(std::move(m));
    return false;
  }
  return true;
}

void ReportGridTooLarge(int x, int y, int z, int times) {
  RunMessage m;
  m.kind = RunMessageKind::GridTooLarge;
  m.numbers = {x, y, z, times};
  const double points = static_cast<double>(x) * y * z * times;
  m.prompt = "The receptor grid of " + frame::ShortestText(points) + " points (" + frame::IntText(x) + " X, " +
             frame::IntText(y) + " Y, " + frame::IntText(z) + " Z" +
             (times > 1 ? ", " + frame::IntText(times) + " times" : std::string()) + ") does not fit in memory." +
             frame::CR + frame::CR + "Please give fewer X, Y or Z points (a larger interval or a smaller range).";
  m.style = frame::vbCritical;
  m.title = "Out Of Memory";
  RunMessages::Tell(std::move(m));
}

std::string SampledValueText(double value) {
  std::string text = frame::ShortestText(value);
  if (text.rfind(".", 0) == 0) text.insert(0, "0");
  else if (text.rfind("-.", 0) == 0) text.insert(1, "0");
  return text;
}

void ReportSampledValueRefused(const SampledValueRefusal& refusal) {
  RunMessage m;
  m.kind = RunMessageKind::SampledValueRefused;
  m.prompt = "The sampled " + refusal.input + " " + SampledValueText(refusal.value) + " " + refusal.unit +
             " of term " + frame::IntText(refusal.term) + " is " + refusal.bound + "." + frame::CR + frame::CR +
             "Please generate " + refusal.what + " within this bound.";
  m.style = frame::vbCritical;
  m.title = "Error Information";
  m.sampled = refusal;
  RunMessages::Tell(std::move(m));
}

void SetMonteCarloIndex(std::string& field, int n) {
  field = frame::MonteCarloMarker(0, 12, frame::MonteCarloBaseValue(field), n);
}

}  // namespace air
