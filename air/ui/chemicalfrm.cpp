#include "air/ui/chemicalfrm.h"

#include <algorithm>

#include <QAction>
#include <QFontMetrics>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "air/core/airstate.h"
#include "air/core/helpers.h"
#include "air/ui/windowhelpers.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/process.h"

namespace air::ui {
namespace {

constexpr int kHelpTopic = 2800;
const QColor kSelectedBack(0x00, 0x00, 0x80);  // navy
const QColor kSelectedFore(0xFF, 0xFF, 0xFF);

// Captions shown at run time; the columns stay bound to the field names.
QString Caption(int column) {
  switch (column) {
    case 5: return QString::fromUtf8("KOC (cm\u00B3/g)");
    case 6: return QString::fromUtf8("Air Diffusion Coefficient (cm\u00B2/s)");
    case 7: return QString::fromUtf8("Water Diffusion Coefficient (cm\u00B2/s)");
    case 9: return QString::fromUtf8("Permeability Coefficient (cm\u00B2/s)");
    case 10: return QString::fromUtf8("Measurement Temperature (\u00B0K)");
    case 11: return QString::fromUtf8("Henry's Law Constant at Reference Temperature (atm-m\u00B3/mol)");
    case 12: return QString::fromUtf8("Henry's Law Constant Reference Temperature (\u00B0K)");
    case 13: return QString::fromUtf8("Normal Boiling Point (\u00B0K)");
    case 14: return QString::fromUtf8("Critical Temperature (\u00B0K)");
    default: return QString::fromUtf8(kChemicalFields[column]);
  }
}

// The column headings wrap inside their sections: a word joiner after each "/" and "-" of the unit
// in parentheses keeps the unit on one line as painted (the heading's own text is unchanged), and
// the header is as tall as its tallest wrapped heading.
class UnitKeepingHeader : public QHeaderView {
 public:
  explicit UnitKeepingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(true);
  }

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    QString& text = option->text;
    const int open = text.lastIndexOf(QLatin1Char('('));
    for (int i = text.size() - 2; open >= 0 && i > open; --i)
      if (text[i] == QLatin1Char('/') || text[i] == QLatin1Char('-')) text.insert(i + 1, QChar(0x2060));
  }
  QSize sectionSizeFromContents(int logicalIndex) const override {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, sectionSize(logicalIndex) - 2 * margin, 1 << 16),
                                                  Qt::AlignCenter | Qt::TextWordWrap, option.text);
    size.setHeight(std::max(size.height(), text.height() + 2 * margin));
    return size;
  }
};

void Inconsistency() {
  platform::MsgBox("Database Inconsistency Error, Save and quit all applications.",
                   platform::vbOKOnly + platform::vbExclamation, "APPLICATION ERROR");
}

const std::string CR = frame::CR;

}  // namespace

