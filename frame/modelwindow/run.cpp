#include "frame/modelwindow/run.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "base/textfile.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "frame/viewers.h"
#include "platform/printer.h"

namespace frame {

StatusPanel::StatusPanel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void StatusPanel::setText(const QString& text) {
  if (!held_) QLabel::setText(text);
}

void StatusPanel::Hold(const QString& text) {
  QLabel::setText(text);
  held_ = true;
}

void StatusPanel::Release(const QString& text) {
  held_ = false;
  QLabel::setText(text);
}

// A few characters wide, whatever the text: the status line's other parts and the window's own layout
// set its width.
QSize StatusPanel::sizeHint() const {
  const QSize label = QLabel::sizeHint();
  return {std::min(label.width(), minimumSizeHint().width()), label.height()};
}

QSize StatusPanel::minimumSizeHint() const {
  return {fontMetrics().averageCharWidth() * 8 + 2 * frameWidth(), QLabel::minimumSizeHint().height()};
}

namespace {
template <typename Panel>
Panel* Sunken(Panel* panel, const char* name) {
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  return panel;
}
}  // namespace

QLabel* MakeStatusPanel(QWidget* parent, const char* name, const QString& text) {
  return Sunken(new QLabel(text, parent), name);
}

StatusPanel* MakeHintPanel(QWidget* parent, const char* name, const QString& text) {
  return Sunken(new StatusPanel(text, parent), name);
}

QPushButton* MakeStopButton(QWidget* parent, const char* name) {
  auto* stop = new QPushButton(QStringLiteral("Stop"), parent);
  stop->setObjectName(name);
  stop->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  stop->hide();
  return stop;
}

void ComputationStatus::Begin(const Controls& c) {
  running_ = true;
  for (QWidget* w : c.inputs) w->setEnabled(false);
  if (c.mode) c.mode->setEnabled(false);
  c.stop->show();
  c.stop->raise();
  App().StopRequested = false;
  savedHelp_ = c.help->text().toStdString();
  c.help->Hold(QString::fromUtf8(c.status));
  if (c.clearPicture) c.picture->Cls();
  c.picture->show();
  for (QAction* item : c.menus) item->setEnabled(false);
}

void ComputationStatus::End(const Controls& c) {
  SetMousePointer(MousePointer::Default);
  for (QWidget* w : c.inputs) w->setEnabled(true);
  if (c.mode) c.mode->setEnabled(true);
  c.stop->hide();
  if (c.clearStopOnEnd) App().StopRequested = false;
  if (running_) c.help->Release(QString::fromStdString(savedHelp_));
  c.picture->hide();
  for (QAction* item : c.menus) item->setEnabled(true);
  running_ = false;
}

bool RunCalculation(const std::function<void()>& run, const std::function<void()>& settle) {
  ErrorRecord error;
  bool failed = false;
  try {
    run();
  } catch (...) {
    error = CurrentError();
    failed = true;
  }
  settle();
  if (failed) ReportCalculationError(error);
  return !failed;
}

std::function<bool(int, int)> ProgressOrStop(QWidget* window) {
  return [window](int total, int done) {
    if (App().StopRequested) return true;
    DrawProgress(window, total, done);
    // A Stop answered while the progress was drawn ends the run at once.
    return App().StopRequested;
  };
}

bool SettleClose(QCloseEvent* event, bool exiting, bool running) {
  if (exiting) {
    event->accept();
    return true;
  }
  if (running) {
    App().StopRequested = true;
    event->ignore();
    return true;
  }
  return false;
}

void ReportRunError(const ErrorRecord& error) {
  if (error.Number != 0) ReportCalculationError(error);
}

void ViewPlotFile(const std::string& path, const std::string& viewer) {
  GuardedStep(SilentResume::Leave, [&] {
    if (viewer == "Charvo") ShowGraphFile(path);
    else OpenInTextEditor(path);
  });
}

bool ShowPlotFile(const std::string& path, const std::function<bool(TextFileWriter&)>& write,
                  const std::string& viewer) {
  std::optional<TextFileWriter> file;
  bool shown = false;
  if (GuardedStep(SilentResume::Leave, [&] { file.emplace(path); })) {
    bool written = true;
    if (GuardedStep(SilentResume::Leave, [&] { written = write(*file); }) && written &&
        GuardedStep(SilentResume::Leave, [&] { file->Commit(); })) {
      ViewPlotFile(path, viewer);
      shown = true;
    }
  }
  SetMousePointer(MousePointer::Default);
  return shown;
}

bool PrintGuarded(const std::function<void(platform::Printer&)>& print) {
  return PrintGuarded(platform::CurrentPrinter(), print);
}

bool PrintGuarded(platform::Printer& printer, const std::function<void(platform::Printer&)>& print) {
  const bool printed = GuardedStep(SilentResume::Leave, [&] {
    try {
      print(printer);
    } catch (...) {
      printer.KillDoc();
      throw;
    }
  });
  SetMousePointer(MousePointer::Default);
  return printed;
}

bool ActivationWatch::Event(const QEvent* event, bool running) {
  if (event->type() == QEvent::WindowDeactivate)
    skip_ = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
  if (event->type() != QEvent::WindowActivate) return false;
  const bool due = !skip_ && !running;
  skip_ = false;
  return due;
}

bool ActivationWatch::Shown() {
  if (shown_) return false;
  shown_ = true;
  return true;
}

}  // namespace frame
