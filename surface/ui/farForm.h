// farForm: the far-field window for rivers (transverse mixing, longitudinal advection), estuaries,
// small lakes (impoundment and box model) and oceans.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "surface/core/farfield.h"
#include "surface/core/montecarlo.h"
#include "platform/arraystore.h"
#include "surface/ui/family.h"
#include "surface/ui/modelwindow.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace platform {
class DataGrid;
}
namespace frame {
class PictureBox;
struct MonteCarloWindowSetup;
class TextFileWriter;
}  // namespace frame

class QVBoxLayout;

namespace surface::ui {

class farForm : public SurfaceWindow, public PanelRows<17> {
  Q_OBJECT
 public:
  // The window's load on CurrentFarFieldModel.
  explicit farForm(QWidget* parent = nullptr);
  ~farForm() override;

  QGroupBox* farElastic = nullptr;
  QGroupBox* RiverDataElastic = nullptr;
  QGroupBox* BoxVsElastic = nullptr;
  QGroupBox* solutionPanel = nullptr;
  QGroupBox* sourceDimensionsPanel = nullptr;
  QGroupBox* boxSolutionPannel = nullptr;
  std::array<QRadioButton*, 4> Solution{};
  std::array<QRadioButton*, 3> SourceDimensions{};  // 1..2
  std::array<QRadioButton*, 4> boxSolution{};
  QGroupBox* ResultVSElastic = nullptr;
  std::array<QGroupBox*, 3> ResultPanel{};
  std::array<QLineEdit*, 2> ResultTextBox{};
  std::array<QLabel*, 3> UnitLabel{};
  QLabel* ConcLabel = nullptr;
  QLabel* PointLabel = nullptr;
  // The box-model lists, one row per tributary or source; the stores hold the cell texts.
  platform::DataGrid* inflowTG = nullptr;
  platform::DataGrid* OutflowTG = nullptr;
  platform::DataGrid* ExternalTG = nullptr;
  platform::ArrayStore InflowTDBData;
  platform::ArrayStore OutflowTDBData;
  platform::ArrayStore ExternalTDBData;

  // The Water Body menu, its Rivers and its Small Lakes submenus by index.
  enum WaterBodyItem : int { kRivers = 10, kEstuaries = 20, kLakes = 30, kOceans = 40 };
  enum RiversItem : int { kTransverseMixing = 10, kLongitudinalAdvection = 20 };
  enum LakesItem : int { kSmallImpoundment = 10, kBoxModel = 20 };
  QAction* menuWB(int index) const { return frame::FindItem(menuWB_, index); }
  QAction* menuRivers(int index) const { return frame::FindItem(menuRivers_, index); }
  QAction* menuLakes(int index) const { return frame::FindItem(menuLakes_, index); }
  QMenu* mnuWB = nullptr;

  // Window procedures.
  void SetHelpContextID(const std::string& model);
  void markChanged();
  void markUnchanged();
  void setResultsMenu();
  void setResultVSElastic(const std::string& model);
  void showStoredResult();
  void showMonteCarloMode();
  void resetPanelBackColors();
  void selectModelMenu();
  void layoutModel(FarModel model);
  // The rows, captions and units of each model, as layoutModel lays them out.
  void layoutTransverse();
  void layoutLongitudinal();
  void layoutEstuary();
  void layoutOceans();
  void layoutSmallLakes();
  void layoutBox();
  void displayData();
  void holdDataSet();
  // The input check with its message (Generate asks it too).
  bool dataisOK();
  bool outputDataIsOK();
  void showRangeConstant(int k);
  void initBoxGrids();
  void showStoredBoxLists();
  void rebuildBoxGrids();
  void readBoxGrids();
  void resizeBoxList(int k);
  bool isMonteCarloInput(int k) const;
  // A shown row of the current model holds a Monte Carlo marker (the mode indicator and the run).
  bool hasMonteCarloInput() const;
  // The regular plots divide by the initial concentration: false, with a message naming the row,
  // when it is zero.
  bool plotDivisorIsOK();
  void initMCForm(frame::MonteCarloWindowSetup& setup);

  // Commands.
  void MenuWaterBodyClick(FarModel model);
  void SolutionClick(int option);
  void SourceDimensionsClick(int option);
  void BoxSolutionClick(int option);
  void MenuFileClick(int index);
  void MenuResultsClick(int index);
  void MenuMCClick(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // The skeleton's phases.
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void WritePlot(frame::TextFileWriter& file, const std::string& viewer) override;
  void PrintReport(platform::Printer& printer) override;
  // The model of a file opened: laid out, shown, its mode and result panels; then its help.
  void ShowData() override;
  void Opened() override { SetHelpContextID(State().CurrentFarFieldModel); }
  void FocusInput(int focus) override;
  std::optional<ModelResult> CurrentResult() const override;
  void InputsChanged() override { setResultsMenu(); }
  void CalculationEnded(frame::RunEnd end) override;
  bool CloseAllowed() override;
  // Monte Carlo > Generate: the rows checked, their markers back to base values and held, the
  // window set up; after it the statistics into rows 0..13 (the count rows 14 to 16 take none) and
  // the working set into the store.
  std::optional<frame::MonteCarloWindowSetup> MonteCarloSetup() override;
  void PutBackStatistics() override;
  void MonteCarloEnded() override { showMonteCarloMode(); }
  std::string MonteCarloInputTexts() const override { return RowTexts(*this, kGenerateRowsLast); }

 private:
  static constexpr int kGenerateRowsLast = 13;
  void BuildWindow();
  void BuildMenus(QMenuBar* bar);
  void PrintBoxModelLists(platform::Printer& printer);
  void SetRow(int k, const std::string& caption, const std::string& unit, bool visible, bool range = false);
  void FillGrid(platform::DataGrid* grid, int rows);
  FarModel Current() const;
  std::string OptionCaption() const;
  // The hint of row k's text box on the hint line.
  static const char* RowHint(int k);
  // The title of the model shown, with its data file's name.
  void ShowTitle();

  frame::MenuArray menuWB_, menuRivers_, menuLakes_;
  bool monteCarloRun_ = false;  // the run under way draws Monte Carlo terms
  std::array<std::string, kRows> focusText_{};
  // The rows' event handling: the surface windows' one (RowEvent), with this window's look and hints.
  RowEventHooks RowHooks();
  RowEventHooks rowHooks_ = RowHooks();
  bool centred_ = false;
  void FitHeight();
  // The window's parts, as BuildWindow puts them together.
  QGroupBox* AddInputRow(int k, QWidget* parent);
  void BuildRiverPanel(QVBoxLayout* main);
  void BuildBoxPanel(QVBoxLayout* main);
  void BuildResultArea(QVBoxLayout* main);
};

}  // namespace surface::ui
