#include "surface/ui/mainform.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>

#include "frame/OTSForm.h"
#include "frame/aboutform.h"
#include "frame/error_reporter.h"
#include "frame/montecarlo_workingset.h"
#include "frame/state.h"
#include "frame/statusForm.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/process.h"
#include "surface/core/farfield.h"
#include "surface/core/nearfield.h"
#include "surface/core/sediment.h"
#include "surface/core/surfacestate.h"
#include "surface/ui/NearForm.h"
#include "surface/ui/farForm.h"
#include "surface/ui/sedimentForm.h"
#include "surface/ui/startup.h"

namespace surface::ui {

const char* FamilyKeyOf(int index) {
  switch (index) {
    case 20: return kFarFieldFamily;
    case 30: return kSedimentFamily;
    default: return kNearFieldFamily;
  }
}

std::string& CurrentModelOf(int index) {
  SurfaceState& state = State();
  switch (index) {
    case 20: return state.CurrentFarFieldModel;
    case 30: return state.CurrentSedimentModel;
    default: return state.CurrentNearFieldModel;
  }
}

mainform::mainform(const std::string& programFolder, QWidget* parent) : QMainWindow(parent) {
  setObjectName("mainform");
  RegisterFarFieldFamily();
  RegisterSedimentFamily();
  vsElastic1 = new QLabel(this);
  vsElastic1->setObjectName("vsElastic1");
  vsElastic1->setAlignment(Qt::AlignCenter);
  vsElastic1->setAutoFillBackground(true);
  vsElastic1->setBackgroundRole(QPalette::Dark);
  setCentralWidget(vsElastic1);
  statusPanel = new QLabel(QStringLiteral("Status: ready"), this);
  statusBar()->addWidget(statusPanel, 1);
  BuildMenus();

  const std::string splash = InitProgramPaths(programFolder);
  setWindowTitle(kMainTitle);
  for (NearModel model : {NearModel::Surface, NearModel::Submerged, NearModel::Multiport})
    NearField(model).ResultStale = true;
  State().UnitTexts = BuildUnitTexts();
  frame::MonteCarlo().PresetTermCount = -1;
  if (frame::FileExists(splash)) {
    QPixmap picture(QString::fromStdString(splash));
    if (!picture.isNull()) vsElastic1->setPixmap(picture);
  }
  resize(1024, 720);
  platform::ServeWindowActivation(this, kMainTitle);
}

bool mainform::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) State().LoadingData = true;
  return QMainWindow::event(event);
}

void mainform::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  auto familyMenu = [&](const char* caption, int fileIndex, std::map<int, QAction*>& items, void (mainform::*click)(int)) {
    QMenu* sub = file->addMenu(QString::fromUtf8(caption));
    menuFile_[fileIndex] = sub->menuAction();
    for (auto [index, text] : {std::pair{10, "&Near Field Mixing"}, {20, "&Far Field Mixing"}, {30, "&Sediment"}}) {
      QAction* action = sub->addAction(text);
      connect(action, &QAction::triggered, this, [this, click, index = index] { (this->*click)(index); });
      items[index] = action;
    }
    return sub;
  };
  familyMenu("&New", 5, menuNewTP_, &mainform::MenuNewClick);
  familyMenu("&Open", 10, menuOpenTP_, &mainform::MenuOpenClick);
  familyMenu("&Edit", 15, menuEditTP_, &mainform::MenuEditClick)->menuAction()->setVisible(false);
  menuFile_[17] = file->addSeparator();
  struct Item {
    int index;
    const char* caption;
    QKeySequence key;
    bool visible;
  };
  for (const Item& item : {Item{20, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), false},
                           Item{30, "Save &As", {}, false}, Item{35, "-", {}, false}}) {
    QAction* action = QString(item.caption) == "-" ? file->addSeparator() : file->addAction(item.caption);
    action->setShortcut(item.key);
    action->setVisible(item.visible);
    menuFile_[item.index] = action;
  }
  familyMenu("&Close", 40, menuCloseTP_, &mainform::MenuCloseClick);
  for (const Item& item : {Item{45, "-", {}, false}, Item{50, "P&rinter Setup", {}, false}, Item{55, "-", {}, true},
                           Item{60, "E&xit Surface Model", QKeySequence(Qt::CTRL | Qt::Key_X), true}}) {
    QAction* action = QString(item.caption) == "-" ? file->addSeparator() : file->addAction(item.caption);
    action->setShortcut(item.key);
    action->setVisible(item.visible);
    const int index = item.index;
    connect(action, &QAction::triggered, this, [this, index] { MenuFileClick(index); });
    menuFile_[index] = action;
  }
  menuBar()->addMenu(QStringLiteral("&Transport Processes"))->menuAction()->setVisible(false);
  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  connect(options->addAction(QStringLiteral("&Preferences...")), &QAction::triggered, this, &mainform::MenuStatusClick);
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  for (auto [index, text] : {std::pair{10, "&Contents"}, {20, "&Index of Topics..."},
                             {30, "&Obtaining Technical Support..."}, {40, "&About Surface Model..."}}) {
    QAction* action = help->addAction(text);
    connect(action, &QAction::triggered, this, [this, index = index] { MenuHelpClick(index); });
    menuHelp_[index] = action;
  }
  menuHelp_[10]->setShortcut(QKeySequence(Qt::Key_F1));
}

