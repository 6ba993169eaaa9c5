#include "platform/gui/singleinstance.h"

#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <pwd.h>
#include <sys/un.h>
#include <unistd.h>

#include <vector>

namespace orv {

namespace {

constexpr char kProbe[] = "probe";
constexpr char kQuery[] = "query";
constexpr char kShow[] = "show";
// No request or answer of the protocol comes near this; a peer that sends more
// without a line break is not one of ours and is cut off.
constexpr qint64 kMaxLine = 256;

QString LogonName()
{
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
    return QString::fromLocal8Bit(found->pw_name);
  return qEnvironmentVariable("USER");
}

QString SocketPathOf(const QString& serverName)
{
  return QDir::isAbsolutePath(serverName) ? serverName : InstanceSocketPath(serverName);
}

// Runs the event loop until `done` holds or the time-out passes; `socket` signals
// wake it up. A local loop (not the blocking waitFor* calls) keeps an instance in
// the same thread answering, which the tests rely on.
template <typename Done> bool WaitFor(QLocalSocket& socket, std::chrono::milliseconds timeout, Done done)
{
  if (done())
    return true;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QLocalSocket::connected, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
  QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
  timer.start(timeout);
  while (!done() && timer.isActive() && socket.state() != QLocalSocket::UnconnectedState)
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  return done();
}

} // namespace

QString InstanceName(const QString& userName, const QString& domain)
{
  QString name = QString::fromLatin1(kInstanceNameBase);
  if (userName.isEmpty())
    return name;
  const QString domainText = domain.isEmpty() ? QStringLiteral("%USERDOMAIN%") : domain;
  return name + u'-' + domainText + u'-' + userName;
}

QString CurrentUserInstanceName()
{
  return InstanceName(LogonName(), qEnvironmentVariable("USERDOMAIN"));
}

QString InstanceSocketPath(const QString& name)
{
  // Qt itself puts a bare name into the temporary folder; saying so here keeps
  // the path the same for the server, the newcomer and the stale-file removal.
  const QString fallback = QDir::temp().filePath(name);
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime))
    return fallback;
  const QString path = QDir(runtime).filePath(name);
  // A socket address holds at most sizeof(sun_path) - 1 bytes; a longer path
  // could not be listened on at all.
  if (QFile::encodeName(path).size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)))
    return fallback;
  return path;
}

TSingleInstance::TSingleInstance(QString serverName, std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent)
    , m_serverName(std::move(serverName))
    , m_timeout(timeout)
{
}

TSingleInstance::~TSingleInstance()
{
  if (m_server)
    m_server->close(); // removes the socket file, so the next start finds no stale one
}

bool TSingleInstance::ConnectTo(QLocalSocket& socket) const
{
  socket.connectToServer(SocketPathOf(m_serverName));
  return WaitFor(socket, m_timeout, [&socket] { return socket.state() == QLocalSocket::ConnectedState; });
}

std::optional<QByteArray> TSingleInstance::Exchange(QLocalSocket& socket, const QByteArray& request) const
{
  if (socket.state() != QLocalSocket::ConnectedState)
    return std::nullopt;
  socket.write(request + '\n');
  socket.flush();
  if (!WaitFor(socket, m_timeout, [&socket] { return socket.canReadLine(); }))
    return std::nullopt;
  return socket.readLine(kMaxLine).trimmed();
}

TSingleInstance::TAnswer TSingleInstance::AskRunningInstance()
{
  QLocalSocket socket;
  if (!ConnectTo(socket))
    return TAnswer::None;
  const auto probe = Exchange(socket, kProbe);
  if (!probe || *probe != kInstanceProbeId)
    return TAnswer::None;
  const auto query = Exchange(socket, kQuery);
  // A query that times out counts as no answer: the newcomer starts normally.
  if (!query)
    return TAnswer::None;
  if (*query == "0")
    return TAnswer::SeveralAllowed;
  // The show answer does not change the outcome: the instance wants to run alone
  // either way, and it brings its own window to the front.
  (void)Exchange(socket, kShow);
  socket.disconnectFromServer();
  return TAnswer::OnlyOne;
}

bool TSingleInstance::Listen()
{
  if (IsListening())
    return true;
  m_server = std::make_unique<QLocalServer>();
  // Only processes of the same user may connect.
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(m_server.get(), &QLocalServer::newConnection, this, &TSingleInstance::OnNewConnection);
  // A live instance keeps its name. Ask before listening: with access options Qt
  // listens on a private path and renames it over the name, so listen() itself would
  // silently take the name from a running instance.
  QLocalSocket socket;
  if (ConnectTo(socket)) {
    const auto probe = Exchange(socket, kProbe);
    if (probe && *probe == kInstanceProbeId) {
      m_server.reset();
      return false;
    }
  }
  socket.abort();
  // Nothing of ours answers: whatever is left (the file of a crashed instance, a
  // hung process) gives the name up.
  const QString path = SocketPathOf(m_serverName);
  QLocalServer::removeServer(path);
  if (m_server->listen(path))
    return true;
  m_server.reset();
  return false;
}

bool TSingleInstance::IsListening() const
{
  return m_server && m_server->isListening();
}

bool TSingleInstance::ShouldExit()
{
  switch (AskRunningInstance()) {
  case TAnswer::OnlyOne:
    return true;
  case TAnswer::SeveralAllowed:
    return false; // the running instance keeps answering for both of us
  case TAnswer::None:
    break;
  }
  (void)Listen(); // a name we cannot take only costs the single-instance test
  return false;
}

void TSingleInstance::OnNewConnection()
{
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    if (socket->bytesAvailable() > 0)
      OnReadyRead(socket);
  }
}

void TSingleInstance::OnReadyRead(QLocalSocket* socket)
{
  // The show handler may run a nested event loop; keep the socket while we use it.
  QPointer<QLocalSocket> guard(socket);
  while (guard && guard->canReadLine()) {
    const QByteArray request = guard->readLine(kMaxLine + 1).trimmed();
    const QByteArray answer = AnswerTo(request);
    if (!guard)
      return;
    if (answer.isEmpty()) {
      guard->abort();
      return;
    }
    guard->write(answer + '\n');
    guard->flush();
  }
  if (guard && guard->bytesAvailable() > kMaxLine)
    guard->abort();
}

QByteArray TSingleInstance::AnswerTo(const QByteArray& request)
{
  if (request == kProbe)
    return kInstanceProbeId;
  if (request == kQuery)
    return m_onlyOneEnabled && m_onlyOneEnabled() ? "1" : "0";
  if (request == kShow) {
    if (m_showRequested)
      m_showRequested();
    return "1";
  }
  return {};
}

} // namespace orv
