// plotdump FILE: prints what the graphing utility's plot-file reader made of FILE.
#include <cstdio>
#include <string>

#include "charvo1/core/plot_dump.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: plotdump FILE\n");
    return 2;
  }
  std::fputs(charvo1::DumpPlotFile(argv[1]).c_str(), stdout);
  return 0;
}
