#include "engine/dates.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr TDateTime D(int y, int m, int d)
{
  return EncodeDate(y, m, d);
}

/// The sets of tests/data/engine/eval, all selected, for 2016: Poland and Ukraine
/// (common) share New Year in different letter case; "Mine" is a personal set.
class DatesEval : public ::testing::Test {
protected:
  DatesEval()
  {
    TEngineSettings settings;
    settings.displayedYear = 2016;
    settings.today = D(2016, 3, 12);
    dates =
        std::make_unique<TDates>(settings, TCatalogueSource{QStringLiteral(ORVANTA_TEST_DATA "/engine/eval"),
                                                            [](TSetType, const QString&) { return true; }});
    dates->Rescan(true, false);
  }

  std::vector<TEventRecord> Events(TDateTime date)
  {
    std::vector<TEventRecord> out;
    dates->EventsOfDate(date, out);
    return out;
  }
  static QStringList Texts(const std::vector<TEventRecord>& events)
  {
    QStringList texts;
    for (const TEventRecord& e : events)
      texts << e.text;
    return texts;
  }
  QStringList TextsOf(TDateTime date) { return Texts(Events(date)); }

  std::unique_ptr<TDates> dates;
};

TEST_F(DatesEval, OrthodoxEasterAndTheDayBefore)
{
  // Orthodox Easter 2016 is 1 May; "roe.-1" is written in lower case in the file.
  const auto easter = Events(D(2016, 5, 1));
  ASSERT_EQ(Texts(easter), (QStringList{"Labour Day", "Spring Day", "Easter", "Picnic"}));
  EXPECT_EQ(easter[2].key, u"ROE.0");
  EXPECT_EQ(easter[2].dayType, 64);
  EXPECT_EQ(easter[3].dayType, 256);
  const auto eve = Events(D(2016, 4, 30));
  ASSERT_EQ(Texts(eve), QStringList{"Holy Saturday"});
  EXPECT_EQ(eve[0].key, u"roe.-1") << "the key as the file writes it";
  ASSERT_EQ(eve[0].sources.size(), 1u);
  EXPECT_EQ(eve[0].sources[0]->name, u"Ukraine");
  EXPECT_EQ(eve[0].countries, QStringList{"Ukraine"}) << "one country: no suffix";
}

TEST_F(DatesEval, CommonHolidaysMergeAcrossCountries)
{
  const auto newYear = Events(D(2016, 1, 1));
  ASSERT_EQ(newYear.size(), 1u);
  EXPECT_EQ(newYear[0].text, u"NEW YEAR (Poland, Ukraine)") << "text of the first set by name";
  EXPECT_EQ(newYear[0].countries, (QStringList{"Poland", "Ukraine"}));
  ASSERT_EQ(newYear[0].sources.size(), 1u);
  EXPECT_EQ(newYear[0].sources[0]->name, u"Poland");

  // Catholic and Orthodox Easter coincide in 2017: the Religious entries merge too.
  EXPECT_EQ(TextsOf(D(2017, 4, 16)), QStringList{"Easter (Poland, Ukraine)"});
  // Without merging partners the texts stay as they are.
  EXPECT_EQ(TextsOf(D(2016, 3, 27)), QStringList{"Easter"});
}

TEST_F(DatesEval, PriorityOrderDecidesTheKindOrder)
{
  // 29 February 2016: a note and a leap-day birthday of the personal set.
  EXPECT_EQ(TextsOf(D(2016, 2, 29)), (QStringList{"Leap birthday. Anniversary 16 years.", "Leap note"}));
  dates->Settings().commonPriority = {5, 4, 3, 2, 1, 0, 6, 7};
  EXPECT_EQ(TextsOf(D(2016, 2, 29)), (QStringList{"Leap note", "Leap birthday. Anniversary 16 years."}));
  // A date of another year than the displayed one (a dates list reaching past the
  // turn of the year) counts the years up to its own year.
  EXPECT_EQ(TextsOf(D(2020, 2, 29)), QStringList{"Leap birthday. Anniversary 20 years."});
  // Not in leap-less years, not before the first one.
  EXPECT_TRUE(Events(D(2017, 2, 28)).empty());
  EXPECT_TRUE(Events(D(2017, 3, 1)).empty());
  EXPECT_TRUE(Events(D(1996, 2, 29)).empty());
}

