// Commands of the saturated-zone window: Calculate! and Stop, the Results, File, Monte Carlo and
// Help menus, and the behaviour of the input boxes, header texts and hints.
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

#include "base/basic.h"
#include "frame/modelwindow/messages.h"
#include "frame/error_reporter.h"
#include "frame/montecarlo_workingset.h"
#include "frame/progress.h"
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
#include "phrea/ui/inputForm.h"
#include "phrea/ui/inputForm_fields.h"
#include "phrea/ui/Notes.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/inputForm_private.h"
#include "phrea/ui/inputReport.h"
#include "phrea/ui/gwwindow.h"
#include "phrea/ui/uistate.h"
#include "phrea/ui/window_progress.h"
#include "platform/datagrid.h"
#include "platform/dialogs.h"
#include "platform/formbuilder.h"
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


ModelKind KindOfDimension(int d) {
  return d == 1 ? ModelKind::OneDimensional : d == 2 ? ModelKind::TwoDimensional : ModelKind::ThreeDimensional;
}

std::vector<double>& MonteCarloResultsOf(int d) { return phrea::MonteCarloResultsOf(Drivers(), d); }



}  // namespace

bool& ResultsOutdated(int d) { return State().ModelChangedFlags[static_cast<size_t>(ChangedOneDimensional + d - 1)]; }

// ---------------------------------------------------------------------------------------------
// Calculate!: the skeleton's phases

std::optional<frame::InputRefusal> inputForm::Validate() {
  if (std::optional<frame::InputRefusal> refusal = CheckInputs()) return refusal;
  // The point boxes the check filled in are part of the model.
  holdDataSet();
  // A refusal marked shown: its message has been shown.
  if (const auto note = montecarlo::NotNormalizedNote(State())) platform::ShowMessage(*note);
  if (UsesMonteCarlo(State()) &&
      !frame::HasMonteCarloDraws(drivers::StoredIterations(State(), KindOfDimension(ActiveDimension()))))
    return frame::ShownRefusal();
  return std::nullopt;
}

void inputForm::FocusInput(int focus) {
  const int d = DimensionOfModelE();
  if (d == 0) return;
  if (focus == kInflowTableFocus) FocusGrid(d);
  else FocusBox(d, focus);
}

void inputForm::Setup() {
  const int d = ActiveDimension();
  if (d != 0) tabs_[d]->setCurrentIndex(0);
  QApplication::processEvents();
}

bool inputForm::Run(const std::function<bool(int, int)>&) {
  ProgramState& state = State();
  const int d = ActiveDimension();
  if (d == 0) return false;
  // The drivers draw the progress and read the Stop request themselves; a Stop answered after the
  // last point still ends the run.
  const bool completed =
      CalculateSingleChemical(state, Drivers(), WindowProgress(this, nullptr)) && !frame::App().StopRequested;
  // A stopped run leaves partial results: they stay marked outdated.
  ResultsOutdated(d) = !completed;
  if (!completed) return false;
  const bool monteCarlo = state.ModelData.ResultKind == "Monte Carlo";
  ScaleBySourceSample(monteCarlo ? state.MonteCarloStoreOf(KindOfDimension(d)).Iterations : 2);
  return true;
}

void inputForm::ShowResults() {
  const int d = ActiveDimension();
  if (d == 0) return;
  const ModelData& m = State().ModelData;
  LabelResult(d)->setText(frame::Contains(m.ResultKind, "Monte Carlo") ? QString("Monte Carlo")
                                                                       : Q(frame::FormatByMagnitude(m.ValueAtPoint)));
  ShowPointAndResult();
}

void inputForm::CalculationEnded(frame::RunEnd end) {
  DefaultPointer();
  if (end == frame::RunEnd::Refused) return;
  if (end == frame::RunEnd::Ended && ActiveDimension() != 0) {
    // A stopped or failed run leaves no results that belong to the inputs: Graph and View refuse.
    ResultsOutdated(ActiveDimension()) = true;
    State().ModelData.ResultKind.clear();
    LabelResult(ActiveDimension())->setText("Result");
  }
  enableResultsMenu();
  showConcentrationKind();
}

