#include "phrea/ui/Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>

#include "frame/OTSForm.h"
#include "frame/aboutform.h"
#include "frame/error_reporter.h"
#include "frame/state.h"
#include "frame/statusForm.h"
#include "base/text_utilities.h"
#include "phrea/core/modeldata.h"
#include "phrea/core/projectfile.h"
#include "phrea/ui/datafiles.h"
#include "phrea/ui/keypreview.h"
#include "phrea/ui/uistate.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace phrea::ui {
namespace {

// One step of a File command: an error goes to the reporter (the default pointer first), whose
// answer decides whether the command goes on.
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

}  // namespace

Main::Main(const std::string& argumentText, const std::string& programFolder, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName("Main");
  ProgramState& state = State();
  state.DataState = 0;
  state.SourceIsStochastic = false;
  state.ChainSourceIsStochastic = false;

  family_ = FamilyOf(argumentText);
  if (family_ != Family::Constant) state.ModelData.ModelName = FamilyModelName(family_);
  setWindowTitle(FamilyTitle(family_));

  vsElastic1 = new QLabel(this);
  vsElastic1->setObjectName("vsElastic1");
  vsElastic1->setAlignment(Qt::AlignCenter);
  vsElastic1->setAutoFillBackground(true);
  vsElastic1->setBackgroundRole(QPalette::Dark);
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(vsElastic1, 1);
  filenamePanel = new QGroupBox(QStringLiteral("Filename: "), central);
  filenamePanel->setObjectName("filenamePanel");
  filenamePanel->setVisible(false);
  layout->addWidget(filenamePanel);
  setCentralWidget(central);
  BuildMenus();
  new KeyPreview(this, [this] { return helpContextId_; });

  const std::string splash = StartupChecks(state, programFolder);
  SetHelpContext(*this, state.ModelData);
  if (frame::FileExists(splash)) {
    QPixmap picture(QString::fromStdString(splash));
    if (!picture.isNull()) vsElastic1->setPixmap(picture);
  }
  resize(1024, 720);
  platform::ServeWindowActivation(this, windowTitle().toStdString());
}

std::string& Main::Tag() { return Windows().Tag; }

void Main::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  struct Item {
    int index;
    const char* caption;
    QKeySequence shortcut;
  };
  const Item fileItems[] = {
      {10, "&New", {}}, {20, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)}, {25, "-", {}},
      {40, "&Close", {}}, {45, "-", {}}, {60, "E&xit Ground Water Model", QKeySequence(Qt::CTRL | Qt::Key_X)},
  };
  for (const Item& item : fileItems) {
    QAction* action = QString(item.caption) == "-" ? file->addSeparator() : file->addAction(item.caption);
    action->setShortcut(item.shortcut);
    const int index = item.index;
    connect(action, &QAction::triggered, this, [this, index] { MenuFileClick(index); });
    menuFile_[index] = action;
  }
  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  menuStatus = options->addAction(QStringLiteral("&Preferences..."));
  connect(menuStatus, &QAction::triggered, this, &Main::MenuStatusClick);
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  const Item helpItems[] = {
      {10, "&Contents", {}}, {20, "&Index of Topics...", {}}, {22, "-", {}},
      {30, "&Obtaining Technical Support..", {}}, {35, "-", {}}, {40, "&About Ground Water Model...", {}},
  };
  for (const Item& item : helpItems) {
    QAction* action = QString(item.caption) == "-" ? help->addSeparator() : help->addAction(item.caption);
    const int index = item.index;
    connect(action, &QAction::triggered, this, [this, index] { MnuHelpClick(index); });
    mnuHelp_[index] = action;
  }
}

QAction* Main::menuFile(int index) const {
  auto it = menuFile_.find(index);
  return it == menuFile_.end() ? nullptr : it->second;
}

QAction* Main::mnuHelp(int index) const {
  auto it = mnuHelp_.find(index);
  return it == mnuHelp_.end() ? nullptr : it->second;
}

void Main::SetFilenameCaption(const std::string& path) {
  filenamePanel->setTitle(QString::fromStdString("Filename: " + path));
}

void Main::MenuFileClick(int index) {
  State().NewModelAccepted = false;
  switch (index) {
    case 10: FileNew(); break;
    case 20: FileOpen(); break;
    case 40: FileClose(); break;
    case 60: FileExit(); break;
    default: break;
  }
  frame::SetMousePointer(frame::MousePointer::Default);
}

void Main::FileNew() {
  ProgramState& state = State();
  if (!QuerySaveChanges(state, Tag())) return;
  state.SourceIsStochastic = false;
  state.ChainSourceIsStochastic = false;
  if (!Step([&] { ResetModel(state, "Complete"); })) return;
  if (!Step([&] {
        std::unique_ptr<QDialog> dialog = CreateNewModelDialog(NewModelDialogFor(state.ModelData.ModelName), this);
        dialog->exec();
      }))
    return;
  if (!state.NewModelAccepted) return;
  ShowModelWindow(WindowAfterNew(state), true);
}

void Main::FileOpen() {
  ProgramState& state = State();
  Tag() = kNewModelSelected;
  if (!QuerySaveChanges(state, Tag())) return;
  // All or nothing: a file read that its window cannot show leaves the model as it was.
  const std::function<void()> kept = KeepReadModel(state);
  const bool opened = OpenDataFile(state, Tag(), 0, state.ModelData.ModelName);
  if (opened && Tag() == kNewModelSelected) ShowModelWindow(WindowAfterOpen(state), false, kept);
}

void Main::FileClose() {
  ProgramState& state = State();
  if (!QuerySaveChanges(state, Tag())) return;
  if (!Step([&] { ResetModel(state, "Complete"); })) return;
  SetFilenameCaption({});
}

void Main::FileExit() {
  if (!QuerySaveChanges(State(), Tag())) return;
  exitConfirmed_ = true;
  close();
}

void Main::ShowModelWindow(ModelWindowKind kind, bool afterNew, const std::function<void()>& refused) {
  frame::SetMousePointer(frame::MousePointer::Default);
  ModelWindowHandle handle;
  const QString caption = filenamePanel->title();  // the window shows its file's name in it
  std::optional<frame::InputRefusal> refusal;
  const bool made = Step([&] {
    handle = CreateModelWindow(kind, this);
    if (refused) refusal = handle.shownRefusal();
  });
  if (!made || !handle.window || refusal) {
    if (refusal) platform::MsgBox(refusal->prompt, refusal->style, refusal->title);
    handle.window.reset();
    if (refused) refused();
    filenamePanel->setTitle(caption);
    frame::SetMousePointer(frame::MousePointer::Default);
    return;
  }
  if (afterNew)
    for (int item : SaveItemsOf(kind))
      if (QAction* action = handle.menuFile(item)) action->setEnabled(false);
  handle.window->exec();
  handle.window.reset();
  SetFilenameCaption(State().ModelData.DataFilePath);
  frame::SetMousePointer(frame::MousePointer::Default);
}

void Main::MenuStatusClick() {
  frame::statusForm form(this);
  form.exec();
}

void Main::MnuHelpClick(int index) {
  const std::string previous = platform::CurrentFolder();
  platform::ChangeFolder(frame::App().SuiteFolder);
  switch (index) {
    case 10: platform::ShowHelp(ContentsHelpContextId(State().ModelData.ModelName)); break;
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

void Main::closeEvent(QCloseEvent* event) {
  if (!exitConfirmed_ && !QuerySaveChanges(State(), Tag())) {
    event->ignore();
    return;
  }
  exitConfirmed_ = false;
  event->accept();
}

}  // namespace phrea::ui
