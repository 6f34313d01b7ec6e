#include "surface/ui/NearForm.h"

#include <QAction>
#include <QKeySequence>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/progress.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "surface/ui/modelwindow.h"

namespace surface::ui {

NearForm::NearForm(QWidget* parent) : SurfaceWindow(4100, QStringLiteral(" Near-Field Mixing Model"), parent) {
  setObjectName("NearForm");
  setWindowTitle(QStringLiteral("Near-Field Mixing"));
  BuildWindow();
  SetHelpContextID(State().CurrentNearFieldModel);
  selectModelMenu(State().CurrentNearFieldModel);
  concentrationLabel->setText(QString::fromStdString("Concentration (" + State().UnitTexts[kgm3] + "): "));
  markUnchanged();
}

NearForm::~NearForm() = default;

void NearForm::BuildWindow() {
  auto* top = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  top->setMenuBar(bar);
  BuildMenus(bar);

  nearfieldElastic = new QGroupBox(this);
  nearfieldElastic->setObjectName("nearfieldElastic");
  auto* main = new QHBoxLayout(nearfieldElastic);

  auto* options = new QVBoxLayout;
  auto optionPanel = [&](const char* name) {
    auto* panel = new QGroupBox(nearfieldElastic);
    panel->setObjectName(name);
    options->addWidget(panel);
    return panel;
  };
  auto radio = [&](QGroupBox* panel, const char* caption, const char* name) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), panel);
    button->setObjectName(name);
    return button;
  };
  auto groupLabel = [&](QGroupBox* panel, int index, const char* caption) {
    Label2[static_cast<size_t>(index)] = new QLabel(QString::fromUtf8(caption), panel);
    Label2[static_cast<size_t>(index)]->setObjectName(QStringLiteral("Label2_%1").arg(index));
    return Label2[static_cast<size_t>(index)];
  };

  SurfacePDPanel = optionPanel("SurfacePDPanel");
  {
    auto* l = new QVBoxLayout(SurfacePDPanel);
    l->addWidget(groupLabel(SurfacePDPanel, 0, "Stagnant or Weak Crosscurrents:"));
    const char* captions[] = {"Deep Receiving Water", "Shallow Receiving Water", "Zero or Negative Buoyancy",
                              "Strong Crossflow"};
    for (int i = 0; i < 4; ++i) {
      Solution[static_cast<size_t>(i)] = radio(SurfacePDPanel, captions[i], "Solution");
      l->addWidget(Solution[static_cast<size_t>(i)]);
      connect(Solution[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptionClick(NearModel::Surface, i); });
    }
  }
  submergedPDPanel = optionPanel("submergedPDPanel");
  {
    auto* l = new QVBoxLayout(submergedPDPanel);
    l->addWidget(groupLabel(submergedPDPanel, 1, "Stagnant or Weak Crosscurrents:"));
    const char* captions[] = {"Deep Receiving Water", "Shallow Receiving Water"};
    for (int i = 0; i < 2; ++i) {
      subSolution[static_cast<size_t>(i)] = radio(submergedPDPanel, captions[i], "subSolution");
      l->addWidget(subSolution[static_cast<size_t>(i)]);
      connect(subSolution[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptionClick(NearModel::Submerged, i); });
    }
  }
  multiportDPanel = optionPanel("multiportDPanel");
  {
    auto* l = new QVBoxLayout(multiportDPanel);
    const char* captions[] = {"Stagnant Conditions", "Ambient Crossflows", "Strong Crossflows", "Stagnant Conditions",
                              "Ambient Crossflows"};
    for (int i = 0; i < 5; ++i) {
      if (i == 0) l->addWidget(groupLabel(multiportDPanel, 2, "Deep Receiving Water:"));
      if (i == 3) l->addWidget(groupLabel(multiportDPanel, 3, "Shallow Receiving Water:"));
      mulSolution[static_cast<size_t>(i)] = radio(multiportDPanel, captions[i], "mulSolution");
      l->addWidget(mulSolution[static_cast<size_t>(i)]);
      connect(mulSolution[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptionClick(NearModel::Multiport, i); });
    }
  }
  Solution[0]->setChecked(true);
  subSolution[0]->setChecked(true);
  mulSolution[0]->setChecked(true);
  options->addStretch(1);
  main->addLayout(options);

  auto* right = new QVBoxLayout;
  for (int k = 0; k < kRows; ++k) {
    right->addWidget(MakeRow(nearfieldElastic, k, this, QStringLiteral("Monte Carlo")));
    TrackEdits(riverDataTextBox[static_cast<size_t>(k)]);
  }
  auto* result = new QHBoxLayout;
  concentrationLabel = new QLabel(nearfieldElastic);
  concentrationLabel->setObjectName("concentrationLabel");
  RESULTLABEL = new QLabel(QStringLiteral("  "), nearfieldElastic);
  RESULTLABEL->setObjectName("RESULTLABEL");
  RESULTLABEL->setFrameShape(QFrame::Panel);
  RESULTLABEL->setFrameShadow(QFrame::Sunken);
  RESULTLABEL->setMinimumWidth(140);
  result->addWidget(concentrationLabel);
  result->addWidget(RESULTLABEL, 1);
  right->addLayout(result);
  right->addStretch(1);
  main->addLayout(right, 1);
  top->addWidget(nearfieldElastic, 1);

  ShowModeButton(true);
  top->addLayout(StatusLine(true));
  LockWhileRunning(nearfieldElastic, {mnuFile, mnuDM, mnuMC, mnuResults});
  resize(820, 480);
}

