// Canada's federal holidays through the years (Canada Labour Code s. 166, the
// Holidays Act and the laws that changed them), in both shipped languages.

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  // National Day for Truth and Reconciliation, S.C. 2021, c. 11: first kept 30 September 2021.
  {.date = "2020-09-30", .kind = kAbsent, .text = "National Day for Truth and Reconciliation", .why = "before S.C. 2021, c. 11"},
  {.date = "2021-09-30", .kind = kNational, .text = "National Day for Truth and Reconciliation", .why = "first year"},
  {.date = "2017-10-02", .kind = kAbsent, .text = "National Day for Truth and Reconciliation (observed)", .why = "no observed day before 2021"},
  {.date = "2023-10-02", .kind = kNational, .text = "National Day for Truth and Reconciliation (observed)", .why = "30 September 2023 a Saturday: next working day"},
  {.date = "2029-10-01", .kind = kNational, .text = "National Day for Truth and Reconciliation (observed)", .why = "30 September 2029 a Sunday: next working day"},
  {.date = "2025-10-01", .kind = kAbsent, .text = "National Day for Truth and Reconciliation (observed)", .why = "a Tuesday holiday is not moved"},
  // Dominion Day renamed Canada Day by the act of 27 October 1982.
  {.date = "1982-07-01", .kind = kNational, .text = "Dominion Day", .why = "last year under the old name"},
  {.date = "1982-07-01", .kind = kAbsent, .text = "Canada Day", .why = "not yet renamed"},
  {.date = "1983-07-01", .kind = kNational, .text = "Canada Day", .why = "first year under the new name"},
  // Thanksgiving fixed on the second Monday of October by the proclamation of 1957.
  {.date = "1957-10-14", .kind = kNational, .text = "Thanksgiving", .why = "second Monday of October 1957"},
  {.date = "2026-10-12", .kind = kNational, .text = "Thanksgiving", .why = "second Monday of October 2026"},
  // Days of observance proclaimed in 1996.
  {.date = "1995-02-15", .kind = kAbsent, .text = "National Flag of Canada Day", .why = "proclaimed in 1996"},
  {.date = "1996-02-15", .kind = kOther, .text = "National Flag of Canada Day", .why = "first year"},
  {.date = "2016-06-21", .kind = kOther, .text = "National Aboriginal Day", .why = "name until 2016"},
  {.date = "2017-06-21", .kind = kOther, .text = "National Indigenous Peoples Day", .why = "renamed in 2017"},
  {.date = "1995-06-21", .kind = kAbsent, .text = "National Aboriginal Day", .why = "proclaimed in 1996"},
};

constexpr THolidayRow kFrenchCases[] = {
  {.date = "2020-09-30", .kind = kAbsent, .text = "Journée nationale de la vérité et de la réconciliation", .why = "before S.C. 2021, c. 11"},
  {.date = "2021-09-30", .kind = kNational, .text = "Journée nationale de la vérité et de la réconciliation", .why = "first year"},
  {.date = "2023-10-02", .kind = kNational, .text = "Journée nationale de la vérité et de la réconciliation (jour férié reporté)", .why = "Saturday holiday, next working day"},
  {.date = "1982-07-01", .kind = kNational, .text = "Fête du Dominion", .why = "old name"},
  {.date = "1983-07-01", .kind = kNational, .text = "Fête du Canada", .why = "renamed in 1982"},
};
// clang-format on

TEST(CanadaHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Canada.cdt", kCases);
}

TEST(CanadaHolidays, FrenchSetFollowsTheSameYears)
{
  ExpectRows("Canada (French).cdt", kFrenchCases);
}

} // namespace
} // namespace orv::test
