// Spain's national holidays through the years (Royal Decree 2001/1983, Law
// 18/1987 on the National Day).

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "1986-10-12", .kind = kNational, .text = "Día de la Hispanidad", .why = "name until Law 18/1987"},
  {.date = "1987-10-12", .kind = kNational, .text = "Fiesta Nacional de España", .why = "Law 18/1987"},
  {.date = "1986-10-12", .kind = kAbsent, .text = "Fiesta Nacional de España", .why = "named in 1987"},
  {.date = "1982-12-06", .kind = kAbsent, .text = "Día de la Constitución Española", .why = "Royal Decree 2001/1983"},
  {.date = "1983-12-06", .kind = kNational, .text = "Día de la Constitución Española", .why = "first year"},
};
// clang-format on

TEST(SpainHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Spain.cdt", kCases);
}

} // namespace
} // namespace orv::test
