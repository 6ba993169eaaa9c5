// Australia: the holidays every state and territory keeps (Fair Work Act 2009,
// section 115, and the states' holidays acts), with substitute days after a
// weekend. The 2026 dates follow from Easter Sunday on 5 April 2026; Boxing Day
// 2026 is a Saturday, so Monday 28 December is the substitute day (python-holidays
// gives the same eight days).

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "New Year's Day"},
  {.date = "2026-01-26", .kind = kNational, .text = "Australia Day"},
  {.date = "2026-04-03", .kind = kNational, .text = "Good Friday"},
  {.date = "2026-04-06", .kind = kNational, .text = "Easter Monday"},
  {.date = "2026-04-25", .kind = kNational, .text = "Anzac Day"},
  {.date = "2026-12-25", .kind = kNational, .text = "Christmas Day"},
  {.date = "2026-12-26", .kind = kNational, .text = "Boxing Day"},
  {.date = "2026-12-28", .kind = kNational, .text = "Boxing Day (substitute day)"},
};

constexpr THolidayRow kHistory[] = {
  // Australia Day on 26 January itself from 1994.
  {.date = "1993-01-26", .kind = kOther, .text = "Australia Day (the public holiday was kept on a Monday)"},
  {.date = "1994-01-26", .kind = kNational, .text = "Australia Day"},
  {.date = "1994-01-26", .kind = kAbsent, .text = "kept on a Monday"},
  // Substitute days: 26 January 2025 was a Sunday, New Year's Day 2022 a
  // Saturday; Christmas 2021 a Saturday and Boxing Day a Sunday.
  {.date = "2025-01-27", .kind = kNational, .text = "Australia Day (substitute day)"},
  {.date = "2021-12-27", .kind = kNational, .text = "Christmas Day (substitute day)"},
  {.date = "2021-12-28", .kind = kNational, .text = "Boxing Day (substitute day)"},
  {.date = "2022-01-03", .kind = kNational, .text = "New Year's Day (substitute day)"},
  {.date = "2026-12-29", .kind = kAbsent, .text = "substitute"},
  {.date = "2026-01-27", .kind = kAbsent, .text = "substitute"},
  // The National Day of Mourning for Queen Elizabeth II, once.
  {.date = "2022-09-22", .kind = kNational, .text = "National Day of Mourning for Queen Elizabeth II"},
  {.date = "2023-09-22", .kind = kAbsent, .text = "Mourning"},
  // The sovereign's birthday: Queen's until 2022, King's from 2023.
  {.date = "2022-06-13", .kind = kOther, .text = "Queen's Birthday (public holiday in all states but Queensland and Western Australia)"},
  {.date = "2023-06-12", .kind = kOther, .text = "King's Birthday (public holiday in all states but Queensland and Western Australia)"},
  {.date = "2026-06-08", .kind = kOther, .text = "King's Birthday (public holiday in all states but Queensland and Western Australia)"},
  {.date = "2026-11-03", .kind = kOther, .text = "Melbourne Cup Day (public holiday in Victoria)"},
  {.date = "2026-04-04", .kind = kReligious, .text = "Easter Saturday (public holiday in all states but Tasmania and Western Australia)"},
};
// clang-format on

TEST(AustraliaHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Australia.cdt", 2026, kYear2026);
  ExpectRows("Australia.cdt", kHistory);
}

} // namespace
} // namespace orv::test
