#include "phrea/ui/unsaturatedNewFile.h"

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

template <size_t N>
QGroupBox* Group(const char* caption, std::array<QRadioButton*, N>& options, const std::array<const char*, N>& captions,
                 const char* name, QWidget* parent) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(name);
  auto* layout = new QVBoxLayout(box);
  auto* exclusive = new QButtonGroup(box);
  for (size_t i = 0; i < N; ++i) {
    options[i] = new QRadioButton(captions[i], box);
    options[i]->setObjectName(QString("%1_%2").arg(name).arg(i));
    exclusive->addButton(options[i], static_cast<int>(i));
    layout->addWidget(options[i]);
  }
  layout->addStretch(1);
  options[0]->setChecked(true);
  return box;
}

void SetTextColor(QRadioButton* option, const QColor& color) {
  QPalette palette = option->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, color);
    palette.setColor(group, QPalette::ButtonText, color);
  }
  option->setPalette(palette);
}

template <size_t N>
int Chosen(const std::array<QRadioButton*, N>& group) {
  for (size_t i = 0; i < N; ++i)
    if (group[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

}  // namespace

template <size_t N>
int unsaturatedNewFile::Highlighted(const std::array<QRadioButton*, N>& group) {
  for (size_t i = 0; i < N; ++i)
    if (group[i]->palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::blue)) return static_cast<int>(i);
  return -1;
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

  Frame1 = Group<2>("Chemicals", optChemicals, {"Single Chemical", "Multiple Chemicals"}, "optChemicals", this);
  Frame1->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
  for (QRadioButton* option : optChemicals) SetTextColor(option, Qt::black);
  auto* groups = new QHBoxLayout;
  groups->addWidget(Frame1);
  groups->addWidget(Group<3>("Model Type", Model_Type, {"One Dimensional", "Two Dimensional", "Three Dimensional"},
                             "Model_Type", this));
  groups->addWidget(Group<2>("Aquifer Type", Aquifer_Type, {"Infinite", "Semi-Infinite"}, "Aquifer_Type", this));
  groups->addWidget(Group<2>("Contaminant", Contaminant, {"Dirichlet", "Dirichlet/Exp. Decay"}, "Contaminant", this));
  layout->addLayout(groups, 1);
  for (int i : {1, 2}) {
    Model_Type[static_cast<size_t>(i)]->setVisible(false);
    Model_Type[static_cast<size_t>(i)]->setEnabled(false);
  }
  Aquifer_Type[1]->setVisible(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  okCB = new QPushButton(QStringLiteral("&OK"), this);
  okCB->setObjectName("okCB");
  okCB->setDefault(true);
  cancelCB = new QPushButton(QStringLiteral("&Cancel"), this);
  cancelCB->setObjectName("cancelCB");
  buttons->addWidget(okCB);
  buttons->addWidget(cancelCB);
  layout->addLayout(buttons);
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
  auto recolour = [option](auto& group) {
    for (QRadioButton* member : group)
      if (member == option) {
        for (QRadioButton* other : group) SetTextColor(other, Qt::black);
        SetTextColor(option, Qt::blue);
        return;
      }
  };
  recolour(Model_Type);
  recolour(Aquifer_Type);
  recolour(Contaminant);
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
  if (const int i = Chosen(Model_Type); i >= 0)
    m.ModelName = "Unsaturated " + Model_Type[static_cast<size_t>(i)]->text().toStdString();
  if (const int i = Chosen(Aquifer_Type); i >= 0) m.AquiferKind = Aquifer_Type[static_cast<size_t>(i)]->text().toStdString();
  if (const int i = Chosen(Contaminant); i >= 0) m.SourceKind = Contaminant[static_cast<size_t>(i)]->text().toStdString();
  Windows().SelectedChemical = 0;
  state.NewModelAccepted = true;
  state.ModelLoaded = true;
  state.DataState = 0;
  state.SourceIsStochastic = false;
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
