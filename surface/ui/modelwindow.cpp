#include "surface/ui/modelwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "frame/MonteCarloForm.h"
#include "frame/montecarlo_workingset.h"
#include "frame/modelwindow/calcstate.h"
#include "frame/modelwindow/menus.h"
#include "frame/modelwindow/modelwindow.h"
#include "frame/modelwindow/messages.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "frame/viewers.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "surface/core/datafile.h"
#include "surface/core/input_checks.h"
#include "surface/core/ranges.h"
#include "surface/core/surfacestate.h"

namespace surface::ui {

// ---------------------------------------------------------------------------------------------
// Input rows

namespace {

// The box and unit label of row k at the end of its panel's row: the box coloured by its marker,
// both watched by filter.
void AddBoxAndUnit(QWidget* panel, QHBoxLayout* row, int k, QObject* filter, const QString& marker,
                   QLineEdit*& box, QLabel*& unit, int boxStretch) {
  box = new QLineEdit(panel);
  box->setObjectName(QStringLiteral("riverDataTextBox_%1").arg(k));
  unit = new QLabel(panel);
  unit->setObjectName(QStringLiteral("riverDataLabel_%1").arg(k));
  row->addWidget(box, boxStretch);
  row->addWidget(unit);
  box->installEventFilter(filter);
  unit->installEventFilter(filter);
  panel->installEventFilter(filter);
  panel->setMouseTracking(true);  // hints on the hint line follow the mouse
  QLineEdit* edit = box;
  QObject::connect(box, &QLineEdit::textChanged, box, [edit, marker](const QString& text) {
    edit->setStyleSheet(text.contains(marker) ? QStringLiteral("color: red") : QStringLiteral("color: black"));
  });
}

}  // namespace

QGroupBox* MakeInputRow(QWidget* parent, int k, QObject* filter, const QString& marker, QLineEdit*& box,
                        QLabel*& unit) {
  auto* panel = new QGroupBox(parent);
  panel->setObjectName(QStringLiteral("RiverDataPanel_%1").arg(k));
  auto* row = new QHBoxLayout(panel);
  AddBoxAndUnit(panel, row, k, filter, marker, box, unit, 1);
  unit->setMinimumWidth(60);
  box->setMouseTracking(true);
  return panel;
}

QFrame* MakeLabelledInputRow(QWidget* parent, int k, QObject* filter, const QString& marker, QLabel*& caption,
                             QLineEdit*& box, QLabel*& unit) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QStringLiteral("RiverDataPanel_%1").arg(k));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(4, 2, 4, 2);
  caption = new QLabel(panel);
  caption->setObjectName(QStringLiteral("RiverDataCaption_%1").arg(k));
  caption->setMouseTracking(true);
  caption->installEventFilter(filter);
  row->addWidget(caption, 1);
  AddBoxAndUnit(panel, row, k, filter, marker, box, unit, 0);
  box->setFixedWidth(110);
  unit->setFixedWidth(44);
  unit->setMouseTracking(true);
  return panel;
}

void ShowReadOnlyMessage(const std::string& caption) { frame::ShowReadOnlyFor(caption); }

bool NoCommaInRows(const InputRowAccess& rows, int first, int last, const std::function<void(int)>& focus) {
  const std::optional<frame::InputRefusal> refusal = CommaRefusal(rows, first, last);
  if (!refusal) return true;
  if (focus) focus(refusal->focus);
  platform::MsgBox(refusal->prompt, refusal->style, refusal->title);
  return false;
}

bool InputRowClick(QObject* watched, QLineEdit* box, const std::string& caption) {
  const bool marked = box->text().contains(QStringLiteral("Monte Carlo"));
  if (watched == box) {
    if (marked) ShowReadOnlyMessage(frame::Trim(caption));
    return false;
  }
  if (marked) ShowReadOnlyMessage(caption);
  else box->setFocus();
  return true;
}

InputKey ReadInputKey(QKeyEvent* key) {
  frame::App().ModifierKeyDown = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return InputKey::Next;
  const QString text = key->text();
  if (text.isEmpty()) return InputKey::Other;
  int code = text.at(0).unicode();
  frame::FilterNumericKey(code);
  return code == 0 ? InputKey::Dropped : InputKey::Typed;
}

