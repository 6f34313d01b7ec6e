#include "frame/preferences.h"

#include <optional>
#include <utility>

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "frame/utilities.h"
#include "platform/system.h"

namespace frame {
namespace {

std::string SuiteFolderWithoutSeparator() {
  std::string folder = App().SuiteFolder;
  const std::string trimmed = Trim(folder);
  if (!trimmed.empty() && (trimmed.back() == '/' || trimmed.back() == '\\')) {
    folder = trimmed.substr(0, trimmed.size() - 1);
  }
  return folder;
}

// The variable of a key word, or nullptr.
std::string* VariableOf(const std::string& keyWord) {
  FrameState& s = App();
  const std::pair<const char*, std::string*> keys[] = {
      {"TEXTEDITOR", &s.TextEditorPath},
      {"TEMPORARYDATAPATH", &s.TemporaryDataPath},
      {"CHEMICALDBNAME", &s.ChemicalDatabasePath},
      {"AIRDATAPATH", &s.AirDataPath},
      {"GROUNDWATERDATAPATH", &s.GroundWaterDataPath},
      {"SURFACEPATH", &s.SurfaceDataPath},
      {"PLANTPATH", &s.PlantDataPath},
      {"GRAPH", &s.GraphProgramPath},
      {"THREADS", &s.ThreadsSetting},
  };
  for (const auto& [word, variable] : keys) {
    if (keyWord == word) return variable;
  }
  return nullptr;
}

}  // namespace

std::string IniFilePath() { return SuiteFolderWithoutSeparator() + "/orvane.ini"; }

void SetDefaultPaths() {
  FrameState& s = App();
  const std::string suite = SuiteFolderWithoutSeparator();
  // Programs here carry no ".exe"; paths keep their case.
  s.TextEditorPath = platform::DefaultTextEditor(s.WindowsFolder, suite);
  s.TemporaryDataPath = suite + "/charvo";
  s.ChemicalDatabasePath = suite + "/chemical/chemical.mdb";
  s.SurfaceDataPath = suite + "/surface/sampldat";
  s.PlantDataPath = suite + "/plant/sampldat";
  s.AirDataPath = suite + "/air/sampldat";
  s.GroundWaterDataPath = suite + "/phrea/sampldat";
  s.GraphProgramPath = suite + "/charvo/charvo";
}

void ReadIniFile(const std::string& path) {
  std::optional<TextFileReader> file;
  const bool read = GuardedStep(SilentResume::Leave, [&] { file.emplace(NativePath(path)); }, path);
  if (read) {
    // Line by line: a file padded with blank lines costs its text and an offset a line.
    while (!file->AtEnd()) {
      const std::string line = file->ReadLine();
      const std::string key = UCase(Trim(std::string_view(line).substr(0, line.find('='))));
      if (std::string* variable = VariableOf(key)) *variable = TextAfter(line, "=");
    }
  }
  SetMousePointer(MousePointer::Default);
}

void LoadConfiguration(const std::string& path) {
  GuardedStep(SilentResume::Leave, [&] {
    // A key the file lacks keeps its default, as when the whole file is missing.
    SetDefaultPaths();
    if (FileExists(path)) ReadIniFile(path);
  }, path);
  SetMousePointer(MousePointer::Default);
}

bool WriteIniFile(const std::string& path) {
  const FrameState& s = App();
  SetMousePointer(MousePointer::Hourglass);
  const bool written = GuardedStep(SilentResume::Leave, [&] {
    TextFileWriter file(NativePath(path));
    file.WriteLine("[General]");
    file.WriteLine("TextEditor=" + s.TextEditorPath);
    file.WriteLine("TemporaryDataPath=" + s.TemporaryDataPath);
    file.WriteLine("ChemicalDBName=" + s.ChemicalDatabasePath);
    if (!Trim(s.ThreadsSetting).empty()) file.WriteLine("Threads=" + s.ThreadsSetting);
    file.WriteLine("[Surface Model]");
    file.WriteLine("SurfacePath=" + s.SurfaceDataPath);
    file.WriteLine("[Plant and Animal Model]");
    file.WriteLine("plantPath=" + s.PlantDataPath);
    file.WriteLine("[Air Model]");
    file.WriteLine("AirDataPath=" + s.AirDataPath);
    file.WriteLine("[Ground Water Model]");
    file.WriteLine("GroundWaterDataPath=" + s.GroundWaterDataPath);
    file.WriteLine("[Graphics]");
    file.WriteLine("Graph=" + s.GraphProgramPath);
    file.Commit();
  }, path);
  if (!written) return false;
  SetMousePointer(MousePointer::Default);
  return true;
}

void InitializeFrame(const std::string& programName, ProgramKind kind) {
  FrameState& s = App();
  s.ProgramName = programName;
  s.ErrorTableKind = kind == ProgramKind::Launcher   ? ErrorTable::Launcher
                     : kind == ProgramKind::Graphing ? ErrorTable::Graphing
                                                     : ErrorTable::Modelling;
  s.ProgramFolder = platform::ProgramFolder();
  s.WindowsFolder = WindowsDirectoryPath();
  s.SuiteFolder = platform::SuiteFolderOf(s.ProgramFolder, kind == ProgramKind::Launcher);
  s.SuiteIniPath = IniFilePath();
  LoadConfiguration(s.SuiteIniPath);
  s.GraphProgramCommand = s.GraphProgramPath;
}

}  // namespace frame