void inputForm::ScaleBySourceSample(int32_t count) {
  ProgramState& state = State();
  const int d = ActiveDimension();
  if (!state.SourceIsStochastic || d == 0 || state.SuperpositionTable.empty()) return;
  const std::string variable = frame::TextAfter(state.SuperpositionTable[0].Concentration, ":");
  const int v = static_cast<int>(frame::RoundHalfEven(frame::Val(variable)));
  std::vector<double>& results = MonteCarloResultsOf(d);
  for (int32_t i = 1; i <= count - 1 && i < static_cast<int32_t>(results.size()); ++i)
    results[static_cast<size_t>(i)] *= MonteCarloSample(state, KindOfDimension(d), v, i);
}

// ---------------------------------------------------------------------------------------------
// Results

void inputForm::MenuResultsClick(int index) {
  enableResultsMenu();
  const ModelData& m = State().ModelData;
  const int d = ActiveDimension();
  if (d != 0 && ResultsOutdated(d) && !AskResultsNotUpdated()) return;
  bool single = m.XCount == 1 && m.TCount == 1;
  if (d >= 2) single = single && m.YCount == 1;
  if (d == 3) single = single && m.ZCount == 1;
  ResultsCommand(index, [this] { return ResultsMatchRanges(); }, single);
}

bool inputForm::ResultsMatchRanges() {
  const ProgramState& state = State();
  if (state.DataState == 1) return false;
  const int d = ActiveDimension();
  if (d == 0) {
    platform::MsgBox("There is an error due to Saturated Model.(Inside holdDataSet)");
    return false;
  }
  try {
    const ModelData& m = state.ModelData;
    const std::vector<double>& draws = MonteCarloResultsOf(d);
    const int32_t iterations = state.MonteCarloStores[static_cast<size_t>(KindOfDimension(d))].Iterations;
    if (frame::Contains(m.ResultKind, "Monte Carlo") && static_cast<int32_t>(draws.size()) - 1 == iterations - 1)
      return true;
    std::vector<int> counts;
    bool many = false;
    for (const auto& [point, index] : PointBoxes(d)) {
      double minimum = 0, maximum = 0, interval = 0, constant = 0;
      counts.push_back(ParseRange(Std(Text(d, index)->text()), minimum, maximum, interval, constant));
      many = many || counts.back() > 1;
    }
    if (!many) return false;
    const DriverState& ds = Drivers();
    for (size_t k = 0; k < counts.size(); ++k) {
      const int dim = static_cast<int>(k) + 1;
      const int upper = d == 1 ? ds.Results1D.UBound(dim) : d == 2 ? ds.Results2D.UBound(dim) : ds.Results3D.UBound(dim);
      if (upper != counts[k]) return false;
    }
    return true;
  } catch (...) {
    return false;
  }
}

bool inputForm::HasResults() const { return !State().ModelData.ResultKind.empty(); }

void inputForm::PlotResults(const std::string& viewer) {
  if (ResultsReady()) ShowResultsPlot(viewer);
  DefaultPointer();
}

void inputForm::WriteResultsPlot(frame::TextFileWriter& file) {
  const int d = DimensionOfModelE();
  PlotOptions options;
  if (d == 2) options.SourcePanelCaption = Std(Panel(2, 2)->title());
  if (d == 1) Write1DPlot(file, State(), Drivers(), options);
  else if (d == 2) Write2DPlot(file, State(), Drivers(), options);
  else if (d == 3) Write3DPlot(file, State(), Drivers(), options);
}

