#include "air/ui/AirMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>

#include "air/core/airstate.h"
#include "air/core/chemicals.h"
#include "air/core/files.h"
#include "air/core/helpers.h"
#include "air/core/registry.h"
#include "air/core/startup.h"
#include "air/ui/chemicalfrm.h"
#include "air/ui/modelwindows.h"
#include "frame/OTSForm.h"
#include "frame/aboutform.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "frame/statusForm.h"
#include "base/text_utilities.h"
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace air::ui {
namespace {

const std::string CR = frame::CR;

// A command under the program's error trap: an error goes to the reporter, whose answer decides
// whether the command goes on.
template <typename Action>
bool Step(Action&& step) {
  try {
    step();
    return true;
  } catch (...) {
    const frame::ErrorRecord error = frame::CurrentError();
    frame::SetMousePointer(frame::MousePointer::Default);
    return frame::ReportError(error) == frame::kResume;
  }
}

struct CloseQuestion {
  int index;
  const char* first;
  const char* second;
};
const CloseQuestion kCloseQuestions[] = {
    {10, "Close Farmers model data file ", "This would clear Farmers model data from air/soil model."},
    {20, "Close Thibodeaux Hwang Model data file ", "This would clear Thibodeaux Hwang model data from air/soil model."},
    {30, "Close Cowherd Model data file ", "This would clear Cowherd model data from air/soil model."},
    {40, "Close Jury Model data file ", "This would clear Jury model data from air/soil model."},
    {45, "Close Landfill Gas Emission Model data file ",
     "This would clear Landfill Gas Emission model data from air/soil model."},
    {48, "Close data file of Volatilization from Water ",
     "This would clear data of Volatilization from Water from air/soil model."},
    {50, "Close Box Model data file ", "This would clear Box model  data from air/soil model."},
    {60, "Close Gaussian Model data file ", "This would clear Gaussian model data from air/soil model."},
    {70, "Close Indoor Air Model data file ", "This would clear indoor air model data from air/soil model."},
};

bool IsSoilEmissionModel(Model m) {
  return m == Model::Farmers || m == Model::T_Wang || m == Model::Cowherd || m == Model::Jury;
}

void InstallLandfillChemical() {
  AirProgramState& s = Air();
  s.LandfillChemicalName = kLandfillChemical;
  s.ChemicalCount = 1;
  s.SelectedChemicals.assign(1, ChemicalProperties{});
  SetNmocChemical(s.SelectedChemicals.front());
}

}  // namespace

AirMain::AirMain(const std::string& argumentText, const std::string& programFolder, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName("AirMain");
  AirProgramState& s = Air();
  vsElastic1 = new QLabel(this);
  vsElastic1->setObjectName("vsElastic1");
  vsElastic1->setAlignment(Qt::AlignCenter);
  vsElastic1->setAutoFillBackground(true);
  vsElastic1->setBackgroundRole(QPalette::Dark);
  setCentralWidget(vsElastic1);
  BuildMenus();

  // Load, in order: the Edit items hidden, the mode, the start-up checks, units, flags, Close items.
  mnuFile(100)->setVisible(false);
  mnuFile(110)->setVisible(false);
  s.JuryGroundwaterMode = IsJuryGroundwaterArgument(argumentText);
  if (s.JuryGroundwaterMode)
    ApplyJuryGroundwaterMode();
  else
    setWindowTitle(QString::fromUtf8(kAirTitle));
  const std::string picture = StartupChecks(platform::ShowMessage, programFolder);
  s.UnitSystem = 100;
  InitUnitLabels();
  s.ModelOpenFlags = {};
  s.ModelChangedFlags = {};
  DisabledCloseInitialMenu();
  if (frame::FileExists(picture)) {
    QPixmap pixmap(QString::fromStdString(picture));
    if (!pixmap.isNull()) vsElastic1->setPixmap(pixmap);
  }

  s.SetCloseItemEnabled = [this](int index, bool enabled) { SetCloseItem(index, enabled); };
  s.SetModelWindowCaption = [this](Model model, const std::string& caption) {
    if (!shown_ || shownModel_ < 0) return;
    const Model onShow = static_cast<Model>(shownModel_);
    if (onShow == model || (IsSoilEmissionModel(onShow) && IsSoilEmissionModel(model)))
      shown_->setWindowTitle(QString::fromStdString(caption));
  };
  InstallAirMonteCarloProgram();
  resize(1024, 720);
  platform::ServeWindowActivation(this, windowTitle().toStdString());
}

AirMain::~AirMain() {
  Air().SetCloseItemEnabled = nullptr;
  Air().SetModelWindowCaption = nullptr;
}

QAction* AirMain::Find(const std::map<int, QAction*>& items, int index) {
  auto it = items.find(index);
  return it == items.end() ? nullptr : it->second;
}
QAction* AirMain::mnuMain(int index) const { return Find(mnuMain_, index); }
QAction* AirMain::mnuFile(int index) const { return Find(mnuFile_, index); }
QAction* AirMain::menuSpecial(int index) const { return Find(menuSpecial_, index); }
QAction* AirMain::menuHelp(int index) const { return Find(menuHelp_, index); }

void AirMain::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  mnuMain_[0] = file->menuAction();
  auto item = [&](int index, const char* caption, QKeySequence shortcut = {}) {
    QAction* action = QString(caption) == "-" ? file->addSeparator() : file->addAction(caption);
    action->setShortcut(shortcut);
    if (QString(caption) != "-") connect(action, &QAction::triggered, this, [this, index] { MnuFileClick(index); });
    mnuFile_[index] = action;
  };
  struct Entry {
    int index;
    const char* emission;  // caption under New; Open and Close use their own
  };
  const Entry emissions[] = {{10, "&Farmers"}, {20, "&Thibodeaux-Hwang"}, {30, "&Cowherd Particulate"},
                             {40, "&Jury"}, {45, "&Landfill Gas Emission Model"}, {48, "&Volatilization from Water"}};
  const Entry transports[] = {{50, "&Box"}, {60, "&Gaussian"}, {70, "&Indoor Air Model"}};
  auto submenu = [&](int index, const char* caption, std::map<int, QAction*>& eItems, std::map<int, QAction*>& cItems,
                     bool openCaptions, void (AirMain::*command)(int)) {
    QMenu* menu = file->addMenu(caption);
    mnuFile_[index] = menu->menuAction();
    QMenu* e = menu->addMenu(QStringLiteral("&Emission Models"));
    for (const Entry& entry : emissions) {
      const char* text = openCaptions && entry.index == 20 ? "&Thibodeaux - Hwang" : entry.emission;
      QAction* action = e->addAction(text);
      const int i = entry.index;
      connect(action, &QAction::triggered, this, [this, command, i] { (this->*command)(i); });
      eItems[i] = action;
    }
    menu->addSeparator();
    QMenu* c = menu->addMenu(QStringLiteral("&Transport Models"));
    for (const Entry& entry : transports) {
      QAction* action = c->addAction(entry.emission);
      const int i = entry.index;
      connect(action, &QAction::triggered, this, [this, command, i] { (this->*command)(i); });
      cItems[i] = action;
    }
  };
  for (int hidden : {5, 10, 20, 30, 40, 45, 50, 55}) {
    item(hidden, "");
    mnuFile_[hidden]->setVisible(false);
  }
  item(60, "&New");
  submenu(70, "&New", newE_, newC_, false, &AirMain::NewModelMenu);
  item(80, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O));
  submenu(90, "&Open...", openE_, openC_, true, &AirMain::OpenModelMenu);
  item(100, "&Edit...");
  item(110, "&Edit...");
  item(115, "-");
  item(120, "&Close");
  submenu(130, "&Close", closeE_, closeC_, true, &AirMain::CloseModel);
  item(135, "-");
  item(140, "E&xit Air/Soil Model", QKeySequence(Qt::CTRL | Qt::Key_X));
  for (int single : {60, 80, 120}) mnuFile_[single]->setVisible(false);

  QAction* chemicals = menuBar()->addAction(QStringLiteral("Ch&emicals!"));
  connect(chemicals, &QAction::triggered, this, &AirMain::ChemicalsClick);
  mnuMain_[10] = chemicals;
  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  mnuMain_[35] = options->menuAction();
  menuSpecial_[10] = options->addAction(QStringLiteral("&Preferences..."));
  connect(menuSpecial_[10], &QAction::triggered, this, [this] { MenuSpecialClick(10); });
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  mnuMain_[40] = help->menuAction();
  for (const Entry& entry : {Entry{10, "&Contents"}, Entry{20, "&Index of Topics..."}, Entry{25, "-"},
                             Entry{30, "&Obtaining Technical Support..."}, Entry{35, "-"},
                             Entry{40, "&About Air Model..."}}) {
    QAction* action = QString(entry.emission) == "-" ? help->addSeparator() : help->addAction(entry.emission);
    const int i = entry.index;
    if (QString(entry.emission) != "-") connect(action, &QAction::triggered, this, [this, i] { MenuHelpClick(i); });
    menuHelp_[i] = action;
  }
  for (QMenu* menu : {file, options, help})
    connect(menu, &QMenu::aboutToShow, this, [] { frame::SetMousePointer(frame::MousePointer::Default); });
}

