// The Umm al-Qura calendar against ICU's "islamic-umalqura" calendar, day by day
// over the whole table, and against dates the Saudi authorities announced.

#include "calendars/ummalqura.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <gtest/gtest.h>

#include <memory>

namespace orv::calendars {
namespace {

/// ICU's Umm al-Qura date of a Gregorian day, at noon UTC.
class TIcuUmmAlQura {
public:
  TIcuUmmAlQura()
  {
    UErrorCode status = U_ZERO_ERROR;
    m_islamic.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                  icu::Locale("en@calendar=islamic-umalqura"), status));
    m_gregorian = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::getGMT()->clone(), status);
    // Proleptic Gregorian throughout, as the plug-in counts.
    m_gregorian->setGregorianChange(-1e300, status);
    m_ok = U_SUCCESS(status);
  }
  [[nodiscard]] bool Ok() const { return m_ok; }

  TIslamicDate DateOf(int year, int month, int day)
  {
    UErrorCode status = U_ZERO_ERROR;
    m_gregorian->clear();
    m_gregorian->set(year, month - 1, day, 12, 0, 0);
    m_islamic->setTime(m_gregorian->getTime(status), status);
    const TIslamicDate d{m_islamic->get(UCAL_EXTENDED_YEAR, status), m_islamic->get(UCAL_MONTH, status) + 1,
                         m_islamic->get(UCAL_DATE, status)};
    EXPECT_TRUE(U_SUCCESS(status));
    return d;
  }

private:
  std::unique_ptr<icu::Calendar> m_islamic;
  std::unique_ptr<icu::GregorianCalendar> m_gregorian;
  bool m_ok = false;
};

struct TGregorian {
  int year, month, day;
};

TGregorian GregorianOf(TFixed fixed)
{
  // Walk from a known day: the test's own conversion must not share the plug-in's.
  const TFixed start = FixedFromGregorian(1882, 1, 1);
  TGregorian g{1882, 1, 1};
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (TFixed d = start; d < fixed; ++d) {
    const bool leap = (g.year % 4 == 0 && g.year % 100 != 0) || g.year % 400 == 0;
    const int length = g.month == 2 && leap ? 29 : kDays[g.month - 1];
    if (++g.day > length) {
      g.day = 1;
      if (++g.month > 12) {
        g.month = 1;
        ++g.year;
      }
    }
  }
  return g;
}

TEST(UmmAlQura, EveryDayOfTheTableIsIcusDate)
{
  TIcuUmmAlQura icu;
  ASSERT_TRUE(icu.Ok());
  const TFixed first = FixedFromUmmAlQura(kFirstUmmAlQuraYear, 1, 1);
  ASSERT_EQ(GregorianOf(first).year, 1882);
  TGregorian g = GregorianOf(first);
  int checked = 0, failures = 0;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  TFixed day = first;
  for (; InUmmAlQuraTable(day) && checked <= 301 * 355 && failures < 10; ++day) {
    const TIslamicDate ours = UmmAlQuraFromFixed(day);
    const TIslamicDate theirs = icu.DateOf(g.year, g.month, g.day);
    if (ours.year != theirs.year || ours.month != theirs.month || ours.day != theirs.day) {
      ++failures;
      ADD_FAILURE() << g.year << '-' << g.month << '-' << g.day << ": " << ours.year << '/' << ours.month
                    << '/' << ours.day << " against ICU's " << theirs.year << '/' << theirs.month << '/'
                    << theirs.day;
    }
    // And back from the Islamic date to the day.
    if (FixedFromUmmAlQura(ours.year, ours.month, ours.day) != day)
      ADD_FAILURE() << "no round trip at " << g.year << '-' << g.month << '-' << g.day;
    ++checked;
    const bool leap = (g.year % 4 == 0 && g.year % 100 != 0) || g.year % 400 == 0;
    if (++g.day > (g.month == 2 && leap ? 29 : kDays[g.month - 1])) {
      g.day = 1;
      if (++g.month > 12) {
        g.month = 1;
        ++g.year;
      }
    }
  }
  // 301 years of 354 or 355 days.
  EXPECT_GT(checked, 301 * 354);
  EXPECT_LT(checked, 301 * 355 + 1);
  EXPECT_FALSE(InUmmAlQuraTable(first - 1));
  // The table ends with the last day of AH 1600.
  const TIslamicDate last = UmmAlQuraFromFixed(day - 1);
  EXPECT_EQ(last.year, kLastUmmAlQuraYear);
  EXPECT_EQ(last.month, 12);
  EXPECT_EQ(FixedFromIslamic(kLastUmmAlQuraYear + 1, 1, 1), day) << "the tabular year 1601 follows on";
}

TEST(UmmAlQura, FeastsAnnouncedInSaudiArabia)
{
  // The Umm al-Qura dates of the Saudi authorities for the feasts of AH 1444 and
  // 1445 (Eid al-Fitr 1444 on Friday 21 April 2023, Eid al-Adha on Wednesday 28 June
  // 2023, 1 Muharram 1445 on 19 July 2023, 1 Ramadan 1445 on 11 March 2024, Eid
  // al-Fitr 1445 on 10 April 2024, Eid al-Adha on 16 June 2024).
  struct TCase {
    std::int64_t year;
    int month, day;
    TGregorian gregorian;
  };
  const TCase cases[] = {
      {1444, 10, 1, {2023, 4, 21}}, {1444, 12, 10, {2023, 6, 28}}, {1445, 1, 1, {2023, 7, 19}},
      {1445, 9, 1, {2024, 3, 11}},  {1445, 10, 1, {2024, 4, 10}},  {1445, 12, 10, {2024, 6, 16}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.year * 10000 + c.month * 100 + c.day);
    const TFixed day = FixedFromGregorian(c.gregorian.year, c.gregorian.month, c.gregorian.day);
    EXPECT_EQ(FixedFromUmmAlQura(c.year, c.month, c.day), day);
    const TIslamicDate d = UmmAlQuraFromFixed(day);
    EXPECT_EQ(d.year, c.year);
    EXPECT_EQ(d.month, c.month);
    EXPECT_EQ(d.day, c.day);
  }
}

TEST(UmmAlQura, OutsideTheTableTheTabularCalendarStandsIn)
{
  for (const TFixed day : {FixedFromUmmAlQura(kFirstUmmAlQuraYear, 1, 1) - 1, FixedFromGregorian(1700, 3, 1),
                           FixedFromGregorian(2200, 7, 15)}) {
    const TIslamicDate ours = UmmAlQuraFromFixed(day), tabular = IslamicFromFixed(day);
    EXPECT_EQ(ours.year, tabular.year);
    EXPECT_EQ(ours.month, tabular.month);
    EXPECT_EQ(ours.day, tabular.day);
  }
  EXPECT_EQ(FixedFromUmmAlQura(1299, 12, 29), FixedFromIslamic(1299, 12, 29));
  EXPECT_EQ(FixedFromUmmAlQura(1601, 1, 1), FixedFromIslamic(1601, 1, 1));
}

} // namespace
} // namespace orv::calendars