void inputForm::WriteMonteCarloPlot(frame::TextFileWriter& file) {
  const int d = DimensionOfName(State().ModelData.ModelName);
  if (d == 1) Write1DMonteCarloPlot(file, State(), Drivers());
  else if (d == 2) Write2DMonteCarloPlot(file, State(), Drivers());
  else if (d == 3) Write3DMonteCarloPlot(file, State(), Drivers());
}

// ---------------------------------------------------------------------------------------------
// Monte Carlo

void inputForm::MenuMonteCarloClick(int index) {
  if (index == 20 || index == 30) {
    ShowMonteCarloPlot(index == 20 ? "Charvo" : "Numbers");
    return;
  }
  if (index != 10) {
    DefaultPointer();
    return;
  }
  GenerateMonteCarlo();
}

std::optional<frame::MonteCarloWindowSetup> inputForm::MonteCarloSetup() {
  Hourglass();
  bool reached = false;  // false: a step failed and the user did not go on
  RunReportedSteps({[&] { RestoreBaseValues(State().ModelData.ModelName); }, [&] { holdDataSet(); },
                    [&] { reached = true; }});
  if (!reached) return std::nullopt;
  Hourglass();
  return montecarlo::SetupMonteCarloWindow(State(), *this);
}

void inputForm::PutBackStatistics() {
  montecarlo::ApplyMonteCarloStatistics(State(), *this, State().ModelData.ModelName);
}

void inputForm::MonteCarloEnded() {
  RunReportedSteps({
      [&] { showConcentrationKind(); },
      [&] { SendTGDataToGWData(); },
      [&] { holdDataSet(); },  // the markers the draws put in the boxes
      [&] {
        if (State().DataState == 1) {
          menuFile(30)->setEnabled(false);
          menuFile(40)->setEnabled(false);
          enableResultsMenu();
        }
      },
      [&] {
        const int headed = DimensionOfModelE();
        if (headed != 0)
          ShowComputedAtHeading(Label5(headed), UsesMonteCarlo(State()));
        MonteCarloDisplayStyle();
      },
  });
}

void inputForm::RestoreBaseValues(const std::string& modelName) {
  const int d = DimensionOfName(modelName);
  if (d == 0) return;
  for (int index : form_->Indexes(ArrayName(d))) {
    if (index == ResultPanel(d)) continue;  // the result label
    QLineEdit* box = Text(d, index);
    box->setText(Q(frame::MonteCarloBaseValue(Std(box->text()))));
  }
  const long long n = frame::RoundHalfEven(frame::Val(Std(Text(d, SuperpositionBox(d))->text())));
  platform::ArrayStore& store = SourceTDBData();
  for (long long row = 1; row <= n && row <= store.RowHigh(); ++row)
    store.Set(static_cast<int>(row), 2, frame::MonteCarloBaseValue(store.Get(static_cast<int>(row), 2)));
  grids_[d]->Update();
  grids_[d]->Rebind();
}

// ---------------------------------------------------------------------------------------------
// File commands

void inputForm::PrintReport(platform::Printer& printer) {
  const ProgramState& state = State();
  PrintSaturatedPages(state.ModelData, state.SuperpositionTable, CollectReportLabels(*this, state.ModelData.ModelName),
                      printer);
}

void inputForm::Opened() {
  SetHelpContext(*this, State().ModelData);
  enableResultsMenu();
  MonteCarloDisplayStyle();
}

// ---------------------------------------------------------------------------------------------
// Input boxes

bool inputForm::IsMarked(BoxId id) const { return frame::Contains(Std(Text(id.dimension, id.index)->text()), "Monte Carlo"); }

void inputForm::PostTab() {
  QTimer::singleShot(0, this, [this] { focusNextChild(); });
}

namespace {
void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, color);
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}
}  // namespace

void inputForm::BoxChanged(BoxId id) {
  QLineEdit* box = Text(id.dimension, id.index);
  const bool marked = IsMarked(id);
  SetTextColor(box, marked ? QColor(255, 0, 0) : QColor(0, 0, 0));
  if (marked) box->setCursorPosition(0);  // the marker shows its "Monte Carlo"
}

