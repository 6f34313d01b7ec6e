#include "support/frmMain.h"
#include "frame/modelwindow/fit.h"

#include <QScreen>

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>

#include "frame/OTSForm.h"
#include "frame/aboutform.h"
#include "support/frmBrowser.h"

namespace support {
namespace {

constexpr double kTwipsPerInch = 1440.0;

struct Placement {
  const char* name;
  double defaultTwips;
};
constexpr Placement kLeft{"MainLeft", 1000}, kTop{"MainTop", 1000}, kWidth{"MainWidth", 6500},
    kHeight{"MainHeight", 6500};

QSettings Settings() { return QSettings(kSettingsOrganization, kSettingsApplication); }

// A stored number, or its default when it is missing or not a number.
double StoredTwips(QSettings& settings, const Placement& value) {
  bool ok = false;
  const double stored = settings.value(value.name).toString().toDouble(&ok);
  return ok ? stored : value.defaultTwips;
}

QString Address(const char* key, const char* neutral) {
  QSettings settings = Settings();
  settings.beginGroup("Settings");
  return settings.value(key, QString::fromLatin1(neutral)).toString();
}

// The program's picture.
QPixmap Picture() {
  QPixmap pixmap(640, 480);
  QPainter painter(&pixmap);
  QLinearGradient sky(0, 0, 0, 480);
  sky.setColorAt(0, QColor(40, 90, 160));
  sky.setColorAt(1, QColor(170, 210, 240));
  painter.fillRect(pixmap.rect(), sky);
  painter.fillRect(QRect(0, 330, 640, 150), QColor(120, 90, 60));
  painter.fillRect(QRect(0, 400, 640, 80), QColor(60, 110, 170));
  QFont font = painter.font();
  font.setPixelSize(56);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 80, 640, 100), Qt::AlignCenter, "Orvane");
  font.setPixelSize(28);
  font.setBold(false);
  painter.setFont(font);
  painter.drawText(QRect(0, 180, 640, 60), Qt::AlignCenter, "Technical Support");
  return pixmap;
}

}  // namespace

QString LaboratoryAddress() { return Address("LaboratoryAddress", "https://www.example.org/"); }
QString AgencyAddress() { return Address("AgencyAddress", "https://www.example.com/"); }
QString SearchAddress() { return Address("SearchAddress", "https://www.example.net/"); }

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle("Technical Support");

  QMenu* file = menuBar()->addMenu("&File");
  QAction* exit = file->addAction("E&xit");
  exit->setShortcut(QKeySequence("Ctrl+Q"));
  connect(exit, &QAction::triggered, this, &QWidget::close);
  Menu["mnuFileExit"] = exit;

  QMenu* help = menuBar()->addMenu("&Support");
  QAction* laboratory = help->addAction("Link To &Tarvi");
  connect(laboratory, &QAction::triggered, this, [this] { OpenBrowser(LaboratoryAddress()); });
  Menu["mnuLinkToTarvi"] = laboratory;
  QAction* agency = help->addAction("Link To &Brelin");
  connect(agency, &QAction::triggered, this, [this] { OpenBrowser(AgencyAddress()); });
  Menu["mnuLinkToBrelin"] = agency;
  help->addSeparator();
  QAction* contact = help->addAction("&Technical Support");
  connect(contact, &QAction::triggered, this, [this] {
    frame::OTSForm box(this);
    box.exec();
  });
  Menu["mnuTechSupport"] = contact;
  help->addSeparator();
  QAction* about = help->addAction("&About ");
  connect(about, &QAction::triggered, this, [this] {
    frame::aboutform box(this);
    box.exec();
  });
  Menu["mnuHelpAbout"] = about;

  vsElastic1 = new QWidget(this);
  vsElastic1->setObjectName("vsElastic1");
  vsElastic1->installEventFilter(this);
  Image1 = new QLabel(vsElastic1);
  Image1->setObjectName("Image1");
  Image1->setScaledContents(true);
  Image1->setPixmap(Picture());
  setCentralWidget(vsElastic1);

  QSettings settings = Settings();
  settings.beginGroup("Settings");
  move(ToPixelsX(StoredTwips(settings, kLeft)), ToPixelsY(StoredTwips(settings, kTop)));
  resize(ToPixelsX(StoredTwips(settings, kWidth)), ToPixelsY(StoredTwips(settings, kHeight)));
}

int frmMain::ToPixelsX(double twips) const { return static_cast<int>(twips * logicalDpiX() / kTwipsPerInch + 0.5); }
int frmMain::ToPixelsY(double twips) const { return static_cast<int>(twips * logicalDpiY() / kTwipsPerInch + 0.5); }
long frmMain::ToTwipsX(int pixels) const { return static_cast<long>(pixels * kTwipsPerInch / logicalDpiX() + 0.5); }
long frmMain::ToTwipsY(int pixels) const { return static_cast<long>(pixels * kTwipsPerInch / logicalDpiY() + 0.5); }

frmBrowser* frmMain::OpenBrowser(const QString& address) {
  auto* browser = new frmBrowser(this);
  browser->StartingAddress = address;
  browsers_.emplace_back(browser);
  // Where the window manager does not maximise a tool window, it keeps at least this window's size, and
  // never more than the screen's available area less the window manager's frame.
  QSize wanted = browser->sizeHint().expandedTo(size());
  if (const QScreen* s = screen()) {
    const QRect area = s->availableGeometry();
    wanted = wanted.boundedTo(area.size() - QSize(16, 40));
    browser->move(area.topLeft());
  }
  browser->resize(wanted);
  frame::KeepWithinScreenOnceShown(browser);
  browser->showMaximized();
  return browser;
}

std::vector<frmBrowser*> frmMain::Browsers() const {
  std::vector<frmBrowser*> open;
  for (const QPointer<frmBrowser>& browser : browsers_)
    if (browser) open.push_back(browser);
  return open;
}

void frmMain::closeEvent(QCloseEvent* event) {
  for (auto it = browsers_.rbegin(); it != browsers_.rend(); ++it)
    if (*it) (*it)->close();
  browsers_.clear();
  if (!isMinimized()) {
    QSettings settings = Settings();
    settings.beginGroup("Settings");
    settings.setValue(kLeft.name, QString::number(ToTwipsX(x())));
    settings.setValue(kTop.name, QString::number(ToTwipsY(y())));
    settings.setValue(kWidth.name, QString::number(ToTwipsX(width())));
    settings.setValue(kHeight.name, QString::number(ToTwipsY(height())));
  }
  QMainWindow::closeEvent(event);
}

// The picture: 0.7 of the panel's height and half its width, centred.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == vsElastic1 && event->type() == QEvent::Resize) {
    const int height = static_cast<int>(0.7 * vsElastic1->height());
    const int width = static_cast<int>(0.5 * vsElastic1->width());
    Image1->setGeometry((vsElastic1->width() - width) / 2, (vsElastic1->height() - height) / 2, width, height);
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace support
