// Commands of the multi-chemical saturated-zone window: validation, Calculate! and Stop, the
// results per chemical, the File, Monte Carlo and Help menus, and the behaviour of the boxes.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "frame/modelwindow/messages.h"
#include "frame/progress.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "base/textfile.h"
#include "frame/utilities.h"
#include "frame/viewers.h"
#include "phrea/core/drivers/calculation.h"
#include "phrea/core/drivers/driver_common.h"
#include "phrea/core/drivers/driver_state.h"
#include "phrea/core/drivers/plotfiles.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/ranges.h"
#include "phrea/core/validation.h"
#include "phrea/ui/MCInputForm.h"
#include "phrea/ui/MCInputForm_fields.h"
#include "phrea/ui/Notes.h"
#include "phrea/ui/SelectChemicalForm.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/mcInputReport.h"
#include "phrea/ui/gwwindow.h"
#include "phrea/ui/uistate.h"
#include "phrea/ui/window_progress.h"
#include "platform/datagrid.h"
#include "platform/dialogs.h"
#include "platform/flexgrid.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace phrea::ui {
namespace {

const std::string kCR = frame::CR;
std::string Std(const QString& text) { return text.toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }
void DefaultPointer() { frame::SetMousePointer(frame::MousePointer::Default); }
void Hourglass() { frame::SetMousePointer(frame::MousePointer::Hourglass); }

int DimensionOf(const std::string& name) { return ModelDimension(name); }
bool& MultiOutdated(int d) { return State().ModelChangedFlags[static_cast<size_t>(ChangedMulti1D + d - 1)]; }

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, color);
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

const std::string& Entry(const std::vector<std::string>& values, int i) {
  static const std::string empty;
  return i >= 1 && i <= static_cast<int>(values.size()) ? values[static_cast<size_t>(i - 1)] : empty;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Validation

void MCInputForm::FocusBox(int d, int index) {
  QLineEdit* box = Text(d, index);
  QTabWidget* tabs = Tab(d);
  for (int p = 0; p < tabs->count(); ++p)
    if (tabs->widget(p)->isAncestorOf(box)) tabs->setCurrentIndex(p);
  if (box->isEnabled()) {
    box->setFocus(Qt::OtherFocusReason);
    return;
  }
  for (const auto& [point, range] : PointBoxes(d))
    if (point == index) Text(d, range)->setFocus(Qt::OtherFocusReason);
}

bool MCInputForm::ValidateInput() {
  std::optional<InputRefusal> refusal;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] {
        SendTGDataToGWData();
        refusal = CheckInputs();
      })) {
    DefaultPointer();
    return false;
  }
  if (refusal) ShowRefusal(*refusal);
  DefaultPointer();
  return !refusal;
}

std::optional<InputRefusal> MCInputForm::CheckInputs() {
  ProgramState& state = State();
  const int d = DimensionOfModelE();
  if (d == 0) return std::nullopt;
  SaturatedInputs inputs;
  for (int index : form_->Indexes(ArrayName(d)))
    if (index != ResultPanel(d)) inputs.Boxes[index] = Std(Text(d, index)->text());
  const SaturatedCheck check = d == 1   ? ValidateChainOneDimensional(state, inputs)
                               : d == 2 ? ValidateChainTwoDimensional(state, inputs)
                                        : ValidateChainThreeDimensional(state, inputs);
  for (const auto& [box, constant] : check.Points) Text(d, box)->setText(Q(frame::FormatByMagnitude(constant)));
  // The chemical table's page comes forward while the tables are checked.
  if (check.ReachedChainTables) Tab(d)->setCurrentIndex(kMCChemicalPage);
  return check.Refusal;
}

void MCInputForm::FocusInput(int focus) {
  const int d = DimensionOfModelE();
  if (d == 0) return;
  if (focus == kChemicalTableFocus) {
    Tab(d)->setCurrentIndex(kMCCoordinatesPage);
    QApplication::processEvents();
  } else if (focus == kSourceTableFocus) {
    Tab(d)->setCurrentIndex(kMCBoundaryPage);
  } else {
    FocusBox(d, focus);
  }
}

// ---------------------------------------------------------------------------------------------
// Calculate!: the skeleton's phases

std::optional<InputRefusal> MCInputForm::Validate() {
  if (std::optional<InputRefusal> refusal = CheckInputs()) return refusal;
  // The point boxes the check filled in are part of the model.
  holdDataSet();
  // A refusal marked shown: its message has been shown (a chain that cannot be decoupled too).
  if (const auto note = montecarlo::NotNormalizedNote(State())) platform::ShowMessage(*note);
  if (!chainChecked_) return frame::ShownRefusal();
  if (ChainUsesMonteCarlo(State()) &&
      !frame::HasMonteCarloDraws(drivers::StoredIterations(State(), KindOf(State().ModelData.ModelName, true))))
    return frame::ShownRefusal();
  return std::nullopt;
}

