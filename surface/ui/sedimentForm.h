// sedimentForm: the sediment window for rivers (Fletcher-Dotson model, Onishi mixing tanks),
// estuaries and lakes.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/arraystore.h"
#include "surface/core/montecarlo.h"
#include "surface/core/sediment.h"
#include "surface/ui/family.h"
#include "surface/ui/modelwindow.h"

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

class QVBoxLayout;

namespace surface::ui {

class sedimentForm : public SurfaceWindow, public PanelRows<14, QFrame> {
  Q_OBJECT
 public:
  // The window's load on CurrentSedimentModel.
  explicit sedimentForm(QWidget* parent = nullptr);
  ~sedimentForm() override;
  // Escape closes like the close box.
  void reject() override;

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

  // The Water Body menu and its Rivers submenu by index.
  enum WaterBodyItem : int { kRivers = 10, kEstuaries = 20, kLakes = 30 };
  enum RiversItem : int { kFletcherDotson = 10, kOnishi = 20 };
  QAction* menuWB(int index) const { return frame::FindItem(menuWB_, index); }
  QAction* menuRivers(int index) const { return frame::FindItem(menuRivers_, index); }
  QMenu* mnuWB = nullptr;
  QMenu* mnuRivers = nullptr;

  // Window procedures.
  void SetHelpContextID(const std::string& model);
  void resetPanelBackColors();
  void layoutModel(SedimentModel model);
  void SelectModelMenu();
  void displayData();
  void holdDataSet();
  bool dataisOk();
  void StoreGridValues(const std::string& model);
  // Leaving the count row k: the count rule, then the grid of the count.
  void ResizeGridToCount(int k);
  // The grid of the count row k's count, when the rule takes it (a file's model shown).
  void ShowGridOfCount(int k);
  void MarkInputsChanged();
  void MarkDataSaved();
  void UpdateResultsMenu();
  void ShowMonteCarloMode();
  void setResultVSElastic(const std::string& model);
  void ShowResultPoint(const std::string& model);
  void ShowRangeConstant(int k);
  void StripMonteCarloMarkers();
  bool ResultsFitRanges();
  void ClearFormInputs();

  // Commands and events.
  void MenuRiversClick(int index);  // 10 Fletcher-Dotson, 20 Onishi
  void MenuWBClick(int index);      // 10 Rivers (opening its submenu), 20 Estuaries, 30 Lakes
  void MenuFileClick(int index);
  void MenuResultsClick(int index);
  void MenuMCClick(int index);
  void GridAfterColUpdate(int col);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // The skeleton's phases.
  void HoldData() override;
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void WritePlot(frame::TextFileWriter& file, const std::string& viewer) override;
  void PrintReport(platform::Printer& printer) override;
  // The model of a file opened: chosen as its menu item chooses it (an error it raises goes on
  // to the caller), shown, its mode and result panels; then its help.
  void ShowData() override;
  void Opened() override { SetHelpContextID(State().CurrentSedimentModel); }
  void FocusInput(int focus) override;
  std::optional<ModelResult> CurrentResult() const override;
  void CalculationEnded(frame::RunEnd end) override;
  bool CloseAllowed() override;
  // Monte Carlo > Generate: the rows checked, their markers back to base values and held, the
  // model's set loaded and the window set up; after it the statistics into every row and the
  // working set into the store.
  std::optional<frame::MonteCarloWindowSetup> MonteCarloSetup() override;
  void PutBackStatistics() override;
  void MonteCarloEnded() override { ShowMonteCarloMode(); }
  std::string MonteCarloInputTexts() const override { return RowTexts(*this, kRows - 1); }

 private:
  void BuildWindow();
  void BuildMenus(QMenuBar* bar);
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

  frame::MenuArray menuWB_, menuRivers_;
  bool monteCarloRun_ = false;  // the run under way draws Monte Carlo terms
  bool exiting_ = false;        // Exit answered its save question
  std::array<bool, kRows> range_{};
  std::map<std::string, std::string> focusText_;  // per model key
  // The rows' event handling: the surface windows' one (RowEvent), with this window's look and hints.
  RowEventHooks RowHooks();
  RowEventHooks rowHooks_ = RowHooks();
  SedimentModel marked_ = SedimentModel::None;  // the model whose menu entry carries the check mark
  // The model whose data the rows show (None after a file read or a close): only then are the rows
  // held before another layout.
  SedimentModel displayed_ = SedimentModel::None;
  void HoldShownRows();
  // The window's parts, as BuildWindow puts them together.
  void BuildInputRows(QVBoxLayout* main);
  void BuildResultArea(QVBoxLayout* main);
};

}  // namespace surface::ui
