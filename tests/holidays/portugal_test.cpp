// Portugal: the mandatory holidays of the Labour Code (article 234). Law 23/2012
// suspended four holidays in 2013-2015 and Law 8/2016 restored them; 25 April is a
// holiday from 1975 and 1 May from 1974; 10 June changed its name in 1974 and 1978.
// The 2026 dates follow from Easter Sunday on 5 April 2026 and match the
// government's calendar and python-holidays.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Ano Novo"},
  {.date = "2026-04-03", .kind = kNational, .text = "Sexta-feira Santa"},
  {.date = "2026-04-05", .kind = kNational, .text = "Páscoa"},
  {.date = "2026-04-25", .kind = kNational, .text = "Dia da Liberdade"},
  {.date = "2026-05-01", .kind = kNational, .text = "Dia do Trabalhador"},
  {.date = "2026-06-04", .kind = kNational, .text = "Corpo de Deus"},
  {.date = "2026-06-10", .kind = kNational, .text = "Dia de Portugal, de Camões e das Comunidades Portuguesas"},
  {.date = "2026-08-15", .kind = kNational, .text = "Assunção de Nossa Senhora"},
  {.date = "2026-10-05", .kind = kNational, .text = "Implantação da República"},
  {.date = "2026-11-01", .kind = kNational, .text = "Dia de Todos os Santos"},
  {.date = "2026-12-01", .kind = kNational, .text = "Restauração da Independência"},
  {.date = "2026-12-08", .kind = kNational, .text = "Imaculada Conceição"},
  {.date = "2026-12-25", .kind = kNational, .text = "Natal"},
};

constexpr THolidayRow kHistory[] = {
  {.date = "1974-04-25", .kind = kAbsent, .text = "Liberdade"},
  {.date = "1975-04-25", .kind = kNational, .text = "Dia da Liberdade"},
  {.date = "1973-05-01", .kind = kAbsent, .text = "Trabalhador"},
  {.date = "1974-05-01", .kind = kNational, .text = "Dia do Trabalhador"},
  // 10 June under the name of each period.
  {.date = "1973-06-10", .kind = kNational, .text = "Dia de Camões, de Portugal e da Raça"},
  {.date = "1974-06-10", .kind = kNational, .text = "Dia de Portugal"},
  {.date = "1974-06-10", .kind = kAbsent, .text = "Raça"},
  {.date = "1977-06-10", .kind = kNational, .text = "Dia de Portugal"},
  {.date = "1978-06-10", .kind = kNational, .text = "Dia de Portugal, de Camões e das Comunidades Portuguesas"},
  {.date = "1978-06-10", .kind = kAbsent, .text = "Raça"},
  // Suspended in 2013, 2014 and 2015 (Law 23/2012), restored in 2016 (Law 8/2016).
  {.date = "2012-10-05", .kind = kNational, .text = "Implantação da República"},
  {.date = "2013-10-05", .kind = kAbsent, .text = "República"},
  {.date = "2015-10-05", .kind = kAbsent, .text = "República"},
  {.date = "2016-10-05", .kind = kNational, .text = "Implantação da República"},
  {.date = "2012-11-01", .kind = kNational, .text = "Dia de Todos os Santos"},
  {.date = "2014-11-01", .kind = kAbsent, .text = "Todos os Santos"},
  {.date = "2016-11-01", .kind = kNational, .text = "Dia de Todos os Santos"},
  {.date = "2012-12-01", .kind = kNational, .text = "Restauração da Independência"},
  {.date = "2013-12-01", .kind = kAbsent, .text = "Restauração"},
  {.date = "2016-12-01", .kind = kNational, .text = "Restauração da Independência"},
  {.date = "1950-12-01", .kind = kNational, .text = "Restauração da Independência"},
  // Madeira's regional days: 1 July from 1979, 26 December from 2002.
  {.date = "1978-07-01", .kind = kAbsent, .text = "Madeira"},
  {.date = "1979-07-01", .kind = kOther, .text = "Dia da Região Autónoma da Madeira (feriado regional)"},
  {.date = "2001-12-26", .kind = kAbsent, .text = "Oitava"},
  {.date = "2002-12-26", .kind = kOther, .text = "Primeira Oitava (feriado regional da Madeira)"},
  {.date = "2026-02-17", .kind = kOther, .text = "Carnaval (tolerância de ponto)"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-04-25", .kind = kNational, .text = "Freedom Day"},
  {.date = "2016-12-01", .kind = kNational, .text = "Restoration of Independence Day"},
  {.date = "2014-12-01", .kind = kAbsent, .text = "Restoration"},
};
// clang-format on

TEST(PortugalHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Portugal.cdt", 2026, kYear2026);
  ExpectRows("Portugal.cdt", kHistory);
}

TEST(PortugalHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Portugal (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
