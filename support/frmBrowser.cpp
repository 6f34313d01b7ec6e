#include "support/frmBrowser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "support/frmMain.h"
#include "support/webbrowser.h"

namespace support {

// A tool window of the support window: no task-bar button of its own.
frmBrowser::frmBrowser(QWidget* parent) : QMainWindow(parent, Qt::Tool) {
  setObjectName("frmBrowser");
  setAttribute(Qt::WA_DeleteOnClose);

  brwWebBrowser = new WebBrowser(this);
  brwWebBrowser->setObjectName("brwWebBrowser");
  brwWebBrowser->SetSearchPage(SearchAddress());

  tbToolBar = addToolBar("tbToolBar");
  tbToolBar->setObjectName("tbToolBar");
  tbToolBar->setMovable(false);
  tbToolBar->setIconSize(QSize(24, 24));
  tbToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  struct Button {
    const char* caption;
    const char* key;
    QStyle::StandardPixmap picture;
  };
  const Button buttons[] = {
      {"Backward", "Back", QStyle::SP_ArrowBack},       {"Forward", "Forward", QStyle::SP_ArrowForward},
      {"Stop", "Stop", QStyle::SP_BrowserStop},         {"Refresh", "Refresh", QStyle::SP_BrowserReload},
      {"Return", "Home", QStyle::SP_DirHomeIcon},       {"Search", "Search", QStyle::SP_FileDialogContentsView},
  };
  for (const Button& b : buttons) {
    const QString key = b.key;
    QAction* action = tbToolBar->addAction(style()->standardIcon(b.picture), b.caption);
    action->setToolTip(key);
    action->setData(key);
    connect(action, &QAction::triggered, this, [this, key] { RunBrowserCommand(key); });
    Buttons[key] = action;
  }

  auto item = [this](QMenu* menu, const char* name, const char* caption, const char* shortcut, const char* command) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(QKeySequence(shortcut));
    const QString c = command;
    connect(action, &QAction::triggered, this, [this, c] { RunBrowserCommand(c); });
    Menu[name] = action;
    return action;
  };
  QMenu* file = menuBar()->addMenu("&File");
  item(file, "mnuReturn", "&Return To Technical Support", "Ctrl+T", "Home");
  QAction* quit = file->addAction("&Quit");
  quit->setShortcut(QKeySequence("Ctrl+Q"));
  connect(quit, &QAction::triggered, this, [] { QApplication::exit(0); });
  Menu["mnuExit"] = quit;
  QMenu* edit = menuBar()->addMenu("&Edit");
  item(edit, "mnuSearch", "&Search Internet", "Ctrl+S", "Search");
  edit->addSeparator();
  item(edit, "mnuStop", "St&op Search", "Ctrl+O", "Stop");
  QMenu* view = menuBar()->addMenu("&View");
  item(view, "mnuForward", "Forward", "Ctrl+F", "Forward");
  item(view, "mnuBackward", "Backward", "Ctrl+B", "Back");
  view->addSeparator();
  item(view, "mnuRefresh", "&Refresh", "Ctrl+R", "Refresh");
  menuBar()->addMenu("&Help")->menuAction()->setVisible(false);

  picAddress = new QWidget(this);
  picAddress->setObjectName("picAddress");
  lblAddress = new QLabel("&Address:", picAddress);
  cboAddress = new QComboBox(picAddress);
  cboAddress->setObjectName("cboAddress");
  cboAddress->setEditable(true);
  cboAddress->setInsertPolicy(QComboBox::NoInsert);
  // Enter reaches the combo box when it has the focus, the line edit when that has it.
  cboAddress->installEventFilter(this);
  cboAddress->lineEdit()->installEventFilter(this);
  lblAddress->setBuddy(cboAddress);
  auto* strip = new QVBoxLayout(picAddress);
  strip->setContentsMargins(3, 0, 3, 0);
  strip->setSpacing(1);
  strip->addWidget(lblAddress);
  strip->addWidget(cboAddress);

  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(3, 3, 3, 6);
  layout->addWidget(picAddress);
  lblSandbox = new QLabel("The pages run without the web engine's sandbox because the program runs as root.", body);
  lblSandbox->setObjectName("lblSandbox");
  lblSandbox->setVisible(RunsWithoutSandbox());
  layout->addWidget(lblSandbox);
  layout->addWidget(brwWebBrowser, 1);
  setCentralWidget(body);

  timTimer = new QTimer(this);
  timTimer->setInterval(5);
  connect(timTimer, &QTimer::timeout, this, &frmBrowser::BusyWatch);
  connect(brwWebBrowser, &WebBrowser::NavigateComplete, this, &frmBrowser::NavigateComplete);
  connect(brwWebBrowser, &WebBrowser::DownloadComplete, this,
          [this] { setWindowTitle(brwWebBrowser->LocationName()); });
  connect(cboAddress, &QComboBox::activated, this, [this] { AddressChosen(); });
}

void frmBrowser::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!loaded_) {
    loaded_ = true;
    Load();
  }
}

void frmBrowser::Load() {
  tbToolBar->update();
  if (StartingAddress.isEmpty()) return;
  cboAddress->setEditText(StartingAddress);
  cboAddress->addItem(StartingAddress);
  timTimer->start();
  brwWebBrowser->Navigate(StartingAddress);
}

void frmBrowser::RunBrowserCommand(const QString& command) {
  timTimer->start();
  if (command == "Back") {
    brwWebBrowser->GoBack();
  } else if (command == "Forward") {
    brwWebBrowser->GoForward();
  } else if (command == "Refresh") {
    brwWebBrowser->Refresh();
  } else if (command == "Home") {
    close();
  } else if (command == "Search") {
    brwWebBrowser->GoSearch();
  } else if (command == "Stop") {
    timTimer->stop();
    brwWebBrowser->Stop();
    setWindowTitle(brwWebBrowser->LocationName());
  }
}

void frmBrowser::BusyWatch() {
  if (brwWebBrowser->Busy()) {
    setWindowTitle("Working...");
    return;
  }
  timTimer->stop();
  setWindowTitle(brwWebBrowser->LocationName());
}

// Each visited address once in the list, the latest first.
void frmBrowser::NavigateComplete() {
  setWindowTitle(brwWebBrowser->LocationName());
  const QString location = brwWebBrowser->LocationURL();
  SuppressNavigation = true;
  const int found = cboAddress->findText(location, Qt::MatchExactly);
  if (found >= 0) cboAddress->removeItem(found);
  cboAddress->insertItem(0, location);
  cboAddress->setCurrentIndex(0);
  SuppressNavigation = false;
}

void frmBrowser::AddressChosen() {
  if (SuppressNavigation) return;
  timTimer->start();
  brwWebBrowser->Navigate(cboAddress->currentText());
}

bool frmBrowser::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == cboAddress || watched == cboAddress->lineEdit()) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      AddressChosen();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace support
