#include "desktop.h"

#include <fcntl.h>
#include <sys/types.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <iterator>
#include <thread>

namespace desktop {
namespace {

bool OnPath(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

PrivateDesktop::PrivateDesktop(const std::string& size) {
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"})
    if (!OnPath(tool)) missing_ += std::string(missing_.empty() ? "" : ", ") + tool;
  if (!missing_.empty()) return;
  int fds[2];
  if (::pipe(fds) != 0) return;
  server_ = ::fork();
  if (server_ == 0) {
    ::close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = size + "x24";
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", screen.c_str(),
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string number;
  char c;
  while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(fds[0]);
  if (number.empty()) return;
  display_ = ":" + number;
  manager_ = ::fork();
  if (manager_ == 0) {
    ::setenv("DISPLAY", display_.c_str(), 1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execlp("openbox", "openbox", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ready_ = WaitUntil([&] { return !Run("xprop -root _NET_SUPPORTING_WM_CHECK | grep 'window id'").empty(); }, 10000);
}

PrivateDesktop::~PrivateDesktop() {
  for (pid_t pid : programs_) ::kill(pid, SIGKILL);
  for (pid_t pid : programs_) ::waitpid(pid, nullptr, 0);
  for (pid_t pid : {manager_, server_}) {
    if (pid <= 0) continue;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }
}

pid_t PrivateDesktop::Start(const std::string& program, const std::vector<std::string>& arguments,
                            const std::map<std::string, std::string>& environment, const std::string& output) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("DISPLAY", display_.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  programs_.push_back(pid);
  return pid;
}

std::string PrivateDesktop::Run(const std::string& command) const {
  FILE* pipe = ::popen(("DISPLAY=" + display_ + " " + command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return {};
  std::string text;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  ::pclose(pipe);
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

unsigned long PrivateDesktop::WaitForWindow(const std::string& namePattern, int timeoutMs) const {
  unsigned long window = 0;
  WaitUntil(
      [&] {
        const std::string found = Run("xdotool search --onlyvisible --name " + Quoted(namePattern) + " | head -1");
        window = found.empty() ? 0 : std::strtoul(found.c_str(), nullptr, 10);
        return window != 0;
      },
      timeoutMs);
  return window;
}

std::string PrivateDesktop::Name(unsigned long window) const {
  return Run("xdotool getwindowname " + std::to_string(window));
}

std::pair<int, int> PrivateDesktop::Size(unsigned long window) const {
  std::istringstream in(Run("xdotool getwindowgeometry --shell " + std::to_string(window)));
  int width = 0, height = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("WIDTH=", 0) == 0) width = std::atoi(line.c_str() + 6);
    if (line.rfind("HEIGHT=", 0) == 0) height = std::atoi(line.c_str() + 7);
  }
  return {width, height};
}

void PrivateDesktop::Keys(unsigned long window, const std::string& keys) const {
  // A pause between the keys, as a user's: a menu that one key opens is up before the next key.
  Run("xdotool windowactivate --sync " + std::to_string(window) + " key --clearmodifiers --delay 120 " + keys);
}

void PrivateDesktop::Type(unsigned long window, const std::string& text) const {
  Run("xdotool windowactivate --sync " + std::to_string(window) + " type --delay 5 " + Quoted(text));
}

std::vector<unsigned long> PrivateDesktop::Stacking() const {
  // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x..., 0x..."
  const std::string line = Run("xprop -root _NET_CLIENT_LIST_STACKING");
  std::vector<unsigned long> windows;
  for (size_t at = line.find("0x"); at != std::string::npos; at = line.find("0x", at + 2))
    windows.push_back(std::strtoul(line.c_str() + at, nullptr, 16));
  return windows;
}

PrivateDesktop::Rect PrivateDesktop::Geometry(unsigned long window) const {
  std::istringstream in(Run("xdotool getwindowgeometry --shell " + std::to_string(window)));
  Rect r;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("X=", 0) == 0) r.x = std::atoi(line.c_str() + 2);
    if (line.rfind("Y=", 0) == 0) r.y = std::atoi(line.c_str() + 2);
    if (line.rfind("WIDTH=", 0) == 0) r.width = std::atoi(line.c_str() + 6);
    if (line.rfind("HEIGHT=", 0) == 0) r.height = std::atoi(line.c_str() + 7);
  }
  return r;
}

PrivateDesktop::Rect PrivateDesktop::FrameGeometry(unsigned long window) const {
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  const std::string line = Run("xprop -id " + std::to_string(window) + " _NET_FRAME_EXTENTS");
  int left = 0, right = 0, top = 0, bottom = 0;
  const size_t at = line.find('=');
  if (at != std::string::npos) std::sscanf(line.c_str() + at + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom);
  Rect r = Geometry(window);
  return {r.x - left, r.y - top, r.width + left + right, r.height + top + bottom};
}

std::pair<int, int> PrivateDesktop::MinimumSize(unsigned long window) const {
  // "program specified minimum size: 590 by 400"
  const std::string hints = Run("xprop -id " + std::to_string(window) + " WM_NORMAL_HINTS");
  const size_t at = hints.find("minimum size:");
  int width = 0, height = 0;
  if (at != std::string::npos) std::sscanf(hints.c_str() + at, "minimum size: %d by %d", &width, &height);
  return {width, height};
}

unsigned long PrivateDesktop::ActiveWindow() const {
  return std::strtoul(Run("xdotool getactivewindow").c_str(), nullptr, 10);
}

std::vector<unsigned long> PrivateDesktop::WindowsOf(pid_t program) const {
  std::istringstream in(Run("xdotool search --onlyvisible --pid " + std::to_string(program)));
  std::vector<unsigned long> windows;
  for (std::string line; std::getline(in, line);)
    if (unsigned long w = std::strtoul(line.c_str(), nullptr, 10)) windows.push_back(w);
  return windows;
}

unsigned long PrivateDesktop::WaitForNewWindow(pid_t program, const std::vector<unsigned long>& before,
                                               int timeoutMs) const {
  unsigned long found = 0;
  WaitUntil(
      [&] {
        for (unsigned long w : WindowsOf(program))
          if (std::find(before.begin(), before.end(), w) == before.end() && !Name(w).empty()) found = w;
        return found != 0;
      },
      timeoutMs);
  return found;
}

bool PrivateDesktop::Visible(unsigned long window) const {
  const std::string state = Run("xwininfo -id " + std::to_string(window) + " 2>/dev/null | grep 'Map State'");
  return state.find("IsViewable") != std::string::npos;
}

void PrivateDesktop::Click(unsigned long window, int x, int y) const {
  Run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " + std::to_string(y) +
      " click 1");
}

double CpuSeconds(pid_t program) {
  std::ifstream in("/proc/" + std::to_string(program) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  // Fields 3.. after the name; utime and stime are fields 14 and 15.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::strtoull(field.c_str(), nullptr, 10);
    if (i == 15) system = std::strtoull(field.c_str(), nullptr, 10);
  }
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

}  // namespace desktop
