// Germany's holidays through the years: the Day of German Unity (Act of 4 August
// 1953, Unification Treaty of 1990), Reformation Day 2017 nationwide, and state
// holidays from the year each state law introduced them.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "1953-06-17", .kind = kAbsent, .text = "Tag der deutschen Einheit (17. Juni)", .why = "first kept in 1954"},
  {.date = "1954-06-17", .kind = kNational, .text = "Tag der deutschen Einheit (17. Juni)", .why = "Act of 4 August 1953"},
  {.date = "1990-06-17", .kind = kNational, .text = "Tag der deutschen Einheit (17. Juni)", .why = "last year"},
  {.date = "1991-06-17", .kind = kAbsent, .text = "Tag der deutschen Einheit (17. Juni)", .why = "replaced by 3 October"},
  {.date = "1989-10-03", .kind = kAbsent, .text = "Tag der Deutschen Einheit", .why = "Unification Treaty"},
  {.date = "1990-10-03", .kind = kNational, .text = "Tag der Deutschen Einheit", .why = "first year"},
  {.date = "2017-10-31", .kind = kNational, .text = "Reformationstag (500. Jahrestag der Reformation, bundesweit)", .why = "one-off nationwide holiday"},
  {.date = "2018-10-31", .kind = kAbsent, .text = "Reformationstag (500. Jahrestag der Reformation, bundesweit)", .why = "one-off"},
  {.date = "2017-10-31", .kind = kReligious, .text = "Reformationstag (Feiertag in BB, MV, SN, ST, TH)", .why = "five states until 2017"},
  {.date = "2018-10-31", .kind = kReligious, .text = "Reformationstag (Feiertag in BB, HB, HH, MV, NI, SH, SN, ST, TH)", .why = "four northern states added in 2018"},
  {.date = "2018-03-08", .kind = kOther, .text = "Internationaler Frauentag", .why = "not a holiday anywhere before 2019"},
  {.date = "2019-03-08", .kind = kOther, .text = "Internationaler Frauentag (Feiertag in BE)", .why = "Berlin from 2019"},
  {.date = "2023-03-08", .kind = kOther, .text = "Internationaler Frauentag (Feiertag in BE und MV)", .why = "Mecklenburg-Vorpommern from 2023"},
  {.date = "2018-09-20", .kind = kOther, .text = "Weltkindertag (Feiertag in TH)", .present = false, .why = "Thuringia from 2019"},
  {.date = "2019-09-20", .kind = kOther, .text = "Weltkindertag (Feiertag in TH)", .why = "first year"},
  {.date = "1994-11-16", .kind = kNational, .text = "Buß- und Bettag", .why = "a holiday in every state until 1994"},
  {.date = "1995-11-22", .kind = kNational, .text = "Buß- und Bettag", .present = false, .why = "only Saxony from 1995 (care insurance act)"},
  {.date = "1995-11-22", .kind = kReligious, .text = "Buß- und Bettag (Feiertag in SN)", .why = "Saxony's holiday"},
  {.date = "1989-11-09", .kind = kAbsent, .text = "Jahrestag des Mauerfalls", .why = "the Wall fell in 1989"},
  {.date = "1979-03-25", .kind = kAbsent, .text = "Beginn der Sommerzeit", .why = "no summer time before 1980"},
};

constexpr THolidayRow kEnglishCases[] = {
  {.date = "1970-06-17", .kind = kNational, .text = "Day of German Unity (17 June)", .why = "Act of 4 August 1953"},
  {.date = "2017-10-31", .kind = kNational, .text = "Reformation Day (500th anniversary, nationwide)", .why = "one-off nationwide holiday"},
};
// clang-format on

TEST(GermanyHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Germany.cdt", kCases);
}

TEST(GermanyHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Germany (English).cdt", kEnglishCases);
}

} // namespace
} // namespace orv::test
