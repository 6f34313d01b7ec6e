// BoxForm: the box model window "Box Model". One chemical at a time: where its emission comes
// from, the emission rate, the three box parameters and the air concentration over the source.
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
class QMenu;
class QPushButton;

namespace frame {
class PictureBox;
}

namespace air::ui::boxgas {

class BoxForm : public QDialog, public MonteCarloAirWindow {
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
  QLabel* HelpPanel = nullptr;
  QLabel* emissionOptionPanel = nullptr;
  frame::PictureBox* pictureDest = nullptr;
  QPushButton* stopCB = nullptr;
  QPushButton* MonteCarloElastic = nullptr;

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
  RunEnd CalculateBox();
  void ShowBoxGraph(int n);
  void ViewBoxResults(int n);
  void PrintBoxReport();

  // Commands.
  void MnuFileClick(int index);
  void CalculateClick();
  void MenuResultsClick(int index);
  void MenuMonteClick(int index);
  void MenuSelectClick(int index);
  void MenuSpecialClick(int index);
  void MnuHelpClick();
  void StopClick();

  // The Monte Carlo window and the chooser of Select > Chemical/Model (tests replace them; the
  // chooser defaults to SelectAvailChem).
  std::function<void(const frame::MonteCarloWindowSetup&)> monteCarloShow;
  std::function<void(BoxForm&)> selectAvailChem;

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
  ComputationStatus::Controls StatusControls() const;
  void SetSaveEnabled(bool enabled);
  void ShowProblemOf(int field, const std::string& prompt, const std::string& title, int style);

  std::map<int, QAction*> mnuMain_, mnuFile_, menuResults_, menuMonte_, menuSelect_, menuSpecial_;
  std::unique_ptr<InputRows> rows_;
  ActivationWatch activation_;
  ComputationStatus status_;
};

}  // namespace air::ui::boxgas
