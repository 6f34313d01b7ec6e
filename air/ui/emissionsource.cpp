#include "air/ui/emissionsource.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "air/core/airstate.h"
#include "air/core/emission.h"
#include "air/core/files.h"
#include "air/core/helpers.h"
#include "air/ui/windowhelpers.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"

namespace air::ui {

namespace {

const char* const kNotDefined = "Not defined";

struct OptionInfo {
  const char* caption;
  Model model;
  int rateKind;
};
const std::array<OptionInfo, 6> kOptions = {{{"&Farmers Model", Model::Farmers, 1},
                                             {"&Thibodeaux Hwang Model", Model::T_Wang, 1},
                                             {"&Cowherd Model", Model::Cowherd, 1},
                                             {"&Jury Model", Model::Jury, 3},
                                             {"&Landfill Gas Emission Model", Model::LandGem, 1},
                                             {"&Volatilization from Water", Model::Volatilization, 1}}};

bool Active(Model m) { return Air().ModelOpenFlags[static_cast<std::size_t>(Index(m))]; }
std::string S(const QString& t) { return t.toStdString(); }
QString Q(const std::string& t) { return QString::fromStdString(t); }

// The concentration model's own iteration count.
int ConcentrationIterations(const std::string& model) {
  if (model == "Gaussian Model") return Air().Stores[Index(Model::Gaussian)].Iterations;
  if (model == "Box Model") return Air().Stores[Index(Model::Box)].Iterations;
  return 0;
}

bool Landfill() { return Air().ChemicalKind == 2; }

}  // namespace

std::string EmissionShown(const std::string& modelKey, int chemical, int rateKind) {
  const EmissionModelAccess* access = FindEmissionModelAccess(modelKey);
  if (!access) return {};
  std::string text;
  try {
    text = access->Emission(chemical, rateKind);
  } catch (...) {
    return {};
  }
  if (modelKey == "Jury")
    return frame::IsNumeric(text) ? frame::FormatByMagnitude(frame::Val(text) / 1000) : frame::Trim(text);
  return frame::FormatByMagnitude(text);
}

bool CheckEmissionTerms(const std::string& concentrationModel, const std::string& emissionCaption,
                        const std::string& fileCaption, int termCount) {
  if (!frame::Contains(emissionCaption, "M")) return true;
  const std::string file = frame::Trim(fileCaption);
  if (file == kNotDefined || file.empty()) return true;
  const int c = ConcentrationIterations(concentrationModel);
  if (c < 2 || c == termCount) return true;
  platform::MsgBox("The terms of Monte Carlo in the emission file selected is not compatible " + std::string(frame::CR) +
                       "with " + concentrationModel + ". The selected emission file is void!",
                   platform::vbCritical, "Selection Error");
  return false;
}

SelectAvailChem::SelectAvailChem(EmissionSourceClient& client, QWidget* parent) : QDialog(parent), client_(client) {
  setObjectName("SelectAvailChem");
  setWindowTitle(QStringLiteral("Select Chemical / Emission Model"));
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  auto* top = new QVBoxLayout(this);
  selectChemicalElastic = new QGroupBox(this);
  selectChemicalElastic->setObjectName("selectChemicalElastic");
  selectChemicalElastic->setMouseTracking(true);
  selectChemicalElastic->installEventFilter(this);
  auto* grid = new QGridLayout(selectChemicalElastic);

  const char* panelCaptions[4] = {"Emission Model", "Emission:", "Emission File Name:", "Chemical"};
  for (std::size_t i = 0; i < 4; ++i) {
    modelLabelElastic[i] = new QGroupBox(QString::fromUtf8(panelCaptions[i]), selectChemicalElastic);
    modelLabelElastic[i]->setObjectName(QStringLiteral("modelLabelElastic_%1").arg(i));
  }
  auto* models = new QVBoxLayout(modelLabelElastic[0]);
  SoilEmissionModelElasticOne = new QGroupBox(modelLabelElastic[0]);
  SoilEmissionModelElasticOne->setObjectName("SoilEmissionModelElasticOne");
  auto* soil = new QVBoxLayout(SoilEmissionModelElasticOne);
  LandGemElasticOne = new QGroupBox(modelLabelElastic[0]);
  LandGemElasticOne->setObjectName("LandGemElasticOne");
  auto* landfill = new QHBoxLayout(LandGemElasticOne);
  for (std::size_t i = 0; i < 6; ++i) {
    modelOption[i] = new QRadioButton(QString::fromUtf8(kOptions[i].caption));
    modelOption[i]->setObjectName(QStringLiteral("modelOption_%1").arg(i));
    const int index = static_cast<int>(i);
    connect(modelOption[i], &QRadioButton::toggled, this, [this, index](bool on) { ModelOptionClick(index, on); });
    if (i == 4)
      landfill->addWidget(modelOption[i]);
    else
      soil->addWidget(modelOption[i]);
    if (i == 1) {
      Thib_optFrame = new QGroupBox(SoilEmissionModelElasticOne);
      Thib_optFrame->setObjectName("Thib_optFrame");
      auto* averages = new QVBoxLayout(Thib_optFrame);
      const char* captions[3] = {"Average Emission Rate over &Exposure Period",
                                 "Average Emission Rate over &Depletion Time", "&Emission Rate at Time (T)"};
      for (std::size_t k = 0; k < 3; ++k) {
        Thib_Opt[k] = new QRadioButton(QString::fromUtf8(captions[k]), Thib_optFrame);
        Thib_Opt[k]->setObjectName(QStringLiteral("Thib_Opt_%1").arg(k));
        const int average = static_cast<int>(k);
        connect(Thib_Opt[k], &QRadioButton::toggled, this, [this, average](bool on) {
          if (on) ThibOptClick(average);
        });
        averages->addWidget(Thib_Opt[k]);
      }
      Thib_optFrame->hide();
      soil->addWidget(Thib_optFrame);
    }
  }
  SelectEmissionFile = new QPushButton(QStringLiteral("Select File ..."), LandGemElasticOne);
  SelectEmissionFile->setObjectName("SelectEmissionFile");
  connect(SelectEmissionFile, &QPushButton::clicked, this, &SelectAvailChem::SelectEmissionFileClick);
  landfill->addWidget(SelectEmissionFile);
  models->addWidget(SoilEmissionModelElasticOne);
  models->addWidget(LandGemElasticOne);

  emissionLabel = new QLabel(QString::fromUtf8(kNotDefined), modelLabelElastic[1]);
  emissionLabel->setObjectName("emissionLabel");
  (new QHBoxLayout(modelLabelElastic[1]))->addWidget(emissionLabel);
  EmissionFileNameLabel = new QLabel(QString::fromUtf8(kNotDefined), modelLabelElastic[2]);
  EmissionFileNameLabel->setObjectName("EmissionFileNameLabel");
  (new QHBoxLayout(modelLabelElastic[2]))->addWidget(EmissionFileNameLabel);
  chemicalList = new QListWidget(modelLabelElastic[3]);
  chemicalList->setObjectName("chemicalList");
  chemicalList->installEventFilter(this);
  connect(chemicalList, &QListWidget::itemClicked, this, [this] { ChemicalListClick(); });
  (new QVBoxLayout(modelLabelElastic[3]))->addWidget(chemicalList);
  useEmissionModel = new QCheckBox(QStringLiteral("&Use Emissions from Emission Model"), selectChemicalElastic);
  useEmissionModel->setObjectName("useEmissionModel");
  OkCB = new QPushButton(QStringLiteral("&Ok"), selectChemicalElastic);
  OkCB->setObjectName("OkCB");
  OkCB->installEventFilter(this);
  connect(OkCB, &QPushButton::clicked, this, &SelectAvailChem::OkClick);
  cancelCB = new QPushButton(QStringLiteral("&Cancel"), selectChemicalElastic);
  cancelCB->setObjectName("cancelCB");
  cancelCB->installEventFilter(this);
  connect(cancelCB, &QPushButton::clicked, this, &QDialog::reject);

  grid->addWidget(modelLabelElastic[0], 0, 0, 3, 1);
  grid->addWidget(modelLabelElastic[3], 0, 1);
  grid->addWidget(modelLabelElastic[1], 1, 1);
  grid->addWidget(modelLabelElastic[2], 2, 1);
  grid->addWidget(useEmissionModel, 3, 0);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkCB);
  buttons->addWidget(cancelCB);
  grid->addLayout(buttons, 3, 1);
  top->addWidget(selectChemicalElastic, 1);
  stbHelp = new QStatusBar(this);
  stbHelp->setObjectName("stbHelp");
  stbModel = new QLabel(QStringLiteral("Model Name"), stbHelp);
  stbStatus = new QLabel(QStringLiteral("Status: ready"), stbHelp);
  stbHelp->addWidget(stbModel);
  stbHelp->addWidget(stbStatus, 1);
  top->addWidget(stbHelp);

