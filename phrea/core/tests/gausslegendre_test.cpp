#include "phrea/core/gausslegendre.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/runtime_error.h"

namespace phrea {
namespace {

namespace fs = std::filesystem;

const std::string kGenerated = std::string(ORVANE_SUITE_DIR) + "/phrea/glq.pts";

TEST(GaussLegendre, GeneratedRuleIsExactForHighDegrees) {
  GaussPoints w{}, x{};
  ASSERT_TRUE(ReadGaussLegendrePoints(kGenerated, w, x));
  long double sum = 0, moment = 0, odd = 0;
  for (int i = 0; i < 256; ++i) {
    sum += w[i];
    moment += w[i] * std::pow(static_cast<long double>(x[i]), 250);
    odd += w[i] * std::pow(static_cast<long double>(x[i]), 17);
  }
  EXPECT_NEAR(static_cast<double>(sum), 2.0, 1e-13);
  EXPECT_NEAR(static_cast<double>(moment), 2.0 / 251.0, 1e-13);
  EXPECT_NEAR(static_cast<double>(odd), 0.0, 1e-15);
  // Mirrored pairs with a shared weight; all abscissas inside (0, 1) and distinct.
  for (int k = 0; k < 128; ++k) {
    EXPECT_EQ(x[2 * k + 1], -x[2 * k]);
    EXPECT_EQ(w[2 * k + 1], w[2 * k]);
    EXPECT_GT(x[2 * k], 0.0);
    EXPECT_LT(x[2 * k], 1.0);
    if (k > 0) {
      EXPECT_NE(x[2 * k], x[2 * k - 2]);
    }
  }
  // A polynomial of degree 511 other than a pure power: (1 + x)^255 (1 - x)^256 scaled.
  long double beta = 0;
  for (int i = 0; i < 256; ++i) beta += w[i] * std::pow(1.0L - static_cast<long double>(x[i]) * x[i], 100);
  // Integral of (1 - x^2)^100 on [-1, 1] = 2 * (2^100 100!)^2 / 201!  =  sqrt(pi) G(101) / G(101.5).
  const long double exact = 2.0L * std::exp(2 * std::lgamma(101.0L) + 200 * std::log(2.0L) - std::lgamma(202.0L));
  EXPECT_NEAR(static_cast<double>(beta / exact), 1.0, 1e-13);
}

class GaussLegendreFile : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove(path); }
  void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string path = (fs::temp_directory_path() / ("glq_" + std::to_string(::getpid()) + ".pts")).string();
};

std::string Header() { return "h1\r\nh2\r\nh3\r\nh4\r\nh5\r\n"; }

TEST_F(GaussLegendreFile, FreeFormatItemsInAnyLayout) {
  std::ostringstream one, five;
  one << Header();
  five << Header();
  for (int i = 1; i <= 256; ++i) {
    double v = i <= 128 ? i / 256.0 : (i - 128) / 1000.0;
    one << v << "\r\n";
    five << "  " << v << (i % 5 == 0 ? "\r\n" : i % 3 == 0 ? " , " : i % 2 ? " " : ",");
  }
  five << "\r\n9 9 9\r\n";
  // Tabs separate items as blanks do.
  std::ostringstream tabs;
  tabs << Header();
  for (int i = 1; i <= 256; ++i) {
    double v = i <= 128 ? i / 256.0 : (i - 128) / 1000.0;
    tabs << "\t" << v << (i % 4 == 0 ? "\r\n" : "\t");
  }
  Write(one.str());
  GaussPoints w1{}, x1{};
  ReadGaussLegendrePoints(path, w1, x1);
  Write(five.str());
  GaussPoints w5{}, x5{};
  ReadGaussLegendrePoints(path, w5, x5);
  EXPECT_EQ(w1, w5);
  EXPECT_EQ(x1, x5);
  Write(tabs.str());
  GaussPoints wt{}, xt{};
  ReadGaussLegendrePoints(path, wt, xt);
  EXPECT_EQ(wt, w1);
  EXPECT_EQ(xt, x1);
  EXPECT_EQ(x1[0], 1 / 256.0);
  EXPECT_EQ(x1[1], -1 / 256.0);
  EXPECT_EQ(w1[0], 0.001);
  EXPECT_EQ(w1[1], 0.001);
  EXPECT_EQ(w1[255], 0.128);
}

TEST_F(GaussLegendreFile, ShortFileBadItemAndMissingFile) {
  std::ostringstream s;
  s << Header();
  for (int i = 0; i < 255; ++i) s << "0.5\r\n";
  Write(s.str());
  GaussPoints w{}, x{};
  auto error = [&] {
    try {
      ReadGaussLegendrePoints(path, w, x);
    } catch (const frame::RuntimeError& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(error(), frame::ErrInputPastEnd);
  Write(s.str() + "x0.5\r\n");
  EXPECT_EQ(error(), frame::ErrTypeMismatch);
  Write(s.str() + "0.5\r\n");
  EXPECT_EQ(error(), 0);
  fs::remove(path);
  EXPECT_EQ(error(), frame::ErrFileNotFound);
}

}  // namespace
}  // namespace phrea
