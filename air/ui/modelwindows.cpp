#include "air/ui/modelwindows.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "air/core/files.h"
#include "air/ui/windowhelpers.h"
#include "base/runtime_error.h"

namespace air::ui {
namespace {

std::array<ModelWindowFactory, kModelCount>& Factories() {
  static std::array<ModelWindowFactory, kModelCount> factories;
  return factories;
}

}  // namespace

void RegisterModelWindow(Model model, ModelWindowFactory factory) { Factories()[Index(model)] = std::move(factory); }

std::unique_ptr<QDialog> CreateModelWindow(Model model, QWidget* parent) {
  if (const ModelWindowFactory& factory = Factories()[Index(model)]) return factory(parent);
  throw frame::RuntimeError(frame::ErrInvalidArgument);
}

SelectEMs::SelectEMs(QWidget* parent) : QDialog(parent) {
  setObjectName("SelectEMs");
  setWindowTitle(QStringLiteral("Selection of Emission Models"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox(QStringLiteral("Emission Models"), this);
  frame->setObjectName("EmissionModelsFrame");
  frame->setStyleSheet(QStringLiteral("QGroupBox#EmissionModelsFrame { color: blue; font-weight: bold; }"));
  auto* models = new QVBoxLayout(frame);
  const char* options[2] = {"Soil/Water Emission Models for Chemicals",
                            "Landfill Gas Eimission Models for Nonmethane Organic Compound"};
  for (int i = 0; i < 2; ++i) {
    optEmissionModel[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(options[i]), frame);
    optEmissionModel[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optEmissionModel_%1").arg(i));
  }
  // The frame's bold blue title is not its controls' look.
  const QString plain = QStringLiteral("font-weight: normal; color: black;");
  optEmissionModel[0]->setStyleSheet(plain);
  optEmissionModel[1]->setStyleSheet(plain);
  models->addWidget(optEmissionModel[0]);
  int n = 0;
  for (const char* name : {"Farmer\u2019s Model", "Thibodeaux-Hwang Model", "Cowherd Particulate Emission Model",
                           "Jury Unsaturated Zone Model", "Volatilization from Water"}) {
    auto* label = new QLabel(QString::fromUtf8(name), frame);
    label->setObjectName(QStringLiteral("lblEmissionModel_%1").arg(n++));
    label->setStyleSheet(plain);
    label->setContentsMargins(28, 0, 0, 0);
    models->addWidget(label);
  }
  models->addWidget(optEmissionModel[1]);
  layout->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setObjectName("CancelButton");
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  buttons->addSpacing(24);
  buttons->addWidget(CancelButton);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(OKButton, &QPushButton::clicked, this, [this] {
    Air().ChemicalKind = optEmissionModel[0]->isChecked() ? 1 : 2;
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, &SelectEMs::reject);
  SetControlColors(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Every showing starts centred, on the database-chemicals choice.
void SelectEMs::showEvent(QShowEvent* event) {
  CenterForm(this);
  optEmissionModel[0]->setChecked(true);
  QDialog::showEvent(event);
}

void SelectEMs::reject() {
  Air().ChemicalKind = 0;
  QDialog::reject();
}

}  // namespace air::ui
