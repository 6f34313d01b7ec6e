// The application object of every program of the suite: any error that escapes a window's handler
// reaches the error reporter (its message, the command left, the program alive).
#pragma once

#include "platform/application.h"

namespace frame {

class Application : public platform::Application {
 public:
  Application(int& argc, char** argv);
};

// Run by every Application at construction when set: the test copies of the programs set it
// (frame/testing/program_hooks.cpp); the shipped programs have none.
using ProgramHook = void (*)(Application&);
void SetProgramHook(ProgramHook hook);

// Makes the reporter the last-resort trap of event delivery (Application does it at construction).
void InstallErrorGuard();

}  // namespace frame
