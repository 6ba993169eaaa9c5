// The "Days until" plug-in listed by `orvanta-cli events --plugin` with its own
// settings file, written beside a copy of the plug-in in the test's folder: the
// countdown texts and days, yearly dates, and settings files that are bad or missing.

#include "cli/commands.h"
#include "commandrun.h"
#include "support/testfiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

class DaysUntilEvents : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_DAYSUNTIL_PLUGIN), m_dir.Path("daysuntil.ovd")));
  }
  void WriteSettings(const QByteArray& text) { m_dir.Write("daysuntil.ini", text); }

  /// The plug-in's entries from..to as "yyyy-MM-dd<TAB>text".
  QStringList Listed(const char* from, const char* to)
  {
    QStringList lines;
    for (const QStringList& fields : test::PluginRows(m_dir.Path("daysuntil.ovd"), from, to)) {
      EXPECT_EQ(fields.size(), 3) << fields.join(u'\t').toStdString();
      if (fields.size() == 3) {
        EXPECT_EQ(fields[1], QStringLiteral("7")); // plug-in dates
        lines << fields[0] + u'\t' + fields[2];
      }
    }
    return lines;
  }

  test::TTempFolder m_dir;
};

TEST_F(DaysUntilEvents, CountsDownTheChosenDaysBeforeADate)
{
  WriteSettings("[Options]\nDaysBefore=3\n[Dates]\nCount=1\n1.Date=2025-12-24\n1.Name=Christmas Eve\n");
  EXPECT_EQ(Listed("2025-12-01", "2026-12-31"),
            QStringList({"2025-12-21\t3 days until Christmas Eve", "2025-12-22\t2 days until Christmas Eve",
                         "2025-12-23\t1 day until Christmas Eve", "2025-12-24\tChristmas Eve"}));
}

TEST_F(DaysUntilEvents, WithoutDaysBeforeTheCountdownTakesTwoWeeks)
{
  WriteSettings("[Dates]\nCount=1\n1.Date=2026-03-01\n1.Name=Spring\n");
  const QStringList lines = Listed("2026-01-01", "2026-03-31");
  ASSERT_EQ(lines.size(), 15);
  EXPECT_EQ(lines.front(), QStringLiteral("2026-02-15\t14 days until Spring")); // across the end of February
  EXPECT_EQ(lines.back(), QStringLiteral("2026-03-01\tSpring"));
}

TEST_F(DaysUntilEvents, AYearlyDateComesBackEveryYearFromItsFirstOn)
{
  // 29 February of a leap year counts to 28 February in the common years.
  WriteSettings(
      "[Options]\nDaysBefore=1\n[Dates]\nCount=1\n1.Date=2024-02-29\n1.Name=Leap day\n1.Yearly=1\n");
  EXPECT_EQ(Listed("2023-01-01", "2028-12-31"),
            QStringList({"2024-02-28\t1 day until Leap day", "2024-02-29\tLeap day",
                         "2025-02-27\t1 day until Leap day", "2025-02-28\tLeap day",
                         "2026-02-27\t1 day until Leap day", "2026-02-28\tLeap day",
                         "2027-02-27\t1 day until Leap day", "2027-02-28\tLeap day",
                         "2028-02-28\t1 day until Leap day", "2028-02-29\tLeap day"}));
}

TEST_F(DaysUntilEvents, CountdownsOfSeveralDatesOnOneDayComeNearestFirst)
{
  WriteSettings("[Options]\nDaysBefore=10\n[Dates]\nCount=3\n"
                "1.Date=2026-01-10\n1.Name=Far\n"
                "2.Date=2026-01-02\n2.Name=Near\n"
                "3.Date=2026-01-01\n3.Name=New Year\n3.Yearly=1\n");
  const QStringList lines = Listed("2025-12-31", "2026-01-01");
  EXPECT_EQ(lines, QStringList({"2025-12-31\t1 day until New Year", "2025-12-31\t2 days until Near",
                                "2025-12-31\t10 days until Far", "2026-01-01\tNew Year",
                                "2026-01-01\t1 day until Near", "2026-01-01\t9 days until Far"}));
}

TEST_F(DaysUntilEvents, AMissingSettingsFileMeansNoDates)
{
  EXPECT_TRUE(Listed("2025-01-01", "2025-12-31").isEmpty());
}

TEST_F(DaysUntilEvents, BadValuesAreSkippedOrTakeTheirDefaults)
{
  // Only entry 4 is good; the days before are out of range, so two weeks.
  WriteSettings("[Options]\nDaysBefore=366\nMarkCountdown=maybe\n[Dates]\nCount=6\n"
                "1.Date=2025-02-30\n1.Name=No such day\n"
                "2.Date=25-12-24\n2.Name=Short year\n"
                "3.Date=2025-06-01\n3.Name=   \n"
                "4.Date=2025-06-10\n4.Name=Good\n4.Yearly=2\n"
                "5.Name=No date\n"
                "7.Date=2025-06-05\n7.Name=Past the count\n");
  const QStringList lines = Listed("2025-01-01", "2026-12-31");
  ASSERT_EQ(lines.size(), 15);
  EXPECT_EQ(lines.front(), QStringLiteral("2025-05-27\t14 days until Good"));
  EXPECT_EQ(lines.back(), QStringLiteral("2025-06-10\tGood")); // Yearly=2 is not yearly
  for (const char* bad : {"DaysBefore=0", "DaysBefore=-5", "DaysBefore=abc", "DaysBefore=99999999999"}) {
    SCOPED_TRACE(bad);
    WriteSettings(QByteArray("[Options]\n") + bad + "\n[Dates]\nCount=1\n1.Date=2025-06-10\n1.Name=Good\n");
    EXPECT_EQ(Listed("2025-01-01", "2025-12-31").size(), 15);
  }
}

TEST_F(DaysUntilEvents, AHugeCountReadsNoMoreThanAHundredDates)
{
  // 150 dates three days apart, each with its day before: the first 100 show.
  QByteArray text = "[Options]\nDaysBefore=1\n[Dates]\nCount=2147483647\n";
  const QDate first(2025, 1, 1);
  for (int i = 1; i <= 150; ++i) {
    const QByteArray n = QByteArray::number(i);
    text += n + ".Date=" + first.addDays(3 * (i - 1)).toString(Qt::ISODate).toLatin1() + "\n" + n +
            ".Name=D" + n + "\n";
  }
  WriteSettings(text);
  const QStringList lines = Listed("2024-12-01", "2026-12-31");
  ASSERT_EQ(lines.size(), 200);
  EXPECT_EQ(lines.back(), first.addDays(3 * 99).toString(Qt::ISODate) + QStringLiteral("\tD100"));
}

TEST_F(DaysUntilEvents, LongNamesAreCutAndGarbageIsHarmless)
{
  WriteSettings("\xEF\xBB\xBF[Dates]\nCount=1\n1.Date=2025-06-10\n1.Name=" + QByteArray(500, 'x') + "\n" +
                QByteArray(5000, '=') + "\n\x01\x02\xFF\xFE\n[[]]\n=\n");
  const QStringList lines = Listed("2025-06-10", "2025-06-10");
  EXPECT_EQ(lines, QStringList{QStringLiteral("2025-06-10\t") + QString(60, u'x')});
}

} // namespace
} // namespace orv::cli
