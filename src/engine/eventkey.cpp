#include "engine/eventkey.h"

#include <QList>

#include <algorithm>
#include <climits>
#include <optional>

namespace orv {
namespace {

using Fields = QList<QStringView>;

/// A decimal integer with an optional sign, nothing else.
std::optional<int> Number(QStringView field)
{
  bool ok = false;
  const int value = field.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

/// Reads the fields of one key into the editor's values: a number is clamped into
/// the range of its control, anything else leaves the preset in place.
class FieldReader {
public:
  explicit FieldReader(const Fields& fields)
      : m_fields(fields)
  {
  }

  void Read(qsizetype i, int lo, int hi, int& out) const
  {
    if (const auto v = At(i))
      out = std::clamp(*v, lo, hi);
  }
  void Read(qsizetype i, bool& out) const
  {
    if (const auto v = At(i))
      out = *v != 0;
  }
  /// A week order: -6..6, 0 read as 1, shown as 1..5 and a from-the-end flag.
  void Read(qsizetype i, TWeekOrder& out) const
  {
    if (const auto v = At(i)) {
      const int order = *v == 0 ? 1 : std::clamp(*v, -6, 6);
      out = TWeekOrder{.order = std::min(std::abs(order), 5), .fromEnd = order < 0};
    }
  }
  [[nodiscard]] std::optional<int> At(qsizetype i) const
  {
    return i < m_fields.size() ? Number(m_fields[i]) : std::nullopt;
  }

private:
  const Fields& m_fields;
};

void ReadMove(const FieldReader& r, qsizetype at, TMoveRule& move)
{
  r.Read(at, 1, 7, move.first);
  r.Read(at + 1, 1, 7, move.last);
  r.Read(at + 2, 1, 7, move.target);
  r.Read(at + 3, 0, 1, move.direction);
}

/// "CD" keys, with or without a weekday start; false when the field count does not fit.
bool ParseRecurring(const Fields& f, TOVEvent& e)
{
  const qsizetype n = f.size();
  const bool wdm = n > 1 && f[1] == u"WDM";
  if (wdm ? (n != 11 && n != 14) : (n != 8 && n != 11 && n != 14))
    return false;
  const FieldReader r(f);
  qsizetype endAt = 5;
  if (wdm) {
    e.form = TDateForm::RecurringWeekday;
    r.Read(2, 1, INT_MAX, e.period);
    r.Read(3, 1, 7, e.cdwWeekday);
    r.Read(4, e.cdwOrder);
    r.Read(5, 1, 12, e.cdwMonth);
    r.Read(7, kMinYear, kMaxYear, e.cdwYear);
    endAt = 8;
  } else {
    e.form = TDateForm::Recurring;
    r.Read(1, 1, INT_MAX, e.period);
    r.Read(2, 1, 31, e.startDay);
    r.Read(3, 1, 12, e.startMonth);
    r.Read(4, kMinYear, kMaxYear, e.startYear);
  }
  r.Read(endAt, 1, 31, e.endDay);
  r.Read(endAt + 1, 1, 12, e.endMonth);
  r.Read(endAt + 2, kMinYear, kMaxYear, e.endYear);
  const qsizetype optionsAt = endAt + 3;
  if (n > optionsAt) {
    r.Read(optionsAt, e.hasEnd);
    r.Read(optionsAt + 1, 0, 3, e.unit);
    // The file format allows 0 here (every shipped yearly rule has it); only
    // weekly rules read the mask, so it is kept as written.
    r.Read(optionsAt + 2, 0, 255, e.weekdayMask);
  } else {
    e.hasEnd = true;
    e.unit = 0;
  }
  return true;
}

bool ParsePeriodical(const Fields& f, TOVEvent& e)
{
  if (f.size() != 7 && f.size() != 11)
    return false;
  const FieldReader r(f);
  e.form = TDateForm::Periodical;
  r.Read(1, 0, 2, e.repeat);
  r.Read(2, 0, INT_MAX, e.duration);
  r.Read(3, 1, 31, e.pedDay);
  r.Read(4, 1, 12, e.pedMonth);
  r.Read(5, kMinYear, kMaxYear, e.pedYear);
  int flags = e.PeriodicalFlags();
  r.Read(6, 0, 0xFFFF, flags);
  e.SetPeriodicalFlags(flags);
  if (f.size() == 11) {
    r.Read(7, 0, 2, e.durationKind);
    r.Read(8, 1, 31, e.pedEndDay);
    r.Read(9, 1, 12, e.pedEndMonth);
    r.Read(10, kMinYear, kMaxYear, e.pedEndYear);
  } else {
    e.durationKind = 0;
    e.pedEndDay = e.pedDay;
    e.pedEndMonth = e.pedMonth;
    e.pedEndYear = e.pedYear;
  }
  return true;
}

/// The forms that only exist outside note mode.
bool ParseOther(const Fields& f, TOVEvent& e)
{
  const qsizetype n = f.size();
  const QStringView tag = f[0];
  const FieldReader r(f);
  if (tag == u"WDM" && (n == 4 || n == 5)) {
    e.form = TDateForm::WeekdayOfMonth;
    r.Read(1, 1, 7, e.wdmWeekday);
    r.Read(2, e.wdmOrder);
    r.Read(3, 0, 12, e.wdmMonth);
    e.wdmFullWeeks = false;
    r.Read(4, e.wdmFullWeeks);
    return true;
  }
  if ((tag == u"ROE" || tag == u"RCE") && n == 2) {
    e.form = tag == u"ROE" ? TDateForm::OrthodoxEaster : TDateForm::CatholicEaster;
    if (const auto v = r.At(1)) {
      const int days = std::clamp(*v, -999, 999);
      e.easterDays = std::abs(days);
      e.easterBefore = days < 0;
    }
    return true;
  }
  if (tag == u"JCD" && n == 3) {
    e.form = TDateForm::Julian;
    r.Read(1, 1, 31, e.day);
    r.Read(2, 1, 12, e.month);
    return true;
  }
  if (tag == u"PD" && n == 2) {
    e.form = TDateForm::DayOfYear;
    r.Read(1, 1, 366, e.dayOfYear);
    return true;
  }
  if (tag == u"PD" && n == 3) {
    e.form = TDateForm::DayOfMonth;
    r.Read(1, 1, 7, e.pdWeekday);
    r.Read(2, 1, 31, e.pdDay);
    return true;
  }
  if (tag == u"PDC" && n == 5) {
    e.form = TDateForm::Celebration;
    r.Read(1, 1, 31, e.day);
    r.Read(2, 1, 12, e.month);
    r.Read(3, kMinYear, kMaxYear, e.year);
    r.Read(4, 0, 9999, e.celebrationFormat);
    return true;
  }
  if (tag == u"PED")
    return ParsePeriodical(f, e);
  if ((tag == u"MDS" && n == 8) || (tag == u"MDD" && n == 12)) {
    e.form = n == 8 ? TDateForm::MovableSingle : TDateForm::MovableDouble;
    r.Read(1, 1, 31, e.movDay);
    r.Read(2, 1, 12, e.movMonth);
    ReadMove(r, 3, e.move1);
    if (n == 12)
      ReadMove(r, 7, e.move2);
    e.onlyWhenMoved = false;
    r.Read(n - 1, e.onlyWhenMoved);
    return true;
  }
  if (tag == u"MDR" && n == 10 && f[1] == u"WDM") {
    e.form = TDateForm::MovableRelative;
    r.Read(2, 1, 31, e.mdrDay);
    r.Read(3, 1, 12, e.mdrMonth);
    r.Read(4, 1, 7, e.mdrWeekday);
    r.Read(5, e.mdrOrder);
    r.Read(6, 1, 12, e.mdrTargetMonth);
    r.Read(7, 1, 7, e.mdrTargetWeekday);
    r.Read(8, e.mdrTargetOrder);
    r.Read(9, -1, 1, e.mdrYearShift);
    return true;
  }
  return false;
}

QString Two(int value)
{
  return QString::number(value).rightJustified(2, u'0');
}

QString Year(int value)
{
  return QString::number(value).rightJustified(4, u'0');
}

/// Joins key fields with ".".
class KeyWriter {
public:
  explicit KeyWriter(QString tag)
      : m_key(std::move(tag))
  {
  }
  KeyWriter& operator<<(const QString& field)
  {
    if (!m_key.isEmpty())
      m_key += u'.';
    m_key += field;
    return *this;
  }
  KeyWriter& operator<<(int field) { return *this << QString::number(field); }
  [[nodiscard]] const QString& Key() const { return m_key; }

private:
  QString m_key;
};

bool YearOk(int year)
{
  return year >= kMinYear && year <= kMaxYear;
}

/// Day and month the day lists can offer: the month's length in `year`, or in the
/// leap year 2008 for forms without a year.
bool DayOk(int day, int month, int year = 2008)
{
  return month >= 1 && month <= 12 && YearOk(year) && day >= 1 && day <= DaysInMonth(year, month);
}

TBuiltKey Refused(TKeyRefusal why)
{
  return TBuiltKey{.key = {}, .refusal = why};
}

TBuiltKey BuildRecurring(const TOVEvent& e, bool weekdayStart)
{
  KeyWriter k(QStringLiteral("CD"));
  std::optional<TDateTime> start;
  if (weekdayStart) {
    if (!YearOk(e.cdwYear) || e.cdwMonth < 1 || e.cdwMonth > 12)
      return Refused(TKeyRefusal::Silent);
    const int day = NthWeekdayOfMonth(e.cdwWeekday, e.cdwOrder.Signed(), e.cdwYear, e.cdwMonth);
    if (day == 0)
      return Refused(TKeyRefusal::StartDoesNotExist);
    start = EncodeDate(e.cdwYear, e.cdwMonth, day);
    k << QStringLiteral("WDM") << e.period << e.cdwWeekday << e.cdwOrder.Signed() << Two(e.cdwMonth) << 0
      << Year(e.cdwYear);
  } else {
    if (!DayOk(e.startDay, e.startMonth, e.startYear))
      return Refused(TKeyRefusal::Silent);
    start = EncodeDate(e.startYear, e.startMonth, e.startDay);
    k << e.period << Two(e.startDay) << Two(e.startMonth) << Year(e.startYear);
  }
  if (e.period < 1 || e.unit < 0 || e.unit > 3 || e.weekdayMask < 0 || e.weekdayMask > 255)
    return Refused(TKeyRefusal::Silent);
  // The end is written even without an end, so it must be a date the lists offer.
  if (!DayOk(e.endDay, e.endMonth, e.endYear))
    return Refused(TKeyRefusal::Silent);
  if (e.hasEnd && *start > EncodeDate(e.endYear, e.endMonth, e.endDay))
    return Refused(TKeyRefusal::EndBeforeStart);
  k << Two(e.endDay) << Two(e.endMonth) << Year(e.endYear) << (e.hasEnd ? 1 : 0) << e.unit << e.weekdayMask;
  return TBuiltKey{.key = k.Key()};
}

TBuiltKey BuildPeriodical(const TOVEvent& e)
{
  // Yearly and monthly events are checked against the leap year 2008, as the
  // loader does, so 29 February stays possible; monthly ones up to the 31st.
  const auto dateOk = [&](int day, int month, int year) {
    if (e.repeat == 0)
      return DayOk(day, month, year);
    return DayOk(day, e.repeat == 2 ? 12 : month) && YearOk(year);
  };
  if (e.repeat < 0 || e.repeat > 2 || e.duration < 0 || e.durationKind < 0 || e.durationKind > 2)
    return Refused(TKeyRefusal::Silent);
  if (e.listDisplay < 0 || e.listDisplay > 2)
    return Refused(TKeyRefusal::Silent);
  if (!dateOk(e.pedDay, e.pedMonth, e.pedYear) || !dateOk(e.pedEndDay, e.pedEndMonth, e.pedEndYear))
    return Refused(TKeyRefusal::Silent);
  if (e.repeat == 0 && e.durationKind == 1 &&
      EncodeDate(e.pedYear, e.pedMonth, e.pedDay) > EncodeDate(e.pedEndYear, e.pedEndMonth, e.pedEndDay))
    return Refused(TKeyRefusal::EndBeforeStart);
  KeyWriter k(QStringLiteral("PED"));
  k << e.repeat << e.duration << Two(e.pedDay) << Two(e.pedMonth) << Year(e.pedYear) << e.PeriodicalFlags()
    << e.durationKind << Two(e.pedEndDay) << Two(e.pedEndMonth) << Year(e.pedEndYear);
  return TBuiltKey{.key = k.Key()};
}

void WriteMove(KeyWriter& k, const TMoveRule& m)
{
  k << m.first << m.last << m.target << m.direction;
}

bool MoveOk(const TMoveRule& m)
{
  const auto weekday = [](int w) { return w >= 1 && w <= 7; };
  return weekday(m.first) && weekday(m.last) && weekday(m.target) && (m.direction == 0 || m.direction == 1);
}

bool WeekdayOk(int w)
{
  return w >= 1 && w <= 7;
}

bool OrderOk(const TWeekOrder& o)
{
  return o.order >= 1 && o.order <= 5;
}

TBuiltKey Built(const KeyWriter& k)
{
  return TBuiltKey{.key = k.Key()};
}

} // namespace

void TOVEvent::SetPeriodicalFlags(int flags) noexcept
{
  listDisplay = std::min(flags & 3, 2);
  calendarEveryDay = (flags & 4) != 0;
  applyFormats = (flags & 8) != 0;
  reverseCount = (flags & 16) != 0;
}

TOVEvent PresetEvent(TDateTime date)
{
  const TYmd d = DecodeDate(date);
  const int weekday = IsoWeekday(date);
  const TWeekOrder order{.order = std::min(WeekOrderInMonth(date, true), 5), .fromEnd = false};
  TOVEvent e;
  e.day = e.startDay = e.pedDay = e.pedEndDay = e.pdDay = e.movDay = e.mdrDay = d.day;
  e.month = e.startMonth = e.pedMonth = e.pedEndMonth = e.movMonth = e.mdrMonth = e.mdrTargetMonth = d.month;
  e.year = e.startYear = e.pedYear = e.pedEndYear = e.cdwYear = d.year;
  e.wdmWeekday = e.cdwWeekday = e.pdWeekday = e.mdrWeekday = e.mdrTargetWeekday = weekday;
  e.wdmOrder = e.cdwOrder = e.mdrOrder = order;
  e.wdmMonth = e.cdwMonth = d.month;
  e.dayOfYear = DayOfYear(date);
  e.weekdayMask = 1 << (weekday - 1);
  return e;
}

TOVEvent ParseEventKey(QStringView key, bool noteMode, const TOVEvent& preset, bool* parsed)
{
  TOVEvent e = preset;
  const Fields f = key.split(u'.'); // empty fields are kept: they count
  const qsizetype n = f.size();
  bool ok = false;
  if (!noteMode && n == 2 && Number(f[0])) {
    const FieldReader r(f);
    e.form = TDateForm::Simple;
    r.Read(0, 1, 31, e.day);
    r.Read(1, 1, 12, e.month);
    ok = true;
  } else if (noteMode && n == 3 && Number(f[0])) {
    const FieldReader r(f);
    e.form = TDateForm::Recurring;
    e.repeatNote = false;
    r.Read(0, 1, 31, e.startDay);
    r.Read(1, 1, 12, e.startMonth);
    r.Read(2, kMinYear, kMaxYear, e.startYear);
    ok = true;
  } else if (f[0] == u"CD" && ParseRecurring(f, e)) {
    e.repeatNote = noteMode;
    ok = true;
  } else if (!noteMode) {
    ok = ParseOther(f, e);
  }
  if (!ok)
    e = preset;
  if (parsed)
    *parsed = ok;
  return e;
}

TBuiltKey BuildEventKey(const TOVEvent& e, bool noteMode)
{
  if (noteMode && !e.repeatNote) {
    if (!DayOk(e.startDay, e.startMonth, e.startYear))
      return Refused(TKeyRefusal::Silent);
    return TBuiltKey{.key = Two(e.startDay) + u'.' + Two(e.startMonth) + u'.' + Year(e.startYear)};
  }
  if (noteMode)
    return BuildRecurring(e, false);

  switch (e.form) {
  case TDateForm::Simple:
  case TDateForm::Julian:
    if (!DayOk(e.day, e.month))
      return Refused(TKeyRefusal::Silent);
    return Built(KeyWriter(e.form == TDateForm::Julian ? QStringLiteral("JCD") : QString())
                 << Two(e.day) << Two(e.month));
  case TDateForm::WeekdayOfMonth:
    if (!WeekdayOk(e.wdmWeekday) || !OrderOk(e.wdmOrder) || e.wdmMonth < 0 || e.wdmMonth > 12)
      return Refused(TKeyRefusal::Silent);
    return Built(KeyWriter(QStringLiteral("WDM"))
                 << e.wdmWeekday << e.wdmOrder.Signed() << Two(e.wdmMonth) << (e.wdmFullWeeks ? 1 : 0));
  case TDateForm::OrthodoxEaster:
  case TDateForm::CatholicEaster:
    if (e.easterDays < 0 || e.easterDays > 999)
      return Refused(TKeyRefusal::Silent);
    // "-0" is not a key the engine ever builds: zero days before Easter is Easter.
    return Built(
        KeyWriter(e.form == TDateForm::OrthodoxEaster ? QStringLiteral("ROE") : QStringLiteral("RCE"))
        << (e.easterBefore ? -e.easterDays : e.easterDays));
  case TDateForm::Celebration:
    if (!DayOk(e.day, e.month, e.year) || e.celebrationFormat < 0 || e.celebrationFormat > 9999)
      return Refused(TKeyRefusal::Silent);
    return Built(KeyWriter(QStringLiteral("PDC"))
                 << Two(e.day) << Two(e.month) << Year(e.year) << e.celebrationFormat);
  case TDateForm::Recurring:
    return BuildRecurring(e, false);
  case TDateForm::RecurringWeekday:
    if (!WeekdayOk(e.cdwWeekday) || !OrderOk(e.cdwOrder))
      return Refused(TKeyRefusal::Silent);
    return BuildRecurring(e, true);
  case TDateForm::Periodical:
    return BuildPeriodical(e);
  case TDateForm::DayOfMonth:
    if (!WeekdayOk(e.pdWeekday) || e.pdDay < 1 || e.pdDay > 31)
      return Refused(TKeyRefusal::Silent);
    return Built(KeyWriter(QStringLiteral("PD")) << e.pdWeekday << Two(e.pdDay));
  case TDateForm::DayOfYear:
    if (e.dayOfYear < 1 || e.dayOfYear > 366)
      return Refused(TKeyRefusal::Silent);
    return Built(KeyWriter(QStringLiteral("PD")) << e.dayOfYear);
  case TDateForm::MovableSingle:
  case TDateForm::MovableDouble: {
    const bool isDouble = e.form == TDateForm::MovableDouble;
    if (!DayOk(e.movDay, e.movMonth) || !MoveOk(e.move1) || (isDouble && !MoveOk(e.move2)))
      return Refused(TKeyRefusal::Silent);
    KeyWriter k(isDouble ? QStringLiteral("MDD") : QStringLiteral("MDS"));
    k << Two(e.movDay) << Two(e.movMonth);
    WriteMove(k, e.move1);
    if (isDouble)
      WriteMove(k, e.move2);
    k << (e.onlyWhenMoved ? 1 : 0);
    return Built(k);
  }
  case TDateForm::MovableRelative:
    if (!DayOk(e.mdrDay, e.mdrMonth) || !WeekdayOk(e.mdrWeekday) || !OrderOk(e.mdrOrder) ||
        e.mdrTargetMonth < 1 || e.mdrTargetMonth > 12 || !WeekdayOk(e.mdrTargetWeekday) ||
        !OrderOk(e.mdrTargetOrder) || e.mdrYearShift < -1 || e.mdrYearShift > 1)
      return Refused(TKeyRefusal::Silent);
    return Built(KeyWriter(QStringLiteral("MDR.WDM"))
                 << Two(e.mdrDay) << Two(e.mdrMonth) << e.mdrWeekday << e.mdrOrder.Signed()
                 << Two(e.mdrTargetMonth) << e.mdrTargetWeekday << e.mdrTargetOrder.Signed()
                 << e.mdrYearShift);
  }
  return Refused(TKeyRefusal::Silent);
}

TDateTime KeySortDate(QStringView key, int easterYear)
{
  constexpr TDateTime kUnplaced = EncodeDate(2008, 12, 31);
  constexpr TDateTime kAfterAll = EncodeDate(2012, 12, 31);
  const Fields f = key.split(u'.');
  const bool note = f.size() == 3 && Number(f[0]);
  const TOVEvent blank = PresetEvent(EncodeDate(2008, 1, 1));
  bool parsed = false;
  const TOVEvent e = ParseEventKey(key, note, blank, &parsed);
  if (!parsed)
    return kUnplaced;
  const auto dayMonth = [&](int day, int month) {
    return TryEncodeDate(2008, std::max(month, 1), std::max(day, 1)).value_or(kUnplaced);
  };
  const auto weekdayOfMonth = [&](int weekday, const TWeekOrder& order, int month) {
    const int m = std::max(month, 1);
    const int day = NthWeekdayOfMonth(weekday, order.Signed(), 2008, m);
    return day == 0 ? kUnplaced : EncodeDate(2008, m, day);
  };
  if (note)
    return dayMonth(e.startDay, e.startMonth);
  switch (e.form) {
  case TDateForm::Simple:
  case TDateForm::Celebration:
    return dayMonth(e.day, e.month);
  case TDateForm::Recurring:
    return dayMonth(e.startDay, e.startMonth);
  case TDateForm::Periodical:
    return dayMonth(e.pedDay, e.pedMonth);
  case TDateForm::MovableSingle:
  case TDateForm::MovableDouble:
    return dayMonth(e.movDay, e.movMonth);
  case TDateForm::MovableRelative:
    return dayMonth(e.mdrDay, e.mdrMonth);
  case TDateForm::WeekdayOfMonth:
    return weekdayOfMonth(e.wdmWeekday, e.wdmOrder, e.wdmMonth);
  case TDateForm::RecurringWeekday:
    return weekdayOfMonth(e.cdwWeekday, e.cdwOrder, e.cdwMonth);
  case TDateForm::OrthodoxEaster:
  case TDateForm::CatholicEaster: {
    const int year = std::clamp(easterYear, kMinYear + 1, kMaxYear - 1);
    const TDateTime easter =
        e.form == TDateForm::OrthodoxEaster ? OrthodoxEaster(year) : CatholicEaster(year);
    const TYmd d = DecodeDate(easter + (e.easterBefore ? -e.easterDays : e.easterDays));
    return dayMonth(d.day, d.month);
  }
  case TDateForm::Julian: {
    const auto date = TryEncodeDate(2008, e.month, e.day);
    if (!date)
      return kUnplaced;
    const TYmd d = DecodeDate(*date + 13); // the Julian calendar runs 13 days behind in 2008
    return dayMonth(d.day, d.month);
  }
  case TDateForm::DayOfYear:
    return EncodeDate(2008, 1, 1) + (e.dayOfYear - 1);
  case TDateForm::DayOfMonth:
    return kAfterAll;
  }
  return kUnplaced;
}

} // namespace orv
