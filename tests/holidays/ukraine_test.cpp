// Ukraine's holidays through the years (Labour Code art. 73 and the laws that
// changed it, among them No. 3016-IX of 2023 and No. 3171-IX of 2023).

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  // Christmas: 7 January 1991-2023, 25 December from 2017.
  {.date = "1990-01-07", .kind = kNational, .text = "Різдво Христове (за юліанським календарем)", .present = false, .why = "a day off from 1991"},
  {.date = "2016-01-07", .kind = kNational, .text = "Різдво Христове (за юліанським календарем)", .why = "the only Christmas holiday until 2017"},
  {.date = "2016-12-25", .kind = kAbsent, .text = "Різдво Христове", .why = "25 December a holiday from 2017"},
  {.date = "2017-12-25", .kind = kNational, .text = "Різдво Христове", .why = "first year"},
  {.date = "2023-01-07", .kind = kNational, .text = "Різдво Христове (за юліанським календарем)", .why = "last year, Law No. 3171-IX"},
  {.date = "2024-01-07", .kind = kNational, .text = "Різдво Христове (за юліанським календарем)", .present = false, .why = "no longer a holiday from 2024"},
  {.date = "2024-12-25", .kind = kNational, .text = "Різдво Христове", .why = "the only Christmas holiday from 2024"},
  // Statehood Day: 28 July 2022-2023, 15 July from 2024.
  {.date = "2021-07-28", .kind = kAbsent, .text = "День Української Державності", .why = "first kept in 2022"},
  {.date = "2022-07-28", .kind = kNational, .text = "День Української Державності", .why = "first year"},
  {.date = "2023-07-15", .kind = kAbsent, .text = "День Української Державності", .why = "still 28 July in 2023"},
  {.date = "2024-07-15", .kind = kNational, .text = "День Української Державності", .why = "moved by Law No. 3171-IX"},
  {.date = "2024-07-28", .kind = kAbsent, .text = "День Української Державності", .why = "moved in 2024"},
  // Defenders' Day: 14 October 2015-2022, 1 October from 2023.
  {.date = "2014-10-14", .kind = kAbsent, .text = "День захисника України", .why = "set in 2015"},
  {.date = "2015-10-14", .kind = kNational, .text = "День захисника України", .why = "first year"},
  {.date = "2021-10-14", .kind = kNational, .text = "День захисників і захисниць України", .why = "renamed in 2021"},
  {.date = "2023-10-01", .kind = kNational, .text = "День захисників і захисниць України", .why = "moved to 1 October in 2023"},
  {.date = "2023-10-14", .kind = kAbsent, .text = "День захисників і захисниць України", .why = "moved in 2023"},
  // 9 May until 2023, 8 May from 2024 (Law No. 3016-IX).
  {.date = "2023-05-09", .kind = kNational, .text = "День перемоги над нацизмом у Другій світовій війні (День перемоги)", .why = "last year on 9 May"},
  {.date = "2023-05-08", .kind = kAbsent, .text = "День пам'яті та перемоги над нацизмом у Другій світовій війні 1939–1945 років", .why = "8 May from 2024"},
  {.date = "2024-05-08", .kind = kNational, .text = "День пам'яті та перемоги над нацизмом у Другій світовій війні 1939–1945 років", .why = "first year"},
  {.date = "2024-05-09", .kind = kAbsent, .text = "День перемоги над нацизмом у Другій світовій війні (День перемоги)", .why = "no longer a holiday"},
  // 2 May and 7-8 November were abolished.
  {.date = "2017-05-02", .kind = kNational, .text = "День міжнародної солідарності трудящих", .why = "last year of the second May day"},
  {.date = "2018-05-02", .kind = kAbsent, .text = "День міжнародної солідарності трудящих", .why = "abolished from 2018"},
  {.date = "2018-05-01", .kind = kNational, .text = "День праці", .why = "renamed in 2018"},
  {.date = "1999-11-07", .kind = kNational, .text = "Річниця Великої Жовтневої соціалістичної революції", .why = "last year"},
  {.date = "2000-11-07", .kind = kAbsent, .text = "Річниця Великої Жовтневої соціалістичної революції", .why = "abolished in 2000"},
  {.date = "1991-07-16", .kind = kNational, .text = "День Незалежності України", .why = "kept on 16 July in 1991"},
  {.date = "1992-08-24", .kind = kNational, .text = "День Незалежності України", .why = "24 August from 1992"},
  {.date = "1996-06-28", .kind = kAbsent, .text = "День Конституції України", .why = "a holiday from 1997"},
  {.date = "1997-06-28", .kind = kNational, .text = "День Конституції України", .why = "first year"},
  // Church feasts moved to the revised Julian calendar in 2023.
  {.date = "2022-01-19", .kind = kReligious, .text = "Богоявлення (Водохреще)", .why = "Julian date until 2022"},
  {.date = "2023-01-06", .kind = kReligious, .text = "Богоявлення (Водохреще)", .why = "revised Julian date from 2023"},
  {.date = "2023-01-19", .kind = kAbsent, .text = "Богоявлення (Водохреще)", .why = "moved in 2023"},
};

constexpr THolidayRow kEnglishCases[] = {
  {.date = "2016-01-07", .kind = kNational, .text = "Christmas (Julian calendar)", .why = "until 2023"},
  {.date = "2016-12-25", .kind = kNational, .text = "Christmas", .present = false, .why = "from 2017"},
  {.date = "2024-07-15", .kind = kNational, .text = "Ukrainian Statehood Day", .why = "Law No. 3171-IX"},
  {.date = "2024-05-08", .kind = kNational, .text = "Day of Remembrance and Victory over Nazism in World War II 1939–1945", .why = "Law No. 3016-IX"},
};
// clang-format on

TEST(UkraineHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Ukraine.cdt", kCases);
}

TEST(UkraineHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Ukraine (English).cdt", kEnglishCases);
}

} // namespace
} // namespace orv::test