void inputForm::SetBoxAppearance(BoxId id, bool editing) {
  const QColor color = editing ? QColor(0, 0, 255) : QColor(0, 0, 0);
  QGroupBox* panel = Panel(id.dimension, id.index);
  panel->setStyleSheet(editing ? "QGroupBox { color: rgb(0,0,255); font-weight: bold; }" : "");
  if (QLabel* units = Units(id.dimension, id.index)) SetTextColor(units, color);
  SetTextColor(Text(id.dimension, id.index), color);
}

void inputForm::BoxGotFocus(BoxId id) {
  if (IsMarked(id)) {
    SetTextColor(Text(id.dimension, id.index), QColor(255, 0, 0));
    PostTab();
    return;
  }
  SetBoxAppearance(id, true);
  textOnFocus_ = frame::Trim(Std(Text(id.dimension, id.index)->text()));
}

void inputForm::ShowReadOnly(BoxId id) {
  frame::ShowReadOnlyFor(Std(Panel(id.dimension, id.index)->title()));
}

void inputForm::PanelClick(int d, int index) {
  // The point boxes and the point result only display.
  if (index == ResultPanel(d)) return;
  for (const auto& [point, range] : PointBoxes(d))
    if (index == point) return;
  if (IsMarked({d, index})) ShowReadOnly({d, index});
  else if (Text(d, index)->isEnabled()) Text(d, index)->setFocus(Qt::MouseFocusReason);
}

bool inputForm::BoxKeyPress(QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty()) return false;
  frame::App().ModifierKeyDown = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
  int key = text.at(0).unicode();
  if (key == '\n') key = 13;
  frame::FilterNumericKey(key);
  if (key == 13) {
    PostTab();
    return true;
  }
  // The edit itself marks the model changed (TrackEdits); a key that edits nothing does not.
  return key == 0;
}

bool inputForm::BoxLostFocus(BoxId id) {
  const int d = id.dimension;
  const int i = id.index;
  QLineEdit* box = Text(d, i);
  int pointBox = -1;
  for (const auto& [point, range] : PointBoxes(d))
    if (range == i) pointBox = point;
  const std::string text = Std(box->text());
  if (pointBox >= 0 && !CheckRangeBox(text, Std(Panel(d, i)->title()))) return false;
  if (i == SuperpositionBox(d)) {
    const std::optional<int> n = CheckCountBox(text, Std(Panel(d, i)->title()), "The value of Superposition Index");
    if (!n) return false;
    ProgramState& state = State();
    // Rows typed into the grid are kept when the step count changes.
    SendTGDataToGWData();
    state.ModelData.SuperpositionCount = static_cast<int16_t>(*n);
    state.SuperpositionTable.resize(static_cast<size_t>(*n));
    SendGWDataToTGData();
  }
  if (!IsMarked(id)) {
    SetBoxAppearance(id, false);
    if (frame::Trim(text) != textOnFocus_) {
      // The value at the point belongs to the inputs before the edit.
      ResultsOutdated(d) = true;
      LabelResult(d)->setText("Result");
    }
  }
  if (pointBox >= 0) Text(d, pointBox)->setText(Q(PointBoxText(text, true)));
  return true;
}

QWidget* inputForm::PageOf(QWidget* widget) const {
  for (int d = 1; d <= 3; ++d)
    for (int p = 0; p < tabs_[d]->count(); ++p)
      if (tabs_[d]->widget(p)->isAncestorOf(widget)) return tabs_[d]->widget(p);
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Header texts and note pad

bool inputForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (loading_ && type != QEvent::Show && type != QEvent::Hide) return frame::ModelWindow::eventFilter(watched, event);
  if (const std::optional<bool> handled = HeaderEvent(watched, event)) return *handled;
  if (HintEvent(watched, event)) return false;
  auto it = boxOf_.find(watched);
  if (it == boxOf_.end()) return frame::ModelWindow::eventFilter(watched, event);
  return BoxEvent(it->second, watched, event);
}