void NearForm::BuildMenus(QMenuBar* bar) {
  BuildFileMenu(bar, "Printer &Setup", [this](int index) { MenuFileClick(index); });
  mnuDM = bar->addMenu(QStringLiteral("&Discharge Models"));
  for (auto [index, text] : {std::pair{kSurfaceDischarges, "&Surface Point Discharges"}, {kSubmergedDischarges, "Su&bmerged Point Discharges"},
                             {kMultiportDiffusers, "Submerged &Multiport Diffusers"}}) {
    QAction* action = mnuDM->addAction(text);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, index = index] { MenuDMClick(index); });
    Menu(kDischargeMenu)[index] = action;
  }
  BuildCalculate(bar);
  BuildResultsMenus(bar, false, true, [this](int index) { MenuResultsClick(index); }, [this](int index) { MenuMCClick(index); });
  BuildHelp(bar);
}

// ---- input rows

NearModel NearForm::Current() const { return NearModelOf(State().CurrentNearFieldModel); }

void NearForm::SetResultText(const std::string& text) { RESULTLABEL->setText(QString::fromStdString(text)); }

RowEventHooks NearForm::RowHooks() {
  RowEventHooks h = PanelRowHooks();
  h.paint = [this](int k, bool focused) {
    RiverDataPanel[static_cast<size_t>(k)]->setStyleSheet(focused ? QStringLiteral("QGroupBox { color: blue; }")
                                                                  : QString());
    PaintBoxAndUnit(k, focused);
  };
  h.focusText = [this](int) {
    const int model = static_cast<int>(Current());
    return model < 3 ? &focusText_[static_cast<size_t>(model)] : nullptr;
  };
  h.changedOnLeave = [this](int) {
    NearField(Current()).ResultStale = true;
    SetResultText("  ");
  };
  h.edited = [this] { markChanged(); };
  h.markedFocusUsedUp = true;
  return h;
}

bool NearForm::eventFilter(QObject* watched, QEvent* event) {
  const int k = RowOf(watched);
  if (k >= 0 && RowEvent(watched, event, k, rowHooks_)) return true;
  return QDialog::eventFilter(watched, event);
}

// ---- state, mode, help

void NearForm::SetHelpContextID(const std::string& model) { SetHelpContextId(GetHelpContextID(model)); }

int NearForm::GetHelpContextID(const std::string& model) {
  const std::string key = frame::LCase(frame::Trim(model));
  const int id = key == "surface point discharges"        ? 4110
                 : key == "submerged point discharges"    ? 4120
                 : key == "submerged multiport diffusers" ? 4130
                                                          : 4100;
  SetHelpContextId(id);
  return id;
}

void NearForm::markChanged() { MarkChanged(); }
void NearForm::markUnchanged() { MarkSaved(); }

void NearForm::setResultsMenu() { mnuResults->setEnabled(MonteCarloElastic->text().contains(QStringLiteral("Monte"))); }

void NearForm::showMonteCarloMode() {
  // Only the case's shown rows count, for the mode as for the run.
  const bool monte = AnyMonteCarloInput(*this, kRows - 1);
  MonteCarloElastic->setText(monte ? QStringLiteral("Monte Carlo") : QStringLiteral("Regular"));
  RESULTLABEL->setStyleSheet(monte ? QStringLiteral("color: #ff0000") : QStringLiteral("color: #000000"));
  setResultsMenu();
}

void NearForm::readOption() {
  const NearModel model = Current();
  if (model == NearModel::None) return;
  const std::vector<float>& codes = SolutionCodes(model);
  float code = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    const bool checked = model == NearModel::Surface     ? Solution[i]->isChecked()
                         : model == NearModel::Submerged ? subSolution[i]->isChecked()
                                                         : mulSolution[i]->isChecked();
    if (checked) {
      code = codes[i];
      break;
    }
  }
  NearFieldData& data = NearField(model);
  if (data.SolutionCode != 0 && data.SolutionCode != code) {
    data.ResultStale = true;
    SetResultText("  ");
  }
  data.SolutionCode = code;
}

