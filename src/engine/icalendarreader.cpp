/*
 * Turns the bytes of an iCalendar file into events with local first and last days, plus a list of
 * problems with the file. ReadICalendar unfolds the bytes into content lines with UnfoldIcsLines
 * and hands each line to TReader::Line. That method splits the line and keeps a stack of open
 * components through Begin and End. It collects properties only while a VEVENT is open at its own
 * depth, and on the event's end Keep places its days through PlaceDays, LocalDay and AtMidnight.
 * Finish must run once after the last line so that an unclosed event is still kept and a missing
 * VCALENDAR is reported.
 */
#include "engine/icalendarreader.h"

#include <QDateTime>

#include <algorithm>

namespace orv {
namespace {

/// A content line split into its name, parameters and value (RFC 5545 3.1).
struct TContentLine {
  QString name;                                    // upper case
  std::vector<std::pair<QString, QString>> params; // names upper case, values unquoted
  QString value;

  // Returns the first parameter whose stored name matches exactly, so `paramName` must be upper
  // case, or an empty string when there is none.
  [[nodiscard]] QString Param(QStringView paramName) const
  {
    for (const auto& [n, v] : params)
      if (n == paramName)
        return v;
    return {};
  }
};

/// Splits one unfolded line; nullopt when it has no ":" outside a quoted value.
std::optional<TContentLine> SplitContentLine(QStringView line)
{
  // Example: `DTSTART;TZID="Europe/Berlin":20240101T090000` gives name DTSTART, the parameter
  // (TZID, Europe/Berlin) and the value 20240101T090000.
  TContentLine out;
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (i < n && line[i] != u';' && line[i] != u':')
    ++i;
  out.name = line.first(i).trimmed().toString().toUpper();
  while (i < n && line[i] == u';') {
    const qsizetype start = ++i;
    while (i < n && line[i] != u'=' && line[i] != u';' && line[i] != u':')
      ++i;
    // A parameter written without "=" is kept with an empty value.
    QString name = line.sliced(start, i - start).trimmed().toString().toUpper();
    QString value;
    if (i < n && line[i] == u'=') {
      ++i;
      // A parameter value may be a list; quoted parts may hold ";", ":" and ",".
      while (i < n && line[i] != u';' && line[i] != u':') {
        // The quotes are dropped and their content is appended as it stands; an unterminated quote
        // makes the whole line unreadable.
        if (line[i] == u'"') {
          const qsizetype close = line.indexOf(u'"', i + 1);
          if (close < 0)
            return std::nullopt;
          value += line.sliced(i + 1, close - i - 1);
          i = close + 1;
        } else {
          value += line[i++];
        }
      }
    }
    out.params.emplace_back(std::move(name), std::move(value));
  }
  // Fails when the scan stopped without a ":" or the name before it is empty.
  if (i >= n || line[i] != u':' || out.name.isEmpty())
    return std::nullopt;
  // The value is everything after the first unquoted ":", untrimmed, so later colons belong to it.
  out.value = line.sliced(i + 1).toString();
  return out;
}

/// `count` decimal digits at `at`; nullopt when any is not a digit.
std::optional<int> Digits(QStringView s, qsizetype at, qsizetype count)
{
  // Bounds check first, so a short value yields nullopt instead of reading past its end.
  if (at + count > s.size())
    return std::nullopt;
  int v = 0;
  for (qsizetype i = at; i < at + count; ++i) {
    if (s[i] < u'0' || s[i] > u'9')
      return std::nullopt;
    v = v * 10 + (s[i].unicode() - u'0');
  }
  return v;
}

/// A DATE or DATE-TIME value, read but not yet placed in a time zone.
struct TStamp {
  int year = 0, month = 0, day = 0;
  bool hasTime = false;
  int hour = 0, minute = 0, second = 0;
  bool utc = false;
};

// Accepts exactly YYYYMMDD (8 characters), YYYYMMDDTHHMMSS (15) or the same followed by Z or z
// (16); any other length is rejected.
std::optional<TStamp> ParseStamp(QStringView v)
{
  v = v.trimmed();
  TStamp s;
  const auto y = Digits(v, 0, 4), m = Digits(v, 4, 2), d = Digits(v, 6, 2);
  if (!y || !m || !d || !IsValidDate(*y, *m, *d))
    return std::nullopt;
  s.year = *y;
  s.month = *m;
  s.day = *d;
  if (v.size() == 8)
    return s;
  if (v.size() < 15 || v[8] != u'T')
    return std::nullopt;
  const auto hh = Digits(v, 9, 2), mm = Digits(v, 11, 2), ss = Digits(v, 13, 2);
  // Second 60 is a leap second (RFC 5545 3.3.12).
  if (!hh || !mm || !ss || *hh > 23 || *mm > 59 || *ss > 60)
    return std::nullopt;
  s.hasTime = true;
  s.hour = *hh;
  s.minute = *mm;
  // The leap second is stored as 59 so that the QTime built from it later stays valid.
  s.second = std::min(*ss, 59);
  // A 16-character value whose last character is not Z falls through to the size check and is
  // rejected.
  if (v.size() == 16 && (v[15] == u'Z' || v[15] == u'z'))
    s.utc = true;
  else if (v.size() != 15)
    return std::nullopt;
  return s;
}

/// The time zone a TZID names: an IANA name, or a Windows name as Outlook writes
/// them ("W. Europe Standard Time"); an invalid zone when neither is known.
QTimeZone ZoneOfTzid(const QString& tzid)
{
  // An empty TZID gives an invalid zone, which LocalDay and AtMidnight treat as unknown and leave
  // the written time alone.
  if (tzid.isEmpty())
    return {};
  // Some writers prefix the IANA name with a path ("/mozilla.org/.../Europe/Berlin").
  QByteArray id = tzid.trimmed().toUtf8();
  if (QTimeZone::isTimeZoneIdAvailable(id))
    return QTimeZone(id);
  // Requires a leading "/" and at least one more "/" before tails are tried.
  const qsizetype slash = id.indexOf('/', 1);
  if (id.startsWith('/') && slash > 0) {
    // Try every tail that looks like "Area/City".
    for (qsizetype at = id.indexOf('/', 1); at >= 0; at = id.indexOf('/', at + 1)) {
      const QByteArray tail = id.mid(at + 1);
      if (tail.contains('/') && QTimeZone::isTimeZoneIdAvailable(tail))
        return QTimeZone(tail);
    }
  }
  // The last fallback maps a Windows name to its default IANA id, and that id is also checked for
  // availability.
  const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id);
  if (!iana.isEmpty() && QTimeZone::isTimeZoneIdAvailable(iana))
    return QTimeZone(iana);
  return {};
}

/// The day a value lands on in `zone`: a date as written; a UTC time or a time
/// of a known zone converted; a floating time (or one of an unknown zone) as
/// written. nullopt when the day falls outside 1..9999.
std::optional<TDateTime> LocalDay(const TStamp& s, const QString& tzid, const QTimeZone& zone)
{
  // Only a timed value carrying Z or a TZID is converted; a DATE or a floating time keeps the day
  // as written.
  if (s.hasTime && (s.utc || !tzid.isEmpty())) {
    const QTimeZone from = s.utc ? QTimeZone::utc() : ZoneOfTzid(tzid);
    if (from.isValid() && zone.isValid()) {
      const QDateTime at(QDate(s.year, s.month, s.day), QTime(s.hour, s.minute, s.second), from);
      // Example: 20240101T230000Z with `zone` Europe/Berlin (UTC+1 in winter) is 00:00 on 2
      // January there, so the day is 2 January.
      const QDate local = at.toTimeZone(zone).date();
      return TryEncodeDate(local.year(), local.month(), local.day());
    }
  }
  return TryEncodeDate(s.year, s.month, s.day);
}

/// Whether a timed value ends exactly at midnight: as an exclusive end it does not
/// cover the day it names.
bool AtMidnight(const TStamp& s, const QString& tzid, const QTimeZone& zone)
{
  // A DATE value counts as midnight, so a DATE DTEND excludes the day it names.
  if (!s.hasTime)
    return true;
  if (s.utc || !tzid.isEmpty()) {
    const QTimeZone from = s.utc ? QTimeZone::utc() : ZoneOfTzid(tzid);
    if (from.isValid() && zone.isValid()) {
      const QDateTime at(QDate(s.year, s.month, s.day), QTime(s.hour, s.minute, s.second), from);
      // The midnight test is made after conversion, in the target zone, matching the day LocalDay
      // gives.
      return at.toTimeZone(zone).time() == QTime(0, 0);
    }
  }
  return s.hour == 0 && s.minute == 0 && s.second == 0;
}

/// A DURATION value (RFC 5545 3.3.6) in seconds; nullopt when broken or negative.
std::optional<qint64> ParseDuration(QStringView v)
{
  // Examples: "PT1H30M" gives 5400 and "P2D" gives 172800, while a bare "P" or "PT" gives 0.
  v = v.trimmed();
  if (v.startsWith(u'+'))
    v = v.sliced(1);
  if (v.startsWith(u'-'))
    return std::nullopt; // a negative length is no length an event can have
  // The length cap bounds the loop, and together with the cap on `number` it keeps `total` far
  // inside qint64.
  if (!v.startsWith(u'P') || v.size() > 40)
    return std::nullopt;
  qint64 total = 0, number = 0;
  bool digits = false, time = false;
  for (qsizetype i = 1; i < v.size(); ++i) {
    const QChar c = v[i];
    if (c.isDigit()) {
      number = number * 10 + (c.unicode() - u'0');
      digits = true;
      if (number > 1'000'000'000)
        return std::nullopt;
      continue;
    }
    qint64 unit = 0;
    switch (c.toUpper().unicode()) {
    // "T" opens the time part; after it H, M and S get units, while before it they get unit 0 and
    // are rejected. W and D are accepted on either side.
    case u'T':
      time = true;
      continue;
    case u'W':
      unit = 7 * 86400;
      break;
    case u'D':
      unit = 86400;
      break;
    case u'H':
      unit = time ? 3600 : 0;
      break;
    case u'M':
      unit = time ? 60 : 0;
      break;
    case u'S':
      unit = time ? 1 : 0;
      break;
    default:
      return std::nullopt;
    }
    // Rejects a designator that has no digits before it, and H, M or S outside the time part.
    if (!digits || unit == 0)
      return std::nullopt;
    total += number * unit;
    number = 0;
    digits = false;
  }
  // Trailing digits that have no unit make the value broken.
  return digits ? std::nullopt : std::optional<qint64>(total);
}

std::optional<int> StrictInt(QStringView s, int min, int max)
{
  bool ok = false;
  // Surrounding spaces are trimmed; both bounds are inclusive.
  const int v = s.trimmed().toInt(&ok);
  if (!ok || v < min || v > max)
    return std::nullopt;
  return v;
}

std::optional<int> WeekdayOfCode(QStringView code)
{
  // The position in the table gives the ISO weekday, MO = 1 to SU = 7, matched case-insensitively.
  static const char16_t* const kCodes[] = {u"MO", u"TU", u"WE", u"TH", u"FR", u"SA", u"SU"};
  for (int i = 0; i < 7; ++i)
    if (code.compare(QStringView(kCodes[i]), Qt::CaseInsensitive) == 0)
      return i + 1;
  return std::nullopt;
}

/// Reads VEVENTs out of the line stream; the state of one file.
class TReader {
public:
  // Keeps a reference to `out`, so the calendar must outlive the reader; all results go straight
  // into it.
  TReader(const QTimeZone& zone, TIcsCalendar& out)
      : m_zone(zone)
      , m_out(out)
  {
  }

  void Line(const TIcsLine& raw)
  {
    // A cut line is still read, with its shortened text.
    if (raw.cut)
      Problem(raw.number, QStringLiteral("a line longer than %1 bytes was cut").arg(kIcsMaxLine));
    const QString text = QString::fromUtf8(raw.text);
    if (text.trimmed().isEmpty())
      return;
    const auto line = SplitContentLine(text);
    if (!line) {
      Problem(raw.number, QStringLiteral("not a content line"));
      return;
    }
    // BEGIN and END values are trimmed and upper-cased so that Begin and End compare names without
    // regard to case.
    if (line->name == u"BEGIN")
      return Begin(raw.number, line->value.trimmed().toUpper());
    if (line->name == u"END")
      return End(raw.number, line->value.trimmed().toUpper());
    // Only the event's own properties count: an alarm's DESCRIPTION is no event text.
    if (m_event && m_stack.size() == m_eventDepth)
      Property(raw.number, *line);
  }

  // An event still open is kept with an error, so no days are placed for it. The report names the
  // outermost open component.
  void Finish(int lastLine)
  {
    if (m_event) {
      m_event->error = QStringLiteral("the file ends inside the event (no END:VEVENT)");
      Keep();
    }
    if (!m_stack.empty())
      Problem(lastLine, QStringLiteral("the file ends inside %1").arg(m_stack.front()));
    // An empty file, or one of another kind, says so rather than importing nothing
    // as if all were well.
    if (!m_calendarSeen)
      Problem(std::max(lastLine, 1), QStringLiteral("no BEGIN:VCALENDAR: not an iCalendar file"));
  }

private:
  void Problem(int line, const QString& detail)
  {
    // The first kIcsMaxProblems problems are stored; the rest only raise the count.
    if (static_cast<int>(m_out.problems.size()) < kIcsMaxProblems)
      m_out.problems.push_back({line, detail});
    else
      ++m_out.moreProblems;
  }

  void Begin(int line, const QString& name)
  {
    // Components past the depth limit are not pushed; End undoes them through the counter before
    // it looks at the stack.
    if (static_cast<int>(m_stack.size()) >= kIcsMaxDepth) {
      // The component and everything inside it are passed over by depth.
      ++m_ignoredDepth;
      // Reported only when the counter goes from 0 to 1, so once for each subtree that runs too
      // deep.
      if (m_ignoredDepth == 1)
        Problem(line, QStringLiteral("components nested deeper than %1 are ignored").arg(kIcsMaxDepth));
      return;
    }
    // Pushed even for a nested or surplus VEVENT, so that its END still finds its BEGIN.
    m_stack.push_back(name);
    if (name == u"VCALENDAR")
      m_calendarSeen = true;
    if (name != u"VEVENT")
      return;
    // A nested VEVENT opens no event, and its properties are skipped because the stack is then
    // deeper than `m_eventDepth`.
    if (m_event) {
      Problem(line, QStringLiteral("an event inside an event is ignored"));
      return;
    }
    // Once the event limit is reached, each further VEVENT is skipped, but the problem is reported
    // only once.
    if (static_cast<int>(m_out.events.size()) >= kIcsMaxEvents) {
      if (!m_tooMany)
        Problem(line, QStringLiteral("more than %1 events: the rest are not read").arg(kIcsMaxEvents));
      m_tooMany = true;
      return;
    }
    m_event.emplace();
    m_event->line = line;
    // Stack size including this VEVENT; Line takes properties only while the stack has exactly
    // this size.
    m_eventDepth = m_stack.size();
    // Start, end and duration belong to one event and must not carry over from the one before.
    m_start.reset();
    m_end.reset();
    m_duration.reset();
  }

  void End(int line, const QString& name)
  {
    if (m_ignoredDepth > 0) {
      --m_ignoredDepth;
      return;
    }
    // Close up to the matching BEGIN; an END with none is reported and skipped.
    const auto it = std::find(m_stack.rbegin(), m_stack.rend(), name);
    if (it == m_stack.rend()) {
      Problem(line, QStringLiteral("END:%1 without its BEGIN").arg(name));
      return;
    }
    // Example: with stack [VCALENDAR, VEVENT, VALARM] and END:VEVENT, the match is at index 1, so
    // keep is 1. Since keep + 1 is not 3, the unclosed VALARM is reported, and the event is kept
    // because 1 is below an event depth of 2.
    const auto keep = static_cast<std::size_t>(std::distance(it, m_stack.rend()) - 1);
    if (keep + 1 != m_stack.size())
      Problem(line, QStringLiteral("END:%1 closes components that were not ended").arg(name));
    if (m_event && keep < m_eventDepth) {
      // For instance, END:VCALENDAR reached with the event still open ends the event, but with
      // this error.
      if (m_stack[m_eventDepth - 1] != name)
        m_event->error = QStringLiteral("the event is not ended by END:VEVENT");
      Keep();
    }
    m_stack.resize(keep);
  }

  void Property(int line, const TContentLine& p)
  {
    TIcsEvent& e = *m_event;
    // TZID is read for every property; only the date properties use it.
    const QString tzid = p.Param(u"TZID");
    if (p.name == u"SUMMARY") {
      e.summary = UnescapeIcsText(p.value);
    } else if (p.name == u"DESCRIPTION") {
      e.description = UnescapeIcsText(p.value);
    } else if (p.name == u"UID") {
      e.uid = p.value.trimmed();
    } else if (p.name == u"DTSTART" || p.name == u"DTEND") {
      const auto stamp = ParseStamp(p.value);
      // A broken DTSTART or DTEND sets the error but leaves the value unset. A later error
      // replaces an earlier one, and any error means Keep places no days.
      if (!stamp) {
        e.error = QStringLiteral("%1 \"%2\" is no date").arg(p.name, p.value.left(40));
        return;
      }
      (p.name == u"DTSTART" ? m_start : m_end) = {*stamp, tzid};
    } else if (p.name == u"DURATION") {
      m_duration = ParseDuration(p.value);
      if (!m_duration)
        e.error = QStringLiteral("DURATION \"%1\" is not understood").arg(p.value.left(40));
    } else if (p.name == u"RRULE") {
      // Only the first RRULE is parsed; the count lets a later step see that there were more.
      if (++e.ruleCount == 1)
        e.rule = ParseIcsRule(p.value, m_zone);
    } else if (p.name == u"EXDATE") {
      // Each comma-separated date is read with the line's TZID, and the limit counts dates over
      // all EXDATE lines of the event.
      for (const QStringView v : QStringView(p.value).split(u',')) {
        if (static_cast<int>(e.exceptions.size()) >= kIcsMaxListValues) {
          e.error = QStringLiteral("more than %1 exception dates").arg(kIcsMaxListValues);
          return;
        }
        const auto stamp = ParseStamp(v);
        const auto day = stamp ? LocalDay(*stamp, tzid, m_zone) : std::nullopt;
        if (!day) {
          // A bad single date is a file problem and is skipped; the event itself stays readable.
          Problem(line, QStringLiteral("EXDATE \"%1\" is no date").arg(v.left(40)));
          continue;
        }
        e.exceptions.push_back(*day);
      }
    } else if (p.name == u"RDATE") {
      e.hasRecurrenceDates = true;
    } else if (p.name == u"RECURRENCE-ID") {
      const auto stamp = ParseStamp(p.value);
      e.recurrenceId = stamp ? LocalDay(*stamp, tzid, m_zone) : std::nullopt;
      if (!e.recurrenceId)
        e.error = QStringLiteral("RECURRENCE-ID \"%1\" is no date").arg(p.value.left(40));
    } else if (p.name == u"STATUS") {
      // The last STATUS decides, and any value other than CANCELLED sets the flag back to false.
      e.cancelled = p.value.trimmed().compare(u"CANCELLED", Qt::CaseInsensitive) == 0;
    }
  }

  /// Ends the current event: its days from DTSTART and DTEND or DURATION.
  void Keep()
  {
    // The event is moved out and `m_event` reset before the push, so Line takes no more properties
    // for it.
    TIcsEvent e = std::move(*m_event);
    m_event.reset();
    if (e.error.isEmpty())
      PlaceDays(e);
    m_out.events.push_back(std::move(e));
  }

  void PlaceDays(TIcsEvent& e)
  {
    if (!m_start) {
      e.error = QStringLiteral("the event has no DTSTART");
      return;
    }
    const auto& [start, startZone] = *m_start;
    // The event is all-day exactly when DTSTART is a DATE; DTEND's form is not consulted.
    e.allDay = !start.hasTime;
    const auto first = LocalDay(start, startZone, m_zone);
    if (!first) {
      e.error = QStringLiteral("the start lies outside the years 1 to 9999");
      return;
    }
    e.first = *first;
    e.last = *first;
    if (m_end) {
      const auto& [end, endZone] = *m_end;
      const auto endDay = LocalDay(end, endZone, m_zone);
      if (!endDay) {
        e.error = QStringLiteral("the end lies outside the years 1 to 9999");
        return;
      }
      // DTEND is exclusive: an end at midnight does not cover the day it names.
      const TDateTime last = AtMidnight(end, endZone, m_zone) ? *endDay - 1 : *endDay;
      // Example: DTSTART 20240101 and DTEND 20240103, both DATEs, give end day 3 January, which is
      // at midnight, so the last day is 2 January. The max keeps a zero-length event on its first
      // day.
      e.last = std::max(*first, last);
      // The check compares the end day with the start day, not the derived last day, so an end at
      // the start's own midnight is no error.
      if (*endDay < *first)
        e.error = QStringLiteral("the event ends before it starts");
    } else if (m_duration) {
      // A whole-day event of n days covers n days; a timed one up to the day its end falls on.
      const qint64 seconds = *m_duration;
      // Counts from the start's clock time as written; an all-day start counts from 0.
      const qint64 startSeconds = start.hasTime ? start.hour * 3600 + start.minute * 60 + start.second : 0;
      // Examples: a start at 22:00 lasting PT4H gives 93600 seconds, so 1 day, and the event ends
      // on the next day. A start at 20:00 lasting PT4H gives exactly 86400, which drops to 0 days.
      // An all-day P2D gives 2, dropping to 1, so it covers two days.
      qint64 days = (startSeconds + seconds) / 86400;
      if ((startSeconds + seconds) % 86400 == 0 && days > 0)
        --days; // ends at midnight
      // The first test keeps `days` small enough for the second test's sum to be meaningful, and
      // together they keep the last day within the serial range.
      if (days > kMaxSerial - kMinSerial || DayNumber(*first) + days > kMaxSerial) {
        e.error = QStringLiteral("the event lasts beyond the year 9999");
        return;
      }
      e.last = *first + static_cast<double>(days);
    }
  }

  // The zone every timed value is converted to.
  QTimeZone m_zone;
  TIcsCalendar& m_out;
  std::vector<QString> m_stack; // open components, outermost first
  int m_ignoredDepth = 0;       // components opened beyond kIcsMaxDepth
  // Holds a value only between an accepted BEGIN:VEVENT and the END that closes it, or until
  // Finish.
  std::optional<TIcsEvent> m_event;
  std::size_t m_eventDepth = 0;                             // the stack's size with the event open
  std::optional<std::pair<TStamp, QString>> m_start, m_end; // value and TZID
  std::optional<qint64> m_duration;
  bool m_tooMany = false;
  // Set by any BEGIN:VCALENDAR, at any depth within the limit.
  bool m_calendarSeen = false;
};

} // namespace

QString UnescapeIcsText(QStringView value)
{
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    // A backslash at the very end is kept as it is.
    if (c != u'\\' || i + 1 == value.size()) {
      out += c;
      continue;
    }
    const QChar next = value[i + 1];
    // Example: `a\,b\nc` becomes "a,b", a line break, then "c".
    if (next == u'n' || next == u'N') {
      out += u'\n';
      ++i;
    } else if (next == u'\\' || next == u';' || next == u',') {
      out += next;
      ++i;
    } else {
      // Only the backslash is appended here; the character after it is handled on the next pass.
      out += c;
    }
  }
  return out;
}

