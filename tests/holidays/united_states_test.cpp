// United States federal holidays through the years (5 U.S.C. 6103 and the laws
// that changed it); dates as published in OPM's federal holiday calendars.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  // Martin Luther King Jr. Day, Public Law 98-144: first observed in 1986.
  {.date = "1985-01-21", .kind = kAbsent, .text = "Martin Luther King Jr. Day", .why = "before Public Law 98-144 took effect"},
  {.date = "1986-01-20", .kind = kNational, .text = "Martin Luther King Jr. Day", .why = "first observance, third Monday of January"},
  // Uniform Monday Holiday Act (Public Law 90-363), in force from 1971.
  {.date = "1970-02-22", .kind = kNational, .text = "Washington's Birthday", .why = "fixed date until 1970"},
  {.date = "1971-02-22", .kind = kAbsent, .text = "Washington's Birthday", .why = "the fixed date ended with 1970"},
  {.date = "1971-02-15", .kind = kNational, .text = "Washington's Birthday (Presidents' Day)", .why = "third Monday of February from 1971"},
  {.date = "1970-05-30", .kind = kNational, .text = "Memorial Day", .why = "30 May until 1970"},
  {.date = "1971-05-31", .kind = kNational, .text = "Memorial Day", .why = "last Monday of May from 1971"},
  {.date = "1971-05-30", .kind = kAbsent, .text = "Memorial Day", .why = "no longer on 30 May"},
  {.date = "1970-10-12", .kind = kOther, .text = "Columbus Day", .why = "a proclaimed observance until 1970"},
  {.date = "1970-10-12", .kind = kNational, .text = "Columbus Day", .present = false, .why = "a federal holiday from 1971"},
  {.date = "1971-10-11", .kind = kNational, .text = "Columbus Day", .why = "second Monday of October from 1971"},
  // Veterans Day: Armistice Day renamed in 1954, October Mondays 1971-1977, back
  // to 11 November from 1978 (Public Law 94-97).
  {.date = "1953-11-11", .kind = kNational, .text = "Armistice Day", .why = "name until 1954"},
  {.date = "1954-11-11", .kind = kNational, .text = "Veterans Day", .why = "renamed by Public Law 83-380"},
  {.date = "1975-10-27", .kind = kNational, .text = "Veterans Day", .why = "fourth Monday of October 1971-1977"},
  {.date = "1975-11-11", .kind = kAbsent, .text = "Veterans Day", .why = "not on 11 November 1971-1977"},
  {.date = "1977-10-24", .kind = kNational, .text = "Veterans Day", .why = "last October observance"},
  {.date = "1978-11-11", .kind = kNational, .text = "Veterans Day", .why = "11 November again from 1978"},
  {.date = "1972-11-10", .kind = kAbsent, .text = "Veterans Day (observed)", .why = "Veterans Day was in October 1971-1977"},
  {.date = "2017-11-10", .kind = kNational, .text = "Veterans Day (observed)", .why = "11 November 2017 a Saturday (OPM 2017)"},
  {.date = "2018-11-12", .kind = kNational, .text = "Veterans Day (observed)", .why = "11 November 2018 a Sunday (OPM 2018)"},
  {.date = "1978-10-23", .kind = kAbsent, .text = "Veterans Day", .why = "the October Monday ended with 1977"},
  // Juneteenth, Public Law 117-17 of 17 June 2021.
  {.date = "2020-06-19", .kind = kAbsent, .text = "Juneteenth National Independence Day", .why = "before Public Law 117-17"},
  {.date = "2016-06-20", .kind = kAbsent, .text = "Juneteenth National Independence Day (observed)", .why = "no observed day before the holiday existed"},
  {.date = "2021-06-19", .kind = kNational, .text = "Juneteenth National Independence Day", .why = "first year"},
  {.date = "2021-06-18", .kind = kNational, .text = "Juneteenth National Independence Day (observed)", .why = "Saturday holiday observed Friday (OPM 2021)"},
  {.date = "2022-06-20", .kind = kNational, .text = "Juneteenth National Independence Day (observed)", .why = "Sunday holiday observed Monday (OPM 2022)"},
  {.date = "2027-06-18", .kind = kNational, .text = "Juneteenth National Independence Day (observed)", .why = "OPM 2027"},
  {.date = "2026-06-19", .kind = kNational, .text = "Juneteenth National Independence Day", .why = "a Friday, not moved"},
  {.date = "2026-06-22", .kind = kAbsent, .text = "Juneteenth National Independence Day (observed)", .why = "a Friday holiday is not moved"},
  // Days of mourning for former presidents, executive departments closed.
  {.date = "1994-04-27", .kind = kNational, .text = "National Day of Mourning for President Richard Nixon", .why = "executive order closing the executive departments"},
  {.date = "2004-06-11", .kind = kNational, .text = "National Day of Mourning for President Ronald Reagan", .why = "executive order closing the executive departments"},
  {.date = "2007-01-02", .kind = kNational, .text = "National Day of Mourning for President Gerald R. Ford", .why = "executive order closing the executive departments"},
  {.date = "2018-12-05", .kind = kNational, .text = "National Day of Mourning for President George H. W. Bush", .why = "executive order closing the executive departments"},
  {.date = "2025-01-09", .kind = kNational, .text = "National Day of Mourning for President Jimmy Carter", .why = "executive order closing the executive departments"},
  {.date = "2026-01-09", .kind = kAbsent, .text = "National Day of Mourning for President Jimmy Carter", .why = "a one-off day"},
  // Days of observance: daylight saving time under the Uniform Time Act and the Energy Policy Act of 2005.
  {.date = "2006-04-02", .kind = kOther, .text = "Daylight saving time begins", .why = "first Sunday of April 1987-2006"},
  {.date = "2007-03-11", .kind = kOther, .text = "Daylight saving time begins", .why = "second Sunday of March from 2007"},
  {.date = "2006-10-29", .kind = kOther, .text = "Daylight saving time ends", .why = "last Sunday of October until 2006"},
  {.date = "2007-11-04", .kind = kOther, .text = "Daylight saving time ends", .why = "first Sunday of November from 2007"},
  {.date = "2001-09-11", .kind = kAbsent, .text = "Patriot Day", .why = "Public Law 107-89 of December 2001"},
  {.date = "2002-09-11", .kind = kOther, .text = "Patriot Day", .why = "first year"},
};
// clang-format on

TEST(UnitedStatesHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("United States.cdt", kCases);
}

} // namespace
} // namespace orv::test
