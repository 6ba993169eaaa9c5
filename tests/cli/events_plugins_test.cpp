// `orvanta-cli events` with plug-in dates: the plug-ins of --plugin and those a
// settings file enables. The test plug-ins (tests/plugins/testplugin.c) have one
// entry on the 13th of every month.

#include "cli/commands.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

struct Result {
  int code;
  QString out, err;
};

Result Events(const QStringList& args)
{
  QString out, err;
  QTextStream o(&out), e(&err);
  const int code = RunEvents(args, o, e);
  return {code, out, err};
}

QString TestPlugin(const char* target)
{
  return QStringLiteral(ORVANTA_TEST_PLUGIN_DIR "/") + QLatin1String(target) + QStringLiteral(".ovd");
}

TEST(EventsWithPlugins, PluginGivenOnTheCommandLineAloneListsItsDates)
{
  const Result r = Events(
      {"--plugin", TestPlugin("tp_first"), "--from", "2025-02-01", "--to", "2025-03-31", "--format", "tsv"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("2025-02-13\t7\tFirst on the 13th\n"
                                  "2025-03-13\t7\tFirst on the 13th\n"));
}

TEST(EventsWithPlugins, SeveralPluginsComeInNameOrderAfterTheSets)
{
  const test::TTempFolder dir;
  const QString set = dir.Write("a.cdt", "[DatesInfo]\r\nName=A\r\n[National]\r\n13.03=Set date\r\n");
  const Result r =
      Events({"--sets", set, "--plugin", TestPlugin("tp_second"), "--plugin", TestPlugin("tp_first"),
              "--from", "2025-03-13", "--to", "2025-03-13", "--today", "2000-01-01", "--format", "tsv"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("2025-03-13\t1\tSet date\n"
                                  "2025-03-13\t7\tFirst on the 13th\n"
                                  "2025-03-13\t7\tSecond on the 13th\n"));
}

TEST(EventsWithPlugins, TextFormatNamesTheKind)
{
  const Result r = Events({"--plugin", TestPlugin("tp_first"), "--from", "2025-03-13", "--to", "2025-03-13"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_TRUE(r.out.endsWith(QStringLiteral("  First on the 13th  [Plugins]\n"))) << r.out.toStdString();
}

TEST(EventsWithPlugins, PluginsEnabledInTheSettingsFile)
{
  // The settings file's folder stands in for the program folder: its Plugins
  // subfolders are searched.
  const test::TTempFolder dir;
  QDir().mkpath(dir.Path("Plugins/on"));
  QDir().mkpath(dir.Path("Plugins/off"));
  const QString on = dir.Path("Plugins/on/tp_first.ovd");
  ASSERT_TRUE(QFile::copy(TestPlugin("tp_first"), on));
  ASSERT_TRUE(QFile::copy(TestPlugin("tp_second"), dir.Path("Plugins/off/tp_second.ovd")));
  const QString ini = dir.Write("orvanta.ini", ("[OVDPluginsSelected]\n" + on + "=1\n").toUtf8());
  const Result r = Events({"--ini", ini, "--from", "2025-03-01", "--to", "2025-03-31", "--today",
                           "2000-01-01", "--format", "tsv"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("2025-03-13\t7\tFirst on the 13th\n"));
}

TEST(EventsWithPlugins, FilesThatAreNoPluginsAreUsageErrors)
{
  const test::TTempFolder dir;
  struct Case {
    QString file;
    const char* message;
  };
  const Case cases[] = {
      {dir.Path("missing.ovd"), "no such plug-in file"},
      {dir.Write("text.ovd", "not a library"), "not a plug-in"},
      {TestPlugin("tp_noname"), "not a plug-in"},
  };
  for (const Case& c : cases) {
    const Result r = Events({"--plugin", c.file, "--from", "2025-03-01", "--to", "2025-03-31"});
    EXPECT_EQ(r.code, kExitUsage) << c.message;
    EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
  }
  // The same name twice: the second is refused.
  const Result r = Events({"--plugin", TestPlugin("tp_alpha"), "--plugin", TestPlugin("tp_alpha_again"),
                           "--from", "2025-03-01", "--to", "2025-03-31"});
  EXPECT_EQ(r.code, kExitUsage);
  EXPECT_TRUE(r.err.contains(QLatin1String("name is taken"))) << r.err.toStdString();
}

} // namespace
} // namespace orv::cli