std::vector<TIcsLine> UnfoldIcsLines(QByteArrayView bytes)
{
  std::vector<TIcsLine> lines;
  // Truncated silently here; ReadICalendar reports the oversize.
  if (bytes.size() > kIcsMaxBytes)
    bytes = bytes.first(kIcsMaxBytes);
  // A UTF-8 byte order mark is dropped so that the first content line starts at its name.
  if (bytes.startsWith("\xEF\xBB\xBF"))
    bytes = bytes.sliced(3);
  int number = 0;
  qsizetype i = 0;
  while (i < bytes.size()) {
    qsizetype end = i;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
      ++end;
    const QByteArrayView piece = bytes.sliced(i, end - i);
    // Counts every physical line, empty ones included, so numbers match the file as written.
    ++number;
    if (end < bytes.size())
      end += bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
    i = end;
    // A space or tab on the very first line cannot continue anything, so that line stands alone
    // with its leading space.
    const bool continuation = !piece.isEmpty() && (piece[0] == ' ' || piece[0] == '\t') && !lines.empty();
    if (!continuation)
      lines.push_back({number, {}, false});
    TIcsLine& line = lines.back();
    const QByteArrayView add = continuation ? piece.sliced(1) : piece;
    // Once a line has been cut, `room` is 0 and any further continuation bytes are dropped, while
    // `cut` stays set.
    const qsizetype room = kIcsMaxLine - line.text.size();
    if (add.size() > room) {
      line.text += add.first(room);
      line.cut = true;
    } else {
      line.text += add;
    }
  }
  return lines;
}

