#pragma once

// The records into which parameterised rule keys are parsed once, when a set is
// loaded, and the occurrence record that evaluation produces. Records are plain
// values: they own their key strings and carry no behaviour. Rule records compare
// equal when every field does, so a set made for a year in steps can be checked
// against one read whole for it.

#include "engine/calendarmath.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

struct TKzlFont;     // a scheme element's look; defined with the cell appearance
struct TDateSetInfo; // one date-set file of the catalogue

/// The part every rule record begins with.
struct TGenericEventInfo {
  int kind = 0; // [1, 6]
  QString key;  // the complete key exactly as written in the file

  friend bool operator==(const TGenericEventInfo&, const TGenericEventInfo&) = default;
};

/// A weekday of a month ("WDM").
struct TWDMDateInfo : TGenericEventInfo {
  int weekday = 1; // [1, 7] ISO
  int order = 1;   // 1..5 from the start, -1..-5 from the end
  int month = 0;   // [1, 12], 0 = every month
  bool fullWeeksOnly = false;

  friend bool operator==(const TWDMDateInfo&, const TWDMDateInfo&) = default;
};

/// An event repeating every N days, weeks, months or years ("CD", "CD.WDM").
struct TRecurringDateInfo : TGenericEventInfo {
  TDateTime start = 0;
  bool startIsWeekdayOfMonth = false; // the "CD.WDM" form
  int startWeekday = 0;               // [1, 7], "CD.WDM" only
  int startOrder = 0;                 // signed, "CD.WDM" only
  int period = 1;                     // >= 1
  int unit = 0;                       // 0 days, 1 weeks, 2 months, 3 years
  std::uint8_t weekdayMask = 0;       // bit (w - 1) = ISO weekday w; with unit 1
  bool hasEnd = true;
  TDateTime end = 0;

  friend bool operator==(const TRecurringDateInfo&, const TRecurringDateInfo&) = default;
};

/// Display flags of periodical events.
enum TPeriodicalFlags : std::uint16_t {
  pfListDisplayMask = 0x3, // 0 every day, 1 only on the current date, 2 current, first and last day
  pfCalendarEveryDay = 4,  // show every day in the calendar even where the list hides it
  pfApplyFormats = 8,      // apply the periodical formats
  pfReverseCount = 16,     // count the days in reverse order
};

/// An event lasting several days, once, yearly or monthly ("PED").
struct TPeriodicalDateInfo : TGenericEventInfo {
  int repeat = 0;          // 0 once, 1 yearly, 2 monthly
  int durationKind = 0;    // 0 number of days, 1 up to an end date, 2 up to the end of the month
  std::uint16_t flags = 0; // TPeriodicalFlags
  int duration = 0;        // days, with durationKind 0
  int startDay = 0, startMonth = 0, startYear = 0; // absolute values
  int endDay = 0, endMonth = 0, endYear = 0;       // absolute values; 0 when absent

  friend bool operator==(const TPeriodicalDateInfo&, const TPeriodicalDateInfo&) = default;
};

/// A fixed or Easter-relative date that moves off certain weekdays ("MDS").
struct TMovableSingleDateInfo : TGenericEventInfo {
  TDateTime base = 0;     // instantiated for one year at load time
  int conditionFirst = 1; // [1, 7]; the range wraps past Sunday when last < first
  int conditionLast = 1;  // [1, 7]
  int target = 1;         // [1, 7]
  int direction = 0;      // 0 previous, 1 next
  bool onlyWhenMoved = false;

  friend bool operator==(const TMovableSingleDateInfo&, const TMovableSingleDateInfo&) = default;
};

/// "MDD": a second condition and target after the first.
struct TMovableDoubleDateInfo : TMovableSingleDateInfo {
  int conditionFirst2 = 1;
  int conditionLast2 = 1;
  int target2 = 1;
  int direction2 = 0;

  friend bool operator==(const TMovableDoubleDateInfo&, const TMovableDoubleDateInfo&) = default;
};

/// A date that moves to a weekday of a month when it falls on a given weekday order
/// of its own month ("MDR.WDM").
struct TMovableRelativeDateInfo : TGenericEventInfo {
  TDateTime base = 0;
  bool baseMeetsCondition = false; // computed at load time
  int targetWeekday = 1;           // [1, 7]
  int targetOrder = 1;             // signed
  int targetMonth = 1;             // [1, 12]
  int targetYear = 1;

  friend bool operator==(const TMovableRelativeDateInfo&, const TMovableRelativeDateInfo&) = default;
};

/// An anniversary counted from its first year ("PDC").
struct TCelebrationDateInfo : TGenericEventInfo {
  TDateTime date = 0; // the first occurrence, year included
  int format = 0;     // absolute value of the stored number; 0 = default format

  friend bool operator==(const TCelebrationDateInfo&, const TCelebrationDateInfo&) = default;
};

