#include "engine/dates.h"

#include "engine/occurrencemerge.h"
#include "engine/setfile.h"
#include "engine/yearcontexts.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace orv {

namespace {

/// The day-type flags of the common kinds together. Each kind's flag is a bit of
/// its own (checked below), so a value is a common kind's flag exactly when it is
/// one bit of this mask; merging asks this for every occurrence it collects.
constexpr std::uint16_t kCommonDayTypes = [] {
  std::uint16_t mask = 0;
  for (const TKindInfo& info : kKinds)
    if (info.setType == TSetType::Common)
      mask |= info.dayTypeFlag;
  return mask;
}();

constexpr bool kDayTypeFlagsAreDistinctBits = [] {
  std::uint16_t seen = 0;
  for (const TKindInfo& info : kKinds) {
    const std::uint16_t flag = info.dayTypeFlag;
    if (flag == 0 || (flag & (flag - 1)) != 0 || (seen & flag) != 0)
      return false;
    seen |= flag;
  }
  return true;
}();
static_assert(kDayTypeFlagsAreDistinctBits);

// The evaluation walks a set's sections by slot number and takes the kind from it.
static_assert([] {
  for (const TSetType type : {TSetType::Common, TSetType::Personal, TSetType::Extended})
    for (int slot = 0; slot < SlotCount(type); ++slot) {
      const TKindInfo& info = KindInfo(KindOfSlot(type, slot));
      if (info.setType != type || info.slot != slot || KindOfSlot(type, slot) != KindOfSlot(type, 0) + slot)
        return false;
    }
  return true;
}());

/// The kinds evaluated, as a mask: the plug-in kind always is.
unsigned EnabledKinds(const TEngineSettings& s)
{
  return static_cast<unsigned>((s.list | s.format | s.marker).to_ulong()) | 1u << ekPlugin;
}

bool IsCommonDayType(std::uint16_t dayType)
{
  return (dayType & (dayType - 1)) == 0 && (dayType & kCommonDayTypes) != 0;
}

/// The prepared section of `kind` in `set`; null when the set has no such section
/// (another type) or is not loaded.
const TSlotIndex* SlotOf(const TDateSetInfo& set, int kind)
{
  const TKindInfo& info = KindInfo(kind);
  if (!set.IsLoaded() || info.setType != set.type || info.slot < 0)
    return nullptr;
  return &set.index[static_cast<std::size_t>(info.slot)];
}

/// Whether `candidates` lists anything for day `dayIndex` of its year: one bit,
/// where the day's list itself takes counting the busy days before it.
bool ListsDay(const TDayCandidates& candidates, int dayIndex)
{
  const auto day = static_cast<std::size_t>(dayIndex);
  return ((candidates.BusyDays()[day / 64] >> (day % 64)) & 1u) != 0;
}

/// The contexts of the last year each thread asked for, kept per thread: the events
/// container asks for day after day of one year, and the month grid may ask for
/// day flags on another thread meanwhile.
TYearContexts& ThreadYear()
{
  thread_local TYearContexts year;
  return year;
}

/// The context of `date` from the thread's year table; a serial with a time of day
/// or out of range is decoded on its own.
TDateContext ContextOf(TDateTime date, int firstWeekday)
{
  if (const TDateContext* known = ThreadYear().Find(date, firstWeekday))
    return *known;
  return MakeDateContext(date, firstWeekday);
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
  TMergeIndex* merges = nullptr; // with merge: the date's groups of common texts
};

void TDates::Emit(const TEmit& e, const TSetEntry* entry, std::vector<TEventRecord>& out) const
{
  if (!entry || entry->texts.isEmpty())
    return;
  const TDisplayTextSettings& texts = m_settings.texts;
  for (qsizetype t = 0; t < entry->texts.size(); ++t) {
    const QString& name = t == 0 ? entry->firstText : entry->texts[t];
    const bool generated = e.celebration || e.params;
    // The anniversary counts to the year of the date it is shown on, which is the
    // displayed year except for dates of a list that reaches into another year.
    QString text = e.celebration
                       ? AnniversaryText(texts, e.set.formats, *e.celebration, name, YearOf(e.date)).trimmed()
                   : e.params ? PeriodicalText(texts, *e.params, name).trimmed()
                              : name;
    if (text.isEmpty())
      continue;

    // Generated texts get their letter-case-free hash only when it is needed.
    std::uint64_t mergeHash = 0;
    if (e.merges && e.merge)
      mergeHash = generated ? CaseMergeHash(text)
                  : t == 0  ? entry->firstMergeHash
                            : entry->mergeHashes[static_cast<std::size_t>(t)];
    if (e.merge) {
      TEventRecord* other = nullptr;
      if (e.merges) {
        other = e.merges->Find(out, text, mergeHash);
      } else {
        for (std::size_t i = e.first; i < out.size() && !other; ++i)
          if (IsCommonDayType(out[i].dayType) && out[i].text.compare(text, Qt::CaseInsensitive) == 0)
            other = &out[i];
      }
      if (other) {
        if (!e.set.country.isEmpty() && !other->countries.contains(e.set.country))
          other->countries << e.set.country;
        continue;
      }
    }

    // Built in place: a record is costly to move and to destroy. The strings are
    // copied by construction and moved in, as their copy assignment is an
    // out-of-line call and a record is built for nearly every emission.
    TEventRecord& record = out.emplace_back();
    record.text = std::move(text);
    record.key = QString(entry->key);
    record.dayType = m_settings.DayTypeFlag(e.kind);
    record.sources.push_back(&e.set);
    if (e.merge && !e.set.country.isEmpty()) {
      // The set's pooled one-name list when it is current, so most occurrences
      // allocate no list of their own and copy it without a reference count. It
      // no longer fits when the country was changed since it was made.
      const bool shared = e.set.countryList.size() == 1 &&
                          ((e.set.countryList.front().constData() == e.set.country.constData() &&
                            e.set.countryList.front().size() == e.set.country.size()) ||
                           e.set.countryList.front() == e.set.country);
      record.countries = shared ? e.set.countryList : QStringList{e.set.country};
    }
    record.mode = e.mode;
    if (e.merges && e.merge)
      e.merges->Appended(out, mergeHash);
  }
}

inline void TDates::EmitEntry(const TEmit& e, const TSetEntry* entry, std::vector<TEventRecord>& out) const
{
  // Most lookups find nothing: that answer costs no call.
  if (entry && !entry->texts.isEmpty())
    Emit(e, entry, out);
}

void TDates::EmitByKey(const TDateSetInfo& set, int kind, const QString& key, TDateTime date,
                       std::vector<TEventRecord>& out, bool merge, std::uint8_t mode,
                       const TCelebrationDateInfo* celebration, const TPeriodicalEventParams* params) const
{
  const TSlotIndex* slot = SlotOf(set, kind);
  if (!slot)
    return;
  const TEmit e{set, kind, date, 0, merge, mode, celebration, params};
  Emit(e, slot->Entry(slot->FindKey(key)), out);
}

void TDates::RuleScan(const TDateSetInfo& set, const TSlotIndex& slot, int kind, const TDateContext& c,
                      std::size_t first, std::vector<TEventRecord>& out, TMergeIndex* merges,
                      const TDayCandidates* candidates) const
{
  const TSetRules& rules = set.rules;
  const bool merge = merges != nullptr;
  const TEmit plain{set, kind, c.date, first, merge, emList | emCalendar, nullptr, nullptr, merges};
  const auto emitEntry = [&](int entry) { EmitEntry(plain, slot.Entry(entry), out); };

  // One record of a step; the candidate lists and the full walk both come here, so
  // both give the full test's answer.
  const auto visit = [&](TRuleStep step, std::size_t i) {
    switch (step) {
    case TRuleStep::WeekdayOfMonth:
      if (const TWdmRef& r = slot.weekdayOfMonth[i]; Matches(r, rules, kind, c))
        emitEntry(r.entry);
      break;
    case TRuleStep::Recurring:
      if (const TRecurringRef& r = slot.recurring[i]; Matches(r, rules, kind, c))
        emitEntry(r.entry);
      break;
    case TRuleStep::Periodical: {
      const TPeriodicalRef& r = slot.periodical[i];
      if (!MayCover(r, c))
        break;
      thread_local std::vector<TPeriodicalOccurrence> periods;
      periods.clear();
      PeriodicalOccurrences(rules.periodical[r.rule], kind, c.date, m_settings.today, emList | emCalendar,
                            periods);
      const TSetEntry* entry = slot.Entry(r.entry);
      for (const TPeriodicalOccurrence& p : periods)
        EmitEntry({set, kind, c.date, first, merge, p.mode, nullptr, &p.params, merges}, entry, out);
      break;
    }
    case TRuleStep::MovableSingle:
      if (const TMovableRef& r = slot.movableSingle[i]; Matches(r, rules.movableSingle[r.rule], kind, c) != 0)
        emitEntry(r.entry);
      break;
    case TRuleStep::MovableDouble:
      if (const TMovableRef& r = slot.movableDouble[i]; Matches(r, rules.movableDouble[r.rule], kind, c))
        emitEntry(r.entry);
      break;
    case TRuleStep::MovableRelative:
      if (const TRelativeRef& r = slot.movableRelative[i]; Matches(r, rules, kind, c))
        emitEntry(r.entry);
      break;
    case TRuleStep::Celebration:
      if (const TCelebrationRef& r = slot.celebration[i]; Matches(r, rules, kind, c))
        EmitEntry({set, kind, c.date, first, merge, emList | emCalendar, &rules.celebration[r.rule], nullptr,
                   merges},
                  slot.Entry(r.entry), out);
      break;
    case TRuleStep::Key:
      emitEntry(static_cast<int>(i));
      break;
    }
  };
  const auto visitAll = [&](TRuleStep step, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      visit(step, i);
  };
  const auto visitCodes = [&](std::span<const TDayCandidates::TCode> codes) {
    for (const TDayCandidates::TCode code : codes)
      visit(TDayCandidates::StepOf(code), TDayCandidates::IndexOf(code));
  };
  // The day's lists hold everything in order, the date's own key first.
  if (candidates) {
    visitCodes(candidates->All(c.dayOfYear - 1));
    return;
  }

  emitEntry(slot.Keys().FindDayMonth(c));
  visitAll(TRuleStep::WeekdayOfMonth, slot.weekdayOfMonth.size());
  if (!slot.Keys().Empty()) {
    const TKeyIndex& keys = slot.Keys();
    emitEntry(keys.FindOrthodox(c));
    emitEntry(keys.FindCatholic(c));
    emitEntry(keys.FindJulian(c));
    emitEntry(keys.FindWeekdayDay(c));
    emitEntry(keys.FindYearDay(c));
  }
  visitAll(TRuleStep::Recurring, slot.recurring.size());
  visitAll(TRuleStep::Periodical, slot.periodical.size());
  visitAll(TRuleStep::MovableSingle, slot.movableSingle.size());
  visitAll(TRuleStep::MovableDouble, slot.movableDouble.size());
  visitAll(TRuleStep::MovableRelative, slot.movableRelative.size());
  visitAll(TRuleStep::Celebration, slot.celebration.size());
}

unsigned TDates::ListSections(unsigned enabledKinds, bool candidates, int dayIndex,
                              std::array<std::vector<TDaySection>, kRuleKindCount>& sections)
{
  TYearContexts& year = ThreadYear();
  unsigned listedKinds = 0;
  struct TTypeSlots {
    TSetType type;
    int firstKind;
    int slotCount;
  };
  static constexpr std::array<TTypeSlots, 3> kTypeSlots{{
      {TSetType::Common, KindOfSlot(TSetType::Common, 0), SlotCount(TSetType::Common)},
      {TSetType::Personal, KindOfSlot(TSetType::Personal, 0), SlotCount(TSetType::Personal)},
      {TSetType::Extended, KindOfSlot(TSetType::Extended, 0), SlotCount(TSetType::Extended)},
  }};
  for (const auto& [type, firstKind, slotCount] : kTypeSlots) {
    // The type's evaluated kinds, by slot number.
    const unsigned typeKinds = (enabledKinds >> firstKind) & ((1u << slotCount) - 1);
    if (typeKinds == 0)
      continue;
    for (auto& [name, set] : Catalogue(type)) {
      // A set of another type in the catalogue has no section of these kinds.
      if (!set.selected || !set.IsLoaded() || set.type != type)
        continue;
      for (int slotNumber = 0; slotNumber < slotCount; ++slotNumber) {
        if (((typeKinds >> slotNumber) & 1u) == 0)
          continue;
        TSlotIndex& slot = set.index[static_cast<std::size_t>(slotNumber)];
        if (slot.Empty())
          continue;
        // Whole days of years 1..9999 take their records from the section's
        // candidate lists of the year; any other serial walks every record.
        const TDayCandidates* listed = candidates ? &slot.CandidatesOf(year) : nullptr;
        if (listed && (dayIndex < 0 ? listed->Empty() : listed->All(dayIndex).empty()))
          continue;
        const int kind = firstKind + slotNumber;
        auto& forKind = sections[static_cast<std::size_t>(kind)];
        if (((listedKinds >> kind) & 1u) == 0) {
          forKind.clear();
          listedKinds |= 1u << kind;
        }
        forKind.push_back({&set, &slot, listed});
      }
    }
  }
  return listedKinds;
}

void TDates::MakeYearPlan(int year, int firstWeekday, unsigned enabledKinds)
{
  // The thread's year table holds `year` already: the date being evaluated is in it.
  m_plan.year = year;
  m_plan.firstWeekday = firstWeekday;
  m_plan.enabledKinds = enabledKinds;
  m_plan.busyDays.fill(0);
  m_plan.kinds = ListSections(enabledKinds, true, -1, m_plan.sections);
  for (int kind = 0; kind < kRuleKindCount; ++kind) {
    if (((m_plan.kinds >> kind) & 1u) == 0)
      continue;
    for (const TDaySection& section : m_plan.sections[static_cast<std::size_t>(kind)]) {
      const TDayCandidates::TDayBits& busy = section.candidates->BusyDays();
      for (std::size_t word = 0; word < busy.size(); ++word)
        m_plan.busyDays[word] |= busy[word];
    }
  }

  // The walk EventsOfDate makes over the kinds by priority, made once for the
  // year: on a busy day that is not today, without plug-ins, it visits the kinds
  // with sections in this order, each kind's sections in catalogue order.
  const TEngineSettings& s = m_settings;
  m_plan.priority = s.commonPriority;
  m_plan.steps.clear();
  m_plan.stepsValid = true;
  unsigned done = 0;
  for (int kind : s.commonPriority) {
    if (kind < 0 || kind >= kRuleKindCount || ((m_plan.kinds & ~done) >> kind & 1u) == 0)
      continue;
    done |= 1u << kind;
    if (kind == ekNote) { // notes read their sections their own way
      m_plan.stepsValid = false;
      break;
    }
    const bool merge = *KindInfo(kind).setType == TSetType::Common;
    for (const TDaySection& section : m_plan.sections[static_cast<std::size_t>(kind)])
      m_plan.steps.push_back({kind, &section, merge});
  }
}

void TDates::BeginRun()
{
  m_inRun = true;
  m_plan.year = 0;
}

void TDates::EndRun()
{
  m_inRun = false;
  m_plan.year = 0;
}

TDateTime TDates::NextDayToEvaluate(TDateTime from, TDateTime last)
{
  const TEngineSettings& s = m_settings;
  if (!m_inRun || m_plugins || from > last)
    return from;
  TYearContexts& year = ThreadYear();
  // Only the place of the day in its year is needed here, not its context.
  const int begin = year.IndexOf(from, s.firstWeekday);
  if (begin < 0)
    return from;
  // The plan EventsOfDate answers its quiet days from: a day skipped here is one
  // it would answer with the weekend moves alone.
  const unsigned enabledKinds = EnabledKinds(s);
  if (m_plan.year != year.Year() || m_plan.firstWeekday != s.firstWeekday ||
      m_plan.enabledKinds != enabledKinds)
    MakeYearPlan(year.Year(), s.firstWeekday, enabledKinds);

  // Day indexes [begin, end) of the year are looked at; `last` is not before `from`.
  const int firstSerial = year.FirstSerial();
  const TDateTime lastOffset = last - firstSerial;
  const int end = lastOffset >= year.DayCount() - 1 ? year.DayCount() : static_cast<int>(lastOffset) + 1;
  int next = end;
  for (int word = begin / 64; word * 64 < end; ++word) {
    std::uint64_t bits = m_plan.busyDays[static_cast<std::size_t>(word)];
    if (word == begin / 64)
      bits &= ~std::uint64_t{0} << (begin % 64);
    if (bits != 0) {
      next = std::min(end, word * 64 + std::countr_zero(bits));
      break;
    }
  }
  // Today and the days of weekend moves give occurrences of their own; a day
  // visited once too often costs only its evaluation.
  const auto consider = [&](TDateTime date) {
    const int index = DayNumber(date) - firstSerial;
    if (index >= begin && index < next)
      next = index;
  };
  consider(s.today);
  for (const TMoveWeekendItem& move : s.weekendMoves) {
    consider(move.from);
    consider(move.to);
  }
  return static_cast<TDateTime>(firstSerial + next);
}

void TDates::EventsOfDate(TDateTime date, std::vector<TEventRecord>& out)
{
  const TEngineSettings& s = m_settings;
  TYearContexts& year = ThreadYear();
  // Whole days of years 1..9999 take their records from the sections' candidate
  // lists of the year; any other serial walks every record.
  const std::size_t first = out.size();
  const unsigned enabledKinds = EnabledKinds(s);

  // Most days of a run: no section lists anything, it is not today and there are
  // no plug-ins; only weekend moves can give an occurrence (never a merged one).
  // The day's place in the year tells, without making its context.
  int index = -1; // the day's place in the table's year, when known
  if (m_inRun && date != s.today && !m_plugins) {
    index = year.IndexOf(date, s.firstWeekday);
    if (index >= 0 && m_plan.year == year.Year() && m_plan.firstWeekday == s.firstWeekday &&
        m_plan.enabledKinds == enabledKinds && !m_plan.Busy(index)) {
      if (!s.weekendMoves.empty())
        MoveOccurrences(date, s.weekendMoves, s.texts, out);
      return;
    }
  }
  const TDateContext* known = index >= 0 ? &year.Day(index) : year.Find(date, s.firstWeekday);
  const TDateContext c = known ? *known : MakeDateContext(date, s.firstWeekday);

  // The sections that list anything for the date, by kind, in catalogue order.
  // In a run, from the year's plan: a day on which no section lists anything is
  // known from one bit. Else found in one walk over each catalogue.
  thread_local std::array<std::vector<TDaySection>, kRuleKindCount> walked;
  const std::array<std::vector<TDaySection>, kRuleKindCount>* sections = &walked;
  unsigned listedKinds = 0; // the kinds whose entry of `sections` holds this date's
  const int dayIndex = known ? known->dayOfYear - 1 : 0;
  if (m_inRun && known) {
    if (m_plan.year != c.year || m_plan.firstWeekday != s.firstWeekday || m_plan.enabledKinds != enabledKinds)
      MakeYearPlan(c.year, s.firstWeekday, enabledKinds);
    sections = &m_plan.sections;
    listedKinds = m_plan.Busy(dayIndex) ? m_plan.kinds : 0;
  } else {
    listedKinds = ListSections(enabledKinds, known != nullptr, dayIndex, walked);
  }
  const bool anySection = listedKinds != 0;
  // Kept per thread so that its tables keep their room from one date to the next.
  thread_local TMergeIndex merges(0, &IsCommonDayType);

  if (m_inRun && known && listedKinds != 0 && date != s.today && !m_plugins && m_plan.stepsValid &&
      m_plan.priority == s.commonPriority) {
    // A busy day of the run's plan: the year's walk over its sections.
    merges.Reset(first);
    for (const TYearPlan::TStep& step : m_plan.steps) {
      const TDaySection& section = *step.section;
      if (ListsDay(*section.candidates, dayIndex))
        RuleScan(*section.set, *section.slot, step.kind, c, first, out, step.merge ? &merges : nullptr,
                 section.candidates);
    }
  } else if (anySection || date == s.today || m_plugins) {
    // A date with nothing listed, not today and without plug-ins has no
    // occurrence of any kind but the weekend moves below.
    merges.Reset(first);
    // The kinds that can give anything on this date: those with sections listed,
    // today's and the plug-ins'. The others are passed over at the cost of a bit.
    const unsigned wanted =
        (listedKinds | (date == s.today ? 1u << ekCurrentDate : 0u) | (m_plugins ? 1u << ekPlugin : 0u)) &
        enabledKinds;
    const std::vector<TDaySection> none;
    unsigned done = 0;
    for (int kind : s.commonPriority) {
      // Most dates want one or two kinds: the rest of the list has nothing to do.
      if ((wanted & ~done) == 0)
        break;
      // A hand-edited priority list may repeat a kind or hold a number of no kind.
      if (kind < 0 || kind >= kRuleKindCount || ((wanted & ~done) >> kind & 1u) == 0)
        continue;
      done |= 1u << kind;
      const std::vector<TDaySection>& listed =
          ((listedKinds >> kind) & 1u) != 0 ? (*sections)[static_cast<std::size_t>(kind)] : none;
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
        const bool merge = *KindInfo(kind).setType == TSetType::Common;
        for (const TDaySection& section : listed)
          if (!section.candidates || ListsDay(*section.candidates, dayIndex))
            RuleScan(*section.set, *section.slot, kind, c, first, out, merge ? &merges : nullptr,
                     section.candidates);
        break;
      }
      case ekNote:
        for (const TDaySection& section : listed) {
          if (section.candidates && !ListsDay(*section.candidates, dayIndex))
            continue;
          const TDateSetInfo& set = *section.set;
          const TSlotIndex* slot = section.slot;
          const TEmit plain{set, ekNote, date, first, false};
          // Notes read their dated keys and recurring records only.
          const auto recurring = [&](std::size_t i) {
            if (const TRecurringRef& r = slot->recurring[i]; Matches(r, set.rules, ekNote, c))
              EmitEntry(plain, slot->Entry(r.entry), out);
          };
          if (const TDayCandidates* candidates = section.candidates) {
            // The lead part holds the dated key; the notes' lists have no other keys.
            for (const TDayCandidates::TCode code : candidates->All(c.dayOfYear - 1)) {
              const std::size_t i = TDayCandidates::IndexOf(code);
              if (TDayCandidates::StepOf(code) == TRuleStep::Key)
                EmitEntry(plain, slot->Entry(static_cast<int>(i)), out);
              else if (TDayCandidates::StepOf(code) == TRuleStep::Recurring)
                recurring(i);
            }
          } else {
            EmitEntry(plain, slot->Entry(slot->Keys().FindNote(c)), out);
            for (std::size_t i = 0; i < slot->recurring.size(); ++i)
              recurring(i);
          }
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
  }

  if (!s.weekendMoves.empty())
    MoveOccurrences(date, s.weekendMoves, s.texts, out);

  for (std::size_t i = first; i < out.size(); ++i) {
    TEventRecord& r = out[i];
    if (r.countries.size() > 1 && IsCommonDayType(r.dayType))
      r.text += QStringLiteral(" (") + r.countries.join(QStringLiteral(", ")) + u')';
  }
}

bool TDates::AnyOccurrence(const TDateSetInfo& set, int kind, const TDateContext& c, std::uint8_t mode) const
{
  const TSlotIndex* slot = SlotOf(set, kind);
  if (!slot || slot->Empty())
    return false;
  const TSetRules& rules = set.rules;
  const TKeyIndex& keys = slot->Keys();
  const auto anyRecurring = [&] {
    for (const TRecurringRef& r : slot->recurring)
      if (Matches(r, rules, kind, c))
        return true;
    return false;
  };
  // Key-only forms count by the presence of the key, whatever its text.
  if (kind == ekNote)
    return keys.FindNote(c) >= 0 || anyRecurring();
  if (keys.FindDayMonth(c) >= 0)
    return true;
  for (const TWdmRef& r : slot->weekdayOfMonth)
    if (Matches(r, rules, kind, c))
      return true;
  if (keys.FindOrthodox(c) >= 0 || keys.FindCatholic(c) >= 0 || keys.FindJulian(c) >= 0 ||
      keys.FindWeekdayDay(c) >= 0 || keys.FindYearDay(c) >= 0)
    return true;
  if (anyRecurring())
    return true;
  std::vector<TPeriodicalOccurrence> periods;
  for (const TPeriodicalRef& r : slot->periodical) {
    if (!MayCover(r, c))
      continue;
    PeriodicalOccurrences(rules.periodical[r.rule], kind, c.date, m_settings.today, mode, periods);
    if (!periods.empty())
      return true;
  }
  for (const TMovableRef& r : slot->movableSingle)
    if (Matches(r, rules.movableSingle[r.rule], kind, c) != 0)
      return true;
  for (const TMovableRef& r : slot->movableDouble)
    if (Matches(r, rules.movableDouble[r.rule], kind, c))
      return true;
  for (const TRelativeRef& r : slot->movableRelative)
    if (Matches(r, rules, kind, c))
      return true;
  for (const TCelebrationRef& r : slot->celebration)
    if (Matches(r, rules, kind, c))
      return true;
  return false;
}

std::uint16_t TDates::DayFlags(TDateTime date, std::uint8_t mode)
{
  const TEngineSettings& s = m_settings;
  std::uint16_t flags = date == s.today ? s.DayTypeFlag(ekCurrentDate) : 0;
  const TDateContext c = ContextOf(date, s.firstWeekday);
  for (int kind = ekPublicHoliday; kind <= ekPlugin; ++kind) {
    const auto k = static_cast<std::size_t>(kind);
    if (!s.format.test(k) && !s.marker.test(k))
      continue;
    bool present = false;
    if (kind == ekPlugin) {
      present = m_plugins && m_plugins->CellFontPresent(date);
    } else {
      for (const auto& [name, set] : Catalogue(*KindInfo(kind).setType))
        if (set.selected && AnyOccurrence(set, kind, c, mode)) {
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
