#include "frame/application.h"

#include "frame/error_reporter.h"

namespace frame {

Application::Application(int& argc, char** argv) : platform::Application(argc, argv) { InstallErrorGuard(); }

void InstallErrorGuard() {
  // Nothing is left to resume at this level: the error ends the command with its message, also
  // for the errors the table would pass over in silence.
  platform::Application::SetEscapedErrorHandler([] { ReportCalculationError(CurrentError()); });
}

}  // namespace frame
