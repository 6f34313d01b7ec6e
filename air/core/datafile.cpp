#include "air/core/datafile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "air/core/airstate.h"
#include "air/core/chemicals.h"
#include "base/basic.h"
#include "base/numbers.h"
#include "base/runtime_error.h"

namespace air {
namespace {

constexpr const char* kBeginChemicals = "[Begin Model Chemicals]";
constexpr const char* kEndChemicals = "[End Model Chemicals]";
constexpr const char* kBeginChemical = "[Begin Chemical]";
constexpr const char* kEndChemical = "[End Chemical]";
constexpr const char* kBeginSource = "[Begin --- from emission model]";
constexpr const char* kEndSource = "[End --- from emission model]";

// A 16-bit whole number line: beyond the range is the overflow, never a wrapped value.
int ReadInteger(frame::TextFileReader& file) { return CheckedInteger(ReadNumber(file)); }

}  // namespace

void WriteNumber(frame::TextFileWriter& file, double value) { file.WriteLine(frame::PrintForm(value)); }

double ReadNumber(frame::TextFileReader& file) {
  const std::string line = file.ReadLine();
  return frame::Trim(line).empty() ? 0 : frame::StrictNumber(line);
}

double ReadStrictNumber(frame::TextFileReader& file) { return frame::StrictNumber(file.ReadLine()); }

double ReadNamedNumber(frame::TextFileReader& file, const std::string& what) {
  const std::string line = file.ReadLine();
  if (!frame::IsNumeric(line))
    throw frame::RuntimeError(frame::ErrTypeMismatch, "line " + std::to_string(file.Position()) + ": the " + what +
                                                          " \"" + frame::Trim(line) + "\" is not a number");
  return frame::StrictNumber(line);
}

int CheckedInteger(double value) {
  if (!std::isfinite(value) || value < -32768.5 || value > 32767.5) throw frame::RuntimeError(frame::ErrOverflow);
  const long long v = frame::RoundHalfEven(value);
  if (v < -32768 || v > 32767) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<int>(v);
}

std::int32_t CheckedLong(double value) {
  if (!std::isfinite(value) || value < -2147483648.5 || value > 2147483647.5) throw frame::RuntimeError(frame::ErrOverflow);
  const long long v = frame::RoundHalfEven(value);
  if (v < INT32_MIN || v > INT32_MAX) throw frame::RuntimeError(frame::ErrOverflow);
  return static_cast<std::int32_t>(v);
}

void CheckLinesLeft(const frame::TextFileReader& file, double linesNeeded) {
  const double left = static_cast<double>(file.LineCount() - std::min(file.Position(), file.LineCount()));
  if (!(linesNeeded <= left)) throw frame::RuntimeError(frame::ErrInputPastEnd);
}

void CheckNumberLinesLeft(const frame::TextFileReader& file, double linesNeeded) {
  // A blank line holds no number: only the others count.
  const size_t enough = linesNeeded < 1e15 ? static_cast<size_t>(linesNeeded) + 1 : static_cast<size_t>(1e15);
  const double left = static_cast<double>(file.FilledLinesLeft(enough));
  if (!(linesNeeded <= left)) throw frame::RuntimeError(frame::ErrInputPastEnd);
}

void CheckMonteCarloCountsLeft(const frame::TextFileReader& file, int chemicals, int inputs, int statistics,
                               std::int32_t iterations, double bodyTermLines) {
  if (chemicals < 0 || inputs < 0 || statistics < 0 || iterations < 0) throw frame::RuntimeError(frame::ErrInputPastEnd);
  const double terms = iterations > 1 ? iterations - 1.0 : 0.0, c = chemicals;
  CheckLinesLeft(file, bodyTermLines + c * (8.0 * inputs + (9.0 + terms) * statistics));
  CheckNumberLinesLeft(file, bodyTermLines + c * (1.0 * inputs + (1.0 + terms) * statistics));
}

void ExpectMarker(frame::TextFileReader& file, const char* marker) {
  if (file.ReadLine() != marker) throw frame::RuntimeError(frame::ErrInputPastEnd);
}

void WriteModelChemicals(frame::TextFileWriter& file) {
  const AirProgramState& s = Air();
  WriteNumber(file, s.ChemicalCount);
  file.WriteLine(kBeginChemicals);
  for (int n = 1; n <= s.ChemicalCount; ++n) file.WriteLine(s.SelectedChemicals.at(n - 1).ChemicalName);
  file.WriteLine(kEndChemicals);
}

void WriteLandfillModelChemicals(frame::TextFileWriter& file) {
  WriteNumber(file, 1);
  file.WriteLine(kBeginChemicals);
  file.WriteLine(kLandfillChemical);
  file.WriteLine(kEndChemicals);
}

namespace {
std::string NameKey(const std::string& name) { return frame::UCase(frame::Trim(name)); }
}  // namespace

int ReadModelChemicals(frame::TextFileReader& file, const frame::Ask& ask, std::vector<std::string>* listNames) {
  if (listNames) listNames->clear();
  const int n = ReadInteger(file);
  if (n < 0) throw frame::RuntimeError(frame::ErrInputPastEnd);
  ExpectMarker(file, kBeginChemicals);
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back(file.ReadLine());
  ExpectMarker(file, kEndChemicals);
  if (!names.empty() && IsLandfillChemical(names.front())) return 1;
  // Each chemical is listed once: a list that names one twice is no selection the program makes.
  std::vector<std::string> keys;
  for (const std::string& name : names) keys.push_back(NameKey(name));
  std::sort(keys.begin(), keys.end());
  if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) throw frame::RuntimeError(frame::ErrInputPastEnd);
  const AirProgramState& s = Air();
  if (!CheckChemicalSet(s.ChemicalCount, s.SelectedChemicals, n, names, ask)) return 0;
  if (listNames) *listNames = std::move(names);
  return n;
}

