// The XDG autostart entry: where it lives, how the Exec line quotes the program's
// path (Desktop Entry standard 1.5, "The Exec key"), and writing, reading back
// and removing the file.

#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

/// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const QByteArray& value)
      : m_name(name)
      , m_had(qEnvironmentVariableIsSet(name))
      , m_old(qgetenv(name))
  {
    qputenv(name, value);
  }
  ~ScopedEnv()
  {
    if (m_had)
      qputenv(m_name, m_old);
    else
      qunsetenv(m_name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  const char* m_name;
  bool m_had;
  QByteArray m_old;
};

TEST(Autostart, FolderFollowsXdgConfigHome)
{
  {
    const ScopedEnv env("XDG_CONFIG_HOME", "/tmp/some config");
    EXPECT_EQ(XdgAutostartFolder(), u"/tmp/some config/autostart");
  }
  {
    // Relative and empty values are ignored by the XDG rule.
    const ScopedEnv env("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(XdgAutostartFolder(), QDir::homePath() + "/.config/autostart");
  }
  {
    const ScopedEnv env("XDG_CONFIG_HOME", "");
    EXPECT_EQ(XdgAutostartFolder(), QDir::homePath() + "/.config/autostart");
  }
}

TEST(Autostart, ArgumentsAreQuotedAndEscaped)
{
  struct Case {
    const char16_t* argument;
    const char16_t* quoted;
  };
  const Case cases[] = {
      {u"/opt/orvanta/orvanta", u"\"/opt/orvanta/orvanta\""},
      {u"/home/me/My Apps/orvanta", u"\"/home/me/My Apps/orvanta\""},
      {u"/a\"b", u"\"/a\\\"b\""},
      {u"/a$HOME", u"\"/a\\$HOME\""},
      {u"/a`id`", u"\"/a\\`id\\`\""},
      {u"/a\\b", u"\"/a\\\\b\""},
      {u"/100%/x", u"\"/100%%/x\""},
      {u"/a;rm -rf ~&|<>*?#()'", u"\"/a;rm -rf ~&|<>*?#()'\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuoteExecArgument(QString::fromUtf16(c.argument)), QString::fromUtf16(c.quoted));
  // The string level doubles every backslash again: a literal backslash in a quoted
  // argument is four in the file, a literal "$" is "\\$".
  EXPECT_EQ(EscapeDesktopString(QuoteExecArgument(QStringLiteral("/a\\b"))), u"\"/a\\\\\\\\b\"");
  EXPECT_EQ(EscapeDesktopString(QuoteExecArgument(QStringLiteral("/a$b"))), u"\"/a\\\\$b\"");
}

TEST(Autostart, EveryPathComesBackAsOneArgument)
{
  const QString paths[] = {
      QStringLiteral("/opt/orvanta/orvanta"),
      QStringLiteral("/home/me/Program Files/Orvanta/orvanta"),
      QStringLiteral("/tmp/x\" /autostart --evil \"y"),
      QStringLiteral("/tmp/$(reboot)/`reboot`/${HOME}"),
      QStringLiteral("/tmp/back\\slash\\\\double"),
      QStringLiteral("/tmp/%f %u %%/pct"),
      QStringLiteral("/tmp/new\nline\ttab\rcr"),
      QStringLiteral("/tmp/'single' & | ; < > * ? # ( ) ~"),
      QStringLiteral(
          "/home/\u0456\u0432\u0430\u043D/\u041A\u0430\u043B\u0435\u043D\u0434\u0430\u0440\u044C \U0001F4C5"),
      QStringLiteral("/ends/with/backslash\\"),
  };
  for (const QString& path : paths) {
    const QString inFile = EscapeDesktopString(AutostartExecValue(path));
    EXPECT_FALSE(inFile.contains(u'\n')) << "the Exec line must stay one line";
    const std::optional<QStringList> args = SplitExecValue(UnescapeDesktopString(inFile));
    ASSERT_TRUE(args) << path.toStdString();
    EXPECT_EQ(*args, (QStringList{path, QStringLiteral("/autostart")})) << path.toStdString();
  }
}

TEST(Autostart, SplittingFollowsTheDesktopEntryRules)
{
  EXPECT_EQ(SplitExecValue(QStringLiteral("prog  --a \"b c\" %U")), (QStringList{"prog", "--a", "b c"}));
  EXPECT_EQ(SplitExecValue(QStringLiteral("prog 100%%")), (QStringList{"prog", "100%"}));
  EXPECT_FALSE(SplitExecValue(QStringLiteral("prog \"unterminated")));
  EXPECT_EQ(UnescapeDesktopString(QStringLiteral("a\\sb\\nc\\\\d\\qe")), u"a b\nc\\d\\qe");
}

class AutostartEntryTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }
  QTemporaryDir m_tmp;
};

TEST_F(AutostartEntryTest, EnableWritesAFileThatStartsTheProgramWithTheSwitch)
{
  const QString folder = m_tmp.path() + "/config/autostart"; // created on demand
  const TAutostartEntry entry(folder);
  EXPECT_EQ(entry.FilePath(), folder + "/orvanta.desktop");
  EXPECT_FALSE(entry.Exists());
  EXPECT_FALSE(entry.ReadExecValue());

  const QString program = QStringLiteral("/opt/My Apps/orvanta");
  ASSERT_TRUE(TAutostartEntry(folder).Enable(program, QStringLiteral("Orvanta")));
  ASSERT_TRUE(entry.Exists());
  QFile file(entry.FilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nType=Application\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nName=Orvanta\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/My Apps/orvanta\" /autostart\n")));
  EXPECT_EQ(entry.ReadExecValue(), QStringLiteral("\"/opt/My Apps/orvanta\" /autostart"));

  // Enabling again replaces the entry (a moved program gets its new path).
  ASSERT_TRUE(TAutostartEntry(folder).Enable(QStringLiteral("/usr/bin/orvanta"), QStringLiteral("Orvanta")));
  EXPECT_EQ(SplitExecValue(*entry.ReadExecValue()), (QStringList{"/usr/bin/orvanta", "/autostart"}));
}

