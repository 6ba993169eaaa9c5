// New Zealand: the public holidays of the Holidays Act 2003, Waitangi Day (New
// Zealand Day 1974-1976), Matariki on the dates of the schedule of the Te Kāhui o
// Matariki Public Holiday Act 2022, and Mondayised days after a weekend. The 2026
// dates are those of Employment New Zealand's list (Anzac Day, a Saturday, observed
// on Monday 27 April; Boxing Day, a Saturday, on Monday 28 December).

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "New Year's Day"},
  {.date = "2026-01-02", .kind = kNational, .text = "Day after New Year's Day"},
  {.date = "2026-02-06", .kind = kNational, .text = "Waitangi Day"},
  {.date = "2026-04-03", .kind = kNational, .text = "Good Friday"},
  {.date = "2026-04-06", .kind = kNational, .text = "Easter Monday"},
  {.date = "2026-04-25", .kind = kNational, .text = "Anzac Day"},
  {.date = "2026-04-27", .kind = kNational, .text = "Anzac Day (observed)"},
  {.date = "2026-06-01", .kind = kNational, .text = "King's Birthday"},
  {.date = "2026-07-10", .kind = kNational, .text = "Matariki"},
  {.date = "2026-10-26", .kind = kNational, .text = "Labour Day"},
  {.date = "2026-12-25", .kind = kNational, .text = "Christmas Day"},
  {.date = "2026-12-26", .kind = kNational, .text = "Boxing Day"},
  {.date = "2026-12-28", .kind = kNational, .text = "Boxing Day (observed)"},
};

constexpr THolidayRow kHistory[] = {
  // New Zealand Day 1974-1976, Waitangi Day from 1977.
  {.date = "1973-02-06", .kind = kAbsent, .text = "Day"},
  {.date = "1974-02-06", .kind = kNational, .text = "New Zealand Day"},
  {.date = "1977-02-06", .kind = kNational, .text = "Waitangi Day"},
  {.date = "1977-02-06", .kind = kAbsent, .text = "New Zealand"},
  // Mondayised Waitangi Day (6 February 2021 a Saturday).
  {.date = "2021-02-08", .kind = kNational, .text = "Waitangi Day (observed)"},
  // Matariki: first in 2022, on the Act's dates.
  {.date = "2021-07-02", .kind = kAbsent, .text = "Matariki"},
  {.date = "2022-06-24", .kind = kNational, .text = "Matariki"},
  {.date = "2023-07-14", .kind = kNational, .text = "Matariki"},
  {.date = "2025-06-20", .kind = kNational, .text = "Matariki"},
  {.date = "2035-06-29", .kind = kNational, .text = "Matariki"},
  {.date = "2052-06-21", .kind = kNational, .text = "Matariki"},
  {.date = "2026-06-19", .kind = kAbsent, .text = "Matariki"},
  // Queen Elizabeth II Memorial Day, once.
  {.date = "2022-09-26", .kind = kNational, .text = "Queen Elizabeth II Memorial Day"},
  // The sovereign's birthday: Queen's 1952-2022, King's from 2023.
  {.date = "2022-06-06", .kind = kNational, .text = "Queen's Birthday"},
  {.date = "2023-06-05", .kind = kNational, .text = "King's Birthday"},
  {.date = "2023-06-05", .kind = kAbsent, .text = "Queen"},
  {.date = "1951-06-04", .kind = kNational, .text = "King's Birthday"},
  // New Year's Day 2022 a Saturday, 2 January a Sunday: 3 and 4 January.
  {.date = "2022-01-03", .kind = kNational, .text = "New Year's Day (observed)"},
  {.date = "2022-01-04", .kind = kNational, .text = "Day after New Year's Day (observed)"},
};
// clang-format on

TEST(NewZealandHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("New Zealand.cdt", 2026, kYear2026);
  ExpectRows("New Zealand.cdt", kHistory);
}

} // namespace
} // namespace orv::test
