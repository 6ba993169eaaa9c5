// Romania: the public holidays of the Labour Code (article 139, Law 53/2003) and
// the laws that added them (Law 10/1990 for 1 December, Law 202/2008 for 15 August,
// Law 147/2012 for 30 November, Laws 171/2016 and 220/2016 for 24 January and
// 1 June, Law 52/2023 for 6 and 7 January). Orthodox Easter 2026 is 12 April; the
// 2026 days match the government's calendar.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Anul Nou"},
  {.date = "2026-01-02", .kind = kNational, .text = "A doua zi de Anul Nou"},
  {.date = "2026-01-06", .kind = kNational, .text = "Boboteaza"},
  {.date = "2026-01-07", .kind = kNational, .text = "Sfântul Ioan Botezătorul"},
  {.date = "2026-01-24", .kind = kNational, .text = "Ziua Unirii Principatelor Române"},
  {.date = "2026-04-10", .kind = kNational, .text = "Vinerea Mare"},
  {.date = "2026-04-12", .kind = kNational, .text = "Paștele"},
  {.date = "2026-04-13", .kind = kNational, .text = "A doua zi de Paște"},
  {.date = "2026-05-01", .kind = kNational, .text = "Ziua Muncii"},
  {.date = "2026-05-31", .kind = kNational, .text = "Rusaliile"},
  {.date = "2026-06-01", .kind = kNational, .text = "A doua zi de Rusalii"},
  {.date = "2026-06-01", .kind = kNational, .text = "Ziua Copilului"},
  {.date = "2026-08-15", .kind = kNational, .text = "Adormirea Maicii Domnului"},
  {.date = "2026-11-30", .kind = kNational, .text = "Sfântul Apostol Andrei, ocrotitorul României"},
  {.date = "2026-12-01", .kind = kNational, .text = "Ziua Națională a României"},
  {.date = "2026-12-25", .kind = kNational, .text = "Crăciunul"},
  {.date = "2026-12-26", .kind = kNational, .text = "A doua zi de Crăciun"},
};

constexpr THolidayRow kHistory[] = {
  // Epiphany and St John: church feasts until 2023, days off from 2024.
  {.date = "2023-01-06", .kind = kReligious, .text = "Boboteaza"},
  {.date = "2024-01-06", .kind = kNational, .text = "Boboteaza"},
  {.date = "2023-01-07", .kind = kReligious, .text = "Sfântul Ioan Botezătorul"},
  {.date = "2024-01-07", .kind = kNational, .text = "Sfântul Ioan Botezătorul"},
  {.date = "2016-01-24", .kind = kAbsent, .text = "Unirii"},
  {.date = "2017-01-24", .kind = kNational, .text = "Ziua Unirii Principatelor Române"},
  {.date = "2016-06-01", .kind = kAbsent, .text = "Copilului"},
  {.date = "2017-06-01", .kind = kNational, .text = "Ziua Copilului"},
  {.date = "2008-08-15", .kind = kReligious, .text = "Adormirea Maicii Domnului"},
  {.date = "2009-08-15", .kind = kNational, .text = "Adormirea Maicii Domnului"},
  {.date = "2011-11-30", .kind = kReligious, .text = "Sfântul Apostol Andrei, ocrotitorul României"},
  {.date = "2012-11-30", .kind = kNational, .text = "Sfântul Apostol Andrei, ocrotitorul României"},
  // The communist holidays until 1989, the national day and Christmas from 1990.
  {.date = "1989-08-23", .kind = kNational, .text = "Ziua eliberării patriei"},
  {.date = "1990-08-23", .kind = kAbsent, .text = "eliberării"},
  {.date = "1989-05-02", .kind = kNational, .text = "Ziua Muncii"},
  {.date = "1990-05-02", .kind = kAbsent, .text = "Muncii"},
  {.date = "1989-12-01", .kind = kAbsent, .text = "Națională"},
  {.date = "1990-12-01", .kind = kNational, .text = "Ziua Națională a României"},
  {.date = "1989-12-25", .kind = kReligious, .text = "Crăciunul"},
  {.date = "1990-12-25", .kind = kNational, .text = "Crăciunul"},
  {.date = "1989-12-26", .kind = kAbsent, .text = "Crăciun"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-04-10", .kind = kNational, .text = "Good Friday (Orthodox)"},
  {.date = "2026-12-01", .kind = kNational, .text = "Romania's National Day"},
  {.date = "2023-01-06", .kind = kReligious, .text = "Epiphany"},
};
// clang-format on

TEST(RomaniaHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Romania.cdt", 2026, kYear2026);
  ExpectRows("Romania.cdt", kHistory);
}

TEST(RomaniaHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Romania (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
