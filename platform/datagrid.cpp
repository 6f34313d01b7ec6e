#include "platform/datagrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "base/runtime_error.h"

namespace platform {

namespace {
constexpr int kButtonWidth = 18;
constexpr double kTwipsPerInch = 1440.0;
}  // namespace

class DataGridModel : public QAbstractTableModel {
 public:
  explicit DataGridModel(DataGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void Changed() {
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
  }
  void ColumnsChanged() {
    beginResetModel();
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || !grid_->store_ ? 0 : grid_->store_->RowCount();
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(grid_->columns_.size());
  }

  QString Text(int gridRow, int col) const {
    const ArrayStore* s = grid_->store_;
    if (!s || gridRow < 0 || gridRow >= s->RowCount() || col < 0 || col >= s->ColCount()) return {};
    return QString::fromStdString(s->Get(s->RowLow() + gridRow, s->ColLow() + col));
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const int r = index.row(), c = index.column();
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return Text(r, c);
      case Qt::ToolTipRole: {
        const std::string& tip = grid_->columns_[c].tip;
        return tip.empty() ? QVariant() : QVariant(QString::fromStdString(tip));
      }
      case Qt::ForegroundRole:
        if (const CellStyle* s = grid_->StyleOf(r, c); s && s->foreColor.isValid()) return s->foreColor;
        return {};
      case Qt::BackgroundRole:
        if (const CellStyle* s = grid_->StyleOf(r, c); s && s->backColor.isValid()) return s->backColor;
        return {};
      case Qt::FontRole:
        if (const CellStyle* s = grid_->StyleOf(r, c); s && s->bold) {
          QFont f = grid_->font();
          f.setBold(true);
          return f;
        }
        return {};
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < static_cast<int>(grid_->columns_.size()))
      return QString::fromStdString(grid_->columns_[section].caption);
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!grid_->Locked(index.row(), index.column()) && index.column() < (grid_->store_ ? grid_->store_->ColCount() : 0))
      f |= Qt::ItemIsEditable;
    return f;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || role != Qt::EditRole || !grid_->store_) return false;
    const QString old = Text(index.row(), index.column());
    const QString text = value.toString();
    if (text == old) return true;
    bool cancel = false;
    emit grid_->BeforeColUpdate(index.column(), old, &cancel);
    if (cancel) return false;
    ArrayStore* s = grid_->store_;
    s->Set(s->RowLow() + index.row(), s->ColLow() + index.column(), text.toStdString());
    emit dataChanged(index, index);
    emit grid_->AfterColUpdate(index.column());
    return true;
  }

 private:
  DataGrid* grid_;
};

