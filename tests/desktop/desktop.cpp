#include "desktop.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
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

PrivateDesktop::PrivateDesktop() {
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
    if (!OnPath(tool)) missing_ += std::string(missing_.empty() ? "" : ", ") + tool;
  if (!missing_.empty()) return;
  int fds[2];
  if (::pipe(fds) != 0) return;
  server_ = ::fork();
  if (server_ == 0) {
    ::close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1366x768x24",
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
  Run("xdotool windowactivate --sync " + std::to_string(window) + " key --clearmodifiers " + keys);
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

}  // namespace desktop
