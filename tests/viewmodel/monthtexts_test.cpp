#include "views/model/monthtexts.h"

#include "settings/language.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(MonthTexts, TitleWithAndWithoutTheMonthNumber)
{
  const TLanguage english;
  EXPECT_EQ(MonthTitleText(english, 3, false), QStringLiteral("March"));
  EXPECT_EQ(MonthTitleText(english, 3, true), QStringLiteral("3 March"));
  EXPECT_EQ(MonthTitleText(english, 12, true), QStringLiteral("12 December"));
  EXPECT_EQ(MonthTitleText(english, 12, true, 2025), QStringLiteral("12 December 2025"));
  EXPECT_EQ(MonthTitleText(english, 1, false, 1), QStringLiteral("January 1"));
}

TEST(MonthTexts, HeaderFollowsTheFirstWeekday)
{
  const TLanguage english;
  EXPECT_EQ(WeekdayHeaderText(english, 1, 0), QStringLiteral("Mon"));
  EXPECT_EQ(WeekdayHeaderText(english, 1, 6), QStringLiteral("Sun"));
  EXPECT_EQ(WeekdayHeaderText(english, 7, 0), QStringLiteral("Sun"));
  EXPECT_EQ(WeekdayHeaderText(english, 7, 1), QStringLiteral("Mon"));
  EXPECT_EQ(WeekdayHeaderText(english, 3, 6), QStringLiteral("Tue"));
}

} // namespace
} // namespace orv
