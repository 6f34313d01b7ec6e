// The suite preferences file orvane.ini: its path, defaults, loader and writer, and the start-up
// that sets the program folders and loads it.
#pragma once

#include <string>

namespace frame {

// SuiteFolder + "/orvane.ini".
std::string IniFilePath();

// Sets the eight preference variables to their defaults under App().SuiteFolder.
void SetDefaultPaths();

// Reads the file at path into the preference variables: a line "key=value" sets the variable of
// its key (the text before "=", trimmed, any case; a line without "=" is all key and sets an empty
// value). Other lines are skipped; variables without a line keep their value. Errors are reported.
void ReadIniFile(const std::string& path);

// The defaults when there is no file at path, else ReadIniFile(path).
void LoadConfiguration(const std::string& path);

// Writes the 14-line layout of the preference variables to path, through a temporary file renamed
// over the old one. Errors are reported; returns false when the reporter answers leave.
bool WriteIniFile(const std::string& path);

enum class ProgramKind {
  Modelling,  // in a sub-folder of the suite folder
  Graphing,   // in a sub-folder; the graphing programs' error table
  Launcher,   // in the suite folder itself; the launcher's error table
};

// Start-up of a program: ProgramName, ProgramFolder, WindowsFolder, SuiteFolder (the parent of the
// program's folder, or the program's own folder for the launcher), SuiteIniPath, the preferences,
// then GraphProgramCommand as a copy of GraphProgramPath.
void InitializeFrame(const std::string& programName, ProgramKind kind);

}  // namespace frame
