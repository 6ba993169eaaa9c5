#include "settings/enginesettingsfrom.h"

#include "platform/codepage.h"
#include "settings/language.h"
#include "settings/languagelist.h"
#include "settings/settings.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(EngineSettingsFrom, TakesTheUsersChoicesAndTheLanguagesTexts)
{
  const test::TTempFolder dir;
  const QString ini =
      dir.Write("orvanta.ini", "[CalendarParameters]\r\nFirstWeekDay=7\r\nHolidays=0000110\r\n"
                               "[Priorities]\r\nCommon=76543210\r\n"
                               "[Limitations]\r\nList=01111111\r\nFormat=11111110\r\n"
                               "[Formats]\r\nDate.EventsList=%D.%M.%Y\r\nDate.Periodical.Common=\r\n"
                               "[MoveWeekend]\r\nCount=1\r\n0=03.05.2025.05.05.2025\r\n"
                               "[CelebrationFormats]\r\nCount=1\r\n1.UN=4\r\n1=%N (%A)\r\n");
  TSettings settings(dir.Path("orvanta"), ini, TSettingsEnvironment::CommandLine());

  SetAnsiCodePageOverride(1251);
  TLanguage language;
  const auto russian = ReadLanguageInfo(QStringLiteral(ORVANTA_TEST_DATA "/language/partial_cp1251.lng"));
  ASSERT_TRUE(russian.has_value());
  ASSERT_TRUE(language.LoadLanguage(russian));
  const TEngineSettings e = EngineSettingsFrom(settings, language);
  SetAnsiCodePageOverride(0);

  EXPECT_EQ(e.firstWeekday, 7);
  EXPECT_EQ(e.weekend, TWeekendSet(0b0110000)); // Friday and Saturday
  EXPECT_EQ(e.commonPriority, (std::array<int, 8>{7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_FALSE(e.list[0]);
  EXPECT_TRUE(e.list[1]);
  EXPECT_FALSE(e.format[7]);
  ASSERT_EQ(e.weekendMoves.size(), 1u);
  EXPECT_EQ(e.weekendMoves[0].from, EncodeDate(2025, 5, 3));
  EXPECT_EQ(e.texts.dateEventsList, u"%D.%M.%Y");
  // An empty template takes the language's default, here the built-in English one.
  EXPECT_EQ(e.texts.periodicalCommon, u"%N. Day number %X");
  ASSERT_EQ(e.texts.globalFormats.formats.size(), 1u);
  EXPECT_FALSE(e.texts.globalFormats.local);
  // Names come from the language file where it has them, English elsewhere.
  EXPECT_EQ(e.texts.names.monthFull[0], language.MonthNames()[0]);
  EXPECT_NE(e.texts.names.monthFull[0], u"January");
  EXPECT_EQ(e.texts.names.monthFull[1], u"February");
}

} // namespace
} // namespace orv
