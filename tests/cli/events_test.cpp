#include "cli/commands.h"
#include "support/testfiles.h"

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

const QString kGolden = QStringLiteral(ORVANTA_TEST_DATA "/engine/golden/");

TEST(EventsCommand, TsvOfAYearMatchesTheEnginesGoldenYear)
{
  // The same set and reference as the engine's golden test: the command adds and
  // drops nothing.
  const Result r = Events({"--sets", kGolden + "golden.cdt", kGolden + "golden.pdt", "--from", "2016-01-01",
                           "--to", "2016-12-31", "--today", "2000-01-01", "--format", "tsv"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_TRUE(r.err.isEmpty());
  EXPECT_EQ(r.out.toStdString(), test::ReadBytes(kGolden + "golden-2016.ref").toStdString());
}

TEST(EventsCommand, EachYearOfAPeriodIsEvaluatedAsTheDisplayedYear)
{
  const test::TTempFolder dir;
  const QString set = dir.Write("mine.pdt", "[DatesInfo]\r\nName=Mine\r\n[Personal]\r\n"
                                            "PDC.15.06.2000.0=Anna\r\n"
                                            // New Year's Day off a weekend onto the Monday after
                                            "MDS.01.01.6.7.1.1.1=New Year (observed)\r\n");
  const Result r = Events({"--sets", set, "--from", "2016-06-01", "--to", "2023-01-31", "--today",
                           "2000-01-01", "--format", "tsv"});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_EQ(r.out, QStringLiteral("2016-06-15\t4\tAnna. Anniversary 16 years.\n"
                                  "2017-01-02\t4\tNew Year (observed)\n" // 1 January 2017 was a Sunday
                                  "2017-06-15\t4\tAnna. Anniversary 17 years.\n"
                                  "2018-06-15\t4\tAnna. Anniversary 18 years.\n"
                                  "2019-06-15\t4\tAnna. Anniversary 19 years.\n"
                                  "2020-06-15\t4\tAnna. Anniversary 20 years.\n"
                                  "2021-06-15\t4\tAnna. Anniversary 21 years.\n"
                                  "2022-01-03\t4\tNew Year (observed)\n" // a Saturday, moved to Monday
                                  "2022-06-15\t4\tAnna. Anniversary 22 years.\n"
                                  "2023-01-02\t4\tNew Year (observed)\n"));
}

TEST(EventsCommand, DatesFolderWithTheSelectionOfASettingsFile)
{
  const test::TTempFolder dir;
  dir.Write("a.cdt", "[DatesInfo]\r\nName=A\r\nCountry=X\r\n[National]\r\n01.05=Labour Day\r\n");
  dir.Write("b.cdt", "[DatesInfo]\r\nName=B\r\nCountry=Y\r\n[National]\r\n02.05=B Day\r\n");
  const QString ini = dir.Write("orvanta.ini", "[CommonDatesSelected]\r\na.cdt=1\r\n");
  const QStringList period{"--from",  "2025-05-01", "--to",     "2025-05-02",
                           "--today", "2000-01-01", "--format", "tsv"};

  const Result selected = Events(QStringList{"--dir", dir.Folder(), "--ini", ini} + period);
  ASSERT_EQ(selected.code, kExitOk) << selected.err.toStdString();
  EXPECT_EQ(selected.out, QStringLiteral("2025-05-01\t1\tLabour Day\n"));

  const Result all = Events(QStringList{"--dir", dir.Folder()} + period);
  EXPECT_EQ(all.out, QStringLiteral("2025-05-01\t1\tLabour Day\n2025-05-02\t1\tB Day\n"));
}

TEST(EventsCommand, UnreadableSetIsReportedTheOthersLoadAndTheExitCodeTellsIt)
{
  const test::TTempFolder dir;
  const QString good = dir.Write("good.cdt", "[DatesInfo]\r\nName=Good\r\n[National]\r\n01.01=New Year\r\n");
  const Result r = Events({"--sets", dir.Path("missing.cdt"), good, "--from", "2025-01-01", "--to",
                           "2025-01-01", "--today", "2000-01-01", "--format", "tsv"});
  // The listing is there, but incomplete: a script must be able to tell.
  EXPECT_EQ(r.code, kExitProblems);
  EXPECT_EQ(r.out, QStringLiteral("2025-01-01\t1\tNew Year\n"));
  EXPECT_TRUE(r.err.contains(QStringLiteral("Could not access to the file \u201C") + dir.Path("missing.cdt")))
      << r.err.toStdString();
}

TEST(EventsCommand, TextListingUsesTheDatesListTemplateAndKindNames)
{
  const test::TTempFolder dir;
  const QString set = dir.Write("a.cdt", "[DatesInfo]\r\nName=A\r\n[Religious]\r\n25.12=Christmas\r\n");
  const Result r =
      Events({"--sets", set, "--from", "2025-12-25", "--to", "2025-12-25", "--today", "2025-12-25"});
  ASSERT_EQ(r.code, kExitOk);
  const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Today  [Current date]"))) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("Christmas  [Religious holidays]"))) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains(QStringLiteral("2025"))); // the date, by "%r"
}

TEST(EventsCommand, BadArgumentsGiveOneLineAndExitCode2)
{
  const QString set = kGolden + "golden.cdt";
  struct Case {
    QStringList args;
    const char* says;
  };
  const Case cases[] = {
      {{}, "--sets"},
      {{"--sets"}, "at least one file"},
      {{"--sets", set, "--from", "2016-13-01"}, "not a date"},
      {{"--sets", set, "--from", "2016-1-1"}, "not a date"},
      {{"--sets", set, "--today"}, "needs a value"},
      {{"--sets", set, "--from", "2016-02-01", "--to", "2016-01-01"}, "ends before"},
      {{"--sets", set, "--format", "xml"}, "text or tsv"},
      {{"--sets", set, "--dir", "/tmp"}, "exclude each other"},
      {{"--sets", set, "--colour"}, "unknown argument"},
      {{"--ini", "/no/such/orvanta.ini"}, "no such settings file"},
  };
  for (const Case& c : cases) {
    const Result r = Events(c.args);
    EXPECT_EQ(r.code, kExitUsage) << c.args.join(' ').toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.says))) << r.err.toStdString();
  }
}

} // namespace
} // namespace orv::cli
