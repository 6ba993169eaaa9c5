#include "engine/weekend.h"

#include "engine/displaytexts.h"
#include "engine/eventkinds.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

std::string S(const QString& text)
{
  return text.toStdString();
}

TDisplayTextSettings EnUsTexts()
{
  TDisplayTextSettings texts;
  texts.locale = QLocale(QLocale::English, QLocale::UnitedStates);
  return texts;
}

// 7 May 2016 is a Saturday, 9 May 2016 the following Monday.
const TDateTime kSat7May = EncodeDate(2016, 5, 7);
const TDateTime kSun8May = EncodeDate(2016, 5, 8);
const TDateTime kMon9May = EncodeDate(2016, 5, 9);
const TMoveWeekendItem kSatToMon{kSat7May, kMon9May};

TWeekendSet WeekendOf(std::initializer_list<int> isoWeekdays)
{
  TWeekendSet set;
  for (int weekday : isoWeekdays)
    set.set(static_cast<std::size_t>(weekday - 1));
  return set;
}

// ---------------------------------------------------------------- day types

TEST(WeekendType, DefaultWeekendWithoutMoves)
{
  EXPECT_EQ(DefaultWeekendSet(), WeekendOf({6, 7}));
  // Monday 2 May .. Sunday 8 May 2016.
  const int expected[7] = {1, 1, 1, 1, 1, 2, 2};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(WeekendType(EncodeDate(2016, 5, 2 + i), DefaultWeekendSet(), {}), expected[i]) << i;
}

TEST(WeekendType, EveryWeekHasAsManyDaysOffAsTheSetHas)
{
  const TWeekendSet sets[] = {DefaultWeekendSet(), WeekendOf({5, 6}), WeekendOf({7}), TWeekendSet{},
                              ~TWeekendSet{}};
  for (const TWeekendSet& set : sets) {
    for (TDateTime week = EncodeDate(1999, 12, 27); week < EncodeDate(2031, 1, 1); week += 7) {
      int daysOff = 0;
      for (int i = 0; i < 7; ++i)
        daysOff += WeekendType(week + i, set, {}) == kDayOff ? 1 : 0;
      ASSERT_EQ(daysOff, static_cast<int>(set.count())) << set.to_string() << " week " << week;
    }
  }
}

TEST(WeekendType, MoveMakesTheWeekendDayWorkAndTheReplacedDayFree)
{
  const TMoveWeekendItem moves[] = {kSatToMon};
  EXPECT_EQ(WeekendType(kSat7May, DefaultWeekendSet(), moves), kWorkingDay);
  EXPECT_EQ(WeekendType(kSun8May, DefaultWeekendSet(), moves), kDayOff);
  EXPECT_EQ(WeekendType(kMon9May, DefaultWeekendSet(), moves), kDayOff);
  EXPECT_EQ(WeekendType(kMon9May + 1, DefaultWeekendSet(), moves), kWorkingDay);
  EXPECT_EQ(WeekendType(kSat7May + 7, DefaultWeekendSet(), moves), kDayOff); // only that Saturday
}

TEST(WeekendType, FridayAndSaturdayWeekendMakesSundaysWork)
{
  const TWeekendSet friSat = WeekendOf({5, 6});
  const TDateTime sunday = EncodeDate(2016, 5, 15);
  const TMoveWeekendItem moves[] = {{EncodeDate(2016, 5, 13), sunday}}; // a Friday onto that Sunday
  for (TDateTime sun = kSun8May; sun < kSun8May + 7 * 52; sun += 7)
    EXPECT_EQ(WeekendType(sun, friSat, moves), sun == sunday ? kDayOff : kWorkingDay) << sun;
  EXPECT_EQ(WeekendType(EncodeDate(2016, 5, 13), friSat, moves), kWorkingDay);
  EXPECT_EQ(WeekendType(EncodeDate(2016, 5, 14), friSat, moves), kDayOff);
}

TEST(WeekendType, TheFirstMoveOnADateDecides)
{
  // Only a hand-edited file gets here: the to date of one move is the from date of the next.
  const TMoveWeekendItem moves[] = {{kSun8May, kMon9May}, {kMon9May, kMon9May + 1}};
  EXPECT_EQ(WeekendType(kMon9May, DefaultWeekendSet(), moves), kDayOff);
  const TMoveWeekendItem reversed[] = {moves[1], moves[0]};
  EXPECT_EQ(WeekendType(kMon9May, DefaultWeekendSet(), reversed), kWorkingDay);
}

