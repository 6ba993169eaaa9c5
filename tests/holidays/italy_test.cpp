// Italy's public holidays through the years (Law 260/1949, Law 132/1958, Law
// 54/1977, Presidential Decree 792/1985, Law 336/2000, the one-off holiday of
// 17 March 2011 and the law restoring 4 October from 2026).

#include "support/holidaycheck.h"

namespace orv::test {
namespace {

// clang-format off
constexpr THolidayRow kCases[] = {
  {.date = "2011-03-17", .kind = kNational, .text = "150º anniversario dell'Unità d'Italia", .why = "one-off holiday of 2011"},
  {.date = "2012-03-17", .kind = kAbsent, .text = "150º anniversario dell'Unità d'Italia", .why = "one-off"},
  {.date = "1976-01-06", .kind = kNational, .text = "Epifania", .why = "abolished by Law 54/1977"},
  {.date = "1977-01-06", .kind = kAbsent, .text = "Epifania", .why = "not a holiday 1977-1985"},
  {.date = "1986-01-06", .kind = kNational, .text = "Epifania", .why = "restored by Presidential Decree 792/1985"},
  {.date = "1976-06-02", .kind = kNational, .text = "Festa della Repubblica", .why = "2 June until 1976"},
  {.date = "1990-06-03", .kind = kNational, .text = "Festa della Repubblica (celebrata la prima domenica di giugno)", .why = "first Sunday of June 1977-2000"},
  {.date = "1990-06-02", .kind = kAbsent, .text = "Festa della Repubblica", .why = "not on 2 June 1977-2000"},
  {.date = "2001-06-02", .kind = kNational, .text = "Festa della Repubblica", .why = "Law 336/2000"},
  {.date = "1957-10-04", .kind = kAbsent, .text = "San Francesco d'Assisi, patrono d'Italia", .why = "Law 132/1958"},
  {.date = "1958-10-04", .kind = kNational, .text = "San Francesco d'Assisi, patrono d'Italia", .why = "first year"},
  {.date = "1977-10-04", .kind = kAbsent, .text = "San Francesco d'Assisi, patrono d'Italia", .why = "abolished by Law 54/1977"},
  {.date = "2026-10-04", .kind = kNational, .text = "San Francesco d'Assisi, patrono d'Italia", .why = "restored from 2026"},
  {.date = "1976-03-19", .kind = kNational, .text = "San Giuseppe", .why = "a holiday until 1976"},
  {.date = "1977-03-19", .kind = kNational, .text = "San Giuseppe", .present = false, .why = "abolished by Law 54/1977"},
  {.date = "1977-03-19", .kind = kReligious, .text = "San Giuseppe", .why = "a church feast only"},
  {.date = "1976-11-04", .kind = kNational, .text = "Giornata dell'Unità nazionale e delle Forze armate", .why = "a holiday until 1976"},
  {.date = "1977-11-04", .kind = kOther, .text = "Giornata dell'Unità nazionale e delle Forze armate", .why = "a day of observance from 1977"},
  {.date = "2000-01-27", .kind = kAbsent, .text = "Giorno della Memoria", .why = "Law 211/2000"},
  {.date = "2001-01-27", .kind = kOther, .text = "Giorno della Memoria", .why = "first year"},
};

constexpr THolidayRow kEnglishCases[] = {
  {.date = "2011-03-17", .kind = kNational, .text = "150th anniversary of the Unification of Italy", .why = "one-off holiday of 2011"},
  {.date = "1980-01-06", .kind = kAbsent, .text = "Epiphany", .why = "not a holiday 1977-1985"},
};
// clang-format on

TEST(ItalyHolidays, FollowTheLawOfEachYear)
{
  ExpectRows("Italy.cdt", kCases);
}

TEST(ItalyHolidays, EnglishSetFollowsTheSameYears)
{
  ExpectRows("Italy (English).cdt", kEnglishCases);
}

} // namespace
} // namespace orv::test
