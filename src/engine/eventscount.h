#pragma once

// TEventsCount: what one date (or a sum of dates) adds to the selection statistics
// of the status bar, by kind index: 0..7 the event kinds, 8 a working day, 9 a day
// off.

#include "engine/eventrecords.h"

#include <array>
#include <cstdint>
#include <span>

namespace orv {

inline constexpr int kCountIndexes = 10;
inline constexpr int kWorkingDayIndex = 8;
inline constexpr int kDayOffIndex = 9;

struct TEventsCount {
  std::array<int, kCountIndexes> events{}; // occurrences of each kind
  std::array<int, kCountIndexes> days{};   // days with at least one of each kind; 8/9 the day type

  TEventsCount& operator+=(const TEventsCount& other) noexcept
  {
    for (std::size_t i = 0; i < events.size(); ++i) {
      events[i] += other.events[i];
      days[i] += other.days[i];
    }
    return *this;
  }
  friend bool operator==(const TEventsCount&, const TEventsCount&) = default;
};

/// The counts of one date: its day type (1 working day, anything else a day off)
/// at index 8 or 9, and for every occurrence each of its day-type bits 16..2048
/// that `kindFlags` (index = kind 0..7) maps to a kind. An occurrence with no such
/// bit (a moved-day record, kinds 8 and 9) counts nothing.
[[nodiscard]] TEventsCount CountOfDate(int dayType, std::span<const TEventRecord> shown,
                                       std::span<const std::uint16_t> kindFlags);

} // namespace orv
