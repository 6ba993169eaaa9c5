// Brazil's national holidays through the years (Laws 662/1949, 1.266/1950,
// 6.802/1980, 10.607/2002, 14.759/2023) and the days of observance in Other.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "1950-04-21", .kind = kAbsent, .text = "Tiradentes", .why = "restored by Law 1.266 of 8 December 1950"},
  {.date = "1951-04-21", .kind = kNational, .text = "Tiradentes", .why = "first year"},
  {.date = "1979-10-12", .kind = kAbsent, .text = "Nossa Senhora Aparecida", .why = "Law 6.802 of 30 June 1980"},
  {.date = "1980-10-12", .kind = kNational, .text = "Nossa Senhora Aparecida", .why = "first year"},
  // Black Consciousness Day: a day of observance (Law 12.519/2011), a holiday from 2024 (Law 14.759/2023).
  {.date = "2010-11-20", .kind = kAbsent, .text = "Dia Nacional de Zumbi e da Consciência Negra", .why = "before Law 12.519/2011"},
  {.date = "2011-11-20", .kind = kOther, .text = "Dia Nacional de Zumbi e da Consciência Negra", .why = "Law 12.519/2011"},
  {.date = "2023-11-20", .kind = kOther, .text = "Dia Nacional de Zumbi e da Consciência Negra", .why = "not yet a national holiday"},
  {.date = "2023-11-20", .kind = kNational, .text = "Dia Nacional de Zumbi e da Consciência Negra", .present = false, .why = "not a national holiday before 2024"},
  {.date = "2024-11-20", .kind = kNational, .text = "Dia Nacional de Zumbi e da Consciência Negra", .why = "first national holiday, Law 14.759/2023"},
  {.date = "2021-04-19", .kind = kOther, .text = "Dia do Índio", .why = "Decree-Law 5.540/1943"},
  {.date = "2022-04-19", .kind = kOther, .text = "Dia dos Povos Indígenas", .why = "renamed by Law 14.402/2022"},
  {.date = "2022-04-19", .kind = kAbsent, .text = "Dia do Índio", .why = "old name ended in 2021"},
};

constexpr THolidayRow kEnglishCases[] = {
  {.date = "2023-11-20", .kind = kOther, .text = "Black Consciousness Day", .why = "a day of observance until 2023"},
  {.date = "2023-11-20", .kind = kNational, .text = "Black Consciousness Day", .present = false, .why = "not a national holiday before 2024"},
  {.date = "2024-11-20", .kind = kNational, .text = "Black Consciousness Day", .why = "national holiday from 2024"},
  {.date = "1979-10-12", .kind = kAbsent, .text = "Our Lady of Aparecida", .why = "Law 6.802/1980"},
};
// clang-format on

TEST(BrazilHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Brazil.cdt", kCases);
}

TEST(BrazilHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Brazil (English).cdt", kEnglishCases);
}

} // namespace
} // namespace orv::test
