// Greece's public holidays: Labour Day as moved by the Labour Ministry's
// decisions in the years 1 May fell in Holy Week or Easter week.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "2024-05-07", .kind = kNational, .text = "Εργατική Πρωτομαγιά", .why = "moved by ministerial decision, Easter 5 May 2024"},
  {.date = "2024-05-01", .kind = kAbsent, .text = "Εργατική Πρωτομαγιά", .why = "Holy Wednesday 2024, a working day"},
  {.date = "2021-05-04", .kind = kNational, .text = "Εργατική Πρωτομαγιά", .why = "moved, Easter 2 May 2021"},
  {.date = "2016-05-03", .kind = kNational, .text = "Εργατική Πρωτομαγιά", .why = "moved, Easter 1 May 2016"},
  {.date = "2013-05-07", .kind = kNational, .text = "Εργατική Πρωτομαγιά", .why = "moved, Easter 5 May 2013"},
  {.date = "2025-05-01", .kind = kNational, .text = "Εργατική Πρωτομαγιά", .why = "on its day again"},
  {.date = "2023-05-01", .kind = kNational, .text = "Εργατική Πρωτομαγιά", .why = "not moved"},
};

constexpr THolidayRow kEnglishCases[] = {
  {.date = "2024-05-07", .kind = kNational, .text = "Labour Day", .why = "moved by ministerial decision"},
  {.date = "2024-05-01", .kind = kAbsent, .text = "Labour Day", .why = "moved in 2024"},
};
// clang-format on

TEST(GreeceHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Greece.cdt", kCases);
}

TEST(GreeceHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Greece (English).cdt", kEnglishCases);
}

} // namespace
} // namespace orv::test