std::string ModelWindowTitle(const std::string& family, const std::string& place, const std::string& path) {
  const std::string file = frame::FileNameOfPath(path);
  return family + " (" + place + (file.empty() ? std::string() : " \xE2\x80\x94 " + file) + ")";
}

bool SurfaceWindow::RowEvent(QObject* watched, QEvent* event, int k, const RowEventHooks& hooks) {
  QLineEdit* box = hooks.box(k);
  const bool onBox = watched == box;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const bool panel = InputRowClick(watched, box, hooks.caption(k));
      return panel && hooks.panelClickUsedUp;
    }
    case QEvent::MouseMove: return hooks.hovered && hooks.hovered(watched, k);
    case QEvent::FocusIn: {
      if (!onBox) return false;
      bool usedUp = false;
      if (hooks.readOnly(k)) {
        box->setStyleSheet(QStringLiteral("color: red"));
        focusNextChild();
        usedUp = hooks.markedFocusUsedUp;
      } else {
        hooks.paint(k, true);
        if (std::string* text = hooks.focusText(k)) *text = frame::Trim(box->text().toStdString());
      }
      if (hooks.afterEnter) hooks.afterEnter(k);
      return usedUp;
    }
    case QEvent::FocusOut:
      if (!onBox) return false;
      if (!hooks.readOnly(k)) {
        hooks.paint(k, false);
        const std::string* text = hooks.focusText(k);
        if (text && frame::Trim(box->text().toStdString()) != *text && hooks.changedOnLeave) hooks.changedOnLeave(k);
      }
      if (hooks.afterLeave) hooks.afterLeave(k);
      return false;
    case QEvent::KeyPress: {
      if (!onBox) return false;
      const InputKey key = ReadInputKey(static_cast<QKeyEvent*>(event));
      if (key == InputKey::Next) {
        focusNextChild();
        return true;
      }
      if (key == InputKey::Other) return false;
      hooks.edited();
      return key == InputKey::Dropped;
    }
    default: return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Menus and save state

frame::CalcState SurfaceCalcState() { return {&State().CurrentModelState, &State().LoadingData}; }

// ---------------------------------------------------------------------------------------------
// Results

bool OutputCanBeShown(bool fits, int index) {
  if (!fits) {
    platform::MsgBox(std::string("Output Data are not correct! ") + frame::CR + frame::CR +
                         "  Please select calculate before choosing this option.",
                     platform::vbCritical, "Error Information");
    return false;
  }
  if (index == kMonteCarloGraph && State().PlotGraphType == 0) {
    platform::MsgBox(std::string("No Graphics Output Data! ") + frame::CR + frame::CR +
                         "  In this application the concentration is calculated at a point.",
                     platform::vbCritical, "No Display");
    return false;
  }
  return true;
}

std::vector<PlotRow> ShownRows(const InputRowAccess& rows, const std::vector<const QLabel*>& units) {
  std::vector<PlotRow> shown;
  for (size_t k = 0; k < units.size(); ++k) {
    const int row = static_cast<int>(k);
    if (rows.Visible(row)) shown.push_back({rows.Caption(row), rows.Text(row), units[k]->text().toStdString()});
  }
  return shown;
}

// ---------------------------------------------------------------------------------------------
// File menu

