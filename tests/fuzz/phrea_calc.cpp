// phrea-calc over a groundwater data file: it ends with a refusal or a computed run, never a crash
// or a sanitizer report, and the plot file of a computed run reads back.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "graphs/core/plot_dump.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {

Outcome RunPhreaCalc(const std::string& bytes) {
  InstallQuietMessages();
  const std::string input = ScratchPath("calc" + GroundwaterExtension(bytes)), plot = ScratchPath("calc.plt");
  WriteBytes(input, bytes);
  std::remove(plot.c_str());
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execl(ORVANE_PHREA_CALC, ORVANE_PHREA_CALC, input.c_str(), plot.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return {false, 0, "phrea-calc ended by signal " + std::to_string(WTERMSIG(status))};
  const int code = WEXITSTATUS(status);
  if (code == 127) return {false, 0, "phrea-calc could not be run"};
  if (code != 0) return {false, code, ""};
  const std::string dump = charvo1::DumpPlotFile(plot);
  if (dump.find("ReportError ") != std::string::npos) return {true, 0, "the plot file of a computed run is refused"};
  // The run computed with the file's values, each in its own input.
  if (const std::string changed = PlotInputChanged(bytes, ReadBytes(plot)); !changed.empty()) return {true, 0, changed};
  return {true, 0, ""};
}

}  // namespace orvane::fuzz
