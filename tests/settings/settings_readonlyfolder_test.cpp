// An administrator's install: the program folder takes no new files, the
// settings file itself is writable. The write test passes and a save reaches the
// file (in place, since the folder refuses the temporary file).
//
// Permissions do not stop root, so the checks run in a child process that drops
// to the user "nobody" first when the tests run as root.

#include "settings_fixture.h"

#include "platform/machinefacts.h"

#include <QFile>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace orv::test {
namespace {

constexpr uid_t kNobody = 65534;

/// Runs `check` in a child process without root's rights; its exit code.
int RunUnprivileged(const std::function<int()>& check)
{
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(100);
    _exit(check());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

class ReadOnlyProgramFolder : public SettingsTest {
protected:
  void SetUp() override
  {
    SettingsTest::SetUp();
    // The whole path must be passable for the unprivileged child.
    for (QString folder = ProgramFolder(); folder.startsWith(Root()); folder = QFileInfo(folder).path())
      ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
  }
  void TearDown() override
  {
    chmod(QFile::encodeName(ProgramFolder()).constData(), 0755); // so the folder can be removed
    SettingsTest::TearDown();
  }
  /// The folder read-only for everyone but root, the settings file writable by all.
  void LockFolder()
  {
    ASSERT_EQ(chmod(QFile::encodeName(IniPath()).constData(), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(ProgramFolder()).constData(), 0555), 0);
  }
};

TEST_F(ReadOnlyProgramFolder, WriteTestPassesForTheFileButNotForANewOne)
{
  PutIni("[CalendarParameters]\r\nFirstWeekDay=1\r\n");
  LockFolder();
  const QString missing = ProgramFolder() + QStringLiteral("/other.ini");
  EXPECT_EQ(RunUnprivileged([&] { return CanWriteFile(IniPath()) ? 0 : 1; }), 0);
  EXPECT_EQ(RunUnprivileged([&] { return CanWriteFile(missing) ? 1 : 0; }), 0);
  EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(ReadOnlyProgramFolder, SettingsAreSavedInPlace)
{
  PutIni("[CalendarParameters]\r\nFirstWeekDay=1\r\n");
  LockFolder();
  const int code = RunUnprivileged([&] {
    TSettingsEnvironment env = Env();
    env.messages = {}; // the child reports through its exit code
    env.syncAutostartEntry = false;
    env.saveAtExit = false;
    TSettings settings(ExePath(), env);
    if (settings.NoWritePermission())
      return 1;
    settings.Calendar().firstWeekDay = 7;
    return settings.Save(false) ? 0 : 2;
  });
  ASSERT_EQ(code, 0);
  EXPECT_EQ(SavedIni().ReadInteger(u"CalendarParameters", u"FirstWeekDay", 0), 7);
  // Nothing but the file itself was written: no temporary file is left behind.
  EXPECT_EQ(QDir(ProgramFolder()).entryList(QDir::Files), QStringList{"orvanta.ini"});
}

TEST_F(ReadOnlyProgramFolder, AWritableFolderKeepsTheAtomicReplacement)
{
  // The atomic path replaces the file by a new one (a new inode); writing in place
  // would keep the old one.
  PutIni("[CalendarParameters]\r\nFirstWeekDay=1\r\n");
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(IniPath()).constData(), &before), 0);
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  TSettings settings(ExePath(), env);
  settings.Calendar().firstWeekDay = 3;
  ASSERT_TRUE(settings.Save(false));
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(IniPath()).constData(), &after), 0);
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(SavedIni().ReadInteger(u"CalendarParameters", u"FirstWeekDay", 0), 3);
}

} // namespace
} // namespace orv::test