std::optional<bool> inputForm::HeaderEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  for (int k = 0; k < 3; ++k) {
    const HeaderLine& header = headerLines_[static_cast<size_t>(k)];
    if (watched == header.box) {
      if (type == QEvent::FocusIn && !IgnoredFocusReason(event)) {
        header.label->setStyleSheet("color: rgb(255,0,0);");
        header.box->setStyleSheet("QPlainTextEdit { color: rgb(255,0,0); background: white; }");
      } else if (type == QEvent::FocusOut && !IgnoredFocusReason(event)) {
        header.label->setStyleSheet("color: rgb(0,0,255);");
        header.box->setStyleSheet("QPlainTextEdit { color: rgb(0,0,0); background: white; }");
      } else if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
          PostTab();
          return true;
        }
      }
      return false;
    }
    if (watched == header.label) {
      static const char* const hints[3] = {" Click to see the complete title.", " Click to see the author details.",
                                           " Click to see complete comment."};
      if (type == QEvent::Enter || type == QEvent::MouseMove) HelpPanel->setText(hints[k]);
      else if (type == QEvent::MouseButtonPress) HeaderLabelClick(k);
      return false;
    }
  }
  return std::nullopt;
}

bool inputForm::HintEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == modelE_) {
    if (type == QEvent::Enter) HelpPanel->setText(" This can be changed by selecting New from the File Menu.");
    return true;
  }
  if (watched == aquiferE_ || watched == contaminantE_) {
    if (type == QEvent::MouseButtonPress)
      HelpPanel->setText(watched == aquiferE_ ? " Type of the Aquifer." : " Contaminant Source type.");
    return true;
  }
  if (watched == MonteCarloElastic) {
    if (type == QEvent::Enter || type == QEvent::MouseMove)
      HelpPanel->setText(MonteCarloIndicatorHint(MonteCarloElastic->text()));
    return true;
  }
  for (int d = 1; d <= 3; ++d) {
    if (grids_[d] && (watched == grids_[d] || watched == grids_[d]->viewport())) {
      if (type == QEvent::Enter || type == QEvent::MouseMove) HelpPanel->setText(kSuperpositionHint);
      return true;
    }
  }
  if (type == QEvent::MouseMove) {
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool page = widget && widget->objectName().startsWith("TabElastic");
    if ((page || watched == mainElastic_) &&
        !widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
      HelpPanel->setText(kCalculateHint);
  }
  return false;
}

bool inputForm::BoxEvent(BoxId id, QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool isBox = qobject_cast<QLineEdit*>(watched) != nullptr;
  if (type == QEvent::Enter || type == QEvent::MouseMove) {
    // The range boxes themselves, and the panel of the superposition index, explain their input.
    if (isBox && IsRangeBox(id.dimension, id.index)) HelpPanel->setText(kRangeHint);
    else if (watched == Panel(id.dimension, id.index) && id.index == SuperpositionBox(id.dimension))
      HelpPanel->setText(kSuperpositionHint);
  }
  if (!isBox) {
    if (type == QEvent::MouseButtonPress) PanelClick(id.dimension, id.index);
    return false;
  }
  switch (type) {
    case QEvent::FocusIn:
      if (!IgnoredFocusReason(event)) frame::GuardedStep(frame::SilentResume::Report, [&] { BoxGotFocus(id); });
      break;
    case QEvent::FocusOut:
      if (!IgnoredFocusReason(event))
        LeaveBoxGuarded(Text(id.dimension, id.index), [&] { return BoxLostFocus(id); });
      break;
    case QEvent::MouseButtonPress:
      if (IsMarked(id)) ShowReadOnly(id);
      break;
    case QEvent::KeyPress:
      return BoxKeyPress(static_cast<QKeyEvent*>(event));
    default:
      break;
  }
  return false;
}

}  // namespace phrea::ui
