// Dense linear algebra of the decay-chain engine: the real general eigenproblem (balancing,
// orthogonal Hessenberg reduction, shifted QR with back-substitution, back-transformation), and the
// product and Gauss-Jordan inverse of flat matrices.
//
// Square matrices are 1-based in both indices (row first). Flat matrices and vectors are 1-based
// std::vector<double> (element 0 unused), row-major: entry (i, j) of an m-column matrix at (i-1)*m+j.
#pragma once

#include <cstdint>
#include <vector>

#include "phrea/core/drivers/arrays.h"

namespace phrea {

// A square matrix of order n, entries (1..n, 1..n).
class SquareMatrix {
 public:
  SquareMatrix() = default;
  explicit SquareMatrix(int n) { Resize(n); }
  void Resize(int n) {
    n_ = n;
    values_.assign(static_cast<size_t>(n + 1) * static_cast<size_t>(n + 1), 0.0);
  }
  int Order() const { return n_; }
  double& operator()(int i, int j) { return values_[static_cast<size_t>(i) * (n_ + 1) + j]; }
  double operator()(int i, int j) const { return values_[static_cast<size_t>(i) * (n_ + 1) + j]; }
  bool operator==(const SquareMatrix& o) const { return n_ == o.n_ && values_ == o.values_; }

 private:
  int n_ = 0;
  std::vector<double> values_;
};

using FlatMatrix = std::vector<double>;  // 1-based, element 0 unused

double SignOf(double a, double b);
int16_t MinInteger(int16_t a, int16_t b);
double MaxDouble(double a, double b);

void ComplexDivide(double ar, double ai, double br, double bi, double& cr, double& ci);

void BalanceMatrix(int n, SquareMatrix& a, int& low, int& igh, std::vector<double>& scale);
void ReduceToHessenberg(int n, int low, int igh, SquareMatrix& a, std::vector<double>& ort);
void AccumulateTransformations(int n, int low, int igh, const SquareMatrix& a, std::vector<double>& ort,
                               SquareMatrix& z);
void HessenbergEigenvalues(int n, int low, int igh, SquareMatrix& h, std::vector<double>& wr,
                           std::vector<double>& wi, int& errorIndex);
void HessenbergEigenvectors(int n, int low, int igh, SquareMatrix& h, std::vector<double>& wr,
                            std::vector<double>& wi, SquareMatrix& z, int& errorIndex);
void BackTransformVectors(int n, int low, int igh, const std::vector<double>& scale, int m, SquareMatrix& z);

// Eigenvalues (wr + i*wi, 1-based vectors of n) and, when wanted, eigenvectors (columns of z) of a.
// a is destroyed. Real eigenvectors have unit length and a positive largest component; a complex
// pair's two columns are scaled together to unit length. False when the QR iteration did not
// converge within 30*n iterations (errorIndex then names the eigenvalue being sought).
bool SolveEigenproblem(bool wantVectors, int n, SquareMatrix& a, std::vector<double>& wr,
                       std::vector<double>& wi, SquareMatrix& z, std::vector<double>& scale,
                       std::vector<double>& ort, int& errorIndex);

// C = A * B for flat A (p x q) and B (q x r); C is dimensioned by the caller (at least p*r + 1).
void MatrixProduct(int p, int q, int r, const FlatMatrix& a, const FlatMatrix& b, FlatMatrix& c);

// In-place inverse of the flat n x n matrix a by Gauss-Jordan elimination with complete pivoting.
// False when a pivot is negligible (p + 1 == 1); a is then left partly transformed.
bool InvertMatrix(int n, FlatMatrix& a);

}  // namespace phrea
