#include "phrea/ui/saturated_window.h"

#include "phrea/core/drivers/calculation.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <set>

#include "base/basic.h"
#include "base/text_utilities.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "phrea/core/projectfile.h"
#include "phrea/core/validation.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/inputForm_fields.h"
#include "phrea/ui/uistate.h"
#include "platform/arraystore.h"
#include "platform/dialogs.h"
#include "platform/formbuilder.h"
#include "platform/msgbox.h"

namespace phrea::ui {

SaturatedWindow::SaturatedWindow(Options options, bool chain, QWidget* parent)
    : GroundwaterWindow(std::move(options), parent), form_(std::make_unique<platform::Form>()), chain_(chain) {}

SaturatedWindow::~SaturatedWindow() = default;

QLineEdit* SaturatedWindow::Text(int d, int index) const { return form_->Text(ArrayName(d), index); }
QGroupBox* SaturatedWindow::Panel(int d, int index) const { return form_->Panel(ArrayName(d), index); }
QLabel* SaturatedWindow::Units(int d, int index) const {
  return form_->HasUnits(ArrayName(d), index) ? form_->Units(ArrayName(d), index) : nullptr;
}

std::string SaturatedWindow::UnitCaption(int array, int position) const {
  if (array < 1 || array > 3) return {};
  QLabel* units = Units(array, position);
  return units ? units->text().toStdString() : std::string();
}

void SaturatedWindow::SetUnitCaption(int array, int position, const std::string& caption) {
  if (array < 1 || array > 3) return;
  if (QLabel* units = Units(array, position)) units->setText(QString::fromStdString(caption));
}

std::string SaturatedWindow::PanelCaption(int array, int index) const {
  if (array < 1 || array > 3 || !form_->Has(ArrayName(array), index)) return {};
  return Panel(array, index)->title().toStdString();
}

void SaturatedWindow::SetBoxText(int array, int index, const std::string& text) {
  if (array < 1 || array > 3 || !form_->Has(ArrayName(array), index)) return;
  Text(array, index)->setText(QString::fromStdString(text));
}

void SaturatedWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    frame::SetMousePointer(frame::MousePointer::Default);
    MonteCarloDisplayStyle();
  }
  frame::ModelWindow::changeEvent(event);
}

bool SaturatedWindow::ShowLayoutBoxes(int d) {
  const ProgramState& state = State();
  const std::set<int> elsewhere = d == 1   ? std::set<int>{5, 6, 7, 11}
                                  : d == 2 ? std::set<int>{7, 12, 13, 14, 19}
                                           : std::set<int>{9, 15, 16, 17, 18, 23};
  const int halfLife = d == 1 ? 2 : d == 2 ? 6 : 13;  // no box of the chain window
  bool marked = false;
  for (const auto& [index, text] : SaturatedInputsOf(state).Boxes) {
    if (elsewhere.count(index) || (chain_ && index == halfLife)) continue;
    marked = marked || frame::Contains(text, "Monte");
    Text(d, index)->setText(QString::fromStdString(frame::FormatByMagnitude(text)));
  }
  return marked;
}

std::string SaturatedWindow::MonteCarloInputTexts() const {
  // The Monte Carlo point and the result label of each dimension.
  static const std::set<int> kLeftOut[4] = {{}, {6, 7, 9}, {12, 13, 14, 17}, {15, 16, 17, 18, 21}};
  std::string texts;
  const int d = DimensionOfModelE();
  if (d >= 1 && d <= 3)
    for (int index : form_->Indexes("Text" + std::to_string(d)))
      if (!kLeftOut[d].count(index)) texts += Text(d, index)->text().toStdString() + "\n";
  for (const platform::ArrayStore* cells : {&SourceTDBData(), &MCSourceTDBData(), &ChemicalTDBData()})
    for (int r = cells->RowLow(); r <= cells->RowHigh(); ++r)
      for (int c = cells->ColLow(); c <= cells->ColHigh(); ++c) texts += cells->Get(r, c) + "\t";
  return texts;
}

