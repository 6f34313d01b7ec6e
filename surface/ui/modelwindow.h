// The surface words over the model-window skeleton (frame/modelwindow): the input rows and how
// they answer clicks and keys, the File, Results and Monte Carlo menus, the File commands, the
// Monte Carlo generate road, the results checks, the head and rows of the printed reports, and the
// skeleton as the three surface windows configure it (SurfaceWindow).
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/textfile.h"
#include "frame/modelwindow/modelwindow.h"
#include "frame/modelwindow/run.h"
#include "surface/core/montecarlo.h"
#include "surface/core/nearfield_plot.h"
#include "surface/ui/family.h"

class QAction;
class QCloseEvent;
class QDialog;
class QHBoxLayout;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QObject;
class QPushButton;
class QWidget;

namespace frame {
class PictureBox;
struct MonteCarloWindowSetup;
}
namespace platform {
class Printer;
}

namespace surface::ui {

// ---- input rows

// Input row k: a captioned panel with its text box and unit label, all three watched by filter.
// The text turns red while it holds marker, else black.
QGroupBox* MakeInputRow(QWidget* parent, int k, QObject* filter, const QString& marker, QLineEdit*& box,
                        QLabel*& unit);

// Input row k with its caption as a label left of the box, for captions of two lines: a raised
// panel with the caption "RiverDataCaption_<k>", a box of fixed width and the unit label, all four
// watched by filter. The box is coloured as above.
QFrame* MakeLabelledInputRow(QWidget* parent, int k, QObject* filter, const QString& marker, QLabel*& caption,
                             QLineEdit*& box, QLabel*& unit);

// The one handling of a surface window's input-row events; the hooks get the row k. A click on a
// row is InputRowClick's; the box entered shows the row's look and remembers its text, a marked
// (read-only) box shows red and passes the focus on; a box left takes its look back, and a text
// changed meanwhile makes the shown result stale; Enter moves on, a typed key marks the change.
struct RowEventHooks {
  std::function<QLineEdit*(int k)> box;
  std::function<std::string(int k)> caption;       // for the read-only message
  std::function<bool(int k)> readOnly;              // a marked row
  std::function<void(int k, bool focused)> paint;   // the entered row's look, and back
  std::function<std::string*(int k)> focusText;     // where the text at entry is kept (null: not kept)
  std::function<void(int k)> changedOnLeave;        // an unmarked box left with another text
  std::function<void(int k)> afterLeave;            // every focus-out of the box
  std::function<void(int k)> afterEnter;            // every focus-in of the box
  std::function<bool(QObject* watched, int k)> hovered;  // the mouse over the row: true when used up
  std::function<void()> edited;                     // a key that changes the text
  bool markedFocusUsedUp = false;                   // the focus-in of a marked box is used up
  bool panelClickUsedUp = false;                    // a click on the panel or label is used up
};

// The rows 0..N-1 of captioned panels: group boxes titled with the caption (near-field and
// far-field windows), or with Panel = QFrame raised panels that show it in a label (sediment).
template <int N, typename Panel = QGroupBox>
class PanelRows : public InputRowAccess {
 public:
  static constexpr int kRows = N;
  static constexpr bool kCaptionLabels = std::is_same_v<Panel, QFrame>;
  std::array<Panel*, N> RiverDataPanel{};
  std::array<QLabel*, N> RiverDataCaption{};  // the caption labels of QFrame panels
  std::array<QLineEdit*, N> riverDataTextBox{};
  std::array<QLabel*, N> riverDataLabel{};

