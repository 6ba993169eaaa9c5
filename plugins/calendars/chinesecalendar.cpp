#include "calendars/chinesecalendar.h"

#include "moon/moonphases.h"

#include <cmath>
#include <numbers>

namespace orv::calendars {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kUnixEpochJd = 2440587.5;
constexpr TFixed kUnixEpochFixed = 719163;            // 1 January 1970
constexpr std::int64_t kBeijingOffsetSeconds = 28800; // UTC+8, the standard since 1929
constexpr double kMeanSynodicMonth = 29.530588861;
constexpr TFixed kLunationZeroFixed = 730125; // 6 January 2000, the new moon of lunation 0

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept
{
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

double Radians(double degrees) noexcept
{
  return degrees * std::numbers::pi / 180.0;
}

double Normalized(double degrees) noexcept
{
  const double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360.0 : d;
}

double YearOfJd(double jd) noexcept
{
  return 2000 + (jd - 2451545.0) / 365.25;
}

/// The Beijing day of an instant in Universal Time (seconds since 1970).
TFixed BeijingDay(std::int64_t unixSeconds) noexcept
{
  return kUnixEpochFixed + FloorDiv(unixSeconds + kBeijingOffsetSeconds, 86400);
}

/// The Beijing day of an instant in Terrestrial Time.
TFixed BeijingDayOfJde(double jde) noexcept
{
  const double jd = jde - moon::DeltaTSeconds(YearOfJd(jde)) / kSecondsPerDay;
  return BeijingDay(static_cast<std::int64_t>(std::floor((jd - kUnixEpochJd) * kSecondsPerDay)));
}

/// The index [0, 11] of the 30-degree span the Sun is in at the Beijing midnight
/// that begins `day`; a major solar term begins at each multiple of 30 degrees.
int SolarSpanAt(TFixed day) noexcept
{
  const double jd = kUnixEpochJd + static_cast<double>(day - kUnixEpochFixed) - 8.0 / 24.0;
  const double jde = jd + moon::DeltaTSeconds(YearOfJd(jd)) / kSecondsPerDay;
  return static_cast<int>(SolarLongitude(jde) / 30.0) % 12;
}

/// True when no major solar term begins in the month that starts on `monthStart`.
bool HasNoMajorTerm(TFixed monthStart) noexcept
{
  return SolarSpanAt(monthStart) == SolarSpanAt(NewMoonOnOrAfter(monthStart + 1));
}

/// The Beijing day of the last new moon before fixed day `day`.
TFixed NewMoonBefore(TFixed day) noexcept
{
  std::int64_t k = static_cast<std::int64_t>(
                       std::floor(static_cast<double>(day - kLunationZeroFixed) / kMeanSynodicMonth)) +
                   2;
  while (BeijingDay(moon::PhaseUnixTime(k, moon::TPhase::New)) >= day)
    --k;
  return BeijingDay(moon::PhaseUnixTime(k, moon::TPhase::New));
}

} // namespace

double SolarLongitude(double jde) noexcept
{
  const double t = (jde - 2451545.0) / 36525.0; // Julian centuries from J2000.0
  const double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
  const double m = Radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t);
  const double center = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                        (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
  // Nutation and aberration turn the true longitude into the apparent one.
  const double omega = Radians(125.04 - 1934.136 * t);
  return Normalized(l0 + center - 0.00569 - 0.00478 * std::sin(omega));
}

TFixed WinterSolstice(int year) noexcept
{
  // From 21 December at noon (UT), step by the Sun's mean motion, about 58 days a
  // radian; three steps bring it within seconds of the longitude's own accuracy.
  double jde = kUnixEpochJd + static_cast<double>(FixedFromGregorian(year, 12, 21) - kUnixEpochFixed) + 0.5;
  for (int i = 0; i < 4; ++i)
    jde += 58.0 * std::sin(Radians(270.0 - SolarLongitude(jde)));
  return BeijingDayOfJde(jde);
}

TFixed Qingming(int year) noexcept
{
  // From 5 April at 0h UT, where the Sun is within a day of 15 degrees; the steps
  // converge as for the solstice.
  double jde = kUnixEpochJd + static_cast<double>(FixedFromGregorian(year, 4, 5) - kUnixEpochFixed);
  for (int i = 0; i < 4; ++i)
    jde += 58.0 * std::sin(Radians(15.0 - SolarLongitude(jde)));
  return BeijingDayOfJde(jde);
}

TFixed NewMoonOnOrAfter(TFixed day) noexcept
{
  std::int64_t k = static_cast<std::int64_t>(
                       std::floor(static_cast<double>(day - kLunationZeroFixed) / kMeanSynodicMonth)) -
                   2;
  while (BeijingDay(moon::PhaseUnixTime(k, moon::TPhase::New)) < day)
    ++k;
  return BeijingDay(moon::PhaseUnixTime(k, moon::TPhase::New));
}

TFixed ChineseNewYear(int year) noexcept
{
  const TFixed s1 = WinterSolstice(year - 1), s2 = WinterSolstice(year);
  const TFixed m12 = NewMoonOnOrAfter(s1 + 1); // the 12th month, or a leap 11th
  const TFixed m13 = NewMoonOnOrAfter(m12 + 1);
  const TFixed nextM11 = NewMoonBefore(s2 + 1); // the 11th month of the next year
  // Thirteen months from solstice to solstice make a leap year; when the leap
  // month is the 11th or 12th (the first without a major term), New Year waits
  // one month more.
  const bool thirteenMonths = std::lround(static_cast<double>(nextM11 - m12) / kMeanSynodicMonth) == 12;
  if (thirteenMonths && (HasNoMajorTerm(m12) || HasNoMajorTerm(m13)))
    return NewMoonOnOrAfter(m13 + 1);
  return m13;
}

TChineseFeasts ChineseFeastsOf(int year) noexcept
{
  // Number the months from the 11th, which holds the December solstice of the year
  // before, to the 11th of this year. In a sui of 13 months the first month
  // without a major solar term is the leap month and repeats the number before it.
  const TFixed m11 = NewMoonBefore(WinterSolstice(year - 1) + 1);
  const TFixed nextM11 = NewMoonBefore(WinterSolstice(year) + 1);
  bool leapToCome = std::lround(static_cast<double>(nextM11 - m11) / kMeanSynodicMonth) == 13;
  TChineseFeasts f{};
  f.qingming = Qingming(year);
  int number = 11;
  for (TFixed start = NewMoonOnOrAfter(m11 + 1); start < nextM11; start = NewMoonOnOrAfter(start + 1)) {
    if (leapToCome && HasNoMajorTerm(start)) {
      leapToCome = false; // the leap month: its number stays
      continue;
    }
    number = number % 12 + 1;
    if (number == 1) {
      f.newYear = start;
      f.lantern = start + 14;
    } else if (number == 5) {
      f.dragonBoat = start + 4;
    } else if (number == 8) {
      f.midAutumn = start + 14;
    }
  }
  return f;
}

} // namespace orv::calendars
