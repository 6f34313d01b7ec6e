// The chemical database (an SQLite file with the table Chemical) and the chemical checks of the
// air program's data files. Every value from the user reaches the database as a bound parameter.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "air/core/airstate.h"
#include "base/message.h"

namespace air {

// Error numbers of the database layer (those of the suite's data engine).
inline constexpr int kErrDuplicateKey = 3022;
inline constexpr int kErrEmptyKey = 3058;
inline constexpr int kErrNoChemicalTable = 3078;
inline constexpr int kErrDatabase = 3146;
inline constexpr int kErrInvalidUseOfNull = 94;

// The record source of the chemical database window.
inline constexpr const char* kChemicalRecordSource = "SELECT * FROM Chemical Order by [Chemical Name]";

// One open database file.
class ChemicalDatabase {
 public:
  // Throws RuntimeError(53) when no file exists at path, kErrNoChemicalTable when it is not a
  // database with the table Chemical.
  explicit ChemicalDatabase(const std::string& path);
  ~ChemicalDatabase();
  ChemicalDatabase(const ChemicalDatabase&) = delete;
  ChemicalDatabase& operator=(const ChemicalDatabase&) = delete;

  const std::string& Path() const { return path_; }
  // Every chemical in name order. An empty property is RuntimeError(94).
  std::vector<ChemicalProperties> List() const;
  // The first chemical whose name equals name ("[Chemical Name] = ?").
  std::optional<ChemicalProperties> Find(const std::string& name) const;
  // Throws kErrDuplicateKey for a name that exists, kErrEmptyKey for an empty name.
  void Add(const ChemicalProperties& chemical);
  // Adds every chemical in one transaction (same errors as Add); nothing is added when one is refused.
  void AddAll(const std::vector<ChemicalProperties>& chemicals);
  // Replaces the record named originalName (same errors as Add).
  void Update(const std::string& originalName, const ChemicalProperties& chemical);
  void Remove(const std::string& name);

 private:
  std::string path_;
  std::string connection_;
};

// Creates a database file with the empty table Chemical (the suite ships one).
void CreateChemicalDatabase(const std::string& path);

// The chemical of that name from the database at ChemicalDatabasePath into record; the name as
// stored, or "No Chemical Found" (record untouched), also when the file is missing.
std::string GetChemicalProperties(const std::string& name, ChemicalProperties& record);
inline constexpr const char* kNoChemicalFound = "No Chemical Found";

void SetNmocChemical(ChemicalProperties& record);

// May a file with fileNames be read with the current selection? False after "Chemical Set Do Not
// Match", told through ask.
bool CheckChemicalSet(int selectedCount, const std::vector<ChemicalProperties>& selected, int fileCount,
                      const std::vector<std::string>& fileNames, const frame::Ask& ask);

// Offers (through ask) to add each chemical 1..ChemicalCount missing from the database and asks
// about each of fourteen properties that differ from it. Nothing when the database file is missing.
void CheckChemicalsAgainstDatabase(std::vector<ChemicalProperties>& chemicals, const std::string& dataFile,
                                   const frame::Ask& ask);

void ResolveChemicalMismatch(const ChemicalProperties& chemical, double& fileValue, double databaseValue,
                             const std::string& label, const std::string& dataFile, const frame::Ask& ask);

// Appends the chemical to the database at ChemicalDatabasePath.
void AddChemicalToDatabase(const ChemicalProperties& chemical);

}  // namespace air
