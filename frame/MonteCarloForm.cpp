#include "frame/MonteCarloForm.h"

#include <optional>

#include <QScrollBar>

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <cfloat>
#include <cmath>
#include <limits>

#include "base/basic.h"
#include "base/runtime_error.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "base/text_utilities.h"
#include "frame/viewers.h"
#include "kernels/stochk/stochk.h"
#include "platform/datagrid.h"
#include "platform/help.h"
#include "platform/library.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/process.h"

namespace frame {
namespace {

const char* const kInputCaptions[7] = {"Variants", "Mean",    "Minimum",          "Maximum",
                                       "Variance", "Number of Terms", "Distribution Type"};
const char* const kResultCaptions[7] = {"Variants", "Arithematic Mean", "Geometric Mean",    "Median",
                                        "Minimum",  "Maximum",          "Standard Deviation"};
const char* const kDistributionNames[7] = {"Normal", "Lognormal", "Exponential", "Uniform",
                                           "Gumbel", "Triangle",  "Loguniform"};
const char* const kInputTips[7] = {"Select a parameter",
                                   "Input/modify the mean",
                                   "Input/modify the minimum value",
                                   "Input/modify the maximum value",
                                   "Input/modify the variance",
                                   "Input/modify the number of terms",
                                   "Select a distribution"};
const char* const kResultTips[6] = {"Select/unselect the Variant by double clicking mouse.",
                                    "Select/unselect the Arithimetic mean by double clicking mouse.",
                                    "Select/unselect the Geometric mean by double clicking mouse.",
                                    "Select/unselect the Median by double clicking mouse.",
                                    "Select/unselect the Minimum by double clicking mouse.",
                                    "Select/unselect the Maximum by double clicking mouse."};

const char* const kTitleImproper = "Improper Input Data";

int TwipsToPixels(int twips) { return twips / 15; }

using MonteCarloFn = decltype(&::monteCarlo);

MonteCarloFn Sampler() {
  static platform::Library library("stochk");
  static MonteCarloFn sampler = nullptr;
  if (!sampler) sampler = library.Function<std::remove_pointer_t<MonteCarloFn>>("monteCarlo");
  return sampler;
}

std::string Item(const QListWidget* list, int row) { return list->item(row)->text().toStdString(); }

}  // namespace

MonteCarloForm::MonteCarloForm(QWidget* parent) : QDialog(parent) {
  setObjectName("MonteCarloForm");
  setWindowTitle("Monte Carlo Simulation");
  BuildWindow();
  // Load.
  resize(TwipsToPixels(8668), TwipsToPixels(6948));
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  MonteCarloWorkingSet& ws = MonteCarlo();
  if (ws.MonteCarloChemicalSlot == 0) ws.MonteCarloChemicalSlot = 1;
  ws.MonteCarloGenerated = false;
  const int inputWidths[6] = {1850, 940, 940, 940, 940, 940};
  for (int c = 0; c < 6; ++c) inputTG_->SetColumnWidth(c, inputWidths[c]);
  const int resultWidths[5] = {1850, 940, 940, 940, 940};
  for (int c = 0; c < 5; ++c) resultTG_->SetColumnWidth(c, resultWidths[c]);
  // Whole headings, the grids as wide as the panel; the window grows when the headings need it.
  int needed = 0;
  for (platform::DataGrid* grid : {inputTG_, resultTG_}) {
    grid->SetFillWidth(true);
    int columns = 0;
    for (int c = 0; c < grid->ColumnCount(); ++c) columns += grid->columnWidth(c);
    needed = std::max(needed, columns + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth());
  }
  constexpr int kPanelMargins = 40;  // the window's and the panel's borders around a grid
  if (needed + kPanelMargins > width()) resize(needed + kPanelMargins, height());
  inputTG_->SetColumnLocked(5, ws.PresetTermCount > 0);
}

MonteCarloForm::~MonteCarloForm() = default;

void MonteCarloForm::BuildWindow() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  BuildMenus(this);
  outer->setMenuBar(findChild<QMenuBar*>("MonteCarloMenu"));

  monteElastic_ = new QGroupBox("Chemical Name", this);
  monteElastic_->setObjectName("monteElastic");
  auto* inner = new QVBoxLayout(monteElastic_);
  inputTG_ = new platform::DataGrid(monteElastic_);
  inputTG_->setObjectName("InputTG");
  resultTG_ = new platform::DataGrid(monteElastic_);
  resultTG_->setObjectName("ResultTG");
  inner->addWidget(inputTG_);
  inner->addWidget(resultTG_);
  outer->addWidget(monteElastic_, 1);

  helpPanel_ = new QGroupBox(this);
  helpPanel_->setObjectName("HelpPanel");
  auto* helpLayout = new QVBoxLayout(helpPanel_);
  helpLayout->setContentsMargins(4, 2, 4, 2);
  helpLabel_ = new QLabel("Monte Carlo Simulation", helpPanel_);
  helpLayout->addWidget(helpLabel_);
  outer->addWidget(helpPanel_);

  variantLB1_ = new QListWidget(this);
  variantLB1_->setObjectName("variantLB1");
  variantLB1_->hide();
  meanLB_ = new QListWidget(this);
  meanLB_->setObjectName("meanLB");
  meanLB_->hide();

