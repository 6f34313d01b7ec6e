// A grid bound to an ArrayStore (QTableView over a QAbstractTableModel), with named cell styles,
// drop-down and button columns and the classic grid events as signals.
#pragma once

#include <QColor>
#include <QRegularExpression>
#include <QTableView>
#include <map>
#include <string>
#include <vector>

#include "platform/arraystore.h"

namespace platform {

struct CellStyle {
  QColor foreColor;  // invalid: the grid's own
  QColor backColor;
  bool bold = false;
  bool locked = false;
};

struct GridColumn {
  std::string caption;
  int width = 0;  // twips; 0 leaves the default
  bool locked = false;
  std::vector<std::string> valueList;  // non-empty: the cell is edited with a drop-down of these
  bool button = false;                 // a button at the cell's right end raises ButtonClick
  std::string tip;                     // cell tip
};

class DataGridModel;

// Grid column c shows store column ColLow() + c; grid row r shows store row RowLow() + r. Rows and
// bookmarks are store row numbers. Rows cannot be added or deleted in the grid; their count is the
// store's.
class DataGrid : public QTableView {
  Q_OBJECT
 public:
  explicit DataGrid(QWidget* parent = nullptr);
  ~DataGrid() override;

  // Binds the store (the caller keeps ownership) and re-reads it.
  void SetArray(ArrayStore* store);
  ArrayStore* Array() const { return store_; }
  // Re-reads the bound store after it was re-dimensioned or filled by code.
  void Rebind();
  // Repaints from the store (same dimensions).
  void Refresh();
  // Commits a cell edit in progress into the store.
  void Update();
  // True while a cell editor is open.
  bool EditActive() const { return state() == QAbstractItemView::EditingState; }
  using QTableView::edit;

  void SetColumnCount(int count);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const GridColumn& Column(int col) const;
  void SetColumn(int col, const GridColumn& column);
  void SetColumnCaption(int col, const std::string& caption);
  void SetColumnWidth(int col, int twips);
  void SetColumnLocked(int col, bool locked);
  void SetColumnValueList(int col, const std::vector<std::string>& values);
  void SetColumnButton(int col, bool button);
  void SetColumnTip(int col, const std::string& tip);
  // Height of the heading in text lines.
  void SetHeadLines(int lines);
  // Columns fill the grid's width: each at least as wide as the longest word of its caption, the
  // spare width shared in proportion to the set widths.
  void SetFillWidth(bool fill);

  // Named styles. AddStyle returns the style to fill in; it stays valid for the grid's lifetime.
  CellStyle& AddStyle(const std::string& name);
  CellStyle& Style(const std::string& name);  // throws frame::RuntimeError(5) for an unknown name
  // Style of one cell (row: store row); an empty name removes it.
  void SetCellStyle(int row, int col, const std::string& name);
  void ClearCellStyles();
  // Conditional style: every cell of col whose text matches pattern is drawn in the style, also
  // cells that get such a text later. Registering the same column and style again replaces it.
  void AddConditionalStyle(int col, const std::string& name, const std::string& pattern);

  // Current cell (store row, grid column); Row() is the bookmark of the current row.
  int Row() const;
  int Col() const;
  void SetCurrentCell(int row, int col);
  // Text of a cell as shown (store row, grid column).
  std::string CellText(int row, int col) const;

 signals:
  void RowColChange(int lastRow, int lastCol);
  // Before an edit of the current cell starts; set *cancel to refuse it.
  void BeforeColEdit(int col, bool* cancel);
  // Before an edited text reaches the store; *cancel keeps the old text.
  void BeforeColUpdate(int col, const QString& oldText, bool* cancel);
  void AfterColUpdate(int col);
  void ButtonClick(int col);
  // A typed character; set *keyAscii to 0 to swallow it (13 is Enter).
  void KeyPress(int* keyAscii);
  void DblClick();
  void GotFocus();
  void LostFocus();

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class DataGridModel;
  friend class DataGridDelegate;
  const CellStyle* StyleOf(int gridRow, int col) const;
  bool Locked(int gridRow, int col) const;
  bool KeyFiltered(QKeyEvent* event);
  QRect ButtonRect(const QModelIndex& index) const;
  void ApplyWidths();

  DataGridModel* model_;
  ArrayStore* store_ = nullptr;
  std::vector<GridColumn> columns_;
  std::map<std::string, CellStyle> styles_;
  std::map<std::pair<int, int>, std::string> cellStyles_;  // (store row, col) -> style
  struct Conditional {
    int col;
    std::string style;
    QRegularExpression pattern;
  };
  std::vector<Conditional> conditionals_;
  int headLines_ = 1;
  bool fillWidth_ = false;
  bool focused_ = false;
};

}  // namespace platform