TIcsRule ParseIcsRule(QStringView value, const QTimeZone& zone)
{
  TIcsRule r;
  // Only the first 200 characters are kept for reports.
  r.text = value.left(200).toString();
  // Keeps the first error only, so the report names the first broken part.
  const auto fail = [&r](const QString& why) {
    if (r.error.isEmpty())
      r.error = why;
  };
  int parts = 0;
  for (const QStringView part : value.split(u';', Qt::SkipEmptyParts)) {
    // The comma operator records the error and returns `r`, so a rule of many parts stops after
    // 64.
    if (++parts > 64)
      return fail(QStringLiteral("too many rule parts")), r;
    const qsizetype eq = part.indexOf(u'=');
    // Rejects a part with no "=" or with an empty name, and moves on to the next part.
    if (eq <= 0) {
      fail(QStringLiteral("\"%1\" is no rule part").arg(part.left(40)));
      continue;
    }
    const QString name = part.first(eq).trimmed().toString().toUpper();
    const QStringView v = part.sliced(eq + 1).trimmed();
    const QList<QStringView> list = v.split(u',');
    if (list.size() > kIcsMaxListValues) {
      fail(QStringLiteral("%1 has more than %2 values").arg(name).arg(kIcsMaxListValues));
      continue;
    }
    // Stops at the first bad item; the items before it stay in `to`.
    const auto ints = [&](int min, int max, bool zeroAllowed, std::vector<int>& to) {
      for (const QStringView item : list) {
        const auto n = StrictInt(item, min, max);
        if (!n || (*n == 0 && !zeroAllowed))
          return fail(QStringLiteral("%1=%2 is out of range").arg(name, v.left(40)));
        to.push_back(*n);
      }
    };
    if (name == u"FREQ") {
      const QString f = v.toString().toUpper();
      // An unknown frequency becomes Other and is named in `unsupported`; a later FREQ replaces an
      // earlier one.
      r.freq = f == u"YEARLY"    ? TIcsRule::TFreq::Yearly
               : f == u"MONTHLY" ? TIcsRule::TFreq::Monthly
               : f == u"WEEKLY"  ? TIcsRule::TFreq::Weekly
               : f == u"DAILY"   ? TIcsRule::TFreq::Daily
                                 : TIcsRule::TFreq::Other;
      if (r.freq == TIcsRule::TFreq::Other)
        r.unsupported << QStringLiteral("FREQ=") + f.left(20);
    } else if (name == u"INTERVAL") {
      const auto n = StrictInt(v, 1, 1'000'000);
      n ? void(r.interval = *n) : fail(QStringLiteral("INTERVAL=%1 is out of range").arg(v.left(20)));
    } else if (name == u"COUNT") {
      const auto n = StrictInt(v, 1, 1'000'000'000);
      n ? void(r.count = *n) : fail(QStringLiteral("COUNT=%1 is out of range").arg(v.left(20)));
    } else if (name == u"UNTIL") {
      const auto stamp = ParseStamp(v);
      // No TZID is passed, so only a UTC value is converted; a date or floating time keeps its
      // written day.
      const auto day = stamp ? LocalDay(*stamp, QString(), zone) : std::nullopt;
      day ? void(r.until = *day) : fail(QStringLiteral("UNTIL=%1 is no date").arg(v.left(20)));
    } else if (name == u"BYMONTH") {
      ints(1, 12, false, r.byMonth);
    } else if (name == u"BYMONTHDAY") {
      ints(-31, 31, false, r.byMonthDay);
    } else if (name == u"BYDAY") {
      for (const QStringView item : list) {
        const QStringView t = item.trimmed();
        const auto weekday = t.size() >= 2 ? WeekdayOfCode(t.last(2)) : std::nullopt;
        // Example: "MO" gives order 0 and weekday 1, "2MO" gives 2 and 1, and "-1FR" gives -1 and
        // 5.
        const auto order = t.size() == 2 ? std::optional<int>(0) : StrictInt(t.chopped(2), -53, 53);
        if (!weekday || !order) {
          fail(QStringLiteral("BYDAY=%1 is not understood").arg(v.left(40)));
          break;
        }
        r.byDay.push_back({*order, *weekday});
      }
    } else if (name == u"WKST") {
      const auto weekday = WeekdayOfCode(v);
      weekday ? void(r.weekStart = *weekday) : fail(QStringLiteral("WKST=%1 is no weekday").arg(v.left(20)));
    } else if (name == u"BYHOUR" || name == u"BYMINUTE" || name == u"BYSECOND") {
      // Times within a day: the days stay the same (for the frequencies read here).
    } else {
      // Any other part name, such as BYSETPOS, is listed here instead of failing the rule.
      r.unsupported << name.left(20);
    }
  }
  if (r.freq == TIcsRule::TFreq::None)
    fail(QStringLiteral("the rule has no FREQ"));
  // Both checks run after every part is read, and `fail` keeps any earlier error in place of
  // these.
  if (r.count && r.until)
    fail(QStringLiteral("the rule has both COUNT and UNTIL"));
  return r;
}

TIcsCalendar ReadICalendar(QByteArrayView bytes, const QTimeZone& zone)
{
  TIcsCalendar out;
  TReader reader(zone, out);
  if (bytes.size() > kIcsMaxBytes)
    out.problems.push_back(
        {0,
         QStringLiteral("the file is larger than %1 MiB: only its start is read").arg(kIcsMaxBytes >> 20)});
  const std::vector<TIcsLine> lines = UnfoldIcsLines(bytes);
  for (const TIcsLine& line : lines)
    reader.Line(line);
  reader.Finish(lines.empty() ? 0 : lines.back().number);
  return out;
}

} // namespace orv