chemicalfrm::chemicalfrm(QWidget* parent) : QDialog(parent) {
  setObjectName("chemicalfrm");
  setWindowTitle(QStringLiteral("Select Chemicals"));
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  QPalette back = palette();
  back.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(back);
  setAutoFillBackground(true);
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* menuBar = new QMenuBar(this);
  outer->setMenuBar(menuBar);
  QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
  struct Item {
    int index;
    const char* caption;
    QKeySequence shortcut;
  };
  for (const Item& item : {Item{10, "&Open Database...", {}}, Item{15, "-", {}},
                           Item{20, "&Print Selected Chemicals", {}}, Item{30, "P&rinter Setup", {}},
                           Item{35, "-", {}}, Item{40, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X)}}) {
    QAction* action = QString(item.caption) == "-" ? file->addSeparator() : file->addAction(item.caption);
    action->setShortcut(item.shortcut);
    const int index = item.index;
    connect(action, &QAction::triggered, this, [this, index] { MnuFileClick(index); });
    mnuFile_[index] = action;
  }
  userDefinedChemicals = menuBar->addMenu(QStringLiteral("Ch&emicals"));
  for (const Item& item : {Item{10, "&Add New", {}}, Item{20, "Enable &Edit ", {}}, Item{30, "&Delete", {}},
                           Item{35, "-", {}}, Item{40, "&Refresh", {}}}) {
    QAction* action = QString(item.caption) == "-" ? userDefinedChemicals->addSeparator()
                                                   : userDefinedChemicals->addAction(item.caption);
    const int index = item.index;
    connect(action, &QAction::triggered, this, [this, index] { UserDefinedChemicalsClick(index); });
    chemicalsItems_[index] = action;
  }
  connect(userDefinedChemicals, &QMenu::aboutToShow, this, [] { frame::App().ModifierKeyDown = false; });
  QAction* help = menuBar->addAction(QStringLiteral("&Help"));
  connect(help, &QAction::triggered, this, [] {
    platform::ChangeFolder(frame::App().SuiteFolder);
    platform::ShowHelp(kHelpTopic);
  });

  vsElastic1 = new QWidget(this);
  vsElastic1->setObjectName("vsElastic1");
  outer->addWidget(vsElastic1, 1);
  auto* layout = new QVBoxLayout(vsElastic1);
  ChemicalTG = new QTableWidget(0, 16, vsElastic1);
  ChemicalTG->setObjectName("ChemicalTG");
  ChemicalTG->setSelectionMode(QAbstractItemView::NoSelection);
  ChemicalTG->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ChemicalTG->setHorizontalHeader(new UnitKeepingHeader(ChemicalTG));
  ChemicalTG->verticalHeader()->setSectionsClickable(true);
  ChemicalTG->verticalHeader()->viewport()->installEventFilter(this);
  ChemicalTG->horizontalHeader()->setDefaultSectionSize(150);
  ChemicalTG->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
  ChemicalTG->horizontalHeader()->setMinimumHeight(64);
  ChemicalTG->setColumnWidth(0, 220);
  layout->addWidget(ChemicalTG, 1);

  auto* lower = new QHBoxLayout;
  auto* buttons = new QVBoxLayout;
  OkCB = new QPushButton(QStringLiteral("&Ok"), vsElastic1);
  OkCB->setObjectName("OkCB");
  cancelCB = new QPushButton(QStringLiteral("&Cancel"), vsElastic1);
  cancelCB->setObjectName("cancelCB");
  clearCB = new QPushButton(QStringLiteral("C&lear"), vsElastic1);
  clearCB->setObjectName("clearCB");
  auto* buttonRow = new QHBoxLayout;
  for (QPushButton* b : {OkCB, cancelCB, clearCB}) {
    b->setMinimumWidth(96);
    b->setAutoDefault(false);
    buttonRow->addWidget(b);
  }
  buttons->addStretch(1);
  buttons->addLayout(buttonRow);
  lower->addLayout(buttons, 1);
  auto* listColumn = new QVBoxLayout;
  Label1 = new QLabel(QStringLiteral("Selected Chemicals:"), vsElastic1);
  Label1->setObjectName("Label1");
  QFont regular = font();
  regular.setBold(false);
  Label1->setFont(regular);
  QPalette blue = Label1->palette();
  blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
  Label1->setPalette(blue);
  selectedChemicalsLB = new QListWidget(vsElastic1);
  selectedChemicalsLB->setObjectName("selectedChemicalsLB");
  selectedChemicalsLB->setSortingEnabled(true);
  selectedChemicalsLB->setFont(regular);
  selectedChemicalsLB->setMaximumHeight(90);
  listColumn->addWidget(Label1);
  listColumn->addWidget(selectedChemicalsLB);
  lower->addLayout(listColumn, 1);
  layout->addLayout(lower);
  HelpPanel = new QLabel(QStringLiteral("Select chemicals."), this);
  HelpPanel->setObjectName("HelpPanel");
  HelpPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  HelpPanel->setFont(regular);
  outer->addWidget(HelpPanel);

  connect(OkCB, &QPushButton::clicked, this, &chemicalfrm::OkAction);
  connect(cancelCB, &QPushButton::clicked, this, &chemicalfrm::Cancel);
  connect(clearCB, &QPushButton::clicked, this, &chemicalfrm::Clear);
  connect(selectedChemicalsLB, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { GoToChemical(item->text().toStdString()); });
  connect(ChemicalTG, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!filling_) pendingRow_ = item->row();
  });
  connect(ChemicalTG, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
    if (filling_ || row == previousRow) return;
    if (pendingRow_ >= 0 && pendingRow_ == previousRow) WritePendingRow();
  });
  struct Hint {
    QWidget* widget;
    const char* text;
  };
  for (const Hint& hint :
       {Hint{OkCB, "Exit and memorize the selected chemicals."}, Hint{cancelCB, "Exit and disregard any selected chemicals."},
        Hint{clearCB, "Deselect all the selected chemicals."},
        Hint{ChemicalTG, " Select or Deselect a chemical by pressing CTRL Button and then clicking left mouse on the "
                         "selector on left margin."},
        Hint{selectedChemicalsLB,
             "Displays all the selected chemicals. Double Click to show row in the grid for the chemical."},
        Hint{vsElastic1, "Select chemicals..."}}) {
    hint.widget->setToolTip({});
    hint.widget->setProperty("helpLine", QString::fromUtf8(hint.text));
    hint.widget->setMouseTracking(true);
    hint.widget->installEventFilter(this);
  }
  resize(1080, 600);
  LoadSequence();
}

