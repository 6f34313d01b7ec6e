#include "platform/process.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

#include <algorithm>

namespace platform {
namespace {

constexpr char kRequest[] = "activate\n";
constexpr char kAnswer[] = "ok\n";
constexpr int kAnswerTimeoutMs = 1500;
constexpr qint64 kMaxRegistryEntryBytes = 4096;

class QtProcessService : public ProcessService {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& workingFolder) override {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args, QString::fromStdString(workingFolder));
  }

  bool ActivateWindow(const std::string& title) override;
};

// The display session the windows are shown on: a copy on another display never answers for this one.
QByteArray DisplaySession() {
  QByteArray session = QGuiApplication::platformName().toUtf8();
  if (session == "xcb") session += ":" + QByteArray::fromStdString(DisplayOf(qgetenv("DISPLAY").toStdString()));
  if (session == "wayland") session += ":" + qgetenv("WAYLAND_DISPLAY");
  return QCryptographicHash::hash(session, QCryptographicHash::Sha1).toHex().left(8);
}

// Sends the request to one server and waits in a local event loop, so that a window served by this
// same process can answer too. True when the window reports that it came to the front.
bool AskToActivate(const QString& serverName) {
  QLocalSocket socket;
  QEventLoop loop;
  bool answered = false;
  QByteArray reply;
  QObject::connect(&socket, &QLocalSocket::connected, &loop, [&] { socket.write(kRequest); });
  QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
    reply += socket.readAll();
    if (reply.contains('\n')) {
      answered = reply == kAnswer;
      loop.quit();
    }
  });
  QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, [&] { loop.quit(); });
  QObject::connect(&socket, &QLocalSocket::disconnected, &loop, [&] { loop.quit(); });
  QTimer::singleShot(kAnswerTimeoutMs, &loop, [&] { loop.quit(); });
  socket.connectToServer(serverName);
  if (socket.state() != QLocalSocket::UnconnectedState) loop.exec(QEventLoop::ExcludeUserInputEvents);
  socket.abort();
  return answered;
}

// The registry folder (made when create is set and it is missing), or empty when it is not a
// folder of this user.
QString OwnRegistryFolder(bool create) {
  const QString folder = QString::fromStdString(ActivationRegistryFolder());
  if (create && !QFileInfo::exists(folder))
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QFileInfo info(folder);
  if (!info.isDir() || info.isSymLink() || info.ownerId() != getuid()) return {};
  return folder;
}

// Lists a served window; returns the entry's path, or empty when it could not be written.
QString Register(const QString& serverName, const std::string& title) {
  const QString folder = OwnRegistryFolder(true);
  if (folder.isEmpty()) return {};
  const QString path = folder + "/" + serverName;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(serverName.toUtf8() + "\n" + QByteArray::fromStdString(title) + "\n");
  return file.commit() ? path : QString();
}

struct RegisteredWindow {
  std::string title;
  QString serverName;
  QString entry;
};

// True for a server name of the title in some process: its name with a process id at the end.
bool ServesTitle(const QString& serverName, const std::string& title) {
  const QString stem = QString::fromStdString(ActivationServerName(title, 1)).chopped(1);
  if (!serverName.startsWith(stem) || serverName.size() == stem.size()) return false;
  for (qsizetype i = stem.size(); i < serverName.size(); ++i)
    if (!serverName[i].isDigit()) return false;
  return true;
}