void MCInputForm::Setup() {
  const int d = ActiveDimension();
  if (d != 0) Tab(d)->setCurrentIndex(0);
  QApplication::processEvents();
}

bool MCInputForm::Run(const std::function<bool(int, int)>&) {
  const int d = ActiveDimension();
  if (d == 0) return false;
  const bool monteCarlo = ChainUsesMonteCarlo(State());
  // The drivers draw the progress and read the Stop request themselves.
  const bool completed = CalculateChain(State(), Drivers(), monteCarlo, WindowProgress(nullptr, this)) &&
                         !frame::App().StopRequested;
  // A stopped chain holds partial, unmapped results: they stay marked outdated.
  MultiOutdated(d) = !completed;
  return completed;
}

void MCInputForm::ShowResults() { ShowPointResults(); }

void MCInputForm::CalculationEnded(frame::RunEnd end) {
  DefaultPointer();
  if (end == frame::RunEnd::Refused) return;
  if (end == frame::RunEnd::Ended && ActiveDimension() != 0) {
    // A stopped or failed run leaves no values that belong to the inputs: the grid shows none, and
    // Graph, View and Save find no results.
    MultiOutdated(ActiveDimension()) = true;
    State().ModelData.ResultKind.clear();
    for (std::string& value : State().ChemicalArrays.ChemicalResultsAtPoint) value.clear();
    ShowResultsInMSFlexGrid(ResultsGrid(ActiveDimension()));
  }
  RefreshResultsMenu();
  ShowMonteCarloState();
}

void MCInputForm::InputsChanged() {
  const int d = ActiveDimension();
  if (d >= 1 && d <= 3) {
    // The values at the point belong to the inputs before the edit.
    MultiOutdated(d) = true;
    for (std::string& value : State().ChemicalArrays.ChemicalResultsAtPoint) value.clear();
    ShowResultsInMSFlexGrid(ResultsGrid(d));
  }
  RefreshResultsMenu();
}

void MCInputForm::ModeClicked() {
  if (mnuFile(40)->isEnabled()) MenuMonteCarloClick(10);
}

void MCInputForm::RefreshResultsMenu() { mnuFile(30)->setEnabled(State().DataState != 1); }

// ---------------------------------------------------------------------------------------------
// Results per chemical

void MCInputForm::InitialResultMSFlexGrid(platform::FlexGrid* grid) {
  grid->Clear();
  SplitResultColumns(grid);
  grid->SetTextMatrix(0, 0, "Chemical");
  grid->SetTextMatrix(0, 1, "Conc. (mg/l)");
}

void MCInputForm::ShowResultsInMSFlexGrid(platform::FlexGrid* grid) {
  const ProgramState& state = State();
  const ChemicalArrays& chem = state.ChemicalArrays;
  grid->Clear();
  const int rows = std::max(state.ChemicalCount + 1, 5);
  grid->SetRows(rows);
  SplitResultColumns(grid);
  grid->SetTextMatrix(0, 0, "Chemical");
  grid->SetTextMatrix(0, 1, "Conc. (" + state.ModelData.ConcentrationUnit + ")");
  for (int i = 1; i <= state.ChemicalCount; ++i) {
    const std::string& value = Entry(chem.ChemicalResultsAtPoint, i);
    grid->SetTextMatrix(i, 0, Entry(chem.ChemicalNames, i));
    grid->SetTextMatrix(i, 1, frame::Contains(value, "R") || frame::Contains(value, "M") ? value
                                                                                        : frame::FormatByMagnitude(value));
  }
}

void MCInputForm::ShowPointResults() {
  const ModelData& m = State().ModelData;
  const int d = ActiveDimension();
  if (d == 0) return;
  const std::vector<const std::string*> ranges = {&m.XRange, &m.YRange, &m.ZRange, &m.TimeRange};
  const std::vector<const std::string*> stored = {&m.MonteCarloX, &m.MonteCarloY, &m.MonteCarloZ, &m.MonteCarloT};
  const std::vector<int> axes = PointAxes(d);
  const auto points = PointBoxes(d);
  for (size_t k = 0; k < points.size(); ++k) {
    const size_t axis = static_cast<size_t>(axes[k]);
    Text(d, points[k].first)->setText(Q(ShownPoint(*ranges[axis], *stored[axis])));
  }
  ShowResultsInMSFlexGrid(ResultsGrid(d));
}

