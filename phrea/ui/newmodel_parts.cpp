#include "phrea/ui/newmodel_parts.h"

#include <QPalette>

#include "phrea/core/modeldata.h"
#include "phrea/ui/uistate.h"

namespace phrea::ui {

void SetTextColor(QRadioButton* option, const QColor& color) {
  QPalette palette = option->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, color);
    palette.setColor(group, QPalette::ButtonText, color);
  }
  option->setPalette(palette);
}

std::pair<QPushButton*, QPushButton*> AddOkCancel(QWidget* dialog, QVBoxLayout* layout) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("&OK"), dialog);
  ok->setObjectName("okCB");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), dialog);
  cancel->setObjectName("cancelCB");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  return {ok, cancel};
}

void MarkNewModelAccepted(ProgramState& state) {
  Windows().SelectedChemical = 0;
  state.NewModelAccepted = true;
  state.ModelLoaded = true;
  state.DataState = 0;
  state.SourceIsStochastic = false;
}

}  // namespace phrea::ui
