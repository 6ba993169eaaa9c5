#include "platform/gui/singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;

// Each test takes a name of its own: CTest runs the tests of this file as parallel
// processes, and a shared name would make them answer each other.
QString UniqueName()
{
  static int counter = 0;
  return QStringLiteral("orv-si-%1-%2-%3")
      .arg(QCoreApplication::applicationPid())
      .arg(::testing::UnitTest::GetInstance()->current_test_info()->name())
      .arg(++counter);
}

// Far above the three 200 ms time-outs (plus the re-probe in Listen); only there to
// catch a newcomer that waits for ever.
constexpr qint64 kSafetyLimitMs = 10000;

struct TFirstInstance {
  TFirstInstance(const QString& name, bool onlyOne)
      : instance(name)
      , onlyOneEnabled(onlyOne)
  {
    instance.SetOnlyOneEnabled([this] { return onlyOneEnabled; });
    instance.SetShowRequested([this] { ++showRequests; });
  }
  TSingleInstance instance;
  bool onlyOneEnabled = true;
  int showRequests = 0;
};

TEST(InstanceName, JoinsBaseDomainAndUser)
{
  struct TCase {
    const char* user;
    const char* domain;
    QString expected;
  };
  const QString base = QString::fromLatin1(kInstanceNameBase);
  const std::vector<TCase> cases = {
      {.user = "alice", .domain = "WORKGROUP", .expected = base + "-WORKGROUP-alice"},
      // An undefined USERDOMAIN expands to its own text.
      {.user = "alice", .domain = "", .expected = base + "-%USERDOMAIN%-alice"},
      // No logon name: the base alone.
      {.user = "", .domain = "WORKGROUP", .expected = base},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(InstanceName(QString::fromUtf8(c.user), QString::fromUtf8(c.domain)), c.expected) << c.user;
}

TEST(InstanceName, CurrentUserNamesDifferByUser)
{
  const QString name = CurrentUserInstanceName();
  EXPECT_TRUE(name.startsWith(QString::fromLatin1(kInstanceNameBase) + u'-')) << name.toStdString();
  EXPECT_GT(name.size(), qsizetype(sizeof(kInstanceNameBase)));
}

// Sets an environment variable for one scope and puts the old value back.
class TScopedEnv {
public:
  TScopedEnv(const char* name, const QByteArray& value)
      : m_name(name)
      , m_had(qEnvironmentVariableIsSet(name))
      , m_old(qgetenv(name))
  {
    value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }
  ~TScopedEnv() { m_had ? qputenv(m_name, m_old) : qunsetenv(m_name); }
  TScopedEnv(const TScopedEnv&) = delete;
  TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};

TEST(InstanceSocketPath, PrivateRuntimeFolderElseTemporaryFolder)
{
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const QString name = QStringLiteral("x");
  const QString longName(200, u'n');
  {
    TScopedEnv env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(InstanceSocketPath(name), QDir(runtime.path()).filePath(name));
    // A path too long for a socket address cannot be listened on.
    EXPECT_EQ(InstanceSocketPath(longName), QDir::temp().filePath(longName));
  }
  {
    TScopedEnv env("XDG_RUNTIME_DIR", QByteArray());
    EXPECT_EQ(InstanceSocketPath(name), QDir::temp().filePath(name));
  }
}

TEST(SingleInstance, FirstInstanceStartsAndListens)
{
  TSingleInstance first(UniqueName());
  EXPECT_EQ(first.AskRunningInstance(), TSingleInstance::TAnswer::None);
  EXPECT_FALSE(first.ShouldExit());
  EXPECT_TRUE(first.IsListening());
}

TEST(SingleInstance, SecondInstanceFollowsTheOption)
{
  struct TCase {
    const char* name;
    bool onlyOneEnabled;
    TSingleInstance::TAnswer answer;
    bool exits;
    int showRequests;
  };
  const TCase cases[] = {
      {.name = "only one",
       .onlyOneEnabled = true,
       .answer = TSingleInstance::TAnswer::OnlyOne,
       .exits = true,
       .showRequests = 1},
      {.name = "several",
       .onlyOneEnabled = false,
       .answer = TSingleInstance::TAnswer::SeveralAllowed,
       .exits = false,
       .showRequests = 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = UniqueName();
    TFirstInstance first(name, c.onlyOneEnabled);
    ASSERT_FALSE(first.instance.ShouldExit());
    ASSERT_TRUE(first.instance.IsListening());

    TSingleInstance asker(name);
    EXPECT_EQ(asker.AskRunningInstance(), c.answer);
    EXPECT_EQ(first.showRequests, c.showRequests);

    TSingleInstance second(name);
    EXPECT_EQ(second.ShouldExit(), c.exits);
    EXPECT_EQ(first.showRequests, 2 * c.showRequests);
    // The second never takes the name from a live first instance.
    EXPECT_FALSE(second.IsListening());
    EXPECT_TRUE(first.instance.IsListening());
  }
}

TEST(SingleInstance, OptionIsReadAtEachQuery)
{
  const QString name = UniqueName();
  TFirstInstance first(name, true);
  ASSERT_TRUE(first.instance.Listen());
  TSingleInstance second(name);
  EXPECT_TRUE(second.ShouldExit());
  first.onlyOneEnabled = false;
  EXPECT_FALSE(second.ShouldExit());
  first.onlyOneEnabled = true;
  EXPECT_TRUE(second.ShouldExit());
  EXPECT_EQ(first.showRequests, 2);
}

TEST(SingleInstance, QueryDuringStartUpAllowsAnotherInstance)
{
  // The first instance listens before its window (and settings) exist.
  const QString name = UniqueName();
  TSingleInstance first(name);
  ASSERT_TRUE(first.Listen());
  TSingleInstance second(name);
  EXPECT_EQ(second.AskRunningInstance(), TSingleInstance::TAnswer::SeveralAllowed);
}

TEST(SingleInstance, ClosedInstanceLeavesTheNameFree)
{
  const QString name = UniqueName();
  {
    TSingleInstance first(name);
    ASSERT_TRUE(first.Listen());
  }
  EXPECT_FALSE(QFileInfo::exists(InstanceSocketPath(name)));
  TSingleInstance next(name);
  EXPECT_FALSE(next.ShouldExit());
  EXPECT_TRUE(next.IsListening());
}

// The socket file a crashed instance leaves behind: bound once, nobody listening.
void LeaveStaleSocketFile(const QString& path)
{
  const QByteArray encoded = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(std::size_t(encoded.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << std::strerror(errno);
  ::close(fd);
  ASSERT_TRUE(QFileInfo::exists(path));
}

TEST(SingleInstance, StaleSocketFileOfACrashedInstance)
{
  const QString name = UniqueName();
  LeaveStaleSocketFile(InstanceSocketPath(name));
  TFirstInstance newcomer(name, true);
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(newcomer.instance.ShouldExit());
  EXPECT_LT(clock.elapsed(), kSafetyLimitMs);
  ASSERT_TRUE(newcomer.instance.IsListening());

  // It now answers like any first instance.
  TSingleInstance third(name);
  EXPECT_TRUE(third.ShouldExit());
  EXPECT_EQ(newcomer.showRequests, 1);
}

// Programs that hold the name but are not an answering instance.
enum class TForeignServer { Silent, WrongProbeAnswer, SilentAfterProbe };

class TForeignInstance : public QObject {
public:
  TForeignInstance(const QString& path, TForeignServer kind)
      : m_kind(kind)
  {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    EXPECT_TRUE(m_server.listen(path)) << m_server.errorString().toStdString();
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
      while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        m_connections.push_back(socket); // accepted and kept open
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(socket); });
      }
    });
  }

