#pragma once

// The settings the events container reads, as a plain value. The owner copies them
// from the settings object whenever one of them changes; the engine never reads the
// settings file itself.

#include "engine/eventkinds.h"

#include <array>

namespace orv {

enum TViewMode : int { vmYearly = 0, vmMonthly = 1 };

/// Visibility and limitation of one dates list (the main list or the popup's list).
struct TListRangeSettings {
  bool visible = true;          // "Visible": shown in the yearly view
  bool visibleMonthly = false;  // "Visible.Monthly": shown in the monthly view
  bool limitDatesCount = false; // "LimitDatesCount": list today - before .. today + after
  int limitBefore = 10;         // "LimitBefore", days [0, 366]
  int limitAfter = 10;          // "LimitAfter", days [0, 366]

  [[nodiscard]] constexpr bool VisibleIn(int viewMode) const noexcept
  {
    return viewMode == vmMonthly ? visibleMonthly : viewMode == vmYearly && visible;
  }
};

struct TContainerSettings {
  int viewMode = vmYearly;      // another value requests no calendar range
  int displayedYear = 0;        // the shown period; 0 = the year and month of today
  int displayedMonth = 1;       // [1, 12]
  TListRangeSettings datesList; // "EventListParameters", "Limitations"
  TListRangeSettings popupList; // the same keys in the ".PopupWindow" sections

  // Per-kind switches of "Limitations" ("Format", "Marker"), indexed by kind 0..7.
  std::array<bool, kRuleKindCount> format{true, true, true, true, true, true, true, true};
  std::array<bool, kRuleKindCount> marker{true, true, true, true, true, true, true, true};
  // Whether the kind's calendar scheme element has a marker other than "none"; an
  // element whose marker was never set has none.
  std::array<bool, kRuleKindCount> elementHasMarker{};
  bool showMovesInCalendarHint = true; // "MoveWeekendParemeters", "ShowHintInCalendar"
};

} // namespace orv
