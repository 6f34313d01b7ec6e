#include "orvane/shellfrm.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "frame/OTSForm.h"
#include "frame/aboutform.h"
#include "base/basic.h"
#include "frame/error_reporter.h"
#include "frame/frmDeclaimer.h"
#include "frame/preferences.h"
#include "frame/state.h"
#include "frame/statusForm.h"
#include "base/text_utilities.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "platform/process.h"

namespace orvane {
namespace {

using frame::App;

constexpr double kTwipsPerInch = 1440.0;
constexpr int kHelpContext = 500;

// A command of the window: a failure is reported and ends the command.
template <typename Step>
void Handle(Step&& step, const std::string& fileName = {}) {
  if (!frame::GuardedStep(frame::SilentResume::Leave, std::forward<Step>(step), fileName))
    frame::SetMousePointer(frame::MousePointer::Default);
}

// A 32x32 toolbar picture: a coloured disc with a letter.
QIcon Picture(const QColor& colour, const QString& letter) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(colour.darker(150));
  painter.drawEllipse(2, 2, 28, 28);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(16);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
  return QIcon(pixmap);
}

}  // namespace

shellfrm::shellfrm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("shellfrm");
  frame::InitializeFrame("Orvane", frame::ProgramKind::Launcher);
  platform::SetHelpFile(HelpFilePath());
  setWindowTitle("ORVANE   (ORVANE-VERSION 9.1)");
  setWindowIcon(Picture(QColor(0, 96, 160), "O"));

  const std::string suite = App().SuiteFolder == "/" ? std::string() : App().SuiteFolder;
  AirProgramFolder = suite + "/air";
  SurfaceProgramFolder = suite + "/surface";
  GroundwaterProgramFolder = suite + "/phrea";
  StartPicturePath = suite + "/brelin.bmp";

  BuildMenus();
  BuildToolbar();
  BuildStatusBar();

  vsElastic1 = new QWidget(this);
  vsElastic1->setObjectName("vsElastic1");
  vsElastic1->installEventFilter(this);
  Image1 = new QLabel(vsElastic1);
  Image1->setObjectName("Image1");
  Image1->setScaledContents(true);
  if (frame::FileExists(StartPicturePath)) {
    QPixmap picture(QString::fromStdString(StartPicturePath));
    if (!picture.isNull()) Image1->setPixmap(picture);
  }
  setCentralWidget(vsElastic1);

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [] { platform::ShowHelp(kHelpContext); });
}

std::string shellfrm::HelpFilePath() const {
  const std::string suite = App().SuiteFolder == "/" ? std::string() : App().SuiteFolder;
  return suite + "/" + platform::kSuiteHelpFileName;
}

void shellfrm::Start() {
  frame::frmDeclaimer disclaimer;
  disclaimer.exec();
  showMaximized();
}

void shellfrm::BuildMenus() {
  QMenu* pathways = menuBar()->addMenu("&Pathways");
  auto item = [this](QMenu* menu, const char* caption, const char* shortcut, std::function<void()> action) {
    QAction* a = menu->addAction(caption);
    if (shortcut) a->setShortcut(QKeySequence(shortcut));
    connect(a, &QAction::triggered, this, std::move(action));
    return a;
  };
  menuPathways[0] = item(pathways, "&Air/Soil Path", "F2", [this] { menuPathways_Click(0); });
  QMenu* groundwater = pathways->addMenu("&Ground Water Path");
  QMenu* saturated = groundwater->addMenu("&Saturated");
  menuSaturated[10] = item(saturated, "&Constant Dispersion Coefficient", "F4", [this] { menuSaturated_Click(10); });
  menuSaturated[20] = item(saturated, "&Variable Dispersion Coefficient ", "F5", [this] { menuSaturated_Click(20); });
  QMenu* unsaturated = groundwater->addMenu("&Unsaturated");
  menuUnsaturated[10] = item(unsaturated, "&Jury Model", "F6", [this] { menuUnsaturated_Click(10); });
  menuUnsaturated[20] = item(unsaturated, "&Marino Model", "F7", [this] { menuUnsaturated_Click(20); });
  menuPathways[4] = item(pathways, "&Surface Water Path", "F3", [this] { menuPathways_Click(4); });
  menuPathways[2] = item(pathways, "&Plants/Animals Path", nullptr, [this] { menuPathways_Click(2); });
  menuPathways[2]->setEnabled(false);
  menuPathways[2]->setVisible(false);
  pathways->addSeparator();
  menuPathways[6] = item(pathways, "&Quit Orvane", "Ctrl+Q", [this] { menuPathways_Click(6); });

  QMenu* options = menuBar()->addMenu("&Options");
  menuConfigure = item(options, "&Preferences...", nullptr, [this] { menuConfigure_Click(); });

  QMenu* help = menuBar()->addMenu("&Help");
  const std::pair<int, const char*> entries[] = {
      {10, "&Contents..."},
      {20, "&Index of Topics..."},
      {35, "-"},
      {40, "Ai&r/Soil Pathway Module"},
      {50, "&Ground Water Pathway Module"},
      {60, "&Surface Pathway Module"},
      {70, "&Plant and Animal Pathway Module"},
      {72, "&Monte Carlo Simulation"},
      {75, "-"},
      {80, "&Obtaining Technical Support..."},
      {90, "&Disclaimer...."},
      {95, "-"},
      {100, "&About Orvane..."},
  };
  for (const auto& [index, caption] : entries) {
    if (std::string(caption) == "-") {
      mnuhelp[index] = help->addSeparator();
    } else {
      const int i = index;
      mnuhelp[index] = item(help, caption, nullptr, [this, i] { mnuhelp_Click(i); });
    }
  }
  mnuhelp[70]->setVisible(false);
  mnuhelp[70]->setEnabled(false);
  mnuhelp[90]->setVisible(false);
}

