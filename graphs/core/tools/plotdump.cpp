// plotdump FILE: prints what the graphing utility's plot-file reader made of FILE.
#include <cstdio>
#include <string>

#include "graphs/core/plot_dump.h"
#include "frame/state.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: plotdump FILE\n");
    return 2;
  }
  // Faults are worded as the graph windows word them.
  frame::App().ErrorTableKind = frame::ErrorTable::Graphing;
  frame::App().ProgramName = "plotdump";
  std::fputs(charvo1::DumpPlotFile(argv[1]).c_str(), stdout);
  return 0;
}
