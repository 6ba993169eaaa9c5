#include "engine/icalendarimport.h"

#include "engine/eventkey.h"
#include "engine/eventkinds.h"
#include "engine/setfile.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <bit>
#include <variant>

namespace orv {
namespace {

/// The dates of a recurrence as the recurring rule form holds them: a unit, a
/// period, and which day of the unit.
struct TPattern {
  int unit = 0;               // 0 days, 1 weeks, 2 months, 3 years
  int period = 1;             // [1, 1000000]
  int mask = 0;               // weeks: bit (w - 1) for ISO weekday w
  int month = 0;              // years: [1, 12]
  int day = 0;                // months and years by day: [1, 31]
  int weekday = 0, order = 0; // months and years by weekday: [1, 7], [-5, 5] without 0
};

/// Walks the occurrences of a pattern from `from` on, in order: the grid of
/// periods starts at the period that holds `from`; days before `from` are skipped.
/// Every call returns a later day, or nullopt past the year 9999, so any loop
/// over it ends within the years the program has.
class TOccurrences {
public:
  TOccurrences(const TPattern& p, TDateTime from)
      : m_p(p)
      , m_from(DayNumber(from))
  {
    const TYmd ymd = DecodeDate(from);
    m_year = ymd.year;
    m_month = ymd.month;
    m_cursor = m_p.unit == 1 ? m_from - WeekPosition(from, 1) : m_from;
  }

  std::optional<int> Next()
  {
    while (true) {
      const auto day = Candidate();
      if (!day)
        return std::nullopt;
      if (*day >= m_from)
        return day;
    }
  }

private:
  /// The next day of the grid, before or after `from`.
  std::optional<int> Candidate()
  {
    switch (m_p.unit) {
    case 0: {
      if (m_cursor > kMaxSerial)
        return std::nullopt;
      const int day = m_cursor;
      m_cursor += m_p.period;
      return day;
    }
    case 1:
      // m_cursor is the Monday of a week of the grid, m_index the next weekday to look at.
      while (m_cursor + m_index <= kMaxSerial) {
        if (m_index == 7) {
          m_index = 0;
          m_cursor += 7 * m_p.period;
          continue;
        }
        const int i = m_index++;
        if (m_p.mask & (1 << i))
          return m_cursor + i;
      }
      return std::nullopt;
    default:
      while (m_year <= kMaxYear) {
        int day = 0;
        const int month = m_p.unit == 2 ? m_month : m_p.month;
        if (m_p.weekday != 0)
          day = NthWeekdayOfMonth(m_p.weekday, m_p.order, m_year, month);
        else if (m_p.day <= DaysInMonth(m_year, month))
          day = m_p.day;
        const int year = m_year;
        Step();
        if (day != 0)
          return DayNumber(EncodeDate(year, month, day));
      }
      return std::nullopt;
    }
  }

  void Step()
  {
    if (m_p.unit == 3) {
      m_year += m_p.period;
      return;
    }
    const long long months = static_cast<long long>(m_month - 1) + m_p.period;
    m_year += static_cast<int>(std::min<long long>(months / 12, kMaxYear + 1));
    m_month = static_cast<int>(months % 12) + 1;
  }

