// Two processes of the program as the same user: with "OnlyOneEnabled" on the second
// ends with exit code 0 and the first stays; with it off both run. Each case runs
// copies of the program in a folder of its own, so the settings file beside the
// program and the per-user socket (in XDG_RUNTIME_DIR) belong to the test alone.

#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace orv {
namespace {

class SingleInstanceProcess : public ::testing::Test {
protected:
  /// A program folder with the program and a settings file that sets the option.
  QString ProgramWith(bool onlyOne)
  {
    const QString program = m_dir.Path("orvanta");
    if (!QFile::exists(program))
      EXPECT_TRUE(QFile::copy(QStringLiteral(ORVANTA_BIN_DIR "/orvanta"), program));
    m_dir.Write("orvanta.ini", QByteArray("[Program]\r\nOnlyOneEnabled=") + (onlyOne ? "1" : "0") +
                                   "\r\nAutoStart=0\r\nSaveSettingsOnExit=0\r\n");
    QDir().mkpath(m_dir.Path("run"));
    QFile::setPermissions(m_dir.Path("run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return program;
  }

  std::unique_ptr<QProcess> Start(const QString& program)
  {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.Path("run"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.Path("config"));
    env.insert(QStringLiteral("HOME"), m_dir.Folder());
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, {});
    EXPECT_TRUE(process->waitForStarted(10000));
    return process;
  }

  /// Waits until the first instance listens: its socket appears in the runtime folder.
  bool WaitForListener()
  {
    for (int i = 0; i < 200; ++i) {
      if (!QDir(m_dir.Path("run")).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot).isEmpty())
        return true;
      QThread::msleep(50);
    }
    return false;
  }

  static void Stop(QProcess& process)
  {
    process.kill();
    process.waitForFinished(5000);
  }

  test::TTempFolder m_dir;
};

TEST_F(SingleInstanceProcess, SecondEndsWithZeroWhenOnlyOneIsEnabled)
{
  const QString program = ProgramWith(true);
  auto first = Start(program);
  ASSERT_TRUE(WaitForListener());
  auto second = Start(program);
  ASSERT_TRUE(second->waitForFinished(15000)) << "the second instance kept running";
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_EQ(first->state(), QProcess::Running);
  Stop(*first);
}

TEST_F(SingleInstanceProcess, BothRunWhenSeveralAreAllowed)
{
  const QString program = ProgramWith(false);
  auto first = Start(program);
  ASSERT_TRUE(WaitForListener());
  auto second = Start(program);
  // The second would have ended within its 200 ms exchanges; give it ample time.
  EXPECT_FALSE(second->waitForFinished(3000)) << "exit code " << second->exitCode();
  EXPECT_EQ(first->state(), QProcess::Running);
  Stop(*second);
  Stop(*first);
}

} // namespace
} // namespace orv