TEST_F(DatesEval, TodayComesAtThePlaceOfItsKind)
{
  dates->SetToday(D(2016, 5, 1));
  auto today = Events(D(2016, 5, 1));
  ASSERT_EQ(Texts(today), (QStringList{"Today", "Labour Day", "Spring Day", "Easter", "Picnic"}));
  EXPECT_EQ(today[0].dayType, 16);
  EXPECT_TRUE(today[0].key.isEmpty());
  EXPECT_TRUE(today[0].sources.empty());

  dates->Settings().commonPriority = {1, 2, 3, 4, 5, 6, 7, 0};
  EXPECT_EQ(TextsOf(D(2016, 5, 1)), (QStringList{"Labour Day", "Spring Day", "Easter", "Picnic", "Today"}));
}

TEST_F(DatesEval, HandEditedPriorityListsEvaluateEachKindOnce)
{
  // A repeated kind, an entry the stored value did not give (-1) and a digit of no kind.
  dates->SetToday(D(2016, 5, 1));
  dates->Settings().commonPriority = {0, 0, -1, 9, 1, 1, 2, 4};
  EXPECT_EQ(TextsOf(D(2016, 5, 1)), (QStringList{"Today", "Labour Day", "Spring Day", "Easter", "Picnic"}));
}

TEST_F(DatesEval, KindsSwitchedOffEverywhereAreNotEvaluated)
{
  TEngineSettings& s = dates->Settings();
  for (auto* switches : {&s.list, &s.marker, &s.format})
    switches->reset(ekReligiousHoliday);
  EXPECT_EQ(TextsOf(D(2016, 5, 1)), (QStringList{"Labour Day", "Spring Day", "Picnic"}));
  s.marker.set(ekReligiousHoliday); // one switch is enough
  EXPECT_EQ(TextsOf(D(2016, 5, 1)).size(), 4);
}

TEST_F(DatesEval, PeriodicalListOnlyTodayWithCalendarOption)
{
  // "Trip": 10 to 14 March 2016, list display 1 with the calendar option; today 12 March.
  for (int day = 9; day <= 15; ++day) {
    SCOPED_TRACE(day);
    auto events = Events(D(2016, 3, day));
    if (day == 12) {
      ASSERT_FALSE(events.empty());
      EXPECT_EQ(events[0].text, u"Today");
      events.erase(events.begin());
    }
    if (day == 9 || day == 15) {
      EXPECT_TRUE(events.empty());
      continue;
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, u"Trip");
    EXPECT_EQ(events[0].mode, day == 12 ? 3 : 2);
  }
}

TEST_F(DatesEval, UnselectedSetsAndQuietDays)
{
  EXPECT_TRUE(Events(D(2016, 8, 3)).empty()) << "a day without occurrences";
  // An entry with an empty value yields no occurrence.
  EXPECT_TRUE(Events(D(2016, 1, 7)).empty());

  auto& ukraine = dates->Catalogue(TSetType::Common).at(QStringLiteral("Ukraine"));
  dates->SelectSet(TSetType::Common, ukraine, false);
  EXPECT_EQ(TextsOf(D(2016, 1, 1)), QStringList{"NEW YEAR"}) << "no merge partner left, no suffix";
  EXPECT_TRUE(Events(D(2016, 4, 30)).empty());
}

TEST_F(DatesEval, EventsAreAppendedAfterWhatOutHolds)
{
  std::vector<TEventRecord> out(1);
  out[0].text = QStringLiteral("new year");
  out[0].dayType = 32;
  dates->EventsOfDate(D(2016, 1, 1), out);
  ASSERT_EQ(Texts(out), (QStringList{"new year", "NEW YEAR (Poland, Ukraine)"}))
      << "nothing merges into records of an earlier call";
}

