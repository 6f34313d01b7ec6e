// A plain text-matrix grid for result tables: Rows x Cols cells, the first FixedRows rows and
// FixedCols columns drawn as headings. Cells are read-only for the user.
#pragma once

#include <QTableWidget>
#include <string>

namespace platform {

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  int Rows() const { return rowCount(); }
  int Cols() const { return columnCount(); }
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int rows);
  void SetFixedCols(int cols);

  // 0-based row and column over the whole matrix, fixed cells included. Outside the matrix:
  // frame::RuntimeError(381).
  std::string TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, const std::string& text);

  int ColWidth(int col) const;  // twips
  void SetColWidth(int col, int twips);

  // Empties every cell (the dimensions stay).
  void Clear();

 private:
  void CheckCell(int row, int col) const;
  void StyleCell(int row, int col);
  void Restyle();
  int fixedRows_ = 1;
  int fixedCols_ = 1;
};

}  // namespace platform
