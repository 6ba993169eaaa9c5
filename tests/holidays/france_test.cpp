// France's public holidays through the years: 8 May under the Law of 20 March
// 1953, removed in 1959 and restored by the Law of 2 October 1981.

#include "holidays/holidaycases.h"

namespace orv::test {
namespace {

// clang-format off
const THolidayCase kCases[] = {
  {.date = "1952-05-08", .kind = kMissing, .text = "Victoire 1945", .why = "Law of 20 March 1953"},
  {.date = "1953-05-08", .kind = kNational, .text = "Victoire 1945", .why = "first year"},
  {.date = "1959-05-08", .kind = kNational, .text = "Victoire 1945", .why = "last year before the 1959 decree"},
  {.date = "1960-05-08", .kind = kMissing, .text = "Victoire 1945", .why = "not a holiday 1960-1981"},
  {.date = "1982-05-08", .kind = kNational, .text = "Victoire 1945", .why = "Law of 2 October 1981"},
  {.date = "2026-07-14", .kind = kNational, .text = "Fête nationale", .why = "Law of 6 July 1880"},
};

const THolidayCase kEnglishCases[] = {
  {.date = "1970-05-08", .kind = kMissing, .text = "Victory in Europe Day", .why = "not a holiday 1960-1981"},
  {.date = "1982-05-08", .kind = kNational, .text = "Victory in Europe Day", .why = "Law of 2 October 1981"},
};
// clang-format on

TEST(FranceHolidays, FollowTheLawOfEachYear)
{
  CheckHolidays(QStringLiteral("France.cdt"), kCases);
}

TEST(FranceHolidays, EnglishSetFollowsTheSameYears)
{
  CheckHolidays(QStringLiteral("France (English).cdt"), kEnglishCases);
}

} // namespace
} // namespace orv::test
