// models: the emission models window ("Emissions Data Entry") of the Farmers, Thibodeaux-Hwang,
// Cowherd and Jury models. Every branch follows Air().CurrentEmissionModel; the boxes show one
// chemical, the grid Calculation lists them all with their results. An air model window: it keeps
// its boxes, the grid, their display, its menu items and the phases of the four models.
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
class TextFileWriter;
}  // namespace frame

namespace air::ui {

class models : public AirModelWindow, public MonteCarloAirWindow, public soil::EmissionReportSource {
  Q_OBJECT
 public:
  explicit models(QWidget* parent = nullptr);
  ~models() override;

  // The graph submenus of Results (the Thibodeaux-Hwang and the Jury rates).
  enum SoilMenuId { kTWangGraph = kSpecial + 1, kJuryGraph };

  // Controls (the status line, Stop and the mode button are the skeleton's).
  platform::Form form;
  QWidget* mainElastic = nullptr;
  QGroupBox* FarmersElastic = nullptr;
  QGroupBox* cowherdElastic = nullptr;
  QGroupBox* juryElastic = nullptr;
  QGroupBox* resultElastic = nullptr;
  QTableWidget* Calculation = nullptr;
  QLineEdit* Text1(int i) const { return form.Text("Text1", i); }
  QLineEdit* Text2(int i) const { return form.Text("Text2", i); }
  QLineEdit* Text3(int i) const { return form.Text("Text3", i); }
  QGroupBox* Panel(const std::string& family, int i) const { return form.Panel(family, i); }
  QLabel* Units(const std::string& family, int i) const { return form.Units(family, i); }

  // Menus by the indexes of their control arrays.
  QAction* mnuMain(int index) const { return Item(kBar, index); }
  QAction* mnuFile(int index) const { return Item(kFile, index); }
  QAction* menuResults(int index) const { return Item(kResults, index); }
  QAction* menuT_WangGraph(int index) const { return Item(kTWangGraph, index); }
  QAction* menuJuryGraph(int index) const { return Item(kJuryGraph, index); }
  QAction* mnuMonte(int index) const { return Item(kMonte, index); }
  QAction* menuSpecial(int index) const { return Item(kSpecial, index); }
  QAction* menuHelp = nullptr;

  // Window state.
  int CurrentChemicalRow = 1;
  int FillPending = 1;
  int ThibodeauxGraphKind = 0;
  int JuryGraphKind = 0;

  // Window procedures.
  void Activate();
  void DisplayEmissionModel();
  void DisplayEmissionChemical(int n);
  void StoreEmissionInputs(int row);
  void MarkInputsChanged();
  void UpdateMonteCarloMode();
  void EnableResultsMenu();
  bool ValidateEmissionInputs();
  void SelectCurrentChemicalRow();
  int GridRow() const { return gridRow_; }
  void SetGridRow(int row);

  // Commands.
  void GridClick(int row);
  void CalculateEmissions() { Calculate(); }
  void MenuFileClick(int index);
  void MenuSpecialClick(int index);
  void MenuHelpClick();
  void MonteCarloCommand(int index);
  void MenuResultsClick(int index);
  void T_WangGraphClick(int index);
  void JuryGraphClick(int index);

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
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The model's phases.
  void HoldData() override;
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void WritePlot(frame::TextFileWriter& file, const std::string& viewer) override;
  void PrintReport(platform::Printer& printer) override;
  void ShowData() override;
  std::string PlotPath() const override;
  void FocusInput(int focus) override;
  bool HasMonteCarloResults() const override;
  void InputsChanged() override;
  void CalculationEnded(RunEnd end) override;
  bool CloseAllowed() override;
  void ModeClicked() override { MonteCarloCommand(10); }

 private:
  void BuildWindow();
  void BuildMenus();
  void LockForRuns();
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
  void MonteCarloGraph();
  void MonteCarloView();
  void StripMonteCarloMarkers();
  std::string JuryUnsaturatedPlot(int n);
  std::string WindowTitle() const;
  std::vector<QLineEdit*> FamilyBoxes(int count) const;
  void ReadOnlyMessage(const std::string& family, int i);
  void SetPanelColor(const std::string& family, int i, const char* color);

  std::vector<std::pair<std::string, int>> rowKeys_;  // family and index of each input row
  std::unique_ptr<InputRows> rows_;
  ActivationWatch activation_;
  int gridRow_ = 1;
  int runRow_ = 1;  // the chemical of the calculation under way
};

}  // namespace air::ui