TEST_F(DatesEval, WeekendMovesComeLast)
{
  // Saturday 30 April 2016 becomes a working day, Monday 2 May a day off.
  dates->Settings().weekendMoves = {{D(2016, 4, 30), D(2016, 5, 2)}};
  const auto saturday = Events(D(2016, 4, 30));
  ASSERT_EQ(saturday.size(), 2u);
  EXPECT_EQ(saturday[0].text, u"Holy Saturday");
  EXPECT_EQ(saturday[1].dayType, 1);
  EXPECT_TRUE(saturday[1].text.startsWith(u"Weekday day. Moved from "));
  EXPECT_EQ(dates->DayFlags(D(2016, 4, 30), emCalendar), 64 | 1);
  EXPECT_EQ(dates->DayFlags(D(2016, 5, 2), emCalendar), 2);
}

class FakePlugins final : public IPluginDates {
public:
  void DateContent(TDateTime date, std::uint8_t mode, std::vector<TEventRecord>& out) const override
  {
    asked.push_back(date);
    TEventRecord r;
    r.text = QStringLiteral("Full moon");
    r.dayType = 2048;
    r.mode = mode & emCalendar;
    out.push_back(r);
  }
  bool CellFontPresent(TDateTime date) const override { return date == D(2016, 5, 22); }
  mutable std::vector<TDateTime> asked;
};

TEST_F(DatesEval, PluginDatesAtTheirKindsPlace)
{
  EXPECT_EQ(dates->DayFlags(D(2016, 5, 22), emCalendar), 2) << "nothing plugged in: a plain Sunday";
  FakePlugins plugins;
  dates->SetPluginDates(&plugins);
  dates->Settings().commonPriority = {7, 0, 1, 2, 3, 4, 5, 6};
  const auto events = Events(D(2016, 5, 1));
  ASSERT_EQ(Texts(events), (QStringList{"Full moon", "Labour Day", "Spring Day", "Easter", "Picnic"}));
  EXPECT_EQ(events[0].mode, 2);
  EXPECT_EQ(plugins.asked, std::vector<TDateTime>{D(2016, 5, 1)});

  EXPECT_EQ(dates->DayFlags(D(2016, 5, 22), emCalendar), 2048 | 2);
  dates->Settings().format.reset(ekPlugin);
  dates->Settings().marker.reset(ekPlugin);
  EXPECT_EQ(dates->DayFlags(D(2016, 5, 22), emCalendar), 2);
  EXPECT_EQ(TextsOf(D(2016, 5, 1)).size(), 5) << "plug-in content does not depend on the switches";
}

// Days on which no section lists anything skip the walk over kinds and sets; a
// day must never be skipped when any selected set has an occurrence on it.
TEST_F(DatesEval, EveryDayWithAnOccurrenceIsEvaluatedAndNoOtherHasOne)
{
  // From the three files: New Year, the leap day (note and birthday), the trip
  // of 10 to 14 March, Catholic Easter, Holy Saturday and Orthodox Easter with
  // Labour Day and the picnic, Constitution Day. 7 January has an empty entry.
  const std::vector<TDateTime> expected = {D(2016, 1, 1),  D(2016, 2, 29), D(2016, 3, 10), D(2016, 3, 11),
                                           D(2016, 3, 12), D(2016, 3, 13), D(2016, 3, 14), D(2016, 3, 27),
                                           D(2016, 4, 30), D(2016, 5, 1),  D(2016, 5, 3)};
  dates->Settings().today = D(2015, 6, 1); // no "today" record in the year swept
  std::vector<TDateTime> found;
  for (TDateTime d = D(2016, 1, 1); d <= D(2016, 12, 31); ++d)
    if (!Events(d).empty())
      found.push_back(d);
  EXPECT_EQ(found, expected);

  // The same days again after another year was evaluated in between, and with the
  // personal set alone.
  EXPECT_TRUE(Events(D(2017, 3, 12)).empty());
  EXPECT_EQ(TextsOf(D(2016, 5, 1)), (QStringList{"Labour Day", "Spring Day", "Easter", "Picnic"}));
  for (const char* name : {"Poland", "Ukraine"})
    dates->SelectSet(TSetType::Common, dates->Catalogue(TSetType::Common).at(QString::fromLatin1(name)),
                     false);
  EXPECT_EQ(TextsOf(D(2016, 5, 1)), QStringList{"Picnic"});
  EXPECT_TRUE(Events(D(2016, 5, 3)).empty()) << "a set unselected since must not be listed";
  EXPECT_TRUE(Events(D(2016, 1, 1)).empty());
}

