#include "surface/ui/family.h"

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "frame/modelwindow/savequestion.h"
#include "surface/core/datafile.h"
#include "surface/core/surfacestate.h"

namespace surface::ui {
namespace {

using frame::RuntimeError;

// Runs one step of a flow: Cancel (32755) leaves silently; other errors go to the reporter with
// the path of the moment; a leave answer sets "File Error" in the tag.
template <typename Step>
bool FlowStep(CommonDialog& dialog, const std::string& path, Step&& step) {
  frame::ErrorRecord error;
  try {
    step();
    return true;
  } catch (...) {
    error = frame::CurrentError();
  }
  if (error.Number == frame::ErrCancel) return false;
  frame::SetMousePointer(frame::MousePointer::Default);
  if (frame::ReportError(error, path) == frame::kResume) return true;
  dialog.Tag = kFileError;
  return false;
}

}  // namespace

std::string ModelFileName(const std::string& family, const std::string& model) {
  const FamilyProcedures* procedures = FamilyOf(family);
  return procedures && procedures->FileName ? procedures->FileName(model) : std::string();
}

bool QuerySaveChanges(CommonDialog& dialog, const std::string& family, const std::string& model) {
  // The question names the family as "Sediment Model parameters ...", not "Sediment Model Model ...".
  std::string subject = frame::Trim(family);
  if (subject.size() > 6 && subject.compare(subject.size() - 6, 6, " Model") == 0) subject.resize(subject.size() - 6);
  return frame::AskSaveChanges(State().CurrentModelState, subject, platform::ShowMessage,
                               [&] { return SaveDataFile(dialog, family, model, "Save"); });
}

bool CloseModel(CommonDialog& dialog, const std::string& family, const std::string& model) {
  if (!QuerySaveChanges(dialog, family, model)) return false;
  const FamilyProcedures* procedures = FamilyOf(family);
  if (procedures && procedures->Reset) procedures->Reset(model);
  return true;
}

bool OpenDataFile(CommonDialog& dialog, std::string& family, std::string& model, bool ownFamilyOnly) {
  dialog.CancelError = true;
  return QuerySaveChanges(dialog, family, model) && ReadDataFile(dialog, family, model, ownFamilyOnly);
}

bool ReadDataFile(CommonDialog& dialog, std::string& family, std::string& model, bool ownFamilyOnly) {
  dialog.CancelError = true;
  bool result = false;
  dialog.DialogTitle = "Open File";
  std::string path;
  // A failure names the file chosen (the dialog's file name when the step ends).
  if (!FlowStep(dialog, dialog.FileName, [&] { path = ChooseDataFile(dialog, family, model, "Open File"); })) {
    frame::SetMousePointer(frame::MousePointer::Default);
    return false;
  }
  if (path != kNothingChosen && ownFamilyOnly) {
    const std::string other = SurfaceFileFamily(frame::NativePath(path));
    if (!other.empty() && other != family && FamilyOf(other)) {
      frame::SetMousePointer(frame::MousePointer::Default);
      platform::MsgBox(path + " holds a " + other + " model." + frame::CR + frame::CR + "Please open it from the " +
                           other + " window, or choose a " + family + " file.",
                       platform::vbExclamation, "Improper File Name");
      return false;
    }
  }
  if (path != kNothingChosen) {
    if (FlowStep(dialog, path, [&] { readSurfacefile(frame::NativePath(path), family, model); })) {
      dialog.Tag = path;  // case kept: the file system here is case-sensitive
      result = true;
    }
  }
  frame::SetMousePointer(frame::MousePointer::Default);
  return result;
}

bool SaveDataFile(CommonDialog& dialog, const std::string& family, const std::string& model, const std::string& mode) {
  dialog.CancelError = true;
  bool result = false;
  std::string path = frame::Trim(dialog.Tag);
  dialog.DialogTitle = "Save File As";
  if (mode == "Save As" || !frame::FileExists(frame::NativePath(path))) {
    if (!FlowStep(dialog, path, [&] { path = ChooseDataFile(dialog, family, model, mode); })) {
      frame::SetMousePointer(frame::MousePointer::Default);
      return false;
    }
  }
  if (path != kNothingChosen) {
    // Results the inputs changed after are not saved as the file's results.
    const bool resultsCurrent = State().CurrentModelState != 1;
    if (FlowStep(dialog, path, [&] { saveSurfacefile(frame::NativePath(path), family, model, resultsCurrent); })) {
      dialog.Tag = path;
      result = true;
    }
  }
  frame::SetMousePointer(frame::MousePointer::Default);
  return result;
}

std::string ChooseDataFile(CommonDialog& dialog, const std::string& family, const std::string& model,
                           const std::string& action) {
  dialog.DialogTitle = action;
  const std::string current = frame::NativePath(dialog.Tag);
  if (frame::FileExists(current)) {
    dialog.FileName = frame::FileNameOfPath(current);
    const std::string lower = frame::LCase(current);
    const size_t at = lower.find(frame::LCase(dialog.FileName));
    dialog.InitDir = at == std::string::npos || at == 0 ? std::string() : lower.substr(0, at - 1);
  } else if (frame::DirectoryExists(frame::App().SurfaceDataPath)) {
    dialog.InitDir = frame::App().SurfaceDataPath;
    dialog.FileName.clear();
  }
  const std::string ext = SetFileFilter(dialog, family, model);
  platform::FileDialogRequest request;
  request.title = dialog.DialogTitle;
  request.filter = dialog.Filter;
  request.filterIndex = dialog.FilterIndex;
  request.initialFolder = dialog.InitDir;
  request.fileName = dialog.FileName;
  const bool open = frame::Contains(action, "Open"), save = !open && frame::Contains(action, "Save");
  if (open || save) {
    const platform::FileDialogResult chosen =
        open ? platform::Dialogs().Open(request) : platform::Dialogs().Save(request);
    if (chosen.cancelled) throw RuntimeError(frame::ErrCancel);
    dialog.FileName = chosen.fileName;
    dialog.FilterIndex = chosen.filterIndex;
  }
  std::string name = frame::UCase(dialog.FileName);
  // Upper case stands for the classic file system's case-blind names; ours keeps the typed case.
  std::string actual = dialog.FileName;
  // The extension is added when the file name itself has none (a folder may hold a ".").
  if (frame::FileNameOfPath(name).find('.') == std::string::npos && save) {
    actual = frame::Trim(actual) + ext;
    name = frame::Trim(name) + ext;
    dialog.FileName = actual;
  }
  if (open && !frame::IsExistingFile(actual)) throw RuntimeError(frame::ErrFileNotFound, "File not found.");
  if (save && frame::IsExistingFile(actual)) {
    // The reporter asks whether to overwrite; Yes goes on with the existing name.
    if (frame::ReportError(frame::ErrorRecord::FromNumber(frame::ErrFileExists), actual) != frame::kResume) {
      dialog.Tag = kFileError;
      throw RuntimeError(frame::ErrCancel);
    }
  }
  return actual;
}

std::string SetFileFilter(CommonDialog& dialog, const std::string& family, const std::string& model) {
  std::string ext;
  int index = 4;
  if (family == kNearFieldFamily) {
    dialog.Filter =
        "Surface Point Discharges (*.spd)|*.spd|Submerged Point Discharges (*.bpd)|*.bpd|Multiport Diffusers "
        "(*.mpd)|*.mpd|Near-Field (*.spd, *.bpd,*.mpd)|*.spd;*.bpd;*.mpd| All Files (*.*)|*.*";
    if (model == kSurfacePoint) index = 1, ext = ".spd";
    else if (model == kSubmergedPoint) index = 2, ext = ".bpd";
    else if (model == kMultiport) index = 3, ext = ".mpd";
  } else if (family == kFarFieldFamily) {
    dialog.Filter =
        "Rivers (*.rvr)|*.rvr|Estuaries (*.est)|*.est|Small Lakes (*.lak)|*.lak|Oceans (*.oce)|*.oce|Far-Field "
        "(*.rvr, *.est, *.lak, *.oce)|*.rvr;*.est;*.lak;*.oce|All Files (*.*)|*.*";
    index = 5;
    if (model == "Transverse Mixing" || model == "Longitudinal Advection") index = 1, ext = ".rvr";
    else if (model == "Estuary") index = 2, ext = ".est";
    else if (model == "Small Lakes" || model == "Small Lakes (Box Model)") index = 3, ext = ".lak";
    else if (model == "Oceans") index = 4, ext = ".oce";
  } else if (family == kSedimentFamily) {
    dialog.Filter =
        "Rivers (*.riv)|*.riv|Estuaries (*.etr)|*.etr|Lakes (*.lke)|*.lke|Sediment (*.riv, *.etr, "
        "*.lke)|*.riv;*.etr;*.lke|All Files (*.*)|*.*";
    if (model == "Fletcher-Dotson Model" || model == "Onishi Model") index = 1, ext = ".riv";
    else if (model == "Estuaries") index = 2, ext = ".etr";
    else if (model == "Lakes" || model == "Small Lakes") index = 3, ext = ".lke";
  } else {
    dialog.Filter =
        "Near-Field (*.spd, *.bpd,*.mpd)|*.spd;*.bpd;*.mpd|Far-Field (*.rvr, *.est, *.lak, "
        "*.oce)|*.rvr;*.est;*.lak;*.oce|Sediment (*.riv, *.etr, *.lke)|*.riv;*.etr;*.lke|Surface (*.spd, "
        "*.bpd,*.mpd,*.rvr, *.est, *.lak, *.oce,*.riv, *.etr, "
        "*.lke)|*.spd;*.bpd;*.mpd;*.rvr;*.est;*.lak;*.oce;*.riv;*.etr;*.lke|All Files (*.*)|*.*";
  }
  dialog.FilterIndex = index;
  return ext;
}

}  // namespace surface::ui