  TPattern m_p;
  int m_from;
  int m_year = 0, m_month = 0;
  int m_cursor = 0;
  int m_index = 0;
};

QString IsoDay(TDateTime d)
{
  const TYmd y = DecodeDate(d);
  return QStringLiteral("%1-%2-%3")
      .arg(y.year, 4, 10, QChar(u'0'))
      .arg(y.month, 2, 10, QChar(u'0'))
      .arg(y.day, 2, 10, QChar(u'0'));
}

/// The text an event shows: its summary, else the first line of its description.
QString EventText(const TIcsEvent& e)
{
  QString text = e.summary.simplified();
  if (text.isEmpty())
    text = e.description.section(u'\n', 0, 0).simplified();
  return text;
}

/// The pattern an RRULE says, or the reason why none does.
std::variant<TPattern, QString> PatternOf(const TIcsRule& r, TDateTime start)
{
  if (!r.error.isEmpty())
    return r.error;
  if (!r.unsupported.isEmpty())
    return QStringLiteral("the rule part %1 cannot be imported")
        .arg(r.unsupported.join(QStringLiteral(", ")));
  const TYmd s = DecodeDate(start);
  TPattern p;
  p.period = r.interval;
  const auto plainDays = [&r] {
    return std::none_of(r.byDay.begin(), r.byDay.end(), [](const TIcsWeekday& w) { return w.order != 0; });
  };
  const auto maskOf = [&r] {
    int mask = 0;
    for (const TIcsWeekday& w : r.byDay)
      mask |= 1 << (w.weekday - 1);
    return mask;
  };
  const QString unsaid = QStringLiteral("no rule form says the recurrence %1").arg(r.text);
  switch (r.freq) {
  case TIcsRule::TFreq::Daily:
    if (!r.byMonth.empty() || !r.byMonthDay.empty())
      return unsaid;
    if (r.byDay.empty())
      return p; // unit 0
    if (r.interval != 1 || !plainDays())
      return unsaid;
    p.unit = 1;
    p.mask = maskOf();
    return p;
  case TIcsRule::TFreq::Weekly:
    if (!r.byMonth.empty() || !r.byMonthDay.empty() || !plainDays())
      return unsaid;
    p.unit = 1;
    p.mask = r.byDay.empty() ? 1 << (IsoWeekday(start) - 1) : maskOf();
    // Which weeks count depends on where a week starts once it has several days.
    if (r.interval > 1 && std::popcount(static_cast<unsigned>(p.mask)) > 1 && r.weekStart != 1)
      return QStringLiteral("a rule every %1 weeks with weeks that start on weekday %2 cannot be imported")
          .arg(r.interval)
          .arg(r.weekStart);
    return p;
  case TIcsRule::TFreq::Monthly:
    p.unit = 2;
    if (!r.byMonth.empty())
      return unsaid;
    if (r.byDay.empty() && r.byMonthDay.size() <= 1) {
      p.day = r.byMonthDay.empty() ? s.day : r.byMonthDay.front();
      return p.day > 0 ? std::variant<TPattern, QString>(p) : unsaid;
    }
    if (r.byDay.size() == 1 && r.byMonthDay.empty() && r.byDay.front().order != 0 &&
        std::abs(r.byDay.front().order) <= 5) {
      p.weekday = r.byDay.front().weekday;
      p.order = r.byDay.front().order;
      return p;
    }
    return unsaid;
  case TIcsRule::TFreq::Yearly:
    p.unit = 3;
    if (r.byMonth.size() > 1)
      return unsaid;
    p.month = r.byMonth.empty() ? s.month : r.byMonth.front();
    // Without BYMONTH, BYMONTHDAY means every month and an ordinal BYDAY counts
    // the weekdays of the whole year: neither is a yearly form.
    if (r.byDay.empty() && r.byMonthDay.size() <= 1 && (r.byMonthDay.empty() || !r.byMonth.empty())) {
      p.day = r.byMonthDay.empty() ? s.day : r.byMonthDay.front();
      return p.day > 0 ? std::variant<TPattern, QString>(p) : unsaid;
    }
    if (r.byDay.size() == 1 && r.byMonthDay.empty() && r.byMonth.size() == 1 && r.byDay.front().order != 0 &&
        std::abs(r.byDay.front().order) <= 5) {
      p.weekday = r.byDay.front().weekday;
      p.order = r.byDay.front().order;
      return p;
    }
    return unsaid;
  default:
    return unsaid;
  }
}

/// A recurring key ("CD" from a day, or "CD.WDM" from a weekday of a month) from
/// `first`, an occurrence of the pattern, up to `last` (nullopt: no end).
QString RecurringKey(const TPattern& p, TDateTime first, std::optional<TDateTime> last)
{
  TOVEvent e = PresetEvent(first);
  const TYmd f = DecodeDate(first);
  e.period = p.period;
  e.unit = p.unit;
  e.weekdayMask = p.unit == 1 ? p.mask : 0;
  e.hasEnd = last.has_value();
  if (last) {
    const TYmd l = DecodeDate(*last);
    e.endDay = l.day;
    e.endMonth = l.month;
    e.endYear = l.year;
  } else {
    e.endDay = 31;
    e.endMonth = 12;
    e.endYear = kMaxYear;
  }
  const bool byWeekday = p.weekday != 0;
  e.form = byWeekday ? TDateForm::RecurringWeekday : TDateForm::Recurring;
  if (byWeekday) {
    e.cdwWeekday = p.weekday;
    e.cdwOrder = {.order = std::abs(p.order), .fromEnd = p.order < 0};
    e.cdwMonth = f.month;
    e.cdwYear = f.year;
  }
  return BuildEventKey(e, false).key;
}

QString NoteKey(TDateTime day)
{
  TOVEvent e = PresetEvent(day);
  return BuildEventKey(e, true).key;
}

/// A periodical key: `length` days from `first`, once (0), yearly (1) or monthly (2).
QString PeriodicalKey(TDateTime first, int length, int repeat)
{
  TOVEvent e = PresetEvent(first);
  e.form = TDateForm::Periodical;
  e.repeat = repeat;
  e.duration = length;
  e.durationKind = 0;
  e.listDisplay = 0; // every day of the period in the list
  return BuildEventKey(e, false).key;
}

/// Plans one event; `extraExceptions` are days changed instances took out of it.
TImportItem PlanEvent(const TIcsEvent& e, const std::vector<TDateTime>& extraExceptions)
{
  TImportItem item;
  item.line = e.line;
  const QString text = EventText(e);
  item.what = (e.first ? IsoDay(*e.first) + u' ' : QString()) +
              (text.isEmpty() ? QStringLiteral("(no text)") : text.left(80));
  if (!e.error.isEmpty()) {
    item.unsaid = e.error;
    return item;
  }
  if (e.cancelled) {
    item.unsaid = QStringLiteral("the event is cancelled");
    return item;
  }
  if (text.isEmpty()) {
    item.unsaid = QStringLiteral("the event has no text");
    return item;
  }
  const TDateTime first = *e.first;
  const long long length = static_cast<long long>(DayNumber(e.last)) - DayNumber(first) + 1;
  const auto add = [&](int kind, const QString& key) {
    if (key.isEmpty())
      item.unsaid = QStringLiteral("a rule of its dates cannot be written");
    else
      item.rules.push_back({kind, key, text});
  };
  const auto addOnce = [&](TDateTime day) {
    if (length == 1)
      add(ekNote, NoteKey(day));
    else
      add(ekPersonalEvent, PeriodicalKey(day, static_cast<int>(length), 0));
  };
  if (e.hasRecurrenceDates)
    item.unsaid = QStringLiteral("its additional dates (RDATE) were not imported");
  if (e.ruleCount == 0 || e.recurrenceId) {
    addOnce(first);
    return item;
  }
  if (e.ruleCount > 1) {
    item.unsaid = QStringLiteral("an event with several RRULEs cannot be imported");
    return item;
  }
  const auto pattern = PatternOf(*e.rule, first);
  if (const QString* why = std::get_if<QString>(&pattern)) {
    item.unsaid = *why;
    return item;
  }
  const TPattern& p = std::get<TPattern>(pattern);

  // The occurrences: the first, the last (COUNT or UNTIL) and the exceptions among them.
  TOccurrences walk(p, first);
  const auto start = walk.Next();
  if (!start) {
    item.unsaid = QStringLiteral("the rule has no date up to the year 9999");
    return item;
  }
  std::optional<int> last;
  if (e.rule->count) {
    TOccurrences counting(p, *start);
    last = counting.Next(); // the start itself
    for (int i = 1; i < *e.rule->count; ++i) {
      const auto next = counting.Next();
      if (!next)
        break;
      last = next;
    }
  } else if (e.rule->until) {
    last = DayNumber(*e.rule->until);
    if (*last < *start) {
      item.unsaid = QStringLiteral("the rule ends before its first date");
      return item;
    }
  }
  std::vector<int> exceptions;
  for (const std::vector<TDateTime>* list : {&e.exceptions, &extraExceptions})
    for (const TDateTime x : *list)
      if (DayNumber(x) >= *start && (!last || DayNumber(x) <= *last))
        exceptions.push_back(DayNumber(x));
  std::sort(exceptions.begin(), exceptions.end());
  exceptions.erase(std::unique(exceptions.begin(), exceptions.end()), exceptions.end());
  // Only the exceptions that are occurrences cut the rule.
  if (!exceptions.empty()) {
    std::vector<int> hits;
    TOccurrences check(p, *start);
    std::size_t i = 0;
    for (auto d = check.Next(); d && i < exceptions.size(); d = check.Next()) {
      while (i < exceptions.size() && exceptions[i] < *d)
        ++i;
      if (i < exceptions.size() && exceptions[i] == *d)
        hits.push_back(*d);
    }
    exceptions = std::move(hits);
  }

  const bool yearless = p.period == 1 && !last && exceptions.empty();
  if (length > 1) {
    // Several days: the periodical form repeats yearly or monthly from a day, with
    // no end; anything else of a bounded rule is written date by date.
    const bool byDay = p.weekday == 0;
    if (yearless && byDay && p.unit == 3 && length <= 366) {
      add(ekPersonalEvent, PeriodicalKey(*start, static_cast<int>(length), 1));
      return item;
    }
    if (yearless && byDay && p.unit == 2 && length <= 31) {
      add(ekPersonalEvent, PeriodicalKey(*start, static_cast<int>(length), 2));
      return item;
    }
    if (!last) {
      item.unsaid = QStringLiteral("no rule form says an event of %1 days that recurs this way").arg(length);
      return item;
    }
    std::vector<int> days;
    TOccurrences list(p, *start);
    for (auto d = list.Next(); d && *d <= *last; d = list.Next()) {
      if (std::binary_search(exceptions.begin(), exceptions.end(), *d))
        continue;
      if (static_cast<int>(days.size()) == kIcsMaxExpanded) {
        item.unsaid =
            QStringLiteral("more than %1 dates of an event of %2 days").arg(kIcsMaxExpanded).arg(length);
        return item;
      }
      days.push_back(*d);
    }
    for (const int d : days)
      addOnce(d);
    return item;
  }

  // One day: yearly without an end is a simple rule or a weekday of its month.
  if (yearless && p.unit == 3) {
    if (p.weekday == 0) {
      TOVEvent s = PresetEvent(first);
      s.form = TDateForm::Simple;
      s.day = p.day;
      s.month = p.month;
      add(ekPersonalEvent, BuildEventKey(s, false).key);
    } else {
      TOVEvent w = PresetEvent(first);
      w.form = TDateForm::WeekdayOfMonth;
      w.wdmWeekday = p.weekday;
      w.wdmOrder = {.order = std::abs(p.order), .fromEnd = p.order < 0};
      w.wdmMonth = p.month;
      add(ekPersonalEvent, BuildEventKey(w, false).key);
    }
    return item;
  }
  // Otherwise a recurring rule, cut into pieces around the exceptions.
  int from = *start;
  TOccurrences pieces(p, *start);
  std::optional<int> previous;
  std::size_t next = 0;
  for (auto d = pieces.Next(); d && next < exceptions.size(); d = pieces.Next()) {
    if (*d != exceptions[next]) {
      previous = d;
      continue;
    }
    if (previous && *previous >= from)
      add(ekPersonalEvent, RecurringKey(p, from, *previous));
    ++next;
    const auto after = pieces.Next();
    if (!after || (last && *after > *last))
      return item;
    from = *after;
    previous = after;
    // The day after an exception may itself be one.
    while (next < exceptions.size() && from == exceptions[next]) {
      ++next;
      const auto again = pieces.Next();
      if (!again || (last && *again > *last))
        return item;
      from = *again;
      previous = again;
    }
  }
  add(ekPersonalEvent,
      RecurringKey(p, from, last ? std::optional<TDateTime>(*last) : std::optional<TDateTime>()));
  return item;
}

} // namespace

int TImportPlan::UnsaidCount() const
{
  return static_cast<int>(
      std::count_if(items.begin(), items.end(), [](const TImportItem& i) { return !i.unsaid.isEmpty(); }));
}

TImportPlan PlanIcsImport(const TIcsCalendar& calendar)
{
  TImportPlan plan;
  plan.fileProblems = calendar.problems;
  plan.moreFileProblems = calendar.moreProblems;
  // Days that changed instances took out of their recurring event, by UID.
  QHash<QString, std::vector<TDateTime>> replaced;
  for (const TIcsEvent& e : calendar.events)
    if (e.recurrenceId && !e.uid.isEmpty())
      replaced[e.uid].push_back(*e.recurrenceId);
  for (const TIcsEvent& e : calendar.events) {
    static const std::vector<TDateTime> kNone;
    const auto it = e.recurrenceId || e.uid.isEmpty() ? replaced.cend() : replaced.constFind(e.uid);
    plan.items.push_back(PlanEvent(e, it == replaced.cend() ? kNone : *it));
  }
  return plan;
}

QString SetValueOfText(QStringView text)
{
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'%')
      out += QStringLiteral("%%");
    else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      out += u' ';
    else
      out += c;
  }
  return out.trimmed();
}

