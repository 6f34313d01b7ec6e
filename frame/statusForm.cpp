#include "frame/statusForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "frame/DirectoryForm.h"
#include "frame/aboutform.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/preferences.h"
#include "base/runtime_error.h"
#include "frame/state.h"
#include "frame/utilities.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace frame {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr double kTwipsPerInch = 1440.0;

// A handler of the dialog: a failure is reported with fileName and ends the handler.
template <typename Step>
void Handle(Step&& step, const std::string& fileName = {}) {
  if (!GuardedStep(SilentResume::Leave, std::forward<Step>(step), fileName))
    SetMousePointer(MousePointer::Default);
}

QLabel* Panel(QWidget* parent) {
  auto* panel = new QLabel(parent);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return panel;
}

// The folder part of a path: the text before its file name, without the last separator.
std::string FolderOf(const std::string& path) {
  std::string folder = path.substr(0, path.size() - FileNameOfPath(path).size());
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder;
}

}  // namespace

std::string& statusForm::Variable(int index) {
  FrameState& s = App();
  switch (index) {
    case 0: return s.TextEditorPath;
    case 1: return s.ChemicalDatabasePath;
    case 2: return s.TemporaryDataPath;
    case 3: return s.GroundWaterDataPath;
    case 4: return s.AirDataPath;
    case 5: return s.SurfaceDataPath;
    case 6: return s.PlantDataPath;
    default: throw RuntimeError(ErrSubscript);
  }
}

std::string statusForm::FamilyItem(int index) {
  auto item = [](const char* label, int blanks, const char* pattern) {
    return std::string(label) + std::string(blanks, ' ') + ":" + pattern;
  };
  switch (index) {
    case 2: return item("Temporary Files", 52, "*.air;*.gnd;*.sur");
    case 3: return item("Air Files", 58, "*.frm;*.tbx;*.cwh;*.jry;*.box;*.gas");
    case 4: return item("Ground Water Files", 49, "*.one;*.two;*.tri;*.var;*.jur");
    case 5: return item("Surface Files", 56, "*.spd;*.bpd;*.mpd;*.rvr;*.est;*.lak;*.oce;*.riv;*.etr;*.lke");
    case 6: return item("Plant Files", 56, "*.pnt");
    default: throw RuntimeError(ErrSubscript);
  }
}

statusForm::statusForm(QWidget* parent) : QDialog(parent) {
  setObjectName("statusForm");
  setWindowTitle("Orvane Preferences");
  setModal(true);

  QWidget* body = BuildPreferenceRows();
  BuildStatusBar();
  QMenuBar* menus = BuildMenus();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menus);
  layout->addWidget(body, 1);
  layout->addWidget(StatusBar1);

  ConnectControls();
  SetHints(body);
  SetFocusOrder();

  const double pixelsPerTwip = logicalDpiX() / kTwipsPerInch;
  const QSize designed(static_cast<int>(7365 * pixelsPerTwip + 0.5), static_cast<int>(6165 * pixelsPerTwip + 0.5));
  resize(designed.expandedTo(sizeHint()));
  ShowPreferences();
}

QWidget* statusForm::BuildPreferenceRows() {
  auto* body = new QWidget(this);
  body->setObjectName("backgroundPanel");
  auto* grid = new QGridLayout(body);
  int row = 0;
  auto addRow = [&](const char* caption, int box, QPushButton* button) {
    auto* label = new QLabel(caption, body);
    grid->addWidget(label, row, 0);
    grid->addWidget(Text1[box], row, 1);
    if (button) grid->addWidget(button, row, 2);
    ++row;
    return label;
  };
  for (int i = 0; i < 7; ++i) {
    Text1[i] = new QLineEdit(body);
    Text1[i]->setObjectName(QString("Text1_%1").arg(i));
    Text1[i]->setMinimumWidth(320);
    Text1[i]->installEventFilter(this);
  }
  for (int i = 0; i < 2; ++i) {
    BrowseFileCB[i] = new QPushButton("Browse...", body);
    BrowseFileCB[i]->setObjectName(QString("BrowseFileCB_%1").arg(i));
  }
  for (int i = 2; i < 7; ++i) {
    BrowseDirCB[i] = new QPushButton("Browse...", body);
    BrowseDirCB[i]->setObjectName(QString("BrowseDirCB_%1").arg(i));
  }

  addRow("Text Editor:", 0, BrowseFileCB[0]);
  addRow("Chemical Database:", 1, BrowseFileCB[1]);
  grid->addWidget(new QLabel("Graph Executable File:", body), row, 0);
  optGraph[0] = new QRadioButton("New Version", body);
  optGraph[1] = new QRadioButton("Original Version", body);
  auto* options = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    optGraph[i]->setObjectName(QString("optGraph_%1").arg(i));
    options->addWidget(optGraph[i]);
  }
  options->addStretch();
  grid->addLayout(options, row++, 1, 1, 2);
  auto* heading = new QLabel("Default Data Directories:", body);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  grid->addWidget(heading, row++, 0, 1, 3);
  addRow("Temporary:", 2, BrowseDirCB[2]);
  addRow("Air/Soil Model:", 4, BrowseDirCB[3]);
  addRow("Ground Water Model:", 3, BrowseDirCB[4]);
  addRow("Surface Model :", 5, BrowseDirCB[5]);
  QLabel* plantLabel = addRow("Plant and Animal Model:", 6, BrowseDirCB[6]);
  plantLabel->hide();
  Text1[6]->hide();
  BrowseDirCB[6]->hide();

  InitializationFilePanel = Panel(body);
  InitializationFilePanel->setObjectName("InitializationFilePanel");
  grid->addWidget(new QLabel("Initialization File:", body), row, 0);
  grid->addWidget(InitializationFilePanel, row++, 1, 1, 2);
  freespacePanel = Panel(body);
  freespacePanel->setObjectName("freespacePanel");
  grid->addWidget(new QLabel(" Free space on current directory:", body), row, 0);
  grid->addWidget(freespacePanel, row++, 1, 1, 2);

  saveCB = new QPushButton("&Save Preferences", body);
  saveCB->setObjectName("saveCB");
  auto* saveRow = new QHBoxLayout;
  saveRow->addStretch();
  saveRow->addWidget(saveCB);
  saveRow->addStretch();
  grid->addLayout(saveRow, row++, 0, 1, 3);
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(1, 1);

  return body;
}

