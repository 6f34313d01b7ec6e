// Plot files (groundwater, Jury, Gaussian air, surface water, Monte Carlo): read as the graph
// window reads them and dumped; the graphing programs write no plot file, so the check is that
// the reading is bounded and the same every time.
#include "graphs/core/plot_dump.h"
#include "tests/fuzz/fuzz_target.h"

namespace orvane::fuzz {

Outcome RunPlot(const std::string& bytes) {
  InstallQuietMessages();
  const std::string input = ScratchPath("input.plt");
  WriteBytes(input, bytes);
  Outcome out;
  std::string first, second;
  const Outcome read = Guarded([&] { first = charvo1::DumpPlotFile(input); });
  if (!read.fault.empty()) return read;
  if (!read.accepted) return {false, read.error, "the plot reader let error " + std::to_string(read.error) + " escape"};
  // The reader reports its refusals through the host: the dump's first event tells.
  const size_t report = first.find("ReportError ");
  out.accepted = report == std::string::npos;
  if (!out.accepted) out.error = std::atoi(first.c_str() + report + 12);
  // A dump holds a line per value the file holds: never more than the file's own size allows.
  if (first.size() > 64 * (bytes.size() + 1024)) return {out.accepted, out.error, "the dump is out of all proportion"};
  second = charvo1::DumpPlotFile(input);
  if (second != first) return {out.accepted, out.error, "a second reading of the same file differs"};
  return out;
}

}  // namespace orvane::fuzz