std::string NearForm::solutionDescription() const {
  static const char* surface[] = {"Stagnant or Weak Crosscurrents (Deep Receiving Water)",
                                  "Stagnant or Weak Crosscurrents (Shallow Receiving Water)",
                                  "Surface Discharges with Zero or Negative Buoyancy",
                                  "Strong Crossflow (Shoreline-Attached Jets)"};
  static const char* multiport[] = {"Deep Receiving Water (Stagnant Conditions)", "Deep Receiving Water (Ambient Crossflows)",
                                    "Deep Receiving Water (Strong Crossflows)", "Shallow Receiving Water (Stagnant Conditions)",
                                    "Shallow Receiving Water (Ambient Crossflows)"};
  switch (Current()) {
    case NearModel::Surface:
      for (size_t i = 0; i < 4; ++i)
        if (Solution[i]->isChecked()) return surface[i];
      break;
    case NearModel::Submerged:
      for (size_t i = 0; i < 2; ++i)
        if (subSolution[i]->isChecked()) return surface[i];
      break;
    case NearModel::Multiport:
      for (size_t i = 0; i < 5; ++i)
        if (mulSolution[i]->isChecked()) return multiport[i];
      break;
    case NearModel::None: break;
  }
  return {};
}

void NearForm::ShowData() {
  selectModelMenu(State().CurrentNearFieldModel);
  showMonteCarloMode();
}

void NearForm::selectModelMenu(const std::string& model) {
  const NearModel m = NearModelOf(model);
  MenuDMClick(m == NearModel::Submerged   ? kSubmergedDischarges
              : m == NearModel::Multiport ? kMultiportDiffusers
                                          : kSurfaceDischarges);
}

void NearForm::showInputRows(int count, int last) {
  for (int k = 0; k <= last; ++k) {
    RiverDataPanel[static_cast<size_t>(k)]->setVisible(k < count);
    riverDataLabel[static_cast<size_t>(k)]->setVisible(k < count);
  }
}

void NearForm::layoutModel(NearModel model) {
  State().CurrentNearFieldModel = NearModelKey(model);
  nearfieldElastic->setTitle(QString::fromUtf8(NearModelKey(model)));
  SurfacePDPanel->setVisible(model == NearModel::Surface);
  submergedPDPanel->setVisible(model == NearModel::Submerged);
  multiportDPanel->setVisible(model == NearModel::Multiport);
  NearFieldData& data = NearField(model);
  if (model != NearModel::Surface && !KnownCode(model, data.SolutionCode)) {
    data.SolutionCode = SolutionCodes(model).front();
    MenuDMClick(model == NearModel::Submerged ? kSubmergedDischarges : kMultiportDiffusers);
    return;
  }
  const std::vector<RowSpec> rows = CaseRows(model, data.SolutionCode);
  for (size_t k = 0; k < rows.size(); ++k) {
    RiverDataPanel[k]->setTitle(QString::fromStdString(rows[k].caption));
    riverDataLabel[k]->setText(QString::fromStdString(rows[k].unit));
  }
  showInputRows(static_cast<int>(rows.size()), 6);
}

void NearForm::OptionClick(NearModel model, int option) {
  const float code = SolutionCodes(model)[static_cast<size_t>(option)];
  NearFieldData& data = NearField(model);
  if (code != data.SolutionCode) {
    data.ResultStale = true;
    SetResultText("  ");
  }
  data.SolutionCode = code;
  layoutModel(model);
  markChanged();
  displayData();
  showMonteCarloMode();
}

void NearForm::MenuDMClick(int index) {
  for (auto& [i, action] : Menu(kDischargeMenu)) action->setChecked(i == index);
  if (index == kSurfaceDischarges) layoutModel(NearModel::Surface);
  else if (index == kSubmergedDischarges) layoutModel(NearModel::Submerged);
  else if (index == kMultiportDiffusers) layoutModel(NearModel::Multiport);
  markChanged();
  displayData();
  showMonteCarloMode();
  setResultsMenu();
  SetHelpContextID(State().CurrentNearFieldModel);
}

// ---- window events

void NearForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  showMonteCarloMode();
  SetHelpContextID(State().CurrentNearFieldModel);
}

bool NearForm::CloseAllowed() {
  return AskToClose(kNearFieldFamily, State().CurrentNearFieldModel, [this] { holdDataset(); });
}

void NearForm::MenuFileClick(int index) {
  FileCommandRoad road = FileRoad(kNearFieldFamily, State().CurrentNearFieldModel, GetNearFieldFileName);
  road.tellNotSaved = false;
  road.hold = [this] { holdDataset(); };
  road.checkSave = [this] { return SaveRowsHaveNoComma(*this, 0, kRows - 1); };
  road.remember = [](const std::string& path) {
    const NearModel model = NearModelOf(State().CurrentNearFieldModel);
    if (model == NearModel::None) return;
    NearField(model).DataFilePath = path;
  };
  road.afterSave = [this](bool, const std::string& path) {
    const std::string name = frame::FileNameOfPath(path);
    setWindowTitle(QString::fromStdString(name.empty() ? "Near-Field Mixing" : "Near-Field Mixing (" + name + ")"));
  };
  road.afterClose = [this](bool closed) {
    if (!closed) return;
    for (QLineEdit* box : riverDataTextBox) box->clear();
    SetResultText({});
    setWindowTitle(QStringLiteral("Near-Field Mixing"));
    markUnchanged();
  };
  road.print = [this] { Print(); };
  FileCommand(index, road);
}

}  // namespace surface::ui
