#include "phrea/core/drivers/matrix_operations.h"

#include <cmath>

#include <gtest/gtest.h>

namespace phrea {
namespace {

struct Eigen {
  std::vector<double> wr, wi;
  SquareMatrix z;
  bool ok = false;
};

Eigen Solve(const std::vector<std::vector<double>>& rows) {
  const int n = static_cast<int>(rows.size());
  SquareMatrix a(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) a(i, j) = rows[i - 1][j - 1];
  Eigen e;
  e.wr.assign(n + 1, 0.0);
  e.wi.assign(n + 1, 0.0);
  e.z.Resize(n);
  std::vector<double> scale(n + 1), ort(n + 1);
  int error = -1;
  e.ok = SolveEigenproblem(true, n, a, e.wr, e.wi, e.z, scale, ort, error);
  return e;
}

TEST(Eigenproblem, ChainMatrixGivesTheWorkedVectors) {
  const Eigen e = Solve({{-0.1, 0}, {0.1, -0.05}});
  ASSERT_TRUE(e.ok);
  EXPECT_DOUBLE_EQ(e.wr[1], -0.05);
  EXPECT_DOUBLE_EQ(e.wr[2], -0.1);
  EXPECT_EQ(e.wi[1], 0.0);
  EXPECT_EQ(e.wi[2], 0.0);
  EXPECT_NEAR(e.z(1, 1), 0.0, 1e-15);
  EXPECT_NEAR(e.z(2, 1), 1.0, 1e-15);
  EXPECT_NEAR(e.z(1, 2), -1.0 / std::sqrt(5.0), 1e-12);
  EXPECT_NEAR(e.z(2, 2), 2.0 / std::sqrt(5.0), 1e-12);
}

TEST(Eigenproblem, BidiagonalChainIsIsolatedInReverseOrder) {
  SquareMatrix a(3);
  a(1, 1) = -0.3;
  a(2, 1) = 0.2;
  a(2, 2) = -0.2;
  a(3, 2) = 0.1;
  a(3, 3) = -0.1;
  SquareMatrix copy = a;
  int low = 0, igh = 0;
  std::vector<double> scale(4);
  BalanceMatrix(3, copy, low, igh, scale);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(igh, 1);
  const Eigen e = Solve({{-0.3, 0, 0}, {0.2, -0.2, 0}, {0, 0.1, -0.1}});
  ASSERT_TRUE(e.ok);
  EXPECT_DOUBLE_EQ(e.wr[1], -0.1);
  EXPECT_DOUBLE_EQ(e.wr[2], -0.2);
  EXPECT_DOUBLE_EQ(e.wr[3], -0.3);
}

TEST(Eigenproblem, GeneralMatricesSatisfyAzEqualsLambdaZ) {
  // A full nonsymmetric matrix with real eigenvalues, and a rotation with a complex pair.
  const std::vector<std::vector<double>> full = {{4, 1, 2}, {0.5, 3, 1}, {1, 0.2, 2}};
  const Eigen e = Solve(full);
  ASSERT_TRUE(e.ok);
  for (int j = 1; j <= 3; ++j) {
    ASSERT_EQ(e.wi[j], 0.0);
    double length = 0;
    for (int i = 1; i <= 3; ++i) {
      double az = 0;
      for (int k = 1; k <= 3; ++k) az += full[i - 1][k - 1] * e.z(k, j);
      EXPECT_NEAR(az, e.wr[j] * e.z(i, j), 1e-12);
      length += e.z(i, j) * e.z(i, j);
    }
    EXPECT_NEAR(length, 1.0, 1e-12);
  }
  const Eigen r = Solve({{0, -2}, {2, 0}});
  ASSERT_TRUE(r.ok);
  EXPECT_NEAR(r.wr[1], 0.0, 1e-15);
  EXPECT_NEAR(std::fabs(r.wi[1]), 2.0, 1e-12);
  EXPECT_DOUBLE_EQ(r.wi[1], -r.wi[2]);
  EXPECT_GT(r.wi[1], 0.0);
}

TEST(Eigenproblem, DiagonalZeroAndOrderOne) {
  const Eigen d = Solve({{2, 0}, {0, 5}});
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.wr[1], 2.0);
  EXPECT_EQ(d.wr[2], 5.0);
  EXPECT_EQ(d.z(1, 1), 1.0);
  EXPECT_EQ(d.z(2, 2), 1.0);
  EXPECT_EQ(d.z(1, 2), 0.0);
  const Eigen zero = Solve({{0, 0}, {0, 0}});
  ASSERT_TRUE(zero.ok);
  EXPECT_EQ(zero.wr[1], 0.0);
  EXPECT_EQ(zero.z(1, 1), 1.0);
  EXPECT_EQ(zero.z(2, 2), 1.0);
  const Eigen one = Solve({{-0.7}});
  ASSERT_TRUE(one.ok);
  EXPECT_EQ(one.wr[1], -0.7);
  EXPECT_EQ(one.z(1, 1), 1.0);
}

TEST(Eigenproblem, HelperFunctions) {
  EXPECT_EQ(SignOf(3, 0), 3);
  EXPECT_EQ(SignOf(3, -0.5), -3);
  EXPECT_EQ(MinInteger(4, -2), -2);
  EXPECT_EQ(MaxDouble(1.5, 1.5), 1.5);
  double cr, ci;
  ComplexDivide(1, 2, 3, 4, cr, ci);  // (1+2i)/(3+4i) = (11+2i)/25
  EXPECT_NEAR(cr, 0.44, 1e-15);
  EXPECT_NEAR(ci, 0.08, 1e-15);
}

TEST(MatrixInverse, WorkedExamples) {
  FlatMatrix tiny = {0, 1e-20};
  EXPECT_FALSE(InvertMatrix(1, tiny));
  FlatMatrix four = {0, 4};
  ASSERT_TRUE(InvertMatrix(1, four));
  EXPECT_EQ(four[1], 0.25);
  FlatMatrix v = {0, 1, 0, -2, 1};
  ASSERT_TRUE(InvertMatrix(2, v));
  EXPECT_EQ(v, (FlatMatrix{0, 1, 0, 2, 1}));
  FlatMatrix zero = {0, 0, 0, 0, 0};
  EXPECT_FALSE(InvertMatrix(2, zero));
}

TEST(MatrixInverse, PivotingInvertsAFullMatrix) {
  const FlatMatrix a = {0, 2, -1, 0, -1, 2, -1, 0, -1, 2};
  FlatMatrix inverse = a;
  ASSERT_TRUE(InvertMatrix(3, inverse));
  FlatMatrix product(10);
  MatrixProduct(3, 3, 3, a, inverse, product);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(product[(i - 1) * 3 + j], i == j ? 1.0 : 0.0, 1e-14);
}

TEST(MatrixProduct, MatrixTimesColumnVector) {
  const FlatMatrix a = {0, 1, 0, 2, 1};
  const FlatMatrix b = {0, 10, 0};
  FlatMatrix c(3);
  MatrixProduct(2, 2, 1, a, b, c);
  EXPECT_EQ(c[1], 10);
  EXPECT_EQ(c[2], 20);
}

}  // namespace
}  // namespace phrea