void SaturatedWindow::HoldLayoutBoxes(int d) {
  ModelData& m = State().ModelData;
  std::vector<std::pair<int, std::string*>> fields;
  if (d == 1) {
    fields = {{0, &m.Velocity},   {1, &m.DispersionX}, {2, &m.HalfLife},    {3, &m.XRange},   {4, &m.TimeRange},
              {6, &m.MonteCarloX}, {7, &m.MonteCarloT}, {8, &m.Porosity},   {10, &m.Retardation}};
  } else if (d == 2) {
    const std::string caption = frame::UCase(Panel(2, 2)->title().toStdString());
    std::string* source = frame::Contains(caption, "WIDTH")   ? &m.SourceWidth
                          : frame::Contains(caption, "STAND") ? &m.SourceStdDev
                                                              : &m.InjectionRate;
    fields = {{0, &m.XRange},       {1, &m.YRange},       {2, source},          {3, &m.TimeRange},
              {4, &m.Velocity},     {5, &m.DispersionX},  {6, &m.HalfLife},     {8, &m.DispersionY},
              {9, &m.Porosity},     {10, &m.SourceX},     {11, &m.SourceY},     {12, &m.MonteCarloY},
              {13, &m.MonteCarloX}, {14, &m.MonteCarloT}, {15, &m.NetRecharge}, {16, &m.AquiferThickness},
              {18, &m.Retardation}};
  } else if (d == 3) {
    const bool finite = frame::Contains(m.SourceKind, "Finite");
    fields = {{0, &m.XRange},       {1, &m.YRange},       {2, &m.ZRange},
              {3, &m.TimeRange},    {4, finite ? &m.SourceWidth : &m.SourceX},
              {5, &m.SourceY},      {6, &m.SourceZ},      {7, finite ? &m.SourceHeight : &m.InjectionRate},
              {8, &m.Velocity},     {10, &m.DispersionX}, {11, &m.DispersionY}, {12, &m.DispersionZ},
              {13, &m.HalfLife},    {14, &m.Porosity},    {15, &m.MonteCarloT}, {16, &m.MonteCarloX},
              {17, &m.MonteCarloY}, {18, &m.MonteCarloZ}, {19, &m.NetRecharge}, {20, &m.AquiferThickness},
              {22, &m.Retardation}};
  }
  const int halfLife = d == 1 ? 2 : d == 2 ? 6 : 13;  // no box of the chain window
  for (const auto& [index, field] : fields)
    if (!(chain_ && index == halfLife)) *field = frame::Trim(Text(d, index)->text().toStdString());
}

void SaturatedWindow::AddKindLabels(QWidget* parent, QBoxLayout* kinds) {
  auto kindLabel = [&](const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(220);
    kinds->addWidget(label);
    return label;
  };
  modelE_ = kindLabel("ModelE");
  aquiferE_ = kindLabel("AquiferE");
  contaminantE_ = kindLabel("ContaminantE");
}

void SaturatedWindow::ShowPointHeading() {
  const int d = DimensionOfModelE();
  if (d != 0) ShowComputedAtHeading(Label5(d), SaturatedUsesMonteCarlo(State()));
}

void SaturatedWindow::SetConcentrationUnit(int index) {
  std::string& unit = State().ModelData.ConcentrationUnit;
  switch (index) {
    case 10: unit = "mg/l"; break;
    case 20: unit = "ug/l"; break;
    case 30: unit = "ppm"; break;
    case 40: unit = "ppb"; break;
    default: break;
  }
  SetTGConcentrationUnit();
}

void SaturatedWindow::ResultsCommand(int index, const std::function<bool()>& resultsMatch, bool singlePoint) {
  const ModelData& m = State().ModelData;
  const std::string cr = frame::CR;
  const std::string notCorrect = "Output Data are not correct! " + cr + cr +
                                 "  Please select calculate before choosing this option.";
  if (index == 10) {
    if (resultsMatch()) {
      if (m.ResultKind == "Monte Carlo") MenuMonteCarloClick(20);
      else PlotResults("Charvo");
    } else if (singlePoint) {
      platform::MsgBox("Only single value at x = " + frame::FormatByMagnitude(m.XConstant) + " and t = " +
                           frame::FormatByMagnitude(m.TConstant) + " is computed! " + cr + cr,
                       platform::vbCritical, "Error Information");
    } else {
      platform::MsgBox(notCorrect, platform::vbCritical, "Error Information");
    }
  } else if (index == 20) {
    if (singlePoint || resultsMatch()) {
      if (m.ResultKind == "Monte Carlo") MenuMonteCarloClick(30);
      else PlotResults("Numbers");
    } else {
      platform::MsgBox(notCorrect, platform::vbCritical, "Error Information");
    }
  }
}

void SaturatedWindow::RunReportedSteps(const std::vector<std::function<void()>>& steps) {
  for (const auto& step : steps) {
    bool leave = false;
    try {
      step();
    } catch (...) {
      frame::SetMousePointer(frame::MousePointer::Default);
      leave = frame::ReportError(frame::CurrentError()) != frame::kResume;
    }
    if (leave) break;
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

void SaturatedWindow::HoldData() {
  // The rows typed into the grids are part of the model.
  SendTGDataToGWData();
  holdDataSet();
}

void SaturatedWindow::ShowData() {
  setDisplay();
  ShowModelData();
}

bool SaturatedWindow::CloseAllowed() { return CloseAfterSaveQuestion([this] { HoldData(); }); }

void SaturatedWindow::PrintCommand() {
  // A range holding a number no report can print is refused naming its box.
  const int d = DimensionOfModelE();
  if (d > 0) {
    WindowBoxes boxes;
    for (int i : RangeBoxes(d))
      boxes[i] = {Text(d, i)->text().toStdString(), frame::Trim(Panel(d, i)->title().toStdString())};
    if (const auto refusal = RangeNumberOverflow(boxes, {0, 1, 2, 3, 4})) {
      ShowRefusal(*refusal);
      return;
    }
  }
  Print();
}

void SaturatedWindow::MenuFileClick(int index) { FileCommand(index); }

int SaturatedWindow::FileChooser() const { return chain_ ? 2 : 1; }

void SaturatedWindow::NewModelShown() {
  NewModelCleared();
  setDisplay();
  ShowModelData();
}

}  // namespace phrea::ui
