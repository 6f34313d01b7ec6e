// The shared Monte Carlo window: the inputs to draw with their distributions, the statistics of the
// draws, the choice of what goes back into each model input, printing and the results file.
#pragma once

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "frame/montecarlo_workingset.h"
#include "platform/arraystore.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;

namespace platform {
class DataGrid;
}

namespace frame {

class MonteCarloForm : public QDialog {
  Q_OBJECT
 public:
  // Runs the load steps on the program's working set.
  explicit MonteCarloForm(QWidget* parent = nullptr);
  ~MonteCarloForm() override;

  // The caller's set-up: caption, header and the two hidden lists (with "--REMOVE--" added).
  void ApplySetup(const MonteCarloWindowSetup& setup);

  // The four stores of the window (rows and columns from 1).
  platform::ArrayStore Distributions;
  platform::ArrayStore MCParameters;
  platform::ArrayStore InputTDBData;
  platform::ArrayStore ResultTDBData;

  platform::DataGrid* InputTG() const { return inputTG_; }
  platform::DataGrid* ResultTG() const { return resultTG_; }
  QListWidget* VariantLB1() const { return variantLB1_; }
  QListWidget* MeanLB() const { return meanLB_; }
  QGroupBox* MonteElastic() const { return monteElastic_; }
  std::string HelpText() const;
  int HelpContextId() const { return 5000; }
  // Menu items by the indexes of their arrays (File 10, 15, 20; Options 10, 15, 20); nullptr for
  // an index that does not exist.
  QAction* menuFile(int index) const;
  QAction* menuOptions(int index) const;

  // Activation: a working set that does not hold this model's rows is made anew, then the grids.
  void Activate();
  void InitializeGrids();

  void SendInputTDBDataToInputTGData();
  void SendResultTGDataToResultTDBData();
  void SendResultTDBDataToResultTGData();
  void ClearTGData(int curBookmark);

  // Commands.
  void Generate();  // menu Generate! and F7
  void GenerateSimulation();
  bool ValidateInputData();
  bool CheckSoilWaterContent();
  bool CheckWindVectorAngle();
  std::string GetNumberOfTerms() const;
  void PrintResults();
  void ViewOutput(const std::string& mode);  // "Charvo" or "Numbers"
  void Exit();                               // File > Exit
  // Double click on the result grid at its current cell.
  void ChooseResult();
  // The cell update steps of the input grid for grid column col of the current row.
  void InputCellChanged(int col);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWindow();
  void BuildMenus(QWidget* host);
  std::string DefaultTermCount() const;
  void EmptyInputRow(int row);
  void EmptyResultRow(int row);
  void UpdateResultStyles();
  void ReportInvalidInput(const std::string& name, const std::string& kind, const std::string& state);
  void Redraw();

  platform::DataGrid* inputTG_ = nullptr;
  platform::DataGrid* resultTG_ = nullptr;
  QListWidget* variantLB1_ = nullptr;
  QListWidget* meanLB_ = nullptr;
  QGroupBox* monteElastic_ = nullptr;
  QGroupBox* helpPanel_ = nullptr;
  QLabel* helpLabel_ = nullptr;
  std::map<int, QAction*> menuFile_;
  std::map<int, QAction*> menuOptions_;
  int bookmark_ = 0;
  bool activated_ = false;
  bool updating_ = false;
};

// Shows the window modally for a program's Monte Carlo support: load, set-up, activation; returns
// when the user has left it (the working set holds what the window handed back).
void ShowMonteCarloWindow(const MonteCarloWindowSetup& setup, QWidget* parent = nullptr);

}  // namespace frame
