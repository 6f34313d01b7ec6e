#include "phrea/ui/NewFile.h"

#include <tuple>

#include "phrea/ui/newmodel_parts.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "frame/state.h"
#include "phrea/core/modeldata.h"
#include "phrea/ui/keypreview.h"
#include "phrea/ui/uistate.h"
#include "platform/help.h"
#include "platform/process.h"

namespace phrea::ui {
namespace {

// Captions of the aquifer and contaminant options and the help context, by model type.
struct TypeRow {
  const char* aquifer[2];
  const char* contaminant[3];
  bool gaussianVisible;
  int helpContext;
};
const TypeRow kTypeRows[3] = {
    {{"Finite", "Semi-Infinite"}, {"Dirichlet", "Cauchy", "Gaussian"}, false, 3110},
    {{"Finite", "Infinite"}, {"Continuous / Point", "Finite / Line", "Gaussian"}, true, 3120},
    {{"Finite", "Infinite"}, {"Continuous / Point", "Finite / Patch", "Gaussian"}, false, 3130},
};

// 6840 x 4095 twips at 15 twips a pixel.
constexpr int kWidth = 456;
constexpr int kHeight = 273;




}  // namespace

NewFile::NewFile(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("NewFile");
  setWindowTitle(QStringLiteral("New Ground Water Model (Constant Dispersion Coefficients)"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  HelpMenu = bar->addAction(QStringLiteral("&Help"));
  connect(HelpMenu, &QAction::triggered, this, &NewFile::HelpClick);
  layout->setMenuBar(bar);

  ChemicalsFrame = OptionGroup<2>("Chemicals", optChemicals, {"Single-Species Models", "Multiple-Species Models"},
                            "optChemicals", this, true);
  ChemicalsFrame->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
  // The frame's red is for its caption only.
  for (QRadioButton* option : optChemicals) SetTextColor(option, Qt::black);
  layout->addWidget(ChemicalsFrame);

  auto* groups = new QHBoxLayout;
  groups->addWidget(OptionGroup<3>("Model Type", Model_Type, {"One Dimensional", "Two Dimensional", "Three Dimensional"},
                             "Model_Type", this));
  groups->addWidget(OptionGroup<2>("Aquifer Type", Aquifer_Type, {kTypeRows[0].aquifer[0], kTypeRows[0].aquifer[1]},
                             "Aquifer_Type", this));
  groups->addWidget(OptionGroup<3>("Contaminant", Contaminant,
                             {kTypeRows[0].contaminant[0], kTypeRows[0].contaminant[1], kTypeRows[0].contaminant[2]},
                             "Contaminant", this));
  layout->addLayout(groups, 1);

  std::tie(okCB, cancelCB) = AddOkCancel(this, layout);
  connect(okCB, &QPushButton::clicked, this, &NewFile::OkClick);
  connect(cancelCB, &QPushButton::clicked, this, &NewFile::CancelClick);

  for (size_t i = 0; i < Model_Type.size(); ++i)
    connect(Model_Type[i], &QRadioButton::clicked, this, [this, i] { ModelTypeClick(static_cast<int>(i)); });
  for (size_t i = 0; i < Aquifer_Type.size(); ++i)
    connect(Aquifer_Type[i], &QRadioButton::clicked, this, [this, i] { AquiferTypeClick(static_cast<int>(i)); });
  for (size_t i = 0; i < Contaminant.size(); ++i)
    connect(Contaminant[i], &QRadioButton::clicked, this, [this, i] { ContaminantClick(static_cast<int>(i)); });
  for (auto* option : Model_Type) option->installEventFilter(this);
  for (auto* option : Aquifer_Type) option->installEventFilter(this);
  for (auto* option : Contaminant) option->installEventFilter(this);
  Highlight(Model_Type[0]);
  Highlight(Aquifer_Type[0]);
  Highlight(Contaminant[0]);

  new KeyPreview(this, [this] { return helpContextId_; });

  // Load.
  resize(kWidth, kHeight);
  helpContextId_ = 3110;
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
  const ModelData& m = State().ModelData;
  if (!m.ModelName.empty()) {
    for (int i = 0; i < 3; ++i)
      if (Model_Type[i]->text().toStdString() == m.ModelName) {
        Choose(Model_Type[i]);
        ModelTypeClick(i);
        break;
      }
  } else {
    ModelTypeClick(0);
  }
  for (int i = 0; i < 2; ++i)
    if (Aquifer_Type[i]->text().toStdString() == m.AquiferKind) {
      Choose(Aquifer_Type[i]);
      AquiferTypeClick(i);
      break;
    }
  for (int i = 0; i < 3; ++i)
    if (Contaminant[i]->text().toStdString() == m.SourceKind) {
      Choose(Contaminant[i]);
      ContaminantClick(i);
      break;
    }
}

int NewFile::ChosenModelType() const { return ChosenOf(Model_Type); }
int NewFile::ChosenAquifer() const { return ChosenOf(Aquifer_Type); }
int NewFile::ChosenContaminant() const { return ChosenOf(Contaminant); }

void NewFile::Choose(QRadioButton* option) { option->setChecked(true); }

void NewFile::Highlight(QRadioButton* option) {
  HighlightOption(option, Model_Type, Aquifer_Type, Contaminant);
}

int NewFile::Highlighted(const std::array<QRadioButton*, 3>& group) const { return HighlightedOf(group); }
int NewFile::Highlighted(const std::array<QRadioButton*, 2>& group) const { return HighlightedOf(group); }

bool NewFile::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* option = qobject_cast<QRadioButton*>(watched)) Highlight(option);
  return QDialog::eventFilter(watched, event);
}

void NewFile::ModelTypeClick(int m) {
  const TypeRow& row = kTypeRows[m];
  for (int i = 0; i < 2; ++i) Aquifer_Type[i]->setText(row.aquifer[i]);
  for (int i = 0; i < 3; ++i) Contaminant[i]->setText(row.contaminant[i]);
  Contaminant[2]->setVisible(row.gaussianVisible);
  helpContextId_ = row.helpContext;
  const bool finite = Aquifer_Type[0]->isChecked();
  if (finite && m == 1) {
    Contaminant[0]->setEnabled(false);
    Contaminant[2]->setEnabled(false);
    Choose(Contaminant[1]);
    Highlight(Contaminant[1]);
    ContaminantClick(1);
  } else if (finite && m == 2) {
    Contaminant[0]->setEnabled(false);
    Choose(Contaminant[1]);
    Highlight(Contaminant[1]);
    ContaminantClick(1);
  } else {
    Contaminant[0]->setEnabled(true);
    Contaminant[2]->setEnabled(true);
  }
  // A choice hidden or disabled by the new dimension (Gaussian outside two dimensions) moves to the
  // first option the user can see and choose.
  const int c = ChosenContaminant();
  if (c >= 0 && (Contaminant[c]->isHidden() || !Contaminant[c]->isEnabled())) {
    for (int i = 0; i < 3; ++i)
      if (!Contaminant[i]->isHidden() && Contaminant[i]->isEnabled()) {
        Choose(Contaminant[i]);
        Highlight(Contaminant[i]);
        ContaminantClick(i);
        break;
      }
  }
  ApplyHelpRule();
}

void NewFile::AquiferTypeClick(int a) {
  const int m = ChosenModelType();
  if (a == 0 && (m == 1 || m == 2)) {
    Contaminant[0]->setEnabled(false);
    if (m == 1) Contaminant[2]->setEnabled(false);
    Choose(Contaminant[1]);
    Highlight(Contaminant[1]);
    ContaminantClick(1);
  } else {
    Contaminant[0]->setEnabled(true);
    Contaminant[2]->setEnabled(true);
  }
  ApplyHelpRule();
}

void NewFile::ContaminantClick(int) { ApplyHelpRule(); }

void NewFile::ApplyHelpRule() {
  const int m = ChosenModelType(), c = ChosenContaminant();
  if (m == 2 && c == 2) return;
  ModelData chosen;
  chosen.ModelName = Model_Type[m]->text().toStdString();
  chosen.AquiferKind = Aquifer_Type[ChosenAquifer()]->text().toStdString();
  chosen.SourceKind = c >= 0 ? Contaminant[c]->text().toStdString() : std::string();
  // In one dimension any source but the first counts as the second.
  if (m == 0 && c > 0) chosen.SourceKind = Contaminant[1]->text().toStdString();
  SetHelpContext(*this, chosen);
}

void NewFile::OkClick() {
  ProgramState& state = State();
  state.IsMultiChemical = optChemicals[1]->isChecked();
  ModelData& m = state.ModelData;
  m.ModelName = Model_Type[ChosenModelType()]->text().toStdString();
  m.AquiferKind = Aquifer_Type[ChosenAquifer()]->text().toStdString();
  m.SourceKind = Contaminant[ChosenContaminant()]->text().toStdString();
  MarkNewModelAccepted(state);
  accept();
}

void NewFile::CancelClick() {
  State().NewModelAccepted = false;
  QDialog::reject();
}

void NewFile::HelpClick() {
  const std::string previous = platform::CurrentFolder();
  platform::ChangeFolder(frame::App().SuiteFolder);
  platform::ShowHelp(helpContextId_);
  platform::ChangeFolder(previous);
}

}  // namespace phrea::ui
