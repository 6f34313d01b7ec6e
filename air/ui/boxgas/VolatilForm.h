// VolatilForm: the window "Volatilization from Water": the two-film emission of a volatile
// chemical from a water surface, one chemical at a time, regular or Monte Carlo. An air model
// window: it keeps its boxes and result labels, their display, its menu items and the phases of
// the volatilization model.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "air/core/montecarlo/montecarlo.h"
#include "air/ui/modelwindow.h"
#include "platform/msgbox.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class PictureBox;
}

namespace air::ui::boxgas {

class VolatilForm : public AirModelWindow, public MonteCarloAirWindow {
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
  QPushButton* StopCB = nullptr;  // the skeleton's Stop button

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

  // The Monte Carlo window and the chemical picker (tests replace them; the picker defaults to
  // SelectChemicalForm). The picker gets the preset name and answers the chosen one (the preset
  // when cancelled).
  std::function<std::string(const std::string& preset)> selectChemical;

  // MonteCarloAirWindow.
  std::string PanelCaption(const std::string& group, int k) const override;
  void SetBoxText(const std::string& group, int k, const std::string& text) override;
  bool UseSameModelParameters() const override;
  void Tell(const frame::Message& message) override { platform::ShowMessage(message); }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The model's phases.
  void HoldData() override;
  std::optional<frame::InputRefusal> Validate() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void PrintReport(platform::Printer& printer) override;
  void ShowData() override;
  void WritePlot(frame::TextFileWriter& file, const std::string& viewer) override;
  std::string PlotPath() const override;
  void FocusInput(int focus) override;
  void InputsChanged() override;
  void CalculationEnded(RunEnd end) override;
  void ModeClicked() override { MenuMonteClick(10); }

 private:
  void BuildWindow();
  void BuildMenus();
  void SetSaveEnabled(bool enabled);
  void SetStatus(const std::string& text);
  void ShowVolatilResults(int n);

  std::unique_ptr<InputRows> rows_;
  ActivationWatch activation_;
};

}  // namespace air::ui::boxgas
