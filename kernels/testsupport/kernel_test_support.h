// Support shared by the kernel tests: the export list of a built kernel library.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace kernel_testing {

// The defined dynamic symbols of the shared library at path, as `nm -D --defined-only` lists them.
// Call under ASSERT_NO_FATAL_FAILURE.
inline void readDefinedExports(const std::string& path, std::set<std::string>& names) {
  names.clear();
  FILE* pipe = popen(("nm -D --defined-only '" + path + "'").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    char address[64], type[8], name[400];
    if (std::sscanf(line, "%63s %7s %399s", address, type, name) == 3) names.insert(name);
  }
  ASSERT_EQ(pclose(pipe), 0);
}

}  // namespace kernel_testing