  inputTG_->SetColumnCount(7);
  resultTG_->SetColumnCount(7);
  inputTG_->SetHeadLines(2);  // the two-word captions wrap
  resultTG_->SetHeadLines(2);
  for (int c = 0; c < 7; ++c) {
    inputTG_->SetColumnCaption(c, kInputCaptions[c]);
    inputTG_->SetColumnTip(c, kInputTips[c]);
    resultTG_->SetColumnCaption(c, kResultCaptions[c]);
    if (c < 6) resultTG_->SetColumnTip(c, kResultTips[c]);
  }
  platform::CellStyle& chosen = resultTG_->AddStyle("Chosen");
  chosen.foreColor = QColor(255, 255, 255);
  chosen.backColor = QColor(255, 0, 0);

  // Enter moves on as Tab does, in either grid.
  auto enterAsTab = [](int* key) {
    if (*key != 13) return false;
    *key = 0;
    if (QWidget* focus = QApplication::focusWidget())
      QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    return true;
  };
  connect(inputTG_, &platform::DataGrid::KeyPress, this, [this, enterAsTab](int* key) {
    if (enterAsTab(key)) return;
    if (inputTG_->Col() == 0 || inputTG_->Col() == 6) *key = 0;  // these take values from their drop-downs
  });
  connect(resultTG_, &platform::DataGrid::KeyPress, this, [enterAsTab](int* key) { enterAsTab(key); });
  connect(inputTG_, &platform::DataGrid::AfterColUpdate, this, &MonteCarloForm::InputCellChanged);
  connect(resultTG_, &platform::DataGrid::DblClick, this, &MonteCarloForm::ChooseResult);

  auto* f7 = new QShortcut(QKeySequence(Qt::Key_F7), this);
  connect(f7, &QShortcut::activated, this, &MonteCarloForm::Generate);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(f1, &QShortcut::activated, this, [this] {
    platform::ChangeFolder(App().SuiteFolder);
    platform::ShowHelp(HelpContextId());
  });

  for (QWidget* w : std::initializer_list<QWidget*>{helpPanel_, inputTG_, resultTG_, monteElastic_})
    w->installEventFilter(this);
  // The variable column's drop-down (variantLB) is the cell editor that the grid creates on demand.
  inputTG_->viewport()->installEventFilter(this);
}

void MonteCarloForm::BuildMenus(QWidget* host) {
  auto* bar = new QMenuBar(host);
  bar->setObjectName("MonteCarloMenu");
  QMenu* file = bar->addMenu("&File");
  file->setObjectName("mnuFile");
  QAction* print = file->addAction("&Print", this, [this] { PrintResults(); });
  print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  menuFile_[10] = print;
  menuFile_[15] = file->addSeparator();
  QAction* exit = file->addAction("E&xit", this, [this] { Exit(); });
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  menuFile_[20] = exit;
  QAction* generate = bar->addAction("&Generate!");
  generate->setObjectName("mnuGenerate");
  connect(generate, &QAction::triggered, this, &MonteCarloForm::Generate);
  QMenu* options = bar->addMenu("&Options");
  options->setObjectName("mnuOptions");
  menuOptions_[10] = options->addAction("&Graph", this, [this] { ViewOutput("Charvo"); });
  menuOptions_[15] = options->addSeparator();
  menuOptions_[20] = options->addAction("&View", this, [this] { ViewOutput("Numbers"); });
  QAction* help = bar->addAction("&Help");
  help->setObjectName("menuHelp");
  connect(help, &QAction::triggered, this, [this] {
    platform::ChangeFolder(App().SuiteFolder);
    platform::ShowHelp(HelpContextId());
  });
}

std::string MonteCarloForm::HelpText() const { return helpLabel_->text().toStdString(); }

QAction* MonteCarloForm::menuFile(int index) const {
  auto it = menuFile_.find(index);
  return it == menuFile_.end() ? nullptr : it->second;
}

QAction* MonteCarloForm::menuOptions(int index) const {
  auto it = menuOptions_.find(index);
  return it == menuOptions_.end() ? nullptr : it->second;
}

void MonteCarloForm::ApplySetup(const MonteCarloWindowSetup& setup) {
  setWindowTitle(QString::fromStdString(setup.Caption));
  monteElastic_->setTitle(QString::fromStdString(setup.Header));
  variantLB1_->clear();
  meanLB_->clear();
  for (size_t k = 0; k < setup.Variables.size(); ++k) {
    variantLB1_->addItem(QString::fromStdString(setup.Variables[k]));
    meanLB_->addItem(QString::fromStdString(k < setup.Means.size() ? setup.Means[k] : std::string()));
  }
  meanLB_->addItem(kRemoveItem);
  variantLB1_->addItem(kRemoveItem);
}

void MonteCarloForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!activated_) {
    activated_ = true;
    Activate();
  }
}

