// "Indoor Air Model": the window of the indoor vapour-intrusion model. It edits one chemical's
// inputs at a time (or a whole mixture for a soil source with a residual phase), moves them into
// and out of the chemical's record, validates, calculates, shows, prints, graphs and saves the
// results, and runs the Monte Carlo window on its inputs.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "air/core/indoor/inputs.h"
#include "air/core/montecarlo/montecarlo.h"
#include "air/ui/modelwindow.h"
#include "platform/arraystore.h"
#include "platform/msgbox.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace frame {
class PictureBox;
}
namespace platform {
class DataGrid;
class FlexGrid;
class Form;
}  // namespace platform

namespace air::ui {

inline constexpr const char* kIndoorModelKey = "Indoor Air Model";

class IndoorModelForm : public AirModelWindow, public MonteCarloAirWindow {
  Q_OBJECT

 public:
  explicit IndoorModelForm(QWidget* parent = nullptr);
  ~IndoorModelForm() override;

  // Controls, by the window's names.
  QGroupBox* mainPanel() const { return mainPanel_; }
  std::string MainCaption() const;
  void SetMainCaption(const std::string& caption);
  QTabWidget* IndoorTab() const { return indoorTab_; }
  QRadioButton* OptContamination(int i) const { return optContamination_.at(static_cast<size_t>(i)); }
  QRadioButton* OptIntrusion(int i) const { return optIntrusion_.at(static_cast<size_t>(i)); }
  QRadioButton* OptSourceSolution(int i) const { return optSourceSolution_.at(static_cast<size_t>(i)); }
  QCheckBox* ChkCapillaryZone() const { return chkCapillaryZone_; }
  QLineEdit* txtParams(int i) const;
  QGroupBox* panelParams(int i) const;
  QLabel* lblParamUnit(int i) const;  // nullptr for a box without a unit label
  QComboBox* cmbSoilTexture() const { return cmbSoilTexture_; }
  QPushButton* ViewProperties() const { return viewProperties_; }
  QGroupBox* Frame(const std::string& name) const;
  platform::DataGrid* grdSoilLayers() const { return grdSoilLayers_; }
  platform::DataGrid* grdWallLayers() const { return grdWallLayers_; }
  platform::DataGrid* grdChemicals() const { return grdChemicals_; }
  platform::FlexGrid* grdResults() const { return grdResults_; }
  QGroupBox* panelResult() const { return panelResult_; }
  QLabel* lblResult() const { return lblResult_; }
  QLabel* lblResultUnit() const { return lblResultUnit_; }
  QAction* mnuMain(int index) const { return Item(kBar, index); }
  QAction* mnuFile(int index) const { return Item(kFile, index); }
  QAction* menuResults(int index) const { return Item(kResults, index); }
  QAction* menuMonte(int index) const { return Item(kMonte, index); }
  QAction* menuSelect(int index) const { return Item(kSelect, index); }
  QAction* menuSpecial(int index) const { return Item(kSpecial, index); }
  QAction* menuHelp() const { return menuHelp_; }

  // Grid data (rows and columns from 1; data column = grid column + 1).
  platform::ArrayStore SoilLayerData{1, 0, 1, 8};
  platform::ArrayStore WallLayerData{1, 0, 1, 6};
  platform::ArrayStore ChemicalData{1, 0, 1, 3};

  // Record transfer.
  void StoreIndoorData(int chemical);
  void DisplayIndoorData(int chemical);
  indoor::IndoorInputValues InputValues() const;

  // Validation and calculation.
  bool ValidateIndoorInputs();

  // Grids.
  void FillSoilLayerGrid();
  void FillWallLayerGrid();
  void FillChemicalGrid();
  void FillMixtureChemicalNames();
  void SetGridResults();
  void ShowComputedResultsInGrids();
  void ResultDoubleClick(int row);

  // Layout and modes.
  void Activate();
  void SetUnitLabels();
  void ArrangeSourceLayout();
  void UpdateIndoorMode();
  void ResetMonteCarloInputs();
  void PrepareSoilLayers();
  void ShowInputStatus(int index);
  void MarkIndoorModelChanged();
  void ContaminationClick(int index);
  void IntrusionClick(int index);
  void SolutionClick(int index);
  void CapillaryClick();
  bool MonteCarloMode() const;

