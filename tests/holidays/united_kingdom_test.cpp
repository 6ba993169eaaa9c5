// Bank holidays of England and Wales through the years (Banking and Financial
// Dealings Act 1971 and royal proclamations); dates as published on gov.uk and
// in the London Gazette.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "1973-01-01", .kind = kAbsent, .text = "New Year's Day", .why = "a bank holiday from 1974"},
  {.date = "1974-01-01", .kind = kNational, .text = "New Year's Day", .why = "first year"},
  {.date = "1977-05-02", .kind = kAbsent, .text = "Early May bank holiday", .why = "first held in 1978"},
  {.date = "1978-05-01", .kind = kNational, .text = "Early May bank holiday", .why = "first year"},
  {.date = "1995-05-08", .kind = kNational, .text = "Early May bank holiday", .why = "moved for VE Day's 50th anniversary"},
  {.date = "1995-05-01", .kind = kAbsent, .text = "Early May bank holiday", .why = "moved in 1995"},
  {.date = "2020-05-08", .kind = kNational, .text = "Early May bank holiday", .why = "moved for VE Day's 75th anniversary"},
  {.date = "2020-05-04", .kind = kAbsent, .text = "Early May bank holiday", .why = "moved in 2020"},
  {.date = "2021-05-03", .kind = kNational, .text = "Early May bank holiday", .why = "first Monday of May again"},
  // Spring bank holiday moved for the jubilees.
  {.date = "1977-06-06", .kind = kNational, .text = "Spring bank holiday", .why = "moved for the Silver Jubilee"},
  {.date = "1977-05-30", .kind = kAbsent, .text = "Spring bank holiday", .why = "moved in 1977"},
  {.date = "1977-06-07", .kind = kNational, .text = "Silver Jubilee of Elizabeth II", .why = "one-off bank holiday"},
  {.date = "2002-06-04", .kind = kNational, .text = "Spring bank holiday", .why = "moved for the Golden Jubilee"},
  {.date = "2002-06-03", .kind = kNational, .text = "Golden Jubilee of Elizabeth II", .why = "one-off bank holiday"},
  {.date = "2012-06-04", .kind = kNational, .text = "Spring bank holiday", .why = "moved for the Diamond Jubilee"},
  {.date = "2012-05-28", .kind = kAbsent, .text = "Spring bank holiday", .why = "moved in 2012"},
  {.date = "2012-06-05", .kind = kNational, .text = "Diamond Jubilee of Elizabeth II", .why = "one-off bank holiday"},
  {.date = "2022-06-02", .kind = kNational, .text = "Spring bank holiday", .why = "moved for the Platinum Jubilee"},
  {.date = "2022-05-30", .kind = kAbsent, .text = "Spring bank holiday", .why = "moved in 2022"},
  {.date = "2022-06-03", .kind = kNational, .text = "Platinum Jubilee of Elizabeth II", .why = "one-off bank holiday"},
  {.date = "2023-05-29", .kind = kNational, .text = "Spring bank holiday", .why = "last Monday of May again"},
  {.date = "2022-09-19", .kind = kNational, .text = "State Funeral of Queen Elizabeth II", .why = "one-off bank holiday"},
  {.date = "2023-05-08", .kind = kNational, .text = "Coronation of King Charles III", .why = "one-off bank holiday"},
  {.date = "2024-05-08", .kind = kAbsent, .text = "Coronation of King Charles III", .why = "one-off"},
  {.date = "2011-04-29", .kind = kNational, .text = "Wedding of Prince William and Catherine Middleton", .why = "one-off bank holiday"},
  {.date = "1999-12-31", .kind = kNational, .text = "Millennium Celebrations", .why = "one-off bank holiday"},
  {.date = "1981-07-29", .kind = kNational, .text = "Wedding of Prince Charles and Lady Diana Spencer", .why = "one-off bank holiday"},
  // Summer bank holiday: first Monday of August until 1964, last Monday from 1971.
  {.date = "1960-08-01", .kind = kNational, .text = "August bank holiday", .why = "first Monday of August"},
  {.date = "1971-08-30", .kind = kNational, .text = "Summer bank holiday", .why = "last Monday of August from 1971"},
  // Scotland's St Andrew's Day bank holiday from 2007.
  {.date = "2006-11-30", .kind = kAbsent, .text = "St Andrew's Day (bank holiday in Scotland)", .why = "St Andrew's Day Bank Holiday (Scotland) Act 2007"},
  {.date = "2007-11-30", .kind = kOther, .text = "St Andrew's Day (bank holiday in Scotland)", .why = "first year"},
  {.date = "2003-12-01", .kind = kAbsent, .text = "St Andrew's Day (substitute day, Scotland)", .why = "no substitute before 2007"},
  {.date = "2024-12-02", .kind = kOther, .text = "St Andrew's Day (substitute day, Scotland)", .why = "30 November 2024 a Saturday"},
};
// clang-format on

TEST(UnitedKingdomHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("United Kingdom.cdt", kCases);
}

} // namespace
} // namespace orv::test
