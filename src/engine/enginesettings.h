#pragma once

// The settings the per-date evaluation reads, as one plain value. The main window
// fills it from the settings object and the language; the defaults are the
// built-in ones (first run, English), so the command line and the tests evaluate
// without a settings file.

#include "engine/calendarmath.h"
#include "engine/displaytexts.h"
#include "engine/eventkinds.h"
#include "engine/weekend.h"

#include <array>
#include <bitset>
#include <cstdint>

namespace orv {

/// Per-kind switches of "Limitations" ("List", "Marker", "Format"): bit k = kind k (0..7).
using TKindSwitches = std::bitset<kRuleKindCount>;

struct TEngineSettings {
  /// "Priorities" "Common": the kinds in evaluation order; -1 (an entry the stored
  /// value did not give) and numbers outside 0..7 are skipped.
  std::array<int, kRuleKindCount> commonPriority{0, 1, 2, 3, 4, 5, 6, 7};
  TKindSwitches list{0xFF};   // kind shown in the dates list
  TKindSwitches marker{0xFF}; // kind's marker drawn in the calendar
  TKindSwitches format{0xFF}; // kind's formatting applied in the calendar

  /// The day-type flag of each kind, index = kind.
  std::array<std::uint16_t, kKindCount> dayTypeFlags = [] {
    std::array<std::uint16_t, kKindCount> flags{};
    for (int k = 0; k < kKindCount; ++k)
      flags[static_cast<std::size_t>(k)] = DayTypeFlagOfKind(k);
    return flags;
  }();

  int firstWeekday = 1; // "CalendarParameters" "FirstWeekDay", 1 Monday .. 7 Sunday

  TWeekendSet weekend = DefaultWeekendSet(); // "CalendarParameters" "Holidays"
  TWeekendMoves weekendMoves;                // "MoveWeekend"

  /// Templates, celebration formats, names and the "Today" text.
  TDisplayTextSettings texts;

  TDateTime today = 0;      // the current date; the events container refreshes it
  int displayedYear = 2000; // the year movable rules are instantiated for

  [[nodiscard]] std::uint16_t DayTypeFlag(int kind) const noexcept
  {
    return dayTypeFlags[static_cast<std::size_t>(kind)];
  }
};

} // namespace orv