void WriteChemicalBlocks(frame::TextFileWriter& file) {
  const AirProgramState& s = Air();
  for (int n = 1; n <= s.ChemicalCount; ++n) {
    const ChemicalProperties& c = s.SelectedChemicals.at(n - 1);
    file.WriteLine(kBeginChemical);
    file.WriteLine(c.ChemicalName);
    for (int p = 0; p < kPropertyCount; ++p) WriteNumber(file, c.Property(p));
    file.WriteLine(kEndChemical);
  }
}

void ReadChemicalBlocks(frame::TextFileReader& file, const std::vector<std::string>* listNames) {
  AirProgramState& s = Air();
  const bool checked = listNames && !listNames->empty();
  if (checked && listNames->size() != static_cast<size_t>(s.ChemicalCount)) throw frame::RuntimeError(frame::ErrInputPastEnd);
  for (int n = 1; n <= s.ChemicalCount; ++n) {
    ChemicalProperties& c = s.SelectedChemicals.at(n - 1);
    ExpectMarker(file, kBeginChemical);
    c.ChemicalName = file.ReadLine();
    // The blocks are the chemicals of the list, in its order.
    if (checked && NameKey(c.ChemicalName) != NameKey((*listNames)[static_cast<size_t>(n - 1)]))
      throw frame::RuntimeError(frame::ErrInputPastEnd);
    for (int p = 0; p < 10; ++p) c.Property(p) = ReadNumber(file);
    const std::string next = file.ReadLine();
    if (next == kEndChemical) continue;
    c.HenryConstantRef = frame::Trim(next).empty() ? 0 : frame::StrictNumber(next);
    for (int p = 11; p < kPropertyCount; ++p) c.Property(p) = ReadNumber(file);
    ExpectMarker(file, kEndChemical);
  }
}

void WriteEmissionSourceSection(frame::TextFileWriter& file, const EmissionSource& source) {
  file.WriteLine(kBeginSource);
  WriteNumber(file, source.UseEmissionModel);
  file.WriteLine(source.EmissionText);
  WriteNumber(file, source.MonteCarloTerms);
  WriteNumber(file, source.EmissionRateKind);
  file.WriteLine(source.EmissionFile);
  file.WriteLine(source.EmissionModel);
  file.WriteLine(kEndSource);
}

void ReadEmissionSourceSection(frame::TextFileReader& file, EmissionSource& source) {
  ExpectMarker(file, kBeginSource);
  source.UseEmissionModel = ReadInteger(file);
  source.EmissionText = file.ReadLine();
  source.MonteCarloTerms = ReadInteger(file);
  source.EmissionRateKind = ReadInteger(file);
  source.EmissionFile = file.ReadLine();
  source.EmissionModel = file.ReadLine();
  ExpectMarker(file, kEndSource);
}

}  // namespace air