  // Load.
  CenterForm(this);
  SetControlColors(this);
  AirProgramState& s = Air();
  stbModel->setText(Q(" " + s.CurrentConcentrationModel));
  SetEmissionLabel({});
  if (!Landfill()) {
    SoilEmissionModelElasticOne->show();
    LandGemElasticOne->hide();
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u}) modelOption[i]->setEnabled(Active(kOptions[i].model));
    for (QRadioButton* o : modelOption) o->setAutoExclusive(false), o->setChecked(false), o->setAutoExclusive(true);
  } else {
    SoilEmissionModelElasticOne->hide();
    Thib_optFrame->hide();
    LandGemElasticOne->show();
    modelOption[4]->setChecked(true);
    SelectEmissionFile->setVisible(CanSelectEmissionFile());
  }
  if (!Landfill()) {
    for (int n = 1; n <= s.ChemicalCount && n <= static_cast<int>(s.SelectedChemicals.size()); ++n)
      chemicalList->addItem(Q(frame::Trim(s.SelectedChemicals[static_cast<std::size_t>(n - 1)].ChemicalName)));
  } else {
    chemicalList->addItem(QString::fromUtf8(kLandfillChemical));
    s.CurrentChemicalNumber = 1;
  }
  const int row = s.CurrentChemicalNumber - 1;
  if (row >= 0 && row < chemicalList->count()) {
    chemicalList->setCurrentRow(row);
    ChemicalListClick();
  }
  // Activation: the chemical's stored source.
  frame::GuardedStep(frame::SilentResume::Leave, [&] { ShowEmissionSource(client_.Source(s.CurrentChemicalNumber)); });
  frame::SetMousePointer(frame::MousePointer::Default);
}

