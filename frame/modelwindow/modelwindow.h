// The skeleton of a model window. It owns the status line (the hint, the progress pictures, Stop
// and the Monte Carlo mode button), the menus by index, F1/F2/F7 from any control, the run guard
// (inputs and menus locked, the close refused while a calculation runs, the Stop question), the
// tracking of the user's edits into the calculation state, the results checks, the print guard and
// the plot-file viewing. A window supplies its field table and display rules in its own code and
// its model's phases through the virtual functions, which Calculate! calls in this order: HoldData,
// Validate, Setup, Run, ShowResults.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/input_refusal.h"
#include "frame/modelwindow/calcstate.h"
#include "frame/modelwindow/keys.h"
#include "frame/modelwindow/menus.h"
#include "frame/modelwindow/messages.h"
#include "frame/modelwindow/run.h"
#include "frame/montecarlo_workingset.h"

class QAction;
class QCloseEvent;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class Printer;
}

namespace frame {

class PictureBox;
class TextFileWriter;

// The status line after a run that Stop ended.
inline constexpr const char* kStoppedText = " The calculation was stopped: no results were kept.";

class ModelWindow : public QDialog {
  Q_OBJECT
 public:
  // What differs from program to program, each kept as its windows have it.
  struct Options {
    CalcState state;                    // the program's calculation state
    int helpContextId = 0;              // F1 and the Help command
    QString hint;                       // the status line's text at rest
    const char* helpPanelName = "HelpPanel";            // "HELPpANEL" in the surface-water windows
    const char* runningText = "Computation Status:";    // the status line while a calculation runs
    const char* stopCaption = "Stop";   // "&Stop" in the surface-water windows
    bool stopStyled = true;             // bold red
    bool clearPicture = true;           // the progress picture starts blank on every run
    bool clearStopOnEnd = true;         // the end of a run forgets a Stop request
    KeyOptions keys;                    // when F7 calculates
    LoadingCheck loading = LoadingCheck::Skip;
    CalculatedItems calculated = CalculatedItems::Always;
    bool closeAsksStop = false;         // a close during a run asks the Stop question (else it stops the run)
    bool closeLockedDuringRun = false;  // a close during a run is refused and the run goes on
    bool focusAfterShownRefusal = true;  // a refusal whose message its check showed still moves the focus
    bool plotHoldsData = true;  // Graph and View hold the window's texts first (else the plot shows the run's model)
  };

  explicit ModelWindow(Options options, QWidget* parent = nullptr);
  ~ModelWindow() override;

  // The status line; tests and windows reach the parts by member or by object name.
  StatusPanel* HelpPanel = nullptr;
  QPushButton* stopCB = nullptr;
  QPushButton* MonteCarloElastic = nullptr;  // "Regular" or "Monte Carlo"; a click runs ModeClicked (Generate)
  PictureBox* pictureDest = nullptr;

  // The menu arrays by index: array menu (an id of the window's choosing), item index.
  MenuArray& Menu(int menu) { return menus_[menu]; }
  QAction* Item(int menu, int index) const;

  bool Running() const { return status_.Running(); }
  const Options& WindowOptions() const { return options_; }
  int HelpContextId() const { return options_.helpContextId; }
  void SetHelpContextId(int id) { options_.helpContextId = id; }

