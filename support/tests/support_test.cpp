// The support program's main window placement and its browser windows, driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "support/frmBrowser.h"
#include "support/frmMain.h"
#include "support/webbrowser.h"

namespace support {
namespace {

namespace fs = std::filesystem;

// The web engine's sandbox does not run for the superuser; set before the test program's
// application starts.
const bool kSandboxSet = [] {
  AllowWebEngineAsRoot();
  return true;
}();

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// The shown page's text, as the web engine answers it.
QString PageText(WebBrowser& browser) {
  QString text;
  bool answered = false;
  browser.page()->toPlainText([&](const QString& t) {
    text = t;
    answered = true;
  });
  WaitFor([&] { return answered; });
  return text;
}

class Support : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("support_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "settings");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString((root / "settings").string()));
    Page("one.html", "Page One", "<a href=\"two.html\">two</a>");
    Page("two.html", "Page Two", "second");
  }
  void TearDown() override { fs::remove_all(root); }

  QString Page(const std::string& name, const std::string& title, const std::string& body) {
    std::ofstream(root / name) << "<html><head><title>" << title << "</title></head><body>" << body
                               << "</body></html>";
    return QUrl::fromLocalFile(QString::fromStdString((root / name).string())).toString();
  }
  QString Url(const std::string& name) const {
    return QUrl::fromLocalFile(QString::fromStdString((root / name).string())).toString();
  }
  // The address list, latest first, as one text "a | b".
  static std::string Addresses(const frmBrowser& browser) {
    QStringList list;
    for (int i = 0; i < browser.cboAddress->count(); ++i) list << browser.cboAddress->itemText(i);
    return list.join(" | ").toStdString();
  }
  static std::string List(const QStringList& addresses) { return addresses.join(" | ").toStdString(); }
  static QString Stored(const char* name) {
    QSettings settings(kSettingsOrganization, kSettingsApplication);
    return settings.value(QString("Settings/") + name).toString();
  }
  // Types an address into the address box as a user does: the focus into the box, the text and Enter
  // sent to whatever widget then has the focus.
  static void TypeAddress(frmBrowser& browser, const QString& address) {
    QApplication::setActiveWindow(&browser);
    browser.cboAddress->setFocus();
    ASSERT_TRUE(WaitFor([] { return QApplication::focusWidget() != nullptr; }));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, address);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  static int Px(const QWidget& w, double twips) { return static_cast<int>(twips * w.logicalDpiX() / 1440.0 + 0.5); }

