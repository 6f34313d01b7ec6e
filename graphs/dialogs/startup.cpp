#include "graphs/dialogs/startup.h"

#include "frame/preferences.h"
#include "frame/state.h"
#include "platform/help.h"

namespace graphs {

void StartGraphingProgram(const std::string& programName) {
  frame::InitializeFrame(programName, frame::ProgramKind::Graphing);
  platform::SetHelpFile(frame::App().SuiteFolder + "/" + platform::kSuiteHelpFileName);
}

}  // namespace graphs
