#include "air/core/startup.h"

#include "air/core/airstate.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/preferences.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "platform/help.h"
#include "base/message.h"
#include "platform/system.h"

namespace air {
namespace {

void Missing(const frame::Ask& tell, const std::string& title, const std::string& firstLine,
             const std::string& advice) {
  tell({firstLine + frame::CR + frame::CR + advice, title, frame::vbOKOnly + frame::vbCritical});
}

constexpr const char* kConfigurationAdvice =
    "Such a selection can be made by using the Configuration menu in the initial window of Orvane software.";

}  // namespace

bool IsJuryGroundwaterArgument(const std::string& argumentText) { return argumentText == "Unsaturated"; }

std::string StartupChecks(const frame::Ask& tell, const std::string& programFolder) {
  frame::FrameState& app = frame::App();
  app.ProgramName = "air";
  app.ErrorTableKind = frame::ErrorTable::Modelling;
  // Paths keep their case: the file system is case-sensitive.
  app.ProgramFolder = programFolder.empty() ? platform::ProgramFolder() : programFolder;
  app.WindowsFolder = frame::WindowsDirectoryPath();
  app.SuiteFolder = platform::SuiteFolderOf(app.ProgramFolder);
  app.SuiteIniPath = frame::IniFilePath();

  std::string editor, database, dataFolder, temporaryFolder;
  try {
    frame::LoadConfiguration(app.SuiteIniPath);
    editor = app.TextEditorPath;
    database = app.ChemicalDatabasePath;
    dataFolder = app.AirDataPath;
    temporaryFolder = app.TemporaryDataPath;
  } catch (...) {
    app.OpenFiles.CloseAll();
  }

  // The paths from the database on: the loaded values, or the built-in defaults of the empty ones.
  auto assign = [&app](const std::string& database, const std::string& editor, const std::string& dataFolder,
                       const std::string& temporaryFolder) {
    app.ChemicalDatabasePath =
        frame::Trim(database).empty() ? app.SuiteFolder + "/chemical/chemical.mdb" : frame::Trim(database);
    app.TextEditorPath =
        frame::Trim(editor).empty() ? platform::DefaultTextEditor(app.WindowsFolder) : frame::Trim(editor);
    app.AirDataPath = frame::Trim(dataFolder).empty() ? app.ProgramFolder + "/sampldat" : frame::Trim(dataFolder);
    app.TemporaryDataPath = frame::Trim(temporaryFolder).empty() ? app.AirDataPath : temporaryFolder;
    app.GraphProgramCommand = app.GraphProgramPath;
    platform::SetHelpFile(app.SuiteFolder + "/" + platform::kSuiteHelpFileName);
  };
  // One message per missing item, in the order of the paths.
  auto warn = [&app, &tell](bool editorNamed) {
    if (!frame::FileExists(app.ChemicalDatabasePath))
      Missing(tell, "Missing Chemical Database",
              "Specified chemical database " + app.ChemicalDatabasePath + " was not found.",
              std::string("Please give select an appropriate chemical database. ") + kConfigurationAdvice);
    // Only an editor the preferences name is missed; the built-in default may be absent.
    if (editorNamed && !frame::FileExists(app.TextEditorPath))
      Missing(tell, "Missing Text Editor", "Specified text editor " + app.TextEditorPath + "  was not found.",
              std::string("Please select an apropriate text editor. ") + kConfigurationAdvice);
    const std::string temporaryLine =
        "Selected temporary directory " + app.TemporaryDataPath + "  was not found.";
    if (!frame::DirectoryExists(app.TemporaryDataPath))
      Missing(tell, "Missing Paths", temporaryLine,
              std::string("Please select an apropriate temporary directory. This directory is used to used for "
                          "writing files before displaying graphs. ") +
                  kConfigurationAdvice);
    if (!frame::DirectoryExists(app.TemporaryDataPath))
      Missing(tell, "Missing Paths", temporaryLine,
              std::string("Please select an apropriate temporary directory. ") + kConfigurationAdvice);
    if (!frame::FileExists(app.GraphProgramCommand))
      Missing(tell, "Missing Program Files", "Unable to find charvo utility: " + app.GraphProgramCommand + ".",
              "For viewing graphs, CHARVO.EXE must be at the above location.");
    const std::string helpFile = platform::HelpFile();
    if (!frame::FileExists(helpFile)) {
      if (Air().JuryGroundwaterMode)
        Missing(tell, "Missing Program Files",
                "Unable to locate unsaturated ground water help file " + helpFile + ".",
                "For viewing online help, AIRMODEL.HLP must be in the above directory.");
      else
        Missing(tell, "Missing Program Files", "Unable to locate air/soil model help file " + helpFile + ".",
                "For viewing online help, AIR.HLP must be in the above directory.");
    }
  };
  // An error in the checks runs them again with the built-in defaults. An error in that second pass
  // is reported and the program starts with the defaults: every path is set before any message.
  try {
    assign(database, editor, dataFolder, temporaryFolder);
    warn(!frame::Trim(editor).empty());
  } catch (...) {
    app.OpenFiles.CloseAll();
    try {
      assign({}, {}, {}, {});
      warn(false);
    } catch (...) {
      const frame::ErrorRecord error = frame::CurrentError();
      app.OpenFiles.CloseAll();
      frame::ReportCalculationError(error);  // shown even where the table would pass over it in silence
    }
  }
  return Air().JuryGroundwaterMode ? app.SuiteFolder + "/phrea/brelin_gw.bmp" : app.ProgramFolder + "/air.bmp";
}

}  // namespace air
