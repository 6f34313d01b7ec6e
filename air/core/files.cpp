#include "air/core/files.h"

#include <filesystem>
#include <memory>

#include "air/core/airstate.h"
#include "air/core/chemicals.h"
#include "air/core/datafile.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "frame/modelwindow/savequestion.h"

namespace air {

const char* const kConcentrationFilter =
    "Box Model (*.box)|*.box|Gauss Model (*.gas)|*.gas|Indoor Air Model (*.ind)|*.ind|Conc. Files (*.box, *.gas, "
    "*.ind)|*.box;*.gas;*.ind|All Files (*.*)|*.*";
const char* const kJuryFilter = "Jury Unsaturated Model (*.jur)|*.jur|All Files (*.*)|*.*";
const char* const kEmissionOpenFilter =
    "Farmers Model (*.frm)|*.frm|Thibodeaux Model (*.tbx)|*.tbx|Cowherd Model (*.cwh)|*.cwh|Jury Model "
    "(*.jry)|*.jry|Landfill Gas Emission Model (*.gem)|*.gem|Volatilization from Water (*.vol)|*.vol|Emission Files "
    "(*.frm, *.tbx, *.cwh,*.jry, *.gem, *.vol)|*.frm;*.tbx;*.cwh;*.jry;*.gem;*.vol|All Files (*.*)|*.*";
const char* const kEmissionSaveFilter =
    "Farmers Model (*.frm)|*.frm|Thibodeaux Model (*.tbx)|*.tbx|Cowherd Model (*.cwh)|*.cwh|Jury Model "
    "(*.jry)|*.jry|Landfill Gas Emission Model (*.gem)|*.gem|Volatilization from Water (*.vol)|*.vol|Emission Files "
    "(*.frm, *.tbx, *.cwh,*.jry)|*.frm;*.tbx;*.cwh;*.jry|All Files (*.*)|*.*";

namespace {

constexpr const char* kJuryGroundwaterTitle = "Jury's Unsaturated Model";

// The details of a model that depend on the mode: the Jury model's files in the groundwater mode.
struct FileDetails {
  const AirModelName* info = nullptr;
  std::string titleLine, letters;
  int filterIndex = 1;
};

FileDetails DetailsOf(const std::string& key) {
  FileDetails d;
  d.info = FindModelByKey(key);
  if (!d.info) return d;
  d.titleLine = d.info->titleLine;
  d.letters = d.info->letters;
  d.filterIndex = d.info->filterIndex;
  if (d.info->model == Model::Jury && Air().JuryGroundwaterMode) {
    d.titleLine = kJuryGroundwaterTitle;
    d.letters = "jur";
    d.filterIndex = 1;
  }
  return d;
}

std::string FolderOf(const std::string& path) {
  return std::filesystem::path(frame::NativePath(frame::Trim(path))).parent_path().string();
}

std::string InitialFolder(const std::string& remembered) {
  const AirProgramState& s = Air();
  if (frame::FileExists(remembered)) return FolderOf(remembered);
  if (frame::FileExists(s.LastEmissionFilePath)) return FolderOf(s.LastEmissionFilePath);
  if (frame::FileExists(s.LastConcentrationFilePath)) return FolderOf(s.LastConcentrationFilePath);
  if (frame::DirectoryExists(frame::App().AirDataPath)) return frame::App().AirDataPath;
  return {};
}

std::string ProposedName(const FileDetails& d, const std::string& remembered) {
  if (frame::Contains(frame::LCase(remembered), d.letters)) return PathFileName(remembered);
  return "*." + d.letters;
}

std::string FilterOf(const FileDetails& d, bool open) {
  if (d.info && d.info->kind == ModelKind::Concentration) return kConcentrationFilter;
  if (Air().JuryGroundwaterMode) return kJuryFilter;
  return open ? kEmissionOpenFilter : kEmissionSaveFilter;
}

void BodyWrite(Model model, frame::TextFileWriter& file) {
  if (const ModelBody& body = BodyOf(model); body.Write) body.Write(file);
}

void BodyRead(Model model, frame::TextFileReader& file) {
  if (const ModelBody& body = BodyOf(model); body.Read) body.Read(file);
}

void Remember(const FileDetails& d, const std::string& path) {
  AirProgramState& s = Air();
  s.ModelFileName[Index(d.info->model)] = path;
  (d.info->kind == ModelKind::Emission ? s.LastEmissionFilePath : s.LastConcentrationFilePath) = path;
  if (s.SetCloseItemEnabled) s.SetCloseItemEnabled(d.info->menuIndex, true);
}

// Everything a read may change, put back when it fails.
class ReadSnapshot {
 public:
  ReadSnapshot() : state_(Air()) {
    for (Model m : kAllModels)
      if (const ModelBody& body = BodyOf(m); body.Snapshot) restores_.push_back(body.Snapshot());
  }
  void Restore() {
    AirProgramState& s = Air();
    s.SelectedChemicals = state_.SelectedChemicals;
    s.ChemicalCount = state_.ChemicalCount;
    s.ChemicalKind = state_.ChemicalKind;
    s.LandfillChemicalName = state_.LandfillChemicalName;
    s.ModelOpenFlags = state_.ModelOpenFlags;
    s.Stores = state_.Stores;
    for (auto& restore : restores_) restore();
  }

