// The Netherlands' public holidays through the years: Queen's Day under Juliana
// and Beatrix, King's Day from 2014 (Besluit van 2013 on the King's birthday),
// Liberation Day every fifth year until 1990.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "1975-04-30", .kind = kNational, .text = "Koninginnedag", .why = "Queen Juliana's birthday"},
  {.date = "1978-05-01", .kind = kNational, .text = "Koninginnedag", .why = "30 April 1978 a Sunday: Monday until 1979"},
  {.date = "1978-04-30", .kind = kAbsent, .text = "Koninginnedag", .why = "not on the Sunday"},
  {.date = "2006-04-29", .kind = kNational, .text = "Koninginnedag", .why = "30 April 2006 a Sunday: Saturday from 1980"},
  {.date = "2006-04-30", .kind = kAbsent, .text = "Koninginnedag", .why = "not on the Sunday"},
  {.date = "2013-04-30", .kind = kNational, .text = "Koninginnedag", .why = "last Queen's Day"},
  {.date = "2013-04-27", .kind = kAbsent, .text = "Koningsdag", .why = "King's Day from 2014"},
  {.date = "2014-04-30", .kind = kAbsent, .text = "Koninginnedag", .why = "ended with 2013"},
  {.date = "2014-04-26", .kind = kNational, .text = "Koningsdag", .why = "27 April 2014 a Sunday"},
  {.date = "2014-04-27", .kind = kAbsent, .text = "Koningsdag", .why = "not on the Sunday"},
  {.date = "2024-04-27", .kind = kNational, .text = "Koningsdag", .why = "a Saturday, not moved"},
  {.date = "2031-04-26", .kind = kNational, .text = "Koningsdag", .why = "27 April 2031 a Sunday"},
  {.date = "2031-04-27", .kind = kAbsent, .text = "Koningsdag", .why = "not on the Sunday"},
  {.date = "1984-05-05", .kind = kAbsent, .text = "Bevrijdingsdag", .why = "every fifth year until 1990"},
  {.date = "1985-05-05", .kind = kNational, .text = "Bevrijdingsdag", .why = "a lustrum year"},
  {.date = "1991-05-05", .kind = kNational, .text = "Bevrijdingsdag", .why = "every year from 1990"},
  {.date = "2004-06-26", .kind = kAbsent, .text = "Veteranendag", .why = "first held in 2005"},
  {.date = "2005-06-25", .kind = kOther, .text = "Veteranendag", .why = "last Saturday of June 2005"},
};

constexpr THolidayRow kEnglishCases[] = {
  {.date = "1989-04-29", .kind = kNational, .text = "Queen's Day", .why = "30 April 1989 a Sunday"},
  {.date = "2000-04-27", .kind = kAbsent, .text = "King's Day", .why = "King's Day from 2014"},
  {.date = "2025-04-26", .kind = kNational, .text = "King's Day", .why = "27 April 2025 a Sunday"},
};
// clang-format on

TEST(NetherlandsHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Netherlands.cdt", kCases);
}

TEST(NetherlandsHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Netherlands (English).cdt", kEnglishCases);
}

} // namespace
} // namespace orv::test
