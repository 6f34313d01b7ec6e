#include "surface/ui/modelwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <optional>

#include "frame/MonteCarloForm.h"
#include "frame/modelwindow/calcstate.h"
#include "frame/modelwindow/menus.h"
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
#include "surface/core/ranges.h"
#include "surface/core/surfacestate.h"

namespace surface::ui {

// ---------------------------------------------------------------------------------------------
// Input rows

QGroupBox* MakeInputRow(QWidget* parent, int k, QObject* filter, const QString& marker, QLineEdit*& box,
                        QLabel*& unit) {
  auto* panel = new QGroupBox(parent);
  panel->setObjectName(QStringLiteral("RiverDataPanel_%1").arg(k));
  auto* row = new QHBoxLayout(panel);
  box = new QLineEdit(panel);
  box->setObjectName(QStringLiteral("riverDataTextBox_%1").arg(k));
  unit = new QLabel(panel);
  unit->setObjectName(QStringLiteral("riverDataLabel_%1").arg(k));
  unit->setMinimumWidth(60);
  row->addWidget(box, 1);
  row->addWidget(unit);
  box->installEventFilter(filter);
  unit->installEventFilter(filter);
  panel->installEventFilter(filter);
  box->setMouseTracking(true);  // hints on the hint line follow the mouse
  panel->setMouseTracking(true);
  QLineEdit* edit = box;
  QObject::connect(box, &QLineEdit::textChanged, box, [edit, marker](const QString& text) {
    edit->setStyleSheet(text.contains(marker) ? QStringLiteral("color: red") : QStringLiteral("color: black"));
  });
  return panel;
}

void ShowReadOnlyMessage(const std::string& caption) { frame::ShowReadOnlyFor(caption); }

void ShowRangeMessage(const std::string& message) {
  platform::MsgBox(message, platform::vbExclamation + platform::vbOKOnly, "Input Error");
}

bool NoCommaInRows(const InputRowAccess& rows, int first, int last, const std::function<void(int)>& focus) {
  for (int k = first; k <= last; ++k) {
    if (!rows.Visible(k) || !frame::Contains(rows.Text(k), ",")) continue;
    if (focus) focus(k);
    platform::MsgBox("The input of '" + frame::Trim(rows.Caption(k)) + "' holds a comma: " + frame::Trim(rows.Text(k)) +
                         frame::CR + frame::CR +
                         "Please give the value without commas (decimals are written with a point).",
                     platform::vbExclamation, "Input Data Error");
    return false;
  }
  return true;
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

// ---------------------------------------------------------------------------------------------
// Menus and save state

void AddMenuItems(QMenu* menu, std::map<int, QAction*>& items, std::initializer_list<MenuItem> list,
                  const std::function<void(int)>& click) {
  std::vector<frame::MenuItem> table;
  for (const MenuItem& item : list)
    table.push_back({item.index, item.text, QKeySequence(QString::fromUtf8(item.shortcut)), item.visible});
  frame::AddMenuItems(menu, items, table, click);
}

frame::CalcState SurfaceCalcState() { return {&State().CurrentModelState, &State().LoadingData}; }

bool MarkInputsChanged(QAction* save, QAction* saveAs) {
  return frame::MarkInputsChanged(SurfaceCalcState(), {save, saveAs}, frame::LoadingCheck::Skip);
}

void MarkDataSaved(QAction* save, QAction* saveAs) { frame::MarkDataSaved(SurfaceCalcState(), {save, saveAs}); }

void MarkCalculated(QAction* save, QAction* saveAs) {
  frame::FinishCalculation(SurfaceCalcState(), frame::RunEnd::Complete, {save, saveAs},
                           frame::CalculatedItems::AfterChange);
}

// ---------------------------------------------------------------------------------------------
// Calculation

void RunStatus::Bind(QLabel* hint, QWidget* pictures, QWidget* panel, QPushButton* stop) {
  hint_ = hint;
  pictures_ = pictures;
  panel_ = panel;
  stop_ = stop;
}

void RunStatus::Begin() {
  running_ = true;
  savedHint_ = hint_->text().toStdString();
  hint_->setText(QStringLiteral(" Computation Status:"));
  pictures_->show();
  panel_->setEnabled(false);
  stop_->show();
  frame::App().StopRequested = false;
  stop_->raise();
}

void RunStatus::End() {
  frame::SetMousePointer(frame::MousePointer::Default);
  pictures_->hide();
  if (running_) hint_->setText(QString::fromStdString(savedHint_));
  running_ = false;
  panel_->setEnabled(true);
  stop_->hide();
}


// ---------------------------------------------------------------------------------------------
// Results

bool CalculatedSinceChange(const std::string& modelName) {
  return frame::CalculatedSinceChange(State().CurrentModelState, modelName);
}

bool OutputCanBeShown(bool fits, int index) {
  if (!fits) {
    platform::MsgBox(std::string("Output Data are not correct! ") + frame::CR + frame::CR +
                         "  Please select calculate before choosing this option.",
                     platform::vbCritical, "Error Information");
    return false;
  }
  if (index == 20 && State().PlotGraphType == 0) {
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

void ShowPlotFile(const std::function<void(frame::TextFileWriter&)>& write, const std::string& viewer) {
  std::string path;
  if (frame::GuardedStep([&] { path = PlotFilePath(frame::App().TemporaryDataPath); }))
    frame::ShowPlotFile(path, write, viewer);
  frame::SetMousePointer(frame::MousePointer::Default);
}

// ---------------------------------------------------------------------------------------------
// File menu

void RunFileCommand(int index, const FileCommandRoad& road) {
  CommonDialog& dialog = *road.dialog;
  std::string& model = *road.model;
  auto call = [](const std::function<void()>& hook) {
    if (hook) hook();
  };
  const bool ok = frame::GuardedStep([&] {
    if (index != kFileOpen) call(road.prepare);
    switch (index) {
      case kFileOpen: {
        dialog.Tag = road.fileName(model);
        std::string family = road.family;
        const bool opened = OpenDataFile(dialog, family, model, true);
        if (opened) {
          const std::string path = dialog.Tag == kFileError ? road.fileName(model) : dialog.Tag;
          State().LoadingData = true;
          call(road.markSaved);
          if (road.remember) road.remember(path);
        }
        if (road.afterOpen) road.afterOpen(opened);
        break;
      }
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
      case kFilePrint:
        // A failed report is discarded, so the next Print makes a document of its own.
        try {
          call(road.print);
        } catch (...) {
          platform::CurrentPrinter().KillDoc();
          throw;
        }
        break;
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

void GenerateMonteCarlo(const MonteCarloRoad& road) {
  auto modeText = [&] { return frame::LCase(frame::Trim(road.mode->text().toStdString())); };
  const std::string before = modeText();
  // The draws and rows the results were computed from: a Generate that replaces them, or puts
  // statistics back into the rows, leaves the results not updated.
  auto draws = [] {
    const frame::MonteCarloWorkingSet& set = frame::MonteCarlo();
    std::string key = std::to_string(set.MonteCarloIterations) + ";";
    const frame::MonteCarloSampleArray& samples = set.MonteCarloSamples;
    for (int v = 0; v <= samples.VariableHigh(); ++v)
      for (int t = 0; t <= samples.TermHigh(); ++t)
        for (int c = 0; c <= samples.SlotHigh(); ++c) key += frame::PrintForm(samples(v, t, c));
    return key;
  };
  auto rowTexts = [&] {
    std::string texts;
    for (int k = 0; k <= road.last; ++k) texts += road.rows->Text(k) + "\n";
    return texts;
  };
  const std::string drawsBefore = draws(), rowsBefore = rowTexts();
  bool generated = false;
  frame::GuardedStep([&] {
    if (!road.check()) return;
    frame::SetMousePointer(frame::MousePointer::Hourglass);
    road.stripMarkers();
    road.hold();
    const frame::MonteCarloWindowSetup setup = road.setup();
    frame::MonteCarlo().MonteCarloModeText = before;
    frame::SetMousePointer(frame::MousePointer::Default);
    frame::ShowMonteCarloWindow(setup, road.owner);
    ApplyMonteCarloStatistics(*road.rows, road.last);
    road.storeBack();
    generated = true;
  });
  road.showMode();
  if (State().CurrentModelState == 1) road.markChanged();
  if (generated && (draws() != drawsBefore || rowTexts() != rowsBefore)) road.markChanged();
  // A change between regular and Monte Carlo mode is an input change.
  if (modeText() != before) road.markChanged();
  frame::SetMousePointer(frame::MousePointer::Default);
}

// ---------------------------------------------------------------------------------------------
// Printed report

void PrintReportHead(platform::Printer& printer, const std::string& title,
                     const std::optional<std::string>& description, const std::string& file) {
  printer.SetFontBold(true);
  printer.SetFontSize(14);
  printer.Print();
  printer.Print();
  printer.SetCurrentX(printer.ScaleWidth() / 2 - printer.TextWidth(title) / 2);
  printer.Print(title);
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

void PrintReportRow(platform::Printer& printer, const std::string& caption, const std::string& text,
                    const std::string& unit) {
  // Columns wide enough for the longest caption (55 characters) and for "Monte Carlo", so that no
  // value or unit is pushed onto a line of its own.
  printer.Tab(7);
  printer.Print(caption + ":", false);
  printer.Tab(64);
  printer.Print(frame::Contains(text, "Monte") ? std::string("Monte Carlo") : frame::FormatByMagnitude(text), false);
  printer.Tab(78);
  printer.Print(unit);
}

// ---------------------------------------------------------------------------------------------
// The parts every model window has

QAction* ModelWindowParts::Find(const std::map<int, QAction*>& menu, int index) {
  auto it = menu.find(index);
  return it == menu.end() ? nullptr : it->second;
}

void ModelWindowParts::BuildFileMenu(QMenuBar* bar, const char* printerSetup, const std::function<void(int)>& click) {
  mnuFile = bar->addMenu(QStringLiteral("&File"));
  AddMenuItems(mnuFile, menuFile_,
               {{10, "&Open...", "Ctrl+O"}, {15, "-"}, {30, "&Save", "Ctrl+S"}, {40, "Save &As..."}, {42, "-"},
                {45, "&Close"}, {47, "-"}, {50, "&Print", "Ctrl+P"}, {60, printerSetup}, {65, "-"},
                {70, "E&xit", "Ctrl+X"}},
               click);
}

void ModelWindowParts::BuildModeButton(QWidget* parent, const std::function<void()>& click) {
  MonteCarloElastic = new QPushButton(QStringLiteral("Regular"), parent);
  MonteCarloElastic->setObjectName("MonteCarloElastic");
  MonteCarloElastic->setToolTip(QStringLiteral("Regular or Monte Carlo mode; a click opens Monte Carlo > Generate"));
  MonteCarloElastic->setMouseTracking(true);
  QObject::connect(MonteCarloElastic, &QPushButton::clicked, MonteCarloElastic, click);
}

void ModelWindowParts::BuildRunControls(QWidget* window, const QString& hint, QWidget* panel,
                                        const std::function<void()>& stop) {
  HELPpANEL = new QLabel(hint, window);
  HELPpANEL->setObjectName("HELPpANEL");
  pictureDest = frame::CreateProgressPictures(window);
  pictureDest->setMinimumSize(200, 18);
  pictureDest->hide();
  stopCB = new QPushButton(QStringLiteral("&Stop"), window);
  stopCB->setObjectName("stopCB");
  QObject::connect(stopCB, &QPushButton::clicked, stopCB, stop);
  stopCB->lower();
  stopCB->hide();
  runStatus_.Bind(HELPpANEL, pictureDest, panel, stopCB);
}

QHBoxLayout* ModelWindowParts::RunControlsRow(bool withMode) const {
  auto* row = new QHBoxLayout;
  if (withMode) row->addWidget(MonteCarloElastic);
  row->addWidget(HELPpANEL, 1);
  row->addWidget(pictureDest);
  row->addWidget(stopCB);
  return row;
}

FileCommandRoad ModelWindowParts::FileRoad(QDialog* window, const char* family, std::string& model,
                                           std::string (*fileName)(const std::string&)) {
  FileCommandRoad road;
  road.dialog = &CMDialog1;
  road.family = family;
  road.model = &model;
  road.fileName = fileName;
  road.leave = [this, window] {
    exiting_ = true;
    window->accept();
  };
  return road;
}

MonteCarloRoad ModelWindowParts::GenerateRoad(QWidget* owner, InputRowAccess* rows, int last) {
  MonteCarloRoad road;
  road.owner = owner;
  road.rows = rows;
  road.last = last;
  road.mode = MonteCarloElastic;
  return road;
}

}  // namespace surface::ui