void RunFileCommand(int index, const FileCommandRoad& road) {
  CommonDialog& dialog = *road.dialog;
  std::string& model = *road.model;
  auto call = [](const std::function<void()>& hook) {
    if (hook) hook();
  };
  const bool ok = frame::GuardedStep(frame::SilentResume::Leave, [&] {
    call(road.prepare);
    switch (index) {
      case kFileSave:
      case kFileSaveAs: {
        if (road.checkSave && !road.checkSave()) break;
        call(road.hold);
        dialog.Tag = road.fileName(model);
        const bool saved = SaveDataFile(dialog, road.family, model, index == kFileSave ? "Save" : "Save As");
        std::string path;
        if (saved) {
          path = dialog.Tag;
          if (road.remember) road.remember(path);
          call(road.markSaved);
        } else {
          if (road.tellNotSaved) platform::MsgBox("File Not Saved.", platform::vbExclamation, kMainTitle);
          path = road.fileName(model);
        }
        if (road.afterSave) road.afterSave(saved, path);
        break;
      }
      case kFileClose: {
        if (State().CurrentModelState != 0 && road.checkSave && !road.checkSave()) break;
        // A save from the question writes the shown model's own file, not the last one used.
        dialog.Tag = road.fileName(model);
        const bool closed = CloseModel(dialog, road.family, model);
        if (road.afterClose) road.afterClose(closed);
        break;
      }
      case kFilePrint: call(road.print); break;  // the window's Print, under the print guard
      case kFilePrinterSetup: platform::Dialogs().PrinterSetup(); break;
      case kFileExit:
        if (State().CurrentModelState != 0 && road.checkSave && !road.checkSave()) break;
        call(road.hold);
        dialog.Tag = road.fileName(model);
        if (QuerySaveChanges(dialog, road.family, model)) {
          call(road.markSaved);
          call(road.leave);
        }
        break;
      default: break;
    }
  });
  if (!ok) dialog.Tag = kFileError;
  frame::SetMousePointer(frame::MousePointer::Default);
}

// ---------------------------------------------------------------------------------------------
// Monte Carlo

std::string RowTexts(const InputRowAccess& rows, int last) {
  std::string texts;
  for (int k = 0; k <= last; ++k) texts += rows.Text(k) + "\n";
  return texts;
}

// ---------------------------------------------------------------------------------------------
// Printed report

void PrintReportHead(platform::Printer& printer, const std::string& title,
                     const std::optional<std::string>& description, const std::string& file) {
  printer.SetFontBold(true);
  printer.SetFontSize(14);
  printer.Print();
  printer.Print();
  printer.PrintCentred(title);
  printer.Print();
  printer.SetFontSize(12);
  printer.SetFontBold(false);
  if (description) {
    printer.Tab(5);
    printer.Print(*description);
    printer.Print();
  }
  printer.Tab(5);
  printer.Print("File: " + frame::UCase(file));
  printer.Print();
  printer.SetFontSize(10);
}

void PrintColumn(platform::Printer& printer, int column) {
  if (printer.CurrentX() > printer.TabX(column)) printer.Print(" ", false);
  else printer.Tab(column);
}

void PrintReportRow(platform::Printer& printer, const std::string& caption, const std::string& text,
                    const std::string& unit) {
  // Columns wide enough for the longest caption (55 characters) and for "Monte Carlo"; a longer
  // value (a range text) moves its unit along, so that no value or unit is pushed onto a line of
  // its own.
  printer.Tab(7);
  printer.Print(caption + ":", false);
  PrintColumn(printer, 64);
  printer.Print(frame::Contains(text, "Monte") ? std::string("Monte Carlo") : frame::FormatByMagnitude(text), false);
  PrintColumn(printer, 78);
  printer.Print(unit);
}

// ---------------------------------------------------------------------------------------------
// The skeleton as the surface windows have it

namespace {

frame::ModelWindow::Options SurfaceOptions(int helpContextId, const QString& hint) {
  frame::ModelWindow::Options o;
  o.state = SurfaceCalcState();
  o.helpContextId = helpContextId;
  o.hint = hint;
  o.helpPanelName = "HELPpANEL";
  o.runningText = " Computation Status:";
  o.stopCaption = "&Stop";
  o.stopStyled = false;
  o.clearPicture = false;
  o.clearStopOnEnd = false;
  o.loading = frame::LoadingCheck::Skip;
  o.calculated = frame::CalculatedItems::AfterChange;
  return o;
}

}  // namespace

SurfaceWindow::SurfaceWindow(int helpContextId, const QString& hint, QWidget* parent)
    : frame::ModelWindow(SurfaceOptions(helpContextId, hint), parent) {
  HELPpANEL = HelpPanel;
}

