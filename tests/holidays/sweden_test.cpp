// Sweden's public holidays through the years (lag 1989:253 om allmänna
// helgdagar, amended by lag 2004:1209), and the days of observance in Other.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "2004-06-06", .kind = kNational, .text = "Sveriges nationaldag", .present = false, .why = "a public holiday from 2005 (lag 2004:1209)"},
  {.date = "2004-06-06", .kind = kOther, .text = "Sveriges nationaldag", .why = "national day without a day off 1983-2004"},
  {.date = "2005-06-06", .kind = kNational, .text = "Sveriges nationaldag", .why = "first year as a public holiday"},
  {.date = "2005-06-06", .kind = kOther, .text = "Sveriges nationaldag", .present = false, .why = "listed once, as the holiday"},
  {.date = "1982-06-06", .kind = kOther, .text = "Svenska flaggans dag", .why = "name of the day until 1982"},
  {.date = "1983-06-06", .kind = kAbsent, .text = "Svenska flaggans dag", .why = "national day from 1983"},
  {.date = "2026-06-19", .kind = kNational, .text = "Midsommarafton", .why = "Friday 19-25 June"},
  {.date = "2026-06-20", .kind = kNational, .text = "Midsommardagen", .why = "Saturday 20-26 June"},
  {.date = "2026-10-31", .kind = kNational, .text = "Alla helgons dag", .why = "Saturday 31 October-6 November"},
  {.date = "1998-10-04", .kind = kAbsent, .text = "Kanelbullens dag", .why = "first held in 1999"},
  {.date = "1999-10-04", .kind = kOther, .text = "Kanelbullens dag", .why = "first year"},
};

constexpr THolidayRow kEnglishCases[] = {
  {.date = "2004-06-06", .kind = kNational, .text = "National Day of Sweden", .present = false, .why = "lag 2004:1209"},
  {.date = "2005-06-06", .kind = kNational, .text = "National Day of Sweden", .why = "first year as a public holiday"},
  {.date = "1960-06-06", .kind = kOther, .text = "Swedish Flag Day", .why = "flag day until 1982"},
};
// clang-format on

TEST(SwedenHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Sweden.cdt", kCases);
}

TEST(SwedenHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Sweden (English).cdt", kEnglishCases);
}

} // namespace
} // namespace orv::test
