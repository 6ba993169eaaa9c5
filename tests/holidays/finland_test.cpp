// Finland: the church holidays of the Church Act, May Day and Independence Day, with
// Midsummer Eve and Christmas Eve, days off by collective agreements. Midsummer Day
// and All Saints' Day are Saturdays from 1955; Epiphany was kept on the Saturday
// between 6 and 12 January in 1973-1990. The 2026 dates follow from Easter Sunday
// on 5 April 2026 and match the University of Helsinki almanac and python-holidays.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Uudenvuodenpäivä"},
  {.date = "2026-01-06", .kind = kNational, .text = "Loppiainen"},
  {.date = "2026-04-03", .kind = kNational, .text = "Pitkäperjantai"},
  {.date = "2026-04-05", .kind = kNational, .text = "Pääsiäispäivä"},
  {.date = "2026-04-06", .kind = kNational, .text = "2. pääsiäispäivä"},
  {.date = "2026-05-01", .kind = kNational, .text = "Vappu"},
  {.date = "2026-05-14", .kind = kNational, .text = "Helatorstai"},
  {.date = "2026-05-24", .kind = kNational, .text = "Helluntaipäivä"},
  {.date = "2026-06-19", .kind = kNational, .text = "Juhannusaatto"},
  {.date = "2026-06-20", .kind = kNational, .text = "Juhannuspäivä"},
  {.date = "2026-10-31", .kind = kNational, .text = "Pyhäinpäivä"},
  {.date = "2026-12-06", .kind = kNational, .text = "Itsenäisyyspäivä"},
  {.date = "2026-12-24", .kind = kNational, .text = "Jouluaatto"},
  {.date = "2026-12-25", .kind = kNational, .text = "Joulupäivä"},
  {.date = "2026-12-26", .kind = kNational, .text = "Tapaninpäivä"},
};

constexpr THolidayRow kHistory[] = {
  // Epiphany: 6 January until 1972, the Saturday between 6 and 12 January in
  // 1973-1990, 6 January again from 1991.
  {.date = "1972-01-06", .kind = kNational, .text = "Loppiainen"},
  {.date = "1972-01-08", .kind = kAbsent, .text = "Loppiainen"},
  {.date = "1973-01-06", .kind = kNational, .text = "Loppiainen"},
  {.date = "1974-01-06", .kind = kAbsent, .text = "Loppiainen"},
  {.date = "1974-01-12", .kind = kNational, .text = "Loppiainen"},
  {.date = "1989-01-06", .kind = kAbsent, .text = "Loppiainen"},
  {.date = "1989-01-07", .kind = kNational, .text = "Loppiainen"},
  {.date = "1990-01-06", .kind = kNational, .text = "Loppiainen"},
  {.date = "1991-01-06", .kind = kNational, .text = "Loppiainen"},
  {.date = "1991-01-12", .kind = kAbsent, .text = "Loppiainen"},
  // Midsummer Day and All Saints' Day: fixed dates until 1954, Saturdays from 1955.
  {.date = "1954-06-24", .kind = kNational, .text = "Juhannuspäivä"},
  {.date = "1955-06-24", .kind = kAbsent, .text = "Juhannuspäivä"},
  {.date = "1955-06-25", .kind = kNational, .text = "Juhannuspäivä"},
  {.date = "1955-06-24", .kind = kNational, .text = "Juhannusaatto"},
  {.date = "1954-11-01", .kind = kNational, .text = "Pyhäinpäivä"},
  {.date = "1955-11-01", .kind = kAbsent, .text = "Pyhäinpäivä"},
  {.date = "1955-11-05", .kind = kNational, .text = "Pyhäinpäivä"},
  {.date = "2025-11-01", .kind = kNational, .text = "Pyhäinpäivä"},
  {.date = "2025-06-21", .kind = kNational, .text = "Juhannuspäivä"},
  {.date = "2025-06-20", .kind = kNational, .text = "Juhannusaatto"},
  // Father's Day from 1970, Minna Canth Day a flag day from 2007.
  {.date = "1969-11-09", .kind = kAbsent, .text = "Isänpäivä"},
  {.date = "1970-11-08", .kind = kOther, .text = "Isänpäivä"},
  {.date = "2006-03-19", .kind = kAbsent, .text = "Minna Canth"},
  {.date = "2007-03-19", .kind = kOther, .text = "Minna Canthin päivä, tasa-arvon päivä"},
  {.date = "1981-03-29", .kind = kOther, .text = "Kesäaika alkaa"},
  {.date = "1996-10-27", .kind = kOther, .text = "Kesäaika päättyy"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-06-20", .kind = kNational, .text = "Midsummer Day"},
  {.date = "1974-01-12", .kind = kNational, .text = "Epiphany"},
  {.date = "2026-12-06", .kind = kNational, .text = "Independence Day"},
};
// clang-format on

TEST(FinlandHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Finland.cdt", 2026, kYear2026);
  ExpectRows("Finland.cdt", kHistory);
}

TEST(FinlandHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Finland (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