bool MonteCarloForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildPolished && watched == inputTG_->viewport()) {
    auto* child = static_cast<QChildEvent*>(event)->child();
    if (auto* combo = qobject_cast<QComboBox*>(child); combo && inputTG_->Col() == 0) {
      combo->setObjectName("variantLB");
      combo->installEventFilter(this);
    }
  }
  if (event->type() == QEvent::Enter) {
    const char* text = nullptr;
    if (watched->objectName() == QLatin1String("variantLB")) text = "Select REMOVE to remove a variable from simulation.";
    else if (watched == helpPanel_) text = "To update results click on the Generate menu or press F7.";
    else if (watched == inputTG_) text = "To select a variant or distribution click in the appropriate column.";
    else if (watched == resultTG_) text = "Double click on the variant name to select all the terms generated.";
    else if (watched == monteElastic_) text = "Select Exit from File menu to use the selected values in the model.";
    if (text) helpLabel_->setText(text);
  }
  return QDialog::eventFilter(watched, event);
}

void MonteCarloForm::Activate() {
  GuardedStep(SilentResume::Leave, [this] {
    MonteCarloWorkingSet& ws = MonteCarlo();
    if (!ws.MonteCarloDataLoaded) {
      const int count = variantLB1_->count();
      ws.MonteCarloCounts = {count, count};
      ws.MonteCarloInputRows.ReDim(count, ws.LastChemicalSlot);
      ws.MonteCarloStatisticsRows.ReDim(count, ws.LastChemicalSlot);
      const int slot = ws.MonteCarloChemicalSlot;
      for (int i = 1; i <= count; ++i) {
        ws.MonteCarloInputRows(i, slot).Selected = false;
        ws.MonteCarloStatisticsRows(i, slot).Choice = "Nothing";
        ws.MonteCarloStatisticsRows(i, slot).HasResults = false;
      }
    }
    InitializeGrids();
  });
  SetMousePointer(MousePointer::Default);
}

void MonteCarloForm::InitializeGrids() {
  MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot;
  Distributions.ReDim(1, 7, 1, 1);
  for (int k = 0; k < 7; ++k) Distributions.Set(k + 1, 1, kDistributionNames[k]);

  InputTDBData.ReDim(1, ws.MonteCarloCounts[0], 1, 7);
  for (int i = 1; i <= ws.MonteCarloCounts[0]; ++i) {
    const MonteCarloInput& in = ws.MonteCarloInputRows(i, slot);
    InputTDBData.Set(i, 1, in.VariableName);
    InputTDBData.Set(i, 2, FormatByMagnitude(in.Mean));
    InputTDBData.Set(i, 3, FormatByMagnitude(in.Minimum));
    InputTDBData.Set(i, 4, FormatByMagnitude(in.Maximum));
    InputTDBData.Set(i, 5, FormatByMagnitude(in.Variance));
    InputTDBData.Set(i, 6, FormatByMagnitude(in.NumberOfTerms));
    InputTDBData.Set(i, 7, in.DistributionName);
  }
  ResultTDBData.ReDim(1, ws.MonteCarloCounts[1], 1, 7);
  for (int i = 1; i <= ws.MonteCarloCounts[1]; ++i) {
    const MonteCarloStatistics& out = ws.MonteCarloStatisticsRows(i, slot);
    ResultTDBData.Set(i, 1, out.VariableName);
    ResultTDBData.Set(i, 2, FormatByMagnitude(out.ArithmeticMean));
    ResultTDBData.Set(i, 3, FormatByMagnitude(out.GeometricMean));
    ResultTDBData.Set(i, 4, FormatByMagnitude(out.Median));
    ResultTDBData.Set(i, 5, FormatByMagnitude(out.Minimum));
    ResultTDBData.Set(i, 6, FormatByMagnitude(out.Maximum));
    ResultTDBData.Set(i, 7, FormatByMagnitude(out.StandardDeviation));
  }
  MCParameters.ReDim(1, variantLB1_->count(), 1, 1);
  std::vector<std::string> variables;
  for (int k = 0; k < variantLB1_->count(); ++k) {
    MCParameters.Set(k + 1, 1, Item(variantLB1_, k));
    variables.push_back(Item(variantLB1_, k));
  }
  std::vector<std::string> distributions(std::begin(kDistributionNames), std::end(kDistributionNames));
  inputTG_->SetColumnValueList(0, variables);
  inputTG_->SetColumnValueList(6, distributions);
  for (platform::ArrayStore* store : {&InputTDBData, &ResultTDBData})
    for (int i = 1; i <= store->RowHigh(); ++i)
      if (store->Get(i, 1).empty())
        for (int c = 2; c <= 7; ++c) store->Set(i, c, "");
  inputTG_->SetArray(&InputTDBData);
  resultTG_->SetArray(&ResultTDBData);
  UpdateResultStyles();
  Redraw();
}

void MonteCarloForm::Redraw() {
  inputTG_->Refresh();
  resultTG_->Refresh();
}

