#include "dspread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../../testsupport/kernel_test_support.h"

namespace {

using Export = double (*)(double, int32_t);

struct Table {
  const char* name;
  Export get;
  int classes;
};

const Table kTables[] = {{"rural sigma-y", GetRuralSigY, 6},
                         {"rural sigma-z", GetRuralSigZ, 6},
                         {"urban sigma-y", GetUrbanSigY, 4},
                         {"urban sigma-z", GetUrbanSigZ, 4}};

// Distances of the tables, from their five spacing runs.
std::vector<double> tableDistances() {
  std::vector<double> d;
  for (int i = 1; i <= 50; ++i) d.push_back(i / 100.0);
  for (int i = 11; i <= 40; ++i) d.push_back(i / 20.0);
  for (int i = 21; i <= 50; ++i) d.push_back(i / 10.0);
  for (int i = 11; i <= 40; ++i) d.push_back(i / 2.0);
  for (int i = 21; i <= 50; ++i) d.push_back(i);
  return d;
}

// Published fits, evaluated here independently of the stored tables.
double ruralSigY(double x, int c) {
  static const double cd[6][2] = {{24.1670, 2.5334}, {18.3330, 1.8096}, {12.5000, 1.0857},
                                  {8.3330, 0.72382}, {6.2500, 0.54287}, {4.1667, 0.36191}};
  return 465.11628 * x * std::tan(0.017453293 * (cd[c - 1][0] - cd[c - 1][1] * std::log(x)));
}

double ruralSigZ(double x, int c) {
  struct Row { double upper, a, b; };
  static const std::vector<std::vector<Row>> rows = {
      {{0.10, 122.800, 0.94470}, {0.15, 158.080, 1.05420}, {0.20, 170.220, 1.09320},
       {0.25, 179.520, 1.12620}, {0.30, 217.410, 1.26440}, {0.40, 258.890, 1.40940},
       {0.50, 346.750, 1.72830}, {3.11, 453.850, 2.11660}, {1e9, 0, 0}},
      {{0.20, 90.673, 0.93198}, {0.40, 98.483, 0.98332}, {1e9, 109.300, 1.09710}},
      {{1e9, 61.141, 0.91465}},
      {{0.30, 34.459, 0.86974}, {1.00, 32.093, 0.81066}, {3.00, 32.093, 0.64403},
       {10.00, 33.504, 0.60486}, {30.00, 36.650, 0.56589}, {1e9, 44.053, 0.51179}},
      {{0.10, 24.260, 0.83660}, {0.30, 23.331, 0.81956}, {1.00, 21.628, 0.75660},
       {2.00, 21.628, 0.63077}, {4.00, 22.534, 0.57154}, {10.00, 24.703, 0.50527},
       {20.00, 26.970, 0.46713}, {40.00, 35.420, 0.37615}, {1e9, 47.618, 0.29592}},
      {{0.20, 15.209, 0.81558}, {0.70, 14.457, 0.78407}, {1.00, 13.953, 0.68465},
       {2.00, 13.953, 0.63227}, {3.00, 14.823, 0.54503}, {7.00, 16.187, 0.46490},
       {15.00, 17.836, 0.41507}, {30.00, 22.651, 0.32681}, {60.00, 27.074, 0.27436},
       {1e9, 34.219, 0.21716}}};
  const auto& cls = rows[c - 1];
  for (size_t i = 0; i < cls.size(); ++i) {
    const bool inRow = i == 0 ? x < cls[i].upper : x <= cls[i].upper + 1e-9;
    if (!inRow) continue;
    if (cls[i].a == 0) return 5000.0;
    return std::min(5000.0, cls[i].a * std::pow(x, cls[i].b));
  }
  return 0;
}

double urbanSigY(double x, int c) {
  const double k[4] = {0.32, 0.22, 0.16, 0.11};
  const double X = x * 1000.0;
  return k[c - 1] * X / std::sqrt(1.0 + 0.0004 * X);
}

double urbanSigZ(double x, int c) {
  const double X = x * 1000.0;
  double v = 0;
  switch (c) {
    case 1: v = 0.24 * X * std::sqrt(1.0 + 0.001 * X); break;
    case 2: v = 0.20 * X; break;
    case 3: v = 0.14 * X / std::sqrt(1.0 + 0.0003 * X); break;
    case 4: v = 0.08 * X / std::sqrt(1.0 + 0.0015 * X); break;
  }
  return std::min(v, 5000.0);
}

const Export kFormulas[] = {ruralSigY, ruralSigZ, urbanSigY, urbanSigZ};

// The table's rounding step at a value: 0.01 m below 10 m, 0.1 m below 100 m, 1 m above.
double roundingStep(double v) { return v < 10 ? 0.01 : v < 100 ? 0.1 : 1.0; }

struct Entry {
  int table;  // index into kTables
  double x;
  int cls;
  double value;
};

// The sixteen entries that keep their published value rather than the fit.
const Entry kExceptions[] = {
    {0, 0.33, 2, 56.0}, {0, 3.7, 3, 332}, {0, 6.5, 2, 802},  {0, 8.0, 2, 962},
    {0, 32, 5, 1131},   {0, 37, 1, 4611}, {1, 2.1, 4, 51.1}, {1, 2.8, 2, 331},
    {1, 42, 3, 1861},   {2, 2.5, 1, 556}, {2, 2.9, 4, 214},  {2, 17, 1, 1978},
    {3, 1.55, 4, 65.0}, {3, 3.1, 4, 107}, {3, 3.6, 3, 379},  {3, 3.6, 4, 117}};

bool isException(int table, double x, int cls) {
  for (const Entry& e : kExceptions)
    if (e.table == table && e.x == x && e.cls == cls) return true;
  return false;
}

TEST(Dspread, TellingRowsMatchThePublishedTables) {
  struct Row { int table; double x; double v[6]; };
  const Row rows[] = {
      {0, 0.1, {26.9, 19.3, 12.5, 8.2, 6.12, 4.07}},
      {0, 1.0, {209, 154, 103, 68.1, 50.9, 33.9}},
      {0, 50, {5909, 4627, 3373, 2240, 1678, 1117}},
      {1, 1.0, {454, 109, 61.1, 32.1, 21.6, 14.0}},
      {1, 10, {5000, 1367, 502, 135, 79.1, 46.4}},
      {2, 1.0, {270, 186, 135, 93.0}},
      {3, 1.0, {339, 200, 123, 50.6}},
      {3, 50, {5000, 5000, 1750, 459}},
  };
  for (const Row& r : rows) {
    const Table& t = kTables[r.table];
    for (int c = 1; c <= t.classes; ++c)
      EXPECT_DOUBLE_EQ(t.get(r.x, c), r.v[c - 1]) << t.name << " x=" << r.x << " class " << c;
  }
}

TEST(Dspread, SixteenEntriesHoldTheirPublishedValue) {
  for (const Entry& e : kExceptions) {
    EXPECT_DOUBLE_EQ(kTables[e.table].get(e.x, e.cls), e.value)
        << kTables[e.table].name << " x=" << e.x << " class " << e.cls;
  }
}

TEST(Dspread, EveryOtherEntryIsItsFormulaRounded) {
  for (int ti = 0; ti < 4; ++ti) {
    const Table& t = kTables[ti];
    for (double x : tableDistances()) {
      for (int c = 1; c <= t.classes; ++c) {
        if (isException(ti, x, c)) continue;
        const double formula = kFormulas[ti](x, c);
        const double stored = t.get(x, c);
        EXPECT_LE(std::fabs(stored - formula), roundingStep(formula) / 2 + 1e-9)
            << t.name << " x=" << x << " class " << c << " formula " << formula;
        // Stored on the rounding grid.
        const double units = stored / roundingStep(stored);
        EXPECT_NEAR(units, std::round(units), 1e-6) << t.name << " x=" << x << " class " << c;
      }
    }
  }
}

TEST(Dspread, InterpolatesLinearlyBetweenDistances) {
  EXPECT_NEAR(GetRuralSigY(0.015, 1), 4.825, 1e-12);  // between 3.36 and 6.29
  // Across the 5000 m cap of rural class A: 3.1 km 4977 m, 3.2 km 5000 m.
  EXPECT_DOUBLE_EQ(GetRuralSigZ(3.1, 1), 4977);
  EXPECT_NEAR(GetRuralSigZ(3.125, 1), 4977 + 0.25 * 23, 1e-9);
  EXPECT_NEAR(GetUrbanSigZ(45.5, 3), (GetUrbanSigZ(45, 3) + GetUrbanSigZ(46, 3)) / 2, 1e-9);
  EXPECT_NEAR(GetUrbanSigY(0.525, 2), (GetUrbanSigY(0.5, 2) + GetUrbanSigY(0.55, 2)) / 2, 1e-9);
}

TEST(Dspread, DistanceRangeEnds) {
  for (const Table& t : kTables) {
    for (int c = 1; c <= t.classes; ++c) {
      EXPECT_GT(t.get(0.01, c), 0.0) << t.name;
      EXPECT_EQ(t.get(0.009, c), 0.0) << t.name;
      EXPECT_EQ(t.get(50.0001, c), 0.0) << t.name;
      EXPECT_EQ(t.get(-1.0, c), 0.0) << t.name;
      EXPECT_EQ(t.get(std::nan(""), c), 0.0) << t.name;
    }
  }
  EXPECT_DOUBLE_EQ(GetRuralSigY(0.01, 1), 3.36);
  EXPECT_DOUBLE_EQ(GetRuralSigY(50, 1), 5909);
}

TEST(Dspread, ClassOutsideTheTableGivesNoValue) {
  EXPECT_EQ(GetRuralSigY(1.0, 0), 0.0);
  EXPECT_EQ(GetRuralSigZ(1.0, 7), 0.0);
  EXPECT_EQ(GetUrbanSigY(1.0, 5), 0.0);
  EXPECT_EQ(GetUrbanSigZ(1.0, -1), 0.0);
}

TEST(Dspread, ExportsExactlyTheFourFunctions) {
  std::set<std::string> names;
  ASSERT_NO_FATAL_FAILURE(kernel_testing::readDefinedExports(ORVANE_SUITE_DIR "/lib/libdspread.so", names));
  EXPECT_EQ(names, (std::set<std::string>{"GetRuralSigY", "GetRuralSigZ", "GetUrbanSigY",
                                          "GetUrbanSigZ"}));
}

}  // namespace
