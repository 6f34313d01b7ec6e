// Creates the suite's chemical database and fills it from the shipped chemical table, unless a file is
// already there: an existing database (with the user's own chemicals) is never replaced.
//   air_chemdb_create <database file> <chemical table .csv>
// The table is air/data/chemicals-jem-v6.csv; its columns are checked against the header below. The
// database is written under a temporary name and renamed when complete, so a stopped build leaves no
// half-filled database behind.
#include <QCoreApplication>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "air/core/chemicals.h"
#include "air/core/soil/soil.h"
#include "base/basic.h"
#include "base/runtime_error.h"
#include "base/textfile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader =
    "name,cas,molecular_weight_g_per_mol,vapor_pressure_mmHg,water_solubility_mg_per_l,henry_atm_m3_per_mol_25C,"
    "henry_dimensionless_25C,air_diffusivity_cm2_per_s,water_diffusivity_cm2_per_s,normal_boiling_point_K,"
    "critical_temperature_K,enthalpy_of_vaporization_cal_per_mol,koc_cm3_per_g";
enum Column { kName, kCas, kWeight, kVaporMmHg, kSolubility, kHenryConstant, kHenryDimensionless, kAirDiffusion,
              kWaterDiffusion, kBoilingPoint, kCriticalTemperature, kEnthalpy, kKoc, kColumnCount };

constexpr double kMissing = -1;               // the suite's mark of a value the source does not give
constexpr double kTableTemperature = 298.15;  // the table's values are at 25 °C
constexpr double kMmHgPerAtm = 760;

[[noreturn]] void Refuse(size_t line, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// A value as the air data files write it (15 significant digits), so that a chemical saved with a
// model reads back equal to its database record.
double AsWritten(double value) { return frame::Val(frame::ShortestText(value)); }

// A cell of the table: empty is a missing value, anything else a finite number.
double Cell(const std::vector<std::string>& cells, Column column, size_t line) {
  const std::string text = frame::Trim(cells[column]);
  if (text.empty()) return kMissing;
  if (!frame::IsNumeric(text)) Refuse(line, "column " + std::to_string(column + 1) + " is not a number: " + text);
  const double value = frame::Val(text);
  if (!std::isfinite(value)) Refuse(line, "column " + std::to_string(column + 1) + " is out of range: " + text);
  return AsWritten(value);
}

std::vector<air::ChemicalProperties> ReadChemicalTable(const std::string& path) {
  std::optional<frame::TextFileReader> opened;
  try {
    opened.emplace(path);
  } catch (const frame::RuntimeError& e) {
    throw std::runtime_error("cannot be read (run-time error " + std::to_string(e.number()) + ")");
  }
  frame::TextFileReader& file = *opened;
  if (file.AtEnd() || file.ReadLine() != kHeader) Refuse(1, "not the header of the chemical table");
  std::vector<air::ChemicalProperties> chemicals;
  std::set<std::string> names;  // the database compares names without regard to letter case
  while (!file.AtEnd()) {
    const size_t line = file.Position() + 1;
    const std::string text = file.ReadLine();
    if (frame::Trim(text).empty()) continue;
    const std::vector<std::string> cells = air::soil::SplitFields(text);
    if (cells.size() != kColumnCount)
      Refuse(line, std::to_string(kColumnCount) + " columns expected, " + std::to_string(cells.size()) + " found");
    air::ChemicalProperties c;
    c.ChemicalName = cells[kName];  // as written, commas and all
    if (frame::Trim(c.ChemicalName).empty()) Refuse(line, "no chemical name");
    if (!names.insert(frame::UCase(c.ChemicalName)).second) Refuse(line, "listed twice: " + c.ChemicalName);
    c.MolecularWeight = Cell(cells, kWeight, line);
    const double vapor = Cell(cells, kVaporMmHg, line);
    c.VaporPressure = vapor == kMissing ? kMissing : AsWritten(vapor / kMmHgPerAtm);
    c.Solubility = Cell(cells, kSolubility, line);
    c.HenryCoefficient = Cell(cells, kHenryDimensionless, line);
    c.Koc = Cell(cells, kKoc, line);
    c.AirDiffusion = Cell(cells, kAirDiffusion, line);
    c.WaterDiffusion = Cell(cells, kWaterDiffusion, line);
    c.LogKow = kMissing;
    c.Permeability = kMissing;
    c.MeasurementTemperature = kTableTemperature;
    c.HenryConstantRef = Cell(cells, kHenryConstant, line);
    c.HenryReferenceTemperature = kTableTemperature;
    c.NormalBoilingPoint = Cell(cells, kBoilingPoint, line);
    c.CriticalTemperature = Cell(cells, kCriticalTemperature, line);
    c.VaporizationEnthalpy = Cell(cells, kEnthalpy, line);
    chemicals.push_back(c);
  }
  if (chemicals.empty()) Refuse(file.Position(), "no chemicals in the table");
  return chemicals;
}

void FillDatabase(const std::string& path, const std::vector<air::ChemicalProperties>& chemicals) {
  air::CreateChemicalDatabase(path);
  air::ChemicalDatabase db(path);
  db.AddAll(chemicals);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: air_chemdb_create <database file> <chemical table .csv>\n");
    return 2;
  }
  const fs::path database = argv[1];
  const std::string table = argv[2];
  std::error_code ec;
  if (fs::exists(database, ec)) return 0;
  if (ec) {
    std::fprintf(stderr, "air_chemdb_create: %s: %s\n", database.c_str(), ec.message().c_str());
    return 1;
  }
  std::vector<air::ChemicalProperties> chemicals;
  try {
    chemicals = ReadChemicalTable(table);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "air_chemdb_create: %s: %s\n", table.c_str(), e.what());
    return 1;
  }
  const fs::path part = database.string() + ".part";
  try {
    fs::create_directories(database.parent_path());
    fs::remove(part);
    FillDatabase(part.string(), chemicals);
    if (!fs::exists(database)) fs::rename(part, database);  // a database made meanwhile is kept
    fs::remove(part);
  } catch (const std::exception& e) {
    fs::remove(part, ec);
    std::fprintf(stderr, "air_chemdb_create: %s: %s\n", database.c_str(), e.what());
    return 1;
  }
  return 0;
}