  // ---- commands the skeleton runs
  // Calculate! (menu or F7): nothing while a calculation runs; a refused or failed run leaves the
  // model not calculated.
  void Calculate();
  // Stop: the Stop question.
  void StopClick();
  // F1 and Help: the help at the window's context, from the suite folder.
  void ShowHelp();
  // File > Print: PrintReport under the print guard.
  bool Print();
  // Results > Graph (viewer "Charvo") or View ("Numbers"): HoldData (see Options::plotHoldsData),
  // WritePlot into PlotPath and shown. True when the file was written and handed to its viewer.
  bool ShowPlot(const std::string& viewer);
  // File > Open, all or nothing. After the save question (OpenAllowed), read chooses a file and
  // reads it into the model (false: nothing was read, the cause shown). The model read is shown
  // (ShowData) and checked (OpenRefusal: a value the window cannot take, named); then the window
  // takes it (Opened: title, help, menus) and the save state follows (MarkSaved). When the showing
  // or the check fails, the model and display kept before (KeepModel) are put back, the cause is
  // shown, and the title and the save state stay as they were; a read that fails changes nothing.
  // True when opened.
  bool Open(const std::function<bool()>& read);
  // Open's check of the model the window shows (OpenRefusal): a value it cannot take, named; for a
  // model read before the window was made (another window's Open).
  std::optional<InputRefusal> ShownModelRefusal() { return OpenRefusal(); }
  // An edit: the model is changed (see Options::loading), the save items go off, InputsChanged runs.
  void MarkChanged();
  // The model changed in a way that leaves the shown results standing (another chemical shown, its
  // emission file another): as MarkChanged without InputsChanged. True when marked.
  bool MarkChangedKeepingResults();
  // The data were saved or read: state 0, the save items on.
  void MarkSaved();
  // Every edit the user makes in box marks the model changed; a text the program sets does not.
  void TrackEdits(QLineEdit* box);
  void TrackEdits(QPlainTextEdit* box);

  // ---- results checks
  // True when the model has results (HasResults); else "Output data has not been generated.".
  bool ResultsReady();
  // True when the results are from a Monte Carlo run (HasMonteCarloResults); else "No Monte Carlo
  // Output Data!".
  bool MonteCarloResultsReady(MonteCarloOutputText form = {});
  // True unless the inputs changed after the last calculation ("... parameters have been changed.").
  bool CalculatedSinceChange(const std::string& modelName) const;

  // ---- Monte Carlo > Generate
  // The one Generate of every model window (the menu item, F2 and the mode button): the window's
  // checks and set-up (MonteCarloSetup; nothing: no Monte Carlo window), the Monte Carlo window, the
  // chosen statistics put back (PutBackStatistics), then MonteCarloEnded whatever happened. A
  // Generate that changed the draws of the model's set, the inputs' texts (MonteCarloInputTexts) or
  // the mode marks the model changed; one that was cancelled or changed nothing leaves it as it was.
  // An error of a step is reported and ends the Generate.
  void GenerateMonteCarlo();
  // The Monte Carlo window set up by core, shown modally above this window; the one place a model
  // window opens it. MonteCarloShow() is the same as the function core's Generate takes.
  void ShowMonteCarlo(const MonteCarloWindowSetup& setup);
  std::function<void(const MonteCarloWindowSetup&)> MonteCarloShow() {
    return [this](const MonteCarloWindowSetup& setup) { ShowMonteCarlo(setup); };
  }
  // What ShowMonteCarlo shows in place of the Monte Carlo window (tests); the window when empty.
  std::function<void(const MonteCarloWindowSetup&)> monteCarloShow;

  // ---- what the window gives the skeleton
  // The save items that edits turn off and a calculation or a save turns on.
  void SetSaveItems(std::vector<QAction*> items) { saveItems_ = std::move(items); }
  // The controls and menus locked while a calculation runs (the Stop button stays out of them).
  void LockDuringRun(std::vector<QWidget*> inputs, std::vector<QAction*> menus);

 protected:
  // ---- the model's phases
  // The window's texts into the model's data (before a calculation, a plot, a report, a save).
  virtual void HoldData() {}
  // The first input the model refuses, or nothing when it can be calculated.
  virtual std::optional<InputRefusal> Validate() { return std::nullopt; }
  // The model set up from its data (arrays sized, ranges read) before it runs.
  virtual void Setup() {}
  // The calculation; progress(total, done) draws the progress and answers true when a stop was
  // asked. True when every point was computed, false when it stopped.
  virtual bool Run(const std::function<bool(int total, int done)>& progress) = 0;
  // The results into the window after a complete run.
  virtual void ShowResults() {}
  // The whole run (Setup, Run and the status line put back) inside what the program holds around
  // it; run never throws.
  virtual void AroundRun(const std::function<void()>& run) { run(); }
  // The results' plot file for viewer ("Charvo" or "Numbers").
  virtual void WritePlot(TextFileWriter& file, const std::string& viewer);
  // Called by WritePlot that has told the user why there is nothing to plot: the file is not kept
  // and no viewer opens.
  void NoPlot() { plotWritten_ = false; }
  // The printed report of the model as the window shows it.
  virtual void PrintReport(platform::Printer& printer);
  // The model's data into the window; throws on a value it cannot show.
  virtual void ShowData() {}

