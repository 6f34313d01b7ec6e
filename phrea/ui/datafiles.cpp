#include "phrea/ui/datafiles.h"

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"

namespace phrea::ui {
namespace {

DataFileChooser ChooserOf(int choice) {
  switch (choice) {
    case 1: return DataFileChooser::SingleChemical;
    case 2: return DataFileChooser::MultiChemical;
    default: return DataFileChooser::AllKinds;
  }
}

// The folder of a path (without its last separator), "" when the path has none.
std::string FolderOf(const std::string& path) {
  const std::string native = frame::NativePath(path);
  const size_t cut = native.find_last_of('/');
  if (cut == std::string::npos) return {};
  return cut == 0 ? std::string("/") : native.substr(0, cut);
}

}  // namespace

std::string ChooseProjectFile(ProgramState& state, std::string& tag, DataFileChooser chooser,
                              const std::string& modelName, const std::string& title,
                              const std::string& currentPath) {
  std::string chosen;
  try {
    const bool currentExists = frame::FileExists(currentPath);
    const std::string& dataFolder = frame::App().GroundWaterDataPath;
    const bool folderExists = frame::DirectoryExists(dataFolder);
    const DataFileDialogSetup setup =
        DataFileDialog(chooser, modelName, state.IsMultiChemical, currentExists, folderExists);
    platform::FileDialogRequest request;
    request.title = title;
    request.filter = setup.Filter;
    request.filterIndex = setup.FilterIndex;
    if (currentExists) {
      request.fileName = frame::FileNameOfPath(frame::NativePath(frame::Trim(currentPath)));
      request.initialFolder = FolderOf(frame::Trim(currentPath));
    } else {
      request.fileName = setup.Pattern;
      if (folderExists) request.initialFolder = frame::NativePath(frame::Trim(dataFolder));
    }
    const bool open = frame::Contains(title, "Open");
    const bool save = frame::Contains(title, "Save");
    if (open || save) {
      const platform::FileDialogResult result =
          open ? platform::Dialogs().Open(request) : platform::Dialogs().Save(request);
      if (result.cancelled) throw frame::RuntimeError(frame::ErrCancel);
      chosen = result.fileName;
    } else {
      chosen = request.fileName;
    }
    // The pattern of the name box only filters the list: a name with wildcards names no file.
    if ((open || save) && frame::HasWildcardName(chosen))
      throw frame::RuntimeError(frame::ErrBadFileName, "A file name cannot hold the wildcards * or ?");
    if (save) chosen = WithDefaultExtension(chosen, setup.DefaultExtension);
    // The decisions test the exact name.
    if (open && !frame::IsExistingFile(chosen)) throw frame::RuntimeError(frame::ErrFileNotFound);
    if (save && !open && frame::IsExistingFile(chosen)) throw frame::RuntimeError(frame::ErrFileExists);
    frame::SetMousePointer(frame::MousePointer::Default);
    return chosen;
  } catch (...) {
    const frame::ErrorRecord error = frame::CurrentError();
    // Only the overwrite question resumes with a usable path: its Yes.
    if (frame::ReportError(error, chosen) == frame::kResume && error.Number == frame::ErrFileExists) return chosen;
    tag = kFileError;
    return kNoFile;
  }
}

bool OpenDataFile(ProgramState& state, std::string& tag, int choice, const std::string& modelName,
                  const std::string& requiredModel) {
  bool opened = false;
  const std::string path =
      ChooseProjectFile(state, tag, ChooserOf(choice), modelName, "Open Data File", state.ModelData.DataFilePath);
  if (path != kNoFile) {
    try {
      frame::SetMousePointer(frame::MousePointer::Hourglass);
      // A model window opens only files of the family it models: the required model's, or the open one's.
      const ModelFamily family = !requiredModel.empty() ? FamilyOf(KindOf(requiredModel, false))
                                 : choice != 0 ? FamilyOf(KindOf(state.ModelData.ModelName, choice == 2))
                                               : ModelFamily::None;
      const std::string other = family == ModelFamily::None ? std::string() : OtherFamilyMessage(path, family);
      if (!other.empty()) {
        frame::SetMousePointer(frame::MousePointer::Default);
        platform::MsgBox(other, platform::vbExclamation, "Improper File Name");
        tag = kFileError;
        return false;
      }
      LoadDataFile(state, path);
      opened = true;
    } catch (...) {
      // The model was read into a copy: whatever the answer, the file was not opened.
      frame::ReportError(frame::CurrentError(), path);
      tag = kFileError;
    }
  }
  frame::SetMousePointer(frame::MousePointer::Default);
  return opened;
}

bool SaveDataFile(ProgramState& state, std::string& tag, const std::string& mode, const std::string& modelName) {
  bool saved = false;
  const std::string refusal = DataFileSaveRefusal(state);
  if (!refusal.empty()) {
    platform::MsgBox(refusal, platform::vbExclamation, "Data File Not Saved");
    tag = kFileError;
    return false;
  }
  std::string path = frame::Trim(state.ModelData.DataFilePath);
  if (mode == "Save As" || !frame::FileExists(path))
    path = ChooseDataFile(state, tag, modelName, "Save Data File As", path);
  if (path != kNoFile) {
    if (const std::string named = DataFileNameRefusal(state, path); !named.empty()) {
      platform::MsgBox(named, platform::vbExclamation, "Data File Not Saved");
      tag = kFileError;
      return false;
    }
    try {
      frame::SetMousePointer(frame::MousePointer::Hourglass);
      StoreDataFile(state, path);
      saved = true;
    } catch (...) {
      frame::ReportError(frame::CurrentError(), path);
      tag = kFileError;
    }
  }
  frame::SetMousePointer(frame::MousePointer::Default);
  return saved;
}

bool QuerySaveChanges(ProgramState& state, std::string& tag) {
  return phrea::QuerySaveChanges(state, platform::ShowMessage, [&] { return SaveDataFile(state, tag, "Save", state.ModelData.ModelName); });
}

}  // namespace phrea::ui
