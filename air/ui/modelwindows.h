// The model windows that the main window shows, by model: each model's own window as its library
// registers it; and the emission-source choice of the box and Gaussian models.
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
// The registered window of the model; RuntimeError(5) for a model without one.
std::unique_ptr<QDialog> CreateModelWindow(Model model, QWidget* parent);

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
