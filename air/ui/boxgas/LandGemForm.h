// LandGemForm: the landfill gas window "Landfill Gas Emission Model": the NMOC emission of a
// landfill with a known yearly acceptance (grid of years) or an average acceptance rate.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "air/core/montecarlo/montecarlo.h"
#include "air/ui/modelwindow.h"
#include "platform/arraystore.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class PictureBox;
}
namespace platform {
class DataGrid;
}

namespace air::ui::boxgas {

class LandGemForm : public AirModelWindow, public MonteCarloAirWindow {
  Q_OBJECT
 public:
  explicit LandGemForm(QWidget* parent = nullptr);
  ~LandGemForm() override;

  QWidget* mainElastic = nullptr;
  QGroupBox* LandGemElastic = nullptr;
  std::array<QRadioButton*, 2> optAcceptance{};
  QWidget* KnownRateElasticOne = nullptr;
  QWidget* UnknownRateElasticOne = nullptr;
  platform::DataGrid* AccptRateGrid = nullptr;
  platform::ArrayStore AcceptanceRateStore;
  std::array<QLineEdit*, 12> Text3{};
  std::array<QGroupBox*, 12> Text3Panel{};
  std::array<QLabel*, 12> Text3Units{};
  QGroupBox* Output_Frame = nullptr;
  QGroupBox* ResultsPanel = nullptr;
  QLabel* results_Label = nullptr;
  QLabel* resultPanelLabel = nullptr;

  QAction* mnuMain(int index) const;
  QAction* mnuFile(int index) const;
  QAction* menuResults(int index) const;
  QAction* mnuMonte(int index) const;
  QAction* menuHelp = nullptr;

  // Window procedures.
  void Activate();
  void DisplayLandGemData();
  void SetLandGemDisplay();
  void AcceptanceRateGridRefresh();
  void StoreLandGemInputs();
  void RefreshLandGemDisplay();
  void ClearLandGemInputs();
  void ResetAcceptanceGrid(int n);
  void LoadAcceptanceGrid(int n);
  void CheckLandfillYears();
  bool ValidateLandGemInputs();
  void UpdateMonteCarloMode();
  void RefreshResultsMenu();
  void MarkInputsChanged();
  void StripMonteCarloMarkers();
  void PrintLandGemReport();

  // Commands.
  void OptionClick(int index);
  void CalculateClick();
  void MenuResultsClick(int index);
  void MnuMonteClick(int index);
  void MnuFileClick(int index);
  void MenuHelpClick();


  // MonteCarloAirWindow.
  std::string PanelCaption(const std::string& group, int k) const override;
  void SetBoxText(const std::string& group, int k, const std::string& text) override;
  void RefreshGrid(const std::string& grid) override;
  void SetYearBoxesEnabled(bool enabled) override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The model's phases.
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void PrintReport(platform::Printer& printer) override;
  void ShowData() override;
  bool HasMonteCarloResults() const override;
  void WritePlot(frame::TextFileWriter& file, const std::string& viewer) override;
  std::string PlotPath() const override;
  void FocusInput(int focus) override;
  void InputsChanged() override;
  void CalculationEnded(RunEnd end) override;
  void ModeClicked() override { MnuMonteClick(10); }

 private:
  void BuildWindow();
  void BuildMenus();
  bool KnownCase() const;
  int YearRows() const;
  std::optional<frame::InputRefusal> CheckInputs();
  void ShowEmission();
  void SetSaveEnabled(bool enabled);
  void SetResultsItemsEnabled(bool enabled);
  void BindGrid();
  std::string Cell(int row) const;

  std::unique_ptr<InputRows> rows_;
  bool displayPending_ = true;
  ActivationWatch activation_;
};

}  // namespace air::ui::boxgas
