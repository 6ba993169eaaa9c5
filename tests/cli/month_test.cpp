#include "cli/commands.h"
#include "support/testfiles.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

struct TMonthRun {
  int code;
  QString out, err;
};

TMonthRun Month(const QStringList& args)
{
  QString out, err;
  QTextStream o(&out), e(&err);
  const int code = RunMonth(args, o, e);
  return {code, out, err};
}

QString Golden(const char* name)
{
  return QString::fromUtf8(
      test::ReadBytes(QStringLiteral(ORVANTA_TEST_DATA "/viewmodel/") + QLatin1String(name)));
}

// The goldens were checked against the rules independently of this code: every
// row's number against the ISO 8601 week of its days (2021), and against the count
// of rows from the first Sunday-started row of the year (2022, Sunday first).
TEST(MonthCommand, GoldenOutputs)
{
  struct TCase {
    QStringList args;
    const char* golden;
  };
  const TCase cases[] = {
      {{"--year", "2024", "--month", "2"}, "month-2024-02.txt"},
      {{"--year", "2021"}, "year-2021.txt"},
      {{"--year", "2022", "--week-numbering", "1", "--first-weekday", "7"},
       "year-2022-full-weeks-sunday.txt"},
  };
  for (const TCase& c : cases) {
    const TMonthRun run = Month(c.args);
    EXPECT_EQ(run.code, kExitOk) << c.golden;
    EXPECT_EQ(run.err, QString()) << c.golden;
    EXPECT_EQ(run.out, Golden(c.golden)) << c.golden << "\n" << run.out.toStdString();
  }
}

TEST(MonthCommand, FebruaryOf2024Exactly)
{
  // Written out here as well, so the golden file cannot drift unnoticed.
  EXPECT_EQ(Month({"--year", "2024", "--month", "2"}).out, QStringLiteral("     February 2024\n"
                                                                          "   Mo Tu We Th Fr*Sa*Su\n"
                                                                          " 5           1  2  3  4\n"
                                                                          " 6  5  6  7  8  9 10 11\n"
                                                                          " 7 12 13 14 15 16 17 18\n"
                                                                          " 8 19 20 21 22 23 24 25\n"
                                                                          " 9 26 27 28 29\n"));
}

TEST(MonthCommand, SeparatelyForEachMonthRestartsTheNumbers)
{
  // March 2023 begins on a Wednesday; counted from any week it is week 1 on its own.
  const TMonthRun run = Month({"--year", "2023", "--month", "3", "--week-numbering", "2", "--per-month"});
  EXPECT_TRUE(run.out.contains(QStringLiteral("\n 1        1  2  3  4  5\n 2  6  7")))
      << run.out.toStdString();
  // Without the switch it continues February's last row.
  const TMonthRun running = Month({"--year", "2023", "--month", "3", "--week-numbering", "2"});
  EXPECT_TRUE(running.out.contains(QStringLiteral("\n10        1  2  3  4  5\n11  6  7")))
      << running.out.toStdString();
}

TEST(MonthCommand, SettingsFileIsReadAndFlagsOverrideIt)
{
  const test::TTempFolder dir;
  const QByteArray ini = "[CalendarParameters]\r\nFirstWeekDay=7\r\nHolidays=0000110\r\nShowMonthNumber=1\r\n"
                         "WeekNumerationType=2\r\nWeekNumerationInternal=1\r\n";
  const QString path = dir.Write(QStringLiteral("orvanta.ini"), ini);
  const QDateTime written = QFileInfo(path).lastModified();

  // Sunday first, Friday and Saturday off, month number in the title, any-week
  // numbering restarted in March (1 March 2023 is a Wednesday).
  const TMonthRun run = Month({"--year", "2023", "--month", "3", "--ini", path});
  EXPECT_EQ(run.code, kExitOk) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith(
      QStringLiteral("     3 March 2023\n   Su Mo Tu We Th*Fr*Sa\n 1           1  2  3  4\n")))
      << run.out.toStdString();

  const TMonthRun flags = Month(
      {"--year", "2023", "--month", "3", "--ini", path, "--first-weekday", "1", "--week-numbering", "0"});
  EXPECT_TRUE(flags.out.contains(QStringLiteral("   Mo Tu We Th*Fr*Sa Su\n 9        1  2  3  4  5\n")))
      << flags.out.toStdString();

  EXPECT_EQ(test::ReadBytes(path), ini);
  EXPECT_EQ(QFileInfo(path).lastModified(), written);
}

TEST(MonthCommand, BadArgumentsGiveOneLineAndExitCode2)
{
  const QStringList bad[] = {
      {},
      {"--month", "2"},
      {"--year", "0"},
      {"--year", "10000"},
      {"--year", "twenty"},
      {"--year", "2024", "--month", "13"},
      {"--year", "2024", "--first-weekday", "8"},
      {"--year", "2024", "--week-numbering", "3"},
      {"--year", "2024", "--weeks"},
      {"--year"},
      {"--year", "2024", "--ini", "/no/such/orvanta.ini"},
  };
  for (const QStringList& args : bad) {
    const TMonthRun run = Month(args);
    EXPECT_EQ(run.code, kExitUsage) << args.join(' ').toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("orvanta-cli month: "))) << run.err.toStdString();
  }
}

} // namespace
} // namespace orv::cli