/// One occurrence of a periodical rule covering a date.
struct TPeriodicalEventParams {
  TDateTime start = 0;
  int currentDay = 1; // 1 = first day
  int totalDays = 0;
  std::uint16_t flags = 0;

  friend bool operator==(const TPeriodicalEventParams&, const TPeriodicalEventParams&) = default;
};

/// The sets an occurrence comes from, in the manner of a vector: one for rule
/// occurrences, none for today, weekend moves and plug-in entries. A single set is
/// kept inline, so making (and dropping) an occurrence allocates no list; more
/// sets move to the heap together. Kept small: a year of a heavy selection holds
/// hundreds of thousands of occurrences, and each is moved and destroyed.
class TEventSources {
public:
  using value_type = const TDateSetInfo*;
  using const_iterator = const value_type*;
  using iterator = const_iterator;

  TEventSources() = default;
  TEventSources(std::initializer_list<value_type> sets)
  {
    for (value_type set : sets)
      push_back(set);
  }
  TEventSources(const TEventSources& other)
      : m_one(other.m_one)
      , m_more(other.m_more ? std::make_unique<std::vector<value_type>>(*other.m_more) : nullptr)
      , m_count(other.m_count)
  {
  }
  TEventSources(TEventSources&& other) noexcept
      : m_one(std::exchange(other.m_one, nullptr))
      , m_more(std::move(other.m_more))
      , m_count(std::exchange(other.m_count, 0))
  {
  }
  TEventSources& operator=(const TEventSources& other)
  {
    if (this != &other)
      *this = TEventSources(other);
    return *this;
  }
  TEventSources& operator=(TEventSources&& other) noexcept
  {
    m_one = std::exchange(other.m_one, nullptr);
    m_more = std::move(other.m_more);
    m_count = std::exchange(other.m_count, 0);
    return *this;
  }
  TEventSources& operator=(std::initializer_list<value_type> sets)
  {
    clear();
    for (value_type set : sets)
      push_back(set);
    return *this;
  }
  ~TEventSources() = default;

  [[nodiscard]] std::size_t size() const noexcept { return m_count; }
  [[nodiscard]] bool empty() const noexcept { return m_count == 0; }
  [[nodiscard]] const_iterator begin() const noexcept { return m_count <= 1 ? &m_one : m_more->data(); }
  [[nodiscard]] const_iterator end() const noexcept { return begin() + m_count; }
  [[nodiscard]] value_type operator[](std::size_t i) const noexcept { return begin()[i]; }
  [[nodiscard]] value_type front() const noexcept { return *begin(); }
  [[nodiscard]] value_type back() const noexcept { return begin()[m_count - 1]; }

  void push_back(value_type set)
  {
    if (m_count == 0) {
      m_one = set;
    } else {
      if (m_count == 1) {
        if (!m_more)
          m_more = std::make_unique<std::vector<value_type>>();
        m_more->assign(1, m_one);
      }
      m_more->push_back(set);
    }
    ++m_count;
  }
  void clear() noexcept
  {
    if (m_more)
      m_more->clear();
    m_one = nullptr;
    m_count = 0;
  }

  friend bool operator==(const TEventSources& a, const TEventSources& b) noexcept
  {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

private:
  value_type m_one = nullptr;                      // the only set while m_count <= 1
  std::unique_ptr<std::vector<value_type>> m_more; // every set once there are more
  std::size_t m_count = 0;
};

/// Mode bits of an occurrence.
enum TEventModeBits : std::uint8_t { emList = 1, emCalendar = 2 };

/// One occurrence of an event on a date.
struct TEventRecord {
  QString text;                                 // display text, formats applied
  QString key;                                  // empty for today, weekend moves and plug-in entries
  std::uint16_t dayType = 0;                    // the flag of its kind
  TEventSources sources;                        // not owned
  QStringList countries;                        // "Country" of the common sets carrying the same text
  std::uint8_t mode = emList | emCalendar;      // TEventModeBits
  std::shared_ptr<const TKzlFont> listLook;     // plug-in occurrences only
  std::shared_ptr<const TKzlFont> calendarLook; // plug-in occurrences only
};

/// Every record vector of one loaded set.
struct TSetRules {
  std::vector<TWDMDateInfo> weekdayOfMonth;
  std::vector<TRecurringDateInfo> recurring;
  std::vector<TPeriodicalDateInfo> periodical;
  std::vector<TMovableSingleDateInfo> movableSingle;
  std::vector<TMovableDoubleDateInfo> movableDouble;
  std::vector<TMovableRelativeDateInfo> movableRelative;
  std::vector<TCelebrationDateInfo> celebration;

  void Clear() { *this = TSetRules{}; }
  [[nodiscard]] std::size_t Size() const noexcept
  {
    return weekdayOfMonth.size() + recurring.size() + periodical.size() + movableSingle.size() +
           movableDouble.size() + movableRelative.size() + celebration.size();
  }

  friend bool operator==(const TSetRules&, const TSetRules&) = default;
};

} // namespace orv