chemicalfrm::~chemicalfrm() = default;

QAction* chemicalfrm::mnuFile(int index) const {
  auto it = mnuFile_.find(index);
  return it == mnuFile_.end() ? nullptr : it->second;
}

QAction* chemicalfrm::userDefinedChemicalsItem(int index) const {
  auto it = chemicalsItems_.find(index);
  return it == chemicalsItems_.end() ? nullptr : it->second;
}

void chemicalfrm::LoadSequence() {
  cancelPressed_ = false;
  CenterForm(this);
  SetControlColors(this);
  vsElastic1->setEnabled(true);
  userDefinedChemicals->setEnabled(true);
  mnuFile(20)->setEnabled(true);
  const std::string path = frame::App().ChemicalDatabasePath;
  const bool loaded = frame::GuardedStep(frame::SilentResume::Leave,
      [&] {
        if (!frame::FileExists(path)) {
          db_.reset();
          ChemicalTG->setRowCount(0);
          frame::SetMousePointer(frame::MousePointer::Default);
          platform::MsgBox("Cannot find chemical database '" + path + "'." + CR + CR +
                               "Please open a database using the file menu.",
                           platform::vbOKOnly + platform::vbExclamation, "Database not found");
          vsElastic1->setEnabled(false);
          userDefinedChemicals->setEnabled(false);
          mnuFile(20)->setEnabled(false);
          return;
        }
        if (frame::Contains(path, "CHEMICAL.MDB")) userDefinedChemicals->setEnabled(false);
        db_ = std::make_unique<ChemicalDatabase>(path);
        FillGrid();
        SetEditing(false, false);
      },
      path);
  if (!loaded) vsElastic1->setEnabled(false);
  for (int c = 0; c < 16; ++c) ChemicalTG->setHorizontalHeaderItem(c, new QTableWidgetItem(Caption(c)));
  frame::SetMousePointer(frame::MousePointer::Default);
}

void chemicalfrm::FillGrid() {
  filling_ = true;
  ChemicalTG->setRowCount(0);
  pendingRow_ = -1;
  newRow_ = -1;
  if (db_) {
    const std::vector<ChemicalProperties> all = db_->List();
    ChemicalTG->setRowCount(static_cast<int>(all.size()));
    for (int r = 0; r < static_cast<int>(all.size()); ++r) {
      auto* nameItem = new QTableWidgetItem(QString::fromStdString(all[r].ChemicalName));
      nameItem->setData(Qt::UserRole, nameItem->text());  // the name the record is stored under
      ChemicalTG->setItem(r, 0, nameItem);
      for (int p = 0; p < kPropertyCount; ++p)
        ChemicalTG->setItem(r, p + 1, new QTableWidgetItem(QString::fromStdString(frame::ShortestText(all[r].Property(p)))));
      PaintRow(r);
    }
    // Columns wide enough for every value they hold (stored values carry up to 15 digits).
    const QFontMetrics metrics(ChemicalTG->font());
    for (int c = 0; c < ChemicalTG->columnCount(); ++c) {
      int width = ChemicalTG->columnWidth(c);
      for (int r = 0; r < ChemicalTG->rowCount(); ++r)
        if (const QTableWidgetItem* item = ChemicalTG->item(r, c))
          width = std::max(width, metrics.horizontalAdvance(item->text()) + 16);
      ChemicalTG->setColumnWidth(c, width);
    }
  }
  filling_ = false;
}

