// Czech state holidays through the years (Act No. 245/2000 Coll. and the
// earlier rules; Good Friday from 2016 under Act No. 359/2015 Coll.).

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "1999-09-28", .kind = kAbsent, .text = "Den české státnosti", .why = "Act No. 245/2000 Coll."},
  {.date = "2000-09-28", .kind = kNational, .text = "Den české státnosti", .why = "first year"},
  {.date = "1999-11-17", .kind = kAbsent, .text = "Den boje za svobodu a demokracii a Mezinárodní den studentstva", .why = "a holiday from 2000"},
  {.date = "2000-11-17", .kind = kNational, .text = "Den boje za svobodu a demokracii a Mezinárodní den studentstva", .why = "first year"},
  {.date = "1999-01-01", .kind = kNational, .text = "Nový rok", .why = "New Year's Day"},
  {.date = "1999-01-01", .kind = kAbsent, .text = "Den obnovy samostatného českého státu", .why = "named from 2000"},
  {.date = "2000-01-01", .kind = kNational, .text = "Den obnovy samostatného českého státu", .why = "first year"},
  {.date = "1991-05-09", .kind = kNational, .text = "Den osvobození", .why = "9 May until 1991"},
  {.date = "1992-05-08", .kind = kNational, .text = "Den vítězství", .why = "8 May from 1992"},
  {.date = "1989-07-06", .kind = kAbsent, .text = "Den upálení mistra Jana Husa", .why = "a holiday from 1990"},
  {.date = "1990-07-06", .kind = kNational, .text = "Den upálení mistra Jana Husa", .why = "first year"},
};
// clang-format on

TEST(CzechRepublicHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Czech Republic.cdt", kCases);
}

} // namespace
} // namespace orv::test