class DataGridDelegate : public QStyledItemDelegate {
 public:
  explicit DataGridDelegate(DataGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = nullptr;
    const GridColumn& column = grid_->columns_[index.column()];
    if (!column.valueList.empty()) {
      auto* combo = new QComboBox(parent);
      for (const std::string& v : column.valueList) combo->addItem(QString::fromStdString(v));
      editor = combo;
    } else {
      editor = QStyledItemDelegate::createEditor(parent, option, index);
    }
    if (editor) editor->installEventFilter(grid_);
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      if (combo->currentIndex() >= 0) model->setData(index, combo->currentText(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!grid_->columns_[index.column()].button) return;
    QStyleOptionButton button;
    button.rect = QRect(option.rect.right() - kButtonWidth + 1, option.rect.top(), kButtonWidth, option.rect.height());
    button.text = QStringLiteral("...");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
  }

 private:
  DataGrid* grid_;
};

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), model_(new DataGridModel(this)) {
  setModel(model_);
  setItemDelegate(new DataGridDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  verticalHeader()->hide();
  horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
}

DataGrid::~DataGrid() = default;

void DataGrid::SetArray(ArrayStore* store) {
  store_ = store;
  Rebind();
}

void DataGrid::Rebind() {
  const int row = currentIndex().row(), col = currentIndex().column();
  model_->Reset();
  ApplyWidths();
  if (row >= 0 && row < model_->rowCount() && col < model_->columnCount()) setCurrentIndex(model_->index(row, col));
}

void DataGrid::Refresh() {
  model_->Changed();
  viewport()->update();
}

void DataGrid::Update() {
  if (state() != QAbstractItemView::EditingState) return;
  if (QWidget* editor = indexWidget(currentIndex())) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void DataGrid::SetColumnCount(int count) {
  columns_.resize(static_cast<size_t>(std::max(0, count)));
  model_->ColumnsChanged();
  ApplyWidths();
}

const GridColumn& DataGrid::Column(int col) const {
  if (col < 0 || col >= ColumnCount()) throw frame::RuntimeError(frame::ErrSubscript, "Subscript out of range");
  return columns_[col];
}

void DataGrid::SetColumn(int col, const GridColumn& column) {
  Column(col);
  columns_[col] = column;
  model_->Changed();
  ApplyWidths();
}

void DataGrid::SetColumnCaption(int col, const std::string& caption) {
  GridColumn c = Column(col);
  c.caption = caption;
  SetColumn(col, c);
}

void DataGrid::SetColumnWidth(int col, int twips) {
  GridColumn c = Column(col);
  c.width = twips;
  SetColumn(col, c);
}

void DataGrid::SetColumnLocked(int col, bool locked) {
  GridColumn c = Column(col);
  c.locked = locked;
  SetColumn(col, c);
}

void DataGrid::SetColumnValueList(int col, const std::vector<std::string>& values) {
  GridColumn c = Column(col);
  c.valueList = values;
  SetColumn(col, c);
}

void DataGrid::SetColumnButton(int col, bool button) {
  GridColumn c = Column(col);
  c.button = button;
  SetColumn(col, c);
}

void DataGrid::SetColumnTip(int col, const std::string& tip) {
  GridColumn c = Column(col);
  c.tip = tip;
  SetColumn(col, c);
}

void DataGrid::SetHeadLines(int lines) {
  headLines_ = std::max(1, lines);
  horizontalHeader()->setFixedHeight(headLines_ * fontMetrics().height() + 8);
}

void DataGrid::SetFillWidth(bool fill) {
  fillWidth_ = fill;
  ApplyWidths();
}

void DataGrid::ApplyWidths() {
  const double pixelsPerTwip = logicalDpiX() / kTwipsPerInch;
  if (!fillWidth_) {
    for (int c = 0; c < ColumnCount(); ++c)
      if (columns_[c].width > 0) setColumnWidth(c, static_cast<int>(columns_[c].width * pixelsPerTwip + 0.5));
    return;
  }
  const QFontMetrics metrics(horizontalHeader()->font());
  const int padding = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 8;
  std::vector<int> widths(columns_.size());
  int total = 0;
  for (size_t c = 0; c < columns_.size(); ++c) {
    int wordWidth = 0;
    for (const QString& word : QString::fromStdString(columns_[c].caption).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      wordWidth = std::max(wordWidth, metrics.horizontalAdvance(word));
    const int set = columns_[c].width > 0 ? static_cast<int>(columns_[c].width * pixelsPerTwip + 0.5)
                                          : horizontalHeader()->defaultSectionSize();
    widths[c] = std::max(set, wordWidth + padding);
    total += widths[c];
  }
  const int spare = viewport()->width() - total;
  int given = 0;
  for (size_t c = 0; c < columns_.size(); ++c) {
    int width = widths[c];
    if (spare > 0 && total > 0) {
      // The last column takes what rounding left, so the columns end at the grid's edge.
      width += c + 1 == columns_.size() ? spare - given : spare * widths[c] / total;
      given += width - widths[c];
    }
    setColumnWidth(static_cast<int>(c), width);
  }
}

void DataGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  if (fillWidth_) ApplyWidths();
}

CellStyle& DataGrid::AddStyle(const std::string& name) { return styles_[name]; }

CellStyle& DataGrid::Style(const std::string& name) {
  auto it = styles_.find(name);
  if (it == styles_.end()) throw frame::RuntimeError(frame::ErrInvalidArgument, "Unknown cell style " + name);
  return it->second;
}

void DataGrid::SetCellStyle(int row, int col, const std::string& name) {
  if (name.empty())
    cellStyles_.erase({row, col});
  else {
    Style(name);
    cellStyles_[{row, col}] = name;
  }
  Refresh();
}

void DataGrid::ClearCellStyles() {
  cellStyles_.clear();
  Refresh();
}

void DataGrid::AddConditionalStyle(int col, const std::string& name, const std::string& pattern) {
  Style(name);
  for (Conditional& c : conditionals_)
    if (c.col == col && c.style == name) {
      c.pattern = QRegularExpression(QString::fromStdString(pattern));
      Refresh();
      return;
    }
  conditionals_.push_back({col, name, QRegularExpression(QString::fromStdString(pattern))});
  Refresh();
}

const CellStyle* DataGrid::StyleOf(int gridRow, int col) const {
  if (store_) {
    auto it = cellStyles_.find({store_->RowLow() + gridRow, col});
    if (it != cellStyles_.end()) {
      auto s = styles_.find(it->second);
      if (s != styles_.end()) return &s->second;
    }
  }
  const QString text = model_->Text(gridRow, col);
  for (const Conditional& c : conditionals_)
    if (c.col == col && c.pattern.match(text).hasMatch()) {
      auto s = styles_.find(c.style);
      if (s != styles_.end()) return &s->second;
    }
  return nullptr;
}

bool DataGrid::Locked(int gridRow, int col) const {
  if (col < 0 || col >= ColumnCount()) return true;
  if (columns_[col].locked) return true;
  const CellStyle* s = StyleOf(gridRow, col);
  return s && s->locked;
}

int DataGrid::Row() const {
  const QModelIndex i = currentIndex();
  return i.isValid() && store_ ? store_->RowLow() + i.row() : -1;
}

int DataGrid::Col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void DataGrid::SetCurrentCell(int row, int col) {
  if (!store_) return;
  setCurrentIndex(model_->index(row - store_->RowLow(), col));
}

std::string DataGrid::CellText(int row, int col) const {
  return store_ ? model_->Text(row - store_->RowLow(), col).toStdString() : std::string();
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (state() != QAbstractItemView::EditingState && index.isValid() &&
      (trigger == AllEditTriggers || (editTriggers() & trigger)) && (model_->flags(index) & Qt::ItemIsEditable)) {
    bool cancel = false;
    emit BeforeColEdit(index.column(), &cancel);
    if (cancel) return false;
  }
  return QTableView::edit(index, trigger, event);
}

bool DataGrid::KeyFiltered(QKeyEvent* event) {
  int key = 0;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    key = 13;
  else if (event->key() == Qt::Key_Escape)
    key = 27;
  else if (event->key() == Qt::Key_Backspace)
    key = 8;
  else if (!event->text().isEmpty() && event->text().at(0).isPrint())
    key = event->text().at(0).unicode();
  if (key == 0) return false;
  emit KeyPress(&key);
  return key == 0;
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
  if (KeyFiltered(event)) {
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched != this && KeyFiltered(static_cast<QKeyEvent*>(event)))
    return true;
  return QTableView::eventFilter(watched, event);
}

QRect DataGrid::ButtonRect(const QModelIndex& index) const {
  const QRect cell = visualRect(index);
  return QRect(cell.right() - kButtonWidth + 1, cell.top(), kButtonWidth, cell.height());
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && columns_[index.column()].button && ButtonRect(index).contains(event->position().toPoint())) {
    setCurrentIndex(index);
    emit ButtonClick(index.column());
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  emit DblClick();
}

void DataGrid::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  if (!focused_) {
    focused_ = true;
    emit GotFocus();
  }
}

void DataGrid::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  // The cell editor taking the focus is no loss of focus of the grid.
  QWidget* now = QApplication::focusWidget();
  if (focused_ && (!now || !isAncestorOf(now))) {
    focused_ = false;
    emit LostFocus();
  }
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (current.row() != previous.row() || current.column() != previous.column()) {
    const int lastRow = previous.isValid() && store_ ? store_->RowLow() + previous.row() : -1;
    emit RowColChange(lastRow, previous.isValid() ? previous.column() : -1);
  }
}

}  // namespace platform
