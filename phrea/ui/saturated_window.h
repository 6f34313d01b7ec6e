// What the single-chemical and the chain saturated-zone windows share: the field form and access to
// its boxes, the kind labels, the layout boxes held and shown, the File, Results and concentration
// commands, the print check and the save question, written once over the window procedures each
// window supplies.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "phrea/ui/gwwindow.h"

class QAction;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class Form;
}

namespace phrea::ui {

class SaturatedWindow : public GroundwaterWindow {
  Q_OBJECT
 public:
  // chain: the decay-chain window (its File > Open offers chain files only).
  SaturatedWindow(Options options, bool chain, QWidget* parent = nullptr);
  ~SaturatedWindow() override;

  // File: 20 Open, 30 Save, 40 Save As, 45 New, 50 Print, 60 Print Setup, 70 Exit.
  void MenuFileClick(int index) override;

  // The boxes of the window's layouts (arrays Text1..Text3 of dimension 1..3), their panels and
  // their unit labels (nullptr for a box without one).
  platform::Form& Fields() const { return *form_; }
  QLineEdit* Text(int dimension, int index) const;
  QGroupBox* Panel(int dimension, int index) const;
  QLabel* Units(int dimension, int index) const;

  // UnitLabels: the captions of the unit labels ("" for a position without one).
  std::string UnitCaption(int array, int position) const override;
  void SetUnitCaption(int array, int position, const std::string& caption) override;
  // MonteCarloModelWindow: a box's panel caption and text (nothing for a box the layout lacks).
  std::string PanelCaption(int array, int index) const override;
  void SetBoxText(int array, int index, const std::string& text) override;

  // The window procedures.
  // The boxes', cells' and mode's colours after the Monte Carlo state (also when activated).
  virtual void MonteCarloDisplayStyle() = 0;
  virtual void setDisplay() = 0;
  virtual void ShowModelData() = 0;
  virtual void holdDataSet() = 0;
  virtual void SendTGDataToGWData() = 0;
  virtual void SetTGConcentrationUnit() = 0;
  // 0, 4, 6 range hints; 1, 2, 3 the point frames' headings.
  virtual QLabel* Label5(int index) const = 0;
  // Results > Graph or View of the regular results.
  virtual void PlotResults(const std::string& viewer) = 0;

 protected:
  // The dimension of the model the window shows (0 for none).
  virtual int DimensionOfModelE() const = 0;
  int FileChooser() const override;
  void NewModelShown() override;
  // File > New after the model was reset: what the window clears beyond it.
  virtual void NewModelCleared() {}

  // The model's values into the boxes of its layout of dimension d as the boxes show them, the
  // point, superposition and chemical-count boxes aside; true when one of them holds a marker.
  bool ShowLayoutBoxes(int dimension);
  // The boxes of the layout of dimension d into the model's values (the kinds held first: the
  // source boxes follow them), the point, superposition and chemical-count boxes aside.
  void HoldLayoutBoxes(int dimension);

  // The model's kind labels (ModelE, AquiferE, ContaminantE) made in parent and added to kinds.
  void AddKindLabels(QWidget* parent, QBoxLayout* kinds);
  // The heading of the point frame of the model shown: "Monte Carlo Computed at" while the window
  // is in Monte Carlo mode, else "Computed at".
  void ShowPointHeading();
  // Concentration item index (10 mg/l, 20 ug/l, 30 ppm, 40 ppb) into the model; the grids follow.
  void SetConcentrationUnit(int index);
  // Results item index (10 Graph, 20 View): with results that match the inputs (resultsMatch asked
  // only when it decides) the regular or Monte Carlo plot ("Charvo" or "Numbers"); a single point
  // the graph cannot draw, or results that do not match, refused with their message.
  void ResultsCommand(int index, const std::function<bool()>& resultsMatch, bool singlePoint);
  // Runs the steps in order; an error a step raises is reported, and the rest is left when the
  // user does not go on. The pointer is back to normal at the end.
  static void RunReportedSteps(const std::vector<std::function<void()>>& steps);

  // File > Print: a range no report can print refused naming its box, else the skeleton's Print.
  void PrintCommand() override;

  // The grids' rows and the boxes into the model; the model into the window.
  void HoldData() override;
  void ShowData() override;
  // What a Generate may write: the boxes of the model shown (not the Monte Carlo point, which the
  // chain's check fills) and the inflow and chain cells.
  std::string MonteCarloInputTexts() const override;
  bool CloseAllowed() override;
  void changeEvent(QEvent* event) override;

  std::unique_ptr<platform::Form> form_;

 private:
  bool chain_;
};

}  // namespace phrea::ui
