/*
 * Tests the iCalendar reader from raw bytes upward. UnfoldIcsLines joins folded physical lines,
 * UnescapeIcsText undoes text escapes, ParseIcsRule reads an RRULE value, and ReadICalendar builds
 * a TIcsCalendar of events. Each event holds its first and last local days, its rule, and an error
 * string when it cannot be used. Calendar-wide troubles go into problems, which is capped at
 * kIcsMaxProblems with the rest counted. The last test feeds deep nesting, huge lines and oversize
 * lists to check that each limit constant holds and that reading continues past it.
 */
#include "engine/icalendarreader.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Turns a serial date back into an ISO string so that expectations read as plain dates.
QString Iso(TDateTime d)
{
  const TYmd y = DecodeDate(d);
  return QDate(y.year, y.month, y.day).toString(Qt::ISODate);
}

// Wraps event text in a calendar; the zone is the local one the events' days are reckoned in, UTC
// unless given.
TIcsCalendar Read(const QByteArray& events, const QTimeZone& zone = QTimeZone::utc())
{
  return ReadICalendar("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + events + "END:VCALENDAR\r\n", zone);
}

TEST(ICalendarReader, UnfoldsLinesOfAnyLineEnd)
{
  // RFC 5545 3.1: a line break followed by one space or tab continues the line.
  const std::vector<TIcsLine> lines = UnfoldIcsLines("\xEF\xBB\xBF"
                                                     "A:1\r\n"
                                                     " 23\r\n"
                                                     "\t45\n"
                                                     "B:x\r"
                                                     "C:\xC3\r\n \xA4\r\n");
  // The second and third physical lines fold into the first, and the bytes before A: do not appear
  // in its text.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "A:12345");
  EXPECT_EQ(lines[0].number, 1);
  EXPECT_EQ(lines[1].text, "B:x");
  EXPECT_EQ(lines[1].number, 4);
  EXPECT_EQ(lines[2].text, "C:\xC3\xA4"); // a character folded between its bytes
  EXPECT_EQ(lines[2].number, 5);
}

TEST(ICalendarReader, UnescapesTextValues)
{
  struct Case {
    const char16_t* in;
    const char16_t* out;
  };
  // A backslash before a comma, semicolon, n, N or backslash is replaced; any other escape and a
  // lone trailing backslash are kept as written.
  const Case cases[] = {
      {u"a\\, b\\; c", u"a, b; c"},
      {u"one\\ntwo\\Nthree", u"one\ntwo\nthree"},
      {u"back\\\\slash", u"back\\slash"},
      {u"C:\\temp", u"C:\\temp"}, // an unknown escape stays
      {u"end\\", u"end\\"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UnescapeIcsText(c.in), QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
}

TEST(ICalendarReader, EventsLandOnTheirLocalDays)
{
  // Local days are reckoned in Berlin; the test stops if the system has no data for that zone.
  const QTimeZone berlin("Europe/Berlin");
  ASSERT_TRUE(berlin.isValid());
  struct Case {
    const char* name;
    QByteArray lines;
    const char* first;
    const char* last;
    bool allDay;
  };
  // DTEND is exclusive. An all-day end on 02.03 leaves 01.03 as the last day, and a timed end
  // exactly at midnight (22:00 plus two hours) does not reach the next day, while an end at 01:00
  // does. A floating time or an unknown zone keeps its written day.
  const Case cases[] = {
      {"all day", "DTSTART;VALUE=DATE:20250301\r\nDTEND;VALUE=DATE:20250302\r\n", "2025-03-01", "2025-03-01",
       true},
      {"all day without DTEND", "DTSTART;VALUE=DATE:20250301\r\n", "2025-03-01", "2025-03-01", true},
      {"three days by DURATION", "DTSTART;VALUE=DATE:20250301\r\nDURATION:P3D\r\n", "2025-03-01",
       "2025-03-03", true},
      // 23:30 UTC is half past midnight of the next day in Berlin.
      {"UTC late evening", "DTSTART:20250301T233000Z\r\nDTEND:20250302T000000Z\r\n", "2025-03-02",
       "2025-03-02", false},
      {"Berlin by IANA name", "DTSTART;TZID=Europe/Berlin:20250301T233000\r\n", "2025-03-01", "2025-03-01",
       false},
      // New York 20:00 on 1 March is 02:00 on 2 March in Berlin.
      {"New York evening",
       "DTSTART;TZID=America/New_York:20250301T200000\r\nDTEND;TZID=America/New_York:20250301T210000\r\n",
       "2025-03-02", "2025-03-02", false},
      {"Outlook's Windows name", "DTSTART;TZID=\"Eastern Standard Time\":20250301T200000\r\n", "2025-03-02",
       "2025-03-02", false},
      {"a path before the IANA name",
       "DTSTART;TZID=/mozilla.org/20070129_1/America/New_York:20250301T200000\r\n", "2025-03-02",
       "2025-03-02", false},
      {"floating time keeps its day", "DTSTART:20250301T233000\r\n", "2025-03-01", "2025-03-01", false},
      {"unknown zone keeps its day", "DTSTART;TZID=Nowhere/Special:20250301T233000\r\n", "2025-03-01",
       "2025-03-01", false},
      {"timed over midnight",
       "DTSTART;TZID=Europe/Berlin:20250301T220000\r\nDTEND;TZID=Europe/Berlin:20250302T010000\r\n",
       "2025-03-01", "2025-03-02", false},
      {"timed up to midnight", "DTSTART;TZID=Europe/Berlin:20250301T220000\r\nDURATION:PT2H\r\n",
       "2025-03-01", "2025-03-01", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is given a summary so the event has text, and Berlin is passed in as the local
    // zone.
    const TIcsCalendar cal = Read("BEGIN:VEVENT\r\nSUMMARY:x\r\n" + c.lines + "END:VEVENT\r\n", berlin);
    ASSERT_EQ(cal.events.size(), 1u);
    const TIcsEvent& e = cal.events.front();
    // An error would leave the dates unset, so it is checked and shown before they are read.
    ASSERT_TRUE(e.error.isEmpty()) << e.error.toStdString();
    ASSERT_TRUE(e.first.has_value());
    EXPECT_EQ(Iso(*e.first), QLatin1String(c.first));
    // last is a plain value rather than optional, holding the final local day the event covers.
    EXPECT_EQ(Iso(e.last), QLatin1String(c.last));
    EXPECT_EQ(e.allDay, c.allDay);
  }
}

TEST(ICalendarReader, OnlyTheEventsOwnPropertiesCount)
{
  // Google writes an alarm with its own DESCRIPTION inside each event.
  const TIcsCalendar cal =
      Read("BEGIN:VTIMEZONE\r\nTZID:X\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
           "END:STANDARD\r\nEND:VTIMEZONE\r\n"
           "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250301\r\nSUMMARY:Dentist\r\n"
           "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:This is an event reminder\r\n"
           "SUMMARY:Alarm\r\nTRIGGER:-P0DT0H30M0S\r\nEND:VALARM\r\n"
           "RRULE:FREQ=YEARLY;BYMONTH=3\r\nEND:VEVENT\r\n"
           "BEGIN:VTODO\r\nSUMMARY:Not an event\r\nDTSTART;VALUE=DATE:20250302\r\nEND:VTODO\r\n");
  // The VTODO is not read as an event, and the VTIMEZONE and VALARM blocks add none.
  ASSERT_EQ(cal.events.size(), 1u);
  const TIcsEvent& e = cal.events.front();
  EXPECT_EQ(e.summary, QStringLiteral("Dentist"));
  // The alarm's DESCRIPTION and SUMMARY stay inside the alarm, and the RRULE written after it
  // still belongs to the event.
  EXPECT_TRUE(e.description.isEmpty());
  ASSERT_TRUE(e.rule.has_value());
  EXPECT_EQ(e.rule->byMonth, std::vector<int>{3});
  EXPECT_TRUE(cal.problems.empty());
}

TEST(ICalendarReader, ReadsTheRuleParts)
{
  // Part names are matched regardless of case, as freq=monthly shows.
  const TIcsRule r = ParseIcsRule(
      u"freq=monthly;INTERVAL=2;COUNT=10;BYDAY=2MO,-1FR,SU;BYMONTHDAY=1,-31;BYMONTH=1,12;WKST=SU;"
      u"BYHOUR=9;BYSETPOS=1",
      QTimeZone::utc());
  EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
  EXPECT_EQ(r.freq, TIcsRule::TFreq::Monthly);
  EXPECT_EQ(r.interval, 2);
  EXPECT_EQ(r.count, 10);
  // Each weekday is read as an order and a weekday number from Monday 1 to Sunday 7, with 0 for no
  // order, so SU is {0, 7} and -1FR is {-1, 5}.
  EXPECT_EQ(r.byDay, (std::vector<TIcsWeekday>{{2, 1}, {-1, 5}, {0, 7}}));
  EXPECT_EQ(r.byMonthDay, (std::vector<int>{1, -31}));
  EXPECT_EQ(r.byMonth, (std::vector<int>{1, 12}));
  EXPECT_EQ(r.weekStart, 7);
  EXPECT_EQ(r.unsupported, QStringList{"BYSETPOS"}); // BYHOUR leaves the days as they are

  const TIcsRule until = ParseIcsRule(u"FREQ=DAILY;UNTIL=20250301T225959Z", QTimeZone("Europe/Berlin"));
  ASSERT_TRUE(until.until.has_value());
  // The UNTIL instant of 22:59:59 UTC is 23:59:59 on 1 March in Berlin, which is one hour ahead at
  // that time, so the end stays on that day.
  EXPECT_EQ(Iso(*until.until), QLatin1String("2025-03-01"));

  struct Bad {
    const char16_t* rule;
    const char* says;
  };
  // Each malformed rule sets an error that names the part at fault; a count too large for its
  // number type and an order of 1000 are refused as well as plain out-of-range values.
  const Bad bad[] = {
      {u"INTERVAL=2", "no FREQ"},
      {u"FREQ=DAILY;INTERVAL=0", "INTERVAL=0"},
      {u"FREQ=DAILY;COUNT=-1", "COUNT=-1"},
      {u"FREQ=DAILY;COUNT=99999999999999", "COUNT="},
      {u"FREQ=YEARLY;BYMONTH=13", "BYMONTH=13"},
      {u"FREQ=MONTHLY;BYMONTHDAY=0", "BYMONTHDAY=0"},
      {u"FREQ=WEEKLY;BYDAY=XX", "BYDAY=XX"},
      {u"FREQ=WEEKLY;BYDAY=+1000MO", "BYDAY=+1000MO"},
      {u"FREQ=DAILY;UNTIL=2025", "UNTIL=2025"},
      {u"FREQ=DAILY;UNTIL=20250101;COUNT=3", "both COUNT and UNTIL"},
  };
  for (const Bad& b : bad) {
    const TIcsRule r2 = ParseIcsRule(b.rule, QTimeZone::utc());
    EXPECT_TRUE(r2.error.contains(QLatin1String(b.says))) << b.says << ": " << r2.error.toStdString();
  }
}

TEST(ICalendarReader, BrokenEventsCarryTheirReason)
{
  struct Case {
    const char* name;
    QByteArray lines;
    const char* says;
  };
  // Dates are checked for existence, so 31 February and year 0 are errors; a duration that carries
  // the end past 9999 is refused.
  const Case cases[] = {
      {"no start", "SUMMARY:x\r\n", "no DTSTART"},
      {"a bad date", "DTSTART;VALUE=DATE:20250231\r\n", "is no date"},
      {"year 0", "DTSTART;VALUE=DATE:00000101\r\n", "is no date"},
      {"a bad duration", "DTSTART;VALUE=DATE:20250101\r\nDURATION:P1X\r\n", "DURATION"},
      {"beyond 9999", "DTSTART;VALUE=DATE:99991231\r\nDURATION:P999999999W\r\n", "beyond the year 9999"},
  };
  for (const Case& c : cases) {
    const TIcsCalendar cal = Read("BEGIN:VEVENT\r\n" + c.lines + "END:VEVENT\r\n");
    ASSERT_EQ(cal.events.size(), 1u) << c.name;
    EXPECT_TRUE(cal.events.front().error.contains(QLatin1String(c.says)))
        << c.name << ": " << cal.events.front().error.toStdString();
  }
}

TEST(ICalendarReader, HostileFilesStayBounded)
{
  // A missing END: the event is reported, not taken as complete.
  {
    // Input stops inside the event: the event is kept with an error, and the calendar notes that
    // the text ends inside VCALENDAR.
    const TIcsCalendar cal = ReadICalendar(
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nSUMMARY:x\r\n", QTimeZone::utc());
    ASSERT_EQ(cal.events.size(), 1u);
    EXPECT_TRUE(cal.events.front().error.contains(QLatin1String("no END:VEVENT")));
    ASSERT_FALSE(cal.problems.empty());
    EXPECT_TRUE(cal.problems.back().detail.contains(QLatin1String("ends inside VCALENDAR")));
  }
  // Nesting far deeper than any real file: ignored past the limit, the events around it read.
  {
    // A hundred thousand unknown blocks open and then close between two events.
    QByteArray deep;
    for (int i = 0; i < 100000; ++i)
      deep += "BEGIN:X\r\n";
    for (int i = 0; i < 100000; ++i)
      deep += "END:X\r\n";
    const TIcsCalendar cal =
        Read("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nSUMMARY:before\r\nEND:VEVENT\r\n" + deep +
             "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250102\r\nSUMMARY:after\r\nEND:VEVENT\r\n");
    ASSERT_EQ(cal.events.size(), 2u);
    EXPECT_EQ(cal.events[1].summary, QStringLiteral("after"));
    // Going past the nesting limit is reported at most twice, not once per level.
    EXPECT_LE(cal.problems.size(), 2u);
  }
  // An event inside an event: the inner one does not replace the outer one's values.
  {
    // A nested VEVENT is not read into the outer event, whose summary and start stay its own.
    const TIcsCalendar cal =
        Read("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nSUMMARY:outer\r\n"
             "BEGIN:VEVENT\r\nSUMMARY:inner\r\nDTSTART;VALUE=DATE:20260101\r\nEND:VEVENT\r\n"
             "END:VEVENT\r\n");
    ASSERT_EQ(cal.events.size(), 1u);
    EXPECT_EQ(cal.events[0].summary, QStringLiteral("outer"));
    EXPECT_EQ(Iso(*cal.events[0].first), QLatin1String("2025-01-01"));
  }
  // A huge line is cut, once reported, and the next event still read.
  {
    // The line is five times the limit; the summary is kept shorter than the limit, and one
    // problem notes the cut.
    const QByteArray huge = "SUMMARY:" + QByteArray(5 * kIcsMaxLine, 'a') + "\r\n";
    const TIcsCalendar cal =
        Read("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\n" + huge + "END:VEVENT\r\n");
    ASSERT_EQ(cal.events.size(), 1u);
    EXPECT_LT(cal.events[0].summary.size(), kIcsMaxLine);
    ASSERT_EQ(cal.problems.size(), 1u);
    EXPECT_TRUE(cal.problems[0].detail.contains(QLatin1String("was cut")));
  }
  // Garbage lines are counted beyond the limit instead of listed.
  {
    QByteArray junk;
    for (int i = 0; i < 5000; ++i)
      junk += "no colon here\r\n";
    const TIcsCalendar cal = Read(junk);
    // Only kIcsMaxProblems problems are stored; the remaining lines are counted in moreProblems,
    // so the total of 5000 is still known.
    EXPECT_EQ(static_cast<int>(cal.problems.size()), kIcsMaxProblems);
    EXPECT_EQ(cal.moreProblems, 5000 - kIcsMaxProblems);
  }
  // More events than the limit: the rest are reported once.
  {
    QByteArray many;
    for (int i = 0; i < kIcsMaxEvents + 10; ++i)
      many += "BEGIN:VEVENT\r\nEND:VEVENT\r\n";
    const TIcsCalendar cal = Read(many);
    // Events beyond kIcsMaxEvents are dropped and reported by one problem, not one per event.
    EXPECT_EQ(static_cast<int>(cal.events.size()), kIcsMaxEvents);
    ASSERT_EQ(cal.problems.size(), 1u);
    EXPECT_TRUE(cal.problems[0].detail.contains(QLatin1String("more than")));
  }
  // Too many exception dates.
  {
    // The list holds one more date than kIcsMaxListValues, all of them equal; the event gets an
    // error rather than a shortened list.
    QByteArray ex = "EXDATE;VALUE=DATE:20250101";
    for (int i = 0; i < kIcsMaxListValues; ++i)
      ex += ",20250101";
    const TIcsCalendar cal = Read("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20250101\r\nRRULE:FREQ=DAILY\r\n" + ex +
                                  "\r\nEND:VEVENT\r\n");
    ASSERT_EQ(cal.events.size(), 1u);
    EXPECT_TRUE(cal.events[0].error.contains(QLatin1String("exception dates")));
  }
}

} // namespace
} // namespace orv
