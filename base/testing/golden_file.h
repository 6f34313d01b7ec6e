// Tests that compare written bytes with a stored file. ORVANE_WRITE_GOLDENS=1 writes the stored
// files instead (from a known good build).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/textfile.h"

namespace frame::testing {

inline bool WritingGoldens() {
  const char* v = std::getenv("ORVANE_WRITE_GOLDENS");
  return v && std::string(v) == "1";
}

// bytes against the stored file: a difference names its first byte and shows the text around it.
inline void ExpectGoldenFile(const std::filesystem::path& golden, const std::string& bytes) {
  if (WritingGoldens()) {
    std::filesystem::create_directories(golden.parent_path());
    WriteFileAtomically(golden.string(), bytes);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(golden)) << golden;
  const std::string expected = ReadFileBytes(golden.string());
  if (bytes == expected) return;
  size_t at = 0;
  while (at < bytes.size() && at < expected.size() && bytes[at] == expected[at]) ++at;
  const size_t from = at < 60 ? 0 : at - 60;
  ADD_FAILURE() << golden.filename() << " differs at byte " << at << " of " << expected.size() << " (written "
                << bytes.size() << ")\nexpected: ..." << expected.substr(from, 120) << "\nwritten:  ..."
                << bytes.substr(from, 120);
}

}  // namespace frame::testing