  // Commands.
  void MenuFileClick(int index);
  void CalculateClick();
  void MenuResultsClick(int index);
  void MenuMonteClick(int index);
  void MenuSelectClick();
  void MenuSpecialClick(int index);
  void HelpClick();
  void ViewPropertiesClick();
  int CurrentChemical() const;  // 0 when the panel names no selected chemical

  // Input box events.
  void BoxLostFocus(int index);


  // MonteCarloAirWindow
  std::string PanelCaption(const std::string& group, int k) const override;
  void SetBoxText(const std::string& group, int k, const std::string& text) override;
  bool UseSameModelParameters() const override;
  void Tell(const frame::Message& message) override { platform::ShowMessage(message); }
  void RefreshGrid(const std::string& grid) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // The model's phases.
  void HoldData() override;
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void WritePlot(frame::TextFileWriter& file, const std::string& viewer) override;
  void PrintReport(platform::Printer& printer) override;
  void ShowData() override;
  std::string PlotPath() const override;
  void InputsChanged() override;
  void CalculationEnded(RunEnd end) override;
  bool CloseAllowed() override;
  void ModeClicked() override { MenuMonteClick(10); }

 private:
  void BuildWindow();
  void BuildMenus();
  QWidget* BuildSourcePage();
  void BuildSoilPage();
  void BuildFoundationPage();
  void BuildResultsPage();
  void Load();
  void WireBoxes();
  void WireGrids();
  void SetStatus(const std::string& text);
  void SetBox(int index, const std::string& text);
  std::string Box(int index) const;  // trimmed
  void SelectOption(QRadioButton* option);
  void CommitGrids();
  void CommitLayerCount(int box, bool quiet);
  void RefuseEdit(platform::DataGrid* grid, const std::string& text, bool* cancel);
  void SoilBeforeEdit(int col, bool* cancel);
  void SoilAfterEdit(int col);
  void TextureChosen();
  void ReadOnlyMessage();
  void ApplyValidationFocus(const indoor::IndoorValidation& v);
  bool SelectGraphChemical(int c, int& g);
  int plotMember_ = 1;  // the mixture member Graph chose
  bool settingOption_ = false;  // SelectOption at work: its clicks are no edits

  std::unique_ptr<platform::Form> form_;
  QGroupBox* mainPanel_ = nullptr;
  QTabWidget* indoorTab_ = nullptr;
  std::map<std::string, QGroupBox*> frames_;
  std::array<QRadioButton*, 4> optContamination_{};
  std::array<QRadioButton*, 2> optIntrusion_{};
  std::array<QRadioButton*, 2> optSourceSolution_{};
  QCheckBox* chkCapillaryZone_ = nullptr;
  QComboBox* cmbSoilTexture_ = nullptr;
  QPushButton* viewProperties_ = nullptr;
  QWidget* sourceSpacer_ = nullptr;
  QWidget* soilSpacer_ = nullptr;
  platform::DataGrid* grdSoilLayers_ = nullptr;
  platform::DataGrid* grdWallLayers_ = nullptr;
  platform::DataGrid* grdChemicals_ = nullptr;
  platform::FlexGrid* grdResults_ = nullptr;
  QGroupBox* resultFrame_ = nullptr;
  QGroupBox* panelResult_ = nullptr;
  QLabel* lblResult_ = nullptr;
  QLabel* lblResultUnit_ = nullptr;
  std::vector<int> rowIndex_;  // the txtParams index of each input row
  std::unique_ptr<InputRows> rows_;
  QMenu* selectMenu_ = nullptr;
  QMenu* specialMenu_ = nullptr;
  QAction* menuHelp_ = nullptr;

  std::string savedSoilLayerCount_, savedWallLayerCount_;
  bool resultRowChosen_ = false;
  int chosenResultRow_ = 0;
  int lastGraphChemical_ = 0;
  bool activated_ = false;
};

}  // namespace air::ui
