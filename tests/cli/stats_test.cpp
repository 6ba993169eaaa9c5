#include "cli/commands.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

struct Result {
  int code;
  QString out, err;
};

Result Stats(const QStringList& args)
{
  QString out, err;
  QTextStream o(&out), e(&err);
  const int code = RunStats(args, o, e);
  return {code, out, err};
}

// 1 December 2025 is a Monday, so 20 December 2025 .. 10 January 2026 has 15
// working days and 7 weekend days (counted on a calendar).
TEST(StatsCommand, CountsARangeAcrossTheNewYear)
{
  const test::TTempFolder dir;
  const QString set = dir.Write("x.cdt", "[DatesInfo]\r\nName=X\r\nCountry=X\r\n[National]\r\n"
                                         "01.01=New Year\r\n25.12=Christmas\r\n26.12=Boxing Day\r\n");
  const Result r = Stats({"--sets", set, "--from", "2025-12-20", "--to", "2026-01-10", "--template",
                          "%C days, %X working, %Z off, %P holidays on %p days, %F/%f"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
  // 30/360: ((2026 - 2025) * 12 + 1 - 12) * 30 + 10 - 20 = 20 by both methods.
  EXPECT_EQ(r.out, "22 days, 15 working, 7 off, 3 holidays on 3 days, 20/20\n");
}

TEST(StatsCommand, EachYearIsCountedWithItsOwnMovableRules)
{
  const test::TTempFolder dir;
  // New Year's Day moved off a weekend onto the Monday after: 3 January 2022
  // (a Saturday) and 2 January 2023 (a Sunday); 1 January 2024 is a Monday.
  const QString set = dir.Write("mine.pdt", "[DatesInfo]\r\nName=Mine\r\n[Personal]\r\n"
                                            "MDS.01.01.6.7.1.1.1=New Year (observed)\r\n");
  const Result r =
      Stats({"--sets", set, "--from", "2024-01-05", "--to", "2021-12-25", "--template", "%C: %S on %s days"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_EQ(r.out, "742: 2 on 2 days\n");
}

TEST(StatsCommand, DefaultTemplateComesFromTheSettingsOrTheLanguage)
{
  const test::TTempFolder dir;
  const QString set = dir.Write("n.pdt", "[DatesInfo]\r\nName=N\r\n[Notes]\r\n08.03.2025=Dentist\r\n");
  // Thursday 6 .. Monday 10 March 2025: 3 working days, the weekend and one note.
  const QStringList range{"--sets", set, "--from", "2025-03-10", "--to", "2025-03-06"};

  const QString plain = dir.Write("plain.ini", "[Formats]\r\nDate.Common=%D.%M.%Y\r\n");
  const Result byLanguage = Stats(range + QStringList{"--ini", plain});
  ASSERT_EQ(byLanguage.code, kExitOk) << byLanguage.err.toStdString();
  EXPECT_EQ(byLanguage.out, "5 days are selected from 06.03.2025 to 10.03.2025: Weekdays - 3, Weekends - 2, "
                            "Notes - 1.\n");

  const QString own = dir.Write(
      "own.ini", "[Formats]\r\nDate.Common=%D.%M.%Y\r\nStatusBar.Selection=%B..%E [(%N notes)]\r\n");
  const Result bySettings = Stats(range + QStringList{"--ini", own});
  ASSERT_EQ(bySettings.code, kExitOk) << bySettings.err.toStdString();
  EXPECT_EQ(bySettings.out, "06.03.2025..10.03.2025 (1 notes)\n");
}

TEST(StatsCommand, OneDay)
{
  const test::TTempFolder dir;
  const QString set = dir.Write("x.cdt", "[DatesInfo]\r\nName=X\r\n[National]\r\n08.03=Women's Day\r\n");
  const Result r =
      Stats({"--sets", set, "--from", "2025-03-08", "--to", "2025-03-08", "--template", "%C %F %f %X %Z %P"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_EQ(r.out, "1 0 0 0 1 1\n");
}

TEST(StatsCommand, ASetThatCannotBeReadIsCountedWithoutAndExitsWith1)
{
  const test::TTempFolder dir;
  const QString set = dir.Write("x.cdt", "[DatesInfo]\r\nName=X\r\n[National]\r\n08.03=Women's Day\r\n");
  const QString noSet = dir.Write("y.cdt", "[National]\r\n09.03=Nameless\r\n"); // no name of its own
  const Result r = Stats({"--sets", set, dir.Path("missing.cdt"), noSet, "--from", "2025-03-08", "--to",
                          "2025-03-09", "--template", "%C %P"});
  EXPECT_EQ(r.code, kExitProblems);
  EXPECT_EQ(r.out, "2 1\n");
  EXPECT_TRUE(r.err.contains(QStringLiteral("missing.cdt"))) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("y.cdt"))) << r.err.toStdString();
}

TEST(StatsCommand, BadArgumentsGiveOneLineAndExitCode2)
{
  const test::TTempFolder dir;
  const QString set = dir.Write("x.cdt", "[DatesInfo]\r\nName=X\r\n[National]\r\n01.01=New Year\r\n");
  struct Case {
    QStringList args;
    const char* says;
  };
  const Case cases[] = {
      {{"--from", "2025-01-01", "--to", "2025-01-02"}, "--sets"},
      {{"--sets", set}, "--from YYYY-MM-DD and --to"},
      {{"--sets", set, "--from", "2025-01-01"}, "--to YYYY-MM-DD"},
      {{"--sets", set, "--from", "2025-02-30", "--to", "2025-03-01"}, "\"2025-02-30\" is not a date"},
      {{"--sets", set, "--from", "2025-01-01", "--to", "10000-01-01"}, "is not a date"},
      {{"--sets", set, "--from", "2025-01-01", "--to"}, "--to needs a value"},
      {{"--sets", set, "--from", "2025-01-01", "--to", "2025-01-02", "--template"},
       "--template needs a value"},
      {{"--sets", set, "--from", "2025-01-01", "--to", "2025-01-02", "--format", "tsv"}, "unknown argument"},
      {{"--sets", set, "--dir", dir.Folder(), "--from", "2025-01-01", "--to", "2025-01-02"}, "exclude"},
      {{"--ini", dir.Path("none.ini"), "--from", "2025-01-01", "--to", "2025-01-02"},
       "no such settings file"},
  };
  for (const Case& c : cases) {
    const Result r = Stats(c.args);
    EXPECT_EQ(r.code, kExitUsage) << c.args.join(' ').toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("orvanta-cli stats: ")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.says))) << r.err.toStdString();
  }
}

} // namespace
} // namespace orv::cli