// The registry's entries in title order; files that are not whole entries of a server named
// after its title are left out.
std::vector<RegisteredWindow> RegisteredWindows() {
  std::vector<RegisteredWindow> windows;
  const QString folder = OwnRegistryFolder(false);
  if (folder.isEmpty()) return windows;
  for (const QString& name : QDir(folder).entryList(QDir::Files)) {
    QFile file(folder + "/" + name);
    if (file.size() > kMaxRegistryEntryBytes || !file.open(QIODevice::ReadOnly)) continue;
    const QByteArray content = file.readAll();
    const qsizetype lineEnd = content.indexOf('\n');
    if (lineEnd < 0 || !content.endsWith('\n')) continue;
    const QString serverName = QString::fromUtf8(content.left(lineEnd));
    const std::string title = content.mid(lineEnd + 1).chopped(1).toStdString();
    if (serverName != name || !ServesTitle(serverName, title)) continue;
    windows.push_back({title, serverName, folder + "/" + name});
  }
  std::sort(windows.begin(), windows.end(),
            [](const RegisteredWindow& a, const RegisteredWindow& b) { return a.title < b.title; });
  return windows;
}

// The windows of the exact title are asked first; only when none answers are the registered titles
// that begin with the given one tried, until one answers. An entry whose server is gone is removed.
bool QtProcessService::ActivateWindow(const std::string& title) {
  if (title.empty()) return false;
  const std::vector<RegisteredWindow> windows = RegisteredWindows();
  for (const bool exact : {true, false}) {
    for (const RegisteredWindow& window : windows) {
      if ((window.title == title) != exact || window.title.compare(0, title.size(), title) != 0) continue;
      if (AskToActivate(window.serverName)) return true;
      QLocalSocket probe;
      probe.connectToServer(window.serverName);
      if (!probe.waitForConnected(100)) {
        QFile::remove(window.entry);
        QLocalServer::removeServer(window.serverName);
      }
    }
  }
  return false;
}

ProcessService* g_service = nullptr;

void Answer(QLocalSocket* socket, QPointer<QWidget> window) {
  if (!socket->canReadLine()) return;
  const QByteArray request = socket->readLine();
  if (request == kRequest && window) {
    if (window->isMinimized()) window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
    socket->write(kAnswer);
    socket->flush();
  }
  socket->disconnectFromServer();
}

}  // namespace

ProcessService& Processes() {
  static QtProcessService qtService;
  return g_service ? *g_service : qtService;
}

void SetProcessService(ProcessService* service) { g_service = service; }

std::string ActivationServerName(const std::string& title, long long pid) {
  const QByteArray hash =
      QCryptographicHash::hash(DisplaySession() + "|" + QByteArray::fromStdString(title), QCryptographicHash::Sha1)
          .toHex();
  return "orvane-" + hash.left(20).toStdString() + "-" + std::to_string(getuid()) + "-" +
         std::to_string(pid > 0 ? pid : static_cast<long long>(getpid()));
}

std::string DisplayOf(const std::string& display) {
  const size_t colon = display.rfind(':');
  const size_t dot = display.find('.', colon == std::string::npos ? 0 : colon);
  if (colon == std::string::npos || dot == std::string::npos) return display;
  return display.substr(0, dot);
}

std::string ActivationRegistryFolder() {
  return (QDir::tempPath() + "/orvane-windows-" + QString::number(getuid()) + "-" + DisplaySession()).toStdString();
}

void ServeWindowActivation(QWidget* window, const std::string& title) {
  const QString name = QString::fromStdString(ActivationServerName(title));
  auto* server = new QLocalServer(window);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(name)) {
    // A socket left by a program that ended without closing it: take it over unless someone answers.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (probe.waitForConnected(200)) {
      delete server;
      return;
    }
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
      delete server;
      return;
    }
  }
  const QString entry = Register(name, title);
  if (!entry.isEmpty()) QObject::connect(server, &QObject::destroyed, [entry] { QFile::remove(entry); });
  QPointer<QWidget> target(window);
  QObject::connect(server, &QLocalServer::newConnection, server, [server, target] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, target] { Answer(socket, target); });
      Answer(socket, target);
    }
  });
}

std::string CurrentFolder() { return QDir::currentPath().toStdString(); }

bool ChangeFolder(const std::string& folder) {
  if (folder.empty() || !QDir(QString::fromStdString(folder)).exists()) return false;
  return QDir::setCurrent(QString::fromStdString(folder));
}

}  // namespace platform