std::string chemicalfrm::RowName(int row) const {
  const QTableWidgetItem* item = row >= 0 ? ChemicalTG->item(row, 0) : nullptr;
  return item ? item->text().toStdString() : std::string();
}

// The row of a chemical, its name compared as the database compares the key (without regard to case).
int chemicalfrm::RowOf(const std::string& name) const {
  const std::string sought = frame::LCase(name);
  for (int r = 0; r < ChemicalTG->rowCount(); ++r)
    if (r != newRow_ && frame::LCase(RowName(r)) == sought) return r;
  return -1;
}

void chemicalfrm::PaintRow(int row) {
  const bool selected = picked_.count(RowName(row)) > 0 && row != newRow_;
  const bool wasFilling = filling_;
  filling_ = true;
  for (int c = 0; c < 16; ++c) {
    QTableWidgetItem* item = ChemicalTG->item(row, c);
    if (!item) ChemicalTG->setItem(row, c, item = new QTableWidgetItem);
    item->setBackground(selected ? QBrush(kSelectedBack) : QBrush());
    item->setForeground(selected ? QBrush(kSelectedFore) : QBrush());
  }
  filling_ = wasFilling;
}

void chemicalfrm::SetEditing(bool adding, bool updating) {
  adding_ = adding;
  updating_ = updating;
  ChemicalTG->setEditTriggers(updating_ ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                              QAbstractItemView::AnyKeyPressed
                                        : QAbstractItemView::NoEditTriggers);
  userDefinedChemicalsItem(20)->setText(updating_ ? QStringLiteral("Disable &Edit") : QStringLiteral("Enable &Edit"));
}

void chemicalfrm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (vsElastic1->isEnabled()) {
    selectedChemicalsLB->clear();
    const AirProgramState& s = Air();
    for (int n = 1; n <= s.ChemicalCount && n <= static_cast<int>(s.SelectedChemicals.size()); ++n)
      selectedChemicalsLB->addItem(QString::fromStdString(s.SelectedChemicals[n - 1].ChemicalName));
    ReselectChemicalRows();
  } else {
    HelpPanel->setText(QStringLiteral("Please open a chemical database."));
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

void chemicalfrm::ReselectChemicalRows() {
  for (int i = 0; i < selectedChemicalsLB->count(); ++i) {
    const std::string name = selectedChemicalsLB->item(i)->text().toStdString();
    if (IsLandfillChemical(name) || name.empty()) {
      delete selectedChemicalsLB->takeItem(i);
      break;
    }
  }
  picked_.clear();
  for (int i = 0; i < selectedChemicalsLB->count(); ++i) {
    const std::string name = selectedChemicalsLB->item(i)->text().toStdString();
    const int row = RowOf(name);
    if (row < 0) {
      Inconsistency();
      break;
    }
    picked_.insert(RowName(row));
    ChemicalTG->setCurrentCell(row, 0);
  }
  for (int r = 0; r < ChemicalTG->rowCount(); ++r) PaintRow(r);
}

void chemicalfrm::RefreshListFromSelection() {
  selectedChemicalsLB->clear();
  for (const std::string& name : picked_) selectedChemicalsLB->addItem(QString::fromStdString(name));
}

void chemicalfrm::RowSelectorClicked(int row, bool ctrlAlone) {
  frame::FrameState& app = frame::App();
  const bool allowed = app.ModifierKeyDown || ctrlAlone;
  app.ModifierKeyDown = false;
  if (!allowed || row < 0 || row >= ChemicalTG->rowCount() || row == newRow_) return;
  const std::string name = RowName(row);
  if (name.empty()) return;
  if (!picked_.erase(name)) picked_.insert(name);
  PaintRow(row);
  RefreshListFromSelection();
}

void chemicalfrm::GoToChemical(const std::string& name) {
  const int row = RowOf(name);
  if (row >= 0) {
    ChemicalTG->setCurrentCell(row, 0);
    ChemicalTG->scrollToItem(ChemicalTG->item(row, 0));
  }
}

bool chemicalfrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ChemicalTG->verticalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int row = ChemicalTG->verticalHeader()->logicalIndexAt(mouse->position().toPoint());
    RowSelectorClicked(row, mouse->modifiers() == Qt::ControlModifier);
    return true;
  }
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    const QVariant line = watched->property("helpLine");
    if (line.isValid()) HelpPanel->setText(line.toString());
  }
  if (event->type() == QEvent::KeyPress)
    frame::App().ModifierKeyDown = static_cast<QKeyEvent*>(event)->modifiers() == Qt::ControlModifier;
  if (event->type() == QEvent::KeyRelease) frame::App().ModifierKeyDown = false;
  return QDialog::eventFilter(watched, event);
}