void mainform::ShowFamilyWindow(int index) {
  std::unique_ptr<QDialog> window;
  if (index == 10) window = std::make_unique<NearForm>(this);
  else if (index == 20) window = std::make_unique<farForm>(this);
  else window = std::make_unique<sedimentForm>(this);
  window->exec();
}

void mainform::MenuNewClick(int index) {
  // A save from the query writes the model's own file.
  CMDialog1.Tag = ModelFileName(FamilyKeyOf(index), CurrentModelOf(index));
  const bool closed = CloseModel(CMDialog1, FamilyKeyOf(index), CurrentModelOf(index));
  if (!closed) return;
  if (index == 20) {
    // A new box model starts with one tributary, one outflow and one source, all zero.
    std::vector<std::string>& box = FarField(FarModel::Box).Inputs;
    for (int field : {bx::InflowCount, bx::OutflowCount, bx::ExternalSourceCount}) box[static_cast<size_t>(field)] = "1";
    BoxModelArrays() = BoxModelArraySet{{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
  }
  ShowFamilyWindow(index);
}

void mainform::MenuCloseClick(int index) {
  CMDialog1.Tag = ModelFileName(FamilyKeyOf(index), CurrentModelOf(index));
  CloseModel(CMDialog1, FamilyKeyOf(index), CurrentModelOf(index));
}

void mainform::MenuEditClick(int index) { ShowFamilyWindow(index); }

void mainform::MenuOpenClick(int index) {
  std::string family = FamilyKeyOf(index);
  std::string& model = CurrentModelOf(index);
  bool opened = false;
  const bool ok = frame::GuardedStep(frame::SilentResume::Leave, [&] {
    CMDialog1.Tag = ModelFileName(family, model);
    opened = OpenDataFile(CMDialog1, family, model);
  });
  if (!ok) CMDialog1.Tag = kFileError;
  if (!opened || CMDialog1.Tag == kFileError) return;
  // A file of another family opens that family's window.
  int shown = index;
  if (family == kNearFieldFamily) shown = 10;
  else if (family == kFarFieldFamily) shown = 20;
  else if (family == kSedimentFamily) shown = 30;
  if (shown != index) CurrentModelOf(shown) = model;
  // The opened model keeps its file, so the window's caption names it and Save writes back to it.
  if (family == kNearFieldFamily) {
    const NearModel near = NearModelOf(model);
    if (near != NearModel::None) {
      NearField(near).DataFilePath = CMDialog1.Tag;
      NearField(near).ResultStale = false;
    }
  } else if (family == kFarFieldFamily) {
    const FarModel far = FarModelOf(model);
    if (far != FarModel::None) FarField(far).DataFilePath = CMDialog1.Tag;
  } else if (family == kSedimentFamily) {
    const SedimentModel sediment = SedimentModelOf(model);
    if (sediment != SedimentModel::None) Sediment(sediment).DataFilePath = CMDialog1.Tag;
  }
  ShowFamilyWindow(shown);
}

void mainform::MenuFileClick(int index) {
  frame::SetMousePointer(frame::MousePointer::Default);
  if (index == 50) frame::GuardedStep(frame::SilentResume::Leave, [] { platform::Dialogs().PrinterSetup(); });
  else if (index == 60) QCoreApplication::exit(0);
}

void mainform::MenuStatusClick() {
  frame::statusForm form(this);
  form.exec();
}

void mainform::MenuHelpClick(int index) {
  const std::string previous = platform::CurrentFolder();
  platform::ChangeFolder(frame::App().SuiteFolder);
  switch (index) {
    case 10: platform::ShowHelp(HelpContextId()); break;
    case 20: platform::ShowHelpIndex(); break;
    case 30: {
      frame::OTSForm form(this);
      form.exec();
      break;
    }
    case 40: {
      frame::aboutform form(this);
      form.exec();
      break;
    }
    default: break;
  }
  platform::ChangeFolder(previous);
}

}  // namespace surface::ui
