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
  // A screen of the given size ("1366x768") with openbox; Ready() is false when the tools are missing or
  // it did not start.
  explicit PrivateDesktop(const std::string& size = "1366x768");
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

  struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // The window's client area on the screen, and with the window manager's frame around it.
  Rect Geometry(unsigned long window) const;
  Rect FrameGeometry(unsigned long window) const;
  // The minimum size the program gives the window manager (WM_NORMAL_HINTS); 0 x 0 when none.
  std::pair<int, int> MinimumSize(unsigned long window) const;
  unsigned long ActiveWindow() const;
  // The visible windows of a program, by its process id.
  std::vector<unsigned long> WindowsOf(pid_t program) const;
  // A visible window of program that is not in before, waited for; 0 when none came.
  unsigned long WaitForNewWindow(pid_t program, const std::vector<unsigned long>& before,
                                 int timeoutMs = 20000) const;
  bool Visible(unsigned long window) const;
  // A left click at (x, y) of the window's client area.
  void Click(unsigned long window, int x, int y) const;

 private:
  std::string display_;
  pid_t server_ = -1, manager_ = -1;
  std::vector<pid_t> programs_;
  bool ready_ = false;
  std::string missing_;
};

// The processor time a process has used so far, in seconds (from /proc).
double CpuSeconds(pid_t program);

// Waits up to timeoutMs for done(); polls every 50 ms.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs);

}  // namespace desktop