  // The caption as set: a label shows a carriage return in it as a line break.
  std::string Caption(int k) const override {
    if constexpr (kCaptionLabels) {
      QString text = RiverDataCaption[At(k)]->text();
      text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
      return text.toStdString();
    } else {
      return RiverDataPanel[At(k)]->title().toStdString();
    }
  }
  void SetCaption(int k, const std::string& caption) {
    QString text = QString::fromStdString(caption);
    if constexpr (kCaptionLabels) {
      text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
      RiverDataCaption[At(k)]->setText(text);
    } else {
      RiverDataPanel[At(k)]->setTitle(text);
    }
  }
  std::string Text(int k) const override { return riverDataTextBox[At(k)]->text().toStdString(); }
  void SetText(int k, const std::string& text) override {
    riverDataTextBox[At(k)]->setText(QString::fromStdString(text));
  }
  // The row is not hidden itself; its container may be (the far-field window's other panel), so a
  // window that keeps two panels of rows asks which rows belong to the model shown.
  bool Visible(int k) const override { return !RiverDataPanel[At(k)]->isHidden(); }
  // The row hooks every window shares: the box, its caption, the marker that makes it read only.
  RowEventHooks PanelRowHooks() {
    RowEventHooks h;
    h.box = [this](int k) { return riverDataTextBox[At(k)]; };
    h.caption = [this](int k) { return Caption(k); };
    h.readOnly = [this](int k) { return riverDataTextBox[At(k)]->text().contains(QStringLiteral("Monte Carlo")); };
    return h;
  }
  // The entered row's box and unit label in blue, and back.
  void PaintBoxAndUnit(int k, bool focused) {
    riverDataLabel[At(k)]->setStyleSheet(focused ? QStringLiteral("color: blue") : QString());
    riverDataTextBox[At(k)]->setStyleSheet(focused ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
  }
  // The focus into row k's box (nothing for a k beyond the rows).
  void FocusRow(int k) {
    if (k >= 0 && k < N) riverDataTextBox[At(k)]->setFocus();
  }

 protected:
  ~PanelRows() override = default;
  Panel* MakeRow(QWidget* parent, int k, QObject* filter, const QString& marker) {
    const size_t i = At(k);
    if constexpr (kCaptionLabels)
      return RiverDataPanel[i] = MakeLabelledInputRow(parent, k, filter, marker, RiverDataCaption[i],
                                                      riverDataTextBox[i], riverDataLabel[i]);
    else
      return RiverDataPanel[i] = MakeInputRow(parent, k, filter, marker, riverDataTextBox[i], riverDataLabel[i]);
  }
  // The row of a panel, caption, box or unit label; -1 for anything else.
  int RowOf(const QObject* object) const {
    if (object == nullptr) return -1;
    for (size_t k = 0; k < static_cast<size_t>(N); ++k)
      if (object == RiverDataPanel[k] || object == RiverDataCaption[k] || object == riverDataTextBox[k] ||
          object == riverDataLabel[k])
        return static_cast<int>(k);
    return -1;
  }
  static size_t At(int k) { return static_cast<size_t>(k); }
};

// The one title form of the surface model windows: "<family> (<place>)", and with a data file
// "<family> (<place> \u2014 <file name>)".
std::string ModelWindowTitle(const std::string& family, const std::string& place, const std::string& path);

// "Monte Carlo selected values for <caption> are read only. ..."
void ShowReadOnlyMessage(const std::string& caption);

// False, with a message naming the row, when a shown row first..last holds a comma: the data files
// separate their items by commas, so an input text cannot hold one. focus(k) is called for the row.
bool NoCommaInRows(const InputRowAccess& rows, int first, int last, const std::function<void(int)>& focus);

// A click on row k's box (watched == box) or on its panel or label: a row with a Monte Carlo
// marker says it is read only (the box with the caption trimmed), an unmarked panel hands the
// focus to its box. True for a click on the panel or label.
bool InputRowClick(QObject* watched, QLineEdit* box, const std::string& caption);

// A key typed into an input box, after ModifierKeyDown is set and the numeric key filter ran.
enum class InputKey {
  Other,    // no character (navigation, editing)
  Next,     // Enter: the focus moves on, the key is used up
  Typed,    // a character that passes: the inputs changed
  Dropped,  // a character the filter drops: the inputs changed, the key is used up
};
InputKey ReadInputKey(QKeyEvent* key);


// ---- menus and save state

// ---- calculation

// The skeleton's run, progress and close during a run.
using frame::ProgressOrStop;
using frame::RunCalculation;

// ---- results

// Graph (kMonteCarloGraph) and View (kMonteCarloView) of results: fits (results of the current
// ranges) and a graph type.
bool OutputCanBeShown(bool fits, int index);
// The visible rows 0..count-1 with their units, as plot files and reports take them.
std::vector<PlotRow> ShownRows(const InputRowAccess& rows, const std::vector<const QLabel*>& units);

// ---- File menu

// The File menu's item indexes.
enum FileItem : int {
  kFileOpen = 10,
  kFileSave = 30,
  kFileSaveAs = 40,
  kFileClose = 45,
  kFilePrint = 50,
  kFilePrinterSetup = 60,
  kFileExit = 70,
};

// The Results and Monte Carlo menus' item indexes.
enum ResultsItem : int { kResultsGraph = 10, kResultsSeparator = 15, kResultsView = 20 };
enum MonteCarloItem : int { kMonteCarloGenerate = 10, kMonteCarloSeparator = 15, kMonteCarloGraph = 20, kMonteCarloView = 30 };

// The window's side of the File commands (FileItem). Unset hooks do nothing.
struct FileCommandRoad {
  CommonDialog* dialog = nullptr;
  std::string family;
  std::string* model = nullptr;                             // the window's current model key
  std::function<std::string(const std::string&)> fileName;  // the model's data file
  std::function<void()> prepare;                            // before every command but Open
  std::function<void()> hold;                               // window into model data (Save, Exit)
  std::function<bool()> checkSave;                          // before a save: false refuses it
  std::function<void(const std::string& path)> remember;    // the file of the current model
  std::function<void()> markSaved;
  std::function<void(bool saved, const std::string& path)> afterSave;
  std::function<void(bool closed)> afterClose;
  std::function<void()> print;
  std::function<void()> leave;  // Exit after the save question
  bool tellNotSaved = true;     // "File Not Saved." after a failed save
};
// Save, Save As, Close, Print, Printer Setup and Exit (Open is SurfaceWindow::FileCommand's).
void RunFileCommand(int index, const FileCommandRoad& road);

// ---- Monte Carlo

// The texts of rows 0..last, one a line: what a Generate may write.
std::string RowTexts(const InputRowAccess& rows, int last);

// ---- printed report

// Title centred in bold 14 point, then in 12 point the description (when given) and "File: " with
// the upper-case path; leaves 10 point.
void PrintReportHead(platform::Printer& printer, const std::string& title,
                     const std::optional<std::string>& description, const std::string& file);
// Print column n of the line (Printer::Tab), or a blank when the line already reaches past it: a
// long text does not push what follows it onto a line of its own.
void PrintColumn(platform::Printer& printer, int column);
// caption + ":", the value ("Monte Carlo" for a marked text) and the unit.
void PrintReportRow(platform::Printer& printer, const std::string& caption, const std::string& text,
                    const std::string& unit);

// ---- the skeleton as the surface windows have it

// A surface model window: the skeleton with the surface options (the status line " Computation
// Status:" and "&Stop", the edits of a data file being loaded not counted, the save items on only
// after a calculation that followed a change), the File, Results and Monte Carlo menus with
// Calculate!, the mode button and the common dialog.
class SurfaceWindow : public frame::ModelWindow {
 public:
  QAction* menuFile(int index) const { return Item(kFileMenu, index); }
  QAction* menuResults(int index) const { return Item(kResultsMenu, index); }
  QAction* menuMC(int index) const { return Item(kMonteCarloMenu, index); }
  QAction* menuCalculate = nullptr;
  QMenu* mnuFile = nullptr;
  QMenu* mnuResults = nullptr;
  QMenu* mnuMC = nullptr;
  frame::StatusPanel* HELPpANEL = nullptr;  // the skeleton's hint panel (HelpPanel), by the surface name
  CommonDialog CMDialog1;

