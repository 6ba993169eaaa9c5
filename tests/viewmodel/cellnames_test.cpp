// The names a screen reader says for the calendar's day cells.

#include "views/model/cellnames.h"

#include "settings/language.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(SpokenDate, EnglishNamesTheWeekdayDayMonthAndYear)
{
  // Weekdays from the calendar itself: 1 January 2000 was a Saturday, 29 February
  // 2024 a Thursday, 25 December 2025 is a Thursday, 1 January 1 a Monday
  // (proleptic Gregorian).
  struct TCase {
    int y, m, d;
    const char* spoken;
  };
  const TCase cases[] = {
      {2000, 1, 1, "Saturday, 1 January 2000"},     {2024, 2, 29, "Thursday, 29 February 2024"},
      {2025, 12, 25, "Thursday, 25 December 2025"}, {1, 1, 1, "Monday, 1 January 1"},
      {9999, 12, 31, "Friday, 31 December 9999"},
  };
  const TLanguage english;
  for (const TCase& c : cases)
    EXPECT_EQ(SpokenDate(english, EncodeDate(c.y, c.m, c.d)), QString::fromUtf8(c.spoken)) << c.spoken;
}

TEST(SpokenDate, OutsideTheCalendarSaysNothing)
{
  const TLanguage english;
  EXPECT_TRUE(SpokenDate(english, EncodeDate(1, 1, 1) - 1).isEmpty());
  EXPECT_TRUE(SpokenDate(english, EncodeDate(9999, 12, 31) + 1).isEmpty());
}

TEST(SpokenDate, TakesTheMonthInTheFormUsedInsideDates)
{
  // Polish declines the month inside a date: "25 grudnia", not "25 grudzień".
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("Test.lng"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\xEF\xBB\xBF[LangFileInfo]\r\nLangNameEng=Test\r\nLangName=Test\r\nLangID=415\r\n"
             "Encoding=UTF-8\r\n[Year]\r\n0_12=grudzie\xC5\x84\r\n4_12=grudnia\r\n1_4=czwartek\r\n");
  file.close();
  TLanguage polish;
  ASSERT_TRUE(polish.LoadLanguage(
      TLanguageInfo{.id = 0x415, .englishName = QStringLiteral("Test"), .path = path, .utf8 = true}));
  EXPECT_EQ(SpokenDate(polish, EncodeDate(2025, 12, 25)), QStringLiteral("czwartek, 25 grudnia 2025"));
}

TEST(DayCellName, DateThenTheEventsInTheirOrder)
{
  const QString date = QStringLiteral("Thursday, 25 December 2025");
  EXPECT_EQ(DayCellName(date, {}), date);
  EXPECT_EQ(DayCellName(date, {QStringLiteral("Christmas Day")}),
            QStringLiteral("Thursday, 25 December 2025: Christmas Day"));
  EXPECT_EQ(DayCellName(date, {QStringLiteral("Christmas Day"), QStringLiteral("Dentist")}),
            QStringLiteral("Thursday, 25 December 2025: Christmas Day; Dentist"));
}

} // namespace
} // namespace orv
