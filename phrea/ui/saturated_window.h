// What the single-chemical and the chain saturated-zone windows share: the File commands, the
// print check, the save question and the model held and shown, written once over the controls and
// window procedures each window supplies.
#pragma once

#include <string>

#include "phrea/ui/gwwindow.h"

class QAction;
class QGroupBox;
class QLineEdit;

namespace phrea::ui {

class SaturatedWindow : public GroundwaterWindow {
  Q_OBJECT
 public:
  // chain: the decay-chain window (its File > Open offers chain files only).
  SaturatedWindow(Options options, bool chain, QWidget* parent = nullptr);

  // File: 20 Open, 30 Save, 40 Save As, 45 New, 50 Print, 60 Print Setup, 70 Exit.
  void MenuFileClick(int index) override;

  // The controls and window procedures of the window (dimension 1..3).
  virtual QLineEdit* Text(int dimension, int index) const = 0;
  virtual QGroupBox* Panel(int dimension, int index) const = 0;
  virtual void setDisplay() = 0;
  virtual void ShowModelData() = 0;
  virtual void holdDataSet() = 0;
  virtual void SendTGDataToGWData() = 0;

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

  // File > Print: a range no report can print refused naming its box, else the skeleton's Print.
  void PrintCommand() override;

  // The grids' rows and the boxes into the model; the model into the window.
  void HoldData() override;
  void ShowData() override;
  bool CloseAllowed() override;

 private:
  bool chain_;
};

}  // namespace phrea::ui