void SurfaceWindow::BuildFileMenu(QMenuBar* bar, const char* printerSetup, const std::function<void(int)>& click) {
  mnuFile = bar->addMenu(QStringLiteral("&File"));
  frame::AddMenuItems(mnuFile, Menu(kFileMenu),
                      {{kFileOpen, "&Open...", QKeySequence(QStringLiteral("Ctrl+O"))},
                       {15, "-"},
                       {kFileSave, "&Save", QKeySequence(QStringLiteral("Ctrl+S"))},
                       {kFileSaveAs, "Save &As..."},
                       {42, "-"},
                       {kFileClose, "&Close"},
                       {47, "-"},
                       {kFilePrint, "&Print", QKeySequence(QStringLiteral("Ctrl+P"))},
                       {kFilePrinterSetup, printerSetup},
                       {65, "-"},
                       {kFileExit, "E&xit", QKeySequence(QStringLiteral("Ctrl+X"))}},
                      click);
  SetSaveItems({menuFile(kFileSave), menuFile(kFileSaveAs)});
}

void SurfaceWindow::BuildCalculate(QMenuBar* bar) {
  menuCalculate = frame::AddBarCommand(bar, "&Calculate!", [this] { Calculate(); });
}

void SurfaceWindow::BuildResultsMenus(QMenuBar* bar, bool resultsSeparator, bool monteCarloSeparator,
                                      const std::function<void(int)>& results,
                                      const std::function<void(int)>& monteCarlo) {
  mnuResults = bar->addMenu(QStringLiteral("&Results"));
  std::vector<frame::MenuItem> resultItems{{kResultsGraph, "&Graph"}, {kResultsView, "&View"}};
  if (resultsSeparator) resultItems.insert(resultItems.begin() + 1, {kResultsSeparator, "-"});
  frame::AddMenuItems(mnuResults, Menu(kResultsMenu), resultItems, results);
  mnuMC = bar->addMenu(QStringLiteral("&Monte Carlo"));
  std::vector<frame::MenuItem> monteCarloItems{{kMonteCarloGenerate, "&Generate...", QKeySequence(Qt::Key_F2)},
                                               {kMonteCarloGraph, "G&raph", {}, false},
                                               {kMonteCarloView, "&View", {}, false}};
  if (monteCarloSeparator) monteCarloItems.insert(monteCarloItems.begin() + 1, {kMonteCarloSeparator, "-", {}, false});
  frame::AddMenuItems(mnuMC, Menu(kMonteCarloMenu), monteCarloItems, monteCarlo);
}

void SurfaceWindow::ResultsCommand(int index, const std::string& modelName,
                                   const std::function<void(int)>& monteCarlo) {
  if (!ResultsShowable(modelName)) return;
  if (index == kResultsGraph) monteCarlo(kMonteCarloGraph);
  else if (index == kResultsView) monteCarlo(kMonteCarloView);
}

bool SurfaceWindow::SaveRowsHaveNoComma(const InputRowAccess& rows, int first, int last) {
  return NoCommaInRows(rows, first, last, [this](int k) { FocusInput(k); });
}

bool SurfaceWindow::InputsAccepted() {
  std::optional<frame::InputRefusal> refusal;
  if (!frame::GuardedStep(frame::SilentResume::Report, [&] { refusal = Validate(); })) return false;
  if (refusal) ShowRefusal(*refusal);
  return !refusal;
}

bool SurfaceWindow::HasResults() const {
  const std::optional<ModelResult> result = CurrentResult();
  return result && !result->stale && !frame::Trim(result->kind).empty();
}

void SurfaceWindow::KeepUnfinishedRunStale(frame::RunEnd end, const std::function<void()>& blank) {
  if (end == frame::RunEnd::Complete || State().CurrentModelState != 1) return;
  if (const std::optional<ModelResult> result = CurrentResult()) {
    result->stale = true;
    blank();
  }
}

void SurfaceWindow::BuildHelp(QMenuBar* bar) { frame::AddBarCommand(bar, "&Help", [this] { ShowHelp(); }); }