  // Calculate!: the skeleton's phases.
  void MenuCalculateClick() { Calculate(); }

 protected:
  // The menu arrays: the File, Results and Monte Carlo menus; a window numbers its own from kOwnMenu.
  enum MenuId : int { kFileMenu, kResultsMenu, kMonteCarloMenu, kOwnMenu };

  SurfaceWindow(int helpContextId, const QString& hint, QWidget* parent);

  // The File menu (printerSetup: the caption of item kFilePrinterSetup).
  void BuildFileMenu(QMenuBar* bar, const char* printerSetup, const std::function<void(int)>& click);
  // Calculate! on the bar.
  void BuildCalculate(QMenuBar* bar);
  // The Results menu (Graph 10, View 20; resultsSeparator: a separator 15 between them) and the
  // Monte Carlo menu (Generate 10 on F2, Graph 20 and View 30 hidden; monteCarloSeparator: with
  // the hidden separator 15).
  void BuildResultsMenus(QMenuBar* bar, bool resultsSeparator, bool monteCarloSeparator,
                         const std::function<void(int)>& results, const std::function<void(int)>& monteCarlo);
  // Help on the bar (F1 is the skeleton's, from any control).
  void BuildHelp(QMenuBar* bar);
  // The mode button's hint and look.
  void ShowModeButton(bool flat);
  // While a calculation runs: the panel of the inputs and these menus are off (Calculate! too).
  void LockWhileRunning(QWidget* panel, const std::vector<QMenu*>& menus);