  fs::path root;
};

TEST_F(Support, FirstStartTakesTheDocumentedBoundsAndReopeningRestoresTheLastOnes) {
  {
    frmMain first;
    EXPECT_EQ(first.windowTitle(), "Technical Support");
    EXPECT_EQ(first.pos(), QPoint(Px(first, 1000), Px(first, 1000)));
    EXPECT_EQ(first.size(), QSize(Px(first, 6500), Px(first, 6500)));
    first.show();
    first.move(120, 90);
    first.resize(500, 400);
    ASSERT_TRUE(WaitFor([&] { return first.pos() == QPoint(120, 90) && first.size() == QSize(500, 400); }));
    first.close();
    const double twipsPerPixel = 1440.0 / first.logicalDpiX();
    EXPECT_EQ(Stored("MainLeft"), QString::number(static_cast<long>(120 * twipsPerPixel + 0.5)));
    EXPECT_EQ(Stored("MainWidth"), QString::number(static_cast<long>(500 * twipsPerPixel + 0.5)));
  }
  frmMain again;
  EXPECT_EQ(again.pos(), QPoint(120, 90));
  EXPECT_EQ(again.size(), QSize(500, 400));
}

TEST_F(Support, ClosingWhileMinimisedStoresNothing) {
  frmMain w;
  w.show();
  w.setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(w.isMinimized());
  w.close();
  EXPECT_TRUE(Stored("MainLeft").isEmpty());
}

TEST_F(Support, BrowserOpensALocalPageAndKeepsEachAddressOnceLatestFirst) {
  frmMain w;
  frmBrowser* browser = w.OpenBrowser(Url("one.html"));
  EXPECT_EQ(browser->windowType(), Qt::Tool) << "a tool window of the support window has no task-bar button";
  EXPECT_EQ(browser->parentWidget(), &w);
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Page One"; }));
  EXPECT_EQ(Addresses(*browser), Url("one.html").toStdString());

  TypeAddress(*browser, Url("two.html"));
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Page Two"; }));
  EXPECT_EQ(Addresses(*browser), List({Url("two.html"), Url("one.html")}));

  // Choosing the older address from the list moves it to the top; no duplicates.
  browser->cboAddress->setCurrentIndex(1);
  emit browser->cboAddress->activated(1);
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Page One"; }));
  EXPECT_EQ(Addresses(*browser), List({Url("one.html"), Url("two.html")}));

  browser->RunBrowserCommand("Back");
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Page Two"; }));
  browser->Buttons.at("Forward")->trigger();
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Page One"; }));
  EXPECT_EQ(Addresses(*browser), List({Url("one.html"), Url("two.html")}));

  // Stop with nothing loading leaves the page and shows its name.
  browser->setWindowTitle("x");
  browser->RunBrowserCommand("Stop");
  EXPECT_EQ(browser->windowTitle(), "Page One");
  EXPECT_FALSE(browser->timTimer->isActive());
}

TEST_F(Support, HomeClosesOnlyItsOwnWindow) {
  {
    QSettings settings(kSettingsOrganization, kSettingsApplication);
    settings.setValue("Settings/LaboratoryAddress", Url("one.html"));
  }
  frmMain w;
  w.show();
  w.Menu.at("mnuLinkToTarvi")->trigger();
  w.Menu.at("mnuLinkToTarvi")->trigger();
  std::vector<frmBrowser*> open = w.Browsers();
  ASSERT_EQ(open.size(), 2u);
  ASSERT_TRUE(WaitFor([&] { return open[1]->windowTitle() == "Page One"; }));
  QPointer<frmBrowser> first = open[0];
  open[0]->Buttons.at("Home")->trigger();
  ASSERT_TRUE(WaitFor([&] { return first.isNull(); }));
  ASSERT_EQ(w.Browsers().size(), 1u);
  EXPECT_TRUE(open[1]->isVisible());
  EXPECT_TRUE(w.isVisible());

  // Closing the main window closes the browsers left.
  QPointer<frmBrowser> second = open[1];
  w.close();
  EXPECT_TRUE(WaitFor([&] { return second.isNull(); }));
}

TEST_F(Support, AnEmptyStartingAddressOpensBlank) {
  frmMain w;
  frmBrowser* browser = w.OpenBrowser("");
  QApplication::processEvents();
  EXPECT_TRUE(browser->brwWebBrowser->LocationURL().isEmpty());
  EXPECT_EQ(browser->cboAddress->count(), 0);
  EXPECT_FALSE(browser->timTimer->isActive());
  EXPECT_FALSE(browser->brwWebBrowser->Busy());
}

// A web page that is answered only when the test says so; any other request is answered 404 at once.
class SlowServer {
 public:
  SlowServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection())
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Read(socket); });
    });
  }
  QString Url() const { return QString("http://127.0.0.1:%1/page.html").arg(server_.serverPort()); }
  bool Connected() const { return page_ != nullptr; }
  void Answer(const QByteArray& html) {
    page_->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(html.size()) +
                 "\r\n\r\n" + html);
    page_->flush();
    page_->disconnectFromHost();
  }

 private:
  void Read(QTcpSocket* socket) {
    const QByteArray request = socket->readAll();
    if (request.startsWith("GET /page.html ")) {
      page_ = socket;
      return;
    }
    socket->write("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    socket->disconnectFromHost();
  }
  QTcpServer server_;
  QPointer<QTcpSocket> page_;
};

// An address on this machine where nothing listens: the port of a server just closed.
QString RefusedAddress() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  const quint16 port = server.serverPort();
  server.close();
  return QString("http://127.0.0.1:%1/page.html").arg(port);
}

TEST_F(Support, CaptionSaysWorkingWhileAWebPageLoadsThenItsTitle) {
  SlowServer server;
  frmMain w;
  frmBrowser* browser = w.OpenBrowser(server.Url());
  ASSERT_TRUE(WaitFor([&] { return server.Connected(); }));
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Working..."; }));
  EXPECT_TRUE(browser->brwWebBrowser->Busy());
  server.Answer("<html><head><title>Remote Page</title></head><body>hello</body></html>");
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Remote Page"; }));
  EXPECT_TRUE(WaitFor([&] { return !browser->timTimer->isActive(); })) << "the busy watch goes on";
  EXPECT_EQ(browser->windowTitle(), "Remote Page");
  EXPECT_EQ(Addresses(*browser), server.Url().toStdString());
  EXPECT_TRUE(PageText(*browser->brwWebBrowser).contains("hello"));
}