int SelectAvailChem::HighlightedChemical() const {
  if (Landfill()) return 1;
  const QListWidgetItem* item = chemicalList->currentItem();
  if (!item) return 0;
  return GetCurrentChemicalNumber(S(item->text()), platform::ShowMessage).value_or(0);
}

void SelectAvailChem::SetEmissionLabel(const std::string& text) {
  emissionLabel->setText(Q(text.empty() ? std::string(kNotDefined) : text));
  useEmissionModel->setEnabled(!emissionLabel->text().contains(QStringLiteral("Not")));
}

void SelectAvailChem::ShowEmissionSource(const EmissionSource& source) {
  if (source.UseEmissionModel == 0) {
    useEmissionModel->setChecked(false);
    return;
  }
  useEmissionModel->setChecked(true);
  const std::string& m = source.EmissionModel;
  int option = -1;
  if (m == "Farmers") option = 0;
  if (m == "T_Wang") option = 1;
  if (m == "Cowherd") option = 2;
  if (m == "Jury") option = 3;
  if (m == "LandGem") option = 4;
  if (m == "Volatilization") option = 5;
  if (option < 0) return;
  if (modelOption[static_cast<std::size_t>(option)]->isChecked())
    ModelOptionClick(option, true);
  else
    modelOption[static_cast<std::size_t>(option)]->setChecked(true);
  if (option == 1 && source.EmissionRateKind >= 1 && source.EmissionRateKind <= 3) {
    QRadioButton* average = Thib_Opt[static_cast<std::size_t>(source.EmissionRateKind - 1)];
    if (average->isChecked())
      ThibOptClick(source.EmissionRateKind - 1);
    else
      average->setChecked(true);
  }
}

void SelectAvailChem::FillLabels(int option, int chemical) {
  const OptionInfo& info = kOptions[static_cast<std::size_t>(option)];
  const std::string key = ModelInfo(info.model).key;
  ChosenEmissionModel = key;
  ChosenTermCount = static_cast<std::int16_t>(Air().Stores[Index(info.model)].Iterations);
  if (info.model == Model::T_Wang) {
    int average = -1;
    for (std::size_t k = 0; k < 3; ++k)
      if (Thib_Opt[k]->isChecked()) average = static_cast<int>(k);
    if (average < 0) return;
    ChosenRateKind = average + 1;
  } else {
    ChosenRateKind = info.rateKind;
  }
  SetEmissionLabel(EmissionShown(key, chemical, ChosenRateKind));
  ShowEmissionFile(frame::Trim(Air().ModelFileName[Index(info.model)]));
}

// The chosen emission model's file: shown in its own case, and what a stored source names.
void SelectAvailChem::ShowEmissionFile(const std::string& path) {
  ChosenEmissionFile = path;
  EmissionFileNameLabel->setText(path.empty() ? QString::fromUtf8(kNotDefined) : Q(path));
}

