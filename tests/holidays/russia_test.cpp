// Russia: the non-working holidays of article 112 of the Labour Code, with the
// years each began and ended, and the government's decree on the days off of 2026
// (3 and 4 January moved to 9 January and 31 December). The 2026 days off are
// those of the government's production calendar for 2026.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Новый год"},
  {.date = "2026-01-02", .kind = kNational, .text = "Новогодние каникулы"},
  {.date = "2026-01-03", .kind = kNational, .text = "Новогодние каникулы"},
  {.date = "2026-01-04", .kind = kNational, .text = "Новогодние каникулы"},
  {.date = "2026-01-05", .kind = kNational, .text = "Новогодние каникулы"},
  {.date = "2026-01-06", .kind = kNational, .text = "Новогодние каникулы"},
  {.date = "2026-01-07", .kind = kNational, .text = "Рождество Христово"},
  {.date = "2026-01-08", .kind = kNational, .text = "Новогодние каникулы"},
  {.date = "2026-01-09", .kind = kNational, .text = "Выходной день (перенесён с 3 января)"},
  {.date = "2026-02-23", .kind = kNational, .text = "День защитника Отечества"},
  {.date = "2026-03-08", .kind = kNational, .text = "Международный женский день"},
  {.date = "2026-03-09", .kind = kNational, .text = "Международный женский день (перенос выходного дня)"},
  {.date = "2026-05-01", .kind = kNational, .text = "Праздник Весны и Труда"},
  {.date = "2026-05-09", .kind = kNational, .text = "День Победы"},
  {.date = "2026-05-11", .kind = kNational, .text = "День Победы (перенос выходного дня)"},
  {.date = "2026-06-12", .kind = kNational, .text = "День России"},
  {.date = "2026-11-04", .kind = kNational, .text = "День народного единства"},
  {.date = "2026-12-31", .kind = kNational, .text = "Выходной день (перенесён с 4 января)"},
};

