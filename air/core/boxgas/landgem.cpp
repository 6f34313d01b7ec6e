#include "air/core/boxgas/landgem.h"

#include <cmath>

#include "air/core/boxgas/body.h"
#include "air/core/datafile.h"
#include "air/core/registry.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/text_utilities.h"

namespace air::boxgas {

namespace {

const char* const kResultMarker = "[Begin Monte Carlo Result Values : 1";
const std::string kCellBlanks(15, ' ');

// The comma-delimited items of the next line, leading blanks dropped. A quoted item is trimmed as
// an unquoted one; one never closed, or holding a comma, is a damaged line (the section writes its
// items unquoted, so such an item could not read the same once saved).
std::vector<std::string> Items(frame::TextFileReader& file) {
  const std::string line = file.ReadLine();
  std::vector<std::string> items;
  size_t pos = 0;
  while (true) {
    while (pos < line.size() && line[pos] == ' ') ++pos;
    std::string item;
    if (pos < line.size() && line[pos] == '"') {
      const size_t close = line.find('"', pos + 1);
      if (close == std::string::npos) throw frame::RuntimeError(frame::ErrInputPastEnd);
      item = frame::Trim(line.substr(pos + 1, close - pos - 1));
      if (item.find(',') != std::string::npos) throw frame::RuntimeError(frame::ErrInputPastEnd);
      pos = line.find(',', close);
    } else {
      const size_t comma = line.find(',', pos);
      item = frame::RTrim(line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
      pos = comma;
    }
    items.push_back(item);
    if (pos == std::string::npos || pos >= line.size()) break;
    ++pos;
  }
  return items;
}

// The items of a line, at least count of them (missing ones empty).
std::vector<std::string> Items(frame::TextFileReader& file, size_t count) {
  std::vector<std::string> items = Items(file);
  if (items.size() < count) items.resize(count);
  return items;
}

}  // namespace

LandGemModelData& LandGem() {
  static LandGemModelData data;
  return data;
}

MonteCarloStore& LandGemMonteCarloStore() { return Air().Stores[Index(Model::LandGem)]; }

int AcceptanceYearCount(double yearOpened, double currentYear) {
  return CheckedInteger(currentYear - yearOpened + 1);
}

bool AcceptanceYearsFit(double yearOpened, double currentYear) {
  const double n = currentYear - yearOpened + 1;
  return std::isfinite(n) && n >= -32768 && n <= 32767;
}

// The Tier 1 first-order decay equation: refuse accepted in year i of n has decayed for its age n - i
// years (not i - 1, which would decay the oldest refuse least). The inputs are in the window's labelled
// units, Lo in cm3/mg and R in mg/yr (1 m3/Mg is 0.001 cm3/mg, 1 Mg/yr is 1e9 mg/yr): 3.6e-9 (Mg of NMOC
// per cm3 and ppm) and 1e-6 bring them to Mg/yr, and 1000 to the kg/yr shown and handed on.
double LandGemEmission() {
  constexpr double kMgToKg = 1000;
  const LandGemNumbers& v = LandGem().LandGemValues;
  if (LandGem().LandGemData.KnownRate) {
    const int n = AcceptanceYearCount(v.YearOpened, v.CurrentYear);
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
      if (static_cast<size_t>(i) >= v.AcceptanceRates.size()) throw frame::RuntimeError(frame::ErrSubscript);
      sum += 2 * v.k * v.Lo * v.AcceptanceRates[static_cast<size_t>(i)] * std::exp(-v.k * (n - i)) * v.CNMOC;
    }
    const double scaled = sum * 3.6e-9;
    return kMgToKg * (scaled * 1e-6);
  }
  const double closure = std::exp(-v.k * v.c);
  const double age = std::exp(-v.k * v.t);
  const double scaled = (2 * v.Lo * v.R * (closure - age) * v.CNMOC) * 3.6e-9;
  return kMgToKg * (scaled * 1e-6);
}

void WriteLandGemSection(frame::TextFileWriter& file) {
  LandGemModelData& g = LandGem();
  const LandGemInputs& d = g.LandGemData;
  file.WriteLine(d.KnownRate ? "True" : "False");
  file.WriteLine(g.LandGemChemicalName + "," + frame::Trim(d.EmissionText));
  file.WriteLine(frame::Trim(d.Lo) + "," + frame::Trim(d.k) + "," + frame::Trim(d.CNMOC));
  if (d.KnownRate) {
    file.WriteLine(frame::Trim(d.Capacity) + "," + frame::Trim(d.YearOpened) + "," + frame::Trim(d.CurrentYear));
    const int n = AcceptanceYearCount(frame::Val(d.YearOpened), frame::Val(d.CurrentYear));
    for (int i = 1; i <= n; ++i) {
      if (static_cast<size_t>(i) >= d.AcceptanceRates.size()) throw frame::RuntimeError(frame::ErrSubscript);
      file.WriteLine(d.AcceptanceRates[static_cast<size_t>(i)]);
    }
  } else {
    file.WriteLine(frame::Trim(d.R) + "," + frame::Trim(d.c) + "," + frame::Trim(d.t));
  }
  if (!frame::Contains(d.EmissionText, "Monte")) return;
  TransferMonteCarloStore(Model::LandGem, true);
  WriteAirMonteCarloSection(file);
  file.WriteLine(kResultMarker);
  for (int i = 1; i <= LandGemMonteCarloStore().Iterations - 1; ++i)
    WriteNumber(file, g.LandGemTermResults.ValueOrZero(i, 1));
}

void ReadLandGemSection(frame::TextFileReader& file) {
  LandGemModelData& g = LandGem();
  LandGemInputs& d = g.LandGemData;
  d.KnownRate = Items(file, 1)[0] == "True";
  std::vector<std::string> items = Items(file, 2);
  g.LandGemChemicalName = items[0];
  d.EmissionText = items[1];
  items = Items(file, 3);
  d.Lo = items[0];
  d.k = items[1];
  d.CNMOC = items[2];
  items = Items(file, 3);
  if (d.KnownRate) {
    d.Capacity = items[0];
    d.YearOpened = items[1];
    d.CurrentYear = items[2];
    const long long years = frame::RoundHalfEven(frame::Val(d.CurrentYear) - frame::Val(d.YearOpened) + 1);
    if (years > 32767 || years < -32768) throw frame::RuntimeError(frame::ErrOverflow);  // a 16-bit year count
    const int n = static_cast<int>(years);
    d.AcceptanceRates.assign(static_cast<size_t>(n < 0 ? 0 : n) + 1, std::string());
    for (int i = 1; i <= n; ++i) {
      std::string rate = Items(file, 1)[0];
      if (frame::Contains(rate, "M")) rate = kCellBlanks + rate;
      d.AcceptanceRates[static_cast<size_t>(i)] = rate;
    }
  } else {
    d.R = items[0];
    d.c = items[1];
    d.t = items[2];
  }
  if (!frame::Contains(d.EmissionText, "Monte")) return;
  ReadAirMonteCarloSection(file);
  TransferMonteCarloStore(Model::LandGem, false);
  if (Items(file, 1)[0] != kResultMarker) throw frame::RuntimeError(frame::ErrInputPastEnd);
  const int n = LandGemMonteCarloStore().Iterations;
  g.LandGemTermResults.ReDimKeepingTerms(n - 1, 1);
  for (int i = 1; i <= n - 1; ++i) g.LandGemTermResults(i, 1) = ReadNamedNumber(file, "Monte Carlo result value");
}

void WriteLandGemPlotFile(frame::TextFileWriter& file) {
  LandGemModelData& g = LandGem();
  const LandGemInputs& d = g.LandGemData;
  const int terms = LandGemMonteCarloStore().Iterations - 1;
  file.WriteLine("Monte Carlo");
  file.WriteLine("Type: Emissions");
  file.WriteLine("Number of Terms: " + frame::Str(terms));
  file.WriteLine("Landfill Gas Emissions Model");
  file.WriteLine("Chemical Name: Nonmethane Organic Compounds");
  file.WriteLine("Methane Generation Potential (Lo): " + frame::RTrim(d.Lo) + " cm\u00b3/mg");
  file.WriteLine("Methame Generation Rate Constant (k): " + frame::RTrim(d.k) + " 1/year");
  file.WriteLine("Concentration of NMOC (CNMOC): " + frame::RTrim(d.CNMOC) + " ppm");
  if (d.KnownRate) {
    file.WriteLine("Capacity: " + frame::RTrim(d.Capacity) + " mg");
    file.WriteLine("Year Opened: " + frame::RTrim(d.YearOpened));
    file.WriteLine("Current Year: " + frame::RTrim(d.CurrentYear));
    file.WriteLine(" Year | Acceptance Rate (mg)");
    const double opened = frame::Val(frame::Trim(d.YearOpened));
    const int n = AcceptanceYearCount(opened, frame::Val(frame::Trim(d.CurrentYear)));
    for (int i = 1; i <= n; ++i) {
      if (static_cast<size_t>(i) >= d.AcceptanceRates.size()) throw frame::RuntimeError(frame::ErrSubscript);
      file.WriteLine(" " + frame::Str(opened + i - 1) + " " + frame::RTrim(d.AcceptanceRates[static_cast<size_t>(i)]));
    }
  } else {
    file.WriteLine("Average Annual Acceptance Rate (R): " + frame::RTrim(d.R) + " mg/yr");
    file.WriteLine("Time Since Closure (c): " + frame::RTrim(d.c) + " years");
    file.WriteLine("Age of Landfill (t): " + frame::RTrim(d.t) + " years");
  }
  file.WriteLine("TITLE: " + frame::Trim(g.LandGemChemicalName) + " Emissions");
  file.WriteLine("Emission Unit: kg/yr");
  file.WriteLine(frame::DataFileLine(Air().ModelFileName[Index(Model::LandGem)]));
  file.WriteLine();
  for (int i = 1; i <= terms; ++i) file.WriteLine(frame::FormatByMagnitude(g.LandGemTermResults(i, 1)));
}

void WriteLandGemViewFile(frame::TextFileWriter& file) {
  LandGemModelData& g = LandGem();
  file.WriteLine("Monte Carlo Emissions");
  file.WriteLine();
  file.WriteLine("Landfill Gas Emissions Model");
  file.WriteLine();
  file.WriteLine("Chemical Name:  " + frame::UCase(frame::Trim(g.LandGemChemicalName)));
  file.WriteLine();
  for (int i = 1; i <= LandGemMonteCarloStore().Iterations - 1; ++i)
    file.WriteLine(frame::FormatByMagnitude(g.LandGemTermResults(i, 1)));
  file.WriteLine();
}

void ClearLandGem() {
  LandGemInputs& d = LandGem().LandGemData;
  d.KnownRate = true;
  for (std::string* text : {&d.c, &d.CNMOC, &d.CurrentYear, &d.EmissionText, &d.k, &d.Lo, &d.YearOpened, &d.R, &d.t})
    text->clear();
}

void RegisterLandGemModelBody() {
  ModelBody body;
  body.Write = WriteLandGemSection;
  body.Read = ReadLandGemSection;
  body.Clear = [] {
    LandGem().LandGemTermResults = TermArray{};
    ClearLandGem();
  };
  body.Snapshot = SnapshotOf(&LandGem, &frame::MonteCarlo);
  RegisterModelBody(Model::LandGem, std::move(body));
}

}  // namespace air::boxgas
