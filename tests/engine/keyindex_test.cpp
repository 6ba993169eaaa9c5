/*
 * Tests the index of set-file keys. ParseKeyOnlyKey turns a case-folded key into a form and an
 * integer code. TKeyIndex::Build indexes a list of keys by form and code, and the Find methods
 * look up a code and return that key's position in the list, or -1. A sweep over thousands of
 * dates checks that a date's integer lookups find exactly the seven string keys KeysOfDate builds
 * for it.
 */
#include "engine/keyindex.h"

#include "engine/ruletests.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace orv {
namespace {

struct TParseCase {
  const char* name;
  const char* folded; // keys reach the parser case-folded
  std::optional<std::pair<TKeyForm, int>> expected;
};

// Only the exact spelling a date produces is accepted: two-digit day and month, a four-digit year
// from 1, signed offsets without a plus or leading zero, and lower case. Anything else, including
// a rule key, gives no result.
TEST(ParseKeyOnlyKey, OnlySpellingsADateCanBuild)
{
  using P = std::pair<TKeyForm, int>;
  // Weekday numbers run from 1 to 7, and days of the year from 1 to 366 without a leading zero.
  const std::vector<TParseCase> cases = {
      {"day and month", "01.05", P{TKeyForm::DayMonth, DayMonthCode(1, 5)}},
      {"leap day", "29.02", P{TKeyForm::DayMonth, DayMonthCode(29, 2)}},
      {"day without its zero", "1.05", std::nullopt},
      {"month without its zero", "01.5", std::nullopt},
      {"month 13", "31.13", std::nullopt},
      {"day 0", "00.01", std::nullopt},
      {"day 32", "32.01", std::nullopt},
      {"note", "29.02.2016", P{TKeyForm::Note, NoteCode(29, 2, 2016)}},
      {"note of year 1", "01.01.0001", P{TKeyForm::Note, NoteCode(1, 1, 1)}},
      {"note of year 0", "01.01.0000", std::nullopt},
      {"note with a short year", "01.01.216", std::nullopt},
      {"Orthodox Easter", "roe.0", P{TKeyForm::Orthodox, 0}},
      {"day before Orthodox Easter", "roe.-1", P{TKeyForm::Orthodox, -1}},
      {"Catholic Easter offset", "rce.35", P{TKeyForm::Catholic, 35}},
      {"offset with a plus", "roe.+1", std::nullopt},
      {"offset with a leading zero", "roe.01", std::nullopt},
      {"minus zero", "rce.-0", std::nullopt},
      {"offset missing", "rce.", std::nullopt},
      {"not yet folded", "ROE.0", std::nullopt},
      {"Julian date", "jcd.25.12", P{TKeyForm::Julian, DayMonthCode(25, 12)}},
      {"Julian date without zero", "jcd.7.01", std::nullopt},
      {"weekday and day", "pd.5.13", P{TKeyForm::WeekdayDay, WeekdayDayCode(5, 13)}},
      {"weekday 8", "pd.8.13", std::nullopt},
      {"weekday and one-digit day", "pd.5.3", std::nullopt},
      {"day of year 366", "pd.366", P{TKeyForm::YearDay, 366}},
      {"day of year 1", "pd.1", P{TKeyForm::YearDay, 1}},
      {"day of year 367", "pd.367", std::nullopt},
      {"day of year 0", "pd.0", std::nullopt},
      {"day of year with a zero", "pd.05", std::nullopt},
      {"a rule key", "wdm.7.-1", std::nullopt},
  };
  for (const TParseCase& c : cases)
    EXPECT_EQ(ParseKeyOnlyKey(QString::fromLatin1(c.folded)), c.expected) << c.name;
}

/// The keys of `date` as strings, each folded as the index folds file keys.
std::vector<QString> StringKeys(TDateTime date)
{
  // The order of the seven keys fixes their entry numbers, 0 to 6, which the sweep below expects
  // back.
  const TDateKeys k = KeysOfDate(date);
  return {k.simple,           k.note,           k.orthodoxFolded, k.catholicFolded, k.julianFolded,
          k.dayOfMonthFolded, k.dayOfYearFolded};
}

TEST(KeyIndex, IntegerLookupsFindWhatTheDatesKeyStringsName)
{
  // Every date of the sweep: an index holding exactly its string keys finds each
  // of them by the date's integer lookups, and the forms do not mix.
  const std::vector<std::pair<int, int>> years = {{1, 3}, {1582, 1584}, {1899, 2101}, {9997, 9999}};
  // The spans take in the first three and last three years and two stretches in between; every day
  // of each is checked.
  for (const auto& [from, to] : years) {
    for (TDateTime d = EncodeDate(from, 1, 1); d <= EncodeDate(to, 12, 31); ++d) {
      const std::vector<QString> keys = StringKeys(d);
      TKeyIndex index;
      // A fresh index per date holds only that date's keys, so a lookup that crossed forms would
      // return the wrong entry.
      index.Build(keys);
      const TDateContext c = MakeDateContext(d, 1);
      const std::vector<int> found = {index.FindDayMonth(c), index.FindNote(c),   index.FindOrthodox(c),
                                      index.FindCatholic(c), index.FindJulian(c), index.FindWeekdayDay(c),
                                      index.FindYearDay(c)};
      // The i-th lookup must return entry i.
      ASSERT_EQ(found, (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "date serial " << d;
    }
  }
}

TEST(KeyIndex, FarApartCodesAndMisses)
{
  // Offsets thousands of days apart keep the table sorted instead of spanning them.
  TKeyIndex index;
  // 1.05 fails to parse and is left out, but 29.02 keeps entry 3, its place in the given list.
  index.Build({QStringLiteral("roe.-5000"), QStringLiteral("roe.5000"), QStringLiteral("1.05"),
               QStringLiteral("29.02")});
  EXPECT_EQ(index.Find(TKeyForm::Orthodox, -5000), 0);
  EXPECT_EQ(index.Find(TKeyForm::Orthodox, 5000), 1);
  // A code that lies between two stored ones is a miss.
  EXPECT_EQ(index.Find(TKeyForm::Orthodox, 0), -1);
  EXPECT_EQ(index.Find(TKeyForm::DayMonth, DayMonthCode(1, 5)), -1) << "1.05 is not a key a date builds";
  EXPECT_EQ(index.FindDayMonth(MakeDateContext(EncodeDate(2016, 2, 29), 1)), 3);
  EXPECT_EQ(index.FindDayMonth(MakeDateContext(EncodeDate(2016, 3, 1), 1)), -1);
  EXPECT_FALSE(index.Empty());

  TKeyIndex none;
  none.Build({QStringLiteral("wdm.7.-1")});
  // Keys that do not parse, such as this rule key, leave the index empty.
  EXPECT_TRUE(none.Empty());
}

TEST(KeyIndex, ForEachVisitsEveryCodeOnceWithItsEntry)
{
  // Codes close together (kept in an array with gaps) and far apart (kept sorted).
  const struct {
    const char* name;
    std::vector<QString> keys;
    TKeyForm form;
    std::vector<std::pair<int, int>> expected; // (code, entry) by code
  } cases[] = {
      {"close together",
       {QStringLiteral("25.12"), QStringLiteral("rce.1"), QStringLiteral("01.01"), QStringLiteral("03.10")},
       TKeyForm::DayMonth,
       {{DayMonthCode(1, 1), 2}, {DayMonthCode(3, 10), 3}, {DayMonthCode(25, 12), 0}}},
      {"far apart",
       {QStringLiteral("roe.5000"), QStringLiteral("roe.-5000"), QStringLiteral("roe.0")},
       TKeyForm::Orthodox,
       {{-5000, 1}, {0, 2}, {5000, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKeyIndex index;
    index.Build(c.keys);
    std::vector<std::pair<int, int>> visited;
    // Only the requested form is visited, so rce.1 in the first case is skipped; the visiting
    // order is not relied on, hence the sort.
    index.Table(c.form).ForEach([&](int code, int entry) { visited.emplace_back(code, entry); });
    std::sort(visited.begin(), visited.end());
    EXPECT_EQ(visited, c.expected);
    // Each visited code must also be found by Find with the same entry.
    for (const auto& [code, entry] : c.expected)
      EXPECT_EQ(index.Find(c.form, code), entry);
  }
}

} // namespace
} // namespace orv