void statusForm::BuildStatusBar() {
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setSizeGripEnabled(false);
  hintPanel_ = new QLabel("Orvane Preferences...", StatusBar1);
  StatusBar1->addWidget(hintPanel_, 1);
  // The lock-key panels: their text is shown in full while the key is locked, greyed when not.
  const platform::LockKeyPanels panels = platform::AddLockKeyPanels(StatusBar1);
  capsPanel = panels.caps;
  numPanel = panels.num;

}

QMenuBar* statusForm::BuildMenus() {
  auto* menus = new QMenuBar(this);
  QMenu* file = menus->addMenu("&File");
  mnuSave = file->addAction("&Save Preferences");
  mnuSave->setShortcut(QKeySequence("Ctrl+S"));
  connect(mnuSave, &QAction::triggered, this, [this] { SavePreferences(); });
  file->addSeparator();
  mnuExit = file->addAction("E&xit");
  mnuExit->setShortcut(QKeySequence("Ctrl+X"));
  connect(mnuExit, &QAction::triggered, this, &statusForm::TryClose);
  QMenu* edit = menus->addMenu("&Edit");
  auto editItem = [&](QMenu* menu, const char* caption, std::function<void()> action) {
    QAction* item = menu->addAction(caption);
    connect(item, &QAction::triggered, this, action);
    EditMenu[caption] = item;
    return item;
  };
  editItem(edit, "&Text Editor", [this] { BrowseFile(0); });
  editItem(edit, "&Chemical Database", [this] { BrowseFile(1); });
  editItem(edit, "T&emporary Directory", [this] { BrowseDirectory(2); });
  edit->addSeparator();
  QMenu* data = edit->addMenu("&Data Directory");
  editItem(data, "&Air Model", [this] { BrowseDirectory(3); });
  editItem(data, "&Ground Water Model", [this] { BrowseDirectory(4); });
  editItem(data, "&Surface Model", [this] { BrowseDirectory(5); });
  editItem(data, "&Plant and Animal Model", [this] { BrowseDirectory(6); })->setVisible(false);

  return menus;
}

void statusForm::ConnectControls() {
  for (int i = 0; i < 2; ++i) connect(BrowseFileCB[i], &QPushButton::clicked, this, [this, i] { BrowseFile(i); });
  for (int i = 2; i < 7; ++i)
    connect(BrowseDirCB[i], &QPushButton::clicked, this, [this, i] { BrowseDirectory(i); });
  connect(saveCB, &QPushButton::clicked, this, [this] { SavePreferences(); });
}

void statusForm::SetHints(QWidget* body) {
  SetHint(body, "Orvane Preferences...");
  SetHint(Text1[0], "Change text editor");
  SetHint(Text1[1], "Change chemical database");
  SetHint(Text1[2], "Change temporary directory");
  SetHint(Text1[4], "Change data directory of Air/Soil Models");
  SetHint(Text1[3], "Change data directory of Ground Water Models");
  SetHint(Text1[5], "Change data directory of Surface Water Models");
  SetHint(BrowseFileCB[0], "Change text editor by clicking button");
  SetHint(BrowseFileCB[1], "Change chemical database by clicking button");
  SetHint(BrowseDirCB[2], "Change temporary directory by clicking button");
  SetHint(BrowseDirCB[3], "Change data directory of Air/Soil Models by clicking button");
  SetHint(BrowseDirCB[4], "Change data directory of Ground Water Models by clicking button");
  SetHint(BrowseDirCB[5], "Change data directory of Surface Water Models by clicking button");
  SetHint(optGraph[0], "Select new version by clicking radio button");
  SetHint(optGraph[1], "Select original version by clicking radio button");
  SetHint(saveCB, "Save changes to preferences");

}

