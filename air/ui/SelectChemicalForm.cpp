#include "air/ui/SelectChemicalForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "air/core/airstate.h"
#include "air/ui/windowhelpers.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"

namespace air::ui {

SelectChemicalForm::SelectChemicalForm(QWidget* parent) : QDialog(parent) {
  setObjectName("SelectChemicalForm");
  setWindowTitle("Select Chemical");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QGridLayout(this);
  auto* heading = new QLabel("Chemicals", this);
  heading->setFrameStyle(QFrame::Panel | QFrame::Raised);
  heading->setAlignment(Qt::AlignCenter);
  chemicalList_ = new QListWidget(this);
  chemicalList_->setObjectName("chemicalList");
  okCB_ = new QPushButton("&Ok", this);
  okCB_->setObjectName("OkCB");
  cancelCB_ = new QPushButton("&Cancel", this);
  cancelCB_->setObjectName("cancelCB");
  layout->addWidget(heading, 0, 0);
  layout->addWidget(chemicalList_, 1, 0, 3, 1);
  layout->addWidget(okCB_, 1, 1);
  layout->addWidget(cancelCB_, 2, 1);
  layout->setRowStretch(3, 1);
  connect(okCB_, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(chemicalList_, &QListWidget::itemDoubleClicked, this, [this] { OkClick(); });
  connect(cancelCB_, &QPushButton::clicked, this, &QDialog::reject);
  resize(360, 220);

  frame::GuardedStep(frame::SilentResume::Leave,
      [this] {
        CenterForm(this);
        const AirProgramState& s = Air();
        for (int n = 1; n <= s.ChemicalCount && n <= static_cast<int>(s.SelectedChemicals.size()); ++n)
          chemicalList_->addItem(QString::fromStdString(s.SelectedChemicals[static_cast<size_t>(n - 1)].ChemicalName));
        const int entry = frame::MonteCarlo().MonteCarloChemicalSlot - 1;
        if (entry >= 0 && entry < chemicalList_->count()) chemicalList_->setCurrentRow(entry);
        else chemicalList_->setCurrentRow(-1);
      },
      frame::App().ChemicalDatabasePath);
  frame::SetMousePointer(frame::MousePointer::Default);
}

void SelectChemicalForm::OkClick() {
  const QListWidgetItem* item = chemicalList_->currentRow() >= 0 ? chemicalList_->currentItem() : nullptr;
  Air().SelectedChemicalName = item ? frame::Trim(item->text().toStdString()) : std::string();
  accept();
}

}  // namespace air::ui
