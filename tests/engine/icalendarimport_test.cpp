/*
 * Tests how one iCalendar event becomes set-file rules. ReadICalendar parses text into a
 * TIcsCalendar. PlanIcsImport turns each event into a TImportItem, which holds rule keys with
 * their text or an unsaid reason. MergeIntoSet writes a plan into the sections of a TSetLines. The
 * table kFormCases pairs date and recurrence lines with the exact keys expected, and a second test
 * feeds each of those keys back through ParseSectionRules so the importer and the set reader must
 * agree on every key. Further tests cover moved instances, count limits at the year 9999, the
 * choice of text, escaping of set values and repeated merges.
 */
#include "engine/eventkinds.h"
#include "engine/icalendarimport.h"
#include "engine/sectionedit.h"
#include "engine/setfile.h"

#include <gtest/gtest.h>

namespace orv {

// Lets gtest show a failing rule as its kind, key and text; it sits in namespace orv so
// argument-dependent lookup finds it for TImportRule.
void PrintTo(const TImportRule& r, std::ostream* os)
{
  *os << "{" << r.kind << ", " << r.key.toStdString() << ", " << r.text.toStdString() << "}";
}

namespace {

/// A calendar of one event from its date lines, "DTSTART;VALUE=DATE:20250501" and so on.
TIcsCalendar OneEvent(const QByteArray& lines)
{
  // Every event gets the same UID and SUMMARY, so each expected rule's text is Case; the spliced
  // lines must end in CRLF themselves because END:VEVENT follows them directly.
  const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:case@test\r\n"
                          "SUMMARY:Case\r\n" +
                          lines + "END:VEVENT\r\nEND:VCALENDAR\r\n";
  return ReadICalendar(text, QTimeZone::utc());
}

// One row of the table: the event's date and rule lines, the exact rules expected in order, and a
// fragment the item's unsaid reason must contain.
struct FormCase {
  const char* name;
  QByteArray lines; // DTSTART, DTEND, RRULE, EXDATE
  std::vector<TImportRule> rules;
  const char* unsaid = ""; // a part of the reason; empty when everything is said
};

// Builds an expected personal-event rule carrying the table's fixed text Case.
TImportRule Personal(const char* key)
{
  return {ekPersonalEvent, QString::fromLatin1(key), QStringLiteral("Case")};
}
// Builds an expected dated note carrying the table's fixed text Case.
TImportRule Note(const char* key)
{
  return {ekNote, QString::fromLatin1(key), QStringLiteral("Case")};
}

// Expected keys are written out from the key shapes of the set-file format: CD is
// period, start day, month, year, end day, month, year, has end, unit (0 days,
// 1 weeks, 2 months, 3 years), weekday mask (Monday 1 ... Sunday 64); CD.WDM puts
// period, weekday, order, month, 0 and the year before the end; PED is repeat,
// days, start, flags, duration kind and an end that kind 0 does not read.
const FormCase kFormCases[] = {
    {"one day is a dated note", "DTSTART;VALUE=DATE:20250501\r\n", {Note("01.05.2025")}},
    {"three days are a periodical rule once",
     "DTSTART;VALUE=DATE:20250501\r\nDTEND;VALUE=DATE:20250504\r\n",
     {Personal("PED.0.3.01.05.2025.0.0.01.05.2025")}},
    {"yearly is a simple rule", "DTSTART;VALUE=DATE:20250501\r\nRRULE:FREQ=YEARLY\r\n", {Personal("01.05")}},
    {"yearly on a weekday of a month",
     "DTSTART;VALUE=DATE:20250511\r\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=2SU\r\n",
     {Personal("WDM.7.2.05.0")}},
    {"yearly on the last Monday of May",
     "DTSTART;VALUE=DATE:20250526\r\nRRULE:FREQ=YEARLY;BYDAY=-1MO;BYMONTH=5\r\n",
     {Personal("WDM.1.-1.05.0")}},
    {"yearly three times",
     "DTSTART;VALUE=DATE:20250501\r\nRRULE:FREQ=YEARLY;COUNT=3\r\n",
     {Personal("CD.1.01.05.2025.01.05.2027.1.3.0")}},
    {"every fourth year from 29 February",
     "DTSTART;VALUE=DATE:20240229\r\nRRULE:FREQ=YEARLY;INTERVAL=4\r\n",
     {Personal("CD.4.29.02.2024.31.12.9999.0.3.0")}},
    {"Thanksgiving up to a day",
     "DTSTART;VALUE=DATE:20251127\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH;UNTIL=20300101\r\n",
     {Personal("CD.WDM.1.4.4.11.0.2025.01.01.2030.1.3.0")}},
    {"monthly on the last Friday",
     "DTSTART;VALUE=DATE:20250131\r\nRRULE:FREQ=MONTHLY;BYDAY=-1FR\r\n",
     {Personal("CD.WDM.1.5.-1.01.0.2025.31.12.9999.0.2.0")}},
    {"every second month on the 15th starts at its first date",
     "DTSTART;VALUE=DATE:20250110\r\nRRULE:FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=15\r\n",
     {Personal("CD.2.15.01.2025.31.12.9999.0.2.0")}},
    {"weekly on three days",
     "DTSTART;VALUE=DATE:20250106\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR\r\n",
     {Personal("CD.1.06.01.2025.31.12.9999.0.1.21")}},
    {"every second Tuesday four times",
     "DTSTART;VALUE=DATE:20250107\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=4\r\n",
     {Personal("CD.2.07.01.2025.18.02.2025.1.1.2")}},
    {"every third day in January",
     "DTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=DAILY;INTERVAL=3;UNTIL=20250131\r\n",
     {Personal("CD.3.01.01.2025.31.01.2025.1.0.0")}},
    {"daily on working days",
     "DTSTART;VALUE=DATE:20250106\r\nRRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR\r\n",
     {Personal("CD.1.06.01.2025.31.12.9999.0.1.31")}},
    {"an exception cuts a weekly rule in two",
     "DTSTART;VALUE=DATE:20250106\r\nRRULE:FREQ=WEEKLY;COUNT=5\r\nEXDATE;VALUE=DATE:20250120\r\n",
     {Personal("CD.1.06.01.2025.13.01.2025.1.1.1"), Personal("CD.1.27.01.2025.03.02.2025.1.1.1")}},
    {"an exception turns a simple yearly rule into recurring pieces",
     "DTSTART;VALUE=DATE:20250501\r\nRRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20260501\r\n",
     {Personal("CD.1.01.05.2025.01.05.2025.1.3.0"), Personal("CD.1.01.05.2027.31.12.9999.0.3.0")}},
    {"an exception on the first date moves the start",
     "DTSTART;VALUE=DATE:20250501\r\nRRULE:FREQ=YEARLY;COUNT=2\r\nEXDATE;VALUE=DATE:20250501\r\n",
     {Personal("CD.1.01.05.2026.01.05.2026.1.3.0")}},
    {"an exception on no date of the rule changes nothing",
     "DTSTART;VALUE=DATE:20250501\r\nRRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20260502\r\n",
     {Personal("01.05")}},
    {"three days every year",
     "DTSTART;VALUE=DATE:20251224\r\nDTEND;VALUE=DATE:20251227\r\nRRULE:FREQ=YEARLY\r\n",
     {Personal("PED.1.3.24.12.2025.0.0.24.12.2025")}},
    {"two days every month",
     "DTSTART;VALUE=DATE:20250110\r\nDTEND;VALUE=DATE:20250112\r\nRRULE:FREQ=MONTHLY\r\n",
     {Personal("PED.2.2.10.01.2025.0.0.10.01.2025")}},
    {"two days weekly three times are written date by date",
     "DTSTART;VALUE=DATE:20250106\r\nDTEND;VALUE=DATE:20250108\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n",
     {Personal("PED.0.2.06.01.2025.0.0.06.01.2025"), Personal("PED.0.2.13.01.2025.0.0.13.01.2025"),
      Personal("PED.0.2.20.01.2025.0.0.20.01.2025")}},
    {"two days weekly without end",
     "DTSTART;VALUE=DATE:20250106\r\nDTEND;VALUE=DATE:20250108\r\nRRULE:FREQ=WEEKLY\r\n",
     {},
     "of 2 days"},
    {"monthly on two weekdays",
     "DTSTART;VALUE=DATE:20250106\r\nRRULE:FREQ=MONTHLY;BYDAY=MO,TU\r\n",
     {},
     "FREQ=MONTHLY;BYDAY=MO,TU"},
    {"by week number", "DTSTART;VALUE=DATE:20250512\r\nRRULE:FREQ=YEARLY;BYWEEKNO=20\r\n", {}, "BYWEEKNO"},
    {"the last day of the month",
     "DTSTART;VALUE=DATE:20250131\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-1\r\n",
     {},
     "BYMONTHDAY=-1"},
    {"hourly", "DTSTART:20250101T100000Z\r\nRRULE:FREQ=HOURLY\r\n", {}, "FREQ=HOURLY"},
    {"COUNT and UNTIL",
     "DTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=DAILY;COUNT=2;UNTIL=20250110\r\n",
     {},
     "both COUNT and UNTIL"},
    {"weeks that start on Sunday",
     "DTSTART;VALUE=DATE:20250106\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH;WKST=SU\r\n",
     {},
     "weekday 7"},
    {"an end before the first date",
     "DTSTART;VALUE=DATE:20250501\r\nRRULE:FREQ=YEARLY;UNTIL=20250430\r\n",
     {},
     "before its first date"},
    {"yearly on a day of every month",
     "DTSTART;VALUE=DATE:20250115\r\nRRULE:FREQ=YEARLY;BYMONTHDAY=15\r\n",
     {},
     "FREQ=YEARLY;BYMONTHDAY=15"},
    {"a sixth Monday", "DTSTART;VALUE=DATE:20250106\r\nRRULE:FREQ=MONTHLY;BYDAY=6MO\r\n", {}, "BYDAY=6MO"},
    {"no end of the event",
     "DTSTART;VALUE=DATE:20250501\r\nDTEND;VALUE=DATE:20250430\r\n",
     {},
     "ends before it starts"},
    {"extra dates",
     "DTSTART;VALUE=DATE:20250501\r\nRDATE;VALUE=DATE:20250601\r\n",
     {Note("01.05.2025")},
     "RDATE"},
};

// The rule vector is compared whole, so the order and the number of pieces matter. Weekly on
// MO,WE,FR from 06.01.2025 gives the weekday mask 1+4+16 = 21. Every second Tuesday four times
// ends at 07.01.2025 plus 3 times 14 days, which is 18.02.2025, with has-end 1.
TEST(ICalendarImport, EachRecurrenceBecomesTheRuleFormThatSaysIt)
{
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(c.name);
    const TImportPlan plan = PlanIcsImport(OneEvent(c.lines));
    // ASSERT ends the whole loop at the first row that yields no item or several, since front()
    // below must not be read from an empty vector.
    ASSERT_EQ(plan.items.size(), 1u);
    const TImportItem& item = plan.items.front();
    // An exception date splits a run into pieces. Weekly five times from 06.01.2025 without 20.01
    // leaves 06.01 to 13.01 and 27.01 to 03.02, two keys that each have has-end 1.
    EXPECT_EQ(item.rules, c.rules);
    // An empty fragment in the row means the item must carry no reason at all; otherwise only
    // containment is checked, so the wording around the fragment may change.
    if (*c.unsaid == '\0') {
      EXPECT_TRUE(item.unsaid.isEmpty()) << item.unsaid.toStdString();
    } else {
      EXPECT_TRUE(item.unsaid.contains(QLatin1String(c.unsaid))) << item.unsaid.toStdString();
    }
    // With one item in the plan the count is one exactly when that item has a reason, as in the
    // RDATE row, where a note is still written and the extra dates are reported.
    EXPECT_EQ(plan.UnsaidCount(), *c.unsaid == '\0' ? 0 : 1);
  }
}

// Each expected key is wrapped in a minimal set file, a DatesInfo section plus the section of its
// kind, and parsed for the year 2025; any reported problem fails that key.
TEST(ICalendarImport, EveryWrittenKeyIsAcceptedByTheSetReader)
{
  // A key the loader passes over would be a rule that silently never occurs.
  int checked = 0;
  for (const FormCase& c : kFormCases) {
    for (const TImportRule& r : c.rules) {
      // The value after = is a placeholder text, because only the key is under test here.
      const TIniFile ini = TIniFile::FromText(QStringLiteral("[DatesInfo]\r\nName=T\r\n[") +
                                              QLatin1String(KindInfo(r.kind).section) +
                                              QStringLiteral("]\r\n") + r.key + QStringLiteral("=x\r\n"));
      std::vector<TSetProblem> problems;
      TSetRules rules;
      // The callback gathers every problem instead of stopping at the first, so the message below
      // can show the first detail.
      ParseSectionRules(ini, r.kind, 2025, rules, [&](const TSetProblem& p) { problems.push_back(p); });
      EXPECT_TRUE(problems.empty()) << c.name << ": " << r.key.toStdString() << ": "
                                    << (problems.empty() ? "" : problems.front().detail.toStdString());
      ++checked;
    }
  }
  // The table holds 26 expected keys; a floor of 20 fails if the rows stop yielding rules and the
  // loop would otherwise pass without checking anything.
  EXPECT_GT(checked, 20);
}

// A second VEVENT with the same UID and a RECURRENCE-ID takes its date out of the series and
// becomes an item of its own.
TEST(ICalendarImport, ChangedInstanceMovesItsDayOutOfTheSeries)
{
  // Google and Outlook write a moved meeting as a second VEVENT with the same UID.
  const QByteArray text = "BEGIN:VCALENDAR\r\n"
                          "BEGIN:VEVENT\r\nUID:series\r\nSUMMARY:Team\r\nDTSTART;VALUE=DATE:20250106\r\n"
                          "RRULE:FREQ=WEEKLY;COUNT=3\r\nEND:VEVENT\r\n"
                          "BEGIN:VEVENT\r\nUID:series\r\nSUMMARY:Team (moved)\r\n"
                          "RECURRENCE-ID;VALUE=DATE:20250113\r\nDTSTART;VALUE=DATE:20250114\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n";
  const TImportPlan plan = PlanIcsImport(ReadICalendar(text, QTimeZone::utc()));
  ASSERT_EQ(plan.items.size(), 2u);
  // Weekly three times from 06.01.2025 gives 6, 13 and 20 January; with 13.01 removed, each
  // remaining date becomes a one-date rule with mask 1 for Monday.
  EXPECT_EQ(plan.items[0].rules, (std::vector<TImportRule>{
                                     {ekPersonalEvent, "CD.1.06.01.2025.06.01.2025.1.1.1", "Team"},
                                     {ekPersonalEvent, "CD.1.20.01.2025.20.01.2025.1.1.1", "Team"},
                                 }));
  // The moved instance is a plain note on its new date, 14.01.2025, with its own summary as text.
  EXPECT_EQ(plan.items[1].rules, (std::vector<TImportRule>{{ekNote, "14.01.2025", "Team (moved)"}}));
}

TEST(ICalendarImport, AbsurdCountsEndWithTheYear9999)
{
  // Every walk over the dates of a rule stops at the end of the years the program has.
  const TImportPlan daily = PlanIcsImport(OneEvent("DTSTART;VALUE=DATE:00010101\r\n"
                                                   "RRULE:FREQ=DAILY;COUNT=1000000000\r\n"
                                                   "EXDATE;VALUE=DATE:99991230\r\n"));
  ASSERT_EQ(daily.items.size(), 1u);
  // A billion daily dates from 01.01.0001 are cut at 31.12.9999. The exception on 30.12.9999 then
  // leaves one long piece ending 29.12.9999 and a last one-day piece.
  EXPECT_EQ(daily.items[0].rules, (std::vector<TImportRule>{Personal("CD.1.01.01.0001.29.12.9999.1.0.0"),
                                                            Personal("CD.1.31.12.9999.31.12.9999.1.0.0")}));
  const TImportPlan sparse = PlanIcsImport(OneEvent("DTSTART;VALUE=DATE:20250101\r\n"
                                                    "RRULE:FREQ=WEEKLY;INTERVAL=1000000;COUNT=5\r\n"));
  // An interval of a million weeks lets only the first date fall before the year 9999, so the
  // piece starts and ends on 01.01.2025; mask 4 marks that date's weekday, Wednesday.
  EXPECT_EQ(sparse.items[0].rules,
            (std::vector<TImportRule>{Personal("CD.1000000.01.01.2025.01.01.2025.1.1.4")}));
  const TImportPlan never = PlanIcsImport(OneEvent("DTSTART;VALUE=DATE:99991201\r\n"
                                                   "RRULE:FREQ=YEARLY;BYMONTH=2;BYDAY=5MO\r\n"));
  // When no date of the rule is found up to the year 9999, the item carries this reason instead of
  // a rule.
  EXPECT_TRUE(never.items[0].unsaid.contains(QLatin1String("no date up to the year 9999")));
}

TEST(ICalendarImport, TextIsTheSummaryOrTheDescriptionsFirstLine)
{
  // Four events: a summary with an escaped line break and outer spaces, a description only, no
  // text at all, and a cancelled event.
  const QByteArray text =
      "BEGIN:VCALENDAR\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nSUMMARY:  Two\\nlines  \r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250102\r\nDESCRIPTION:First\\nSecond\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250103\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250104\r\nSUMMARY:Off\r\nSTATUS:CANCELLED\r\n"
      "END:VEVENT\r\nEND:VCALENDAR\r\n";
  const TImportPlan plan = PlanIcsImport(ReadICalendar(text, QTimeZone::utc()));
  ASSERT_EQ(plan.items.size(), 4u);
  // The escaped break becomes a space, and the outer spaces are trimmed.
  EXPECT_EQ(plan.items[0].rules, (std::vector<TImportRule>{{ekNote, "01.01.2025", "Two lines"}}));
  // Without a summary, only the first line of the description is used.
  EXPECT_EQ(plan.items[1].rules, (std::vector<TImportRule>{{ekNote, "02.01.2025", "First"}}));
  EXPECT_TRUE(plan.items[2].rules.empty());
  EXPECT_EQ(plan.items[2].unsaid, QStringLiteral("the event has no text"));
  EXPECT_TRUE(plan.items[3].rules.empty());
  EXPECT_EQ(plan.items[3].unsaid, QStringLiteral("the event is cancelled"));
  // Both ruleless items count, each with its single reason.
  EXPECT_EQ(plan.UnsaidCount(), 2);
}

// Percent signs are doubled so that a literal %n in a text is not read back as the separator
// joining several texts under one key; the SplitEventTexts round trip checks this.
TEST(ICalendarImport, SetValuesKeepPercentSignsAndOneLine)
{
  EXPECT_EQ(SetValueOfText(u"50% off"), QStringLiteral("50%% off"));
  EXPECT_EQ(SetValueOfText(u"a%nb"), QStringLiteral("a%%nb"));
  EXPECT_EQ(SplitEventTexts(SetValueOfText(u"a%nb")), QStringList{"a%nb"});
  // A tab becomes one space, and CR and LF each become one space, which keeps the value on a
  // single line.
  EXPECT_EQ(SetValueOfText(u"tab\there\r\nnext"), QStringLiteral("tab here  next"));
}

// Builds a personal set that already holds a Christmas Eve rule, a comment line, a dated note and
// an unrelated section, so merging can be checked against content already present.
TSetLines EmptyPersonalSet()
{
  TSetLines set;
  set.type = TSetType::Personal;
  set.sections = SectionsFromText(u"[DatesInfo]\r\nName=Mine\r\n[Personal]\r\n"
                                  u"24.12=Christmas Eve\r\n; my comment\r\n[Notes]\r\n"
                                  u"01.05.2025=Walk\r\n[Other]\r\nkept=yes\r\n",
                                  TSetType::Personal);
  return set;
}

TEST(ICalendarImport, MergingKeepsWhatTheSetHasAndAddsEachTextOnce)
{
  TSetLines set = EmptyPersonalSet();
  TImportPlan plan;
  // Walk and Christmas Eve match what the set holds; the other four rules are new, and two of them
  // share the key 31.12.
  plan.items.push_back({.rules = {{ekNote, "01.05.2025", "Walk"},
                                  {ekNote, "01.05.2025", "Picnic"},
                                  {ekPersonalEvent, "24.12", "Christmas Eve"},
                                  {ekPersonalEvent, "01.05", "May Day"},
                                  {ekPersonalEvent, "31.12", "New Year's Eve"},
                                  {ekPersonalEvent, "31.12", "100% party"}}});
  const TMergeCount first = MergeIntoSet(set, plan, 2025);
  EXPECT_EQ(first.added, 4);
  EXPECT_EQ(first.present, 2);
  // New keys land in date order among the existing lines: 01.05 goes before 24.12 and 31.12 after
  // the comment. Texts of one key are joined by %n, and the percent sign is doubled.
  EXPECT_EQ(set.SectionOfKind(ekPersonalEvent)->lines,
            (QStringList{"[Personal]", "01.05=May Day", "24.12=Christmas Eve", "; my comment",
                         "31.12=New Year's Eve%n100%% party"}));
  // An existing key gains the new text after its old one instead of getting a second line.
  EXPECT_EQ(set.SectionOfKind(ekNote)->lines, (QStringList{"[Notes]", "01.05.2025=Walk%nPicnic"}));
  const auto other = std::find_if(set.sections.begin(), set.sections.end(),
                                  [](const TSetSection& s) { return s.Name() == u"Other"; });
  ASSERT_NE(other, set.sections.end());
  // A section of no imported kind is kept line for line.
  EXPECT_EQ(other->lines, (QStringList{"[Other]", "kept=yes"}));

  // The same plan again adds nothing.
  const QByteArray before = SetLinesBytes(set);
  const TMergeCount second = MergeIntoSet(set, plan, 2025);
  EXPECT_EQ(second.added, 0);
  // All six rules now count as present, including the four the first merge added.
  EXPECT_EQ(second.present, 6);
  EXPECT_EQ(SetLinesBytes(set), before);
}

} // namespace
} // namespace orv
