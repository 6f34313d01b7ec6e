// sedimentForm: the sediment window for rivers (Fletcher-Dotson model, Onishi mixing tanks),
// estuaries and lakes.
#pragma once

#include <QDialog>
#include <array>
#include <map>
#include <string>

#include "platform/arraystore.h"
#include "surface/core/montecarlo.h"
#include "surface/core/sediment.h"
#include "surface/ui/family.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace frame {
class PictureBox;
}
namespace platform {
class DataGrid;
}

namespace surface::ui {

class sedimentForm : public QDialog, public InputRowAccess {
  Q_OBJECT
 public:
  // The window's load on CurrentSedimentModel.
  explicit sedimentForm(QWidget* parent = nullptr);
  ~sedimentForm() override;
  // Escape closes like the close box.
  void reject() override;

  static constexpr int kRows = 14;
  std::array<QFrame*, kRows> RiverDataPanel{};
  std::array<QLabel*, kRows> RiverDataCaption{};
  std::array<QLineEdit*, kRows> riverDataTextBox{};
  std::array<QLabel*, kRows> riverDataLabel{};
  QWidget* sedimentElastic = nullptr;
  QGroupBox* riverFrame = nullptr;
  platform::DataGrid* TG = nullptr;
  platform::ArrayStore GridStore;
  QGroupBox* ResultVSElastic = nullptr;
  std::array<QGroupBox*, 3> ResultPanel{};
  std::array<QLineEdit*, 2> ResultTextBox{};
  std::array<QLabel*, 3> UnitLabel{};
  QLabel* ConcLabel = nullptr;
  QLabel* PointLabel = nullptr;
  QLabel* sedimentModelLB = nullptr;
  QPushButton* MonteCarloElastic = nullptr;
  QPushButton* stopCB = nullptr;
  QLabel* HELPpANEL = nullptr;
  frame::PictureBox* pictureDest = nullptr;
  CommonDialog CMDialog1;

  QAction* menuFile(int index) const { return Find(menuFile_, index); }
  QAction* menuWB(int index) const { return Find(menuWB_, index); }
  QAction* menuRivers(int index) const { return Find(menuRivers_, index); }
  QAction* menuResults(int index) const { return Find(menuResults_, index); }
  QAction* menuMC(int index) const { return Find(menuMC_, index); }
  QAction* menuCalculate = nullptr;
  QMenu* mnuFile = nullptr;
  QMenu* mnuWB = nullptr;
  QMenu* mnuRivers = nullptr;
  QMenu* mnuResults = nullptr;
  QMenu* mnuMC = nullptr;
  int HelpContextId() const { return helpContextId_; }

  // InputRowAccess: the caption keeps its carriage return.
  std::string Caption(int k) const override;
  std::string Text(int k) const override;
  void SetText(int k, const std::string& text) override;
  bool Visible(int k) const override;

  // Window procedures.
  void SetHelpContextID(const std::string& model);
  void resetPanelBackColors();
  void layoutModel(SedimentModel model);
  void SelectModelMenu();
  void displayData();
  void holdDataSet();
  bool dataisOk();
  void StoreGridValues(const std::string& model);
  void ResizeGridToCount(int k);
  void MarkInputsChanged();
  void MarkDataSaved();
  void MarkCalculated();
  void UpdateResultsMenu();
  void ShowMonteCarloMode();
  void setResultVSElastic(const std::string& model);
  void ShowResultPoint(const std::string& model);
  void ShowRangeConstant(int k);
  void StripMonteCarloMarkers();
  bool ResultsFitRanges();
  void WriteSedimentPlotFile(const std::string& model, const std::string& viewer);
  void printRoutine();
  void ClearFormInputs();

  // Commands and events.
  void MenuRiversClick(int index);  // 10 Fletcher-Dotson, 20 Onishi
  void MenuWBClick(int index);      // 10 Rivers (opening its submenu), 20 Estuaries, 30 Lakes
  void MenuFileClick(int index);
  void MenuCalculateClick();
  void StopClick();
  void MenuResultsClick(int index);
  void MenuMCClick(int index);
  void MenuHelpClick();
  void BackgroundClick();
  void GridAfterColUpdate(int col);
  void RowLostFocus(int k);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  static QAction* Find(const std::map<int, QAction*>& menu, int index) {
    auto it = menu.find(index);
    return it == menu.end() ? nullptr : it->second;
  }
  void BuildWindow();
  void BuildMenus(QMenuBar* bar);
  void SetRunning(bool running);
  void PaintRow(int k, bool focused);
  void FillGridStore(SedimentModel model, int count);
  void ShowGrid(SedimentModel model);
  void ChooseModel(SedimentModel model, bool changed);
  void AfterModelChoice();
  void UncheckModels();
  SedimentModel Current() const;
  std::string RangeConstant(const std::string& text) const;
  std::string WindowCaption(SedimentModel model) const;
  bool IsReadOnly(int k) const;

  std::map<int, QAction*> menuFile_, menuWB_, menuRivers_, menuResults_, menuMC_;
  std::array<std::string, kRows> captions_{};
  std::array<bool, kRows> range_{};
  std::map<std::string, std::string> focusText_;  // per model key
  std::string savedHelpCaption_;
  SedimentModel marked_ = SedimentModel::None;  // the model whose menu entry carries the check mark
  int helpContextId_ = 4300;
  bool exiting_ = false;
  bool running_ = false;
};

}  // namespace surface::ui