TEST(WeekendType, TimeOfDayIsIgnored)
{
  const TMoveWeekendItem moves[] = {kSatToMon};
  EXPECT_EQ(WeekendType(kSat7May + 0.75, DefaultWeekendSet(), moves), kWorkingDay);
}

// ---------------------------------------------------------------- occurrences

TEST(MoveOccurrences, SaturdayMovedToMonday)
{
  const TDisplayTextSettings texts = EnUsTexts();
  const TMoveWeekendItem moves[] = {kSatToMon};

  std::vector<TEventRecord> saturday;
  MoveOccurrences(kSat7May, moves, texts, saturday);
  ASSERT_EQ(saturday.size(), 1u);
  EXPECT_EQ(S(saturday[0].text), "Weekday day. Moved from 5/9/16");
  EXPECT_EQ(saturday[0].dayType, DayTypeFlagOfKind(ekWorkingDayMove));
  EXPECT_EQ(saturday[0].dayType, 1);
  EXPECT_EQ(saturday[0].mode, emList | emCalendar);
  EXPECT_TRUE(saturday[0].key.isEmpty());
  EXPECT_TRUE(saturday[0].sources.empty());

  std::vector<TEventRecord> monday;
  MoveOccurrences(kMon9May, moves, texts, monday);
  ASSERT_EQ(monday.size(), 1u);
  EXPECT_EQ(S(monday[0].text), "Weekend day. Moved from 5/7/16");
  EXPECT_EQ(monday[0].dayType, DayTypeFlagOfKind(ekDayOffMove));
  EXPECT_EQ(monday[0].dayType, 2);
  EXPECT_EQ(monday[0].mode, emList | emCalendar);

  std::vector<TEventRecord> sunday;
  MoveOccurrences(kSun8May, moves, texts, sunday);
  EXPECT_TRUE(sunday.empty());
}

