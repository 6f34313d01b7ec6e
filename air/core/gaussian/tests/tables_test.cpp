#include "air/core/gaussian/tables.h"

#include <gtest/gtest.h>

#include "air/core/gaussian/gaussian.h"
#include "platform/library.h"

namespace air::gaussian::testing {
namespace {

TEST(GaussianTablesTest, LibraryBindsByNameAndAgreesWithTheCurves) {
  platform::SetLibraryFolder(ORVANE_SUITE_DIR "/lib");
  // Both are Pasquill-Gifford class D at 1 km: tables and closed forms within a few percent.
  EXPECT_NEAR(TableRuralSigmaY(1.0, 4), RuralSigmaY(4, 1000), 0.05 * RuralSigmaY(4, 1000));
  EXPECT_NEAR(TableRuralSigmaZ(1.0, 4), RuralSigmaZ(4, 1000), 0.05 * RuralSigmaZ(4, 1000));
  EXPECT_GT(TableUrbanSigmaY(1.0, 2), 0);
  EXPECT_GT(TableUrbanSigmaZ(1.0, 2), 0);
  EXPECT_EQ(TableRuralSigmaY(100.0, 4), 0);  // outside the tables
}

}  // namespace
}  // namespace air::gaussian::testing