void shellfrm::BuildToolbar() {
  Toolbar1 = addToolBar("Toolbar1");
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setMovable(false);
  Toolbar1->setIconSize(QSize(32, 32));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const double pixelsPerTwip = logicalDpiY() / kTwipsPerInch;
  Toolbar1->setMinimumHeight(static_cast<int>(660 * pixelsPerTwip + 0.5));

  auto button = [this](const QString& key, const QIcon& icon, const char* tip) {
    auto* a = new QAction(icon, tip, this);
    a->setToolTip(tip);
    a->setData(key);
    connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    ToolbarButtons[key] = a;
    return a;
  };

  QAction* groundwater = button("GROUNDWATER", Picture(QColor(139, 90, 43), "G"), "Groundwater models");
  auto* dropDown = new QMenu(this);
  const std::pair<const char*, const char*> entries[] = {
      {"Saturated Constant Dispersion Models", "CONSTANTDISPERSION"},
      {"Saturated Variable Dispersion Models", "VARIABLEDISPERSION"},
      {"Unsaturated Jury Models", "JURYMODEL"},
      {"Unsaturated Marino Models", "MARINOMODEL"},
  };
  for (const auto& [text, key] : entries) {
    QAction* entry = dropDown->addAction(text);
    const QString k = key;
    entry->setData(k);
    connect(entry, &QAction::triggered, this, [this, k] { Toolbar1_ButtonMenuClick(k); });
    GroundwaterEntries[k] = entry;
  }
  GroundwaterButton = new QToolButton(Toolbar1);
  GroundwaterButton->setObjectName("GROUNDWATER");
  GroundwaterButton->setDefaultAction(groundwater);
  GroundwaterButton->setMenu(dropDown);
  GroundwaterButton->setPopupMode(QToolButton::MenuButtonPopup);
  GroundwaterButton->setIconSize(QSize(32, 32));
  Toolbar1->addWidget(GroundwaterButton);

  Toolbar1->addAction(button("AIR", Picture(QColor(70, 150, 220), "A"), "Air/Soil models"));
  Toolbar1->addAction(button("SURFACE", Picture(QColor(20, 90, 200), "S"), "Surface water models"));
  Toolbar1->addAction(button("PREFERENCE", style()->standardIcon(QStyle::SP_FileDialogDetailedView), "Preferences"));
  Toolbar1->addAction(button("HELP", style()->standardIcon(QStyle::SP_DialogHelpButton), "Help"));
  Toolbar1->addAction(button("EXIT", style()->standardIcon(QStyle::SP_DialogCloseButton), "Quit Orvane"));
}

void shellfrm::BuildStatusBar() {
  StatusPanel = new QLabel("Status: ready", this);
  DatePanel = new QLabel(this);
  TimePanel = new QLabel(this);
  statusBar()->setObjectName("StatusBar1");
  const double pixelsPerTwip = logicalDpiY() / kTwipsPerInch;
  statusBar()->setMinimumHeight(static_cast<int>(330 * pixelsPerTwip + 0.5));
  statusBar()->addWidget(StatusPanel, 1);
  statusBar()->addPermanentWidget(DatePanel);
  statusBar()->addPermanentWidget(TimePanel);
  auto tick = [this] {
    const QDateTime now = QDateTime::currentDateTime();
    DatePanel->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    TimePanel->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
  };
  tick();
  auto* clock = new QTimer(this);
  connect(clock, &QTimer::timeout, this, tick);
  clock->start(1000);
}

// The picture fills the band between the bars less 500 twips above and below, a little wider than
// high, centred; it follows every resize of the band.
void shellfrm::LayOutPicture() {
  const double pixelsPerTwip = logicalDpiY() / kTwipsPerInch;
  const int band = vsElastic1->height();
  const int height = std::max(0, band - static_cast<int>(1000 * pixelsPerTwip + 0.5));
  const int width = height + static_cast<int>(200 * pixelsPerTwip + 0.5);
  Image1->setGeometry((vsElastic1->width() - width) / 2, (band - height) / 2, width, height);
}

