// Switzerland: National Day is a federal day off from 1994 (article 110 of the
// Federal Constitution, popular vote of 26 September 1993); the other holidays are
// those most cantons keep by their rest-day laws. The 2026 dates follow from
// Easter Sunday on 5 April 2026 and the cantonal calendars (Federal Office of
// Justice list of cantonal holidays); python-holidays agrees on the weekday days.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Neujahrstag"},
  {.date = "2026-04-03", .kind = kNational, .text = "Karfreitag"},
  {.date = "2026-04-06", .kind = kNational, .text = "Ostermontag"},
  {.date = "2026-05-14", .kind = kNational, .text = "Auffahrt"},
  {.date = "2026-05-25", .kind = kNational, .text = "Pfingstmontag"},
  {.date = "2026-08-01", .kind = kNational, .text = "Bundesfeiertag"},
  {.date = "2026-12-25", .kind = kNational, .text = "Weihnachtstag"},
  {.date = "2026-12-26", .kind = kNational, .text = "Stephanstag"},
};

constexpr THolidayRow kHistory[] = {
  // 1 August: a federal day off from 1994; before, a national day in Other.
  {.date = "1993-08-01", .kind = kOther, .text = "Bundesfeiertag (bis 1993 nicht überall arbeitsfrei)"},
  {.date = "1994-08-01", .kind = kNational, .text = "Bundesfeiertag"},
  {.date = "1994-08-01", .kind = kAbsent, .text = "bis 1993"},
  {.date = "1950-08-01", .kind = kOther, .text = "Bundesfeiertag (bis 1993 nicht überall arbeitsfrei)"},
  // The canton of Jura exists from 1979.
  {.date = "1978-06-23", .kind = kAbsent, .text = "Unabhängigkeit"},
  {.date = "1979-06-23", .kind = kOther, .text = "Fest der Unabhängigkeit (Feiertag in JU)"},
  // Federal Fast: third Sunday of September; Geneva's fast on the Thursday after
  // the first Sunday, Vaud's Monday after the Federal Fast.
  {.date = "2026-09-20", .kind = kReligious, .text = "Eidgenössischer Dank-, Buss- und Bettag"},
  {.date = "2026-09-10", .kind = kOther, .text = "Jeûne genevois (Feiertag in GE)"},
  {.date = "2026-09-03", .kind = kAbsent, .text = "Jeûne"},
  {.date = "2026-09-21", .kind = kOther, .text = "Bettagsmontag (Feiertag in VD)"},
  {.date = "2025-09-11", .kind = kOther, .text = "Jeûne genevois (Feiertag in GE)"},
  {.date = "2025-09-22", .kind = kOther, .text = "Bettagsmontag (Feiertag in VD)"},
  {.date = "2024-09-05", .kind = kOther, .text = "Jeûne genevois (Feiertag in GE)"},
  {.date = "2024-09-16", .kind = kOther, .text = "Bettagsmontag (Feiertag in VD)"},
  // Summer time from 1981 (Time Act of 1980).
  {.date = "1980-03-30", .kind = kAbsent, .text = "Sommerzeit"},
  {.date = "1981-03-29", .kind = kOther, .text = "Beginn der Sommerzeit"},
  {.date = "1995-09-24", .kind = kOther, .text = "Ende der Sommerzeit"},
  {.date = "1996-10-27", .kind = kOther, .text = "Ende der Sommerzeit"},
  {.date = "2026-12-31", .kind = kOther, .text = "Restauration de la République (Feiertag in GE)"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-08-01", .kind = kNational, .text = "Swiss National Day"},
  {.date = "2026-05-14", .kind = kNational, .text = "Ascension Day"},
  {.date = "2026-09-10", .kind = kOther, .text = "Genevan Fast (holiday in GE)"},
};
// clang-format on

TEST(SwitzerlandHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Switzerland.cdt", 2026, kYear2026);
  ExpectRows("Switzerland.cdt", kHistory);
}

TEST(SwitzerlandHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Switzerland (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