TEST_F(Support, AFailedLoadShowsThatThePageIsNotAvailableAndRefreshTriesTheAddressAgain) {
  const QString address = RefusedAddress();
  frmMain w;
  frmBrowser* browser = w.OpenBrowser(address);
  EXPECT_EQ(browser->windowType(), Qt::Tool);
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Page not available"; }, 15000));
  EXPECT_TRUE(WaitFor([&] { return !browser->timTimer->isActive(); })) << "the busy watch ends";
  EXPECT_FALSE(browser->brwWebBrowser->Busy());
  const QString text = PageText(*browser->brwWebBrowser);
  EXPECT_TRUE(text.startsWith("Page not available")) << text.toStdString();
  EXPECT_TRUE(text.contains(address + " \u2013 ")) << text.toStdString();
  EXPECT_EQ(Addresses(*browser), address.toStdString()) << "the list holds the address tried";

  // Refresh asks for the address again; another address then goes on as usual.
  browser->setWindowTitle("x");
  browser->RunBrowserCommand("Refresh");
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Page not available"; }, 15000));
  TypeAddress(*browser, Url("one.html"));
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Page One"; }, 15000));
}

// Enter in the address box opens what was typed: an address not in the list, one already in it, and
// one that cannot be loaded. Each is loaded once and stands first in the list.
TEST_F(Support, EnterInTheAddressBoxOpensTheTypedAddress) {
  Page("three.html", "Page Three", "third");
  frmMain w;
  frmBrowser* browser = w.OpenBrowser(Url("one.html"));
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Page One"; }));
  EXPECT_GE(browser->width(), w.width()) << "at least the support window's size";
  EXPECT_GT(browser->brwWebBrowser->height(), 0) << "the page is visible";
  EXPECT_EQ(browser->lblSandbox->isHidden(), !RunsWithoutSandbox()) << "said where the user sees it";
  struct Case {
    QString typed, title, list;
  };
  const QString refused = RefusedAddress();
  const std::vector<Case> cases = {
      {Url("two.html"), "Page Two", Url("two.html") + " | " + Url("one.html")},
      {Url("one.html"), "Page One", Url("one.html") + " | " + Url("two.html")},
      {refused, "Page not available", refused + " | " + Url("one.html") + " | " + Url("two.html")},
      {Url("three.html"), "Page Three",
       Url("three.html") + " | " + refused + " | " + Url("one.html") + " | " + Url("two.html")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    browser->setWindowTitle("x");
    TypeAddress(*browser, c.typed);
    ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == c.title; }, 15000));
    EXPECT_TRUE(WaitFor([&] { return !browser->timTimer->isActive(); }));
    EXPECT_EQ(Addresses(*browser), c.list.toStdString());
  }
}

TEST_F(Support, StopEndsALoadingPage) {
  SlowServer server;
  frmMain w;
  frmBrowser* browser = w.OpenBrowser(server.Url());
  ASSERT_TRUE(WaitFor([&] { return server.Connected(); }));
  browser->Menu.at("mnuStop")->trigger();
  EXPECT_FALSE(browser->brwWebBrowser->Busy());
  EXPECT_FALSE(browser->timTimer->isActive());
  EXPECT_NE(browser->windowTitle(), "Working...");
}

TEST_F(Support, APageNeitherRunsWhatItLinksToNorReadsDevices) {
  const fs::path script = root / "run.sh";
  std::ofstream(script) << "#!/bin/sh\ntouch '" << (root / "ran").string() << "'\n";
  fs::permissions(script, fs::perms::owner_all);
  fs::create_symlink("/dev/null", root / "device.html");
  Page("links.html", "Links", "<a id=\"run\" href=\"run.sh\">run</a><img src=\"device.html\">");

  frmMain w;
  frmBrowser* browser = w.OpenBrowser(Url("links.html"));
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Links"; }, 15000));
  browser->brwWebBrowser->page()->runJavaScript("document.getElementById('run').click();");
  EXPECT_FALSE(WaitFor([&] { return fs::exists(root / "ran"); }, 1000)) << "the linked program ran";

  // An address that names a device is not read: the page says it is not available.
  browser->brwWebBrowser->Navigate(Url("device.html"));
  ASSERT_TRUE(WaitFor([&] { return browser->windowTitle() == "Page not available"; }, 15000));
  EXPECT_FALSE(browser->brwWebBrowser->Busy());
}

}  // namespace
}  // namespace support
