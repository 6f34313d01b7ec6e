// A two-dimensional table of texts with chosen bounds, the data behind a DataGrid.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Rows rowLow..rowHigh and columns colLow..colHigh (the user picks 0 or 1 as lower bounds).
// An index outside the bounds throws frame::RuntimeError(9).
class ArrayStore {
 public:
  ArrayStore() = default;
  ArrayStore(int rowLow, int rowHigh, int colLow, int colHigh) { ReDim(rowLow, rowHigh, colLow, colHigh); }

  // New bounds; every cell empty, or with preserve the cells whose indexes stay inside the bounds.
  // A high bound below its low bound gives no rows (columns).
  void ReDim(int rowLow, int rowHigh, int colLow, int colHigh, bool preserve = false);
  void Clear() { ReDim(rowLow_, rowLow_ - 1, colLow_, colLow_ - 1); }

  int RowLow() const { return rowLow_; }
  int RowHigh() const { return rowLow_ + rows_ - 1; }
  int ColLow() const { return colLow_; }
  int ColHigh() const { return colLow_ + cols_ - 1; }
  int RowCount() const { return rows_; }
  int ColCount() const { return cols_; }

  const std::string& Get(int row, int col) const;
  void Set(int row, int col, const std::string& text);

  // Inserts count empty rows before row (row may be RowHigh() + 1 to append); deletes count rows
  // from row. The rows below move.
  void InsertRows(int row, int count = 1);
  void DeleteRows(int row, int count = 1);

 private:
  size_t At(int row, int col) const;
  int rowLow_ = 1;
  int colLow_ = 1;
  int rows_ = 0;
  int cols_ = 0;
  std::vector<std::string> cells_;  // row-major
};

}  // namespace platform
