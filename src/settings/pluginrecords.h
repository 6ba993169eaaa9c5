#pragma once

// What a plug-in hands back, copied into the program's own values. A plug-in is
// code the program did not write: every pointer, count, string and number it
// returns is checked here before anything is kept, so a faulty plug-in gives
// fewer dates, never a crash through its records.

#include "engine/calendarmath.h"
#include "engine/kzlfont.h"

#include <orvanta_plugin.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

/// One date-content item, validated and copied.
struct TPluginItem {
  std::uint8_t flags = 0; // OVD_MODE_CALENDAR, OVD_ITEM_CELL_LOOK and the plug-in's own bits
  QString text;
  std::shared_ptr<const TKzlFont> listLook;     // null when the item has none
  std::shared_ptr<const TKzlFont> calendarLook; // null when the item has none
};

/// True when `p` may point to an object of alignment `align`: not null, not in the
/// first page (small integers passed off as pointers) and aligned.
[[nodiscard]] bool PlausiblePointer(const void* p, std::size_t align) noexcept;

/// The string at `s` up to its terminator, cut at `capacity` characters when none
/// comes first; empty for an implausible pointer.
[[nodiscard]] QString BoundedString(const char16_t* s, int capacity);

/// A look record as a scheme element; values outside the ranges of the scheme
/// files take the scheme files' defaults.
[[nodiscard]] TKzlFont LookFrom(const OVDLook& look);

/// The items of one answer of OVDGetDateContent. An implausible array pointer, a
/// count below 0 or above OVD_MAX_ITEMS give none; an implausible text pointer gives
/// an empty text (kept, so the first item stays first) and an implausible look
/// pointer no look.
[[nodiscard]] std::vector<TPluginItem> ItemsFrom(const OVDDateItem* items, std::int32_t count);

/// `date` (a whole day, years 1..9999) as the date record of the interface, at midnight.
[[nodiscard]] OVDSystemTime SystemTimeOf(TDateTime date) noexcept;

} // namespace orv
