// A private X server with a window manager, and the desktop tools that drive it as a user does:
// real key events (xdotool), window names, places and stacking read from the server.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace desktop {

class PrivateDesktop {
 public:
  // A 1366x768 screen with openbox; Ready() is false when the tools are missing or it did not start.
  PrivateDesktop();
  ~PrivateDesktop();
  PrivateDesktop(const PrivateDesktop&) = delete;
  PrivateDesktop& operator=(const PrivateDesktop&) = delete;

  bool Ready() const { return ready_; }
  std::string Missing() const { return missing_; }
  const std::string& Display() const { return display_; }

  // Starts a program on this display; its standard output goes to the returned file.
  pid_t Start(const std::string& program, const std::vector<std::string>& arguments,
              const std::map<std::string, std::string>& environment, const std::string& output);
  // What a desktop command printed (DISPLAY set to this desktop), trimmed.
  std::string Run(const std::string& command) const;

  // The first window whose name matches the pattern, waited for up to timeoutMs; 0 when none.
  unsigned long WaitForWindow(const std::string& namePattern, int timeoutMs = 20000) const;
  std::string Name(unsigned long window) const;
  // Width and height of a window.
  std::pair<int, int> Size(unsigned long window) const;
  // Activates a window and sends it keys (xdotool key names) or typed text.
  void Keys(unsigned long window, const std::string& keys) const;
  void Type(unsigned long window, const std::string& text) const;
  // The managed windows bottom to top.
  std::vector<unsigned long> Stacking() const;

 private:
  std::string display_;
  pid_t server_ = -1, manager_ = -1;
  std::vector<pid_t> programs_;
  bool ready_ = false;
  std::string missing_;
};

// Waits up to timeoutMs for done(); polls every 50 ms.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs);

}  // namespace desktop
