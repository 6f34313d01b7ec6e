#include "surface/ui/startup.h"

#include "base/basic.h"
#include "frame/preferences.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/system.h"

namespace surface::ui {
namespace {

void Missing(const std::string& title, const std::string& first, const std::string& advice) {
  platform::MsgBox(first + frame::CR + frame::CR + advice, platform::vbOKOnly + platform::vbCritical, title);
}

}  // namespace

std::string InitProgramPaths(const std::string& programFolder) {
  frame::FrameState& app = frame::App();
  app.ProgramName = "surface";
  app.ErrorTableKind = frame::ErrorTable::Modelling;
  app.ProgramFolder = programFolder.empty() ? platform::ProgramFolder() : programFolder;
  while (app.ProgramFolder.size() > 1 && (app.ProgramFolder.back() == '/' || app.ProgramFolder.back() == '\\'))
    app.ProgramFolder.pop_back();
  app.WindowsFolder = frame::WindowsDirectoryPath();
  // The suite folder is the parent of the program's folder (or ORVANE_SUITE), whatever its name.
  app.SuiteFolder = platform::SuiteFolderOf(app.ProgramFolder);
  app.SuiteIniPath = frame::IniFilePath();

  std::string editor, dataFolder, temporaryFolder;
  try {
    frame::LoadConfiguration(app.SuiteIniPath);
    editor = app.TextEditorPath;
    dataFolder = app.SurfaceDataPath;
    temporaryFolder = app.TemporaryDataPath;
  } catch (...) {
    app.OpenFiles.CloseAll();
  }
  app.GraphProgramCommand = app.GraphProgramPath;
  const std::string helpFile = app.SuiteFolder + "/" + platform::kSuiteHelpFileName;
  platform::SetHelpFile(helpFile);

  app.TextEditorPath = frame::Trim(editor).empty() ? platform::DefaultTextEditor(app.WindowsFolder) : frame::Trim(editor);
  if (!frame::FileExists(app.TextEditorPath))
    Missing("Missing Text Editor", "Specified text editor " + app.TextEditorPath + "  was not found.",
            "Please select an apropriate text editor. Such a selection can be made by using the Configuration "
            "menu in the initial window of Orvane software.");
  app.SurfaceDataPath = frame::Trim(dataFolder).empty() ? app.ProgramFolder + "/sampldat" : dataFolder;
  if (!frame::DirectoryExists(app.SurfaceDataPath))
    Missing("Missing Paths", "Selected sample data directory " + app.SurfaceDataPath + "  was not found.",
            "Please select an apropriate sample data directory. Such a selection can be made by using the "
            "Configuration menu in the initial window of Orvane software.");
  app.TemporaryDataPath = frame::Trim(temporaryFolder).empty() ? app.SurfaceDataPath : temporaryFolder;
  if (!frame::DirectoryExists(app.TemporaryDataPath))
    Missing("Missing Paths", "Selected temporary directory " + app.TemporaryDataPath + "  was not found.",
            "Please select an apropriate temporary directory. This directory is used to used for writing files "
            "before displaying graphs. Such a selection can be made by using the Configuration menu in the "
            "initial window of Orvane software.");
  // The command is shown with the blank that the classic command line carried.
  if (!frame::FileExists(app.GraphProgramCommand))
    Missing("Missing Program Files", "Unable to find charvo utility: " + app.GraphProgramCommand + " .",
            "For viewing graphs, CHARVO.EXE must be present at the above location.");
  if (!frame::FileExists(helpFile))
    Missing("Missing Program Files", "Unable to locate Surface Model help file " + helpFile + ".",
            "For viewing online help, FLUVO.HLP must be present in the above directory.");
  return app.ProgramFolder + "/" + kSplashFileName;
}

}  // namespace surface::ui
