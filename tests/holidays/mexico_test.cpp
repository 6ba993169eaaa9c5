// Mexico: the mandatory rest days of article 74 of the Federal Labour Act; from
// 2006 three of them on Mondays (reform of 17 January 2006), the change of federal
// government on 1 December of 1970, 1976 ... 2018 and on 1 October from 2024. The
// 2026 dates match the labour ministry's calendar and python-holidays.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Año Nuevo"},
  {.date = "2026-02-02", .kind = kNational, .text = "Día de la Constitución (en conmemoración del 5 de febrero)"},
  {.date = "2026-03-16", .kind = kNational, .text = "Natalicio de Benito Juárez (en conmemoración del 21 de marzo)"},
  {.date = "2026-05-01", .kind = kNational, .text = "Día del Trabajo"},
  {.date = "2026-09-16", .kind = kNational, .text = "Día de la Independencia"},
  {.date = "2026-11-16", .kind = kNational, .text = "Día de la Revolución (en conmemoración del 20 de noviembre)"},
  {.date = "2026-12-25", .kind = kNational, .text = "Navidad"},
};

constexpr THolidayRow kHistory[] = {
  // The fixed dates until 2005, the Mondays from 2006.
  {.date = "2005-02-05", .kind = kNational, .text = "Día de la Constitución"},
  {.date = "2006-02-05", .kind = kAbsent, .text = "Constitución"},
  {.date = "2006-02-06", .kind = kNational, .text = "Día de la Constitución (en conmemoración del 5 de febrero)"},
  {.date = "2005-03-21", .kind = kNational, .text = "Natalicio de Benito Juárez"},
  {.date = "2006-03-21", .kind = kAbsent, .text = "Juárez"},
  {.date = "2006-03-20", .kind = kNational, .text = "Natalicio de Benito Juárez (en conmemoración del 21 de marzo)"},
  {.date = "2005-11-20", .kind = kNational, .text = "Día de la Revolución"},
  {.date = "2007-11-20", .kind = kAbsent, .text = "Revolución"},
  {.date = "2007-11-19", .kind = kNational, .text = "Día de la Revolución (en conmemoración del 20 de noviembre)"},
  // The change of federal government every six years.
  {.date = "1970-12-01", .kind = kNational, .text = "Transmisión del Poder Ejecutivo Federal"},
  {.date = "1994-12-01", .kind = kNational, .text = "Transmisión del Poder Ejecutivo Federal"},
  {.date = "2018-12-01", .kind = kNational, .text = "Transmisión del Poder Ejecutivo Federal"},
  {.date = "2019-12-01", .kind = kAbsent, .text = "Transmisión"},
  {.date = "2024-12-01", .kind = kAbsent, .text = "Transmisión"},
  {.date = "2024-10-01", .kind = kNational, .text = "Transmisión del Poder Ejecutivo Federal"},
  {.date = "2030-10-01", .kind = kNational, .text = "Transmisión del Poder Ejecutivo Federal"},
  {.date = "2026-10-01", .kind = kAbsent, .text = "Transmisión"},
  {.date = "2026-12-12", .kind = kReligious, .text = "Día de la Virgen de Guadalupe"},
  {.date = "2026-11-02", .kind = kOther, .text = "Día de Muertos"},
  // Daylight saving time 1996-2022.
  {.date = "2022-04-03", .kind = kOther, .text = "Inicio del horario de verano"},
  {.date = "2023-04-02", .kind = kAbsent, .text = "horario de verano"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-09-16", .kind = kNational, .text = "Independence Day"},
  {.date = "2024-10-01", .kind = kNational, .text = "Change of Federal Government"},
  {.date = "2005-02-05", .kind = kNational, .text = "Constitution Day"},
};
// clang-format on

TEST(MexicoHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Mexico.cdt", 2026, kYear2026);
  ExpectRows("Mexico.cdt", kHistory);
}

TEST(MexicoHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Mexico (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
