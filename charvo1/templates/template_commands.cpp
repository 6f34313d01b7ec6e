#include "charvo1/templates/template_commands.h"

#include "graphs/core/graph_utils.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "platform/dialogs.h"

namespace charvo1 {

namespace {

// Runs one step; a failure goes to the error reporter naming file. False: leave the procedure.
template <typename F>
bool Guard(F&& step, const std::string& file) {
  return frame::GuardedStep(frame::SilentResume::Leave, std::forward<F>(step), file);
}

// The folder part of a path, its case kept.
std::string FolderOf(const std::string& path) {
  const std::string name = FileNameFromPath(path);
  const std::string trimmed = frame::Trim(path);
  return trimmed.substr(0, trimmed.size() >= name.size() + 1 ? trimmed.size() - name.size() - 1 : 0);
}

}  // namespace

std::string TemplateInfo::ChooseTemplateFile(const GraphModel& m, const std::string& dialogTitle,
                                             const std::string& currentPath) {
  platform::FileDialogRequest request;
  request.filter = "Line Chart Template Files(*.lin)|*.lin|Bar Chart Template Files(*.bar)|*.bar";
  request.title = dialogTitle;
  if (FileIsPresent(currentPath)) {
    request.fileName = frame::Trim(currentPath);
    request.initialFolder = FolderOf(currentPath);
    request.filterIndex = 1;
  } else if (m.GraphType == kGraphMonteCarlo) {
    request.fileName = "*.bar";
    request.filterIndex = 2;
  } else {
    request.fileName = "*.lin";
    request.filterIndex = 1;
  }
  const bool open = frame::Contains(dialogTitle, "Open");
  std::string chosen;
  if (!Guard(
          [&] {
            platform::FileDialogResult result;
            if (open) result = platform::Dialogs().Open(request);
            else if (frame::Contains(dialogTitle, "Save")) result = platform::Dialogs().Save(request);
            if (result.cancelled) throw frame::RuntimeError(frame::ErrCancel);
            chosen = result.fileName;
          },
          chosen))
    return kNothingChosen;
  if (!Guard(
          [&] {
            const bool present = FileIsPresent(chosen);
            if (open && !present) throw frame::RuntimeError(frame::ErrFileNotFound);
            if (!open && present) throw frame::RuntimeError(frame::ErrFileExists);
          },
          chosen))
    return kNothingChosen;
  frame::SetMousePointer(frame::MousePointer::Default);
  return chosen;
}

void TemplateInfo::OpenTemplate(GraphModel& m) {
  const std::string path = ChooseTemplateFile(m, "Open Graph Template", m.TemplateFilePath);
  if (path != kNothingChosen) {
    // The record changes only when the whole file reads as a template; nothing is applied otherwise.
    if (Guard([&] { template_ = ReadTemplateFile(path); }, path)) {
      ApplyTemplate(template_, m);
      m.TemplateFilePath = path;
    }
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

void TemplateInfo::SaveTemplate(GraphModel& m, bool saveAs) {
  std::string path = frame::Trim(m.TemplateFilePath);
  if (saveAs || !FileIsPresent(path)) path = ChooseTemplateFile(m, "Save Graph Template", path);
  if (path != kNothingChosen) {
    CaptureTemplate(m, template_);
    if (Guard([&] { WriteTemplateFile(path, template_); }, path)) m.TemplateFilePath = path;
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

}  // namespace charvo1
