// Japan's national holidays through the years (Act on National Holidays of 1948
// and its amendments, the special acts for imperial ceremonies and the Tokyo
// Olympics); dates as in the Cabinet Office's published holiday lists.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  // Coming of Age Day: 15 January until 1999, second Monday of January from 2000.
  {.date = "1999-01-15", .kind = kNational, .text = "成人の日", .why = "fixed date until 1999"},
  {.date = "2000-01-10", .kind = kNational, .text = "成人の日", .why = "second Monday of January 2000"},
  {.date = "2000-01-15", .kind = kAbsent, .text = "成人の日", .why = "Happy Monday system from 2000"},
  {.date = "1966-02-11", .kind = kAbsent, .text = "建国記念の日", .why = "a holiday from 1967"},
  {.date = "1967-02-11", .kind = kNational, .text = "建国記念の日", .why = "first year"},
  // The Emperor's Birthday follows the reigning emperor.
  {.date = "1988-04-29", .kind = kNational, .text = "天皇誕生日", .why = "Emperor Shōwa"},
  {.date = "1989-04-29", .kind = kNational, .text = "みどりの日", .why = "renamed Greenery Day in 1989"},
  {.date = "1989-12-23", .kind = kNational, .text = "天皇誕生日", .why = "Emperor Akihito, 1989-2018"},
  {.date = "2018-12-23", .kind = kNational, .text = "天皇誕生日", .why = "last year"},
  {.date = "2018-12-24", .kind = kNational, .text = "振替休日", .why = "23 December 2018 a Sunday"},
  {.date = "2019-12-23", .kind = kAbsent, .text = "天皇誕生日", .why = "no Emperor's Birthday in 2019"},
  {.date = "2019-02-23", .kind = kAbsent, .text = "天皇誕生日", .why = "23 February from 2020"},
  {.date = "2020-02-23", .kind = kNational, .text = "天皇誕生日", .why = "Emperor Naruhito"},
  {.date = "2020-02-24", .kind = kNational, .text = "振替休日", .why = "23 February 2020 a Sunday"},
  {.date = "2025-02-24", .kind = kNational, .text = "振替休日", .why = "23 February 2025 a Sunday"},
  {.date = "2006-04-29", .kind = kNational, .text = "みどりの日", .why = "Greenery Day until 2006"},
  {.date = "2007-04-29", .kind = kNational, .text = "昭和の日", .why = "Shōwa Day from 2007"},
  {.date = "2006-05-04", .kind = kNational, .text = "国民の休日", .why = "citizens' holiday between two holidays"},
  {.date = "2007-05-04", .kind = kNational, .text = "みどりの日", .why = "Greenery Day moved to 4 May"},
  {.date = "2009-05-06", .kind = kNational, .text = "振替休日", .why = "3 May 2009 a Sunday: next day that is no holiday"},
  {.date = "1992-05-04", .kind = kNational, .text = "振替休日", .why = "3 May 1992 a Sunday"},
  // Marine Day.
  {.date = "1995-07-20", .kind = kAbsent, .text = "海の日", .why = "a holiday from 1996"},
  {.date = "1996-07-20", .kind = kNational, .text = "海の日", .why = "first year"},
  {.date = "2003-07-21", .kind = kNational, .text = "海の日", .why = "third Monday of July from 2003"},
  {.date = "2020-07-23", .kind = kNational, .text = "海の日", .why = "moved for the Olympics"},
  {.date = "2020-07-20", .kind = kAbsent, .text = "海の日", .why = "not the third Monday in 2020"},
  {.date = "2021-07-22", .kind = kNational, .text = "海の日", .why = "moved for the Olympics"},
  {.date = "2021-07-19", .kind = kAbsent, .text = "海の日", .why = "not the third Monday in 2021"},
  // Mountain Day.
  {.date = "2015-08-11", .kind = kAbsent, .text = "山の日", .why = "a holiday from 2016"},
  {.date = "2016-08-11", .kind = kNational, .text = "山の日", .why = "first year"},
  {.date = "2020-08-10", .kind = kNational, .text = "山の日", .why = "moved for the Olympics"},
  {.date = "2020-08-11", .kind = kAbsent, .text = "山の日", .why = "moved in 2020"},
  {.date = "2021-08-08", .kind = kNational, .text = "山の日", .why = "moved for the Olympics"},
  {.date = "2021-08-09", .kind = kNational, .text = "振替休日", .why = "8 August 2021 a Sunday"},
  {.date = "2024-08-12", .kind = kNational, .text = "振替休日", .why = "11 August 2024 a Sunday"},
  {.date = "1967-01-02", .kind = kNational, .text = "振替休日", .present = false, .why = "1 January 1967 a Sunday, but no substitute holidays before April 1973"},
  {.date = "1973-04-30", .kind = kNational, .text = "振替休日", .why = "the first substitute holiday, 29 April 1973 a Sunday"},
  {.date = "2001-02-12", .kind = kNational, .text = "振替休日", .why = "11 February 2001 a Sunday"},
  {.date = "2013-08-12", .kind = kAbsent, .text = "振替休日", .why = "no Mountain Day before 2016"},
  // Respect for the Aged Day and Sports Day.
  {.date = "2002-09-15", .kind = kNational, .text = "敬老の日", .why = "fixed date until 2002"},
  {.date = "2003-09-15", .kind = kNational, .text = "敬老の日", .why = "third Monday of September 2003"},
  {.date = "2004-09-20", .kind = kNational, .text = "敬老の日", .why = "third Monday of September 2004"},
  {.date = "2004-09-15", .kind = kAbsent, .text = "敬老の日", .why = "no longer 15 September"},
  {.date = "1999-10-10", .kind = kNational, .text = "体育の日", .why = "fixed date until 1999"},
  {.date = "2000-10-09", .kind = kNational, .text = "体育の日", .why = "second Monday of October 2000"},
  {.date = "2019-10-14", .kind = kNational, .text = "体育の日", .why = "last year under this name"},
  {.date = "2020-07-24", .kind = kNational, .text = "スポーツの日", .why = "renamed, moved for the Olympics"},
  {.date = "2020-10-12", .kind = kAbsent, .text = "スポーツの日", .why = "moved to July in 2020"},
  {.date = "2021-07-23", .kind = kNational, .text = "スポーツの日", .why = "moved for the Olympics"},
  {.date = "2022-10-10", .kind = kNational, .text = "スポーツの日", .why = "second Monday of October"},
  // One-off holidays by special acts.
  {.date = "1989-02-24", .kind = kNational, .text = "昭和天皇の大喪の礼", .why = "state funeral"},
  {.date = "1990-11-12", .kind = kNational, .text = "即位礼正殿の儀", .why = "enthronement ceremony"},
  {.date = "1993-06-09", .kind = kNational, .text = "皇太子徳仁親王の結婚の儀", .why = "Crown Prince's wedding"},
  {.date = "2019-04-30", .kind = kNational, .text = "国民の休日", .why = "between two holidays"},
  {.date = "2019-05-01", .kind = kNational, .text = "天皇の即位の日", .why = "enthronement day"},
  {.date = "2019-05-02", .kind = kNational, .text = "国民の休日", .why = "between two holidays"},
  {.date = "2019-10-22", .kind = kNational, .text = "即位礼正殿の儀の行われる日", .why = "enthronement ceremony"},
  {.date = "2026-09-22", .kind = kNational, .text = "国民の休日", .why = "between Respect for the Aged Day and the equinox"},
  // Equinox days as announced in the National Astronomical Observatory's almanac.
  {.date = "2012-09-22", .kind = kNational, .text = "秋分の日", .why = "almanac for 2012"},
  {.date = "2012-09-23", .kind = kAbsent, .text = "秋分の日", .why = "22 September in 2012"},
  {.date = "2024-09-22", .kind = kNational, .text = "秋分の日", .why = "almanac for 2024"},
  {.date = "2024-09-23", .kind = kNational, .text = "振替休日", .why = "22 September 2024 a Sunday"},
  {.date = "2016-03-20", .kind = kNational, .text = "春分の日", .why = "almanac for 2016"},
  {.date = "2016-03-21", .kind = kNational, .text = "振替休日", .why = "20 March 2016 a Sunday"},
  {.date = "2026-03-20", .kind = kNational, .text = "春分の日", .why = "almanac for 2026"},
  {.date = "2027-03-21", .kind = kNational, .text = "春分の日", .why = "almanac for 2027"},
  {.date = "2027-03-20", .kind = kAbsent, .text = "春分の日", .why = "21 March in 2027"},
};

constexpr THolidayRow kEnglishCases[] = {
  {.date = "2019-05-01", .kind = kNational, .text = "Enthronement of Emperor Naruhito", .why = "special act of 2017"},
  {.date = "2020-07-24", .kind = kNational, .text = "Sports Day", .why = "Olympics move"},
  {.date = "2019-10-14", .kind = kNational, .text = "Health and Sports Day", .why = "name until 2019"},
  {.date = "1980-04-29", .kind = kNational, .text = "Emperor's Birthday", .why = "Emperor Shōwa"},
};
// clang-format on

TEST(JapanHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Japan.cdt", kCases);
}

TEST(JapanHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Japan (English).cdt", kEnglishCases);
}

} // namespace
} // namespace orv::test