void AirMain::ApplyJuryGroundwaterMode() {
  setWindowTitle(QString::fromUtf8(kJuryTitle));
  mnuFile(140)->setText(QStringLiteral("E&xit Ground Water Model"));
  menuHelp(40)->setText(QStringLiteral("A&bout Unsaturated Ground Water Model..."));
  for (int shown : {60, 80, 120}) mnuFile(shown)->setVisible(true);
  for (int hidden : {70, 90, 110, 130, 5, 10, 20, 30, 40, 45, 50, 55}) mnuFile(hidden)->setVisible(false);
}

void AirMain::DisabledCloseInitialMenu() {
  for (int i = 10; i <= 40; i += 10) closeE_[i]->setEnabled(false);
  closeE_[45]->setEnabled(false);
  closeE_[48]->setEnabled(false);
  for (int i : {50, 60, 70}) closeC_[i]->setEnabled(false);
  mnuFile(120)->setEnabled(true);
}

void AirMain::SetCloseItem(int index, bool enabled) {
  if (QAction* item = index >= 50 ? CloseCFileMenu(index) : CloseEFileMenu(index)) item->setEnabled(enabled);
}

void AirMain::MnuFileClick(int index) {
  switch (index) {
    case 60: Step([&] { NewModel(40); }); break;
    case 80: Step([&] { OpenModelMenu(40); }); break;
    case 120: Step([&] { CloseModel(40); }); break;
    case 140: Step([&] { close(); }); break;
    default: break;
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

void AirMain::NewModelMenu(int index) {
  if (!FindModelByIndex(index)) return;
  Step([&] {
    AirProgramState& s = Air();
    if (index == 70) {
      s.ChemicalKind = 1;
    } else if (index == 50 || index == 60) {
      SelectEMs dialog(this);
      if (dialog.exec() != QDialog::Accepted) s.ChemicalKind = 0;
      if (s.ChemicalKind == 0) return;
    }
    NewModel(index);
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

void AirMain::NewModel(int index) {
  const AirModelName* m = FindModelByIndex(index);
  if (!m) return;
  AirProgramState& s = Air();
  const bool cleared = ClearAirModelData(m->key, platform::ShowMessage);
  s.NewModelFlag = 1;
  s.CurrentModelState = 0;
  if (cleared) ShowModelForm(index);
}

void AirMain::ShowModelForm(int index) {
  const AirModelName* m = FindModelByIndex(index);
  if (!m) return;
  AirProgramState& s = Air();
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  auto askForChemicals = [this, &s] {
    s.ChemicalCount = 0;
    ShowChemicalDatabase(this);
  };
  const bool emission = m->kind == ModelKind::Emission;
  if (s.ChemicalCount == 0) {
    s.NewModelFlag = 1;
    if (index == 45) InstallLandfillChemical();
    else if (emission || s.ChemicalKind == 1) askForChemicals();
    else InstallLandfillChemical();
  } else {
    const std::string first = s.SelectedChemicals.empty() ? std::string() : s.SelectedChemicals.front().ChemicalName;
    if (index == 45) {
      InstallLandfillChemical();
    } else if (emission) {
      if (frame::Contains(first, "Nonmethane")) askForChemicals();
    } else if (s.ChemicalKind == 2) {
      InstallLandfillChemical();
    } else if (s.ChemicalKind == 1 && (first.empty() || frame::Contains(first, "Nonmethane"))) {
      askForChemicals();
    }
  }
  if (index != 45 && s.ChemicalCount == 0) {
    frame::SetMousePointer(frame::MousePointer::Default);
    return;
  }
  (emission ? s.CurrentEmissionModel : s.CurrentConcentrationModel) = m->key;
  if (DimensionModelArrays(m->key, s.ChemicalCount)) ModelWindow(index);
}

bool AirMain::ModelWindow(int index) {
  const AirModelName* m = FindModelByIndex(index);
  frame::SetMousePointer(frame::MousePointer::Default);
  std::unique_ptr<QDialog> window;
  if (!Step([&] { window = CreateModelWindow(m->model, this); })) return false;
  shown_ = window.get();
  shownModel_ = Index(m->model);
  // The model window is modal: the main window's menus show as off while it is open.
  struct MenusOff {
    QMenuBar* bar;
    ~MenusOff() { bar->setEnabled(true); }
  } menusOff{menuBar()};
  menuBar()->setEnabled(false);
  window->exec();
  shown_ = nullptr;
  shownModel_ = -1;
  window.reset();
  Air().CurrentModelState = 0;
  frame::SetMousePointer(frame::MousePointer::Default);
  return true;
}

void AirMain::OpenModelMenu(int index) {
  const AirModelName* m = FindModelByIndex(index);
  if (!m) return;
  Step([&] {
    if (m->kind == ModelKind::Emission) {
      Air().LoadingData = true;
      chemicalfrm hidden(this);
      hidden.clearCBByUser();
    }
    OpenModel(index);
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

void AirMain::OpenModel(int index) {
  const AirModelName* m = FindModelByIndex(index);
  if (!m) return;
  AirProgramState& s = Air();
  (m->kind == ModelKind::Emission ? s.CurrentEmissionModel : s.CurrentConcentrationModel) = m->key;
  // A failed or cancelled read leaves the model as it was: nothing is sized and no window opens.
  if (!OpenModelDataFile(m->key, platform::ShowMessage, platform::ChooseFile)) return;
  if (!DimensionModelArrays(m->key, s.ChemicalCount)) return;
  s.NewModelFlag = 0;
  s.CurrentModelState = 0;
  s.LoadingData = true;
  ModelWindow(index);
}

void AirMain::CloseModel(int index) {
  const AirModelName* m = FindModelByIndex(index);
  if (!m) return;
  Step([&] {
    AirProgramState& s = Air();
    const std::string& file = s.ModelFileName[Index(m->model)];
    if (file.empty()) {
      SetCloseItem(index, false);
      return;
    }
    const CloseQuestion* q = nullptr;
    for (const CloseQuestion& question : kCloseQuestions)
      if (question.index == index) q = &question;
    std::string second = q->second;
    if (index == 40 && s.JuryGroundwaterMode)
      second = "This would clear Jury model  data from unsaturated ground water model.";
    if (platform::MsgBox(q->first + PathFileName(file) + "? " + CR + CR + second,
                         platform::vbYesNo + platform::vbDefaultButton2 + platform::vbQuestion,
                         "Close Model") != platform::vbYes)
      return;
    if (!ClearAirModelData(m->key, platform::ShowMessage)) return;
    s.Stores[Index(m->model)].Counts = {0, 0};
    SetCloseItem(index, false);
  });
  frame::SetMousePointer(frame::MousePointer::Default);
}

void AirMain::ChemicalsClick() {
  Step([&] { ShowChemicalDatabase(this); });
  Air().CurrentModelState = 0;
}

void AirMain::MenuSpecialClick(int index) {
  if (index != 10) return;
  frame::SetMousePointer(frame::MousePointer::Hourglass);
  frame::statusForm form(this);
  frame::SetMousePointer(frame::MousePointer::Default);
  form.exec();
}

void AirMain::MenuHelpClick(int index) {
  const std::string previous = platform::CurrentFolder();
  platform::ChangeFolder(frame::App().SuiteFolder);
  switch (index) {
    case 10: platform::ShowHelp(2000); break;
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

void AirMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Air().CurrentModelState = 0;
  QMainWindow::changeEvent(event);
}

void AirMain::closeEvent(QCloseEvent* event) {
  if (AnyModelChanged()) {
    const std::string what = Air().JuryGroundwaterMode ? "unsaturated ground water model" : "air/soil model";
    if (platform::MsgBox("Data has not been saved. " + CR + CR +
                             "Data may be lost if you choose YES option. Do you want to exit " + what + "?",
                         platform::vbYesNo + platform::vbDefaultButton2 + platform::vbCritical,
                         "Data Not Saved") != platform::vbYes) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

}  // namespace air::ui