void SurfaceWindow::ShowModeButton(bool flat) {
  MonteCarloElastic->setToolTip(QStringLiteral("Regular or Monte Carlo mode; a click opens Monte Carlo > Generate"));
  MonteCarloElastic->setMouseTracking(true);
  MonteCarloElastic->setFlat(flat);
}

void SurfaceWindow::LockWhileRunning(QWidget* panel, const std::vector<QMenu*>& menus) {
  std::vector<QAction*> items{menuCalculate};
  for (QMenu* menu : menus) items.push_back(menu->menuAction());
  LockDuringRun({panel}, items);
}

void SurfaceWindow::FileCommand(int index, const FileCommandRoad& road) {
  if (index != kFileOpen) {
    RunFileCommand(index, road);
    return;
  }
  openRoad_ = &road;
  Open([&] {
    std::string& model = *road.model;
    CommonDialog& dialog = *road.dialog;
    std::string family = road.family;
    if (!ReadDataFile(dialog, family, model, true)) return false;
    const std::string path = dialog.Tag == kFileError ? road.fileName(model) : dialog.Tag;
    State().LoadingData = true;
    if (road.markSaved) road.markSaved();
    if (road.remember) road.remember(path);
    return true;
  });
  openRoad_ = nullptr;
}

bool SurfaceWindow::OpenAllowed() {
  const FileCommandRoad& road = *openRoad_;
  road.dialog->Tag = road.fileName(*road.model);
  return QuerySaveChanges(*road.dialog, road.family, *road.model);
}

std::function<void()> SurfaceWindow::KeepModel() {
  const FileCommandRoad& road = *openRoad_;
  const SurfaceState state = State();
  const frame::MonteCarloWorkingSet set = frame::MonteCarlo();
  const FamilyProcedures* procedures = FamilyOf(road.family);
  const std::function<void()> family = procedures && procedures->Snapshot ? procedures->Snapshot() : nullptr;
  const std::string tag = road.dialog->Tag;
  const QString title = windowTitle();
  std::vector<std::pair<QAction*, bool>> saveItems;
  for (int index : {kFileSave, kFileSaveAs})
    if (QAction* item = menuFile(index)) saveItems.emplace_back(item, item->isEnabled());
  // The boxes as shown, typed texts not yet held included.
  std::vector<std::pair<QPointer<QLineEdit>, QString>> boxes;
  for (QLineEdit* box : findChildren<QLineEdit*>()) boxes.emplace_back(box, box->text());
  CommonDialog* dialog = road.dialog;
  auto putBack = [=] {
    State() = state;
    frame::MonteCarlo() = set;
    if (family) family();
    dialog->Tag = tag;
    setWindowTitle(title);
    for (const auto& [item, enabled] : saveItems) item->setEnabled(enabled);
  };
  return [=] {
    putBack();
    // Laid out and shown as before (no change while loading), the boxes' texts as they were; then
    // everything as kept once more.
    State().LoadingData = true;
    auto boxesBack = [&] {
      for (const auto& [box, text] : boxes)
        if (box) box->setText(text);
    };
    try {
      ShowData();
    } catch (...) {
      boxesBack();
      putBack();
      throw;
    }
    boxesBack();
    putBack();
  };
}

FileCommandRoad SurfaceWindow::FileRoad(const char* family, std::string& model,
                                        std::string (*fileName)(const std::string&)) {
  FileCommandRoad road;
  road.dialog = &CMDialog1;
  road.family = family;
  road.model = &model;
  road.fileName = fileName;
  road.markSaved = [this] { MarkSaved(); };
  road.leave = [this] { Leave(); };
  return road;
}

bool SurfaceWindow::ResultsShowable(const std::string& modelName) {
  return CalculatedSinceChange(modelName) && ResultsReady();
}

std::string SurfaceWindow::PlotPath() const { return PlotFilePath(frame::App().TemporaryDataPath); }

bool SurfaceWindow::AskToClose(const char* family, const std::string& model, const std::function<void()>& hold) {
  hold();
  // Cancel or "calculate first" keeps the window open.
  if (!QuerySaveChanges(CMDialog1, family, model)) return false;
  MarkSaved();
  return true;
}

}  // namespace surface::ui
