#include "frame/modelwindow/modelwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/textfile.h"
#include "frame/MonteCarloForm.h"
#include "frame/error_reporter.h"
#include "frame/modelwindow/fit.h"
#include "frame/modelwindow/inputrows.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace frame {
namespace {

// When a model window goes, however it was closed, its main window takes the focus back unless
// another window has it: the window manager may leave it on the box that asked the last question.
class GiveTheFocusBack : public QObject {
 public:
  explicit GiveTheFocusBack(QWidget* window) : QObject(window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Hide || watched != parent()) return false;
    QWidget* window = static_cast<QWidget*>(watched);
    if (QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
      QTimer::singleShot(0, owner, [owner] {
        if (owner->isVisible() && !owner->isMinimized() && !QApplication::activeWindow()) owner->activateWindow();
      });
    }
    return false;
  }
};

}  // namespace

ModelWindow::ModelWindow(Options options, QWidget* parent) : QDialog(parent), options_(std::move(options)) {
  HelpPanel = MakeHintPanel(this, options_.helpPanelName, options_.hint);
  pictureDest = CreateProgressPictures(this);
  pictureDest->setMinimumSize(200, 18);
  pictureDest->hide();
  stopCB = new QPushButton(QString::fromUtf8(options_.stopCaption), this);
  stopCB->setObjectName("stopCB");
  if (options_.stopStyled) stopCB->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  stopCB->setAutoDefault(false);
  stopCB->hide();
  connect(stopCB, &QPushButton::clicked, this, &ModelWindow::StopClick);
  MonteCarloElastic = new QPushButton(QStringLiteral("Regular"), this);
  MonteCarloElastic->setObjectName("MonteCarloElastic");
  MonteCarloElastic->setAutoDefault(false);
  connect(MonteCarloElastic, &QPushButton::clicked, this, [this] { ModeClicked(); });
  new WindowKeys(this, {[this] { Calculate(); }, [this] { return Running(); }, [this] { ShowHelp(); }},
                 options_.keys);
  frame::KeepWithinScreenOnceShown(this);
  new GiveTheFocusBack(this);
}

ModelWindow::~ModelWindow() = default;

QAction* ModelWindow::Item(int menu, int index) const {
  auto it = menus_.find(menu);
  return it == menus_.end() ? nullptr : FindItem(it->second, index);
}

void ModelWindow::LockDuringRun(std::vector<QWidget*> inputs, std::vector<QAction*> menus) {
  lockedInputs_ = std::move(inputs);
  lockedMenus_ = std::move(menus);
}

ComputationStatus::Controls ModelWindow::StatusControls() const {
  ComputationStatus::Controls c;
  c.help = HelpPanel;
  c.stop = stopCB;
  c.picture = pictureDest;
  c.mode = MonteCarloElastic;
  c.inputs = lockedInputs_;
  c.menus = lockedMenus_;
  c.status = options_.runningText;
  c.clearPicture = options_.clearPicture;
  c.clearStopOnEnd = options_.clearStopOnEnd;
  return c;
}

QHBoxLayout* ModelWindow::StatusLine(const StatusLineParts& parts) {
  using Mode = StatusLineParts::Mode;
  auto* row = new QHBoxLayout;
  if (parts.mode == Mode::First) row->addWidget(MonteCarloElastic);
  if (parts.mode == Mode::Hidden) MonteCarloElastic->hide();
  if (parts.lead) row->addWidget(parts.lead);
  row->addWidget(HelpPanel, 1);
  row->addWidget(pictureDest, parts.pictureStretch);
  if (parts.stop) row->addWidget(stopCB);
  if (parts.mode == Mode::Last) row->addWidget(MonteCarloElastic);
  return row;
}

QHBoxLayout* ModelWindow::StatusLine(bool withMode) {
  StatusLineParts parts;
  parts.mode = withMode ? StatusLineParts::Mode::First : StatusLineParts::Mode::Hidden;
  return StatusLine(parts);
}

// ---- commands

void ModelWindow::Calculate() {
  if (Running()) return;
  std::optional<InputRefusal> refusal;
  if (!GuardedStep(SilentResume::Report, [&] {
        HoldData();
        refusal = Validate();
      })) {
    CalculationEnded(RunEnd::Refused);
    return;
  }
  if (refusal) {
    ShowRefusal(*refusal);
    CalculationEnded(RunEnd::Refused);
    return;
  }
  status_.Begin(StatusControls());
  bool complete = false;
  bool ran = false;
  bool stopped = false;
  RunMessages messages;  // what core told during the run, shown after it
  AroundRun([&] {
    ran = RunCalculation(
        [&] {
          Setup();
          complete = Run(ProgressOrStop(this));
        },
        [&] {
          // The stop request is kept until here: a run that was asked to stop never counts as complete,
          // whatever its loops answered.
          stopped = App().StopRequested;
          status_.End(StatusControls());
        });
  });
  for (const Message& m : messages.Take()) platform::ShowMessage(m);
  const RunEnd end = ran && complete && !stopped ? RunEnd::Complete : RunEnd::Ended;
  FinishCalculation(options_.state, end, saveItems_, options_.calculated);
  if (end == RunEnd::Complete) GuardedStep(SilentResume::Leave, [&] { ShowResults(); });
  CalculationEnded(end);
  if (stopped && ran) HelpPanel->setText(QString::fromUtf8(kStoppedText));
}

