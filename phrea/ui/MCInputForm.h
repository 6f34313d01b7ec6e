// "Ground Water Model with Multiple Chemicals (Saturated)": the model window of a sequential
// first-order decay chain in a saturated aquifer, in one, two or three dimensions. The inputs live
// as text in State().ModelData and the chain in State().ChemicalArrays; the chemical and source
// grids are bound to the two program-wide stores below.
#pragma once

#include <QDialog>
#include <optional>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frame/modelwindow/modelwindow.h"
#include "phrea/ui/saturated_window.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/ranges.h"
#include "platform/arraystore.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QWidget;

namespace platform {
class DataGrid;
class FlexGrid;
class Form;
}  // namespace platform

namespace phrea::ui {

// Pages of the multi-chemical tab sets.
enum MCInputPage { kMCCoordinatesPage = 0, kMCChemicalPage = 1, kMCBoundaryPage = 2, kMCFieldPage = 3 };

class MCInputForm : public SaturatedWindow {
  Q_OBJECT

 public:
  explicit MCInputForm(QWidget* parent = nullptr);
  ~MCInputForm() override;

  // Controls (dimension 1..3).
  // Generate's first step: the base value in place of each box's and drawn cell's marker.
  void RestoreBaseValues(int dimension);
  QTabWidget* Tab(int dimension) const { return tabs_.at(static_cast<size_t>(dimension)); }
  platform::DataGrid* InputTG(int dimension) const { return sourceGrids_.at(static_cast<size_t>(dimension)); }
  platform::DataGrid* ChemicalInputTG(int dimension) const { return chemicalGrids_.at(static_cast<size_t>(dimension)); }
  platform::FlexGrid* ResultsGrid(int dimension) const { return resultGrids_.at(static_cast<size_t>(dimension)); }
  QLabel* Label5(int index) const override { return label5_.at(index); }


  // Window procedures.
  void setDisplay() override;
  void ShowModelData() override;
  void ShowPointResults();
  void holdDataSet() override;
  bool ValidateInput();
  void SendGWDataToTGData();
  void SendTGDataToGWData() override;
  void ClearMultiChemicalData();
  void ClearTGData(const std::string& model);
  void InitialResultMSFlexGrid(platform::FlexGrid* grid);
  void ShowResultsInMSFlexGrid(platform::FlexGrid* grid);
  void SetTGConcentrationUnit() override;
  void SetSourceGridTimeCaption();
  void MonteCarloDisplayStyle() override;
  void RefreshResultsMenu();
  // Rows of both stores follow the chemical count box of the dimension (as when it loses the focus).
  void CommitChemicalCount(int dimension);
  bool CheckChainMatrix();  // false when the chain cannot be decoupled

  // Commands.
  void MenuResultsClick(int index) override;
  void MenuMonteCarloClick(int index) override;
  void MenuLengthClick(int index) override;
  void MenuTimeClick(int index) override;
  void MenuConcClick(int index) override;
  void PanelClick(int dimension, int index);
  void UnitLabelClick(int dimension, int index);
  // Locks the time inputs of the source while its concentration is drawn from the simulation.
  void ShowMonteCarloState();

  // MonteCarloModelWindow
  platform::ArrayStore& SourceData() override { return MCSourceTDBData(); }
  platform::ArrayStore& ChemicalData() override { return ChemicalTDBData(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The skeleton's phases of Calculate! and the close.
  void PrintReport(platform::Printer& printer) override;
  void WriteResultsPlot(frame::TextFileWriter& file) override;
  void WriteMonteCarloPlot(frame::TextFileWriter& file) override;
  void Opened() override;
  void NewModelCleared() override;
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void FocusInput(int focus) override;
  void InputsChanged() override;
  void CalculationEnded(frame::RunEnd end) override;
  // The mode button generates only while Save As is on (a chain is loaded).
  void ModeClicked() override;
  // Monte Carlo > Generate: the chain checked, the boxes back to their base values and held, the
  // window set up by core; after it core's put-back into boxes and cells, then the Monte Carlo
  // state, the grids and the menus of a checked chain, the heading in any case.
  std::optional<frame::MonteCarloWindowSetup> MonteCarloSetup() override;
  void PutBackStatistics() override;
  void MonteCarloEnded() override;

 private:
  bool generateChecked_ = false;  // the Generate under way passed the chain's check
  void BuildWindow();
  QWidget* BuildHeader(QWidget* parent);
  QWidget* BuildTabSet(int dimension, QWidget* parent);
  void BuildPointResultGrid(int dimension, QTabWidget* tabs);
  void BuildChainGrids(int dimension, QTabWidget* tabs);
  void ConnectBoxes(int dimension);
  void Load();
  int ActiveDimension() const;
  int DimensionOfModelE() const override;
  void SetWindowCaptionFromPath() override;
  void FocusBox(int dimension, int index);
  std::optional<frame::InputRefusal> CheckInputs();
  bool SelectChemicalForGraph();
  bool ResultsMatchInputs();
  void PlotResults(const std::string& viewer) override;
  // The events of the header boxes and their captions (nothing for another object) and of a box.
  std::optional<bool> HeaderEvent(QObject* watched, QEvent* event);
  bool BoxEvent(QObject* watched, int dimension, int index, QEvent* event);
  void BoxGotFocus(int dimension, int index);
  // False after the message of a text the box cannot take: the box keeps the focus (LeaveBoxGuarded).
  bool BoxLostFocus(int dimension, int index);
  void SetBoxAppearance(int dimension, int index, bool focused);
  void ShowReadOnly(int dimension, int index);
  void PostTab();
  void ChangeGridTimeUnit(const std::string& oldUnit, const std::string& newUnit);

  QWidget* mainElastic_ = nullptr;
  std::array<QTabWidget*, 4> tabs_{};
  std::array<platform::DataGrid*, 4> sourceGrids_{};
  std::array<platform::DataGrid*, 4> chemicalGrids_{};
  std::array<platform::FlexGrid*, 4> resultGrids_{};
  std::map<int, QLabel*> label5_;
  std::map<QObject*, std::pair<int, int>> boxOf_, panelOf_, unitsOf_;
  std::map<QObject*, QString> moveHints_, clickHints_;  // help line texts by control
  void AddHint(QWidget* control, const char* text, bool onClick = false);
  std::string textOnFocus_;
  bool loading_ = true;
  bool chainChecked_ = true;
};

}  // namespace phrea::ui
