#include "phrea/ui/timeVaryingNewForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "base/basic.h"
#include "phrea/core/modeldata.h"
#include "phrea/ui/keypreview.h"
#include "phrea/ui/newmodel_parts.h"

namespace phrea::ui {
namespace {

// 8952 x 3516 twips at 15 twips a pixel.
constexpr int kWidth = 597;
constexpr int kHeight = 234;

// The first option, in index order, whose trimmed lower-case caption occurs in kind.
template <size_t N>
void SelectMatching(const std::array<QRadioButton*, N>& options, const std::string& kind) {
  const std::string lower = frame::LCase(kind);
  for (QRadioButton* option : options)
    if (frame::Contains(lower, frame::LCase(frame::Trim(option->text().toStdString())))) {
      option->setChecked(true);
      return;
    }
}

template <size_t N>
std::string ChosenCaption(const std::array<QRadioButton*, N>& options, bool trimmed) {
  for (QRadioButton* option : options)
    if (option->isChecked()) {
      const std::string caption = option->text().toStdString();
      return trimmed ? frame::Trim(caption) : caption;
    }
  return {};
}

}  // namespace

timeVaryingNewForm::timeVaryingNewForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("timeVaryingNewForm");
  setWindowTitle(QStringLiteral("New Ground Water Model (Time Varying Dispersion Coefficients)"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  font.setBold(true);
  setFont(font);

  auto* layout = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout;
  contaminantSourceF = OptionGroup<2>("Contaminant Source", contaminantSourceO, {"Point", "Line"}, "contaminantSourceO", this);
  Frame3D1 = OptionGroup<3>("Source Type", sourceTypeO, {"Instantaneous", "Continuous", "With Initial Distribution"},
                            "sourceTypeO", this);
  DispersionCoefficientFunctionF =
      OptionGroup<4>("Dispersion Coefficient Function", DispersionCoefficientFunctionO,
                     {"Constant", "Linear", "Asymptotic", "Exponential"}, "DispersionCoefficientFunctionO", this);
  contaminantSourceF->setObjectName("contaminantSourceF");
  Frame3D1->setObjectName("Frame3D1");
  DispersionCoefficientFunctionF->setObjectName("DispersionCoefficientFunctionF");
  groups->addWidget(contaminantSourceF, 2400);
  groups->addWidget(Frame3D1, 2424);
  groups->addWidget(DispersionCoefficientFunctionF, 3492);
  layout->addLayout(groups, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  okCB = new QPushButton(QStringLiteral("&OK"), this);
  okCB->setObjectName("okCB");
  okCB->setDefault(true);
  cancelCB = new QPushButton(QStringLiteral("&Cancel"), this);
  cancelCB->setObjectName("cancelCB");
  for (QPushButton* button : {okCB, cancelCB}) {
    button->setFixedSize(83, 27);  // 1245 x 405 twips
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(okCB, &QPushButton::clicked, this, &timeVaryingNewForm::OkClick);
  connect(cancelCB, &QPushButton::clicked, this, &timeVaryingNewForm::CancelClick);
  new KeyPreview(this, [this] { return helpContextId_; });

  // Load.
  resize(kWidth, kHeight);
  SetHelpContext(*this, State().ModelData);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
  SelectCurrentOptions();
}

void timeVaryingNewForm::SelectCurrentOptions() {
  const ModelData& m = State().ModelData;
  SelectMatching(contaminantSourceO, m.SourceKind);
  SelectMatching(sourceTypeO, m.SourceKind);
  SelectMatching(DispersionCoefficientFunctionO, m.AquiferKind);
}

void timeVaryingNewForm::StoreTimeVaryingSelection() {
  ModelData& m = State().ModelData;
  const std::string source = ChosenCaption(contaminantSourceO, true);
  const std::string type = ChosenCaption(sourceTypeO, true);
  m.SourceKind = source + " (" + frame::LCase(type) + ")";
  const std::string law = ChosenCaption(DispersionCoefficientFunctionO, false);
  if (!law.empty()) m.AquiferKind = law;
}

void timeVaryingNewForm::OkClick() {
  StoreTimeVaryingSelection();
  ProgramState& state = State();
  state.DataState = 0;
  state.NewModelAccepted = true;
  state.ModelLoaded = true;
  accept();
}

void timeVaryingNewForm::CancelClick() {
  State().NewModelAccepted = false;
  QDialog::reject();
}

}  // namespace phrea::ui