void ModelWindow::StopClick() { AskStopCalculation(); }

void ModelWindow::ShowHelp() {
  platform::ChangeFolder(App().SuiteFolder);
  platform::ShowHelpFor(this, options_.helpContextId);
}

bool ModelWindow::Print() {
  if (!GuardedStep(SilentResume::Report, [&] { HoldData(); })) return false;
  return PrintGuarded([&](platform::Printer& printer) { PrintReport(printer); });
}

bool ModelWindow::ShowPlot(const std::string& viewer) {
  std::string path;
  if (!GuardedStep(SilentResume::Report, [&] {
        if (options_.plotHoldsData) HoldData();
        path = PlotPath();
      })) {
    SetMousePointer(MousePointer::Default);
    return false;
  }
  return ShowPlotFile(path, [&](TextFileWriter& file) {
    plotWritten_ = true;
    WritePlot(file, viewer);
    return plotWritten_;
  }, viewer);
}

bool ModelWindow::Open(const std::function<bool()>& read) {
  bool allowed = false;
  std::function<void()> restore;
  bool wasRead = false;
  const bool kept = GuardedStep(SilentResume::Report, [&] { allowed = OpenAllowed(); }) && allowed &&
                    GuardedStep(SilentResume::Report, [&] { restore = KeepModel(); });
  bool opened = kept && GuardedStep(SilentResume::Report, [&] { wasRead = read(); }) && wasRead;
  std::optional<InputRefusal> refusal;
  if (opened) {
    opened = GuardedStep(SilentResume::Report, [&] {
      ShowData();
      refusal = OpenRefusal();
    }) && !refusal;
    if (refusal) platform::MsgBox(refusal->prompt, refusal->style, refusal->title);
  }
  // Whatever failed after the model was kept (a read that threw or answered false part-way, the
  // showing, a refusal): the model read goes, the one kept comes back, shown as before.
  if (kept && !opened && restore) GuardedStep(SilentResume::Leave, [&] { restore(); });
  if (opened) {
    GuardedStep(SilentResume::Leave, [&] { Opened(); });
    MarkSaved();
  }
  SetMousePointer(MousePointer::Default);
  return opened;
}

void ModelWindow::MarkChanged() {
  if (MarkInputsChanged(options_.state, saveItems_, options_.loading)) InputsChanged();
}

bool ModelWindow::MarkChangedKeepingResults() { return MarkInputsChanged(options_.state, saveItems_, options_.loading); }

void ModelWindow::MarkSaved() { MarkDataSaved(options_.state, saveItems_); }

void ModelWindow::TrackEdits(QLineEdit* box) { OnUserEdit(box, this, [this] { MarkChanged(); }); }

void ModelWindow::TrackEdits(QPlainTextEdit* box) { OnUserEdit(box, this, [this] { MarkChanged(); }); }

void ModelWindow::ShowMonteCarlo(const MonteCarloWindowSetup& setup) {
  if (monteCarloShow)
    monteCarloShow(setup);
  else
    ShowMonteCarloWindow(setup, this);
}

// ---- results checks

bool ModelWindow::ResultsReady() {
  if (HasResults()) return true;
  ShowNoOutputData();
  return false;
}

bool ModelWindow::MonteCarloResultsReady(MonteCarloOutputText form) {
  if (HasMonteCarloResults()) return true;
  ShowNoMonteCarloOutput(form);
  return false;
}

bool ModelWindow::CalculatedSinceChange(const std::string& modelName) const {
  return frame::CalculatedSinceChange(*options_.state.modelState, modelName);
}

// ---- phases without a default

void ModelWindow::WritePlot(TextFileWriter&, const std::string&) {}

void ModelWindow::PrintReport(platform::Printer&) {}

void ModelWindow::ShowRefusal(const InputRefusal& refusal) {
  SetMousePointer(MousePointer::Default);
  if (!refusal.shown) platform::MsgBox(refusal.prompt, refusal.style, refusal.title);
  if (!refusal.shown || options_.focusAfterShownRefusal) FocusInput(refusal.focus);
}

// ---- close

void ModelWindow::Leave() {
  leaving_ = true;
  accept();
}

void ModelWindow::closeEvent(QCloseEvent* event) {
  if (Running()) {
    // A calculation ends before its window does.
    if (options_.closeLockedDuringRun) {
      // The close waits for the run's end or Stop, as the menus do.
    } else if (options_.closeAsksStop) {
      AskStopCalculation();
    } else {
      App().StopRequested = true;
    }
    event->ignore();
    return;
  }
  if (leaving_ || CloseAllowed()) {
    event->accept();
    return;
  }
  event->ignore();
}

}  // namespace frame
