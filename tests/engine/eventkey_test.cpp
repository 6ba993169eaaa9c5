// Rule keys built from the event editor's values and parsed back into them.
// Expected keys are written out by hand from the file format; the shipped sets
// supply every key shape that exists in real data.

#include "engine/eventkey.h"
#include "engine/eventkinds.h"
#include "engine/setfile.h"
#include "samerules.h"
#include "support/shippedsets.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>

namespace orv {
namespace {

// Turns a calendar date into the editor's starting values through EncodeDate and PresetEvent.
// Every test builds from such a preset and parses back against one, so any field a key does not
// spell keeps the preset's value.
TOVEvent Preset(int year, int month, int day)
{
  return PresetEvent(EncodeDate(year, month, day));
}

// One round-trip row: a hand-written key, and a setter that puts the values making it onto a copy
// of the preset. `note` picks note mode for both BuildEventKey and ParseEventKey.
struct TRoundTrip {
  const char* name;
  const char* key;
  std::function<void(TOVEvent&)> set; // the values that make `key`, onto a preset of 10 March 2016
  // Left false except in the two note rows at the end of the table.
  bool note = false;
};

// Fields a setter leaves alone stay at the preset of 10 March 2016, so the key spells those too.
// In "periodical monthly to the end of the month" no end is set, and the key ends in the preset's
// 10.03.2016.
const TRoundTrip kRoundTrips[] = {
    {"simple", "05.11", [](TOVEvent& e) { e.form = TDateForm::Simple, e.day = 5, e.month = 11; }},
    {"simple 29 February", "29.02", [](TOVEvent& e) { e.form = TDateForm::Simple, e.day = 29, e.month = 2; }},
    {"second Sunday from the end of every month", "WDM.7.-2.00.0",
     [](TOVEvent& e) {
       // Order {2, true} counts from the month's end and is written -2. Month 0 is written 00, and
       // the last field 0 is the full-weeks flag left off.
       e.form = TDateForm::WeekdayOfMonth, e.wdmWeekday = 7, e.wdmOrder = {2, true}, e.wdmMonth = 0;
     }},
    {"Monday of the first full week of May", "WDM.1.1.05.1",
     [](TOVEvent& e) {
       // The full-weeks flag is the only change from a plain WDM key here, and it shows as the
       // trailing 1.
       e.form = TDateForm::WeekdayOfMonth, e.wdmWeekday = 1, e.wdmOrder = {1, false}, e.wdmMonth = 5,
       e.wdmFullWeeks = true;
     }},
    {"a week before Orthodox Easter", "ROE.-7",
     [](TOVEvent& e) { e.form = TDateForm::OrthodoxEaster, e.easterDays = 7, e.easterBefore = true; }},
    {"Pentecost after Catholic Easter", "RCE.49",
     [](TOVEvent& e) { e.form = TDateForm::CatholicEaster, e.easterDays = 49; }},
    {"celebration with a format", "PDC.29.02.1980.3",
     [](TOVEvent& e) {
       e.form = TDateForm::Celebration, e.day = 29, e.month = 2, e.year = 1980, e.celebrationFormat = 3;
     }},
    {"every second day of 2016", "CD.2.01.01.2016.31.12.2016.1.0.0",
     [](TOVEvent& e) {
       // Period 2 from 1 January, ending 31.12.2016. The last three fields are the end flag 1,
       // unit 0 and weekday mask 0.
       e.form = TDateForm::Recurring, e.period = 2, e.startDay = 1, e.startMonth = 1, e.unit = 0,
       e.weekdayMask = 0, e.hasEnd = true, e.endYear = 2016;
     }},
    {"weekly on Monday, Wednesday and Friday without end", "CD.1.04.01.2016.31.12.9999.0.1.21",
     [](TOVEvent& e) {
       // No end is wanted, so the end is written as 31.12.9999 and the end flag as 0. The mask is
       // 1 + 4 + 16 = 21, matching the row's Monday, Wednesday and Friday.
       e.form = TDateForm::Recurring, e.startDay = 4, e.startMonth = 1, e.unit = 1,
       e.weekdayMask = 1 | 4 | 16;
     }},
    {"every two days from the first Monday of January", "CD.WDM.2.1.1.01.0.2016.31.12.2016.1.0.0",
     [](TOVEvent& e) {
       // Order {1, false} is written 1. The start year 2016 follows the month field and the 0
       // after it.
       e.form = TDateForm::RecurringWeekday, e.period = 2, e.cdwWeekday = 1, e.cdwOrder = {1, false},
       e.cdwMonth = 1, e.cdwYear = 2016, e.hasEnd = true, e.endYear = 2016, e.unit = 0, e.weekdayMask = 0;
     }},
    {"yearly from the last Friday of June", "CD.WDM.1.5.-1.06.0.2005.31.12.9999.0.3.127",
     [](TOVEvent& e) {
       // Order {1, true} is written -1. The unit is left at the preset's, which the key shows as
       // 3, and the mask 127 sets all seven weekday bits.
       e.form = TDateForm::RecurringWeekday, e.cdwWeekday = 5, e.cdwOrder = {1, true}, e.cdwMonth = 6,
       e.cdwYear = 2005, e.weekdayMask = 127;
     }},
    {"periodical once, three days, every flag", "PED.0.3.22.09.2022.30.0.22.09.2022",
     [](TOVEvent& e) {
       // With duration kind 0 the end fields equal the start, because the full form repeats the
       // start there.
       e.form = TDateForm::Periodical, e.duration = 3, e.pedDay = e.pedEndDay = 22,
       e.pedMonth = e.pedEndMonth = 9, e.pedYear = e.pedEndYear = 2022, e.listDisplay = 2,
       e.calendarEveryDay = true, e.applyFormats = true, e.reverseCount = true;
     }},
    {"periodical yearly up to an end date", "PED.1.1.28.02.2016.1.1.03.03.2016",
     [](TOVEvent& e) {
       // From 28.02.2016 up to 03.03.2016. In a leap year that span passes 29 February.
       e.form = TDateForm::Periodical, e.repeat = 1, e.durationKind = 1, e.pedDay = 28, e.pedMonth = 2,
       e.pedEndDay = 3, e.pedEndMonth = 3, e.pedYear = e.pedEndYear = 2016, e.listDisplay = 1;
     }},
    {"periodical monthly to the end of the month", "PED.2.1.25.01.2016.0.2.10.03.2016",
     [](TOVEvent& e) {
       e.form = TDateForm::Periodical, e.repeat = 2, e.durationKind = 2, e.pedDay = 25, e.pedMonth = 1;
     }},
    {"every Friday the 13th", "PD.5.13",
     [](TOVEvent& e) { e.form = TDateForm::DayOfMonth, e.pdWeekday = 5, e.pdDay = 13; }},
    {"the 256th day of the year", "PD.256",
     [](TOVEvent& e) { e.form = TDateForm::DayOfYear, e.dayOfYear = 256; }},
    {"Julian Christmas", "JCD.25.12",
     [](TOVEvent& e) { e.form = TDateForm::Julian, e.day = 25, e.month = 12; }},
    {"New Year moved off the weekend", "MDS.01.01.6.7.1.1.1",
     [](TOVEvent& e) {
       // The four values of move1 are written in order after the date. onlyWhenMoved is the
       // trailing 1.
       e.form = TDateForm::MovableSingle, e.movMonth = 1, e.movDay = 1, e.move1 = {6, 7, 1, 1},
       e.onlyWhenMoved = true;
     }},
    {"Christmas with two moves", "MDD.25.12.6.6.1.1.7.7.2.1.1",
     [](TOVEvent& e) {
       // move1's four fields come before move2's, and onlyWhenMoved is written once, at the end.
       e.form = TDateForm::MovableDouble, e.movDay = 25, e.movMonth = 12, e.move1 = {6, 6, 1, 1},
       e.move2 = {7, 7, 2, 1}, e.onlyWhenMoved = true;
     }},
    {"moved to a weekday of the next year's January", "MDR.WDM.24.12.7.-1.01.1.2.1",
     [](TOVEvent& e) {
       // Order {1, true} is written -1 and the target order {2, false} is written 2. The year
       // shift of 1 is the last field.
       e.form = TDateForm::MovableRelative, e.mdrDay = 24, e.mdrMonth = 12, e.mdrWeekday = 7,
       e.mdrOrder = {1, true}, e.mdrTargetMonth = 1, e.mdrTargetWeekday = 1, e.mdrTargetOrder = {2, false},
       e.mdrYearShift = 1;
     }},
    {"note", "24.12.2016",
     [](TOVEvent& e) { e.form = TDateForm::Recurring, e.startDay = 24, e.startMonth = 12; }, true},
    {"note repeated every year", "CD.1.24.12.2016.31.12.9999.0.3.16",
     [](TOVEvent& e) {
       // With repeatNote the note is built as a yearly CD key rather than a dated note.
       e.form = TDateForm::Recurring, e.repeatNote = true, e.startDay = 24, e.startMonth = 12,
       e.weekdayMask = 16;
     },
     true},
};

TEST(EventKeyTest, EveryFormBuildsItsKeyAndParsesBackIntoTheSameValues)
{
  const TOVEvent preset = Preset(2016, 3, 10);
  for (const TRoundTrip& row : kRoundTrips) {
    SCOPED_TRACE(row.name);
    // A fresh copy per row, so one row's setter cannot leak into the next row or into the parse
    // baseline.
    TOVEvent e = preset;
    row.set(e);
    const TBuiltKey built = BuildEventKey(e, row.note);
    EXPECT_EQ(built.refusal, TKeyRefusal::None);
    EXPECT_EQ(built.key, QString::fromLatin1(row.key));
    bool parsed = false;
    // Parsing starts from the same preset, so the full == compares every field, including those
    // the key does not carry.
    const TOVEvent back = ParseEventKey(QString::fromLatin1(row.key), row.note, preset, &parsed);
    EXPECT_TRUE(parsed);
    EXPECT_TRUE(back == e) << "the parsed values differ from the ones that built the key";
  }
}

TEST(EventKeyTest, EveryFormOfTheListIsCovered)
{
  std::set<TDateForm> forms;
  const TOVEvent preset = Preset(2016, 3, 10);
  // Note rows are skipped because they use the Recurring form too. Counting them would hide a form
  // missing from the table.
  for (const TRoundTrip& row : kRoundTrips)
    if (!row.note) {
      TOVEvent e = preset;
      row.set(e);
      forms.insert(e.form);
    }
  EXPECT_EQ(forms.size(), static_cast<std::size_t>(kDateFormCount));
}

// Zero days with easterBefore set must still be written as 0, never as -0.
TEST(EventKeyTest, EasterZeroDaysBeforeIsEaster)
{
  TOVEvent e = Preset(2016, 3, 10);
  e.form = TDateForm::OrthodoxEaster;
  e.easterDays = 0;
  e.easterBefore = true;
  EXPECT_EQ(BuildEventKey(e, false).key, QStringLiteral("ROE.0"));
  e.form = TDateForm::CatholicEaster;
  EXPECT_EQ(BuildEventKey(e, false).key, QStringLiteral("RCE.0"));
}

TEST(EventKeyTest, PresetComesFromTheDate)
{
  // 31 March 2016 was a Thursday, the fifth of its month, day 91 of the year.
  const TOVEvent e = Preset(2016, 3, 31);
  EXPECT_EQ(BuildEventKey(e, false).key, QStringLiteral("31.03"));
  // In note mode the preset date is written with its year.
  EXPECT_EQ(BuildEventKey(e, true).key, QStringLiteral("31.03.2016"));
  EXPECT_EQ(e.wdmWeekday, 4);
  EXPECT_EQ(e.wdmOrder, (TWeekOrder{5, false}));
  EXPECT_EQ(e.dayOfYear, 91);
  EXPECT_EQ(e.weekdayMask, 8);
  EXPECT_EQ(e.easterDays, 0);
  EXPECT_FALSE(e.easterBefore);
}

struct TRefusal {
  const char* name;
  std::function<void(TOVEvent&)> set;
  TKeyRefusal expected;
  bool note = false;
};

// Each row changes the 10 March 2016 preset through its setter and names the refusal that
// BuildEventKey must report.
TEST(EventKeyTest, BuildingRefuses)
{
  const TRefusal rows[] = {
      {"recurring end a day before the start",
       [](TOVEvent& e) {
         e.form = TDateForm::Recurring, e.startDay = 2, e.startMonth = 1, e.startYear = 2016, e.hasEnd = true,
         e.endDay = 1, e.endMonth = 1, e.endYear = 2016;
       },
       TKeyRefusal::EndBeforeStart},
      {"recurring end before the start but no end wanted",
       [](TOVEvent& e) {
         e.form = TDateForm::Recurring, e.startDay = 2, e.startMonth = 1, e.startYear = 2016,
         e.hasEnd = false, e.endDay = 1, e.endMonth = 1, e.endYear = 2016;
       },
       TKeyRefusal::None},
      {"repeated note ending before it starts",
       [](TOVEvent& e) { e.repeatNote = true, e.startYear = 2017, e.hasEnd = true, e.endYear = 2016; },
       TKeyRefusal::EndBeforeStart, true},
      {"fifth Monday of February 2015",
       [](TOVEvent& e) {
         // February 2015 starts on a Sunday, so its Mondays are 2, 9, 16 and 23, only four. In
         // 2016 it starts on a Monday, giving 1, 8, 15, 22 and 29.
         e.form = TDateForm::RecurringWeekday, e.cdwWeekday = 1, e.cdwOrder = {5, false}, e.cdwMonth = 2,
         e.cdwYear = 2015;
       },
       TKeyRefusal::StartDoesNotExist},
      {"fifth Monday of February 2016 exists",
       [](TOVEvent& e) {
         e.form = TDateForm::RecurringWeekday, e.cdwWeekday = 1, e.cdwOrder = {5, false}, e.cdwMonth = 2,
         e.cdwYear = 2016;
       },
       TKeyRefusal::None},
      {"periodical once up to an earlier end date",
       [](TOVEvent& e) { e.form = TDateForm::Periodical, e.durationKind = 1, e.pedDay = 5, e.pedEndDay = 4; },
       TKeyRefusal::EndBeforeStart},
      {"periodical yearly up to an earlier end date spans the new year",
       [](TOVEvent& e) {
         // A yearly period may end on an earlier day and month, since it runs on into the next
         // year.
         e.form = TDateForm::Periodical, e.repeat = 1, e.durationKind = 1, e.pedDay = 5, e.pedEndDay = 4;
       },
       TKeyRefusal::None},
      {"periodical without a list display option",
       [](TOVEvent& e) { e.form = TDateForm::Periodical, e.listDisplay = -1; }, TKeyRefusal::Silent},
      {"celebration in year 0", [](TOVEvent& e) { e.form = TDateForm::Celebration, e.year = 0; },
       TKeyRefusal::Silent},
      {"recurring end in year 10000", [](TOVEvent& e) { e.form = TDateForm::Recurring, e.endYear = 10000; },
       TKeyRefusal::Silent},
      {"day 367 of the year", [](TOVEvent& e) { e.form = TDateForm::DayOfYear, e.dayOfYear = 367; },
       TKeyRefusal::Silent},
      {"31 April", [](TOVEvent& e) { e.form = TDateForm::Simple, e.day = 31, e.month = 4; },
       TKeyRefusal::Silent},
      {"29 February of a common year",
       [](TOVEvent& e) { e.form = TDateForm::Celebration, e.day = 29, e.month = 2, e.year = 2015; },
       TKeyRefusal::Silent},
      {"note on 29 February 2015", [](TOVEvent& e) { e.startDay = 29, e.startMonth = 2, e.startYear = 2015; },
       TKeyRefusal::Silent, true},
  };
  for (const TRefusal& row : rows) {
    SCOPED_TRACE(row.name);
    TOVEvent e = Preset(2016, 3, 10);
    row.set(e);
    const TBuiltKey built = BuildEventKey(e, row.note);
    EXPECT_EQ(built.refusal, row.expected);
    // The key is empty exactly when a refusal is reported, Silent included, and is filled only for
    // None.
    EXPECT_EQ(built.key.isEmpty(), row.expected != TKeyRefusal::None) << built.key.toStdString();
  }
}

TEST(EventKeyTest, ParsingClampsAndKeepsThePresetForWhatIsNotANumber)
{
  const TOVEvent preset = Preset(2016, 3, 10); // a Thursday
  bool parsed = false;
  // Out-of-range numbers are clamped: weekday 9 becomes 7 and month 13 becomes 12.
  TOVEvent e = ParseEventKey(u"WDM.9.0.13.1", false, preset, &parsed);
  EXPECT_TRUE(parsed);
  EXPECT_EQ(e.form, TDateForm::WeekdayOfMonth);
  EXPECT_EQ(e.wdmWeekday, 7);
  EXPECT_EQ(e.wdmOrder, (TWeekOrder{1, false})); // order 0 reads as 1
  EXPECT_EQ(e.wdmMonth, 12);

  e = ParseEventKey(u"WDM.x.-6.05.0", false, preset, &parsed);
  EXPECT_EQ(e.wdmWeekday, 4);                   // the preset's
  EXPECT_EQ(e.wdmOrder, (TWeekOrder{5, true})); // the list offers five

  // Days before Easter are capped at 999, and the sign still sets easterBefore.
  e = ParseEventKey(u"ROE.-1500", false, preset, &parsed);
  EXPECT_EQ(e.easterDays, 999);
  EXPECT_TRUE(e.easterBefore);

  // Period 0 is raised to 1. The unit reads 0 here, not the preset's value.
  e = ParseEventKey(u"CD.0.01.01.2016.01.01.2017", false, preset, &parsed);
  EXPECT_EQ(e.period, 1);
  EXPECT_TRUE(e.hasEnd) << "a short recurring key always has an end";
  EXPECT_EQ(e.unit, 0);
}

TEST(EventKeyTest, KeysOfNoFormLeaveThePresetAsASimpleDate)
{
  const TOVEvent preset = Preset(2016, 3, 10);
  const struct {
    const char* key;
    bool note;
  } rows[] = {
      {"WDM.7.-1", false},   // the engine reads three fields; the editor needs the month
      {"24.12.2016", false}, // a note outside note mode
      {"05.11", true},       // a yearly date in note mode
      {"ROE.7", true},       // only notes and recurring keys in note mode
      {"PD.1.2.3", false},   // no PD form has four fields
      {"MDR.XYZ.1.1.1.1.1.1.1.0", false},
      {"Name", false},
      {"", false},
      {"CD.WDM.1.1.1.1.0.2016.31.12", false}, // a weekday start needs the whole end date
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    // Starts true, so the expectation below holds only if ParseEventKey itself writes false.
    bool parsed = true;
    const TOVEvent e = ParseEventKey(QString::fromLatin1(row.key), row.note, preset, &parsed);
    EXPECT_FALSE(parsed);
    EXPECT_TRUE(e == preset);
  }
}

// DayKeptInList keeps the chosen day when the new month has it, otherwise moves to that month's
// last day. Day 0 is raised to 1.
TEST(EventKeyTest, DayListKeepsItsSelection)
{
  EXPECT_EQ(DayKeptInList(31, DaysInMonth(2008, 2)), 29); // 31 then February: the last day offered
  EXPECT_EQ(DayKeptInList(31, DaysInMonth(2015, 2)), 28);
  EXPECT_EQ(DayKeptInList(30, 29), 29);
  EXPECT_EQ(DayKeptInList(31, 30), 30);
  EXPECT_EQ(DayKeptInList(15, 28), 15);
  EXPECT_EQ(DayKeptInList(0, 31), 1);
}

// KeySortDate places each key in 2008, which is a leap year, so 29.02 and PD.60 (31 + 29 = 60)
// both fall on 29 February. Keys that cannot be placed go to 31 December.
TEST(EventKeyTest, SortDateOfEachKeyForm)
{
  const struct {
    const char* key;
    QDate date; // in 2008 unless the key sorts after everything
  } rows[] = {
      {"01.03", {2008, 3, 1}},
      {"29.02", {2008, 2, 29}},
      {"24.12.2016", {2008, 12, 24}},
      {"PDC.15.03.1990.0", {2008, 3, 15}},
      {"CD.1.20.03.2016.31.12.9999.0.3.0", {2008, 3, 20}},
      {"PED.0.3.05.06.2012.0", {2008, 6, 5}},
      {"MDS.26.01.6.7.1.1.1", {2008, 1, 26}},
      {"MDR.WDM.24.12.7.-1.01.1.2.1", {2008, 12, 24}},
      {"WDM.7.-1.03.0", {2008, 3, 30}},                           // last Sunday of March 2008
      {"CD.WDM.1.7.2.11.0.1970.31.12.9999.0.3.0", {2008, 11, 9}}, // second Sunday of November 2008
      {"WDM.5.5.02.0", {2008, 2, 29}},                            // a fifth Friday in February 2008
      {"WDM.1.5.02.0", {2008, 12, 31}},                           // no fifth Monday: unplaced
      {"ROE.0", {2008, 5, 1}},                                    // Orthodox Easter 2016: 1 May
      {"RCE.-2", {2008, 3, 25}},                                  // Catholic Easter 2016: 27 March
      {"JCD.25.12", {2008, 1, 7}},
      {"PD.60", {2008, 2, 29}},
      {"PD.5.13", {2012, 12, 31}},
      {"31.04", {2008, 12, 31}},
      {"Name", {2008, 12, 31}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    // Decoded through TYmd into a QDate, so a failure prints a readable date.
    const TYmd d = DecodeDate(KeySortDate(QString::fromLatin1(row.key), 2016));
    EXPECT_EQ(QDate(d.year, d.month, d.day), row.date);
  }
}

/// The rules the engine makes of one key, with the key itself and the fields
/// evaluation never reads left out, so that two spellings of one rule compare equal.
TSetRules RulesOf(const QString& key)
{
  // One key in a [National] section with the text x, read by the same parser the engine uses for
  // set files.
  const TIniFile ini = TIniFile::FromText(QStringLiteral("[National]\r\n%1=x\r\n").arg(key));
  TSetRules rules;
  ParseSectionRules(ini, 1, 2020, rules);
  const auto blank = [](auto& records) {
    for (auto& r : records)
      r.key.clear();
  };
  blank(rules.weekdayOfMonth);
  blank(rules.recurring);
  blank(rules.periodical);
  blank(rules.movableSingle);
  blank(rules.movableDouble);
  blank(rules.movableRelative);
  blank(rules.celebration);
  // Evaluation reads a periodical end only up to an end date (duration kind 1);
  // the short form leaves it 0, the full form repeats the start there.
  for (TPeriodicalDateInfo& r : rules.periodical)
    if (r.durationKind != 1)
      r.endDay = r.endMonth = r.endYear = 0;
  return rules;
}

// Every key of every shipped set opens in the editor and, confirmed unchanged,
// gives the same key back, or a longer spelling of the same rule: the short
// forms of the file format (WDM without the full-weeks flag, PED and CD without
// their option fields) and months without a leading zero are written out in
// full. The engine must read both spellings into the same rules.
TEST(EventKeyTest, EveryShippedKeyParsesAndRebuilds)
{
  // Each key that comes back spelled differently is counted under its prefix and a reason. The
  // tally is printed after the scan.
  std::map<std::string, int> rewritten; // reason -> count
  int keys = 0;
  for (const QString& file : test::ShippedSetFiles()) {
    const auto opened = OpenSetFile(test::kShippedDatesFolder + u'/' + file);
    ASSERT_TRUE(opened) << file.toStdString();
    for (const QString& section : opened->ini.SectionNames()) {
      // The info and celebration-format sections are skipped, since only rule sections are opened
      // as events here.
      if (section.compare(QString::fromUtf16(kInfoSection), Qt::CaseInsensitive) == 0 ||
          section.compare(QString::fromUtf16(kCelebrationFormatsSection), Qt::CaseInsensitive) == 0)
        continue;
      // Only the Notes section, in any letter case, is parsed and rebuilt in note mode.
      const bool note = section.compare(u"Notes", Qt::CaseInsensitive) == 0;
      for (const QString& key : opened->ini.SectionKeys(section)) {
        SCOPED_TRACE(QStringLiteral("%1 [%2] %3").arg(file, section, key).toStdString());
        ++keys;
        bool parsed = false;
        const TOVEvent e = ParseEventKey(key, note, Preset(2020, 7, 15), &parsed);
        ASSERT_TRUE(parsed);
        const TBuiltKey rebuilt = BuildEventKey(e, note);
        ASSERT_EQ(rebuilt.refusal, TKeyRefusal::None);
        // An identical rebuild needs no further checks.
        if (rebuilt.key == key)
          continue;
        // Key-only keys are found by spelling: they must come back unchanged.
        ASSERT_TRUE(key.startsWith(u"WDM") || key.startsWith(u"CD") || key.startsWith(u"PED") ||
                    key.startsWith(u"MD") || key.startsWith(u"PDC"))
            << "rebuilt as " << rebuilt.key.toStdString();
        // Both spellings go through the engine. Each must give exactly one rule, and the two sets
        // of rules must match.
        const TSetRules original = RulesOf(key), again = RulesOf(rebuilt.key);
        EXPECT_EQ(original.Size(), 1u);
        test::ExpectSameRules(original, again);
        // Reparsing the rebuilt key from a different preset must give the same key again, so the
        // longer spelling is stable and does not depend on the preset.
        EXPECT_EQ(BuildEventKey(ParseEventKey(rebuilt.key, note, Preset(2000, 1, 1)), note).key, rebuilt.key);
        // More dot-separated fields means a short form was written in full; WDM.7.-1.03 becoming
        // WDM.7.-1.03.0 is one example. The same field count means only a leading zero was added.
        const bool longer = rebuilt.key.count(u'.') > key.count(u'.');
        ++rewritten[key.section(u'.', 0, 0).toStdString() +
                    (longer ? " short form written in full" : " number written with a leading zero")];
      }
    }
  }
  // Guards against a scan that finds no files or no sections and so passes without checking
  // anything.
  EXPECT_GT(keys, 2000);
  for (const auto& [reason, count] : rewritten)
    std::printf("rewritten: %-45s %d\n", reason.c_str(), count);
}

} // namespace
} // namespace orv
