#include "calendars/islamiccalendar.h"

namespace orv::calendars {
namespace {

/// 1 Muharram AH 1: 16 July 622 (Julian), Julian Day 1948439.5.
constexpr TFixed kIslamicEpoch = 227015;

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept
{
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

constexpr std::int64_t Mod(std::int64_t a, std::int64_t b) noexcept
{
  return a - b * FloorDiv(a, b);
}

} // namespace

bool IsIslamicLeapYear(std::int64_t year) noexcept
{
  return Mod(14 + 11 * year, 30) < 11;
}

TFixed FixedFromIslamic(std::int64_t year, int month, int day) noexcept
{
  // Days before the year (354 each plus the leap days so far), then before the
  // month: the odd months have 30 days, the even ones 29.
  return kIslamicEpoch - 1 + (year - 1) * 354 + FloorDiv(3 + 11 * year, 30) + 29 * (month - 1) +
         FloorDiv(6 * month - 1, 11) + day;
}

TIslamicDate IslamicFromFixed(TFixed day) noexcept
{
  TIslamicDate d{};
  // 10631 days in 30 years; the offset puts the leap years where the cycle has them.
  d.year = FloorDiv(30 * (day - kIslamicEpoch) + 10646, 10631);
  const std::int64_t priorDays = day - FixedFromIslamic(d.year, 1, 1); // [0, 354]
  d.month = static_cast<int>(FloorDiv(11 * priorDays + 330, 325));
  d.day = static_cast<int>(day - FixedFromIslamic(d.year, d.month, 1) + 1);
  return d;
}

} // namespace orv::calendars
