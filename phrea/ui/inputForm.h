// "Ground Water Model (Saturated)": the model window of one chemical in a saturated aquifer, in one,
// two or three dimensions. Every input lives as text in State().ModelData; the window shows it
// (ShowModelData) and copies its boxes back (holdDataSet) before it calculates, saves or closes.
#pragma once

#include <QDialog>
#include <optional>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frame/modelwindow/modelwindow.h"
#include "phrea/ui/gwwindow.h"
#include "phrea/ui/saturated_shared.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/ranges.h"
#include "platform/arraystore.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QWidget;

namespace platform {
class DataGrid;
class Form;
}  // namespace platform

namespace phrea::ui {

class inputForm;


class inputForm : public GroundwaterWindow {
  Q_OBJECT

 public:
  explicit inputForm(QWidget* parent = nullptr);
  ~inputForm() override;

  // Controls. dimension: 1, 2 or 3 (Text1..., OneDimTab...).
  platform::Form& Fields() const { return *form_; }
  QLineEdit* Text(int dimension, int index) const;
  QGroupBox* Panel(int dimension, int index) const;
  QLabel* Units(int dimension, int index) const;  // nullptr for a box without a unit label
  QLabel* LabelResult(int dimension) const;
  QTabWidget* Tab(int dimension) const;
  platform::DataGrid* InputTG(int dimension) const;
  QGroupBox* InputTGPanel(int dimension) const;
  QLabel* Label5(int index) const;  // 0, 4, 6 range hints; 1, 2, 3 point-frame headings
  QLabel* ModelE() const { return modelE_; }
  QLabel* AquiferE() const { return aquiferE_; }
  QLabel* ContaminantE() const { return contaminantE_; }
  QPlainTextEdit* TitleTB() const { return header_[0].box; }
  QPlainTextEdit* AuthorTB() const { return header_[1].box; }
  QPlainTextEdit* CommentsTB() const { return header_[2].box; }
  QLabel* HeaderLabel(int which) const { return header_[which].label; }  // 0 TITLE, 1 AUTHOR, 2 COMMENT
  QWidget* MainElastic() const { return mainElastic_; }

  // Menu items by the index of their control array. mnuFile: 10 File, 20 Calculate!, 30 Results,
  // 35 Units, 40 Monte Carlo, 50 Help.
  QAction* mnuFile(int index) const;
  QAction* menuFile(int index) const;
  QAction* menuResults(int index) const;
  QAction* menuLength(int index) const;
  QAction* menuTime(int index) const;
  QAction* menuConc(int index) const;
  QAction* menuMonteCarlo(int index) const;

  // Window procedures.
  void setDisplay();
  void ShowModelData();
  void ShowPointAndResult();
  void enableResultsMenu();
  void showConcentrationKind();
  void holdDataSet();
  // Calculate!'s check of the inputs: the refusal shown and its input focused; false when refused.
  bool ValidateInput();
  void CreateMonteCarloStyles();
  void MonteCarloDisplayStyle();
  void SendGWDataToTGData();
  void SendTGDataToGWData();
  void ChangeConcentrationUnit(int index);
  void CheckConcUnit(int index);
  void SetTGConcentrationUnit();
  void ChangeTDBGridUnits(const std::string& oldUnit, const std::string& newUnit);
  void SetTimeColumnHeading();
  bool ResultsMatchRanges();
  void ShowResults(const std::string& mode);
  void ShowMonteCarloResults(const std::string& modelName, const std::string& mode);
  void RestoreBaseValues(const std::string& modelName);

  // Commands, as the menus, keys and buttons run them (Calculate! and Stop are the skeleton's).
  void MenuFileClick(int index);
  void MenuResultsClick(int index);
  void MenuMonteCarloClick(int index);
  void MenuLengthClick(int index);
  void MenuTimeClick(int index);
  void MenuConcClick(int index);
  void HelpClick();
  void UnitLabelClick(int dimension, int index);
  void PanelClick(int dimension, int index);
  void HeaderLabelClick(int which);

