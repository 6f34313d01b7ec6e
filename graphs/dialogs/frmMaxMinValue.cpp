#include "graphs/dialogs/frmMaxMinValue.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "graphs/core/builders.h"
#include "graphs/core/graph_utils.h"
#include "graphs/dialogs/dialog_support.h"
#include "platform/msgbox.h"

namespace charvo1 {

using namespace dialogs;

frmMaxMinValue::frmMaxMinValue(Charvo1State& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("frmMaxMinValue");
  setWindowTitle("Contour Levels");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  auto* group = new QGroupBox("Contours", this);
  auto* form = new QFormLayout(group);
  auto* keys = new LevelKeyFilter(this);
  for (auto [box, name, caption] : {std::tuple{&txtMinimum, "txtMinimum", "Minimum:"},
                                    std::tuple{&txtMaximum, "txtMaximum", "Maximum:"},
                                    std::tuple{&txtInterval, "txtInterval", "Interval:"}}) {
    *box = new QLineEdit(group);
    (*box)->setObjectName(name);
    keys->Watch(*box);
    form->addRow(caption, *box);
  }
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &frmMaxMinValue::OkClick);
  connect(cmdCancel, &QPushButton::clicked, this, &frmMaxMinValue::CancelClick);

  GraphModel& g = state_.Graph;
  g.ContourLevelsAccepted = 0;
  txtMaximum->setText(Q(PlainNumberText(NiceNumber(state_.Plot.MaxConcentration))));
  txtMinimum->setText(Q(PlainNumberText(NiceNumber(state_.Plot.MinConcentration))));
  txtInterval->setText(GraphNumber(g.ContourLevelInterval));
}

void frmMaxMinValue::showEvent(QShowEvent* event) {
  CentreDialogHigh(this);
  QDialog::showEvent(event);
}

void frmMaxMinValue::OkClick() {
  GraphModel& g = state_.Graph;
  const double maximum = ReadNumber(txtMaximum->text());
  const double minimum = ReadNumber(txtMinimum->text());
  const double interval = ReadNumber(txtInterval->text());
  if (maximum == g.ContourLevelMaximum && minimum == g.ContourLevelMinimum && interval == g.ContourLevelInterval) {
    g.ContourLevelsAccepted = 0;
    accept();
    return;
  }
  // A level interval that is not positive, that gives no level (wider than maximum - minimum) or more
  // levels than a list holds, lists nothing: it is refused like a wrong range.
  if (interval > maximum || maximum <= minimum || RangeContourLevelCount(minimum, maximum, interval) == 0) {
    const int answer = platform::MsgBox("Input data are not correct, do you want to change them?",
                                        platform::vbYesNo + platform::vbExclamation, "Error Information");
    if (answer == platform::vbYes) return;
    g.ContourLevelsAccepted = 0;
    accept();
    return;
  }
  g.ContourLevelMaximum = maximum;
  g.ContourLevelMinimum = minimum;
  g.ContourLevelInterval = interval;
  g.ContourLevelsAccepted = 1;
  accept();
}

void frmMaxMinValue::CancelClick() { reject(); }

}  // namespace charvo1
