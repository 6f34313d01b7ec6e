// The model windows that the main window shows, by model: each model's own window when it has been
// registered, else a stand-in with the window's name and File menu; and the emission-source choice
// of the box and Gaussian models.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "air/core/airstate.h"

class QAction;
class QPushButton;
class QRadioButton;

namespace air::ui {

using ModelWindowFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;
void RegisterModelWindow(Model model, ModelWindowFactory factory);
// The registered window of the model, or its stand-in.
std::unique_ptr<QDialog> CreateModelWindow(Model model, QWidget* parent);

// Stand-in of a model window: File > Open, Save, Save As and Exit on the model's data file.
class PlaceholderModelWindow : public QDialog {
  Q_OBJECT
 public:
  PlaceholderModelWindow(Model model, QWidget* parent);
  QAction* mnuFile(int index) const;
  Model ModelShown() const { return model_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override { close(); }

 private:
  Model model_;
  std::map<int, QAction*> mnuFile_;
};

// "Selection of Emission Models": OK sets ChemicalKind 1 (chemicals, optEmissionModel 0) or 2
// (landfill gas, optEmissionModel 1); Cancel, Escape and the close button 0.
class SelectEMs : public QDialog {
  Q_OBJECT
 public:
  explicit SelectEMs(QWidget* parent = nullptr);
  std::array<QRadioButton*, 2> optEmissionModel{};
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
};

}  // namespace air::ui
