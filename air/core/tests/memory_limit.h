// Runs a piece of a test in a forked child under an address-space limit, and measures how much
// resident memory the child grew by: damaged files must be refused without sizing vast arrays.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <new>
#include <string>

namespace air::testing {

struct LimitedRun {
  int exitCode = -1;      // the body's answer; 100 + signal when it was killed, 99 on bad_alloc
  long grownKiB = -1;     // peak resident growth of the child while the body ran
};

namespace detail {
inline long StatusKiB(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.compare(0, key.size(), key) == 0) return std::stol(line.substr(key.size()));
  return -1;
}
inline long VirtualKiB() { return StatusKiB("VmSize"); }
}  // namespace detail

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressLimitWorks = false;  // the sanitizer reserves terabytes of shadow
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressLimitWorks = false;
#else
inline constexpr bool kAddressLimitWorks = true;
#endif
#else
inline constexpr bool kAddressLimitWorks = true;
#endif

// body answers the child's exit code. The address space may grow by at most limitMiB beyond what
// the child holds at the start (where a limit can be set), and the growth of its resident peak is
// reported either way.
inline LimitedRun RunUnderMemoryLimit(const std::function<int()>& body, long limitMiB = 100) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return {};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipefd[0]);
    if (kAddressLimitWorks) {
      const rlim_t limit = static_cast<rlim_t>(detail::VirtualKiB() + limitMiB * 1024) * 1024;
      const rlimit r{limit, limit};
      ::setrlimit(RLIMIT_AS, &r);
    }
    std::ofstream("/proc/self/clear_refs") << "5";  // the resident peak starts again from here
    const long before = detail::StatusKiB("VmRSS");
    int code = 0;
    try {
      code = body();
    } catch (const std::bad_alloc&) {
      code = 99;
    }
    const long grown = detail::StatusKiB("VmHWM") - before;
    (void)!::write(pipefd[1], &grown, sizeof grown);
    ::_exit(code);
  }
  ::close(pipefd[1]);
  LimitedRun run;
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (::read(pipefd[0], &run.grownKiB, sizeof run.grownKiB) != sizeof run.grownKiB) run.grownKiB = -1;
  ::close(pipefd[0]);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 100 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return run;
}

}  // namespace air::testing
