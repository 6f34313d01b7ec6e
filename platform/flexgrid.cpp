#include "platform/flexgrid.h"

#include <QHeaderView>

#include "base/runtime_error.h"

namespace platform {
namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr int kInvalidRowOrColumn = 381;
}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(2, 2, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  Restyle();
}

void FlexGrid::SetRows(int rows) {
  setRowCount(std::max(0, rows));
  Restyle();
}

void FlexGrid::SetCols(int cols) {
  setColumnCount(std::max(0, cols));
  Restyle();
}

void FlexGrid::SetFixedRows(int rows) {
  fixedRows_ = std::max(0, rows);
  Restyle();
}

void FlexGrid::SetFixedCols(int cols) {
  fixedCols_ = std::max(0, cols);
  Restyle();
}

void FlexGrid::CheckCell(int row, int col) const {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
    throw frame::RuntimeError(kInvalidRowOrColumn, "Subscript out of range");
}

std::string FlexGrid::TextMatrix(int row, int col) const {
  CheckCell(row, col);
  const QTableWidgetItem* cell = item(row, col);
  return cell ? cell->text().toStdString() : std::string();
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
  CheckCell(row, col);
  QTableWidgetItem* cell = item(row, col);
  if (!cell) {
    cell = new QTableWidgetItem;
    setItem(row, col, cell);
    StyleCell(row, col);
  }
  cell->setText(QString::fromStdString(text));
}

int FlexGrid::ColWidth(int col) const {
  CheckCell(0, col);
  return static_cast<int>(columnWidth(col) * kTwipsPerInch / logicalDpiX() + 0.5);
}

void FlexGrid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= columnCount()) throw frame::RuntimeError(kInvalidRowOrColumn, "Subscript out of range");
  setColumnWidth(col, static_cast<int>(twips * logicalDpiX() / kTwipsPerInch + 0.5));
}

void FlexGrid::Clear() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (QTableWidgetItem* cell = item(r, c)) cell->setText(QString());
}

void FlexGrid::StyleCell(int row, int col) {
  QTableWidgetItem* cell = item(row, col);
  if (!cell) return;
  const bool fixed = row < fixedRows_ || col < fixedCols_;
  cell->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  cell->setBackground(fixed ? palette().button() : palette().base());
  cell->setForeground(fixed ? palette().buttonText() : palette().text());
}

void FlexGrid::Restyle() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) {
      if (!item(r, c)) setItem(r, c, new QTableWidgetItem);
      StyleCell(r, c);
    }
}

}  // namespace platform
