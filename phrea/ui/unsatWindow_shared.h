// The frame both unsaturated-zone windows share (unsatForm: one chemical; MCUnsatForm: a decay
// chain): menus, header, the Text1 boxes on the OneDimTab pages, the source table (and the chain's
// chemical grid and result grid), display and units, box behaviour, validation, Calculate!, results,
// Monte Carlo and the File commands. Every input lives as text in State().ModelData.
#pragma once

#include <QDialog>
#include <optional>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/modelwindow/modelwindow.h"
#include "phrea/ui/gwwindow.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/ranges.h"
#include "phrea/core/unsat/unsat.h"
#include "platform/arraystore.h"

class QAction;
class QKeyEvent;
class QMenuBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace frame {
class PictureBox;
}
namespace platform {
class DataGrid;
class Printer;
class FlexGrid;
class Form;
}  // namespace platform

namespace phrea::ui {

// Prints the inputs of the unsaturated model held by state (single chemical, or the decay chain when
// multiChemical) with the unit label captions by box index (Text1Units, "" without a label) and ends
// the document (the window's PrintReport, under the skeleton's print guard).
void PrintUnsatPages(const ProgramState& state, const std::vector<std::string>& unitCaptions, bool multiChemical,
                     platform::Printer& printer);
// The same under the print guard: on a failure the document is abandoned, the error reported, and
// the answer is false.
bool PrintUnsatReport(const ProgramState& state, const std::vector<std::string>& unitCaptions, bool multiChemical,
                      platform::Printer& printer);

// The program state's flag: the results held no longer belong to the inputs of the window.
bool& UnsatResultsOutdated();
bool& ChainUnsatResultsOutdated();

class UnsatWindow : public GroundwaterWindow {
  Q_OBJECT
 public:
  UnsatWindow(QWidget* parent, bool multiChemical);
  ~UnsatWindow() override;

  bool IsMulti() const { return multi_; }
  QLineEdit* Text1(int index) const;
  QGroupBox* Text1Panel(int index) const;
  QLabel* Text1Units(int index) const;  // nullptr without a label
  QLabel* LabelResult() const;
  // 0 the range format line, 1 the heading of the point boxes ("Computed at", "Monte Carlo Computed at").
  QLabel* Label5(int index) const { return label5_[index]; }
  QTabWidget* OneDimTab() const { return tab_; }
  platform::DataGrid* Input1TG() const { return sourceGrid_; }
  platform::DataGrid* ChemicalInput1TG() const { return chemicalGrid_; }
  platform::FlexGrid* grd1DResults() const { return resultGrid_; }
  QPlainTextEdit* HeaderBox(int which) const;  // 0 TitleTB, 1 AuthorTB, 2 CommentsTB
  QWidget* mainElastic() const { return mainElastic_; }
  // The tab page of each kind: Coordinates, Chemical Properties (chain), Boundary Conditions, Field.
  int CoordinatesPage() const { return 0; }
  int ChemicalPage() const { return multi_ ? 1 : -1; }
  int BoundaryPage() const { return multi_ ? 2 : 1; }
  int FieldPage() const { return multi_ ? 3 : 2; }

  // Menu items (GroundwaterWindow): mnuFile 10 File, 20 Calculate!, 30 Results, 35 Units, 40 Monte
  // Carlo, 50 Help.

  // Window procedures.
  void setDisplay();
  void ResetUnits();
  void holdDataSet();
  bool ValidateInput();
  bool ResultsMatchInputs();
  void SendTGDataToGWData();
  void SendGWDataToTGData();
  void SetResultPanel();
  void StripMonteCarloMarkers();
  void ShowChainPointResults();

  // Commands (Calculate! and Stop are the skeleton's).
  void MenuFileClick(int index) override;
  void MenuResultsClick(int index) override;
  void MenuMonteCarloClick(int index) override;
  void MenuLengthClick(int index) override;
  void MenuTimeClick(int index) override;
  void MenuConcClick(int index) override;
  void PanelClick(int index);