  // The File road's common part: the dialog, family, model key, file name and the Exit.
  FileCommandRoad FileRoad(const char* family, std::string& model, std::string (*fileName)(const std::string&));
  // A File command (FileItem) on road. Open is the skeleton's, all or nothing: after the save
  // question the file of the window's family is read (the road's markSaved and remember follow),
  // then shown (ShowData: the window lays out and shows the file's model) and taken (Opened).
  // When the read fails nothing changes; when the showing fails, the model, the display, the
  // title and the save state kept before come back and the cause is shown.
  void FileCommand(int index, const FileCommandRoad& road);

  // Results > Graph or View: false, with its message, while the inputs changed after the last
  // calculation or the model has no results.
  bool ResultsShowable(const std::string& modelName);

  // The result state of the window's current model; nothing when it shows no model.
  struct ModelResult {
    bool& stale;
    const std::string& kind;
  };
  virtual std::optional<ModelResult> CurrentResult() const = 0;
  // The input check of the current model (Validate), its refusal shown: false when refused.
  bool InputsAccepted();
  // Results > Graph (kResultsGraph) or View: the Monte Carlo menu's Graph or View (monteCarlo)
  // once ResultsShowable passes.
  void ResultsCommand(int index, const std::string& modelName, const std::function<void(int)>& monteCarlo);
  // Before a save: no shown row first..last of rows holds a comma (the refused row gets the focus).
  bool SaveRowsHaveNoComma(const InputRowAccess& rows, int first, int last);
  // Results count while the model's are current and not blank.
  bool HasResults() const override;
  // A calculation that did not complete leaves the results of changed inputs "not updated":
  // marked stale, and blank() clears the shown result.
  void KeepUnfinishedRunStale(frame::RunEnd end, const std::function<void()>& blank);

  std::string PlotPath() const override;
  bool OpenAllowed() override;
  std::function<void()> KeepModel() override;
  // The window's row events, row k's (RowEventHooks): true when the event is used up.
  bool RowEvent(QObject* watched, QEvent* event, int k, const RowEventHooks& hooks);
  // A close that no run stops asks the save question (hold: the window's texts into the model).
  bool AskToClose(const char* family, const std::string& model, const std::function<void()>& hold);

 private:
  // The road of the File > Open under way.
  const FileCommandRoad* openRoad_ = nullptr;
};

}  // namespace surface::ui
