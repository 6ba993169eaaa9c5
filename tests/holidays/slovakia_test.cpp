// Slovakia: the days off of Act No. 241/1993 as amended, including the 2025
// consolidation act (8 May and 15 September no days off in 2026, 17 November none
// from 2025) and the 2024 change for 1 September. The 2026 days off match the
// government's list for 2026; Easter Sunday 2026 is 5 April.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kYear2026[] = {
  {.date = "2026-01-01", .kind = kNational, .text = "Deň vzniku Slovenskej republiky"},
  {.date = "2026-01-01", .kind = kNational, .text = "Nový rok"},
  {.date = "2026-01-06", .kind = kNational, .text = "Zjavenie Pána (Traja králi a vianočný sviatok pravoslávnych kresťanov)"},
  {.date = "2026-04-03", .kind = kNational, .text = "Veľký piatok"},
  {.date = "2026-04-06", .kind = kNational, .text = "Veľkonočný pondelok"},
  {.date = "2026-05-01", .kind = kNational, .text = "Sviatok práce"},
  {.date = "2026-07-05", .kind = kNational, .text = "Sviatok svätého Cyrila a svätého Metoda"},
  {.date = "2026-08-29", .kind = kNational, .text = "Výročie Slovenského národného povstania"},
  {.date = "2026-11-01", .kind = kNational, .text = "Sviatok Všetkých svätých"},
  {.date = "2026-12-24", .kind = kNational, .text = "Štedrý deň"},
  {.date = "2026-12-25", .kind = kNational, .text = "Prvý sviatok vianočný"},
  {.date = "2026-12-26", .kind = kNational, .text = "Druhý sviatok vianočný"},
};

constexpr THolidayRow kHistory[] = {
  // 8 May a day off from 1997, but not in 2026; 9 May until 1991.
  {.date = "1991-05-09", .kind = kNational, .text = "Deň oslobodenia od fašizmu"},
  {.date = "1996-05-08", .kind = kAbsent, .text = "fašizmom"},
  {.date = "1997-05-08", .kind = kNational, .text = "Deň víťazstva nad fašizmom"},
  {.date = "2025-05-08", .kind = kNational, .text = "Deň víťazstva nad fašizmom"},
  {.date = "2026-05-08", .kind = kOther, .text = "Deň víťazstva nad fašizmom (štátny sviatok, nie deň pracovného pokoja)"},
  {.date = "2027-05-08", .kind = kNational, .text = "Deň víťazstva nad fašizmom"},
  // 15 September: a day off from 1993, not in 2026.
  {.date = "2025-09-15", .kind = kNational, .text = "Sedembolestná Panna Mária"},
  {.date = "2026-09-15", .kind = kReligious, .text = "Sedembolestná Panna Mária (v roku 2026 nie deň pracovného pokoja)"},
  {.date = "2027-09-15", .kind = kNational, .text = "Sedembolestná Panna Mária"},
  // 1 September a day off 1993-2023; 17 November 2001-2024.
  {.date = "2023-09-01", .kind = kNational, .text = "Deň Ústavy Slovenskej republiky"},
  {.date = "2024-09-01", .kind = kOther, .text = "Deň Ústavy Slovenskej republiky (štátny sviatok, nie deň pracovného pokoja)"},
  {.date = "2000-11-17", .kind = kAbsent, .text = "slobodu"},
  {.date = "2001-11-17", .kind = kNational, .text = "Deň boja za slobodu a demokraciu"},
  {.date = "2024-11-17", .kind = kNational, .text = "Deň boja za slobodu a demokraciu"},
  {.date = "2025-11-17", .kind = kOther, .text = "Deň boja za slobodu a demokraciu (štátny sviatok, nie deň pracovného pokoja)"},
  // The Slovak Republic from 1993.
  {.date = "1992-01-01", .kind = kNational, .text = "Nový rok"},
  {.date = "1992-01-01", .kind = kAbsent, .text = "Slovenskej"},
  {.date = "1993-01-01", .kind = kNational, .text = "Deň vzniku Slovenskej republiky"},
  {.date = "1992-08-29", .kind = kAbsent, .text = "povstania"},
  {.date = "1993-08-29", .kind = kNational, .text = "Výročie Slovenského národného povstania"},
  // The one-off day of 2018.
  {.date = "2018-10-30", .kind = kNational, .text = "100. výročie prijatia Deklarácie slovenského národa"},
  {.date = "2019-10-30", .kind = kAbsent, .text = "Deklarácie"},
};

constexpr THolidayRow kEnglish[] = {
  {.date = "2026-08-29", .kind = kNational, .text = "Slovak National Uprising Anniversary"},
  {.date = "2026-01-01", .kind = kNational, .text = "Day of the Establishment of the Slovak Republic"},
  {.date = "2026-05-08", .kind = kOther, .text = "Day of Victory over Fascism (state holiday, not a day off)"},
};
// clang-format on

TEST(SlovakiaHolidays, FollowTheLawOfEachYear)
{
  ExpectPublicHolidaysOfYear("Slovakia.cdt", 2026, kYear2026);
  ExpectRows("Slovakia.cdt", kHistory);
}

TEST(SlovakiaHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Slovakia (English).cdt", kEnglish);
}

} // namespace
} // namespace orv::test