void MonteCarloForm::SendInputTDBDataToInputTGData() {
  inputTG_->Update();
  inputTG_->Refresh();
  MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot;
  for (int i = 1; i <= ws.MonteCarloCounts[0]; ++i) {
    MonteCarloInput& in = ws.MonteCarloInputRows(i, slot);
    in.VariableName = InputTDBData.Get(i, 1);
    in.Mean = FormatByMagnitude(InputTDBData.Get(i, 2));
    in.Minimum = FormatByMagnitude(InputTDBData.Get(i, 3));
    in.Maximum = FormatByMagnitude(InputTDBData.Get(i, 4));
    in.Variance = FormatByMagnitude(InputTDBData.Get(i, 5));
    in.NumberOfTerms = FormatByMagnitude(InputTDBData.Get(i, 6));
    in.DistributionName = Trim(InputTDBData.Get(i, 7));
    in.Selected = !in.VariableName.empty();
  }
}

void MonteCarloForm::SendResultTGDataToResultTDBData() {
  MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot;
  for (int i = 1; i <= ws.MonteCarloCounts[1]; ++i) {
    MonteCarloStatistics& out = ws.MonteCarloStatisticsRows(i, slot);
    ResultTDBData.Set(i, 1, out.VariableName);
    ResultTDBData.Set(i, 2, FormatByMagnitude(out.ArithmeticMean));
    ResultTDBData.Set(i, 3, FormatByMagnitude(out.GeometricMean));
    ResultTDBData.Set(i, 4, FormatByMagnitude(out.Median));
    ResultTDBData.Set(i, 5, FormatByMagnitude(out.Minimum));
    ResultTDBData.Set(i, 6, FormatByMagnitude(out.Maximum));
    ResultTDBData.Set(i, 7, FormatByMagnitude(out.StandardDeviation));
    out.HasResults = !out.VariableName.empty();
  }
  resultTG_->Update();
  UpdateResultStyles();
  resultTG_->Refresh();
}

void MonteCarloForm::SendResultTDBDataToResultTGData() {
  resultTG_->Update();
  MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot;
  for (int i = 1; i <= ws.MonteCarloCounts[1]; ++i) {
    MonteCarloStatistics& out = ws.MonteCarloStatisticsRows(i, slot);
    out.VariableName = ResultTDBData.Get(i, 1);
    out.ArithmeticMean = ResultTDBData.Get(i, 2);
    out.GeometricMean = ResultTDBData.Get(i, 3);
    out.Median = ResultTDBData.Get(i, 4);
    out.Minimum = ResultTDBData.Get(i, 5);
    out.Maximum = ResultTDBData.Get(i, 6);
    out.StandardDeviation = ResultTDBData.Get(i, 7);
    out.HasResults = !out.VariableName.empty();
  }
}

void MonteCarloForm::ClearTGData(int curBookmark) {
  MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot;
  ws.MonteCarloInputRows(curBookmark, slot) = MonteCarloInput{};
  EmptyInputRow(curBookmark);
  if (ws.MonteCarloStatisticsRows.Has(curBookmark, slot)) {
    ws.MonteCarloStatisticsRows(curBookmark, slot) = MonteCarloStatistics{};
    EmptyResultRow(curBookmark);
  }
}

void MonteCarloForm::EmptyInputRow(int row) {
  if (row < InputTDBData.RowLow() || row > InputTDBData.RowHigh()) return;
  for (int c = 1; c <= 7; ++c) InputTDBData.Set(row, c, "");
}

void MonteCarloForm::EmptyResultRow(int row) {
  if (row < ResultTDBData.RowLow() || row > ResultTDBData.RowHigh()) return;
  for (int c = 1; c <= 7; ++c) ResultTDBData.Set(row, c, "");
}

std::string MonteCarloForm::DefaultTermCount() const {
  const MonteCarloWorkingSet& ws = MonteCarlo();
  if (ws.PresetTermCount > 0) return Str(ws.PresetTermCount - 1);
  for (int i = 1; i <= InputTDBData.RowHigh(); ++i)
    if (!InputTDBData.Get(i, 6).empty()) return InputTDBData.Get(i, 6);
  return {};
}

void MonteCarloForm::InputCellChanged(int col) {
  if (updating_) return;
  updating_ = true;
  const int row = inputTG_->Row();
  bookmark_ = row;
  auto finish = [this] {
    inputTG_->Refresh();
    resultTG_->Refresh();
    updating_ = false;
  };
  if (row < InputTDBData.RowLow() || row > InputTDBData.RowHigh()) return finish();

  const std::string variable = InputTDBData.Get(row, 1);
  if (Contains(UCase(variable), "REMOVE")) {
    EmptyInputRow(row);
    if (row <= ResultTDBData.RowHigh()) resultTG_->SetCurrentCell(row, resultTG_->Col() < 0 ? 0 : resultTG_->Col());
    ClearTGData(bookmark_);
    UpdateResultStyles();
  } else if (Trim(variable).empty()) {
    platform::MsgBox("Please select a parameter from variant list first!", platform::vbInformation, "Information");
    EmptyInputRow(row);
  }

  const std::string name = Trim(InputTDBData.Get(row, 1));
  if (col == 0 && !name.empty()) {
    for (int p = 0; p < variantLB1_->count(); ++p) {
      if (Trim(Item(variantLB1_, p)) != name) continue;
      InputTDBData.Set(row, 2, p < meanLB_->count() ? Item(meanLB_, p) : std::string());
      InputTDBData.Set(row, 6, DefaultTermCount());
      break;
    }
    for (int i = 1; i <= InputTDBData.RowHigh(); ++i) {
      if (i == bookmark_ || Trim(InputTDBData.Get(i, 1)) != name) continue;
      platform::MsgBox("You have selected " + name + ", please select other parameter!", platform::vbInformation,
                       "Information");
      EmptyInputRow(row);
      return finish();
    }
  }

  if (col >= 1 && col <= 5) {
    const std::string text = InputTDBData.Get(row, col + 1);
    if (!Trim(text).empty() && !IsNumeric(text)) {
      platform::MsgBox(text + " is not a proper input value." + CR + CR + "Please give a numeric input.",
                       platform::vbCritical, "Invalid Input Data");
      InputTDBData.Set(row, col + 1, "");
      if (col == 5) InputTDBData.Set(row, 6, DefaultTermCount());
    } else if (col == 5) {
      for (int i = 1; i <= InputTDBData.RowHigh(); ++i)
        if (!InputTDBData.Get(i, 1).empty()) InputTDBData.Set(i, 6, text);
    }
  }
  finish();
}

