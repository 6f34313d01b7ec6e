// "Ground Water Model with Time Dependent Dispersion Coefficients": the model window of the
// time-varying dispersion family. Every input lives as text in State().ModelData; the window lays
// itself out for the source kind and dispersion law (setDisplay), shows the model (showDataSet) and
// copies its boxes back (holdDataSet) before it calculates, saves, prints or closes.
#pragma once

#include <QDialog>
#include <optional>
#include <map>
#include <memory>
#include <string>

#include "frame/modelwindow/modelwindow.h"
#include "phrea/ui/gwwindow.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/montecarlo/montecarlo.h"
#include "phrea/core/ranges.h"
#include "platform/arraystore.h"

class QAction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QWidget;

namespace platform {
class Form;
class Printer;
}  // namespace platform

namespace phrea::ui {

class tedisform : public GroundwaterWindow {
  Q_OBJECT

 public:
  explicit tedisform(QWidget* parent = nullptr);
  ~tedisform() override;

  // Controls: Text2(k), Text2Panel(k), Text2Units(k), k = 0..16 (no box 15).
  QLineEdit* Text2(int index) const;
  QGroupBox* Text2Panel(int index) const;
  QLabel* Text2Units(int index) const;
  QLabel* LabelResult() const;
  QLabel* Label5(int index) const;  // 2 the point group heading, 6 the range hint
  QTabWidget* TwoDimTab() const { return tabs_; }
  QLabel* ContaminantSourceL() const { return contaminantSourceL_; }
  QLabel* dispersionCoefficientL() const { return dispersionCoefficientL_; }
  QWidget* mainElastic() const { return mainElastic_; }

  // Menus by index: menuMain 10 File, 20 Calculate!, 30 Results, 40 Units, 45 Monte Carlo, 50 Help.

  // Window procedures.
  void setDisplay();
  void showDataSet();
  void showPointValues();
  void holdDataSet();
  bool ValidateInput();
  void UpdateResultsMenu();
  bool ResultsAvailable();
  void RestoreBaseValues(const std::string& modelName);
  // Results > Graph or View of the regular results.
  void PlotResults(const std::string& viewer);

  // Commands (Calculate! and Stop are the skeleton's).
  void MenuFileClick(int index) override;
  void MenuResultsClick(int index) override;
  void MenuMonteCarloClick(int index) override;
  void MenuLengthClick(int index) override;
  void MenuTimeClick(int index) override;
  void HelpClick() override;
  void PanelClick(int index);  // also a click on the unit label

  // UnitLabels (array 2: Text2Units).
  std::string UnitCaption(int array, int position) const override;
  void SetUnitCaption(int array, int position, const std::string& caption) override;
  // MonteCarloModelWindow
  std::string PanelCaption(int array, int index) const override;
  void SetBoxText(int array, int index, const std::string& text) override;
  platform::ArrayStore& SourceData() override { return unusedGrid_; }
  platform::ArrayStore& ChemicalData() override { return unusedGrid_; }
  void ShowMonteCarloPointPage() override;
  void SetMonteCarloPointEnabled(int index, bool enabled) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

  // The skeleton's phases of Calculate! and the close.
  std::optional<frame::InputRefusal> Validate() override;
  void Setup() override;
  bool Run(const std::function<bool(int total, int done)>& progress) override;
  void ShowResults() override;
  void ShowData() override;
  void HoldShownModel() override;
  void PrintReport(platform::Printer& printer) override;
  void WriteResultsPlot(frame::TextFileWriter& file) override;
  void WriteMonteCarloPlot(frame::TextFileWriter& file) override;
  bool HasResults() const override;
  void InputsChanged() override { UpdateResultsMenu(); }
  void CalculationEnded(frame::RunEnd end) override;
  bool CloseAllowed() override;
  void ModeClicked() override;

 private:
  void BuildMenus(QMenuBar* bar);
  QWidget* BuildHeader();
  void ConnectBoxes();
  void RestoreWindow();
  void Unit(std::map<int, QAction*>& menu, int index, bool length);
  void Fail(int index, const std::string& prompt, const std::string& title);
  void ShowPageOf(int index);
  // False after the message of a text the box cannot take: the box keeps the focus (LeaveBoxGuarded).
  bool BoxLostFocus(int index);
  void BoxGotFocus(int index);
  void SetFocusColours(int index, bool focused);
  bool HoldsMarker(int index) const;
  void ReadOnlyMessage(int index);
  std::string Caption(int index) const;

  std::unique_ptr<platform::Form> form_;
  QTabWidget* tabs_ = nullptr;
  QWidget* mainElastic_ = nullptr;
  QLabel* contaminantSourceL_ = nullptr;
  QLabel* dispersionCoefficientL_ = nullptr;
  std::map<int, QLabel*> label5_;
  QGridLayout* pointGrid_ = nullptr;  // the point boxes 12 to 14 and the result panel 15
  std::string textAtFocus_;
  platform::ArrayStore unusedGrid_;
};

}  // namespace phrea::ui
