#include "air/core/soil/soil.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "air/core/datafile.h"
#include "air/core/montecarlo_section.h"
#include "air/core/registry.h"
#include "air/core/soil/internal.h"
#include "air/core/soil/jury.h"
#include "air/core/termcount.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace air::soil {

namespace detail {



namespace {
std::string ResultMarker(int n) { return "[Begin Monte Carlo Result Values : " + frame::IntText(n) + " ]"; }
}  // namespace

void WriteMonteCarloResultsHead(frame::TextFileWriter& file, Model model, int n) {
  TransferMonteCarloStore(model, true);
  WriteMonteCarloSection(file);
  file.WriteLine(ResultMarker(n));
}

void ReadMonteCarloResultsHead(frame::TextFileReader& file, Model model, int n) {
  ReadMonteCarloSection(file);
  TransferMonteCarloStore(model, false);
  ExpectMarker(file, ResultMarker(n).c_str());
}
}  // namespace detail

SoilEmissionInputs& Inputs() {
  static SoilEmissionInputs inputs;
  return inputs;
}

void SizeTermResultsForRun(const std::string& key, const std::vector<frame::TermArray*>& kinds, int n, int k) {
  HeldTermResults model;
  model.held = [&](int c) {
    for (const std::string* text : EmissionResultTexts(key, c))
      if (text->find('M') != std::string::npos) return true;
    return false;
  };
  model.clear = [&](int c) { ClearEmissionResults(key, c); };
  if (kinds.empty()) return;
  const bool changed = kinds.front()->TermHigh() != k - 1;
  SizeTermResults(*kinds.front(), n, k - 1, Air().ChemicalCount, model);
  for (size_t i = 1; i < kinds.size(); ++i) {
    if (changed) kinds[i]->ReDimPreserve(-1, -1);  // zeros, as the first kind's
    kinds[i]->ReDimKeepingTerms(k - 1, Air().ChemicalCount);
  }
}

void SizeTermResultsForRead(const std::vector<frame::TermArray*>& kinds, int k) {
  for (frame::TermArray* kind : kinds) kind->ReDimKeepingTerms(k - 1, Air().ChemicalCount);
}

std::vector<std::string*> EmissionResultTexts(const std::string& key, int n) {
  if (key == "Farmers") return {&FarmersOf(n).EmissionText};
  if (key == "Cowherd") return {&CowherdOf(n).EmissionText};
  if (key == "T_Wang") {
    ThibodeauxRecord& r = ThibodeauxOf(n);
    return {&r.ExposureAverageResult, &r.DepletionAverageResult, &r.RateAtTimeResult};
  }
  if (key == "Jury") {
    JuryRecord& r = JuryOf(n);
    return {&r.SoilConcentrationText, &r.CumulativeFluxText, &r.EmissionRateText};
  }
  return {};
}

void ClearEmissionResults(const std::string& key, int n) {
  for (std::string* text : EmissionResultTexts(key, n)) text->clear();
}

double ReadValueLine(frame::TextFileReader& file) { return StrictNumber(file.ReadLine()); }

double DrawOrValue(const std::string& text, const MonteCarloStore& store, int term, int chemical) {
  if (text.find('M') == std::string::npos) return StrictNumber(text);
  return store.Samples(MarkerVariable(text), term, chemical);
}

bool TextToBoolean(const std::string& text) {
  const std::string t = frame::Trim(text);
  std::string lower;
  for (char c : t) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return StrictNumber(t) != 0;
}

void CopyStoreRows(MonteCarloStore& store, int source, int target, const std::vector<std::string>& excluded) {
  auto excludedName = [&](const std::string& name) {
    for (const std::string& e : excluded)
      if (name.find(e) != std::string::npos) return true;
    return false;
  };
  for (int i = 1; i <= store.Counts[0]; ++i) {
    if (excludedName(store.InputRows.Get(i, source).VariableName) || excludedName(store.InputRows.Get(i, target).VariableName))
      continue;
    store.InputRows.Set(i, target, store.InputRows.Get(i, source));
  }
  for (int i = 1; i <= store.Counts[1]; ++i) {
    if (excludedName(store.StatisticsRows.Get(i, source).VariableName) ||
        excludedName(store.StatisticsRows.Get(i, target).VariableName))
      continue;
    store.StatisticsRows.Set(i, target, store.StatisticsRows.Get(i, source));
    for (int t = 1; t <= store.Iterations - 1; ++t) store.Samples(i, t, target) = store.Samples(i, t, source);
  }
}

void InstallSoilModelBodies() {
  ModelBody farmers;
  farmers.Write = WriteFarmersSection;
  farmers.Read = ReadFarmersSection;
  farmers.Dimension = [](int n) { Farmers().Records.resize(static_cast<size_t>(n < 0 ? 1 : n + 1)); };
  farmers.Clear = [] { Farmers() = FarmersData{}; };
  farmers.Snapshot = [] {
    FarmersData copy = Farmers();
    return std::function<void()>([copy] { Farmers() = copy; });
  };
  RegisterModelBody(Model::Farmers, farmers);

  ModelBody cowherd;
  cowherd.Write = WriteCowherdSection;
  cowherd.Read = ReadCowherdSection;
  cowherd.Dimension = [](int n) { Cowherd().Records.resize(static_cast<size_t>(n < 0 ? 1 : n + 1)); };
  cowherd.Clear = [] { Cowherd() = CowherdData{}; };
  cowherd.Snapshot = [] {
    CowherdData copy = Cowherd();
    return std::function<void()>([copy] { Cowherd() = copy; });
  };
  RegisterModelBody(Model::Cowherd, cowherd);

  ModelBody thibodeaux;
  thibodeaux.Write = WriteThibodeauxSection;
  thibodeaux.Read = ReadThibodeauxSection;
  thibodeaux.Dimension = [](int n) { Thibodeaux().Records.resize(static_cast<size_t>(n < 0 ? 1 : n + 1)); };
  thibodeaux.Clear = [] { Thibodeaux() = ThibodeauxData{}; };
  thibodeaux.Snapshot = [] {
    ThibodeauxData copy = Thibodeaux();
    return std::function<void()>([copy] { Thibodeaux() = copy; });
  };
  RegisterModelBody(Model::T_Wang, thibodeaux);

  ModelBody jury;
  jury.Write = WriteJurySection;
  jury.Read = ReadJurySection;
  jury.WriteResults = WriteJuryResults;
  jury.ReadResults = ReadJuryResults;
  jury.Dimension = [](int n) { Jury().Records.resize(static_cast<size_t>(n < 0 ? 1 : n + 1)); };
  jury.Clear = [] { Jury() = JuryData{}; };
  jury.Snapshot = [] {
    JuryData copy = Jury();
    return std::function<void()>([copy] { Jury() = copy; });
  };
  RegisterModelBody(Model::Jury, jury);
}

}  // namespace air::soil
