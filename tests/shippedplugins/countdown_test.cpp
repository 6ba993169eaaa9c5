// The countdown arithmetic of the "Days until" plug-in and its settings, without
// the plug-in library.

#include "daysuntil/countdown.h"
#include "support/testfiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace orv::daysuntil {
namespace {

TEST(Countdown, NextOccurrenceOfOneOffAndYearlyDates)
{
  struct TCase {
    const char* name;
    QDate target;
    bool yearly;
    QDate day, expected; // invalid: none
  };
  const TCase cases[] = {
      {"one-off, before", {2026, 5, 10}, false, {2026, 5, 1}, {2026, 5, 10}},
      {"one-off, on the day", {2026, 5, 10}, false, {2026, 5, 10}, {2026, 5, 10}},
      {"one-off, after", {2026, 5, 10}, false, {2026, 5, 11}, {}},
      {"yearly, later this year", {2020, 5, 10}, true, {2026, 5, 1}, {2026, 5, 10}},
      {"yearly, next year", {2020, 5, 10}, true, {2026, 5, 11}, {2027, 5, 10}},
      {"yearly, across New Year", {2020, 1, 2}, true, {2026, 12, 30}, {2027, 1, 2}},
      {"yearly, before its first year", {2030, 5, 10}, true, {2026, 5, 11}, {2030, 5, 10}},
      {"29 February in a common year", {2024, 2, 29}, true, {2027, 2, 1}, {2027, 2, 28}},
      {"29 February in a leap year", {2024, 2, 29}, true, {2028, 2, 1}, {2028, 2, 29}},
      {"29 February, the day after 28 February", {2024, 2, 29}, true, {2027, 3, 1}, {2028, 2, 29}},
      {"yearly at the end of the calendar", {2020, 5, 10}, true, {9999, 6, 1}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NextOccurrence({c.target, QStringLiteral("x"), c.yearly}, c.day), c.expected);
  }
}

TEST(Countdown, DaysBeforeBoundTheCountdown)
{
  TDaysUntilSettings s;
  s.daysBefore = 7;
  s.targets = {{QDate(2026, 3, 1), QStringLiteral("March"), false}};
  // Across the end of February: 22 February is 7 days before 1 March in 2026.
  EXPECT_TRUE(CountdownsOn(s, QDate(2026, 2, 21)).empty());
  const auto first = CountdownsOn(s, QDate(2026, 2, 22));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].days, 7);
  const auto last = CountdownsOn(s, QDate(2026, 3, 1));
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].days, 0);
  EXPECT_TRUE(CountdownsOn(s, QDate(2026, 3, 2)).empty());
  EXPECT_TRUE(CountdownsOn(s, QDate()).empty());
}

TEST(Countdown, SettingsSurviveTheirFile)
{
  const test::TTempFolder dir;
  TDaysUntilSettings s;
  s.daysBefore = 42;
  s.markCountdownCells = false;
  s.targets = {{QDate(1, 1, 1), QStringLiteral("First day"), false},
               {QDate(9999, 12, 31), QStringLiteral("Last day; = [x]"), true},
               {QDate(2026, 5, 10), QStringLiteral("Größe ünd Ümlaut"), false}};
  // The folder does not exist yet: the writer makes it.
  const QString path = dir.Path(QStringLiteral("sub/folder/daysuntil.ini"));
  ASSERT_TRUE(plugins::WriteIni(path, IniFrom(s)));
  const TDaysUntilSettings back = SettingsFrom(plugins::ReadIni(path));
  EXPECT_EQ(back.daysBefore, 42);
  EXPECT_FALSE(back.markCountdownCells);
  ASSERT_EQ(back.targets.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.targets[i].date, s.targets[i].date);
    EXPECT_EQ(back.targets[i].name, s.targets[i].name);
    EXPECT_EQ(back.targets[i].yearly, s.targets[i].yearly);
  }
  // A second write replaces the file whole, leaving no temporary file beside it.
  s.targets.resize(1);
  ASSERT_TRUE(plugins::WriteIni(path, IniFrom(s)));
  EXPECT_EQ(SettingsFrom(plugins::ReadIni(path)).targets.size(), 1u);
  EXPECT_EQ(QDir(dir.Path(QStringLiteral("sub/folder"))).entryList(QDir::Files).size(), 1);
}

TEST(Countdown, AnUnwritableFolderFailsTheWriteAndKeepsNothing)
{
  const test::TTempFolder dir;
  const QString blocker = dir.Write(QStringLiteral("file"), "not a folder");
  EXPECT_FALSE(plugins::WriteIni(blocker + QStringLiteral("/daysuntil.ini"), IniFrom({})));
  EXPECT_EQ(test::ReadBytes(blocker), QByteArray("not a folder"));
}

} // namespace
} // namespace orv::daysuntil
