// Norway: the holy days of the Act on Holy Days and Holy Day Peace (1995) and
// 1 and 17 May under the Act of 26 April 1947. The 2026 dates follow from Easter
// Sunday on 5 April 2026 and match python-holidays (weekday holidays).

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Første nyttårsdag"},
  {.date = "2026-04-02", .kind = kNational, .text = "Skjærtorsdag"},
  {.date = "2026-04-03", .kind = kNational, .text = "Langfredag"},
  {.date = "2026-04-05", .kind = kNational, .text = "Første påskedag"},
  {.date = "2026-04-06", .kind = kNational, .text = "Andre påskedag"},
  {.date = "2026-05-01", .kind = kNational, .text = "Arbeidernes dag"},
  {.date = "2026-05-14", .kind = kNational, .text = "Kristi himmelfartsdag"},
  {.date = "2026-05-17", .kind = kNational, .text = "Grunnlovsdagen"},
  {.date = "2026-05-24", .kind = kNational, .text = "Første pinsedag"},
  {.date = "2026-05-25", .kind = kNational, .text = "Andre pinsedag"},
  {.date = "2026-12-25", .kind = kNational, .text = "Første juledag"},
  {.date = "2026-12-26", .kind = kNational, .text = "Andre juledag"},
};

constexpr THolidayRow kHistory[] = {
  {.date = "1950-05-17", .kind = kNational, .text = "Grunnlovsdagen"},
  {.date = "1950-05-01", .kind = kNational, .text = "Arbeidernes dag"},
  // Sami National Day, first kept in 1993.
  {.date = "1992-02-06", .kind = kAbsent, .text = "Samefolkets"},
  {.date = "1993-02-06", .kind = kOther, .text = "Samefolkets dag"},
  {.date = "2026-02-08", .kind = kOther, .text = "Morsdag"},
  {.date = "2026-11-08", .kind = kOther, .text = "Farsdag"},
  {.date = "2026-07-29", .kind = kReligious, .text = "Olsok"},
  {.date = "1980-03-30", .kind = kAbsent, .text = "Sommertid"},
  {.date = "1981-03-29", .kind = kOther, .text = "Sommertid begynner"},
  {.date = "1995-09-24", .kind = kOther, .text = "Sommertid slutter"},
  {.date = "1996-10-27", .kind = kOther, .text = "Sommertid slutter"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-05-17", .kind = kNational, .text = "Constitution Day"},
  {.date = "2026-05-01", .kind = kNational, .text = "Labour Day"},
  {.date = "1993-02-06", .kind = kOther, .text = "Sami National Day"},
};
// clang-format on

TEST(NorwayHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Norway.cdt", 2026, kYear2026);
  ExpectRows("Norway.cdt", kHistory);
}

TEST(NorwayHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Norway (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