void chemicalfrm::keyPressEvent(QKeyEvent* event) {
  frame::App().ModifierKeyDown = event->modifiers() == Qt::ControlModifier;
  if (event->key() == Qt::Key_F1) {
    platform::ChangeFolder(frame::App().SuiteFolder);
    platform::ShowHelp(kHelpTopic);
    return;
  }
  QDialog::keyPressEvent(event);
}

void chemicalfrm::Clear() {
  if (picked_.empty()) return;
  if (platform::MsgBox("Deselect all the selected chemicals.",
                       platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                       "Deselect Chemicals") != platform::vbYes)
    return;
  picked_.clear();
  for (int r = 0; r < ChemicalTG->rowCount(); ++r) PaintRow(r);
  selectedChemicalsLB->clear();
}

void chemicalfrm::clearCBByUser() {
  picked_.clear();
  for (int r = 0; r < ChemicalTG->rowCount(); ++r) PaintRow(r);
  selectedChemicalsLB->clear();
  OkAction();
}

bool chemicalfrm::ConfirmChemicalSetChange() {
  const AirProgramState& s = Air();
  if (s.ChemicalCount == 0) return true;
  const int items = selectedChemicalsLB->count();
  int matches = 0;
  if (s.ChemicalCount == items)
    for (int n = 1; n <= s.ChemicalCount; ++n)
      for (int i = 0; i < items; ++i)
        if (frame::LCase(frame::Trim(s.SelectedChemicals.at(n - 1).ChemicalName)) ==
            frame::LCase(frame::Trim(selectedChemicalsLB->item(i)->text().toStdString())))
          ++matches;
  if (matches == items || !AnyModelChanged()) return true;
  frame::SetMousePointer(frame::MousePointer::Default);
  std::string message = "Previously selected chemicals do not match this new selection. " + CR + CR +
                        "New chemicals selected: ";
  for (int i = 0; i < items; ++i) message += CR + "   " + selectedChemicalsLB->item(i)->text().toStdString();
  message += CR + CR + "Previous chemicals selected:";
  for (int n = 1; n <= s.ChemicalCount; ++n) message += CR + "   " + s.SelectedChemicals.at(n - 1).ChemicalName;
  message += CR + CR +
             "Data from the previous chemical set has not been saved. Please save the data files before choosing a "
             "different set of chemicals. Data may be lost if you choose YES option." +
             CR + CR + "Do you want to continue?";
  return platform::MsgBox(message, platform::vbYesNo + platform::vbExclamation, "Chemical Set Do Not Match") ==
         platform::vbYes;
}

void chemicalfrm::OkAction() {
  const std::string path = frame::App().ChemicalDatabasePath;
  frame::GuardedStep(frame::SilentResume::Leave,
      [&] {
        if (!frame::FileExists(path)) {
          accept();
          return;
        }
        if (HasPendingChange() && !WritePendingRow()) return;
        if (!ConfirmChemicalSetChange()) {
          accept();
          return;
        }
        AirProgramState& s = Air();
        const int count = static_cast<int>(picked_.size());
        if (count == 0) {
          s.ChemicalCount = 0;
          accept();
          return;
        }
        // The program's chemical set is replaced only when every lookup succeeded.
        std::vector<ChemicalProperties> chemicals = s.SelectedChemicals;
        if (static_cast<int>(chemicals.size()) < count + 1) chemicals.resize(static_cast<size_t>(count + 1));
        for (int i = 0; i < selectedChemicalsLB->count(); ++i) {
          if (GetChemicalProperties(selectedChemicalsLB->item(i)->text().toStdString(), chemicals[static_cast<size_t>(i)]) ==
              kNoChemicalFound) {
            Inconsistency();
            return;
          }
        }
        s.SelectedChemicals = std::move(chemicals);
        s.ChemicalCount = count;
        accept();
      },
      path);
}

