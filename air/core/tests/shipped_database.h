// The suite's chemical database as the build makes it: the build's tool run on a chemical table.
#pragma once

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <string>

namespace air::testing {

// The chemical table the suite ships.
inline const std::string kShippedChemicalTable = ORVANE_SOURCE_DIR "/air/data/chemicals-jem-v6.csv";

// Runs the build's database tool; its exit code (-1 when it could not run), its messages into errors.
inline int RunChemicalDatabaseTool(const std::string& database, const std::string& table,
                                   std::string* errors = nullptr) {
  QProcess tool;
  tool.start(AIR_CHEMDB_CREATE, {QString::fromStdString(database), QString::fromStdString(table)});
  if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit) return -1;
  if (errors) *errors = tool.readAllStandardError().toStdString();
  return tool.exitCode();
}

// Puts the shipped database at database in place of any file there; empty, or what went wrong.
inline std::string InstallShippedDatabase(const std::string& database) {
  std::filesystem::remove(database);
  std::filesystem::create_directories(std::filesystem::path(database).parent_path());
  std::string errors;
  const int code = RunChemicalDatabaseTool(database, kShippedChemicalTable, &errors);
  return code == 0 ? std::string() : "exit code " + std::to_string(code) + ": " + errors;
}

}  // namespace air::testing
