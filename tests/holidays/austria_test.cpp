// Austria: the public holidays of the Rest Periods Act 1983 (Arbeitsruhegesetz,
// section 7), National Day by the law of 1967, the Immaculate Conception restored
// in 1955. The 2026 dates are those of the Austrian federal calendar (Easter Sunday
// 2026 is 5 April); python-holidays gives the same thirteen days.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Neujahr"},
  {.date = "2026-01-06", .kind = kNational, .text = "Heilige Drei Könige"},
  {.date = "2026-04-06", .kind = kNational, .text = "Ostermontag"},
  {.date = "2026-05-01", .kind = kNational, .text = "Staatsfeiertag"},
  {.date = "2026-05-14", .kind = kNational, .text = "Christi Himmelfahrt"},
  {.date = "2026-05-25", .kind = kNational, .text = "Pfingstmontag"},
  {.date = "2026-06-04", .kind = kNational, .text = "Fronleichnam"},
  {.date = "2026-08-15", .kind = kNational, .text = "Mariä Himmelfahrt"},
  {.date = "2026-10-26", .kind = kNational, .text = "Nationalfeiertag"},
  {.date = "2026-11-01", .kind = kNational, .text = "Allerheiligen"},
  {.date = "2026-12-08", .kind = kNational, .text = "Mariä Empfängnis"},
  {.date = "2026-12-25", .kind = kNational, .text = "Christtag"},
  {.date = "2026-12-26", .kind = kNational, .text = "Stefanitag"},
};

constexpr THolidayRow kHistory[] = {
  // National Day: a day off from 1967 (added to the Holiday Rest Act that year).
  {.date = "1966-10-26", .kind = kAbsent, .text = "Nationalfeiertag"},
  {.date = "1967-10-26", .kind = kNational, .text = "Nationalfeiertag"},
  // The Immaculate Conception, abolished under Nazi rule, a holiday again from 1955.
  {.date = "1954-12-08", .kind = kAbsent, .text = "Mariä Empfängnis"},
  {.date = "1955-12-08", .kind = kNational, .text = "Mariä Empfängnis"},
  {.date = "1950-01-06", .kind = kNational, .text = "Heilige Drei Könige"},
  // Good Friday, a holiday for Protestants until 2018, stays a church feast.
  {.date = "2026-04-03", .kind = kReligious, .text = "Karfreitag"},
  {.date = "1966-04-08", .kind = kReligious, .text = "Karfreitag"},
  // Father's Day on the second Sunday of June from 1956.
  {.date = "1955-06-12", .kind = kAbsent, .text = "Vatertag"},
  {.date = "1956-06-10", .kind = kOther, .text = "Vatertag"},
  // Summer time: last Sunday of March from 1981; it ended on the last Sunday of
  // September until 1995 and of October from 1996.
  {.date = "1980-03-30", .kind = kAbsent, .text = "Sommerzeit"},
  {.date = "1981-03-29", .kind = kOther, .text = "Beginn der Sommerzeit"},
  {.date = "1995-09-24", .kind = kOther, .text = "Ende der Sommerzeit"},
  {.date = "1995-10-29", .kind = kAbsent, .text = "Sommerzeit"},
  {.date = "1996-09-29", .kind = kAbsent, .text = "Sommerzeit"},
  {.date = "1996-10-27", .kind = kOther, .text = "Ende der Sommerzeit"},
  {.date = "2026-10-25", .kind = kOther, .text = "Ende der Sommerzeit"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-10-26", .kind = kNational, .text = "National Day"},
  {.date = "1966-10-26", .kind = kAbsent, .text = "National Day"},
  {.date = "2026-12-26", .kind = kNational, .text = "St Stephen's Day"},
  {.date = "2026-04-03", .kind = kReligious, .text = "Good Friday"},
};
// clang-format on

TEST(AustriaHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Austria.cdt", 2026, kYear2026);
  ExpectRows("Austria.cdt", kHistory);
}

TEST(AustriaHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Austria (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