bool shellfrm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == vsElastic1 && event->type() == QEvent::Resize) LayOutPicture();
  return QMainWindow::eventFilter(watched, event);
}

ProgramStart shellfrm::StartOf(Pathway pathway) const {
  switch (pathway) {
    case Pathway::Air:
      return {"Air/Soil Contaminant Transport Model", AirProgramFolder, AirProgramFolder + "/air", {}};
    case Pathway::SaturatedConstant:
      return {"Ground Water Contaminant Transport Model with Constant Dispersion Coefficients",
              GroundwaterProgramFolder, GroundwaterProgramFolder + "/phrea", {"Constant"}};
    case Pathway::SaturatedVariable:
      return {"Ground Water Contaminant Transport Model with Variable Dispersion Coefficients",
              GroundwaterProgramFolder, GroundwaterProgramFolder + "/phrea", {"Time Varying"}};
    case Pathway::UnsaturatedJury:
      return {"Unsaturated Ground Water Contaminant Transport - Jury Model", AirProgramFolder,
              AirProgramFolder + "/air", {"Unsaturated"}};
    case Pathway::UnsaturatedMarino:
      return {"Unsaturated Ground Water Contaminant Transport - Marino Model", GroundwaterProgramFolder,
              GroundwaterProgramFolder + "/phrea", {"Unsaturated"}};
    case Pathway::Surface:
      return {"Surface Water Contaminant Transport Model", SurfaceProgramFolder, SurfaceProgramFolder + "/surface",
              {}};
  }
  return {};
}

void shellfrm::StartProgram(Pathway pathway) {
  const ProgramStart start = StartOf(pathway);
  Handle([&] {
    if (platform::Processes().ActivateWindow(start.title)) return;
    platform::ChangeFolder(start.folder);  // the started program gets its folder in any case
    if (!frame::FileExists(start.program)) {
      platform::MsgBox("Unable to find the program: " + start.program + "." + frame::CR + frame::CR +
                           "The program must be present at the above location.",
                       platform::vbExclamation, "Missing Program");
      return;
    }
    if (!platform::Processes().Start(start.program, start.arguments, start.folder)) {
      platform::MsgBox("Unable to start the program: " + start.program + ".", platform::vbExclamation,
                       "Program Not Started");
    }
  });
}

void shellfrm::menuPathways_Click(int index) {
  switch (index) {
    case 0:
      StartProgram(Pathway::Air);
      break;
    case 2:
      platform::MsgBox("Plant and Animals Pathway model is not available in this version of Orvane software.",
                       platform::vbExclamation + platform::vbOKOnly, "Plants/Animals Pathway");
      break;
    case 4:
      StartProgram(Pathway::Surface);
      break;
    case 6:
      QApplication::exit(0);
      break;
    default:
      break;
  }
}

void shellfrm::menuSaturated_Click(int index) {
  if (index == 10) StartProgram(Pathway::SaturatedConstant);
  if (index == 20) StartProgram(Pathway::SaturatedVariable);
}

void shellfrm::menuUnsaturated_Click(int index) {
  if (index == 10) StartProgram(Pathway::UnsaturatedJury);
  if (index == 20) StartProgram(Pathway::UnsaturatedMarino);
}

void shellfrm::menuConfigure_Click() {
  frame::statusForm preferences(this);
  preferences.exec();
}

void shellfrm::mnuhelp_Click(int index) {
  const std::string file = HelpFilePath();
  switch (index) {
    case 10: platform::Help().Show(file, 0); break;
    case 20: platform::Help().ShowIndex(file); break;
    case 40: platform::Help().Show(file, 2000); break;
    case 50: platform::Help().Show(file, 3000); break;
    case 60: platform::Help().Show(file, 4000); break;
    case 72: platform::Help().Show(file, 5000); break;
    case 80: {
      frame::OTSForm box(this);
      box.exec();
      break;
    }
    case 100: {
      frame::aboutform box(this);
      box.exec();
      break;
    }
    default: break;
  }
}

void shellfrm::Toolbar1_ButtonClick(const QString& key) {
  if (key == "GROUNDWATER") menuSaturated_Click(10);
  else if (key == "AIR") menuPathways_Click(0);
  else if (key == "SURFACE") menuPathways_Click(4);
  else if (key == "PREFERENCE") menuConfigure_Click();
  else if (key == "HELP") mnuhelp_Click(10);
  else if (key == "EXIT") menuPathways_Click(6);
}

void shellfrm::Toolbar1_ButtonMenuClick(const QString& key) {
  if (key == "CONSTANTDISPERSION") menuSaturated_Click(10);
  else if (key == "VARIABLEDISPERSION") menuSaturated_Click(20);
  else if (key == "JURYMODEL") menuUnsaturated_Click(10);
  else if (key == "MARINOMODEL") menuUnsaturated_Click(20);
}

}  // namespace orvane
