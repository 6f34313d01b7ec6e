// The kernels of the build's suite folder, whatever folder the tests run from.
#include <gtest/gtest.h>

#include "platform/library.h"

namespace {

class SuiteLibraries : public ::testing::Environment {
 public:
  void SetUp() override { platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib"); }
};

const auto* const kSuiteLibraries = ::testing::AddGlobalTestEnvironment(new SuiteLibraries);

}  // namespace