void MonteCarloForm::ChooseResult() {
  MonteCarloWorkingSet& ws = MonteCarlo();
  const int row = resultTG_->Row();
  const int col = resultTG_->Col();
  const int slot = ws.MonteCarloChemicalSlot;
  if (col < 0 || col > 6 || row < 1 || row > ws.MonteCarloCounts[1] || !ws.MonteCarloStatisticsRows.Has(row, slot))
    return;
  MonteCarloStatistics& out = ws.MonteCarloStatisticsRows(row, slot);
  const std::string caption = kResultCaptions[col];
  if (caption != out.Choice) {
    if (!Contains(caption, "Deviation")) out.Choice = caption;
  } else {
    out.Choice = "Nothing";
  }
  UpdateResultStyles();
  resultTG_->Refresh();
  MonteCarloProgramInterface().SetDataState(1);
}

void MonteCarloForm::UpdateResultStyles() {
  resultTG_->ClearCellStyles();
  const MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot;
  for (int i = 1; i <= ws.MonteCarloCounts[1]; ++i) {
    if (!ws.MonteCarloStatisticsRows.Has(i, slot)) continue;
    const MonteCarloStatistics& out = ws.MonteCarloStatisticsRows(i, slot);
    if (!out.HasResults || out.Choice.empty()) continue;
    for (int c = 0; c < 7; ++c)
      if (Contains(kResultCaptions[c], out.Choice)) resultTG_->SetCellStyle(i, c, "Chosen");
  }
}

void MonteCarloForm::ReportInvalidInput(const std::string& name, const std::string& kind, const std::string& state) {
  platform::MsgBox(state + " input value." + CR + CR + " The " + kind + " value of " + name + " has been given as " +
                       LCase(state) + ".",
                   platform::vbCritical, kTitleImproper);
}

std::string MonteCarloForm::GetNumberOfTerms() const { return SharedNumberOfTerms(MonteCarlo()); }

// Whether chemical slot s holds draws of some variable.
static bool HasDraws(const MonteCarloWorkingSet& ws, int s) {
  if (!ws.MonteCarloStatisticsRows.Has(0, s)) return false;
  for (int i = 1; i <= ws.MonteCarloCounts[0] && ws.MonteCarloStatisticsRows.Has(i, s); ++i)
    if (ws.MonteCarloStatisticsRows.Get(i, s).HasResults) return true;
  return false;
}

static bool BeyondSamplerRange(const std::string& text) {
  try {
    return !(std::fabs(Val(text)) <= FLT_MAX);
  } catch (const RuntimeError&) {
    return true;
  }
}

static std::string LawRuleBroken(int law, double mean, double minimum, double maximum) {
  if (law == 6) {
    // The mode 3·mean − minimum − maximum lies within the bounds; the slack takes a mean rounded to
    // the digits the grid shows.
    const double lowest = (2 * minimum + maximum) / 3, highest = (minimum + 2 * maximum) / 3;
    const double slack = 1e-4 * (maximum - minimum);
    if (mean < lowest - slack || mean > highest + slack)
      return "mean of a Triangle distribution." + std::string(CR) + CR + "On " + Trim(FormatByMagnitude(minimum)) +
             " to " + Trim(FormatByMagnitude(maximum)) + " the mean must be from " +
             Trim(FormatByMagnitude(lowest)) + " to " + Trim(FormatByMagnitude(highest)) + ".";
  }
  if (law == 2 && !(mean > 0))
    return "mean of a Lognormal distribution." + std::string(CR) + CR + "The mean of a Lognormal distribution must "
           "be greater than zero.";
  return {};
}

