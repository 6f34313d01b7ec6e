// Starting programs, activating running top-level windows by title, the current folder.
#pragma once

#include <string>
#include <vector>

namespace platform {

class ProcessService {
 public:
  virtual ~ProcessService() = default;
  // Starts program with an argument list (never through a shell) in workingFolder (empty: the
  // current folder). Returns false when the program could not be started.
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingFolder = {}) = 0;
  // Asks a running program to bring its main window to the front: the window of exactly this
  // title, else one whose title begins with it (case-sensitive, no trimming). Returns false when
  // no such window answers.
  virtual bool ActivateWindow(const std::string& title) = 0;
};

ProcessService& Processes();
void SetProcessService(ProcessService* service);

}  // namespace platform

class QWidget;
namespace platform {
// Serves activation requests for a top-level window of the given title (each program's main window
// calls this once); the Qt implementation raises and activates the window when asked. Every copy of
// a program serves its own window: while any copy with the title runs, one of them answers. The
// window is listed in the registry of this user's display session until it is destroyed.
void ServeWindowActivation(QWidget* window, const std::string& title);
// Name of the local server that answers for a window title in one process ("orvane-" + hash of
// the title and the display session + user id + process id); pid 0 is this process.
std::string ActivationServerName(const std::string& title, long long pid = 0);
// The registry of served windows of this user on this display: one file per server, named after the
// server, holding the server name and the window title on a line each. It lies in the temporary
// folder, where the local server names resolve; entries of servers that no longer answer are skipped
// and removed.
std::string ActivationRegistryFolder();
// The X display a DISPLAY value names, whatever its spelling: the screen number is dropped, so ":0"
// and ":0.0" are one display (and one registry).
std::string DisplayOf(const std::string& display);

// Current folder of the process.
std::string CurrentFolder();
// Returns false when the folder does not exist.
bool ChangeFolder(const std::string& folder);

}  // namespace platform