TEST(MoveOccurrences, AppendsAfterExistingOccurrencesOnePerMove)
{
  const TDisplayTextSettings texts = EnUsTexts();
  const TMoveWeekendItem moves[] = {{kSun8May, kMon9May}, {kMon9May, kMon9May + 1}};
  std::vector<TEventRecord> out(1);
  out[0].text = QStringLiteral("Holiday");
  MoveOccurrences(kMon9May, moves, texts, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(S(out[0].text), "Holiday");
  EXPECT_EQ(S(out[1].text), "Weekend day. Moved from 5/8/16");
  EXPECT_EQ(S(out[2].text), "Weekday day. Moved from 5/10/16");
}

TEST(MoveOccurrences, TextsFollowTheLanguageAndTheLocale)
{
  TDisplayTextSettings texts = EnUsTexts();
  texts.locale = QLocale(QLocale::German, QLocale::Germany);
  struct Case {
    const char* name;
    const char* tmpl;
    const char* expected;
  };
  const Case cases[] = {
      {"%0 is the date", "Arbeitstag statt %0", "Arbeitstag statt 09.05.16"},
      {"%s is the date too", "%s (%0)", "09.05.16 (09.05.16)"},
      {"%% is a percent sign, other sequences vanish, blanks are trimmed", "100%% %1%x%", "100%"},
      {"a blank text adds nothing", "  %1 ", nullptr},
  };
  const TMoveWeekendItem moves[] = {kSatToMon};
  for (const Case& c : cases) {
    texts.movedToWorkingDay = QString::fromUtf8(c.tmpl);
    std::vector<TEventRecord> out;
    MoveOccurrences(kSat7May, moves, texts, out);
    if (!c.expected) {
      EXPECT_TRUE(out.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(out.size(), 1u) << c.name;
    EXPECT_EQ(S(out[0].text), c.expected) << c.name;
    EXPECT_EQ(S(MoveOccurrenceText(kSatToMon, false, texts)), c.expected) << c.name;
  }
}

// ---------------------------------------------------------------- stored values

TEST(MoveWeekendValue, Parse)
{
  struct Case {
    const char* value;
    std::optional<TMoveWeekendItem> expected;
  };
  const TMoveWeekendItem mayDay{EncodeDate(2010, 5, 1), EncodeDate(2010, 5, 8)};
  const Case cases[] = {
      {"01.05.2010.08.05.2010", mayDay},
      {"1.5.2010.8.5.2010", mayDay},
      {" 01 . 05 . 2010 . 08 . 05 . 2010 ", mayDay},
      {"29.02.2016.01.03.2016", TMoveWeekendItem{EncodeDate(2016, 2, 29), EncodeDate(2016, 3, 1)}},
      {"01.05.2010.08.05", std::nullopt},        // five parts
      {"01.05.2010.08.05.2010.1", std::nullopt}, // seven parts
      {"01.05.2010.08.05.2010.", std::nullopt},  // an empty seventh part
      {"01.05.2010..08.05.2010", std::nullopt},  // seven parts, one empty
      {"01.05.2010.0x8.05.2010", std::nullopt},  // not decimal
      {"01.05.2010.8th.05.2010", std::nullopt},  // not a number
      {"31.04.2010.08.05.2010", std::nullopt},   // 31 April
      {"29.02.2015.02.03.2015", std::nullopt},   // 29 February of a common year
      {"01.05.0.08.05.2010", std::nullopt},      // year 0
      {"01.05.2010.08.13.2010", std::nullopt},   // month 13
      {"", std::nullopt},
      {"01/05/2010/08/05/2010", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseMoveWeekendValue(QString::fromUtf8(c.value)), c.expected) << c.value;
}

TEST(MoveWeekendValue, FormatPadsAndRoundTrips)
{
  EXPECT_EQ(S(FormatMoveWeekendValue({EncodeDate(2010, 5, 1), EncodeDate(2010, 5, 8)})),
            "01.05.2010.08.05.2010");
  EXPECT_EQ(S(FormatMoveWeekendValue({EncodeDate(5, 1, 2), EncodeDate(9999, 12, 31)})),
            "02.01.0005.31.12.9999");
  for (TDateTime from = EncodeDate(1995, 1, 1); from < EncodeDate(2035, 1, 1); from += 13) {
    const TMoveWeekendItem move{from, from + 2};
    ASSERT_EQ(ParseMoveWeekendValue(FormatMoveWeekendValue(move)), move) << from;
  }
}

TEST(MoveWeekendValues, BadValuesAndDuplicatesAreSkipped)
{
  const QStringList values = {
      QStringLiteral("01.05.2010.08.05.2010"), // taken
      QStringLiteral("01.05.2010.15.05.2010"), // the same first date: dropped
      QStringLiteral("02.05.2010.08.05"),      // five parts: dropped
      QStringLiteral("22.05.2010.08.05.2010"), // the same second date: dropped
      QStringLiteral("31.04.2010.03.05.2010"), // no such date: dropped
      QStringLiteral("22.05.2010.24.05.2010"), // taken: its first date was only used by dropped entries
      QStringLiteral(
          "08.05.2010.01.05.2010"), // taken: dates are compared first with first, second with second
  };
  const TWeekendMoves moves = ParseMoveWeekendValues(values);
  const TWeekendMoves expected = {
      {EncodeDate(2010, 5, 1), EncodeDate(2010, 5, 8)},
      {EncodeDate(2010, 5, 22), EncodeDate(2010, 5, 24)},
      {EncodeDate(2010, 5, 8), EncodeDate(2010, 5, 1)},
  };
  EXPECT_EQ(moves, expected);
  EXPECT_EQ(FormatMoveWeekendValues(moves),
            (QStringList{QStringLiteral("01.05.2010.08.05.2010"), QStringLiteral("22.05.2010.24.05.2010"),
                         QStringLiteral("08.05.2010.01.05.2010")}));
  EXPECT_TRUE(ParseMoveWeekendValues({}).empty());
}

TEST(MoveWeekendValues, AddRefusesADateAlreadyMoved)
{
  TWeekendMoves moves;
  EXPECT_TRUE(AddWeekendMove(moves, kSatToMon));
  EXPECT_FALSE(AddWeekendMove(moves, {kSat7May, kMon9May + 1}));
  EXPECT_FALSE(AddWeekendMove(moves, {kSun8May, kMon9May}));
  EXPECT_TRUE(AddWeekendMove(moves, {kSun8May, kMon9May + 1}));
  EXPECT_EQ(moves.size(), 2u);
}

} // namespace
} // namespace orv
