// Belgium: the ten public holidays of the Act of 4 January 1974 and the Royal
// Decree of 18 April 1974. The 2026 dates follow from Easter Sunday on 5 April
// 2026 and match the federal government's list (belgium.be) and python-holidays.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Nieuwjaar"},
  {.date = "2026-04-06", .kind = kNational, .text = "Paasmaandag"},
  {.date = "2026-05-01", .kind = kNational, .text = "Feest van de Arbeid"},
  {.date = "2026-05-14", .kind = kNational, .text = "Onze-Lieve-Heer-Hemelvaart"},
  {.date = "2026-05-25", .kind = kNational, .text = "Pinkstermaandag"},
  {.date = "2026-07-21", .kind = kNational, .text = "Nationale feestdag"},
  {.date = "2026-08-15", .kind = kNational, .text = "Onze-Lieve-Vrouw-Hemelvaart"},
  {.date = "2026-11-01", .kind = kNational, .text = "Allerheiligen"},
  {.date = "2026-11-11", .kind = kNational, .text = "Wapenstilstand"},
  {.date = "2026-12-25", .kind = kNational, .text = "Kerstmis"},
};

constexpr THolidayRow kHistory[] = {
  // All ten days are older than 1950 (Armistice Day from 1922).
  {.date = "1950-11-11", .kind = kNational, .text = "Wapenstilstand"},
  {.date = "1950-07-21", .kind = kNational, .text = "Nationale feestdag"},
  {.date = "1950-05-29", .kind = kNational, .text = "Pinkstermaandag"},
  // Substitute days are chosen per employer: no listed moves.
  {.date = "2027-08-16", .kind = kAbsent, .text = "Hemelvaart"},
  {.date = "2026-04-05", .kind = kReligious, .text = "Pasen"},
  {.date = "2026-12-26", .kind = kReligious, .text = "Tweede Kerstdag"},
  {.date = "2026-07-11", .kind = kOther, .text = "Feest van de Vlaamse Gemeenschap"},
  {.date = "2026-11-15", .kind = kOther, .text = "Koningsfeest"},
  {.date = "2026-05-10", .kind = kOther, .text = "Moederdag"},
  {.date = "1980-03-30", .kind = kAbsent, .text = "zomertijd"},
  {.date = "1981-03-29", .kind = kOther, .text = "Begin van de zomertijd"},
  {.date = "1995-09-24", .kind = kOther, .text = "Einde van de zomertijd"},
  {.date = "1996-10-27", .kind = kOther, .text = "Einde van de zomertijd"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-07-21", .kind = kNational, .text = "National Day"},
  {.date = "2026-11-11", .kind = kNational, .text = "Armistice Day"},
  {.date = "2026-11-15", .kind = kOther, .text = "Day of the German-speaking Community"},
};
// clang-format on

TEST(BelgiumHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Belgium.cdt", 2026, kYear2026);
  ExpectRows("Belgium.cdt", kHistory);
}

TEST(BelgiumHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Belgium (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
