// Poland's days off through the years (Act of 18 January 1951 on days off work
// and its amendments), and the days of remembrance from the year they were set.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  // Epiphany: removed by the Act of 16 November 1960, restored by the Act of 24 September 2010.
  {.date = "1960-01-06", .kind = kNational, .text = "Święto Trzech Króli", .why = "last year before the 1960 removal"},
  {.date = "1961-01-06", .kind = kNational, .text = "Święto Trzech Króli", .present = false, .why = "removed from 1961"},
  {.date = "2010-01-06", .kind = kNational, .text = "Święto Trzech Króli", .present = false, .why = "not a day off before 2011"},
  {.date = "2010-01-06", .kind = kReligious, .text = "Objawienie Pańskie (Trzech Króli)", .why = "a church feast only"},
  {.date = "2011-01-06", .kind = kNational, .text = "Święto Trzech Króli", .why = "first day off again, Act of 24 September 2010"},
  {.date = "2011-01-06", .kind = kReligious, .text = "Objawienie Pańskie (Trzech Króli)", .present = false, .why = "listed once, as the day off"},
  // 3 May: abolished by the Act of 1951, restored by the Act of 6 April 1990.
  {.date = "1989-05-03", .kind = kAbsent, .text = "Święto Narodowe Trzeciego Maja", .why = "not a holiday 1951-1989"},
  {.date = "1990-05-03", .kind = kNational, .text = "Święto Narodowe Trzeciego Maja", .why = "Act of 6 April 1990"},
  {.date = "1988-11-11", .kind = kAbsent, .text = "Narodowe Święto Niepodległości", .why = "Act of 15 February 1989"},
  {.date = "1989-11-11", .kind = kNational, .text = "Narodowe Święto Niepodległości", .why = "first year"},
  {.date = "1989-07-22", .kind = kNational, .text = "Narodowe Święto Odrodzenia Polski", .why = "last year, abolished in 1990"},
  {.date = "1990-07-22", .kind = kAbsent, .text = "Narodowe Święto Odrodzenia Polski", .why = "abolished by the Act of 6 April 1990"},
  {.date = "1988-08-15", .kind = kNational, .text = "Wniebowzięcie Najświętszej Maryi Panny", .present = false, .why = "not a day off 1961-1988"},
  {.date = "1989-08-15", .kind = kNational, .text = "Wniebowzięcie Najświętszej Maryi Panny", .why = "restored in 1989"},
  {.date = "2018-11-12", .kind = kNational, .text = "Narodowe Święto Niepodległości (100. rocznica odzyskania niepodległości)", .why = "one-off day off, Act of 7 November 2018"},
  {.date = "2019-11-12", .kind = kAbsent, .text = "Narodowe Święto Niepodległości (100. rocznica odzyskania niepodległości)", .why = "one-off"},
  {.date = "2024-12-24", .kind = kAbsent, .text = "Wigilia Bożego Narodzenia", .why = "a day off from 2025"},
  {.date = "2025-12-24", .kind = kNational, .text = "Wigilia Bożego Narodzenia", .why = "amendment of December 2024"},
  {.date = "2003-05-02", .kind = kAbsent, .text = "Dzień Flagi Rzeczypospolitej Polskiej", .why = "established in 2004"},
  {.date = "2004-05-02", .kind = kOther, .text = "Dzień Flagi Rzeczypospolitej Polskiej", .why = "Act of 20 February 2004"},
};

constexpr THolidayRow kEnglishCases[] = {
  {.date = "2010-01-06", .kind = kNational, .text = "Epiphany", .present = false, .why = "not a day off before 2011"},
  {.date = "2011-01-06", .kind = kNational, .text = "Epiphany", .why = "Act of 24 September 2010"},
  {.date = "1975-07-22", .kind = kNational, .text = "National Day of the Rebirth of Poland", .why = "holiday until 1989"},
  {.date = "2018-11-12", .kind = kNational, .text = "National Independence Day (centenary of regained independence)", .why = "Act of 7 November 2018"},
};
// clang-format on

TEST(PolandHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Poland.cdt", kCases);
}

TEST(PolandHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Poland (English).cdt", kEnglishCases);
}

} // namespace
} // namespace orv::test
