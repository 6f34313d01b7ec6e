#include "frame/viewers.h"

#include <QCoreApplication>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace frame {
namespace {

void Start(const std::string& program, const std::string& file) {
  if (!platform::Processes().Start(NativePath(program), {file})) throw RuntimeError(ErrPathFileAccess);
}

}  // namespace

void ShowGraphFile(const std::string& plotFile) {
  if (!FileExists(plotFile)) {
    SetMousePointer(MousePointer::Default);
    platform::MsgBox("Unable to find the output graph file: " + plotFile + ".", platform::vbExclamation,
                     "Drive Read Only");
    return;
  }
  const std::string program = App().GraphProgramCommand;
  if (FileExists(program)) {
    SetMousePointer(MousePointer::Default);
    QCoreApplication::processEvents();
    Start(program, plotFile);
    return;
  }
  SetMousePointer(MousePointer::Default);
  platform::MsgBox("Unable to find Charvo utility: " + program + "." + CR + CR +
                       "Charvo program must be present at the above location.",
                   platform::vbExclamation, "Missing Charvo Utility");
}

void OpenInTextEditor(const std::string& file) {
  if (!FileExists(file)) {
    SetMousePointer(MousePointer::Default);
    platform::MsgBox("Unable to find the output file: " + file + ".", platform::vbExclamation,
                     "Drive Read Only");
    return;
  }
  const std::string editor = App().TextEditorPath;
  if (FileExists(editor)) {
    Start(editor, file);
    return;
  }
  SetMousePointer(MousePointer::Default);
  platform::MsgBox("Unable to find selected text editor: " + editor + "." + CR + CR +
                       "Please select an appropriate text editor before using this option.",
                   platform::vbExclamation, "Missing Text Editor");
}

}  // namespace frame