TMergeCount MergeIntoSet(TSetLines& set, const TImportPlan& plan, int easterYear)
{
  TMergeCount count;
  for (const int kind : {int(ekPersonalEvent), int(ekNote)}) {
    TSetSection* section = set.SectionOfKind(kind);
    if (!section)
      continue;
    // The texts per key, in the file's order, each once.
    QStringList order;
    QHash<QString, QStringList> texts; // by key folded to lower case
    QHash<QString, QString> spelled;   // the key as first written
    for (const TImportItem& item : plan.items)
      for (const TImportRule& r : item.rules) {
        if (r.kind != kind)
          continue;
        const QString folded = r.key.toLower();
        if (!texts.contains(folded)) {
          order << folded;
          spelled.insert(folded, r.key);
        }
        QStringList& list = texts[folded];
        const QString value = SetValueOfText(r.text);
        if (!list.contains(value))
          list << value;
      }
    // The entries the section has, by key: texts join them.
    QHash<QString, qsizetype> lineOf;
    for (qsizetype i = section->HasHeader() ? 1 : 0; i < section->lines.size(); ++i) {
      const QString key = LineKey(section->lines[i]).toLower();
      if (!key.isEmpty() && !lineOf.contains(key))
        lineOf.insert(key, i);
    }
    QStringList newKeys;
    for (const QString& folded : order) {
      const auto at = lineOf.constFind(folded);
      if (at == lineOf.cend()) {
        newKeys << folded;
        continue;
      }
      QString& line = section->lines[*at];
      const QStringList had = SplitEventTexts(LineValue(line));
      for (const QString& value : texts[folded]) {
        if (had.contains(SplitEventTexts(value).value(0))) {
          ++count.present;
          continue;
        }
        line += LineValue(line).trimmed().isEmpty() ? value : QStringLiteral("%n") + value;
        ++count.added;
      }
    }
    // New entries go to their place in calendar order, as single events added from
    // the calendar do; the sort days of the lines are found once.
    std::vector<TDateTime> sortDays;
    const qsizetype firstLine = section->HasHeader() ? 1 : 0;
    for (qsizetype i = firstLine; i < section->lines.size(); ++i)
      sortDays.push_back(KeySortDate(LineKey(section->lines[i]), easterYear));
    for (const QString& folded : newKeys) {
      const QString line = spelled[folded] + u'=' + texts[folded].join(QStringLiteral("%n"));
      count.added += static_cast<int>(texts[folded].size());
      const TDateTime day = KeySortDate(spelled[folded], easterYear);
      std::size_t at = sortDays.size();
      for (std::size_t i = 0; i < sortDays.size(); ++i) {
        if (sortDays[i] > day) {
          at = i;
          break;
        }
        if (sortDays[i] == day) {
          at = i + 1;
          break;
        }
      }
      section->lines.insert(firstLine + static_cast<qsizetype>(at), line);
      sortDays.insert(sortDays.begin() + static_cast<std::ptrdiff_t>(at), day);
    }
  }
  return count;
}

std::optional<TSetLines> SetForImport(const QString& path)
{
  if (QFileInfo::exists(path))
    return LoadSetLines(path, TSetType::Personal);
  TSetLines set;
  set.path = path;
  set.type = TSetType::Personal;
  set.utf8 = true;
  set.stamp = TFileStamp::Of(path);
  const QStringList header =
      NewSetInfoLines(TSetType::Personal, {.name = QFileInfo(path).completeBaseName()});
  set.sections = SectionsFromText(header.join(QStringLiteral("\r\n")), TSetType::Personal);
  return set;
}

} // namespace orv