void SelectAvailChem::ModelOptionClick(int index, bool value) {
  Thib_optFrame->setVisible(modelOption[1]->isChecked());
  if (!value) return;
  const int chemical = HighlightedChemical();
  const OptionInfo& info = kOptions[static_cast<std::size_t>(index)];
  if (!Active(info.model)) {
    SetEmissionLabel({});
    ShowEmissionFile({});
  } else {
    FillLabels(index, chemical);
    if (!CheckEmissionTerms(Air().CurrentConcentrationModel, S(emissionLabel->text()), ChosenEmissionFile,
                            ChosenTermCount)) {
      // The choice is refused; the emission model keeps its own data file.
      SetEmissionLabel({});
      ShowEmissionFile({});
      useEmissionModel->setChecked(false);
      useEmissionModel->setEnabled(false);
    }
  }
  SetEmissionLabel(S(emissionLabel->text()));
}

void SelectAvailChem::ThibOptClick(int index) {
  const int chemical = HighlightedChemical();
  if (Active(Model::T_Wang)) {
    ChosenRateKind = index + 1;
    SetEmissionLabel(EmissionShown("T_Wang", chemical, index + 1));
  } else {
    SetEmissionLabel({});
  }
}

void SelectAvailChem::SelectEmissionFileClick() {
  if (!OpenModelDataFile("LandGem", platform::ShowMessage, platform::ChooseFile)) return;
  if (Active(Model::LandGem)) {
    FillLabels(4, 1);
    if (!CheckEmissionTerms(Air().CurrentConcentrationModel, S(emissionLabel->text()), ChosenEmissionFile,
                            ChosenTermCount)) {
      SetEmissionLabel({});
      ShowEmissionFile({});
      Air().ModelFileName[Index(Model::LandGem)].clear();
    }
  } else {
    SetEmissionLabel({});
    ShowEmissionFile({});
  }
  SetEmissionLabel(S(emissionLabel->text()));
}

void SelectAvailChem::ChemicalListClick() {
  if (Landfill()) {
    ModelOptionClick(4, true);
    return;
  }
  for (int i : {0, 1, 2, 3, 5})
    if (modelOption[static_cast<std::size_t>(i)]->isChecked()) {
      ModelOptionClick(i, true);
      return;
    }
  SetEmissionLabel(S(emissionLabel->text()));
}

bool SelectAvailChem::CanSelectEmissionFile() const {
  const std::string& model = Air().CurrentConcentrationModel;
  if (model != "Gaussian Model" && model != "Box Model") return true;
  try {
    if (!frame::Contains(client_.EmissionRate(1), "Monte")) return true;
    const EmissionSource source = client_.Source(1);
    if (source.UseEmissionModel == 0) return false;
    return frame::Contains(source.EmissionText, "Monte");
  } catch (...) {
    return true;
  }
}

void SelectAvailChem::StoreEmissionSource(int n) {
  if (const QListWidgetItem* item = chemicalList->currentItem()) client_.SetChemicalCaption(S(item->text()));
  if (!useEmissionModel->isEnabled()) return;
  EmissionSource source = client_.Source(n);
  if (!useEmissionModel->isChecked()) {
    source.UseEmissionModel = 0;
    source.EmissionFile = ChosenEmissionFile.empty() ? kNotDefined : ChosenEmissionFile;
    client_.SetSource(n, source);
    return;
  }
  source.EmissionText = frame::Trim(S(emissionLabel->text()));
  source.UseEmissionModel = -1;
  source.EmissionModel = ChosenEmissionModel;
  source.EmissionFile = ChosenEmissionFile.empty() ? kNotDefined : ChosenEmissionFile;
  source.EmissionRateKind = ChosenRateKind;
  source.MonteCarloTerms = ChosenTermCount;
  client_.SetSource(n, source);
  if (frame::Contains(source.EmissionText, "M")) {
    const std::string& model = Air().CurrentConcentrationModel;
    const int terms = client_.HandOffTerms(n);
    if (model == "Gaussian Model") Air().Stores[Index(Model::Gaussian)].Iterations = terms;
    if (model == "Box Model") Air().Stores[Index(Model::Box)].Iterations = terms;
    client_.SetEmissionRate(n, "Monte Carlo");
  } else {
    client_.SetEmissionRate(n, source.EmissionText);
  }
  client_.SetEmissionBox(client_.EmissionRate(n));
}

void SelectAvailChem::OkClick() {
  const int n = HighlightedChemical();
  if (n >= 1) frame::GuardedStep(frame::SilentResume::Report, [&] { StoreEmissionSource(n); });
  accept();
}

bool SelectAvailChem::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
    const char* text = nullptr;
    if (watched == selectChemicalElastic) text = "To select a new chemical choose Chemical from main menu.";
    if (watched == chemicalList) text = "A list of all the chemicals selected in for the model.";
    if (watched == OkCB) text = "Click to select the highlighted chemical in the model.";
    if (watched == cancelCB) text = "Click to exit and disregard any chemical selection.";
    if (text) stbStatus->setText(QString::fromUtf8(text));
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace air::ui
