#pragma once

// The Umm al-Qura calendar of Saudi Arabia: the Islamic months as the official
// calendar fixes them in advance from the Moon's visibility computed for Mecca,
// for AH 1300-1600 (12 November 1882 to 2174). Outside those years, and for any
// day the table does not cover, the tabular calendar of islamiccalendar.h stands in.

#include "calendars/islamiccalendar.h"

namespace orv::calendars {

inline constexpr std::int64_t kFirstUmmAlQuraYear = 1300, kLastUmmAlQuraYear = 1600;

/// True when `day` lies in AH 1300-1600, the years of the table.
[[nodiscard]] bool InUmmAlQuraTable(TFixed day) noexcept;

/// The Umm al-Qura date of a fixed day; the tabular date outside the table.
[[nodiscard]] TIslamicDate UmmAlQuraFromFixed(TFixed day) noexcept;

/// The fixed day of an Umm al-Qura date (month in [1, 12], day in [1, 30]); the
/// tabular day outside the table.
[[nodiscard]] TFixed FixedFromUmmAlQura(std::int64_t year, int month, int day) noexcept;

} // namespace orv::calendars
