#pragma once
// Runs a call under a deadline in a child process, so that a call that never returns fails its test
// instead of hanging the suite. The call returns its values as doubles; the child sends them back.
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace orvane::testing {

struct BoundedResult {
  enum class Outcome { Returned, TimedOut, Crashed };
  Outcome outcome = Outcome::Crashed;
  std::vector<double> values;
  double seconds = 0.0;
  std::string Describe() const {
    switch (outcome) {
      case Outcome::Returned: return "returned in " + std::to_string(seconds) + " s";
      case Outcome::TimedOut: return "gave no answer within " + std::to_string(seconds) + " s";
      case Outcome::Crashed: return "ended without an answer (crash or exit)";
    }
    return {};
  }
  bool Returned() const { return outcome == Outcome::Returned; }
};

// f: a callable returning std::vector<double>. The child ends with _exit: nothing of the parent's
// state (open files, test listeners) is flushed or destroyed twice.
template <typename F>
BoundedResult CallWithin(std::chrono::milliseconds limit, F&& f) {
  using Clock = std::chrono::steady_clock;
  BoundedResult result;
  int fds[2];
  if (pipe(fds) != 0) return result;
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return result;
  }
  if (pid == 0) {
    close(fds[0]);
    const std::vector<double> values = f();
    const char* p = reinterpret_cast<const char*>(values.data());
    std::size_t left = values.size() * sizeof(double);
    while (left > 0) {
      const ssize_t n = write(fds[1], p, left);
      if (n <= 0) _exit(2);
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string bytes;
  bool timedOut = false;
  for (;;) {
    const auto left = limit - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd pfd{fds[0], POLLIN, 0};
    const int ready = poll(&pfd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      timedOut = ready == 0;
      break;
    }
    char buffer[65536];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // end of the child's answer
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (timedOut) kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (timedOut) {
    result.outcome = BoundedResult::Outcome::TimedOut;
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && bytes.size() % sizeof(double) == 0) {
    result.outcome = BoundedResult::Outcome::Returned;
    result.values.resize(bytes.size() / sizeof(double));
    if (!bytes.empty()) std::memcpy(result.values.data(), bytes.data(), bytes.size());
  }
  return result;
}

}  // namespace orvane::testing