void chemicalfrm::Cancel() {
  cancelPressed_ = true;
  pendingRow_ = -1;
  reject();
}

void chemicalfrm::reject() {
  if (!cancelPressed_ && HasPendingChange()) WritePendingRow();
  QDialog::reject();
}

void chemicalfrm::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  if (event->isAccepted()) db_.reset();
}

bool chemicalfrm::WritePendingRow() {
  if (pendingRow_ < 0 || !db_) return true;
  const int row = pendingRow_;
  ChemicalProperties chemical;
  chemical.ChemicalName = RowName(row);
  bool refused = false;
  const bool written = frame::GuardedStep(frame::SilentResume::Leave,
      [&] {
        for (int p = 0; p < kPropertyCount; ++p) {
          const QTableWidgetItem* item = ChemicalTG->item(row, p + 1);
          const std::string text = item ? frame::Trim(item->text().toStdString()) : std::string();
          if (!text.empty() && !frame::IsNumeric(text)) throw frame::RuntimeError(frame::ErrTypeMismatch);
          chemical.Property(p) = frame::Val(text);
        }
        try {
          if (row == newRow_)
            db_->Add(chemical);
          else
            db_->Update(ChemicalTG->item(row, 0)->data(Qt::UserRole).toString().toStdString(), chemical);
        } catch (const frame::RuntimeError& error) {
          if (error.number() != kErrDuplicateKey && error.number() != kErrEmptyKey) throw;
          DataError(error.number(), chemical.ChemicalName);
          refused = true;
        }
      },
      frame::App().ChemicalDatabasePath, chemical.ChemicalName);
  if (!written || refused) return false;
  pendingRow_ = -1;
  if (row == newRow_) newRow_ = -1;
  if (QTableWidgetItem* nameItem = ChemicalTG->item(row, 0)) {
    const bool wasFilling = filling_;
    filling_ = true;
    nameItem->setData(Qt::UserRole, nameItem->text());
    filling_ = wasFilling;
  }
  return true;
}

void chemicalfrm::DataError(int code, const std::string& name) {
  switch (code) {
    case kErrDuplicateKey:
      platform::MsgBox("Chemical: " + frame::UCase(name) + " already exists." + CR + CR +
                           "All chemicals must have distinct chemical names.",
                       platform::vbOKOnly + platform::vbCritical, "Duplicate Chemical Name");
      break;
    case kErrEmptyKey:
      platform::MsgBox("No Chemical Name has been given." + CR + CR +
                           "You must give a distinct chemical name in order to save its data.",
                       platform::vbOKOnly + platform::vbCritical, "Invalid Chemical Name");
      break;
    case 444:
      platform::MsgBox("Please finish adding the new chemical before making any deletions.",
                       platform::vbOKOnly + platform::vbCritical, "Cannot Delete");
      break;
    case 0: break;
    default:
      platform::MsgBox("Error Number : " + std::to_string(code) + " has occured during execution." + CR + CR +
                           "No error handling routine is available for this error in this software at this time.",
                       platform::vbOKOnly + platform::vbExclamation, "Application Error");
  }
}

void chemicalfrm::MnuFileClick(int index) {
  switch (index) {
    case 10: OpenDatabase(); break;
    case 20: PrintSelectedChemicals(); break;
    case 30: platform::Dialogs().PrinterSetup(); break;
    case 40: OkAction(); break;
    default: break;
  }
}