  // UnitLabels
  std::string UnitCaption(int array, int position) const override;
  void SetUnitCaption(int array, int position, const std::string& caption) override;
  // MonteCarloModelWindow
  std::string PanelCaption(int array, int index) const override;
  void SetBoxText(int array, int index, const std::string& text) override;
  platform::ArrayStore& SourceData() override;
  platform::ArrayStore& ChemicalData() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The skeleton's phases of Calculate! and the close.
  void HoldData() override;
  void HoldShownModel() override;
  void ShowData() override;
  void PrintReport(platform::Printer& printer) override;
  void WriteResultsPlot(frame::TextFileWriter& file) override;
  void WriteMonteCarloPlot(frame::TextFileWriter& file) override;
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void FocusInput(int focus) override;
  bool HasResults() const override;
  void InputsChanged() override { UpdateResultsMenu(); }
  void CalculationEnded(frame::RunEnd end) override;
  bool CloseAllowed() override;
  // Monte Carlo > Generate: the inputs checked, the markers back to base values and held, the
  // window set up by core; after it core's put-back and the results outdated by new draws, then the
  // heading, the result panel and the menus of a checked model.
  std::optional<frame::MonteCarloWindowSetup> MonteCarloSetup() override;
  void PutBackStatistics() override;
  void MonteCarloEnded() override;
  // What a Generate may write: the boxes but the Monte Carlo point (its check fills it), and the
  // source and chain cells.
  std::string MonteCarloInputTexts() const override;

 private:
  void BuildWindow();
  // The inflow grid; in the chain window also the chemical and the result grids, which take the
  // place of the point concentration and the superposition index.
  void SetupGrids();
  void SetupSourceGrid();
  void SetupChainGrids();
  void Load();
  void SetWindowCaptionFromPath() override;
  int FileChooser() const override;
  std::optional<frame::InputRefusal> OpenRefusal() override;
  void NewModelShown() override;
  void MarkUnitChange();
  void UpdateResultsMenu();
  bool RunSolution();
  bool UsesMonteCarlo();     // the run of Calculate! uses the Monte Carlo draws
  UnsatInputs Inputs() const;  // the boxes and the source table's headings for the checks
  int PageOfBox(int index) const;
  void PrepareChain();   // the chain's inputs from the window
  void DecoupleChain();  // the chain decoupled for the run (its messages shown)
  void InitialResultGrid();
  void ClearTGData();
  // Results > Graph or View of the regular results.
  void PlotResults(const std::string& viewer);
  bool SelectChemicalForGraph();
  // File > Print: a range no report can print refused naming its box, else the skeleton's Print.
  void PrintCommand() override;
  std::string ChangedBoxText(int index) const;

  // Box events.
  void BoxGotFocus(int index);
  // False after the message of a text the box cannot take: the box keeps the focus (LeaveBoxGuarded).
  bool BoxLostFocus(int index);
  bool BoxKeyPress(int index, QKeyEvent* event);
  void BoxClick(int index);
  void SetBoxLook(int index, bool focused);

  bool multi_;
  bool generateChecked_ = false;  // the Generate under way passed the input check
  std::unique_ptr<platform::Form> form_;
  QWidget* mainElastic_ = nullptr;
  QTabWidget* tab_ = nullptr;
  QLabel* headerLabels_[3] = {};
  QPlainTextEdit* headerBoxes_[3] = {};
  QLabel* label5_[2] = {};
  platform::DataGrid* sourceGrid_ = nullptr;
  platform::DataGrid* chemicalGrid_ = nullptr;
  platform::FlexGrid* resultGrid_ = nullptr;
  std::string focusValue_;
  bool runIncomplete_ = false;  // a run of the current Calculate! was stopped or failed
};

}  // namespace phrea::ui
