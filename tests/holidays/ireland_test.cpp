// Ireland's public holidays through the years (Holidays (Employees) Act 1973,
// Organisation of Working Time Act 1997 Schedule 2 as amended); dates as in the
// public holiday lists of gov.ie and the Citizens Information Board.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "1973-01-01", .kind = kAbsent, .text = "New Year's Day", .why = "a public holiday from 1974 (Act of 1973)"},
  {.date = "1974-01-01", .kind = kNational, .text = "New Year's Day", .why = "first year"},
  {.date = "1972-06-05", .kind = kAbsent, .text = "June Bank Holiday", .why = "Whit Monday was the holiday until 1972"},
  {.date = "1973-06-04", .kind = kNational, .text = "June Bank Holiday", .why = "first Monday of June from 1973"},
  {.date = "1976-10-25", .kind = kAbsent, .text = "October Bank Holiday", .why = "added in 1977"},
  {.date = "1977-10-31", .kind = kNational, .text = "October Bank Holiday", .why = "last Monday of October 1977"},
  {.date = "1993-05-03", .kind = kAbsent, .text = "May Day", .why = "added in 1994"},
  {.date = "1994-05-02", .kind = kNational, .text = "May Day", .why = "first Monday of May 1994"},
  // St Brigid's Day, Organisation of Working Time (Public Holiday) Act 2022.
  {.date = "2022-02-07", .kind = kAbsent, .text = "St Brigid's Day", .why = "first kept in 2023"},
  {.date = "2023-02-06", .kind = kNational, .text = "St Brigid's Day", .why = "first Monday of February 2023"},
  {.date = "2025-02-03", .kind = kNational, .text = "St Brigid's Day", .why = "first Monday of February 2025"},
  {.date = "2030-02-01", .kind = kNational, .text = "St Brigid's Day", .why = "1 February 2030 a Friday"},
  {.date = "2030-02-04", .kind = kAbsent, .text = "St Brigid's Day", .why = "not the Monday when 1 February is a Friday"},
  {.date = "2031-02-03", .kind = kNational, .text = "St Brigid's Day", .why = "first Monday of February 2031"},
  {.date = "2022-03-18", .kind = kNational, .text = "Day of Remembrance and Recognition", .why = "one-off public holiday of 2022"},
  {.date = "2023-03-18", .kind = kAbsent, .text = "Day of Remembrance and Recognition", .why = "one-off"},
};
// clang-format on

TEST(IrelandHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Ireland.cdt", kCases);
}

} // namespace
} // namespace orv::test
