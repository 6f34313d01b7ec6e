// Program-wide state of the common frame: the suite preferences, the program folders, the stop
// request of a running calculation, the modifier-key flag of numeric boxes, the open files and the
// mouse pointer. One object per program, reached through App().
#pragma once

#include <string>

#include "frame/openfiles.h"

namespace frame {

// Which message table the error reporter uses.
enum class ErrorTable {
  Modelling,  // the modelling and support programs
  Graphing,   // the graphing programs: only 32755 leaves silently
  Launcher,   // the launcher: ReportErrorNumber
};

enum class MousePointer { Default, Hourglass };

struct FrameState {
  // Preference variables, as held in orvane.ini.
  std::string TextEditorPath;
  std::string TemporaryDataPath;
  std::string ChemicalDatabasePath;
  std::string SurfaceDataPath;
  std::string PlantDataPath;
  std::string AirDataPath;
  std::string GroundWaterDataPath;
  std::string GraphProgramPath;
  std::string ThreadsSetting;  // threads of a calculation; empty or 0: every core

  // Set at start-up (InitializeFrame). Paths keep their case and have no trailing separator,
  // except WindowsFolder, which ends in "/".
  std::string ProgramName;    // source named in the general error message
  std::string ProgramFolder;
  std::string WindowsFolder;
  std::string SuiteFolder;
  std::string SuiteIniPath;
  std::string GraphProgramCommand;  // the graphing program actually started with plot files

  // Set by a Stop button while a calculation lets events run; tested and cleared by the loop.
  bool StopRequested = false;
  // Shift, Ctrl or Alt held for the key a numeric box is receiving (read by FilterNumericKey).
  bool ModifierKeyDown = false;

  ErrorTable ErrorTableKind = ErrorTable::Modelling;
  MousePointer Pointer = MousePointer::Default;
  OpenFileRegistry OpenFiles;
};

// The program's frame state.
FrameState& App();

// Sets the screen's mouse pointer (application-wide override cursor) and records it in App().
void SetMousePointer(MousePointer pointer);

}  // namespace frame
