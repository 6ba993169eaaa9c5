// A calendar started at log-in runs until the session ends: a quit signal from the
// session or a service manager must end it the normal way, with its settings saved.

#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace orv {
namespace {

struct TSignalCase {
  const char* name;
  int signalNumber;
};

class QuitSignalProcess : public ::testing::TestWithParam<TSignalCase> {
protected:
  void SetUp() override
  {
    m_program = m_dir.Path("orvanta");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_BIN_DIR "/orvanta"), m_program));
    ASSERT_TRUE(QDir().mkpath(m_dir.Path("run")));
    QFile::setPermissions(m_dir.Path("run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  void Start()
  {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.Path("run"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.Path("config"));
    env.insert(QStringLiteral("HOME"), m_dir.Folder());
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(m_program, {});
    ASSERT_TRUE(m_process.waitForStarted(10000));
  }

  /// The single-instance socket appears once the window is made and the event loop runs.
  bool WaitUntilRunning()
  {
    for (int i = 0; i < 600; ++i) {
      if (!QDir(m_dir.Path("run")).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot).isEmpty())
        return true;
      QThread::msleep(50);
    }
    return false;
  }

  test::TTempFolder m_dir;
  QString m_program;
  QProcess m_process;
};

TEST_P(QuitSignalProcess, EndsNormallyAndSavesTheSettings)
{
  // A settings file in which the first run is still to come: the running program
  // ends it in memory, and only a save puts that on disk.
  m_dir.Write("orvanta.ini", "[State]\r\nFirstRun=1\r\n[Program]\r\nAutoStart=0\r\n[CalendarParameters]\r\n"
                             "FirstWeekDay=7\r\n");
  Start();
  ASSERT_TRUE(WaitUntilRunning());
  QThread::msleep(500); // past the first show
  ASSERT_EQ(::kill(static_cast<pid_t>(m_process.processId()), GetParam().signalNumber), 0);
  ASSERT_TRUE(m_process.waitForFinished(20000));
  EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit) << "ended by the signal instead of quitting";
  EXPECT_EQ(m_process.exitCode(), 0);

  const QByteArray ini = test::ReadBytes(m_dir.Path("orvanta.ini"));
  EXPECT_TRUE(ini.contains("FirstRun=0")) << ini.constData();
  EXPECT_TRUE(ini.contains("FirstWeekDay=7")) << "what was read is written back";
  EXPECT_TRUE(ini.contains("MainWindow.Right=")) << "the window's place is kept";
}

const TSignalCase kSignals[] = {
    {"SIGTERM", SIGTERM},
    {"SIGINT", SIGINT},
    {"SIGHUP", SIGHUP},
};

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalProcess, ::testing::ValuesIn(kSignals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orv
