#include "frame/application.h"

#include "frame/error_reporter.h"

namespace frame {
namespace {

ProgramHook& Hook() {
  static ProgramHook hook = nullptr;
  return hook;
}

}  // namespace

void SetProgramHook(ProgramHook hook) { Hook() = hook; }

Application::Application(int& argc, char** argv) : platform::Application(argc, argv) {
  InstallErrorGuard();
  if (Hook()) Hook()(*this);
}

void InstallErrorGuard() {
  // Nothing is left to resume at this level: the error ends the command with its message, also
  // for the errors the table would pass over in silence.
  platform::Application::SetEscapedErrorHandler([] { ReportCalculationError(CurrentError()); });
}

}  // namespace frame
