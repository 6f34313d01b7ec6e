// VolatilForm: the window "Volatilization from Water": the two-film emission of a volatile
// chemical from a water surface, one chemical at a time, regular or Monte Carlo.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "air/core/montecarlo/montecarlo.h"
#include "air/ui/modelwindow.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class PictureBox;
}

namespace air::ui::boxgas {

class VolatilForm : public QDialog, public MonteCarloAirWindow {
  Q_OBJECT
 public:
  explicit VolatilForm(QWidget* parent = nullptr);
  ~VolatilForm() override;

  QGroupBox* mainPanel = nullptr;
  QGroupBox* frmParams = nullptr;
  std::array<QGroupBox*, 4> panelParams{};
  std::array<QLineEdit*, 4> txtParams{};
  std::array<QLabel*, 4> lblParamUnit{};
  QGroupBox* ResultFrame = nullptr;
  std::array<QGroupBox*, 3> panelResult{};
  std::array<QLabel*, 3> lblResult{};
  std::array<QLabel*, 3> lblResultUnit{};
  QLabel* HelpPanel = nullptr;
  frame::PictureBox* pictureDest = nullptr;
  QPushButton* StopCB = nullptr;
  QPushButton* MonteCarloElastic = nullptr;

  QAction* mnuMain(int index) const;
  QAction* mnuFile(int index) const;
  QAction* menuResults(int index) const;
  QAction* menuMonte(int index) const;
  QAction* menuSelect(int index) const;
  QAction* menuSpecial(int index) const;
  QAction* menuHelp = nullptr;

  // Window procedures.
  void Activate();
  int CurrentChemical() const;
  void MarkInputsChanged();
  RunEnd RunVolatilCalculation();
  void EnterCalculationMode();
  void LeaveCalculationMode();
  ComputationStatus::Controls StatusControls() const;
  void ClearVolatilInputs();
  bool ValidateVolatilInputs();
  void DisplayVolatilData(int n);
  void StoreVolatilInputs(int n);
  void UpdateMonteCarloMode();
  void StripMonteCarloMarkers();
  void InitVolatilUnitLabels();
  void SyncVolatilChemicalNames();
  bool AllInputsMonteCarlo() const;
  void PrintVolatilReport();

  // Commands.
  void CalculateClick();
  void MnuFileClick(int index);
  void MenuResultsClick(int index);
  void MenuMonteClick(int index);
  void MenuSelectClick(int index);
  void MenuSpecialClick(int index);
  void MenuHelpClick();
  void StopClick();

  // The Monte Carlo window and the chemical picker (tests replace them; the picker defaults to
  // SelectChemicalForm). The picker gets the preset name and answers the chosen one (the preset
  // when cancelled).
  std::function<void(const frame::MonteCarloWindowSetup&)> monteCarloShow;
  std::function<std::string(const std::string& preset)> selectChemical;

  // MonteCarloAirWindow.
  std::string PanelCaption(const std::string& group, int k) const override;
  void SetBoxText(const std::string& group, int k, const std::string& text) override;
  bool UseSameModelParameters() const override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  void BuildMenus();
  void SetSaveEnabled(bool enabled);
  void SetStatus(const std::string& text);

  std::map<int, QAction*> mnuMain_, mnuFile_, menuResults_, menuMonte_, menuSelect_, menuSpecial_;
  std::unique_ptr<InputRows> rows_;
  ActivationWatch activation_;
  ComputationStatus status_;
};

}  // namespace air::ui::boxgas