  // UnitLabels: captions of Text1Units..Text3Units ("" for a position without a label).
  std::string UnitCaption(int array, int position) const override;
  void SetUnitCaption(int array, int position, const std::string& caption) override;
  // HelpContextTarget
  void SetHelpContextId(int id) override { frame::ModelWindow::SetHelpContextId(id); }
  // MonteCarloModelWindow
  std::string PanelCaption(int array, int index) const override;
  void SetBoxText(int array, int index, const std::string& text) override;
  void SetMonteCarloIndicator(const std::string& caption) override;
  platform::ArrayStore& SourceData() override { return SourceTDBData(); }
  platform::ArrayStore& ChemicalData() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override { close(); }
  void changeEvent(QEvent* event) override;

  // The skeleton's phases of Calculate!, Graph, View and the close.
  void HoldData() override;
  void ShowData() override;
  void PrintReport(platform::Printer& printer) override;
  void Opened() override;
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void FocusInput(int focus) override;
  std::string PlotPath() const override;
  bool HasResults() const override;
  void InputsChanged() override { enableResultsMenu(); }
  void CalculationEnded(frame::RunEnd end) override;
  bool CloseAllowed() override;
  void ModeClicked() override { MenuMonteCarloClick(10); }

 private:
  struct HeaderBox {
    QLabel* label = nullptr;
    QPlainTextEdit* box = nullptr;
    const char* word = "";
    bool leftOnce = false;
  };
  struct BoxId {
    int dimension = 0;
    int index = -1;
  };

  void BuildWindow();
  void BuildMenus(QMenuBar* bar);
  QWidget* BuildHeader();
  QWidget* BuildTabSet(int dimension);
  void Load();

  int ActiveDimension() const;  // by ModelName, 0 for none of the three
  int DimensionOfModelE() const;
  static int DimensionOfName(const std::string& name);
  void SetWindowCaptionFromPath();
  QString LengthUnitOf(int dimension) const;
  void ApplyChangedStateRule();
  void PostTab();

  // Box behaviour.
  void BoxChanged(BoxId id);
  void BoxGotFocus(BoxId id);
  // False after the message of a text the box cannot take: the box keeps the focus (LeaveBoxGuarded).
  bool BoxLostFocus(BoxId id);
  QWidget* PageOf(QWidget* widget) const;
  bool BoxKeyPress(QKeyEvent* event);
  void SetBoxAppearance(BoxId id, bool editing);
  void ShowReadOnly(BoxId id);
  bool IsMarked(BoxId id) const;

  // Validation: the failure actions.
  void FocusBox(int dimension, int index);
  void FocusGrid(int dimension);

  // Calculation.
  std::optional<frame::InputRefusal> CheckInputs();
  void ScaleBySourceSample(int32_t count);

  // File commands.
  bool QuerySave();
  // File > Print: a range no report can print refused naming its box, else the skeleton's Print.
  void PrintCommand();

  std::unique_ptr<platform::Form> form_;
  QWidget* mainElastic_ = nullptr;
  QLabel* modelE_ = nullptr;
  QLabel* aquiferE_ = nullptr;
  QLabel* contaminantE_ = nullptr;
  std::array<HeaderBox, 3> header_{};
  std::array<QTabWidget*, 4> tabs_{};
  std::array<platform::DataGrid*, 4> grids_{};
  std::array<QGroupBox*, 4> gridPanels_{};
  std::map<int, QLabel*> label5_;
  QMenuBar* menuBar_ = nullptr;
  std::map<int, QAction*> mnuFile_, menuFile_, menuResults_, menuLength_, menuTime_, menuConc_, menuMonteCarlo_;
  std::map<QObject*, BoxId> boxOf_;  // boxes, panels and unit labels
  std::string textOnFocus_;
  bool loading_ = true;
};

}  // namespace phrea::ui