bool MCInputForm::SelectChemicalForGraph() {
  Windows().SelectedChemical = 0;
  SelectChemicalForm picker(this);
  picker.exec();
  const int chemical = Windows().SelectedChemical;
  if (chemical < 1 || chemical > State().ChemicalCount) return false;
  const bool monteCarlo = frame::Contains(Std(MonteCarloElastic->text()), "Monte");
  ProgramState& state = State();
  CopyChemicalResults(state, Drivers(), chemical, monteCarlo);
  const std::string& source = Entry(state.ChemicalArrays.ChemicalSourceConcentrations, chemical);
  for (SuperpositionStep& row : state.SuperpositionTable) row.Concentration = source;
  return true;
}

bool MCInputForm::ResultsMatchInputs() {
  const ProgramState& state = State();
  if (state.DataState == 1) return false;
  const int d = ActiveDimension();
  if (d == 0) return false;
  try {
    const ModelData& m = state.ModelData;
    const DriverState& ds = Drivers();
    if (m.ResultKind == "Monte Carlo") {
      const std::vector<double>& draws = d == 1 ? ds.MonteCarloResults1D : d == 2 ? ds.MonteCarloResults2D : ds.MonteCarloResults3D;
      return draws.size() > 1;
    }
    const std::vector<int> boxes = RangeBoxes(d);
    bool many = false;
    for (size_t k = 0; k < boxes.size(); ++k) {
      double minimum = 0, maximum = 0, interval = 0, constant = 0;
      const int count = ParseRange(Std(Text(d, boxes[k])->text()), minimum, maximum, interval, constant);
      many = many || count > 1;
      const int dim = static_cast<int>(k) + 1;
      const int upper = d == 1 ? ds.Results1D.UBound(dim) : d == 2 ? ds.Results2D.UBound(dim) : ds.Results3D.UBound(dim);
      if (upper != count) return false;
    }
    return many;
  } catch (...) {
    return false;
  }
}

void MCInputForm::MenuResultsClick(int index) {
  if (!SelectChemicalForGraph()) return;
  RefreshResultsMenu();
  const ModelData& m = State().ModelData;
  const int d = ActiveDimension();
  if (d != 0 && MultiOutdated(d) && !AskResultsNotUpdated()) return;
  bool single = m.XCount == 1 && m.TCount == 1;
  if (d >= 2) single = single && m.YCount == 1;
  if (d == 3) single = single && m.ZCount != 0;  // any number of planes at one x, y and t
  ResultsCommand(index, [this] { return ResultsMatchInputs(); }, single);
}

void MCInputForm::PlotResults(const std::string& viewer) {
  if (State().ModelData.ResultKind.empty()) {
    frame::ShowNoOutputData();
    return;
  }
  ShowResultsPlot(viewer);
  DefaultPointer();
}

void MCInputForm::WriteResultsPlot(frame::TextFileWriter& file) {
  const int d = ActiveDimension();
  PlotOptions options;
  options.SelectedChemical = Windows().SelectedChemical;
  if (d == 2) options.SourcePanelCaption = Std(Panel(2, 2)->title());
  if (d == 1) Write1DPlot(file, State(), Drivers(), options);
  else if (d == 2) Write2DPlot(file, State(), Drivers(), options);
  else if (d == 3) Write3DPlot(file, State(), Drivers(), options);
}

void MCInputForm::WriteMonteCarloPlot(frame::TextFileWriter& file) {
  const int d = DimensionOf(State().ModelData.ModelName);
  PlotOptions options;
  options.SelectedChemical = Windows().SelectedChemical;
  if (d == 1) Write1DMonteCarloPlot(file, State(), Drivers(), options);
  else if (d == 2) Write2DMonteCarloPlot(file, State(), Drivers(), options);
  else if (d == 3) Write3DMonteCarloPlot(file, State(), Drivers(), options);
}

// ---------------------------------------------------------------------------------------------
// Monte Carlo

void MCInputForm::RestoreBaseValues(int d) {
  if (d == 0) return;
  for (int index : form_->Indexes(ArrayName(d))) {
    if (index == ResultPanel(d) || index == ChemicalCountBox(d)) continue;
    QLineEdit* box = Text(d, index);
    box->setText(Q(frame::MonteCarloBaseValue(Std(box->text()))));
  }
  // Only the cells the simulation can draw: names and times may hold any text.
  const std::vector<std::pair<platform::ArrayStore*, int>> drawn = {
      {&MCSourceTDBData(), 3}, {&ChemicalTDBData(), 3}, {&ChemicalTDBData(), 4}};
  for (const auto& [store, col] : drawn)
    for (int row = 1; row <= std::min<int>(State().ChemicalCount, store->RowHigh()); ++row)
      if (col <= store->ColHigh()) store->Set(row, col, frame::MonteCarloBaseValue(store->Get(row, col)));
  InputTG(d)->Refresh();
  ChemicalInputTG(d)->Refresh();
}

