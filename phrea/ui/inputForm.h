// "Ground Water Model (Saturated)": the model window of one chemical in a saturated aquifer, in one,
// two or three dimensions. Every input lives as text in State().ModelData; the window shows it
// (ShowModelData) and copies its boxes back (holdDataSet) before it calculates, saves or closes.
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
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QWidget;

namespace platform {
class DataGrid;
class Form;
}  // namespace platform

namespace phrea::ui {

class inputForm;


class inputForm : public SaturatedWindow {
  Q_OBJECT

 public:
  explicit inputForm(QWidget* parent = nullptr);
  ~inputForm() override;

  // Whether the window shows results of the model it holds (the tests read it after a stop).
  bool HasResults() const override;

  // Controls. dimension: 1, 2 or 3 (Text1..., OneDimTab...).
  QLabel* LabelResult(int dimension) const;
  QTabWidget* Tab(int dimension) const;
  platform::DataGrid* InputTG(int dimension) const;
  QGroupBox* InputTGPanel(int dimension) const;
  QLabel* Label5(int index) const override;
  QWidget* MainElastic() const { return mainElastic_; }

  // Menu items (GroundwaterWindow): mnuFile 10 File, 20 Calculate!, 30 Results, 35 Units, 40 Monte
  // Carlo, 50 Help.

  // Window procedures.
  void setDisplay() override;
  void ShowModelData() override;
  void ShowPointAndResult();
  void enableResultsMenu();
  void showConcentrationKind();
  void holdDataSet() override;
  // Calculate!'s check of the inputs: the refusal shown and its input focused; false when refused.
  bool ValidateInput();
  void CreateMonteCarloStyles();
  void MonteCarloDisplayStyle() override;
  void SendGWDataToTGData();
  void SendTGDataToGWData() override;
  void CheckConcUnit(int index);
  void SetTGConcentrationUnit() override;
  void ChangeTDBGridUnits(const std::string& oldUnit, const std::string& newUnit);
  void SetTimeColumnHeading();
  bool ResultsMatchRanges();
  void PlotResults(const std::string& viewer) override;
  void RestoreBaseValues(const std::string& modelName);

  // Commands, as the menus, keys and buttons run them (Calculate! and Stop are the skeleton's).
  void MenuResultsClick(int index) override;
  void MenuMonteCarloClick(int index) override;
  void MenuLengthClick(int index) override;
  void MenuTimeClick(int index) override;
  void MenuConcClick(int index) override;
  void UnitLabelClick(int dimension, int index);
  void PanelClick(int dimension, int index);

  // MonteCarloModelWindow
  platform::ArrayStore& SourceData() override { return SourceTDBData(); }
  platform::ArrayStore& ChemicalData() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The skeleton's phases of Calculate!, Graph, View and the close.
  void PrintReport(platform::Printer& printer) override;
  void WriteResultsPlot(frame::TextFileWriter& file) override;
  void WriteMonteCarloPlot(frame::TextFileWriter& file) override;
  void Opened() override;
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void FocusInput(int focus) override;
  void InputsChanged() override { enableResultsMenu(); }
  void CalculationEnded(frame::RunEnd end) override;
  // Monte Carlo > Generate: the boxes back to their base values and held, the window set up by
  // core; after it core's put-back, then the concentration kind, the grids, the menus and the
  // heading follow (each step's error reported).
  std::optional<frame::MonteCarloWindowSetup> MonteCarloSetup() override;
  void PutBackStatistics() override;
  void MonteCarloEnded() override;

 private:
  struct BoxId {
    int dimension = 0;
    int index = -1;
  };

  void BuildWindow();
  QWidget* BuildHeader();
  QWidget* BuildTabSet(int dimension);
  void Load();

  int ActiveDimension() const;  // by ModelName, 0 for none of the three
  int DimensionOfModelE() const override;
  static int DimensionOfName(const std::string& name);
  void SetWindowCaptionFromPath() override;
  QString LengthUnitOf(int dimension) const;
  void ApplyChangedStateRule();
  void PostTab();

  // The events of the header boxes and their labels (nothing for another object), of the
  // controls that only show a hint (true), and of a box, its panel or its unit label.
  std::optional<bool> HeaderEvent(QObject* watched, QEvent* event);
  bool HintEvent(QObject* watched, QEvent* event);
  bool BoxEvent(BoxId id, QObject* watched, QEvent* event);

  // Box behaviour.
  void BoxChanged(BoxId id);
  void BoxGotFocus(BoxId id);
  // False after the message of a text the box cannot take: the box keeps the focus (LeaveBoxGuarded).
  bool BoxLostFocus(BoxId id);
  QWidget* PageOf(QWidget* widget) const;
  bool BoxKeyPress(QKeyEvent* event);
  void SetBoxAppearance(BoxId id, bool editing);
  void ShowReadOnly(BoxId id);
  bool IsMarked(BoxId id) const;

  // Validation: the failure actions.
  void FocusBox(int dimension, int index);
  void FocusGrid(int dimension);

  // Calculation.
  std::optional<frame::InputRefusal> CheckInputs();
  void ScaleBySourceSample(int32_t count);

  // File commands.

  QWidget* mainElastic_ = nullptr;
  std::array<QTabWidget*, 4> tabs_{};
  std::array<platform::DataGrid*, 4> grids_{};
  std::array<QGroupBox*, 4> gridPanels_{};
  std::map<int, QLabel*> label5_;
  QMenuBar* menuBar_ = nullptr;
  std::map<QObject*, BoxId> boxOf_;  // boxes, panels and unit labels
  std::string textOnFocus_;
  bool loading_ = true;
};

}  // namespace phrea::ui
