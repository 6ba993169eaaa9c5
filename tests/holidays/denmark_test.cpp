// Denmark: the holy days of the Act on the Observance of Holy Days; General Prayer
// Day is no public holiday from 2024 (Act No. 38 of 28 February 2023). The 2026
// dates follow from Easter Sunday on 5 April 2026 (the Danish almanac's list).

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Nytårsdag"},
  {.date = "2026-04-02", .kind = kNational, .text = "Skærtorsdag"},
  {.date = "2026-04-03", .kind = kNational, .text = "Langfredag"},
  {.date = "2026-04-05", .kind = kNational, .text = "Påskedag"},
  {.date = "2026-04-06", .kind = kNational, .text = "2. påskedag"},
  {.date = "2026-05-14", .kind = kNational, .text = "Kristi himmelfartsdag"},
  {.date = "2026-05-24", .kind = kNational, .text = "Pinsedag"},
  {.date = "2026-05-25", .kind = kNational, .text = "2. pinsedag"},
  {.date = "2026-12-25", .kind = kNational, .text = "Juledag"},
  {.date = "2026-12-26", .kind = kNational, .text = "2. juledag"},
};

constexpr THolidayRow kHistory[] = {
  // General Prayer Day, the fourth Friday after Easter: a church day only.
  {.date = "2023-05-05", .kind = kReligious, .text = "Store bededag (helligdag til og med 2023)"},
  {.date = "2026-05-01", .kind = kReligious, .text = "Store bededag (helligdag til og med 2023)"},
  {.date = "1950-12-26", .kind = kNational, .text = "2. juledag"},
  {.date = "2026-06-05", .kind = kOther, .text = "Grundlovsdag"},
  {.date = "2026-06-05", .kind = kOther, .text = "Fars dag"},
  {.date = "2026-02-15", .kind = kOther, .text = "Fastelavn"},
  {.date = "1980-03-30", .kind = kAbsent, .text = "Sommertid"},
  {.date = "1981-03-29", .kind = kOther, .text = "Sommertid begynder"},
  {.date = "1995-09-24", .kind = kOther, .text = "Sommertid slutter"},
  {.date = "1996-10-27", .kind = kOther, .text = "Sommertid slutter"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-04-02", .kind = kNational, .text = "Maundy Thursday"},
  {.date = "2026-12-26", .kind = kNational, .text = "Boxing Day"},
  {.date = "2026-06-05", .kind = kOther, .text = "Constitution Day"},
};
// clang-format on

TEST(DenmarkHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Denmark.cdt", 2026, kYear2026);
  ExpectRows("Denmark.cdt", kHistory);
}

TEST(DenmarkHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Denmark (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