TEST_F(AutostartEntryTest, DisableRemovesTheFileAndToleratesItsAbsence)
{
  TAutostartEntry entry(m_tmp.path());
  EXPECT_TRUE(entry.Disable()); // nothing there: nothing to do
  ASSERT_TRUE(entry.Enable(QStringLiteral("/opt/orvanta"), QStringLiteral("Orvanta")));
  EXPECT_TRUE(entry.Disable());
  EXPECT_FALSE(entry.Exists());
  EXPECT_FALSE(QFileInfo::exists(m_tmp.path() + "/orvanta.desktop"));
}

TEST_F(AutostartEntryTest, DefaultFolderIsTheXdgOne)
{
  const ScopedEnv env("XDG_CONFIG_HOME", m_tmp.path().toUtf8());
  TAutostartEntry entry;
  EXPECT_EQ(entry.Folder(), m_tmp.path() + "/autostart");
  ASSERT_TRUE(entry.Enable(QStringLiteral("/opt/orvanta"), QStringLiteral("Orvanta")));
  EXPECT_TRUE(QFileInfo::exists(m_tmp.path() + "/autostart/orvanta.desktop"));
  EXPECT_TRUE(entry.Disable());
}

TEST_F(AutostartEntryTest, EnableFailsWhenTheFolderCannotBeMade)
{
  QFile blocker(m_tmp.path() + "/config");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where a folder must go
  blocker.close();
  TAutostartEntry entry(m_tmp.path() + "/config/autostart");
  EXPECT_FALSE(entry.Enable(QStringLiteral("/opt/orvanta"), QStringLiteral("Orvanta")));
  EXPECT_FALSE(entry.Exists());
}

} // namespace
} // namespace orv
