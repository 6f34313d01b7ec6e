#include "platform/process.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

namespace platform {
namespace {

constexpr char kRequest[] = "activate\n";
constexpr char kAnswer[] = "ok\n";
constexpr int kAnswerTimeoutMs = 1500;

class QtProcessService : public ProcessService {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::string& workingFolder) override {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    return QProcess::startDetached(QString::fromStdString(program), args, QString::fromStdString(workingFolder));
  }

  // Waits in a local event loop, so a window served by this same process can answer too.
  bool ActivateWindow(const std::string& title) override {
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
    socket.connectToServer(QString::fromStdString(ActivationServerName(title)));
    if (socket.state() != QLocalSocket::UnconnectedState) loop.exec(QEventLoop::ExcludeUserInputEvents);
    socket.abort();
    return answered;
  }
};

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

std::string ActivationServerName(const std::string& title) {
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(title), QCryptographicHash::Sha1).toHex();
  return "orvane-" + hash.left(20).toStdString() + "-" + std::to_string(getuid());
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
