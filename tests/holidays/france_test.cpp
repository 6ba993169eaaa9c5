// France's public holidays through the years: 8 May under the Law of 20 March
// 1953, removed in 1959 and restored by the Law of 2 October 1981.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "1952-05-08", .kind = kAbsent, .text = "Victoire 1945", .why = "Law of 20 March 1953"},
  {.date = "1953-05-08", .kind = kNational, .text = "Victoire 1945", .why = "first year"},
  {.date = "1959-05-08", .kind = kNational, .text = "Victoire 1945", .why = "last year before the 1959 decree"},
  {.date = "1960-05-08", .kind = kAbsent, .text = "Victoire 1945", .why = "not a holiday 1960-1981"},
  {.date = "1982-05-08", .kind = kNational, .text = "Victoire 1945", .why = "Law of 2 October 1981"},
  {.date = "2026-07-14", .kind = kNational, .text = "Fête nationale", .why = "Law of 6 July 1880"},
};

constexpr THolidayRow kEnglishCases[] = {
  {.date = "1970-05-08", .kind = kAbsent, .text = "Victory in Europe Day", .why = "not a holiday 1960-1981"},
  {.date = "1982-05-08", .kind = kNational, .text = "Victory in Europe Day", .why = "Law of 2 October 1981"},
};
// clang-format on

TEST(FranceHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("France.cdt", kCases);
}

TEST(FranceHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("France (English).cdt", kEnglishCases);
}

} // namespace
} // namespace orv::test