bool MonteCarloForm::ValidateInputData() {
  SendInputTDBDataToInputTGData();
  MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot;
  for (int i = 1; i <= ws.MonteCarloCounts[0]; ++i) {
    const MonteCarloInput& in = ws.MonteCarloInputRows(i, slot);
    if (!in.Selected) continue;
    const std::string& name = in.VariableName;
    auto empty = [](const std::string& t) { return Trim(t).empty(); };
    struct Value {
      const std::string& text;
      const char* kind;
      bool negativeRefused;
    };
    const Value firstValues[] = {{in.Variance, "variance", true},
                                 {in.Mean, "mean", false},
                                 {in.Minimum, "minimum", false},
                                 {in.Maximum, "maximum", false}};
    // The sampler draws in single precision: a value beyond its range is refused before any test reads it.
    for (const Value& v : firstValues) {
      if (!BeyondSamplerRange(v.text)) continue;
      platform::MsgBox(name + ": Invalid " + v.kind + "." + CR + CR + "The " + v.kind + " value " + Trim(v.text) +
                           " holds a number beyond the range of numbers the program computes with. Please give the "
                           "appropriate values. ",
                       platform::vbCritical, kTitleImproper);
      return false;
    }
    for (const Value& v : firstValues) {
      if (empty(v.text)) { ReportInvalidInput(name, v.kind, "Nil"); return false; }
      if (Val(v.text) == 0) { ReportInvalidInput(name, v.kind, "Zero"); return false; }
      if (v.negativeRefused && Val(v.text) < 0) { ReportInvalidInput(name, v.kind, "Negative"); return false; }
    }
    const double mean = Val(in.Mean);
    if (!(Val(in.Minimum) < mean && mean < Val(in.Maximum))) {
      platform::MsgBox(name + ": Invalid upper and lower bounds." + CR + CR +
                           "The maximum value must be greater than the mean and the minimum must be smaller than "
                           "the mean value of the variant. Please give the appropriate values. ",
                       platform::vbCritical, kTitleImproper);
      return false;
    }
    if (empty(in.NumberOfTerms)) { ReportInvalidInput(name, "number of terms", "Nil"); return false; }
    const double terms = BeyondSamplerRange(in.NumberOfTerms) ? std::numeric_limits<double>::infinity()
                                                               : Val(in.NumberOfTerms);
    if (terms == 0) { ReportInvalidInput(name, "number of terms", "Zero"); return false; }
    if (terms < 0) { ReportInvalidInput(name, "number of terms", "Negative"); return false; }
    if (!(terms <= kMaxMonteCarloTerms) || RoundHalfEven(terms) < 1) {
      platform::MsgBox(name + ": Invalid number of terms." + CR + CR +
                           "The number of Monte Carlo terms must be from 1 to " + IntText(kMaxMonteCarloTerms) +
                           ". Please give an appropriate number of terms. ",
                       platform::vbCritical, kTitleImproper);
      return false;
    }
    if (DistributionCode(in.DistributionName) == 0) {
      platform::MsgBox("No distribution type has been selected for " + name + ". " + CR + CR +
                           "Please select a valid distribution type for this simulation. ",
                       platform::vbCritical, kTitleImproper);
      return false;
    }
    // The results' geometric mean needs positive draws. The laws are truncated to [minimum,
    // maximum]; lognormal and loguniform draws are positive, exponential ones have the sign of the mean.
    const int law = DistributionCode(in.DistributionName);
    const bool exponential = law == 4;
    if (law != 2 && law != 7 && (exponential ? mean < 0 : Val(in.Minimum) < 0)) {
      platform::MsgBox(name + ": Negative values can be drawn." + CR + CR + "The " + Trim(in.DistributionName) +
                           " distribution " + (exponential ? "about a negative mean" : "with a negative minimum") +
                           " draws values below zero, and the geometric mean of the simulated values needs positive "
                           "values. Please give a positive " + (exponential ? "mean" : "minimum") +
                           " or select another distribution type. ",
                       platform::vbCritical, kTitleImproper);
      return false;
    }
    const std::string lawRule = LawRuleBroken(law, mean, Val(in.Minimum), Val(in.Maximum));
    if (!lawRule.empty()) {
      platform::MsgBox(name + ": Invalid " + lawRule + " Please give the appropriate values. ", platform::vbCritical,
                       kTitleImproper);
      return false;
    }
  }
  if (!CheckSoilWaterContent()) return false;
  if (!MonteCarloProgramInterface().CheckMonteCarloModel(platform::ShowMessage)) return false;
  if (!CheckWindVectorAngle()) return false;
  for (int i = 1; i <= InputTDBData.RowHigh(); ++i)
    if (!InputTDBData.Get(i, 1).empty()) return true;
  platform::MsgBox("No variable selected for Monte Carlo Analysis!", platform::vbInformation, "Error Information");
  return false;
}

