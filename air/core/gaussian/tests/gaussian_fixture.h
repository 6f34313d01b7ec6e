// Fresh Gaussian model data with two chemical records.
#pragma once

#include <gtest/gtest.h>

#include "air/core/gaussian/gaussian.h"

namespace air::gaussian::testing {

class GaussianTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Gaussian() = GaussianModelData{};
    Gaussian().GaussianRecords.resize(3);
  }
  GaussianRecord& R(int n = 1) { return RecordOf(n); }
};

}  // namespace air::gaussian::testing