  // ---- File > Open around them
  // The save question before another model is read: true goes on.
  virtual bool OpenAllowed() { return true; }
  // The open model kept: the function returned puts it back and shows it as it was shown.
  virtual std::function<void()> KeepModel() { return {}; }
  // A value of the model just read and shown that the window cannot take, naming its input.
  virtual std::optional<InputRefusal> OpenRefusal() { return std::nullopt; }
  // The model read was shown: the window's title, help and menus follow it.
  virtual void Opened() {}

  // ---- display rules around them
  // A refusal shown: the pointer back to normal, the message (unless refusal.shown), then the focus
  // into input refusal.focus (FocusInput; after a shown refusal as Options::focusAfterShownRefusal).
  void ShowRefusal(const InputRefusal& refusal);
  virtual void FocusInput(int focus) { (void)focus; }
  // Where the plot file goes (the program's plot file in the temporary folder).
  virtual std::string PlotPath() const = 0;
  // Whether the model has results, and Monte Carlo results.
  virtual bool HasResults() const { return true; }
  virtual bool HasMonteCarloResults() const { return false; }
  // After every marked edit (the results menus follow, for example).
  virtual void InputsChanged() {}
  // After every calculation, complete or not (the results menus follow).
  virtual void CalculationEnded(RunEnd end) { (void)end; }
  // A close that no run stops: true lets the window close (the save question, for example).
  virtual bool CloseAllowed() { return true; }
  // The mode button's click: Generate, unless the window still has its own route.
  virtual void ModeClicked() { GenerateMonteCarlo(); }

  // ---- Monte Carlo > Generate around the Monte Carlo window
  // The window's checks and steps before the Monte Carlo window (a refusal shown, markers back to
  // base values, the texts held), then core's set-up of the window with the model's set loaded into
  // the working set; nothing when no window is to come.
  virtual std::optional<MonteCarloWindowSetup> MonteCarloSetup() { return std::nullopt; }
  // After the Monte Carlo window closed: the chosen statistics or markers into the inputs, and the
  // working set into the model's store.
  virtual void PutBackStatistics() {}
  // After every Generate, whether a window came or not: the mode caption and the menus follow.
  virtual void MonteCarloEnded() {}
  // The texts of the inputs a Generate may write (every line box by default).
  virtual std::string MonteCarloInputTexts() const;

  // The status line row: a panel before the hint (lead), the hint (stretch 1), the pictures
  // (pictureStretch), Stop unless the window places it, and the mode button where mode says.
  struct StatusLineParts {
    enum class Mode { Hidden, First, Last, Elsewhere };  // Elsewhere: the window places it
    Mode mode = Mode::First;
    QWidget* lead = nullptr;
    int pictureStretch = 0;
    bool stop = true;
  };
  QHBoxLayout* StatusLine(const StatusLineParts& parts);
  // The mode button first (withMode) or hidden, the hint, the pictures and Stop.
  QHBoxLayout* StatusLine(bool withMode);
  // Leaves the window without the close question (File > Exit after its own question).
  void Leave();

  void closeEvent(QCloseEvent* event) override;
  // Esc does what the close box does: during a run the window stays (see closeEvent), else the
  // window's close question.
  void reject() override { close(); }

 private:
  ComputationStatus::Controls StatusControls() const;

  Options options_;
  std::map<int, MenuArray> menus_;
  std::vector<QAction*> saveItems_;
  std::vector<QWidget*> lockedInputs_;
  std::vector<QAction*> lockedMenus_;
  ComputationStatus status_;
  bool leaving_ = false;
  bool plotWritten_ = true;
};

}  // namespace frame
