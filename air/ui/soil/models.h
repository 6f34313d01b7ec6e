// models: the emission models window ("Emissions Data Entry") of the Farmers, Thibodeaux-Hwang,
// Cowherd and Jury models. Every branch follows Air().CurrentEmissionModel; the boxes show one
// chemical, the grid Calculation lists them all with their results.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "air/core/montecarlo/montecarlo.h"
#include "air/core/soil/report.h"
#include "air/ui/modelwindow.h"
#include "platform/formbuilder.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace frame {
class PictureBox;
struct MonteCarloWindowSetup;
}  // namespace frame

namespace air::ui {

class models : public QDialog, public MonteCarloAirWindow, public soil::EmissionReportSource {
  Q_OBJECT
 public:
  explicit models(QWidget* parent = nullptr);
  ~models() override;

  // Controls.
  platform::Form form;
  QWidget* mainElastic = nullptr;
  QGroupBox* FarmersElastic = nullptr;
  QGroupBox* cowherdElastic = nullptr;
  QGroupBox* juryElastic = nullptr;
  QGroupBox* resultElastic = nullptr;
  QTableWidget* Calculation = nullptr;
  QPushButton* MonteCarloElastic = nullptr;
  QLabel* HelpPanel = nullptr;
  frame::PictureBox* pictureDest = nullptr;
  QPushButton* stopCB = nullptr;
  QLineEdit* Text1(int i) const { return form.Text("Text1", i); }
  QLineEdit* Text2(int i) const { return form.Text("Text2", i); }
  QLineEdit* Text3(int i) const { return form.Text("Text3", i); }
  QGroupBox* Panel(const std::string& family, int i) const { return form.Panel(family, i); }
  QLabel* Units(const std::string& family, int i) const { return form.Units(family, i); }

  // Menus by the indexes of their control arrays.
  QAction* mnuMain(int index) const { return Find(mnuMain_, index); }
  QAction* mnuFile(int index) const { return Find(mnuFile_, index); }
  QAction* menuResults(int index) const { return Find(menuResults_, index); }
  QAction* menuT_WangGraph(int index) const { return Find(menuT_WangGraph_, index); }
  QAction* menuJuryGraph(int index) const { return Find(menuJuryGraph_, index); }
  QAction* mnuMonte(int index) const { return Find(mnuMonte_, index); }
  QAction* menuSpecial(int index) const { return Find(menuSpecial_, index); }
  QAction* menuHelp = nullptr;

  // Window state.
  int CurrentChemicalRow = 1;
  int FillPending = 1;
  int ThibodeauxGraphKind = 0;
  int JuryGraphKind = 0;
  int HelpContextId() const { return helpContextId_; }
  // The Monte Carlo window of Generate; empty: the frame's modal window.
  std::function<void(const frame::MonteCarloWindowSetup&)> MonteCarloShow;

  // Window procedures.
  void Activate();
  void DisplayEmissionModel();
  void DisplayEmissionChemical(int n);
  void StoreEmissionInputs(int row);
  void MarkInputsChanged();
  void UpdateMonteCarloMode();
  void EnableResultsMenu();
  void UpdateStatus(int total, int done);
  bool ValidateEmissionInputs();
  void SelectCurrentChemicalRow();
  int GridRow() const { return gridRow_; }
  void SetGridRow(int row);

  // Commands.
  void GridClick(int row);
  void CalculateEmissions();
  void MenuFileClick(int index);
  void MenuSpecialClick(int index);
  void MenuHelpClick();
  void MonteCarloCommand(int index);
  void MenuResultsClick(int index);
  void T_WangGraphClick(int index);
  void JuryGraphClick(int index);
  void StopClick();

  // MonteCarloAirWindow.
  std::string PanelCaption(const std::string& group, int k) const override;
  void SetBoxText(const std::string& group, int k, const std::string& text) override;

  // EmissionReportSource (boxes of the current model's family).
  int CurrentRow() const override { return CurrentChemicalRow; }
  void SelectChemical(int i) override;
  std::string BoxText(int j) const override;
  std::string PanelCaption(int j) const override;
  std::string UnitCaption(int j) const override;
  std::string ResultCell(int i, int c) const override;

  // The model's family ("Text1", "Text2", "Text3"; empty for another key) and its box count.
  std::string Family() const;
  int BoxCount() const;
  int ResultColumns() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override { close(); }

 private:
  static QAction* Find(const std::map<int, QAction*>& menu, int index) { return FindItem(menu, index); }
  void BuildWindow();
  void BuildMenus();
  void SetFarmersDisplay(bool thibodeaux);
  void SetCowherdDisplay();
  void SetJuryDisplay();
  void ShowModelPanel(QGroupBox* panel);
  void ShowResultCells(int n);
  void ClearForNewModel();
  void CopyEmissionParameters(int from, int to);
  void SetSaveEnabled(bool enabled);
  void SetUseSameSoilData(bool checked);
  bool UseSameSoilData() const;
  void SyncUseSameFromModel();
  RunEnd RunCalculation(int n);
  void MonteCarloGraph();
  void MonteCarloView();
  bool HasMonteCarloResults();
  void StripMonteCarloMarkers();
  void ShowGraph(const std::string& path);
  std::string JuryUnsaturatedPlot(int n);
  std::string WindowTitle() const;
  std::vector<QLineEdit*> FamilyBoxes(int count) const;
  ComputationStatus::Controls StatusControls() const;
  void ReadOnlyMessage(const std::string& family, int i);
  void SetPanelColor(const std::string& family, int i, const char* color);

  std::map<int, QAction*> mnuMain_, mnuFile_, menuResults_, menuT_WangGraph_, menuJuryGraph_, mnuMonte_,
      menuSpecial_;
  std::vector<std::pair<std::string, int>> rowKeys_;  // family and index of each input row
  std::unique_ptr<InputRows> rows_;
  ComputationStatus status_;
  int gridRow_ = 1;
  int helpContextId_ = 2000;
  bool exiting_ = false;
  bool shown_ = false;
  bool leftForMessage_ = false;
};

}  // namespace air::ui
