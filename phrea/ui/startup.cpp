#include "phrea/ui/startup.h"

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/preferences.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/system.h"

namespace phrea::ui {
namespace {

void Missing(const std::string& title, const std::string& firstLine, const std::string& advice) {
  platform::MsgBox(firstLine + frame::CR + frame::CR + advice, platform::vbOKOnly + platform::vbCritical, title);
}

// Paths are shown in their own case: the file system is case-sensitive.
const std::string& Shown(const std::string& path) { return path; }

}  // namespace

Family FamilyOf(const std::string& argumentText) {
  if (argumentText == "Time Varying") return Family::TimeVarying;
  if (argumentText == "Unsaturated One Dimensional" || argumentText == "Unsaturated" ||
      argumentText == "unsaturated")
    return Family::Unsaturated;
  return Family::Constant;
}

const char* FamilyTitle(Family family) {
  switch (family) {
    case Family::TimeVarying: return "Ground Water Contaminant Transport Model with Variable Dispersion Coefficients";
    case Family::Unsaturated: return "Unsaturated Ground Water Contaminant Transport - Marino Model";
    case Family::Constant: break;
  }
  return "Ground Water Contaminant Transport Model with Constant Dispersion Coefficients";
}

const char* FamilyModelName(Family family) {
  switch (family) {
    case Family::TimeVarying: return "Time Varying";
    case Family::Unsaturated: return "Unsaturated One Dimensional";
    case Family::Constant: break;
  }
  return "";
}

std::string StartupChecks(ProgramState& state, const std::string& programFolder) {
  frame::FrameState& app = frame::App();
  app.ProgramName = "phrea";
  app.ErrorTableKind = frame::ErrorTable::Modelling;
  // Paths keep their case here: the file system is case-sensitive.
  app.ProgramFolder = programFolder.empty() ? platform::ProgramFolder() : programFolder;
  app.WindowsFolder = frame::WindowsDirectoryPath();
  app.SuiteFolder = platform::SuiteFolderOf(app.ProgramFolder);
  app.SuiteIniPath = frame::IniFilePath();

  std::string loadedDataFolder, loadedEditor, loadedTemporaryFolder;
  try {
    frame::LoadConfiguration(app.SuiteIniPath);
    loadedDataFolder = app.GroundWaterDataPath;
    loadedEditor = app.TextEditorPath;
    loadedTemporaryFolder = app.TemporaryDataPath;
  } catch (...) {
    app.OpenFiles.CloseAll();
  }

  state.GaussLegendrePath = app.ProgramFolder + "/glq.pts";
  const std::string helpFile = app.SuiteFolder + "/" + platform::kSuiteHelpFileName;
  platform::SetHelpFile(helpFile);
  app.GraphProgramCommand = app.GraphProgramPath;
  const std::string splash = app.ProgramFolder + "/" + kSplashFileName;

  app.TextEditorPath = frame::Trim(loadedEditor).empty() ? platform::DefaultTextEditor(app.WindowsFolder)
                                                         : frame::Trim(loadedEditor);
  if (!frame::FileExists(app.TextEditorPath))
    Missing("Missing Text Editor", "Specified text editor " + Shown(app.TextEditorPath) + "  was not found.",
            "Please select an apropriate text editor. Such a selection can be made by using the Configuration "
            "menu in the initial window of Orvane software.");

  app.GroundWaterDataPath = frame::Trim(loadedDataFolder).empty() ? app.ProgramFolder + "/sampldat" : loadedDataFolder;
  if (!frame::DirectoryExists(app.GroundWaterDataPath))
    Missing("Missing Paths",
            "Selected sample data directory " + Shown(app.GroundWaterDataPath) + "  was not found.",
            "Please select an apropriate sample data directory. Such a selection can be made by using the "
            "Configuration menu in the initial window of Orvane software.");

  app.TemporaryDataPath = frame::Trim(loadedTemporaryFolder).empty() ? app.GroundWaterDataPath : loadedTemporaryFolder;
  if (!frame::DirectoryExists(app.TemporaryDataPath))
    Missing("Missing Paths", "Selected temporary directory " + Shown(app.TemporaryDataPath) + "  was not found.",
            "Please select an apropriate temporary directory. This directory is used to used for writing files "
            "before displaying graphs. Such a selection can be made by using the Configuration menu in the "
            "initial window of Orvane software.");

  if (!frame::FileExists(app.GraphProgramCommand))
    Missing("Missing Program Files", "Unable to find charvo utility: " + Shown(app.GraphProgramCommand) + ".",
            "For viewing graphs, charvo.EXE must be present at the above location.");
  if (!frame::FileExists(state.GaussLegendrePath))
    Missing("Missing Program Files", "Unable to data file: " + Shown(state.GaussLegendrePath) + ".",
            "For proper calculations in Two and Three dimensional models GLQ.PTS must be present at the above "
            "location.");
  if (!frame::FileExists(helpFile))
    Missing("Missing Program Files", "Unable to locate ground water model help file " + Shown(helpFile) + ".",
            "For viewing online help, phrea.HLP must be present in the above directory.");
  if (!frame::FileExists(state.GaussLegendrePath))
    Missing("Missing Program Files", "Unable to locate ground water model file " + Shown(state.GaussLegendrePath) + ".",
            "For certain computations for two and three dimensional models , GLQ.PTS must be present the above "
            "location.");
  return splash;
}

}  // namespace phrea::ui
