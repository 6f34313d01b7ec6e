// A model window's calculation and its results: the status line while a calculation runs (Stop,
// the progress pictures), the run with its error report, the progress with the Stop request, the
// close during a run, the plot-file viewing, the printed report, and the activation of a window.
#pragma once

#include <QLabel>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QCloseEvent;
class QEvent;
class QPushButton;
class QWidget;

namespace platform {
class Printer;
}

namespace frame {

class PictureBox;
class TextFileWriter;
struct ErrorRecord;

// The hint panel of a status line, sunken. Its text never sets the window's size: a text longer than
// the panel is cut short at its right edge. While a calculation runs (Hold) it keeps the running text,
// and a hint given meanwhile is not shown.
class StatusPanel : public QLabel {
 public:
  StatusPanel(const QString& text, QWidget* parent);
  // Hides QLabel::setText: a hint, shown unless the panel is held.
  void setText(const QString& text);
  void Hold(const QString& text);
  void Release(const QString& text);
  bool Held() const { return held_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  bool held_ = false;
};

// A sunken panel of the status line.
QLabel* MakeStatusPanel(QWidget* parent, const char* name, const QString& text);
// The status line's hint panel, sunken.
StatusPanel* MakeHintPanel(QWidget* parent, const char* name, const QString& text);
// "Stop" in bold red, hidden until a calculation runs.
QPushButton* MakeStopButton(QWidget* parent, const char* name);

// The window's look while it calculates: the status line says so, the Stop button and the progress
// pictures show, and the inputs, the mode button and the given menus are off.
class ComputationStatus {
 public:
  struct Controls {
    StatusPanel* help = nullptr;
    QPushButton* stop = nullptr;
    PictureBox* picture = nullptr;
    QPushButton* mode = nullptr;   // may be absent
    std::vector<QWidget*> inputs;  // the Stop button stays out of them
    std::vector<QAction*> menus;
    const char* status = "Computation Status:";
    bool clearPicture = true;    // the progress picture starts blank (else it shows the last run's bar)
    bool clearStopOnEnd = true;  // End forgets a Stop request as well
  };
  void Begin(const Controls& c);
  // Back to the normal look; the status line gets its text back when Begin had run.
  void End(const Controls& c);
  bool Running() const { return running_; }

 private:
  std::string savedHelp_;
  bool running_ = false;
};

// Runs a calculation; settle() (the run status put back) follows in any case, an error is reported
// after it (a subscript error too: it ends the run with its message). False after an error.
bool RunCalculation(const std::function<void()>& run, const std::function<void()>& settle);
// The progress of a run in window; true once a stop was asked (the request stays raised until the
// run has ended).
std::function<bool(int total, int done)> ProgressOrStop(QWidget* window);
// A close while exiting is accepted, one while running asks the run to stop and is refused. True
// when the close was settled so.
bool SettleClose(QCloseEvent* event, bool exiting, bool running);
// The error that ended a calculation, reported even where the table would resume without a word.
void ReportRunError(const ErrorRecord& error);

// Writes a plot file at path and shows it: viewer "Charvo" graphs it, else the text editor opens
// it. A resumed error hands the file on as far as it was written; a failed step, or a write that
// answers false (nothing to plot), shows nothing. True when the file went to its viewer.
bool ShowPlotFile(const std::string& path, const std::function<bool(TextFileWriter&)>& write,
                  const std::string& viewer);
// Shows a plot file already written at path as ShowPlotFile does.
void ViewPlotFile(const std::string& path, const std::string& viewer);

// Prints a report on printer (the current printer when not given); a failed report is discarded,
// so that the next Print makes a document of its own. False after an error (reported).
bool PrintGuarded(const std::function<void(platform::Printer&)>& print);
bool PrintGuarded(platform::Printer& printer, const std::function<void(platform::Printer&)>& print);

// A window's activation: on the first showing, and on every activation but the one that follows a
// message box of the window, and none while it calculates.
class ActivationWatch {
 public:
  // For QWidget::event: true when the window is to run its activation now.
  bool Event(const QEvent* event, bool running);
  // For QWidget::showEvent: true on the first showing.
  bool Shown();

 private:
  bool skip_ = false;
  bool shown_ = false;
};

}  // namespace frame
