#include "platform/arraystore.h"

#include <algorithm>

#include "base/runtime_error.h"

namespace platform {

void ArrayStore::ReDim(int rowLow, int rowHigh, int colLow, int colHigh, bool preserve) {
  const int rows = std::max(0, rowHigh - rowLow + 1);
  const int cols = std::max(0, colHigh - colLow + 1);
  std::vector<std::string> cells(static_cast<size_t>(rows) * cols);
  if (preserve) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const int row = rowLow + r, col = colLow + c;
        if (row >= rowLow_ && row <= RowHigh() && col >= colLow_ && col <= ColHigh())
          cells[static_cast<size_t>(r) * cols + c] = std::move(cells_[At(row, col)]);
      }
  }
  rowLow_ = rowLow;
  colLow_ = colLow;
  rows_ = rows;
  cols_ = cols;
  cells_ = std::move(cells);
}

size_t ArrayStore::At(int row, int col) const {
  if (row < rowLow_ || row > RowHigh() || col < colLow_ || col > ColHigh())
    throw frame::RuntimeError(frame::ErrSubscript, "Subscript out of range");
  return static_cast<size_t>(row - rowLow_) * cols_ + (col - colLow_);
}

const std::string& ArrayStore::Get(int row, int col) const { return cells_[At(row, col)]; }

void ArrayStore::Set(int row, int col, const std::string& text) { cells_[At(row, col)] = text; }

void ArrayStore::InsertRows(int row, int count) {
  if (row < rowLow_ || row > RowHigh() + 1 || count < 0) throw frame::RuntimeError(frame::ErrSubscript, "Subscript out of range");
  const auto at = cells_.begin() + static_cast<ptrdiff_t>(row - rowLow_) * cols_;
  cells_.insert(at, static_cast<size_t>(count) * cols_, std::string());
  rows_ += count;
}

void ArrayStore::DeleteRows(int row, int count) {
  if (count < 0 || row < rowLow_ || row + count - 1 > RowHigh()) throw frame::RuntimeError(frame::ErrSubscript, "Subscript out of range");
  const auto at = cells_.begin() + static_cast<ptrdiff_t>(row - rowLow_) * cols_;
  cells_.erase(at, at + static_cast<ptrdiff_t>(count) * cols_);
  rows_ -= count;
}

}  // namespace platform
