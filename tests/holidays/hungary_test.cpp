// Hungary: the public holidays of section 102 of the Labour Code (Act I of 2012)
// and the earlier holiday laws: 15 March again from 1989, 23 October from 1991,
// All Saints' Day from 1999, the socialist holidays until 1989. The 2026 dates
// follow from Easter Sunday on 5 April 2026 and match python-holidays (which also
// lists decree rest days, not holidays, left out here).

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Újév"},
  {.date = "2026-03-15", .kind = kNational, .text = "Nemzeti ünnep (az 1848–49-es forradalom és szabadságharc emléknapja)"},
  {.date = "2026-04-03", .kind = kNational, .text = "Nagypéntek"},
  {.date = "2026-04-05", .kind = kNational, .text = "Húsvétvasárnap"},
  {.date = "2026-04-06", .kind = kNational, .text = "Húsvéthétfő"},
  {.date = "2026-05-01", .kind = kNational, .text = "A munka ünnepe"},
  {.date = "2026-05-24", .kind = kNational, .text = "Pünkösdvasárnap"},
  {.date = "2026-05-25", .kind = kNational, .text = "Pünkösdhétfő"},
  {.date = "2026-08-20", .kind = kNational, .text = "Az államalapítás ünnepe (Szent István ünnepe)"},
  {.date = "2026-10-23", .kind = kNational, .text = "Nemzeti ünnep (az 1956-os forradalom és szabadságharc emléknapja)"},
  {.date = "2026-11-01", .kind = kNational, .text = "Mindenszentek"},
  {.date = "2026-12-25", .kind = kNational, .text = "Karácsony"},
  {.date = "2026-12-26", .kind = kNational, .text = "Karácsony másnapja"},
};

constexpr THolidayRow kHistory[] = {
  // 15 March: a holiday in 1950, not in 1951-1988, again from 1989.
  {.date = "1950-03-15", .kind = kNational, .text = "Nemzeti ünnep (az 1848–49-es forradalom és szabadságharc emléknapja)"},
  {.date = "1951-03-15", .kind = kAbsent, .text = "1848"},
  {.date = "1988-03-15", .kind = kAbsent, .text = "1848"},
  {.date = "1989-03-15", .kind = kNational, .text = "Nemzeti ünnep (az 1848–49-es forradalom és szabadságharc emléknapja)"},
  // The socialist holidays until 1989; 7 November not in 1956.
  {.date = "1989-04-04", .kind = kNational, .text = "A felszabadulás ünnepe"},
  {.date = "1990-04-04", .kind = kAbsent, .text = "felszabadulás"},
  {.date = "1989-03-21", .kind = kNational, .text = "A Tanácsköztársaság kikiáltásának ünnepe"},
  {.date = "1990-03-21", .kind = kAbsent, .text = "Tanácsköztársaság"},
  {.date = "1955-11-07", .kind = kNational, .text = "A nagy októberi szocialista forradalom ünnepe"},
  {.date = "1956-11-07", .kind = kAbsent, .text = "októberi"},
  {.date = "1988-11-07", .kind = kNational, .text = "A nagy októberi szocialista forradalom ünnepe"},
  {.date = "1989-11-07", .kind = kAbsent, .text = "októberi"},
  {.date = "1953-05-02", .kind = kNational, .text = "A munka ünnepe"},
  {.date = "1954-05-02", .kind = kAbsent, .text = "munka"},
  // 20 August renamed in 1990.
  {.date = "1989-08-20", .kind = kNational, .text = "Az alkotmány és az új kenyér ünnepe"},
  {.date = "1990-08-20", .kind = kNational, .text = "Az államalapítás ünnepe (Szent István ünnepe)"},
  {.date = "1990-08-20", .kind = kAbsent, .text = "kenyér"},
  {.date = "1990-10-23", .kind = kAbsent, .text = "1956"},
  {.date = "1991-10-23", .kind = kNational, .text = "Nemzeti ünnep (az 1956-os forradalom és szabadságharc emléknapja)"},
  {.date = "1998-11-01", .kind = kReligious, .text = "Mindenszentek"},
  {.date = "1999-11-01", .kind = kNational, .text = "Mindenszentek"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-08-20", .kind = kNational, .text = "State Foundation Day (St Stephen's Day)"},
  {.date = "2026-10-23", .kind = kNational, .text = "National Day (1956 Revolution)"},
  {.date = "1989-04-04", .kind = kNational, .text = "Liberation Day"},
};
// clang-format on

TEST(HungaryHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Hungary.cdt", 2026, kYear2026);
  ExpectRows("Hungary.cdt", kHistory);
}

TEST(HungaryHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Hungary (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
