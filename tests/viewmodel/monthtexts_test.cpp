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
