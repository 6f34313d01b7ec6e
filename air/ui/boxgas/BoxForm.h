// BoxForm: the box model window "Box Model". One chemical at a time: where its emission comes
// from, the emission rate, the three box parameters and the air concentration over the source. An
// air model window: it keeps its boxes and result label, their display, its menu items and the
// phases of the box model.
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
class QMenu;
class QPushButton;

namespace frame {
class PictureBox;
}

namespace air::ui::boxgas {

class BoxForm : public AirModelWindow, public MonteCarloAirWindow {
  Q_OBJECT
 public:
  explicit BoxForm(QWidget* parent = nullptr);
  ~BoxForm() override;

  QGroupBox* mainPanel = nullptr;
  QGroupBox* EmissionFrame = nullptr;
  QGroupBox* EmissionPanel = nullptr;
  QLineEdit* Emission_TextBox = nullptr;
  QLabel* EmissionLabel = nullptr;
  QGroupBox* EmissionFilePanel = nullptr;
  QLabel* File_Name = nullptr;
  QGroupBox* Data_Frame = nullptr;
  std::array<QGroupBox*, 3> ModelPanel{};
  std::array<QLineEdit*, 3> Data_TextBox{};
  std::array<QLabel*, 3> ModelLabel{};
  QGroupBox* Output_Frame = nullptr;
  QGroupBox* ResultsPanel = nullptr;
  QLabel* results_Label = nullptr;
  QLabel* resultPanelLabel = nullptr;
  QLabel* emissionOptionPanel = nullptr;

  QAction* mnuMain(int index) const;
  QAction* mnuFile(int index) const;
  QAction* menuResults(int index) const;
  QAction* menuMonte(int index) const;
  QAction* menuSelect(int index) const;
  QAction* menuSpecial(int index) const;
  QAction* mnuHelp = nullptr;

  // Window procedures.
  void Activate();
  int CurrentChemical() const;
  void DisplayBoxChemical(int n);
  void StoreBoxChemical(int n);
  void RefreshBoxChemicalNames();
  void UpdateBoxMode();
  bool ValidateBoxInputs();
  bool AllBoxInputsSampled() const;
  void MarkInputsChanged();
  void RefreshBoxMenus();
  bool BoxModelDoMC(int n) const;
  void PrintBoxReport();

  // Commands.
  void MnuFileClick(int index);
  void CalculateClick();
  void MenuResultsClick(int index);
  void MenuMonteClick(int index);
  void MenuSelectClick(int index);
  void MenuSpecialClick(int index);
  void MnuHelpClick();

  // The chooser of Select > Chemical/Model (tests replace it; it defaults to SelectAvailChem).
  std::function<void(BoxForm&)> selectAvailChem;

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
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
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

  std::unique_ptr<InputRows> rows_;
  ActivationWatch activation_;
};

}  // namespace air::ui::boxgas