void chemicalfrm::OpenDatabase() {
  frame::FrameState& app = frame::App();
  platform::FileDialogRequest request;
  if (frame::FileExists(app.ChemicalDatabasePath))
    request.initialFolder = frame::NativePath(app.ChemicalDatabasePath).substr(
        0, frame::NativePath(app.ChemicalDatabasePath).find_last_of('/'));
  else if (frame::DirectoryExists(app.ChemicalDatabasePath))
    request.initialFolder = app.ChemicalDatabasePath;
  request.filter = "Chemical Database (*.mdb)|*.mdb|All Files (*.*)|*.*";
  request.filterIndex = 1;
  request.title = "Open New Chemical Database";
  request.fileName = frame::FileNameOfPath(app.ChemicalDatabasePath);
  const platform::FileDialogResult chosen = platform::Dialogs().Open(request);
  if (chosen.cancelled) return;
  const std::string name = chosen.fileName;
  const bool usable = frame::GuardedStep(frame::SilentResume::Leave,
      [&] {
        if (frame::Trim(name).empty() || !frame::FileExists(name)) throw frame::RuntimeError(frame::ErrFileNotFound);
        ChemicalDatabase test(name);
      },
      name);
  if (usable && name != app.ChemicalDatabasePath) {
    app.ChemicalDatabasePath = name;
    LoadSequence();
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

void chemicalfrm::PrintSelectedChemicals() {
  if (selectedChemicalsLB->count() == 0) {
    platform::MsgBox("Please select the chemicals to be printed.", platform::vbOKOnly + platform::vbExclamation,
                     "No Chemicals Selected");
    return;
  }
  frame::GuardedStep(frame::SilentResume::Leave, [&] {
    platform::Printer& printer = platform::CurrentPrinter();
    printer.SetFontSize(14);
    printer.SetFontBold(true);
    printer.Print();
    printer.Print();
    printer.Print("Chemical Properties:");
    printer.SetFontBold(false);
    printer.Print();
    const char* labels[10] = {"Molecular Weight",
                              "Vapor Pressure (atm)",
                              "Solubility in Water (mg/l)",
                              "Henry's Law Coefficient",
                              "KOC (cm\u00B3/g)",
                              "Air Diffusion Coefficient (cm\u00B2/s)",
                              "Water Diffusion Coefficient (cm\u00B2/s)",
                              "Log KOW",
                              "Permeability Coefficient (cm\u00B2/s)",
                              "Measurement Temperature (K)"};
    ChemicalProperties record;
    for (int i = 0; i < selectedChemicalsLB->count(); ++i) {
      const std::string heading = GetChemicalProperties(selectedChemicalsLB->item(i)->text().toStdString(), record);
      printer.SetFontSize(12);
      printer.Print();
      printer.Print();
      printer.Print(heading);
      printer.Print();
      printer.SetFontSize(10);
      for (int line = 0; line < 10; ++line) {
        printer.Tab(5);
        printer.Print(labels[line], false);
        printer.Tab(50);
        printer.Print(frame::FormatByMagnitude(record.Property(line)));
      }
    }
    printer.EndDoc();
  });
}

void chemicalfrm::UserDefinedChemicalsClick(int index) {
  const std::string path = frame::App().ChemicalDatabasePath;
  const std::string current = RowName(ChemicalTG->currentRow());
  switch (index) {
    case 10:
      if (platform::MsgBox("Do you want to add a new chemical record?",
                           platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                           "New Chemical") != platform::vbYes)
        return;
      if (HasPendingChange() && !WritePendingRow()) return;
      SetEditing(true, true);
      filling_ = true;
      newRow_ = ChemicalTG->rowCount();
      ChemicalTG->insertRow(newRow_);
      PaintRow(newRow_);
      filling_ = false;
      ChemicalTG->setCurrentCell(newRow_, 0);
      ChemicalTG->scrollToBottom();
      break;
    case 20: SetEditing(adding_, !updating_); break;
    case 30: {
      if (newRow_ >= 0) {
        DataError(444, {});
        return;
      }
      if (ChemicalTG->currentRow() < 0) return;
      if (platform::MsgBox("Delete chemical record: " + current,
                           platform::vbOKCancel + platform::vbCritical + platform::vbDefaultButton2,
                           "Delete Chemical") != platform::vbOK)
        return;
      for (int i = 0; i < selectedChemicalsLB->count(); ++i)
        if (selectedChemicalsLB->item(i)->text().toStdString() == current) {
          platform::MsgBox("Please unselect the chemical before deleting it from the database.",
                           platform::vbOKOnly + platform::vbExclamation, "Unselect Chemical");
          return;
        }
      frame::GuardedStep(frame::SilentResume::Leave,
          [&] {
            db_->Remove(current);
            FillGrid();
          },
          path, current);
      break;
    }
    case 40:
      if (!WritePendingRow()) return;
      if (!frame::GuardedStep(frame::SilentResume::Leave, [&] { FillGrid(); }, path, current)) return;
      SetEditing(false, false);
      break;
    default: break;
  }
}

void ShowChemicalDatabase(QWidget* parent) {
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  {
    chemicalfrm window(parent);
    window.exec();
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

}  // namespace air::ui