void MCInputForm::MenuMonteCarloClick(int index) {
  if (index == 20 || index == 30) {
    ShowMonteCarloPlot(index == 20 ? "Charvo" : "Numbers");
    return;
  }
  if (index != 10) return;
  const int d = ActiveDimension();
  auto heading = [this] {
    const int headed = DimensionOfModelE();
    if (headed != 0)
      ShowComputedAtHeading(Label5(headed), ChainUsesMonteCarlo(State()));
  };
  std::vector<std::function<void()>> steps;
  if (ValidateInput()) {
    steps = {
        [&] { Hourglass(); },
        [&] { frame::MonteCarlo().MonteCarloModeText = frame::LCase(frame::Trim(Std(MonteCarloElastic->text()))); },
        [&] { RestoreBaseValues(d); },
        [&] { holdDataSet(); },
        // The put-back writes straight into the grid stores.
        [&] { montecarlo::GenerateMonteCarlo(State(), *this, MonteCarloShow()); },
        [&] { ShowMonteCarloState(); },
        [&] {
          if (d != 0) {
            InputTG(d)->Refresh();
            ChemicalInputTG(d)->Refresh();
          }
          SendTGDataToGWData();
        },
        [&] { holdDataSet(); },  // the markers the draws put in the boxes and cells
        [&] {
          if (State().DataState == 1) {
            menuFile(30)->setEnabled(false);
            menuFile(40)->setEnabled(false);
            RefreshResultsMenu();
          }
        },
    };
  }
  steps.push_back(heading);
  steps.push_back([&] { MonteCarloDisplayStyle(); });
  RunReportedSteps(steps);
}

// ---------------------------------------------------------------------------------------------
// File commands

void MCInputForm::Opened() { SetHelpContext(*this, State().ModelData); }

void MCInputForm::PrintReport(platform::Printer& printer) {
  PrintMultiChemicalPages(State(), ChainReportLabels(*this, State().ModelData.ModelName), printer);
}

void MCInputForm::NewModelCleared() {
  ProgramState& state = State();
  state.IsMultiChemical = true;  // the window goes on with an empty chain of the same kind
  ClearTGData(state.ModelData.ModelName);
  for (int d = 1; d <= 3; ++d) InitialResultMSFlexGrid(ResultsGrid(d));
}

// ---------------------------------------------------------------------------------------------
// Input boxes and header texts

void MCInputForm::PostTab() {
  QTimer::singleShot(0, this, [this] { focusNextChild(); });
}

void MCInputForm::ShowReadOnly(int d, int index) {
  frame::ShowReadOnlyFor(Std(Panel(d, index)->title()));
}

void MCInputForm::PanelClick(int d, int index) {
  for (const auto& [point, range] : PointBoxes(d))
    if (point == index) return;
  if (index == ResultPanel(d)) return;
  QLineEdit* box = Text(d, index);
  if (frame::Contains(Std(box->text()), "Monte Carlo")) ShowReadOnly(d, index);
  else if (box->isEnabled()) box->setFocus(Qt::MouseFocusReason);
}

// A unit label stands for its box, as the panel around them does.
void MCInputForm::UnitLabelClick(int d, int index) { PanelClick(d, index); }

void MCInputForm::SetBoxAppearance(int d, int index, bool focused) {
  const QColor color = focused ? QColor(0, 0, 255) : QColor(0, 0, 0);
  Panel(d, index)->setStyleSheet(focused ? "QGroupBox { color: rgb(0,0,255); font-weight: bold; }" : "");
  if (QLabel* units = Units(d, index)) SetTextColor(units, color);
  SetTextColor(Text(d, index), color);
}

void MCInputForm::BoxGotFocus(int d, int index) {
  QLineEdit* box = Text(d, index);
  if (frame::Contains(Std(box->text()), "Monte Carlo")) {
    // A marked box is read-only: the focus passes on.
    SetTextColor(box, QColor(255, 0, 0));
    PostTab();
    return;
  }
  SetBoxAppearance(d, index, true);
  textOnFocus_ = frame::Trim(Std(box->text()));
}