constexpr THolidayRow kHistory[] = {
  // New Year: 1 January only until 1991, 1-2 January 1992-2004, 1-5 January
  // 2005-2012, 1-6 and 8 January from 2013.
  {.date = "1991-01-02", .kind = kAbsent, .text = "Новый год"},
  {.date = "1992-01-02", .kind = kNational, .text = "Новый год"},
  {.date = "2004-01-03", .kind = kAbsent, .text = "каникулы"},
  {.date = "2005-01-03", .kind = kNational, .text = "Новогодние каникулы"},
  {.date = "2005-01-02", .kind = kNational, .text = "Новогодние каникулы"},
  {.date = "2012-01-06", .kind = kAbsent, .text = "каникулы"},
  {.date = "2013-01-06", .kind = kNational, .text = "Новогодние каникулы"},
  {.date = "2013-01-08", .kind = kNational, .text = "Новогодние каникулы"},
  // Christmas from 1991.
  {.date = "1990-01-07", .kind = kAbsent, .text = "Рождество Христово"},
  {.date = "1991-01-07", .kind = kNational, .text = "Рождество Христово"},
  {.date = "2001-02-23", .kind = kAbsent, .text = "Отечества"},
  {.date = "2002-02-23", .kind = kNational, .text = "День защитника Отечества"},
  {.date = "1965-03-08", .kind = kAbsent, .text = "женский"},
  {.date = "1966-03-08", .kind = kNational, .text = "Международный женский день"},
  // 1 and 2 May: Workers' Solidarity Day until 1991, Spring and Labour Day from
  // 1992; 2 May no holiday from 2005.
  {.date = "1991-05-02", .kind = kNational, .text = "День международной солидарности трудящихся"},
  {.date = "1992-05-01", .kind = kNational, .text = "Праздник Весны и Труда"},
  {.date = "2004-05-02", .kind = kNational, .text = "Праздник Весны и Труда"},
  {.date = "2006-05-02", .kind = kAbsent, .text = "Труда"},
  // Victory Day a day off from 1965.
  {.date = "1964-05-09", .kind = kOther, .text = "День Победы (рабочий день)"},
  {.date = "1965-05-09", .kind = kNational, .text = "День Победы"},
  {.date = "2021-05-10", .kind = kNational, .text = "День Победы (перенос выходного дня)"},
  // 12 June from 1992, named Russia Day from 2002.
  {.date = "1991-06-12", .kind = kAbsent, .text = "Декларации"},
  {.date = "1992-06-12", .kind = kNational, .text = "День принятия Декларации о государственном суверенитете Российской Федерации"},
  {.date = "2002-06-12", .kind = kNational, .text = "День России"},
  {.date = "2021-06-14", .kind = kNational, .text = "День России (перенос выходного дня)"},
  // 7 November: Revolution anniversary, Day of Accord and Reconciliation from 1996,
  // no holiday from 2005, when Unity Day on 4 November began.
  {.date = "1991-11-08", .kind = kNational, .text = "Годовщина Великой Октябрьской социалистической революции"},
  {.date = "1992-11-08", .kind = kAbsent, .text = "революции"},
  {.date = "1996-11-07", .kind = kNational, .text = "День согласия и примирения"},
  {.date = "2004-11-07", .kind = kNational, .text = "День согласия и примирения"},
  {.date = "2005-11-07", .kind = kAbsent, .text = "примирения"},
  {.date = "2004-11-04", .kind = kAbsent, .text = "единства"},
  {.date = "2005-11-04", .kind = kNational, .text = "День народного единства"},
  {.date = "2023-11-06", .kind = kNational, .text = "День народного единства (перенос выходного дня)"},
  // Constitution Days.
  {.date = "1976-12-05", .kind = kNational, .text = "День Конституции СССР"},
  {.date = "1977-12-05", .kind = kAbsent, .text = "Конституции"},
  {.date = "1977-10-07", .kind = kNational, .text = "День Конституции СССР"},
  {.date = "1992-10-07", .kind = kAbsent, .text = "Конституции"},
  {.date = "1994-12-12", .kind = kNational, .text = "День Конституции Российской Федерации"},
  {.date = "2005-12-12", .kind = kAbsent, .text = "Конституции"},
  // Presidential days off of 2020, once.
  {.date = "2020-06-24", .kind = kNational, .text = "Выходной день (парад Победы, указ Президента)"},
  {.date = "2020-07-01", .kind = kNational, .text = "Выходной день (общероссийское голосование по поправкам к Конституции)"},
  {.date = "2021-06-24", .kind = kAbsent, .text = "Выходной день"},
  // The 2026 decree's days are one-offs.
  {.date = "2027-01-09", .kind = kAbsent, .text = "перенесён"},
  {.date = "2025-12-31", .kind = kAbsent, .text = "перенесён"},
  {.date = "2026-04-12", .kind = kReligious, .text = "Пасха"},
  {.date = "2026-01-19", .kind = kReligious, .text = "Крещение Господне"},
  {.date = "2010-10-31", .kind = kOther, .text = "Переход на зимнее время"},
  // Summer time: clocks forward a last time on 27 March 2011 (permanent summer
  // time), back once more on 26 October 2014.
  {.date = "2011-03-27", .kind = kOther, .text = "Переход на летнее время"},
  {.date = "2011-10-30", .kind = kAbsent, .text = "зимнее время"},
  {.date = "2012-03-25", .kind = kAbsent, .text = "летнее время"},
  {.date = "2014-10-26", .kind = kOther, .text = "Переход на зимнее время"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-06-12", .kind = kNational, .text = "Russia Day"},
  {.date = "2026-05-11", .kind = kNational, .text = "Victory Day (day off moved from the weekend)"},
  {.date = "2026-12-31", .kind = kNational, .text = "Day off (moved from 4 January)"},
};
// clang-format on

TEST(RussiaHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Russia.cdt", 2026, kYear2026);
  ExpectRows("Russia.cdt", kHistory);
}

TEST(RussiaHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Russia (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