 private:
  AirProgramState state_;
  std::vector<std::function<void()>> restores_;
};

}  // namespace

std::string ReadConcentrationFile(const std::string& path, const frame::Ask& ask) {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  frame::TextFileReader file(frame::NativePath(frame::Trim(path)));
  if (file.ReadLine() != kVersionLine) throw frame::RuntimeError(frame::ErrInputPastEnd);
  const std::string title = file.ReadLine();
  const AirModelName* m = FindModelByKey(title);
  if (!m || m->kind != ModelKind::Concentration) throw frame::RuntimeError(frame::ErrInputPastEnd);
  AirProgramState& s = Air();
  std::vector<std::string> listNames;
  const int n = ReadModelChemicals(file, ask, &listNames);
  if (n == 0) throw frame::RuntimeError(kErrFileRefused);
  s.ChemicalCount = n;
  if (DimensionModelArrays(title, n)) {
    ReadChemicalBlocks(file, &listNames);
    if (m->model != Model::Indoor && IsLandfillChemical(s.SelectedChemicals.front().ChemicalName)) {
      s.ChemicalKind = 2;
      s.LandfillChemicalName = s.SelectedChemicals.front().ChemicalName;
    } else {
      s.ChemicalKind = 1;
      CheckChemicalsAgainstDatabase(s.SelectedChemicals, path, ask);
    }
    BodyRead(m->model, file);
  }
  frame::SetMousePointer(frame::MousePointer::Default);
  return title;
}

std::string ReadEmissionFile(const std::string& path, const frame::Ask& ask) {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  frame::MonteCarloWorkingSet& w = frame::MonteCarlo();
  w.MonteCarloCounts = {0, 0};
  w.MonteCarloIterations = 0;
  frame::TextFileReader file(frame::NativePath(frame::Trim(path)));
  const std::string title = file.ReadLine();
  AirProgramState& s = Air();
  const std::string CR = frame::CR;
  Model model;
  if (title == "Farmers Model") model = Model::Farmers;
  else if (title == "Thibodeaux - Hwang Model") model = Model::T_Wang;
  else if (title == "Cowherd Model") model = Model::Cowherd;
  else if (title == "Landfill Gas Emission Model") model = Model::LandGem;
  else if (title == "Volatilization from Water") model = Model::Volatilization;
  else if (title == "Jury's Model" || title == kJuryGroundwaterTitle) {
    const bool groundwaterFile = title == kJuryGroundwaterTitle;
    if (groundwaterFile != s.JuryGroundwaterMode) {
      frame::SetMousePointer(frame::MousePointer::Default);
      if (groundwaterFile)
        ask({path + " is an output of Jury's Model running under Ground Water Model." + CR + CR +
                 "You are using Air/Soil Model.",
             "Ground Water Model File", frame::vbOKOnly + frame::vbExclamation});
      else
        ask({path + " is an output of Jury's Model running under Air/Soil Model." + CR + CR +
                 "You are using Ground Water Model.",
             "Air Model File", frame::vbOKOnly + frame::vbExclamation});
      throw frame::RuntimeError(frame::ErrInputPastEnd);
    }
    model = Model::Jury;
  } else {
    throw frame::RuntimeError(frame::ErrInputPastEnd);
  }
  std::vector<std::string> listNames;
  const int n = ReadModelChemicals(file, ask, &listNames);
  if (n == 0) throw frame::RuntimeError(kErrFileRefused);
  s.ChemicalCount = n;
  const std::string key = ModelInfo(model).key;
  MonteCarloStore& store = s.Stores[Index(model)];
  store.Counts = {0, 0};
  store.Iterations = 0;
  if (DimensionModelArrays(key, n)) {
    BodyRead(model, file);
    ReadChemicalBlocks(file, &listNames);
    if (model != Model::LandGem) CheckChemicalsAgainstDatabase(s.SelectedChemicals, path, ask);
    if (title == kJuryGroundwaterTitle)
      if (const ModelBody& body = BodyOf(model); body.ReadResults) body.ReadResults(file);
  }
  frame::SetMousePointer(frame::MousePointer::Default);
  return key;
}

void WriteConcentrationFile(const std::string& path, const std::string& modelKey) {
  frame::TextFileWriter file(frame::NativePath(frame::Trim(path)));
  file.WriteLine(kVersionLine);
  const AirModelName* m = FindModelByKey(modelKey);
  if (m && m->kind == ModelKind::Concentration) {
    file.WriteLine(m->key);
    WriteModelChemicals(file);
    WriteChemicalBlocks(file);
    BodyWrite(m->model, file);
  }
  file.Commit();
}

void WriteEmissionFile(const std::string& path, const std::string& modelKey) {
  frame::TextFileWriter file(frame::NativePath(frame::Trim(path)));
  const FileDetails d = DetailsOf(modelKey);
  if (d.info && d.info->kind == ModelKind::Emission) {
    file.WriteLine(d.titleLine);
    if (d.info->model == Model::LandGem)
      WriteLandfillModelChemicals(file);
    else
      WriteModelChemicals(file);
    BodyWrite(d.info->model, file);
    WriteChemicalBlocks(file);
    if (d.info->model == Model::Jury && Air().JuryGroundwaterMode)
      if (const ModelBody& body = BodyOf(Model::Jury); body.WriteResults) body.WriteResults(file);
  }
  file.Commit();
}

std::function<void()> KeepProgramModel() {
  struct Kept {
    AirProgramState state = Air();
    std::vector<std::function<void()>> restores;
  };
  auto kept = std::make_shared<Kept>();
  for (Model m : kAllModels)
    if (const ModelBody& body = BodyOf(m); body.Snapshot) kept->restores.push_back(body.Snapshot());
  return [kept] {
    Air() = kept->state;
    for (auto& restore : kept->restores) restore();
  };
}

bool OpenModelDataFile(const std::string& modelKey, const frame::Ask& ask, const frame::ChooseFile& choose) {
  const FileDetails d = DetailsOf(modelKey);
  if (!d.info) return false;
  AirProgramState& s = Air();
  const std::string remembered = s.ModelFileName[Index(d.info->model)];
  const std::string kindWord = d.info->kind == ModelKind::Emission ? "Emission" : "Concentration";
  frame::FileChoice choice;
  choice.initialFolder = InitialFolder(remembered);
  choice.filter = FilterOf(d, true);
  choice.title = "Open " + kindWord + " File";
  choice.fileName = ProposedName(d, remembered);
  choice.filterIndex = d.filterIndex;
  const std::optional<std::string> chosen = choose(choice);
  if (!chosen) return false;
  const std::string path = *chosen;

  ReadSnapshot snapshot;
  std::string returned;
  const bool read = frame::GuardedStep(frame::SilentResume::Leave,
      [&] {
        if (frame::Trim(path).empty() || !frame::FileExists(path)) throw frame::RuntimeError(frame::ErrFileNotFound);
        returned = d.info->kind == ModelKind::Emission ? ReadEmissionFile(path, ask) : ReadConcentrationFile(path, ask);
      },
      path);
  frame::SetMousePointer(frame::MousePointer::Default);
  if (!read) {
    snapshot.Restore();
    return false;
  }
  if (returned != d.info->key)
    ask({"The input file selected was an output of " + returned + " model instead of the expected " + d.info->key +
             " model, continuing anyway.",
         "Air/Soil Contaminant Transport Models", frame::vbOKOnly + frame::vbExclamation});
  Remember(d, path);
  return true;
}

bool SaveModelDataFile(const std::string& modelKey, int saveAs, const frame::ChooseFile& choose) {
  const FileDetails d = DetailsOf(modelKey);
  if (!d.info) return false;
  AirProgramState& s = Air();
  const std::string remembered = s.ModelFileName[Index(d.info->model)];
  std::string path = remembered;
  if (frame::Trim(remembered).empty() || saveAs == 1) {
    const std::string kindWord = d.info->kind == ModelKind::Emission ? "Emission" : "Concentration";
    frame::FileChoice choice;
    choice.save = true;
    choice.initialFolder = InitialFolder(remembered);
    choice.filter = FilterOf(d, false);
    choice.title = "Save " + kindWord + " File As";
    choice.fileName = ProposedName(d, remembered);
    choice.filterIndex = d.filterIndex;
    const std::optional<std::string> chosen = choose(choice);
    if (!chosen) return false;
    path = *chosen;
    // An extension is looked for in the file name only, not in the folders above it.
    if (frame::FileNameOfPath(frame::Trim(path)).find('.') == std::string::npos) path = frame::Trim(path) + "." + d.letters;
    if (frame::IsExistingFile(path) &&
        frame::ReportError(frame::ErrorRecord::FromNumber(frame::ErrFileExists), path) != frame::kResume)
      return false;
  }
  const bool written = frame::GuardedStep(frame::SilentResume::Leave,
      [&] {
        frame::SetMousePointer(frame::MousePointer::Hourglass);
        if (d.info->kind == ModelKind::Emission)
          WriteEmissionFile(path, modelKey);
        else
          WriteConcentrationFile(path, modelKey);
      },
      path);
  frame::SetMousePointer(frame::MousePointer::Default);
  if (!written) return false;
  if (s.SetModelWindowCaption)
    s.SetModelWindowCaption(d.info->model, d.info->captionPrefix + frame::UCase(PathFileName(path)));
  Remember(d, path);
  return true;
}

bool QuerySaveChanges(const std::string& modelKey, const frame::Ask& ask, const frame::ChooseFile& choose) {
  return frame::AskSaveChanges(Air().CurrentModelState, modelKey, ask,
                               [&] { return SaveModelDataFile(modelKey, 0, choose); });
}

}  // namespace air