TEST_F(DatesEval, QuietDaysStillHaveTodayPlugInsAndWeekendMoves)
{
  const TDateTime quiet = D(2016, 8, 3);
  ASSERT_TRUE(Events(quiet).empty());

  dates->Settings().today = quiet;
  const auto today = Events(quiet);
  ASSERT_EQ(today.size(), 1u);
  EXPECT_EQ(today[0].dayType, 16);

  dates->Settings().today = D(2016, 3, 12);
  FakePlugins plugins;
  dates->SetPluginDates(&plugins);
  EXPECT_EQ(TextsOf(quiet), QStringList{"Full moon"});
  EXPECT_EQ(plugins.asked, std::vector<TDateTime>{quiet});
  dates->SetPluginDates(nullptr);

  // Saturday 6 August becomes a working day for Wednesday 3 August.
  dates->Settings().weekendMoves = {{D(2016, 8, 6), quiet}};
  const auto moved = Events(quiet);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].dayType, 2);
  EXPECT_EQ(Events(D(2016, 8, 6)).size(), 1u);
}

TEST_F(DatesEval, DayFlags)
{
  struct TCase {
    const char* name;
    TDateTime date;
    std::uint16_t flags;
  };
  const std::vector<TCase> cases = {
      {"New Year, a Friday", D(2016, 1, 1), 32 | 1},
      {"an entry without text still marks the day", D(2016, 1, 7), 128 | 1},
      {"Labour Day and Easter on a Sunday, a personal event", D(2016, 5, 1), 32 | 64 | 256 | 2},
      {"today inside the trip", D(2016, 3, 12), 16 | 256 | 2},
      {"a trip day shown in the calendar", D(2016, 3, 11), 256 | 1},
      {"leap day: note and birthday", D(2016, 2, 29), 256 | 512 | 1},
      {"a quiet Wednesday", D(2016, 8, 3), 1},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(dates->DayFlags(c.date, emCalendar), c.flags) << c.name;
  // Without the calendar bit the trip shows on today's date only.
  EXPECT_EQ(dates->DayFlags(D(2016, 3, 11), emList), 1);

  dates->Settings().format.reset(ekPublicHoliday);
  EXPECT_EQ(dates->DayFlags(D(2016, 1, 1), emCalendar), 32 | 1) << "the marker switch alone is enough";
  dates->Settings().marker.reset(ekPublicHoliday);
  EXPECT_EQ(dates->DayFlags(D(2016, 1, 1), emCalendar), 1);
}

// The whole path from the key in a file to the days of a year: the yearly period
// from 29 February to 3 March starts on the 28th in common years.
TEST(DatesEvalLeapDay, YearlyPeriodWithAnEndDateRunsFrom28FebruaryInCommonYears)
{
  test::TTempFolder folder;
  folder.Write(QStringLiteral("leap.cdt"),
               "[DatesInfo]\nName=Leap\n[National]\nPED.1.0.29.02.2000.0.1.03.03.2000=Leap week\n");
  struct TCase {
    int year;
    TDateTime first, last;
  };
  const std::vector<TCase> cases = {
      {2016, D(2016, 2, 29), D(2016, 3, 3)},
      {2017, D(2017, 2, 28), D(2017, 3, 3)},
      {2100, D(2100, 2, 28), D(2100, 3, 3)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.year);
    TEngineSettings settings;
    settings.displayedYear = c.year;
    settings.today = D(c.year, 8, 1);
    TDates dates(settings, TCatalogueSource{folder.Folder(), [](TSetType, const QString&) { return true; }});
    dates.Rescan(true, false);
    std::vector<TDateTime> found;
    for (TDateTime d = D(c.year, 2, 20); d <= D(c.year, 3, 10); ++d) {
      std::vector<TEventRecord> out;
      dates.EventsOfDate(d, out);
      if (!out.empty() && out[0].text == u"Leap week")
        found.push_back(d);
    }
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), c.first);
    EXPECT_EQ(found.back(), c.last);
    EXPECT_EQ(found.size(), static_cast<std::size_t>(c.last - c.first) + 1);
  }
}

} // namespace
} // namespace orv
