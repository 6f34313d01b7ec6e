// The help file of the program, apart from the help window: the error reporter names it headless too.
#include "platform/help.h"

namespace platform {
namespace {

std::string& CurrentHelpFile() {
  static std::string helpFile;
  return helpFile;
}

}  // namespace

void SetHelpFile(const std::string& path) { CurrentHelpFile() = path; }
const std::string& HelpFile() { return CurrentHelpFile(); }

}  // namespace platform