void statusForm::SetFocusOrder() {
  // Focus order follows the rows on screen.
  QWidget* order[] = {Text1[0],       BrowseFileCB[0], Text1[1],       BrowseFileCB[1], optGraph[0],
                      optGraph[1],    Text1[2],        BrowseDirCB[2], Text1[4],        BrowseDirCB[3],
                      Text1[3],       BrowseDirCB[4],  Text1[5],       BrowseDirCB[5],  saveCB};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

}

void statusForm::UpdateLockPanels() { platform::LockKeyPanels{capsPanel, numPanel}.Update(); }

void statusForm::SetHint(QWidget* control, const char* hint) {
  hints_[control] = QString::fromUtf8(hint);
  control->setAttribute(Qt::WA_Hover);
  control->installEventFilter(this);
}

QString statusForm::Hint() const { return hintPanel_->text(); }

void statusForm::ShowPreferences() {
  Handle([&] {
    for (int i = 0; i < 7; ++i) Text1[i]->setText(Q(Variable(i)));
    InitializationFilePanel->setText(Q(App().SuiteIniPath));
    freespacePanel->setText(Q(Format(GetFreeDiskSpaceKB(), "###,###") + " KBytes"));
    const bool original = Contains(LCase(FileNameOfPath(App().GraphProgramPath)), "charvo1");
    optGraph[original ? 1 : 0]->setChecked(true);
  });
}

void statusForm::CollectPreferences() {
  for (int i = 0; i < 7; ++i) Variable(i) = Trim(Text1[i]->text().toStdString());
  std::string suite = App().SuiteFolder;
  while (suite.size() > 1 && (suite.back() == '/' || suite.back() == '\\')) suite.pop_back();
  if (suite == "/") suite.clear();
  App().GraphProgramPath = suite + (optGraph[0]->isChecked() ? "/charvo/charvo" : "/charvo/charvo1");
  App().GraphProgramCommand = App().GraphProgramPath;
}

bool statusForm::SavePreferences() {
  bool saved = false;
  Handle([&] {
    CollectPreferences();
    saved = WriteIniFile(App().SuiteIniPath);
    if (saved) changed_ = false;
  }, App().SuiteIniPath);
  return saved;
}

void statusForm::BrowseFile(int index) {
  std::string chosen;
  Handle([&] {
    platform::FileDialogRequest request;
    if (index == 0) {
      request.filter = "Text Editor (*)|*|All Files (*.*)|*";
      request.title = "Select Default Editor";
    } else {
      request.filter = "Chemical Database (*.mdb;*.db)|*.mdb;*.db|All Files (*.*)|*";
      request.title = "Select Default Chemical Database";
    }
    const std::string current = Trim(Variable(index));
    if (FileExists(current)) {
      request.initialFolder = FolderOf(NativePath(current));
      request.fileName = FileNameOfPath(current);
    } else {
      request.initialFolder = platform::CurrentFolder();
    }
    request.filterIndex = 1;
    const platform::FileDialogResult result = platform::Dialogs().Open(request);
    if (result.cancelled) throw RuntimeError(ErrCancel);
    chosen = Trim(result.fileName);
    if (chosen.empty() || !FileExists(chosen)) throw RuntimeError(ErrFileNotFound);
    Variable(index) = chosen;
    ShowPreferences();
  }, chosen);
}

void statusForm::BrowseDirectory(int index) {
  Handle([&] {
    // BrowseDirCB 3 is the air/soil folder (Text1 4) and 4 the ground-water folder (Text1 3).
    std::string& variable = Variable(index == 3 ? 4 : index == 4 ? 3 : index);
    DirectoryForm chooser(this);
    chooser.Prepare(variable, FamilyItem(index));
    chooser.exec();
    if (DirectoryFormResult != kDirectoryFormCancelled) {
      variable = DirectoryFormResult;
      ShowPreferences();
    }
  }, DirectoryFormResult);
}

void statusForm::TryClose() {
  if (changed_) {
    const int answer = platform::MsgBox(std::string("Path settings have been changed.") + CR + CR +
                                            "Do you want to save changes?",
                                        platform::vbQuestion + platform::vbYesNoCancel, "Save changes");
    if (answer == platform::vbYes) {
      SavePreferences();
      return;
    }
    if (answer != platform::vbNo) return;
  }
  closing_ = true;
  done(QDialog::Rejected);
  closing_ = false;
}

void statusForm::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
  TryClose();
}

bool statusForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) SetMousePointer(MousePointer::Default);
  return QDialog::event(event);
}

void statusForm::showEvent(QShowEvent* event) {
  if (!centred_) {
    CentreOnScreen(this);
    centred_ = true;
  }
  QDialog::showEvent(event);
}

bool statusForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
      if (auto hint = hints_.find(watched); hint != hints_.end()) hintPanel_->setText(hint->second);
      break;
    case QEvent::FocusIn:
      if (auto* box = qobject_cast<QLineEdit*>(watched)) focusText_[watched] = Trim(box->text().toStdString());
      break;
    case QEvent::FocusOut:
      if (auto* box = qobject_cast<QLineEdit*>(watched)) {
        auto remembered = focusText_.find(watched);
        if (remembered != focusText_.end() && remembered->second != Trim(box->text().toStdString())) changed_ = true;
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace frame
