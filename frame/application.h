// The application object of every program of the suite: any error that escapes a window's handler
// reaches the error reporter (its message, the command left, the program alive). For tests of the
// built programs, ORVANE_TEST_MESSAGE_LOG and ORVANE_TEST_RAISE (see application.cpp) log the boxes
// and raise errors in the event loop; unset, they change nothing.
#pragma once

#include "platform/application.h"

namespace frame {

class Application : public platform::Application {
 public:
  Application(int& argc, char** argv);
};

// Makes the reporter the last-resort trap of event delivery (Application does it at construction).
void InstallErrorGuard();

}  // namespace frame
