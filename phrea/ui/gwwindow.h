// The groundwater program's model window: the skeleton with the program's options, its unit
// labels, help contexts and Monte Carlo window interface, its menus, status line and model
// heading, the helpers and box checks its windows share, and File > Open of a groundwater model on
// the skeleton's all-or-nothing route.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QString>

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QMenuBar;
class QVBoxLayout;

namespace platform {
class DataGrid;
class FlexGrid;
class Form;
}

#include "frame/modelwindow/modelwindow.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/ranges.h"
#include "phrea/core/validation.h"
#include "phrea/ui/uistate.h"

namespace phrea::ui {

// The skeleton's options every groundwater window shares: the program's calculation state, the
// Calculate hint, F7 whatever shift keys are held, every edit marks the model (also while a file
// loads), a close waits for a run's end, no focus move after a refusal its check showed, and the
// results' plot shows the model the run used.
// helpContextId 0 leaves the window to set its own.
frame::ModelWindow::Options GroundwaterWindowOptions(int helpContextId = 0);

class GroundwaterWindow : public frame::ModelWindow,
                          public UnitLabels,
                          public HelpContextTarget,
                          public montecarlo::MonteCarloModelWindow {
  Q_OBJECT
 public:
  explicit GroundwaterWindow(Options options, QWidget* parent = nullptr);

  // The menu arrays (Menu(id)) under the indexes the commands switch on: the bar's menus and
  // commands (the time-varying window's menuMain), File, Results, the units and Monte Carlo.
  enum MenuId { kBar = 0, kFile, kResults, kLength, kTime, kConc, kMonteCarlo };
  QAction* mnuFile(int index) const { return Item(kBar, index); }
  QAction* menuMain(int index) const { return Item(kBar, index); }
  QAction* menuFile(int index) const { return Item(kFile, index); }
  QAction* menuResults(int index) const { return Item(kResults, index); }
  QAction* menuLength(int index) const { return Item(kLength, index); }
  QAction* menuTime(int index) const { return Item(kTime, index); }
  QAction* menuConc(int index) const { return Item(kConc, index); }
  QAction* menuMonteCarlo(int index) const { return Item(kMonteCarlo, index); }

  // The model heading: the kind labels (the time-varying window has no aquifer or contaminant
  // label) and the header boxes with their captions (0 TITLE, 1 AUTHOR, 2 COMMENT).
  QLabel* ModelE() const { return modelE_; }
  QLabel* AquiferE() const { return aquiferE_; }
  QLabel* ContaminantE() const { return contaminantE_; }
  QPlainTextEdit* TitleTB() const { return headerLines_[0].box; }
  QPlainTextEdit* AuthorTB() const { return headerLines_[1].box; }
  QPlainTextEdit* CommentsTB() const { return headerLines_[2].box; }
  QLabel* HeaderLabel(int which) const { return headerLines_[static_cast<size_t>(which)].label; }

  // Unit words of the Length (10 ft, 20 inch, 30 m, 40 cm) and Time (10 yr, 20 day, 30 hr, 40 sec)
  // menu items; "" for another index.
  static std::string LengthUnitText(int index);
  static std::string TimeUnitText(int index);
  // A menu caption compared as a stored unit: without its first "&", in lower case.
  static std::string UnitKey(const std::string& caption);

  // The status-line hint of a model window's input area.
  static constexpr const char* kCalculateHint = " Please press Calculate before viewing the Results.";

  // The text of the point box of a range (the reports print it too): its constant in the format of
  // its magnitude, in the classic print layout when printLayout is set (the focus-out form);
  // nothing for a blank range, and nothing for a text that gives no grid yet (an unfinished range,
  // a number beyond the double range, more points than a grid holds): stored text is shown as it
  // stands, never refused on display.
  static std::string PointBoxText(const std::string& range, bool printLayout = false);
  // The heading of the point group: "Monte Carlo Computed at" when the kind's Monte Carlo rule
  // has Calculate! run the draws.
  static void ShowComputedAtHeading(QLabel* heading, bool monteCarlo);
  // The point box of a model shown: the range's point, or the stored point when the range cannot
  // be read (a cell beyond the range keeps the point its file holds).
  static std::string ShownPoint(const std::string& range, const std::string& stored);

  // The checks of a box the user leaves, each showing its own message.
  // The range's RangeFormatMessage in an "Input Error" box (exclamation, OK); false when shown.
  static bool CheckRangeFormat(const std::string& text, const std::string& name);
  // A range box: the format message ("Input Error"), or the overflow message naming the box
  // ("Overflow"); true when the text gives a grid.
  static bool CheckRangeBox(const std::string& text, const std::string& caption);
  // The "Improper input value" text of a typed count outside 1 to 32767, quoting what was typed;
  // subject: "The number of chemicals" or "The value of Superposition Index".
  static std::string CountRangeMessage(const std::string& typed, double value, const std::string& subject);
  // A count box: the count, or nothing after its message (a text that is no number is "not
  // correct" naming caption; a count below 1 or above 32767, beyond the double range too, is an
  // improper value).
  static std::optional<int> CheckCountBox(const std::string& text, const std::string& caption,
                                          const std::string& subject);

  // HelpContextTarget: the skeleton's help context.
  void SetHelpContextId(int id) override { frame::ModelWindow::SetHelpContextId(id); }

  // The menus' commands by item index.
  virtual void MenuFileClick(int index) = 0;
  virtual void MenuResultsClick(int index) = 0;
  virtual void MenuMonteCarloClick(int index) = 0;
  virtual void MenuLengthClick(int index) = 0;
  virtual void MenuTimeClick(int index) = 0;
  virtual void MenuConcClick(int index) { (void)index; }
  // Help: the help of the model's context, from the suite folder.
  virtual void HelpClick();

  // MonteCarloModelWindow: the mode button's caption.
  void SetMonteCarloIndicator(const std::string& caption) override;

 protected:
  // Esc closes the window as its close box does (the save question, a run going on).
  void reject() override { close(); }

  // Caption of the main window's file-name panel.
  void SetFilenamePanel(const std::string& text);
  // A focus event of window activation or of a pop-up menu: no entry into or exit from a box.
  static bool IgnoredFocusReason(QEvent* event);
  // The input area in a frameless scroll area that asks for the area's whole size: a window that
  // does not fit the screen scrolls its inputs while its status line and Stop button, laid out
  // outside the area, stay in view.
  QWidget* ScrollingInputArea(QWidget* inputs);
  // The window sized to its layout's size, bounded by the available screen, and centred.
  void FitToScreen();
  // A multi-line header box (TITLE, AUTHOR, COMMENT), two whole lines of its font tall, that shows
  // whole lines in every scroll position: a wrapped line is never cut.
  static QPlainTextEdit* NewHeaderTextBox(QWidget* parent);
  // The look of a grid's captioned panel: idle an inset bevel and a black caption, focused a
  // raised bevel and a pure blue caption, switched as the grid gets and loses the focus.
  static void ShowGridFocus(platform::DataGrid* grid, QGroupBox* panel);
  // An input grid whose cells show one line, clipped at the cell's edge: a Monte Carlo marker
  // shows its "Monte Carlo" and never the tail that its blanks push out of sight.
  static void ShowCellsOnOneLine(platform::DataGrid* grid);
  // The two columns of a chain's result grid share its width, whatever the grid's size and
  // whether its scroll bar shows.
  static void SplitResultColumns(platform::FlexGrid* grid);
  // The status-line hint of the Monte Carlo indicator showing indicator ("Monte Carlo" or "Regular").
  static QString MonteCarloIndicatorHint(const QString& indicator);
  // The point count of a range box's text as it is stored with the model, and its constant: 0 for
  // a range still being typed or too long for a grid, so that it never blocks Save, Print or Exit
  // (Calculate! validates it first).
  static int16_t StoredRangePoints(const std::string& range, double& constant);
  // Runs the focus-out handler of box. leave checks the text before it changes anything and
  // returns false after its message when the box is to keep its text; an error it raises is
  // reported. Either way the box gets the focus back, on its tab page, once the focus move that
  // left it is over.
  static void LeaveBoxGuarded(QLineEdit* box, const std::function<bool()>& leave);
  // The close (File > Exit, the close box, Esc): hold stores the window's texts in the model, then
  // the save question follows. A text that cannot be stored is reported and the window stays. True
  // when the window may close (the model is then unchanged, DataState 0).
  bool CloseAfterSaveQuestion(const std::function<void()>& hold);
  // "Results Not Updated": true when the user goes on.
  static bool AskResultsNotUpdated();

  // The menu bar of the saturated and unsaturated windows: File (10..70, New hidden), Calculate!,
  // Results (Graph, View), Units (Length, Time, Concentration; Inches and Hours checked), Monte
  // Carlo (Generate F2; Graph and View hidden, with their keys when viewKeys) and Help.
  void BuildModelMenus(QMenuBar* bar, bool viewKeys);
  // The unit items 10..40 of menu id (separated: a separator at 25), checked by their commands.
  void AddUnitItems(QMenu* menu, int id, const std::vector<const char*>& captions, bool separated,
                    const std::function<void(int)>& click);

  // The status line under the inputs: the mode button (its caption and width when modeCaption is
  // given) tracking the mouse for its hint, the File items saveItems the edits turn off, and the
  // inputs and the bar's items lockedBar locked during a run.
  void AddStatusLine(QVBoxLayout* outer, QWidget* inputs, const char* modeCaption, const std::vector<int>& saveItems,
                     const std::vector<int>& lockedBar);
  // The hints of form's boxes shown on the status line.
  void ShowHintsOf(platform::Form* form);

  // File of the saturated and unsaturated windows: 20 Open (the files of FileChooser), 30 Save, 40
  // Save As, 45 New (the model reset, then NewModelShown), 50 Print (PrintCommand), 60 Print Setup,
  // 70 Exit.
  void FileCommand(int index);
  virtual int FileChooser() const { return 1; }
  virtual void SetWindowCaptionFromPath() {}
  virtual void NewModelShown() {}
  virtual void PrintCommand() { Print(); }

  // Header line k (0 Title, 1 Author, 2 Comments) added to texts and kept as the window's: the blue
  // caption ("TITLE:" ...) and its box, whose edits leave an unchanged model's results in place
  // (state 2).
  struct HeaderLine {
    QLabel* label = nullptr;
    QPlainTextEdit* box = nullptr;
  };
  HeaderLine AddHeaderLine(QWidget* header, QVBoxLayout* texts, int k);
  // The heading row of the single-chemical and time-varying windows in parent: the kinds area
  // ("vsElastic1", its labels added by addKinds) beside the header lines, whose labels this window
  // filters and whose boxes always show their scroll bar.
  QWidget* BuildHeadingRow(QWidget* parent, const std::function<void(QWidget* area, QVBoxLayout* kinds)>& addKinds);
  // A click on header line which's caption: its text in the note pad; a text changed there is a
  // change of the model, as typing is (its results stay: state 2).
  void HeaderLabelClick(int which);

  // The model heading shown: the model's name ("Not Defined" for none), the window caption and the
  // main window's file-name panel, its kinds, its title, author and comments, and its time and
  // length units chosen in the Units menu (as the items' commands choose them).
  void ShowModelHeading(ModelData& model);
  // The heading into the model: the name, the kinds the labels show, the header boxes' texts and
  // the checked time and length units.
  void HoldModelHeading(ModelData& model) const;

  // File > Open of a file the chooser offers (0 every kind of the family, 1 single chemical, 2
  // chain); with requiredModel a file of another model is refused before it is read.
  bool OpenModelFile(int chooser, const std::string& requiredModel = {});
  // The window's boxes and grids into the model before it is kept for a failed open.
  virtual void HoldShownModel() { HoldData(); }

  // Results > Graph ("Charvo") or View ("Numbers") of the regular results, or of the Monte Carlo
  // draws (the model held first; "No Monte Carlo Output Data!" without them): the skeleton's
  // ShowPlot with WritePlot writing the kind asked for.
  void ShowResultsPlot(const std::string& viewer);
  void ShowMonteCarloPlot(const std::string& viewer);
  // The regular and the Monte Carlo plot, written by the drivers' writers into the plot file.
  virtual void WriteResultsPlot(frame::TextFileWriter& file) = 0;
  virtual void WriteMonteCarloPlot(frame::TextFileWriter& file) = 0;

  void WritePlot(frame::TextFileWriter& file, const std::string& viewer) override;
  std::string PlotPath() const override;
  bool OpenAllowed() override;
  std::function<void()> KeepModel() override;
  std::optional<frame::InputRefusal> OpenRefusal() override;

 protected:
  QLabel* modelE_ = nullptr;
  QLabel* aquiferE_ = nullptr;
  QLabel* contaminantE_ = nullptr;
  // The header boxes set by AddHeaderLine (or by a window that lays its header out itself).
  std::array<HeaderLine, 3> headerLines_{};

 private:
  bool monteCarloPlot_ = false;
};

// The first of boxes (those shown) holding a number beyond the double range, refused naming it.
std::optional<frame::InputRefusal> FirstNumberBeyondRange(const WindowBoxes& boxes);
// The same for the boxes of a saturated model (its ranges aside: they show as typed); nothing for
// other models.
std::optional<frame::InputRefusal> UnshowableSaturatedValue(const ProgramState& state);

}  // namespace phrea::ui