private:
  void Answer(QLocalSocket* socket)
  {
    while (socket->canReadLine()) {
      const QByteArray line = socket->readLine().trimmed();
      if (m_kind == TForeignServer::WrongProbeAnswer)
        socket->write("something else\n");
      else if (m_kind == TForeignServer::SilentAfterProbe && line == "probe")
        socket->write(QByteArray(kInstanceProbeId) + '\n');
      socket->flush();
    }
  }

  TForeignServer m_kind;
  QLocalServer m_server;
  std::vector<QLocalSocket*> m_connections;
};

TEST(SingleInstance, InstanceThatDoesNotAnswerMeansANormalStart)
{
  struct TCase {
    const char* name;
    TForeignServer kind;
  };
  const TCase cases[] = {
      {.name = "accepts and stays silent", .kind = TForeignServer::Silent},
      {.name = "answers the probe wrongly", .kind = TForeignServer::WrongProbeAnswer},
      {.name = "hangs after the probe", .kind = TForeignServer::SilentAfterProbe},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = UniqueName();
    TForeignInstance hung(InstanceSocketPath(name), c.kind);
    TFirstInstance newcomer(name, true);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(newcomer.instance.AskRunningInstance(), TSingleInstance::TAnswer::None);
    EXPECT_FALSE(newcomer.instance.ShouldExit());
    EXPECT_LT(clock.elapsed(), kSafetyLimitMs);
    EXPECT_EQ(newcomer.showRequests, 0);
  }
}

TEST(SingleInstance, InstanceHangingAfterTheProbeIsNotReplaced)
{
  // It answered the probe, so the name belongs to a live instance of ours: the
  // newcomer starts but leaves the socket alone.
  const QString name = UniqueName();
  TForeignInstance hung(InstanceSocketPath(name), TForeignServer::SilentAfterProbe);
  TSingleInstance newcomer(name);
  EXPECT_FALSE(newcomer.ShouldExit());
  EXPECT_FALSE(newcomer.IsListening());
  EXPECT_TRUE(QFileInfo::exists(InstanceSocketPath(name)));
}

TEST(SingleInstance, SilentServerIsReplaced)
{
  const QString name = UniqueName();
  TForeignInstance hung(InstanceSocketPath(name), TForeignServer::Silent);
  TFirstInstance newcomer(name, true);
  EXPECT_FALSE(newcomer.instance.ShouldExit());
  ASSERT_TRUE(newcomer.instance.IsListening());
  TSingleInstance third(name);
  EXPECT_TRUE(third.ShouldExit());
  EXPECT_EQ(newcomer.showRequests, 1);
}

TEST(SingleInstance, GarbageRequestsAreCutOffAndServingGoesOn)
{
  const QString name = UniqueName();
  TFirstInstance first(name, true);
  ASSERT_TRUE(first.instance.Listen());
  const std::vector<QByteArray> garbage = {
      "hello\n",
      QByteArray(4096, 'x'), // no line break at all
      QByteArray(1000, 'y') + "\n",
  };
  for (const QByteArray& bytes : garbage) {
    QLocalSocket socket;
    socket.connectToServer(InstanceSocketPath(name));
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::ConnectedState; }, 5000));
    socket.write(bytes);
    socket.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 5000))
        << bytes.left(16).toStdString();
    EXPECT_FALSE(socket.canReadLine());
  }
  TSingleInstance second(name);
  EXPECT_TRUE(second.ShouldExit());
  EXPECT_EQ(first.showRequests, 1);
}

} // namespace
} // namespace orv
