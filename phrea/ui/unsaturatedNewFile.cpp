#include "phrea/ui/unsaturatedNewFile.h"

#include <tuple>

#include "phrea/ui/newmodel_parts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QEvent>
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

// 7920 x 4260 twips at 15 twips a pixel.
constexpr int kWidth = 528;
constexpr int kHeight = 284;

}  // namespace

template <size_t N>
int unsaturatedNewFile::Highlighted(const std::array<QRadioButton*, N>& group) {
  return HighlightedOf(group);
}
template int unsaturatedNewFile::Highlighted<2>(const std::array<QRadioButton*, 2>&);
template int unsaturatedNewFile::Highlighted<3>(const std::array<QRadioButton*, 3>&);

unsaturatedNewFile::unsaturatedNewFile(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("unsaturatedNewFile");
  setWindowTitle(QStringLiteral("New Ground Water Model (Unsaturated)"));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  menuHelp = bar->addAction(QStringLiteral("&Help"));
  connect(menuHelp, &QAction::triggered, this, &unsaturatedNewFile::HelpClick);
  layout->setMenuBar(bar);

  Frame1 = OptionGroup<2>("Chemicals", optChemicals, {"Single Chemical", "Multiple Chemicals"}, "optChemicals", this, false, "optChemicals");
  Frame1->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
  for (QRadioButton* option : optChemicals) SetTextColor(option, Qt::black);
  auto* groups = new QHBoxLayout;
  groups->addWidget(Frame1);
  groups->addWidget(OptionGroup<3>("Model Type", Model_Type, {"One Dimensional", "Two Dimensional", "Three Dimensional"},
                             "Model_Type", this, false, "Model_Type"));
  groups->addWidget(OptionGroup<2>("Aquifer Type", Aquifer_Type, {"Infinite", "Semi-Infinite"}, "Aquifer_Type", this, false, "Aquifer_Type"));
  groups->addWidget(OptionGroup<2>("Contaminant", Contaminant, {"Dirichlet", "Dirichlet/Exp. Decay"}, "Contaminant", this, false, "Contaminant"));
  layout->addLayout(groups, 1);
  for (int i : {1, 2}) {
    Model_Type[static_cast<size_t>(i)]->setVisible(false);
    Model_Type[static_cast<size_t>(i)]->setEnabled(false);
  }
  Aquifer_Type[1]->setVisible(false);

  std::tie(okCB, cancelCB) = AddOkCancel(this, layout);
  connect(okCB, &QPushButton::clicked, this, &unsaturatedNewFile::OkClick);
  connect(cancelCB, &QPushButton::clicked, this, &unsaturatedNewFile::CancelClick);

  // A model or aquifer click offers both sources again; a source click enables OK.
  auto enableSources = [this] {
    for (QRadioButton* option : Contaminant) option->setEnabled(true);
  };
  for (QRadioButton* option : Model_Type) connect(option, &QRadioButton::clicked, this, enableSources);
  for (QRadioButton* option : Aquifer_Type) connect(option, &QRadioButton::clicked, this, enableSources);
  for (QRadioButton* option : Contaminant) connect(option, &QRadioButton::clicked, okCB, [this] { okCB->setEnabled(true); });
  for (QRadioButton* option : Model_Type) option->installEventFilter(this);
  for (QRadioButton* option : Aquifer_Type) option->installEventFilter(this);
  for (QRadioButton* option : Contaminant) option->installEventFilter(this);

  new KeyPreview(this, [this] { return helpContextId_; });

  // Load.
  resize(kWidth, kHeight);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
  SetHelpContext(*this, State().ModelData);
  Highlight(Model_Type[0]);
  Highlight(Aquifer_Type[0]);
  Highlight(Contaminant[0]);
  okCB->setEnabled(true);
  const ModelData& m = State().ModelData;
  for (QRadioButton* option : Aquifer_Type)
    if (option->text().toStdString() == m.AquiferKind) {
      option->setChecked(true);
      enableSources();
    }
  for (QRadioButton* option : Contaminant)
    if (option->text().toStdString() == m.SourceKind) {
      option->setChecked(true);
      okCB->setEnabled(true);
    }
}

void unsaturatedNewFile::Highlight(QRadioButton* option) {
  HighlightOption(option, Model_Type, Aquifer_Type, Contaminant);
}

bool unsaturatedNewFile::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* option = qobject_cast<QRadioButton*>(watched)) Highlight(option);
  return QDialog::eventFilter(watched, event);
}

void unsaturatedNewFile::OkClick() {
  ProgramState& state = State();
  ModelData& m = state.ModelData;
  state.IsMultiChemical = optChemicals[1]->isChecked();
  if (const int i = ChosenOf(Model_Type); i >= 0)
    m.ModelName = "Unsaturated " + Model_Type[static_cast<size_t>(i)]->text().toStdString();
  if (const int i = ChosenOf(Aquifer_Type); i >= 0) m.AquiferKind = Aquifer_Type[static_cast<size_t>(i)]->text().toStdString();
  if (const int i = ChosenOf(Contaminant); i >= 0) m.SourceKind = Contaminant[static_cast<size_t>(i)]->text().toStdString();
  MarkNewModelAccepted(state);
  accept();
}

void unsaturatedNewFile::CancelClick() {
  State().NewModelAccepted = false;
  done(QDialog::Rejected);
}

void unsaturatedNewFile::HelpClick() {
  const std::string previous = platform::CurrentFolder();
  platform::ChangeFolder(frame::App().SuiteFolder);
  helpContextId_ = 3300;
  platform::ShowHelp(helpContextId_);
  platform::ChangeFolder(previous);
}

}  // namespace phrea::ui