bool MonteCarloForm::CheckSoilWaterContent() {
  bool havePorosity = false, haveWater = false;
  double porosity = 0, water = 0;
  for (int k = 0; k < variantLB1_->count(); ++k) {
    const std::string item = LCase(Item(variantLB1_, k));
    const double value = k < meanLB_->count() ? Val(Item(meanLB_, k)) : 0.0;
    if (Contains(item, "soil porosity")) {
      havePorosity = true;
      porosity = value;
    } else if (Contains(item, "soil water content")) {
      haveWater = true;
      water = value;
    }
  }
  if (!havePorosity || !haveWater) return true;
  const MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot;
  std::optional<MonteCarloInput> porosityRow, waterRow;
  for (int i = 1; i <= ws.MonteCarloCounts[0]; ++i) {
    const MonteCarloInput in = ws.MonteCarloInputRows(i, slot);
    const std::string name = LCase(in.VariableName);
    if (Contains(name, "soil porosity")) porosityRow = in;
    else if (Contains(name, "soil water content")) waterRow = in;
  }
  std::string message;
  if (porosityRow && waterRow) {
    if (Val(waterRow->Maximum) >= Val(porosityRow->Minimum))
      message = std::string("Soil water content is out of the interval of soil porosity!") + CR + CR +
                "The maximum value of soil water content must be less than the minimum value of soil porosity." +
                CR + "Please give the appropriate values for soil porosity and soil water content.";
  } else if (porosityRow) {
    const double minimum = Val(porosityRow->Minimum);
    if (water >= minimum)
      message = "The minimum value of soil porosity " + Str(minimum) + " is less than the soil water content " +
                Str(water) + "!" + CR + CR + "The minimum value of soil porosity must be greater than soil water content " +
                Str(water) + "." + CR + "Please give the appropriate values for soil porosity.";
  } else if (waterRow) {
    const double maximum = Val(waterRow->Maximum);
    if (maximum >= porosity)
      message = "The maximum value of soil water content " + Str(maximum) +
                " is greater than or equal to the soil porosity " + Str(porosity) + "!" + CR + CR +
                "The maximum value of soil water content must be less than soil porosity " + Str(porosity) + "." +
                CR + "Please give the appropriate values for soil water content.";
  }
  if (message.empty()) return true;
  platform::MsgBox(message, platform::vbCritical, kTitleImproper);
  return false;
}

bool MonteCarloForm::CheckWindVectorAngle() {
  const MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot;
  for (int i = 1; i <= ws.MonteCarloCounts[0]; ++i) {
    const MonteCarloInput& in = ws.MonteCarloInputRows(i, slot);
    if (!Contains(LCase(in.VariableName), "line source - wind vector angle")) continue;
    const double minimum = Val(in.Minimum), maximum = Val(in.Maximum);
    if (minimum >= 45 && minimum <= 135 && maximum >= 45 && maximum <= 135) return true;
    platform::MsgBox(std::string("The valid range for Line Source - Wind Vector Angle is from 45\xC2\xB0 to 135\xC2\xB0.") +
                         CR + CR + "Please change the value to accomodate this criteria.",
                     platform::vbCritical, kTitleImproper);
    return false;
  }
  return true;
}

void MonteCarloForm::GenerateSimulation() {
  MonteCarloWorkingSet& ws = MonteCarlo();
  const int slot = ws.MonteCarloChemicalSlot;
  auto done = [this] {
    SendResultTGDataToResultTDBData();
    inputTG_->Refresh();
    SetMousePointer(MousePointer::Default);
  };
  ws.MonteCarloGenerated = false;  // until every row is drawn
  if (!ValidateInputData()) return done();

  SetMousePointer(MousePointer::Hourglass);
  std::int32_t n = 0;
  const std::int32_t previous = ws.MonteCarloIterations;
  std::vector<float> sampleBuffer;
  const bool sized = GuardedStep(SilentResume::Report, [&] {
    n = static_cast<std::int32_t>(RoundHalfEven(Val(GetNumberOfTerms()))) + 1;
    sampleBuffer.assign(static_cast<size_t>(n) + 1, 0.0f);
    ws.MonteCarloIterations = n;
    ws.MonteCarloSamples.ReDimForSlot(ws.MonteCarloCounts[1], n, ws.LastChemicalSlot, slot);
  });
  if (!sized) return SetMousePointer(MousePointer::Default);

  // Draws the selected rows of chemical slot s; false when a row ended the generation with its message.
  auto drawSlot = [&](int s) {
    for (int i = 1; i <= ws.MonteCarloCounts[0]; ++i) {
      const MonteCarloInput& in = ws.MonteCarloInputRows(i, s);
      if (in.Selected) {
        const bool goOn = GuardedStep(SilentResume::Report, [&] {
          MonteCarloSampleSpec spec{};
          spec.Distribution = DistributionCode(in.DistributionName);
          spec.Count = n;
          spec.Mean = static_cast<float>(Val(in.Mean));
          spec.Variance = static_cast<float>(Val(in.Variance));
          spec.Minimum = static_cast<float>(Val(in.Minimum));
          spec.Maximum = static_cast<float>(Val(in.Maximum));
          spec.StdDev = std::sqrt(spec.Variance);
          std::fill(sampleBuffer.begin(), sampleBuffer.end(), 0.0f);
          MonteCarloStatistics& out = ws.MonteCarloStatisticsRows(i, s);
          if (Sampler()(&spec, sampleBuffer.data() + 1) == 0) {
            // No draws: the row shows no statistics and keeps no samples.
            const std::string choice = out.Choice;
            out = MonteCarloStatistics{};
            out.Choice = choice;
            platform::MsgBox(in.VariableName + ": No samples could be drawn." + CR + CR + "The bounds exclude the " +
                                 in.DistributionName +
                                 " distribution with the given mean and variance. Please give the appropriate values. ",
                             platform::vbCritical, kTitleImproper);
            return;
          }
          float maximum, minimum, median, mean, geometric, variance, deviation;
          ComputeStatistics(n, sampleBuffer.data(), maximum, minimum, median, mean, geometric, variance, deviation);
          out.VariableName = in.VariableName;
          out.Median = StatisticText(median);
          out.Minimum = StatisticText(minimum);
          out.Maximum = StatisticText(maximum);
          out.ArithmeticMean = StatisticText(mean);
          out.GeometricMean = StatisticText(geometric);
          out.StandardDeviation = StatisticText(deviation);
          out.HasResults = true;
          for (int k = 1; k <= n; ++k) ws.MonteCarloSamples(i, k, s) = sampleBuffer[static_cast<size_t>(k)];
        });  // a failed row ends the generation with its message
        if (!goOn) return false;
      }
    }
    return true;
  };
  if (!drawSlot(slot)) return SetMousePointer(MousePointer::Default);
  // Every chemical runs on the one count of draws: the other chemicals' draws are made again for the
  // new count from their own rows (and their statistics with them), never left short or zero.
  if (n != previous)
    for (int other = 0; other <= ws.LastChemicalSlot; ++other) {
      if (other == slot || !HasDraws(ws, other)) continue;
      for (int i = 1; i <= ws.MonteCarloCounts[0]; ++i)
        if (ws.MonteCarloInputRows.Has(i, other) && ws.MonteCarloInputRows(i, other).Selected)
          ws.MonteCarloInputRows(i, other).NumberOfTerms = GetNumberOfTerms();
      if (!drawSlot(other)) return SetMousePointer(MousePointer::Default);
    }
  ws.MonteCarloGenerated = ws.MonteCarloCounts[0] > 0;
  done();
}