bool MCInputForm::BoxLostFocus(int d, int index) {
  QLineEdit* box = Text(d, index);
  const std::string text = Std(box->text());
  int pointBox = -1;
  for (const auto& [point, range] : PointBoxes(d))
    if (range == index) pointBox = point;
  if (pointBox >= 0 && !CheckRangeBox(text, Std(Panel(d, index)->title()))) return false;
  if (index == ChemicalCountBox(d)) {
    if (!CheckCountBox(text, Std(Panel(d, index)->title()), "The number of chemicals")) return false;
    CommitChemicalCount(d);
  }
  if (!frame::Contains(text, "Monte Carlo")) {
    SetBoxAppearance(d, index, false);
    if (frame::Trim(text) != textOnFocus_) MultiOutdated(d) = true;
  }
  if (pointBox >= 0) Text(d, pointBox)->setText(Q(PointBoxText(text, true)));
  return true;
}

bool MCInputForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress) {
    const auto& hints = type == QEvent::MouseMove ? moveHints_ : clickHints_;
    auto hint = hints.find(watched);
    if (hint != hints.end() && HelpPanel) HelpPanel->setText(hint->second);
  }
  if (watched == MonteCarloElastic) {
    if (type == QEvent::MouseMove || type == QEvent::Enter)
      HelpPanel->setText(MonteCarloIndicatorHint(MonteCarloElastic->text()));
    return frame::ModelWindow::eventFilter(watched, event);
  }
  if (const std::optional<bool> handled = HeaderEvent(watched, event)) return *handled;
  auto panel = panelOf_.find(watched);
  if (panel != panelOf_.end() && type == QEvent::MouseButtonRelease) {
    PanelClick(panel->second.first, panel->second.second);
    return true;
  }
  auto units = unitsOf_.find(watched);
  if (units != unitsOf_.end()) {
    if (type == QEvent::MouseButtonRelease) {
      UnitLabelClick(units->second.first, units->second.second);
      return true;
    }
    return frame::ModelWindow::eventFilter(watched, event);
  }
  auto it = boxOf_.find(watched);
  if (it == boxOf_.end()) return frame::ModelWindow::eventFilter(watched, event);
  const auto [d, index] = it->second;
  return BoxEvent(watched, d, index, event);
}

std::optional<bool> MCInputForm::HeaderEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (int k = 0; k < 3; ++k) {
    QPlainTextEdit* header = headerLines_[static_cast<size_t>(k)].box;
    QLabel* label = headerLines_[static_cast<size_t>(k)].label;
    if (watched == label && type == QEvent::MouseButtonRelease) {
      frame::GuardedStep(frame::SilentResume::Leave, [this, k] { HeaderLabelClick(k); });
      return true;
    }
    if (watched != header) continue;
    if (type == QEvent::FocusIn && !IgnoredFocusReason(event)) {
      label->setStyleSheet("color: rgb(255,0,0);");
      SetTextColor(header, QColor(255, 0, 0));
      textOnFocus_ = frame::Trim(Std(header->toPlainText()));
    } else if (type == QEvent::FocusOut && !IgnoredFocusReason(event)) {
      label->setStyleSheet("color: rgb(0,0,255);");
      SetTextColor(header, QColor(0, 0, 0));
    } else if (type == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // No line breaks in a header: Enter moves on.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        PostTab();
        return true;
      }
    }
    return frame::ModelWindow::eventFilter(watched, event);
  }
  return std::nullopt;
}

bool MCInputForm::BoxEvent(QObject* watched, int d, int index, QEvent* event) {
  const QEvent::Type type = event->type();
  QLineEdit* box = Text(d, index);
  const bool marked = frame::Contains(Std(box->text()), "Monte Carlo");
  switch (type) {
    case QEvent::FocusIn:
      if (!IgnoredFocusReason(event)) BoxGotFocus(d, index);
      break;
    case QEvent::FocusOut:
      if (!IgnoredFocusReason(event)) LeaveBoxGuarded(box, [this, d, index] { return BoxLostFocus(d, index); });
      break;
    case QEvent::MouseButtonPress:
      if (marked) ShowReadOnly(d, index);
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        PostTab();
        return true;
      }
      if (key->text().isEmpty()) break;
      frame::App().ModifierKeyDown = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
      int code = key->text().at(0).unicode();
      frame::FilterNumericKey(code);
      // The edit itself marks the model changed (TrackEdits); a key that edits nothing does not.
      if (code == 0) return true;
      break;
    }
    default:
      break;
  }
  return frame::ModelWindow::eventFilter(watched, event);
}

}  // namespace phrea::ui
