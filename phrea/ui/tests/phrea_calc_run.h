// Runs the built phrea-calc on a saved model, as the window tests compare with it.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/textfile.h"

namespace phrea::ui::testing {

// Runs phrea-calc DATA PLOT; returns its status and stderr.
inline std::pair<int, std::string> RunCalc(const std::string& data, const std::string& plot, const std::string& errors) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(errors.c_str(), "w", stderr)) _exit(126);
    setenv("ORVANE_SUITE", ORVANE_SUITE_DIR, 1);
    execl(PHREA_CALC, PHREA_CALC, data.c_str(), plot.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, frame::ReadFileBytes(errors)};
}

}  // namespace phrea::ui::testing