void MonteCarloForm::Generate() {
  const QString saved = helpLabel_->text();
  helpLabel_->setText(" Please Wait...");
  inputTG_->Update();
  inputTG_->Refresh();
  QCoreApplication::processEvents();
  GenerateSimulation();
  if (MonteCarlo().MonteCarloModeText == "monte carlo") MonteCarloProgramInterface().SetDataState(1);
  helpLabel_->setText(saved);
}

void MonteCarloForm::PrintResults() {
  GuardedStep(SilentResume::Leave, [this] {
    platform::Printer& p = platform::CurrentPrinter();
    const MonteCarloWorkingSet& ws = MonteCarlo();
    const int slot = ws.MonteCarloChemicalSlot;
    p.SetFontBold(true);
    p.SetFontSize(14);
    p.Tab(16);
    p.Print(windowTitle().toStdString());
    p.Print();
    p.SetFontSize(12);
    auto line = [&p](const std::string& label, const std::string& value) {
      p.Tab(10);
      p.Print(label, false);
      p.Tab(40);
      p.Print(FormatByMagnitude(value));
    };
    for (int i : RowsWithResults(ws)) {
      const MonteCarloInput& in = ws.MonteCarloInputRows(i, slot);
      const MonteCarloStatistics& out = ws.MonteCarloStatisticsRows(i, slot);
      p.SetFontSize(12);
      p.Print();
      p.Print();
      p.SetFontBold(true);
      p.Print("Variant:  " + in.VariableName);
      p.SetFontBold(false);
      p.SetFontSize(10);
      p.SetFontUnderline(true);
      p.Print();
      p.Print("Input Data:");
      p.SetFontUnderline(false);
      line("Mean:", in.Mean);
      line("Variance:", in.Variance);
      line("Minimum:", in.Minimum);
      line("Maximum:", in.Maximum);
      line("Distribution Type:", in.DistributionName);
      line("Number of Monte Carlo Iterations:", in.NumberOfTerms);
      p.Print();
      p.SetFontUnderline(true);
      p.Print("Output Data:");
      p.SetFontUnderline(false);
      line("Arithmetic Mean:", out.ArithmeticMean);
      line("Geometric Mean:", out.GeometricMean);
      line("Median:", out.Median);
      line("Minimum:", out.Minimum);
      line("Maximum:", out.Maximum);
      line("Standard Deviation:", out.StandardDeviation);
    }
    p.EndDoc();
  });
}

void MonteCarloForm::ViewOutput(const std::string& mode) {
  const MonteCarloWorkingSet& ws = MonteCarlo();
  if (RowsWithResults(ws).empty()) {
    platform::MsgBox("No output data to be viewed.", platform::vbExclamation);
    SetMousePointer(MousePointer::Default);
    return;
  }
  std::string path;
  const bool written = GuardedStep(SilentResume::Leave, [&] {
    path = MonteCarloProgramInterface().PlotFilePath(App().TemporaryDataPath);
    TextFileWriter file(path);
    WriteMonteCarloFile(file, ws);
    file.Commit();
  });
  if (written) {
    GuardedStep(SilentResume::Leave, [&] {
      if (mode == "Charvo")
        ShowGraphFile(path);
      else
        OpenInTextEditor(path);
    });
  }
  SetMousePointer(MousePointer::Default);
}

void MonteCarloForm::Exit() {
  SendResultTDBDataToResultTGData();
  accept();
}

void ShowMonteCarloWindow(const MonteCarloWindowSetup& setup, QWidget* parent) {
  MonteCarloForm form(parent);
  form.ApplySetup(setup);
  form.exec();
}

}  // namespace frame
