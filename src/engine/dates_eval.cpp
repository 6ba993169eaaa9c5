#include "engine/dates.h"

#include "engine/setfile.h"

namespace orv {

namespace {

bool IsCommonDayType(std::uint16_t dayType)
{
  const auto kind = KindOfDayTypeFlag(dayType);
  return kind && KindInfo(*kind).setType == TSetType::Common;
}

/// The entry map of `kind`'s section in `set`; null when the set has no such section
/// (another type) or is not loaded.
const QHash<QString, TSetEntry>* EntriesOf(const TDateSetInfo& set, int kind)
{
  const TKindInfo& info = KindInfo(kind);
  if (!set.IsLoaded() || info.setType != set.type || info.slot < 0)
    return nullptr;
  return &set.entries[static_cast<std::size_t>(info.slot)];
}

const TSetEntry* FindFolded(const QHash<QString, TSetEntry>* entries, const QString& foldedKey)
{
  if (!entries)
    return nullptr;
  const auto it = entries->constFind(foldedKey);
  return it == entries->cend() ? nullptr : &*it;
}

bool HasFolded(const QHash<QString, TSetEntry>* entries, const QString& foldedKey)
{
  return entries && entries->contains(foldedKey);
}

} // namespace

/// What one emission needs besides the entry.
struct TDates::TEmit {
  const TDateSetInfo& set;
  int kind;
  TDateTime date;
  std::size_t first; // merging looks at out[first..] only
  bool merge;
  std::uint8_t mode = emList | emCalendar;
  const TCelebrationDateInfo* celebration = nullptr;
  const TPeriodicalEventParams* params = nullptr;
};

void TDates::Emit(const TEmit& e, const TSetEntry* entry, std::vector<TEventRecord>& out) const
{
  if (!entry || entry->value.isEmpty())
    return;
  const TDisplayTextSettings& texts = m_settings.texts;
  for (const QString& name : SplitEventTexts(entry->value)) {
    QString text;
    if (e.celebration)
      // The anniversary counts to the year of the date it is shown on, which is the
      // displayed year except for dates of a list that reaches into another year.
      text = AnniversaryText(texts, e.set.formats, *e.celebration, name, YearOf(e.date)).trimmed();
    else if (e.params)
      text = PeriodicalText(texts, *e.params, name).trimmed();
    else
      text = name;
    if (text.isEmpty())
      continue;

    if (e.merge) {
      bool merged = false;
      for (std::size_t i = e.first; i < out.size() && !merged; ++i) {
        TEventRecord& other = out[i];
        if (!IsCommonDayType(other.dayType) || other.text.compare(text, Qt::CaseInsensitive) != 0)
          continue;
        if (!e.set.country.isEmpty() && !other.countries.contains(e.set.country))
          other.countries << e.set.country;
        merged = true;
      }
      if (merged)
        continue;
    }

    TEventRecord record;
    record.text = std::move(text);
    record.key = entry->key;
    record.dayType = m_settings.DayTypeFlag(e.kind);
    record.sources = {&e.set};
    if (e.merge && !e.set.country.isEmpty())
      record.countries = QStringList{e.set.country};
    record.mode = e.mode;
    out.push_back(std::move(record));
  }
}

void TDates::EmitByKey(const TDateSetInfo& set, int kind, const QString& key, TDateTime date,
                       std::vector<TEventRecord>& out, bool merge, std::uint8_t mode,
                       const TCelebrationDateInfo* celebration, const TPeriodicalEventParams* params) const
{
  const TEmit e{set, kind, date, 0, merge, mode, celebration, params};
  Emit(e, FindFolded(EntriesOf(set, kind), key.toCaseFolded()), out);
}

void TDates::RuleScan(const TDateSetInfo& set, int kind, TDateTime date, const TDateKeys& keys,
                      std::size_t first, std::vector<TEventRecord>& out, bool merge) const
{
  const auto* entries = EntriesOf(set, kind);
  if (!entries)
    return;
  const TSetRules& rules = set.rules;
  const int firstWeekday = m_settings.firstWeekday;
  const TEmit plain{set, kind, date, first, merge};
  const auto emitRecord = [&](const QString& key) {
    Emit(plain, FindFolded(entries, key.toCaseFolded()), out);
  };

  for (const TWDMDateInfo& r : rules.weekdayOfMonth)
    if (MatchWeekdayOfMonth(r, kind, date, firstWeekday))
      emitRecord(r.key);
  Emit(plain, FindFolded(entries, keys.orthodoxFolded), out);
  Emit(plain, FindFolded(entries, keys.catholicFolded), out);
  Emit(plain, FindFolded(entries, keys.julianFolded), out);
  Emit(plain, FindFolded(entries, keys.dayOfMonthFolded), out);
  Emit(plain, FindFolded(entries, keys.dayOfYearFolded), out);
  for (const TRecurringDateInfo& r : rules.recurring)
    if (MatchRecurring(r, kind, date, firstWeekday))
      emitRecord(r.key);
  std::vector<TPeriodicalOccurrence> periods;
  for (const TPeriodicalDateInfo& r : rules.periodical) {
    periods.clear();
    PeriodicalOccurrences(r, kind, date, m_settings.today, emList | emCalendar, periods);
    if (periods.empty())
      continue;
    const TSetEntry* entry = FindFolded(entries, r.key.toCaseFolded());
    for (const TPeriodicalOccurrence& p : periods)
      Emit({set, kind, date, first, merge, p.mode, nullptr, &p.params}, entry, out);
  }
  for (const TMovableSingleDateInfo& r : rules.movableSingle)
    if (MatchMovableSingle(r, kind, date) != 0)
      emitRecord(r.key);
  for (const TMovableDoubleDateInfo& r : rules.movableDouble)
    if (MatchMovableDouble(r, kind, date))
      emitRecord(r.key);
  for (const TMovableRelativeDateInfo& r : rules.movableRelative)
    if (MatchMovableRelative(r, kind, date))
      emitRecord(r.key);
  for (const TCelebrationDateInfo& r : rules.celebration)
    if (MatchCelebration(r, kind, date))
      Emit({set, kind, date, first, merge, emList | emCalendar, &r, nullptr},
           FindFolded(entries, r.key.toCaseFolded()), out);
}

void TDates::EventsOfDate(TDateTime date, std::vector<TEventRecord>& out)
{
  const TDateKeys keys = KeysOfDate(date);
  const std::size_t first = out.size();
  const TEngineSettings& s = m_settings;
  std::bitset<kRuleKindCount> done;

  for (int kind : s.commonPriority) {
    // A hand-edited priority list may repeat a kind or hold a number of no kind.
    if (kind < 0 || kind >= kRuleKindCount || done.test(static_cast<std::size_t>(kind)))
      continue;
    done.set(static_cast<std::size_t>(kind));
    const auto k = static_cast<std::size_t>(kind);
    if (!s.list.test(k) && !s.format.test(k) && !s.marker.test(k) && kind != ekPlugin)
      continue;
    switch (kind) {
    case ekCurrentDate:
      if (date == s.today) {
        TEventRecord today;
        today.text = s.texts.names.today;
        today.dayType = s.DayTypeFlag(ekCurrentDate);
        out.push_back(std::move(today));
      }
      break;
    case ekPublicHoliday:
    case ekReligiousHoliday:
    case ekOtherDate:
    case ekPersonalEvent:
    case ekExtended: {
      const TSetType type = *KindInfo(kind).setType;
      const bool merge = type == TSetType::Common;
      for (const auto& [name, set] : Catalogue(type)) {
        if (!set.selected || !set.IsLoaded())
          continue;
        Emit({set, kind, date, first, merge}, FindFolded(EntriesOf(set, kind), keys.simple), out);
        RuleScan(set, kind, date, keys, first, out, merge);
      }
      break;
    }
    case ekNote:
      for (const auto& [name, set] : Catalogue(TSetType::Personal)) {
        if (!set.selected || !set.IsLoaded())
          continue;
        const auto* entries = EntriesOf(set, ekNote);
        const TEmit plain{set, ekNote, date, first, false};
        Emit(plain, FindFolded(entries, keys.note), out);
        for (const TRecurringDateInfo& r : set.rules.recurring)
          if (MatchRecurring(r, ekNote, date, s.firstWeekday))
            Emit(plain, FindFolded(entries, r.key.toCaseFolded()), out);
      }
      break;
    case ekPlugin:
      if (m_plugins)
        m_plugins->DateContent(date, emList | emCalendar, out);
      break;
    default:
      break;
    }
  }

  MoveOccurrences(date, s.weekendMoves, s.texts, out);

  for (std::size_t i = first; i < out.size(); ++i) {
    TEventRecord& r = out[i];
    if (r.countries.size() > 1 && IsCommonDayType(r.dayType))
      r.text += QStringLiteral(" (") + r.countries.join(QStringLiteral(", ")) + u')';
  }
}

bool TDates::AnyOccurrence(const TDateSetInfo& set, int kind, TDateTime date, const TDateKeys& keys,
                           std::uint8_t mode) const
{
  const auto* entries = EntriesOf(set, kind);
  if (!entries)
    return false;
  const TSetRules& rules = set.rules;
  const int firstWeekday = m_settings.firstWeekday;
  if (kind == ekNote) {
    if (HasFolded(entries, keys.note))
      return true;
    for (const TRecurringDateInfo& r : rules.recurring)
      if (MatchRecurring(r, kind, date, firstWeekday))
        return true;
    return false;
  }
  if (HasFolded(entries, keys.simple))
    return true;
  for (const TWDMDateInfo& r : rules.weekdayOfMonth)
    if (MatchWeekdayOfMonth(r, kind, date, firstWeekday))
      return true;
  if (HasFolded(entries, keys.orthodoxFolded) || HasFolded(entries, keys.catholicFolded) ||
      HasFolded(entries, keys.julianFolded) || HasFolded(entries, keys.dayOfMonthFolded) ||
      HasFolded(entries, keys.dayOfYearFolded))
    return true;
  for (const TRecurringDateInfo& r : rules.recurring)
    if (MatchRecurring(r, kind, date, firstWeekday))
      return true;
  std::vector<TPeriodicalOccurrence> periods;
  for (const TPeriodicalDateInfo& r : rules.periodical) {
    PeriodicalOccurrences(r, kind, date, m_settings.today, mode, periods);
    if (!periods.empty())
      return true;
  }
  for (const TMovableSingleDateInfo& r : rules.movableSingle)
    if (MatchMovableSingle(r, kind, date) != 0)
      return true;
  for (const TMovableDoubleDateInfo& r : rules.movableDouble)
    if (MatchMovableDouble(r, kind, date))
      return true;
  for (const TMovableRelativeDateInfo& r : rules.movableRelative)
    if (MatchMovableRelative(r, kind, date))
      return true;
  for (const TCelebrationDateInfo& r : rules.celebration)
    if (MatchCelebration(r, kind, date))
      return true;
  return false;
}

std::uint16_t TDates::DayFlags(TDateTime date, std::uint8_t mode)
{
  const TEngineSettings& s = m_settings;
  std::uint16_t flags = date == s.today ? s.DayTypeFlag(ekCurrentDate) : 0;
  const TDateKeys keys = KeysOfDate(date);
  for (int kind = ekPublicHoliday; kind <= ekPlugin; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    if (!s.format.test(k) && !s.marker.test(k))
      continue;
    bool present = false;
    if (kind == ekPlugin) {
      present = m_plugins && m_plugins->CellFontPresent(date);
    } else {
      for (const auto& [name, set] : Catalogue(*KindInfo(kind).setType))
        if (set.selected && AnyOccurrence(set, kind, date, keys, mode)) {
          present = true;
          break;
        }
    }
    if (present)
      flags |= s.DayTypeFlag(kind);
  }
  return flags | static_cast<std::uint16_t>(WeekendType(date, s.weekend, s.weekendMoves));
}

} // namespace orv
