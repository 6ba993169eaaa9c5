// `orvanta-cli events` with plug-in dates: the plug-ins of --plugin and those a
// settings file enables. The test plug-ins (tests/plugins/testplugin.c) have one
// entry on the 13th of every month.

#include "cli/commands.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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
  // The same file twice: refused without loading it again.
  const Result twice = Events({"--plugin", TestPlugin("tp_first"), "--plugin", TestPlugin("tp_first"),
                               "--from", "2025-03-01", "--to", "2025-03-31"});
  EXPECT_EQ(twice.code, kExitUsage);
  // The same name twice: the second is refused.
  const Result r = Events({"--plugin", TestPlugin("tp_alpha"), "--plugin", TestPlugin("tp_alpha_again"),
                           "--from", "2025-03-01", "--to", "2025-03-31"});
  EXPECT_EQ(r.code, kExitUsage);
  EXPECT_TRUE(r.err.contains(QLatin1String("name is taken"))) << r.err.toStdString();
}

/// Runs with the process's time zone set to `zone`, restoring it afterwards.
class TTimeZone {
public:
  explicit TTimeZone(const char* zone)
  {
    if (const char* old = std::getenv("TZ"))
      m_old = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TTimeZone()
  {
    if (m_old)
      ::setenv("TZ", m_old->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  TTimeZone(const TTimeZone&) = delete;
  TTimeZone& operator=(const TTimeZone&) = delete;

private:
  std::optional<std::string> m_old;
};

TEST(EventsWithPlugins, ShippedMoonPluginListsTheFullMoonsOf2025)
{
  // US Naval Observatory, "Phases of the Moon 2025" (aa.usno.navy.mil), in UTC;
  // timeanddate.com's 2025 table gives the same dates and minutes. The dates must
  // match; the times may differ by the method's error, a minute or two.
  struct Published {
    const char* date;
    int hour, minute;
  };
  const Published published[] = {{"2025-01-13", 22, 27}, {"2025-02-12", 13, 53}, {"2025-03-14", 6, 55},
                                 {"2025-04-13", 0, 22},  {"2025-05-12", 16, 56}, {"2025-06-11", 7, 44},
                                 {"2025-07-10", 20, 37}, {"2025-08-09", 7, 55},  {"2025-09-07", 18, 9},
                                 {"2025-10-07", 3, 48},  {"2025-11-05", 13, 19}, {"2025-12-04", 23, 14}};
  const TTimeZone utc("UTC");
  const Result r = Events({"--plugin", QStringLiteral(ORVANTA_MOON_PLUGIN), "--from", "2025-01-01", "--to",
                           "2025-12-31", "--format", "tsv"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), 49) << "13 new moons, 12 of each other phase";
  QStringList full;
  for (const QString& line : lines)
    if (line.contains(QLatin1String("\tFull moon ")))
      full << line;
  ASSERT_EQ(full.size(), 12);
  for (int i = 0; i < 12; ++i) {
    const Published& p = published[i];
    const QStringList fields = full[i].split(u'\t'); // date, kind, "Full moon HH:MM"
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0], QLatin1String(p.date));
    EXPECT_EQ(fields[1], QStringLiteral("7"));
    const QString time = fields[2].section(u' ', -1);
    const int minutes = time.left(2).toInt() * 60 + time.mid(3, 2).toInt();
    EXPECT_LE(std::abs(minutes - (p.hour * 60 + p.minute)), 2) << p.date << " " << time.toStdString();
  }
}

TEST(EventsWithPlugins, MoonPhasesFallOnTheLocalDate)
{
  // The full moon of 13 April 2025 00:22 UTC is still 12 April in New York (EDT).
  const TTimeZone newYork("America/New_York");
  const Result r = Events({"--plugin", QStringLiteral(ORVANTA_MOON_PLUGIN), "--from", "2025-04-12", "--to",
                           "2025-04-13", "--format", "tsv"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("2025-04-12\t7\tFull moon 20:22\n"));
}

TEST(EventsWithPlugins, ShippedCalendarsPluginListsRoshHashanahAndPassover2000To2050)
{
  // First days of Rosh Hashanah (1 Tishrei) and Passover (15 Nisan), the civil day
  // after the evening they begin, as tabulated by hebcal.com and by the Hebrew
  // calendar table of python-holidays (holidays/calendars/hebrew.py).
  const char* const roshHashanah[] = {
      "09-30", "09-18", "09-07", "09-27", "09-16", "10-04", "09-23", "09-13", "09-30", "09-19", "09-09",
      "09-29", "09-17", "09-05", "09-25", "09-14", "10-03", "09-21", "09-10", "09-30", "09-19", "09-07",
      "09-26", "09-16", "10-03", "09-23", "09-12", "10-02", "09-21", "09-10", "09-28", "09-18", "09-06",
      "09-24", "09-14", "10-04", "09-22", "09-10", "09-30", "09-19", "09-08", "09-26", "09-15", "10-05",
      "09-22", "09-12", "10-01", "09-21", "09-08", "09-27", "09-17"};
  const char* const passover[] = {
      "04-20", "04-08", "03-28", "04-17", "04-06", "04-24", "04-13", "04-03", "04-20", "04-09", "03-30",
      "04-19", "04-07", "03-26", "04-15", "04-04", "04-23", "04-11", "03-31", "04-20", "04-09", "03-28",
      "04-16", "04-06", "04-23", "04-13", "04-02", "04-22", "04-11", "03-31", "04-18", "04-08", "03-27",
      "04-14", "04-04", "04-24", "04-12", "03-31", "04-20", "04-09", "03-29", "04-16", "04-05", "04-25",
      "04-12", "04-02", "04-21", "04-11", "03-29", "04-17", "04-07"};
  const Result r = Events({"--plugin", QStringLiteral(ORVANTA_CALENDARS_PLUGIN), "--from", "2000-01-01",
                           "--to", "2050-12-31", "--format", "tsv"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  QStringList expected;
  for (int year = 2000; year <= 2050; ++year) {
    expected << QStringLiteral("%1-%2\t7\tPassover").arg(year).arg(QLatin1String(passover[year - 2000]));
    expected << QStringLiteral("%1-%2\t7\tRosh Hashanah %3")
                    .arg(year)
                    .arg(QLatin1String(roshHashanah[year - 2000]))
                    .arg(year + 3761);
  }
  QStringList listed;
  for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts))
    if (line.endsWith(QLatin1String("\tPassover")) || line.contains(QLatin1String("\tRosh Hashanah 5")))
      listed << line;
  EXPECT_EQ(listed, expected);
}

TEST(EventsWithPlugins, ShippedCalendarsPluginListsYomKippurAndHanukkah)
{
  // hebcal.com: Yom Kippur 2025 on 2 October; Hanukkah 2024 from 26 December into
  // 2 January 2025, Hanukkah 2025 from 15 December.
  const Result r = Events({"--plugin", QStringLiteral(ORVANTA_CALENDARS_PLUGIN), "--from", "2024-12-26",
                           "--to", "2025-12-31", "--format", "tsv"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(lines.contains(QStringLiteral("2024-12-26\t7\tHanukkah")));
  EXPECT_TRUE(lines.contains(QStringLiteral("2025-01-02\t7\tHanukkah, day 8")));
  EXPECT_FALSE(r.out.contains(QLatin1String("2025-01-03")));
  EXPECT_TRUE(lines.contains(QStringLiteral("2025-09-24\t7\tRosh Hashanah, day 2")));
  EXPECT_TRUE(lines.contains(QStringLiteral("2025-10-02\t7\tYom Kippur")));
  EXPECT_TRUE(lines.contains(QStringLiteral("2025-12-15\t7\tHanukkah")));
}

} // namespace
} // namespace orv::cli
