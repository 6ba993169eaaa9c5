/*
 * Reads a set file's rule sections into rule records, reports each problem key through a sink, and
 * writes the header of a new set file. ParseSectionRules skips keys already used in their section
 * (case-folded). For each remaining entry it builds a KeyParser over the key split at "." and
 * passes it, by key prefix, to one parser per form. Each parser checks the field count, converts
 * its fields strictly, validates the dates and appends records to TSetRules. Movable forms are
 * kept as TMovableKey, which MakeMovableRecords expands into records for a given year, and which
 * can be expanded again for another year. ReadSetFile ties these steps together with the info
 * section and the celebration formats.
 */
#include "engine/setfile.h"

#include "engine/internedtexts.h"
#include "platform/casefold.h"

#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <array>

namespace orv {
namespace {

using Fields = QList<QStringView>;

/// Splits a key at ".", dropping empty fields except an empty last one.
Fields SplitKey(QStringView key)
{
  // Field 0 is always the form prefix. Example: "WDM.1..2." splits into "WDM", "1", "", "2", ""
  // and gives the fields "WDM", "1", "2", "", so the inner empty field is lost but the trailing
  // one still counts toward the field count.
  Fields fields;
  const auto parts = key.split(u'.');
  for (qsizetype i = 0; i < parts.size(); ++i)
    if (!parts[i].isEmpty() || i == parts.size() - 1)
      fields.push_back(parts[i]);
  return fields;
}

/// Strict decimal integer: an optional "-" and digits, nothing else.
std::optional<int> StrictInt(QStringView field)
{
  if (field.isEmpty())
    return std::nullopt;
  // "-" alone, a leading "+" and spaces are all rejected.
  const qsizetype start = field.front() == u'-' ? 1 : 0;
  if (start == field.size())
    return std::nullopt;
  for (qsizetype i = start; i < field.size(); ++i)
    if (field[i] < u'0' || field[i] > u'9')
      return std::nullopt;
  bool ok = false;
  // toInt still rejects digit strings that overflow int, such as "99999999999".
  const int value = field.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

/// Reports problems of one key and converts its fields.
class KeyParser {
public:
  // Only references to the entry, section name and sink are kept, so the parser must not outlive
  // them.
  KeyParser(const TIniFile::TEntry& entry, const QString& section, const TSetProblemSink& sink)
      : m_entry(entry)
      , m_section(section)
      , m_sink(sink)
      , m_fields(SplitKey(entry.key))
  {
  }

  [[nodiscard]] qsizetype Count() const { return m_fields.size(); }
  [[nodiscard]] QStringView Field(qsizetype i) const { return m_fields[i]; }

  /// Field i as an integer; reports and returns nullopt when it is not one.
  std::optional<int> Int(qsizetype i)
  {
    const auto value = StrictInt(m_fields[i]);
    if (!value)
      Report(TSetProblemCode::NotInteger,
             QStringLiteral("field %1 (\"%2\") is not a whole number").arg(i).arg(m_fields[i]));
    return value;
  }

  /// Fields [first, Count()) as integers into `out` (indexed by field); false, with
  /// the first bad field reported, when one is not an integer.
  template <std::size_t N> bool Ints(qsizetype first, std::array<int, N>& out)
  {
    // Values land at their field index, so out[3] is field 3. Slots below `first` keep what the
    // caller put there, and fields past N are not read.
    for (qsizetype i = first; i < Count() && i < static_cast<qsizetype>(N); ++i) {
      const auto value = Int(i);
      if (!value)
        return false;
      out[static_cast<std::size_t>(i)] = *value;
    }
    return true;
  }

  void Report(TSetProblemCode code, const QString& detail, bool ignored = true) const
  {
    // Without a sink, problems are dropped silently.
    if (m_sink)
      m_sink(TSetProblem{m_entry.line, m_section, m_entry.key, code, ignored, detail});
  }

  void ReportFieldCount(const char* accepted) const
  {
    Report(TSetProblemCode::FieldCount,
           QStringLiteral("%1 fields; this form takes %2").arg(m_fields.size()).arg(QLatin1String(accepted)));
  }

private:
  const TIniFile::TEntry& m_entry;
  const QString& m_section;
  const TSetProblemSink& m_sink;
  Fields m_fields;
};

// Periodical start and end dates are checked against a leap year for yearly and
// monthly rules, so 29 February (and, monthly, the 31st) is accepted there.
bool PeriodicalDateOk(int repeat, int year, int month, int day)
{
  // Example: a monthly rule (repeat 2) with 31.4.2023 is checked as 31.12.2008 and passes. A
  // yearly rule with 29.2.2023 is checked against 2008 and passes. Any other repeat value checks
  // the real date.
  if (day < 1 || day > 31)
    return false;
  if (repeat == 1 || repeat == 2)
    year = 2008;
  if (repeat == 2)
    month = 12;
  return month >= 1 && month <= 12 && year >= kMinYear && year <= kMaxYear && day <= DaysInMonth(year, month);
}

void ParseWdm(KeyParser& p, int kind, const QString& key, TSetRules& rules)
{
  // The fields are 1 weekday, 2 order, an optional 3 month and an optional 4 full-weeks flag.
  // Missing optional fields count as 0.
  if (p.Count() < 3 || p.Count() > 5)
    return p.ReportFieldCount("3 to 5");
  TWDMDateInfo r;
  r.kind = kind;
  r.key = key;
  const auto weekday = p.Int(1), order = p.Int(2);
  const auto month = p.Count() > 3 ? p.Int(3) : std::optional<int>(0);
  const auto full = p.Count() > 4 ? p.Int(4) : std::optional<int>(0);
  // All four conversions run before this test, so each bad field is reported, not only the first.
  if (!weekday || !order || !month || !full)
    return;
  r.weekday = *weekday;
  r.order = *order;
  r.month = *month;
  r.fullWeeksOnly = *full != 0;
  rules.weekdayOfMonth.push_back(std::move(r));
}

void ParseRecurring(KeyParser& p, int kind, const QString& key, TSetRules& rules)
{
  const bool wdm = p.Count() > 1 && p.Field(1) == u"WDM";
  const qsizetype n = p.Count();
  // Field layout without WDM: 1 period, 2 to 4 start day, month and year, 5 to 7 end, 8 to 10
  // options. With WDM every field moves one place on, and the start is given as weekday 3, order
  // 4, month 5 and year 7; field 6 is not read.
  if (wdm ? (n != 11 && n != 14) : (n != 8 && n != 11 && n != 14))
    return p.ReportFieldCount(wdm ? "11 or 14 with WDM" : "8, 11 or 14");

  TRecurringDateInfo r;
  r.kind = kind;
  r.key = key;
  const qsizetype base = wdm ? 1 : 0; // the WDM form has one field more before the same tail
  const auto period = p.Int(base + 1);
  if (!period)
    return;
  r.period = *period;
  std::optional<TDateTime> start;
  if (wdm) {
    const auto weekday = p.Int(3), order = p.Int(4), month = p.Int(5), year = p.Int(7);
    if (!weekday || !order || !month || !year)
      return;
    // A result of 0 means that weekday has no such occurrence in that month, for example a fifth
    // Monday.
    const int day = NthWeekdayOfMonth(*weekday, *order, *year, *month);
    if (day == 0)
      return p.Report(TSetProblemCode::NoSuchDate,
                      QStringLiteral("there is no such weekday in %1-%2").arg(*year).arg(*month));
    // The encoding can still fail, for example for a year outside the supported range; the test
    // after the branch reports that case.
    start = TryEncodeDate(*year, *month, day);
    r.startIsWeekdayOfMonth = true;
    r.startWeekday = *weekday;
    r.startOrder = *order;
  } else {
    const auto day = p.Int(2), month = p.Int(3), year = p.Int(4);
    if (!day || !month || !year)
      return;
    start = TryEncodeDate(*year, *month, *day);
    if (!start)
      return p.Report(TSetProblemCode::NoSuchDate,
                      QStringLiteral("start %1.%2.%3 does not exist").arg(*day).arg(*month).arg(*year));
  }
  if (!start)
    return p.Report(TSetProblemCode::NoSuchDate, QStringLiteral("the start date does not exist"));
  r.start = *start;

  const qsizetype endAt = wdm ? 8 : 5;
  const auto endDay = p.Int(endAt), endMonth = p.Int(endAt + 1), endYear = p.Int(endAt + 2);
  if (!endDay || !endMonth || !endYear)
    return;
  // Option fields follow the end date; fourteen fields without WDM carry three
  // more that are not read.
  const qsizetype optionsAt = endAt + 3;
  // Without option fields, hasEnd, unit and weekdayMask keep the record's defaults.
  if (n > optionsAt) {
    const auto hasEnd = p.Int(optionsAt), unit = p.Int(optionsAt + 1), mask = p.Int(optionsAt + 2);
    if (!hasEnd || !unit || !mask)
      return;
    r.hasEnd = *hasEnd != 0;
    r.unit = *unit;
    // Only the low eight bits of the mask are kept.
    r.weekdayMask = static_cast<std::uint8_t>(*mask & 0xFF);
  }
  const auto end = TryEncodeDate(*endYear, *endMonth, *endDay);
  if (r.hasEnd) {
    if (!end)
      return p.Report(
          TSetProblemCode::NoSuchDate,
          QStringLiteral("end %1.%2.%3 does not exist").arg(*endDay).arg(*endMonth).arg(*endYear));
    if (*end < r.start)
      return p.Report(TSetProblemCode::EndBeforeStart, QStringLiteral("the end lies before the start"));
    r.end = *end;
  } else {
    // Without an end the end fields are not used; a placeholder date is fine.
    r.end = end.value_or(0);
  }
  rules.recurring.push_back(std::move(r));
}

void ParsePeriodical(KeyParser& p, int kind, const QString& key, TSetRules& rules)
{
  // The fields are 1 repeat, 2 duration, 3 to 5 start day, month and year, and 6 display flags.
  // The 11-field form adds 7 duration kind and 8 to 10 end day, month and year.
  if (p.Count() != 7 && p.Count() != 11)
    return p.ReportFieldCount("7 or 11");
  std::array<int, 11> v{};
  if (!p.Ints(1, v))
    return;
  TPeriodicalDateInfo r;
  r.kind = kind;
  r.key = key;
  r.repeat = v[1];
  r.duration = v[2];
  // A negative day, month or year is taken as its absolute value before the check.
  r.startDay = std::abs(v[3]);
  r.startMonth = std::abs(v[4]);
  r.startYear = std::abs(v[5]);
  if (!PeriodicalDateOk(r.repeat, r.startYear, r.startMonth, r.startDay))
    return p.Report(
        TSetProblemCode::NoSuchDate,
        QStringLiteral("start %1.%2.%3 does not exist").arg(r.startDay).arg(r.startMonth).arg(r.startYear));
  if (v[6] < 0 || v[6] > 0xFFFF)
    return p.Report(TSetProblemCode::OutOfRange, QStringLiteral("display flags must be 0 to 65535"));
  r.flags = static_cast<std::uint16_t>(v[6]);
  if (p.Count() == 11) {
    r.durationKind = v[7];
    r.endDay = std::abs(v[8]);
    r.endMonth = std::abs(v[9]);
    r.endYear = std::abs(v[10]);
    // The end is checked under the same repeat rule as the start, but is not compared with it.
    if (!PeriodicalDateOk(r.repeat, r.endYear, r.endMonth, r.endDay))
      return p.Report(
          TSetProblemCode::NoSuchDate,
          QStringLiteral("end %1.%2.%3 does not exist").arg(r.endDay).arg(r.endMonth).arg(r.endYear));
  }
  rules.periodical.push_back(std::move(r));
}

/// The base date of a movable rule in one year: Easter-relative or day and month.
std::optional<TDateTime> MovableBase(const TMovableKey& k, int year)
{
  if (year < kMinYear || year > kMaxYear)
    return std::nullopt;
  if (k.orthodox || k.catholic) {
    // k.b is the day offset from Easter. The sum can fall outside the supported serial range near
    // the year limits, and that case gives no date.
    const TDateTime date = (k.orthodox ? OrthodoxEaster(year) : CatholicEaster(year)) + k.b;
    return IsValidSerial(date) ? std::optional<TDateTime>(date) : std::nullopt;
  }
  // For a fixed base, a is the day and b the month.
  return TryEncodeDate(year, k.b, k.a);
}

void ParseMovable(KeyParser& p, int kind, const QString& key, int year, bool isDouble, TSetRules& rules,
                  std::vector<TMovableKey>* movableKeys)
{
  const qsizetype expected = isDouble ? 12 : 8;
  if (p.Count() != expected)
    return p.ReportFieldCount(isDouble ? "12" : "8");
  const QStringView baseTag = p.Field(1);
  // The base tag decides the layout. With ROE or RCE, field 1 is the tag and is not converted, and
  // field 2 is the Easter offset. Otherwise field 1 is the day and field 2 the month. In both
  // forms, fields 3 to 6 give the condition and move, and the last field is the only-when-moved
  // flag. The double form carries a second condition in fields 7 to 10.
  const bool easter = baseTag == u"ROE" || baseTag == u"RCE";
  std::array<int, 12> v{};
  if (!p.Ints(easter ? 2 : 1, v))
    return;

  TMovableKey k;
  k.form = isDouble ? TMovableKey::TForm::Double : TMovableKey::TForm::Single;
  k.orthodox = baseTag == u"ROE";
  k.catholic = baseTag == u"RCE";
  k.a = easter ? 0 : v[1];
  k.b = v[2];
  TMovableDoubleDateInfo& r = k.rule;
  r.kind = kind;
  // Pooled: the record is copied three times for every year shown.
  r.key = InternedText(key);
  r.conditionFirst = v[3];
  r.conditionLast = v[4];
  r.target = v[5];
  r.direction = v[6];
  if (isDouble) {
    r.conditionFirst2 = v[7];
    r.conditionLast2 = v[8];
    r.target2 = v[9];
    r.direction2 = v[10];
  }
  r.onlyWhenMoved = v[expected - 1] != 0;

  // A base date missing in this year is reported, but the key is still kept below so that another
  // displayed year can expand it.
  if (!MakeMovableRecords(k, year, rules))
    p.Report(TSetProblemCode::NoSuchDate, QStringLiteral("the base date does not exist in %1").arg(year));
  if (movableKeys)
    movableKeys->push_back(std::move(k));
}

void ParseMovableRelative(KeyParser& p, int kind, const QString& key, int year, TSetRules& rules,
                          std::vector<TMovableKey>* movableKeys)
{
  // This compares the characters after the "MDR." prefix, so the layout is 2 base day, 3 base
  // month, 4 and 5 condition weekday and order, 6 to 8 target month, weekday and order, and 9 the
  // year shift.
  if (key.mid(4, 3) != u"WDM")
    return p.Report(TSetProblemCode::UnknownForm, QStringLiteral("MDR keys continue with \"WDM\""));
  if (p.Count() != 10)
    return p.ReportFieldCount("10");
  std::array<int, 10> v{};
  if (!p.Ints(2, v))
    return;
  TMovableKey k;
  k.form = TMovableKey::TForm::Relative;
  TMovableRelativeDateInfo& r = k.relative;
  r.kind = kind;
  r.key = InternedText(key); // pooled: copied twice for every year shown
  r.targetMonth = v[6];
  r.targetWeekday = v[7];
  r.targetOrder = v[8];
  k.baseDay = v[2];
  k.baseMonth = v[3];
  k.conditionWeekday = v[4];
  k.conditionOrder = v[5];
  k.shift = v[9];

  if (!MakeMovableRecords(k, year, rules))
    p.Report(TSetProblemCode::NoSuchDate, QStringLiteral("the base date does not exist in %1").arg(year));
  if (movableKeys)
    movableKeys->push_back(std::move(k));
}

void ParseCelebration(KeyParser& p, int kind, const QString& key, TSetRules& rules)
{
  if (p.Count() != 5)
    return p.ReportFieldCount("5");
  const auto day = p.Int(1), month = p.Int(2), year = p.Int(3), format = p.Int(4);
  if (!day || !month || !year || !format)
    return;
  const auto date = TryEncodeDate(*year, *month, *day);
  if (!date)
    return p.Report(TSetProblemCode::NoSuchDate,
                    QStringLiteral("%1.%2.%3 does not exist").arg(*day).arg(*month).arg(*year));
  TCelebrationDateInfo r;
  r.kind = kind;
  r.key = key;
  r.date = *date;
  // A negative format number is taken as its absolute value.
  r.format = std::abs(*format);
  rules.celebration.push_back(std::move(r));
}

} // namespace

bool DetectSetEncoding(const QString& path)
{
  return IsUtf8File(path, QString::fromUtf16(kInfoSection));
}

std::optional<TOpenedSet> OpenSetFile(const QString& path)
{
  return LoadIniDetected(path, QString::fromUtf16(kInfoSection));
}

QStringList SectionKeyList(const TIniFile& ini, QStringView section)
{
  QStringList keys;
  QSet<QString> seen;
  // Keys that differ only in case keep the first spelling, and the file order is kept.
  for (const QString& key : ini.SectionKeys(section))
    if (const QString folded = CaseFolded(key); !seen.contains(folded)) {
      seen.insert(folded);
      keys << key;
    }
  return keys;
}

bool MakeMovableRecords(const TMovableKey& k, int year, TSetRules& rules)
{
  if (k.form == TMovableKey::TForm::Relative) {
    TMovableRelativeDateInfo r = k.relative;
    // Each call stores a copy of r with its base date, target year and condition flag filled in.
    // It returns false, storing nothing, when the base does not exist or the target year is out of
    // range.
    const auto add = [&](int baseYear, int targetYear) {
      const auto base = TryEncodeDate(baseYear, k.baseMonth, k.baseDay);
      if (!base || targetYear < kMinYear || targetYear > kMaxYear)
        return false;
      r.base = *base;
      r.targetYear = targetYear;
      // The base meets the condition only when both its ISO weekday and its week order in the
      // month match. The flag passed to WeekOrderInMonth follows the sign of conditionOrder.
      r.baseMeetsCondition = IsoWeekday(*base) == k.conditionWeekday &&
                             WeekOrderInMonth(*base, k.conditionOrder >= 0) == k.conditionOrder;
      rules.movableRelative.push_back(r);
      return true;
    };
    // Example: shift 1 in 2024 stores base 2024 with target 2025, and base 2023 with target 2024,
    // so an event moved into the displayed year from the year before is also found. Shift 0 stores
    // one record.
    const bool first = add(year, year + k.shift);
    bool second = false;
    if ((k.shift < 0 && year < kMaxYear) || (k.shift > 0 && year > kMinYear))
      second = add(year - k.shift, year);
    return first || second;
  }

  const bool isDouble = k.form == TMovableKey::TForm::Double;
  const auto inYear = MovableBase(k, year);
  if (!inYear)
    return false;
  TMovableDoubleDateInfo r = k.rule;
  // Three instances (the year and its neighbours) so that a move across the
  // turn of the year is found; a neighbour without that day is skipped.
  for (const int y : {year, year + 1, year - 1}) {
    if ((y == year + 1 && year >= kMaxYear) || (y == year - 1 && year <= kMinYear))
      continue;
    const auto base = y == year ? inYear : MovableBase(k, y);
    if (!base)
      continue;
    r.base = *base;
    if (isDouble)
      rules.movableDouble.push_back(r);
    else
      rules.movableSingle.push_back(static_cast<const TMovableSingleDateInfo&>(r));
  }
  // True as soon as the displayed year has a base, even when both neighbours were skipped.
  return true;
}

void ParseSectionRules(const TIniFile& ini, int kind, int displayedYear, TSetRules& rules,
                       const TSetProblemSink& sink, std::vector<TMovableKey>* movableKeys)
{
  const QString section = QString::fromLatin1(KindInfo(kind).section);
  QSet<QString> seen;
  for (const TIniFile::TEntry& entry : ini.SectionEntries(section)) {
    KeyParser p(entry, section, sink);
    // Lookups answer with the first entry of a key, so a later one is dead.
    if (const QString folded = CaseFolded(entry.key); seen.contains(folded)) {
      p.Report(TSetProblemCode::DuplicateKey, QStringLiteral("the key is used earlier in the section"));
      continue;
    } else {
      seen.insert(folded);
    }
    const QString& key = entry.key;
    // Prefixes are matched case-sensitively, and a key with none of these prefixes is skipped
    // without a report.
    if (key.startsWith(u"WDM"))
      ParseWdm(p, kind, key, rules);
    else if (key.startsWith(u"CD"))
      ParseRecurring(p, kind, key, rules);
    else if (key.startsWith(u"PED"))
      ParsePeriodical(p, kind, key, rules);
    else if (key.startsWith(u"MDS"))
      ParseMovable(p, kind, key, displayedYear, false, rules, movableKeys);
    else if (key.startsWith(u"MDD"))
      ParseMovable(p, kind, key, displayedYear, true, rules, movableKeys);
    else if (key.startsWith(u"MDR"))
      ParseMovableRelative(p, kind, key, displayedYear, rules, movableKeys);
    else if (key.startsWith(u"PDC"))
      ParseCelebration(p, kind, key, rules);
  }
}

TCelebrationFormats ReadCelebrationFormats(const TIniFile& ini, bool local, const TSetProblemSink& sink)
{
  TCelebrationFormats out{.local = local};
  const QString section = QString::fromUtf16(kCelebrationFormatsSection);
  if (!ini.SectionExists(section))
    return out;
  const int count = ini.ReadInteger(section, u"Count", 0);
  // Formats 1 .. Count, but never past the highest number a key of the section
  // carries: a hand-edited Count of 2147483647 must not run two billion lookups.
  int highest = 0;
  for (const TIniFile::TEntry& entry : ini.SectionEntries(section)) {
    QStringView number = entry.key;
    // Both "N" and "N.UN" keys count toward the highest number, while keys such as "Count" fail
    // the number test and are ignored.
    if (number.endsWith(u".UN", Qt::CaseInsensitive))
      number.chop(3);
    bool ok = false;
    const int n = number.toInt(&ok, 10);
    if (ok && n > highest)
      highest = n;
  }
  // Example: Count 5 with keys numbered up to 3 gives last = 3, and a problem marked as not
  // ignored is reported. A missing section or a Count of 0 reads no formats.
  const int last = std::min(count, highest);
  if (count > last && sink)
    sink(TSetProblem{
        ini.SectionLine(section), section, QStringLiteral("Count"), TSetProblemCode::BadFormat, false,
        QStringLiteral("\"Count\" is %1 but no format is numbered above %2").arg(count).arg(last)});
  for (int i = 1; i <= last; ++i) {
    const QString index = QString::number(i);
    const auto number = StrictInt(ini.ReadString(section, QString(index + QStringLiteral(".UN"))).trimmed());
    const QString format = ini.ReadString(section, index).trimmed();
    // A format missing its number or its template is reported and skipped. Its position is left
    // out of the list, so list indices can differ from format numbers.
    if (!number || *number <= 0 || format.isEmpty()) {
      if (sink)
        sink(
            TSetProblem{ini.SectionLine(section), section, index, TSetProblemCode::BadFormat, true,
                        QStringLiteral("format %1 needs a positive \"%1.UN\" number and a template").arg(i)});
      continue;
    }
    out.formats.push_back(TCelebrationFormat_{*number, format});
  }
  return out;
}

std::optional<TSetFile> ReadSetFile(const QString& path, TSetType type, int displayedYear,
                                    const TSetProblemSink& sink)
{
  // When the file cannot be opened, the caller gets nullopt and the sink receives nothing.
  auto opened = OpenSetFile(path);
  if (!opened)
    return std::nullopt;
  TSetFile set;
  set.path = path;
  set.type = type;
  set.utf8 = opened->utf8;
  set.ini = std::move(opened->ini);
  const QString info = QString::fromUtf16(kInfoSection);
  set.name = set.ini.ReadString(info, u"Name");
  set.lang = set.ini.ReadString(info, u"Lang");
  set.country = set.ini.ReadString(info, u"Country");
  // The rules of every slot's kind go into the one set.rules, while the key lists stay separate
  // per slot.
  for (int slot = 0; slot < SlotCount(type); ++slot) {
    const int kind = KindOfSlot(type, slot);
    set.keys[static_cast<std::size_t>(slot)] =
        SectionKeyList(set.ini, QString::fromLatin1(KindInfo(kind).section));
    ParseSectionRules(set.ini, kind, displayedYear, set.rules, sink);
  }
  set.formats = ReadCelebrationFormats(set.ini, true, sink);
  return set;
}

QStringList SplitEventTexts(QStringView value)
{
  QStringList texts;
  QString current;
  // Taken in runs up to each "%": most values have none and are one run.
  qsizetype at = 0;
  while (at < value.size()) {
    const qsizetype percent = value.indexOf(u'%', at);
    if (percent < 0) {
      current += value.sliced(at);
      break;
    }
    current += value.sliced(at, percent - at);
    if (percent + 1 >= value.size())
      break; // a lone "%" at the end is dropped
    const QChar next = value[percent + 1];
    if (next == u'%') {
      current += u'%';
    } else if (next == u'n') {
      texts << current.trimmed();
      current.clear();
    }
    // any other character is dropped together with the "%"
    at = percent + 2;
  }
  texts << current.trimmed();
  // Removing empty strings drops the texts that "%n%n", or a value that is blank after trimming,
  // would leave.
  texts.removeAll(QString());
  return texts;
}

QStringList NewSetInfoLines(TSetType type, const TNewSetHeader& h)
{
  // Every type starts with the section header, an encoding line and the name; the type decides
  // which other header lines follow.
  QStringList lines{QStringLiteral("[DatesInfo]"), QStringLiteral("Encoding=UTF-8"),
                    QStringLiteral("Name=") + h.name};
  switch (type) {
  case TSetType::Common:
    lines << QStringLiteral("Country=") + h.country << QStringLiteral("Lang=") + h.lang
          << QStringLiteral("Author=") + h.author << QStringLiteral("Mail=") + h.mail
          << QStringLiteral("AddInfo=") + h.addInfo;
    break;
  case TSetType::Personal:
    lines << QStringLiteral("Owner=") + h.owner << QStringLiteral("AddInfo=") + h.addInfo;
    break;
  case TSetType::Extended:
    lines << QStringLiteral("Lang=") + h.lang << QStringLiteral("Author=") + h.author
          << QStringLiteral("Mail=") + h.mail << QStringLiteral("AddInfo=") + h.addInfo;
    break;
  }
  return lines;
}

QByteArray NewSetFileBytes(TSetType type, const TNewSetHeader& h)
{
  // The lines are joined with CRLF and encoded as UTF-8.
  return EncodeText(NewSetInfoLines(type, h).join(QStringLiteral("\r\n")), TEncoding::Utf8, true);
}

bool WriteNewSetFile(const QString& path, TSetType type, const TNewSetHeader& header, QString* error)
{
  // QSaveFile replaces the target only on commit, so a failed open or write leaves an existing
  // file unchanged.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(NewSetFileBytes(type, header)) < 0 || !file.commit()) {
    if (error)
      *error = file.errorString();
    return false;
  }
  return true;
}

} // namespace orv
