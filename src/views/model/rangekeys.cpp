#include "views/model/rangekeys.h"

#include <algorithm>

namespace orv {

TDateTime TShownPeriod::FirstDate() const noexcept
{
  return EncodeDate(year, monthly ? month : 1, 1);
}

TDateTime TShownPeriod::LastDate() const noexcept
{
  const int m = monthly ? month : 12;
  return EncodeDate(year, m, DaysInMonth(year, m));
}

bool TShownPeriod::Contains(TDateTime date) const noexcept
{
  return DayNumber(date) >= DayNumber(FirstDate()) && DayNumber(date) <= DayNumber(LastDate());
}

TRangeKeyRoute RouteRangeKey(TRangeKey key, bool shift, bool ctrl) noexcept
{
  const bool paging = key == TRangeKey::PageUp || key == TRangeKey::PageDown || key == TRangeKey::Home ||
                      key == TRangeKey::End;
  TRangeKeyRoute route;
  route.clearRange = !shift && !paging;
  route.rangeStep = shift || (ctrl && key == TRangeKey::A);
  return route;
}

namespace {

// The same day `months` calendar months away, clamped to that month's length;
// the date itself when that month lies outside years 1..9999.
TDateTime SameDayMonthsAway(TDateTime date, int months) noexcept
{
  const TYmd ymd = DecodeDate(date);
  const int index = ymd.year * 12 + (ymd.month - 1) + months;
  const int year = index / 12;
  if (year < kMinYear || year > kMaxYear)
    return date;
  return MoveToMonth(date, index % 12 + 1, year);
}

TDateTime PageStep(const TShownPeriod& shown, bool ctrl, bool forward, TDateTime end) noexcept
{
  if (!shown.monthly || ctrl) {
    // Years move only while the shown year has a neighbour in that direction.
    if (forward ? shown.year >= kMaxYear : shown.year <= kMinYear)
      return end;
    return SameDayMonthsAway(end, forward ? 12 : -12);
  }
  if (forward ? (shown.year == kMaxYear && shown.month == 12) : (shown.year == kMinYear && shown.month == 1))
    return end;
  return SameDayMonthsAway(end, forward ? 1 : -1);
}

} // namespace

TRangeKeyStep RangeKeyStep(const TShownPeriod& shown, bool verticalWeeks, TRangeKey key, bool ctrl,
                           TDateTime end) noexcept
{
  TRangeKeyStep step;
  const int along = verticalWeeks ? 7 : 1;  // Left/Right
  const int across = verticalWeeks ? 1 : 7; // Up/Down
  double next = end;
  switch (key) {
  case TRangeKey::Right:
    next = end + along;
    break;
  case TRangeKey::Left:
    next = end - along;
    break;
  case TRangeKey::Down:
    next = end + across;
    break;
  case TRangeKey::Up:
    next = end - across;
    break;
  case TRangeKey::PageUp:
    next = PageStep(shown, ctrl, false, end);
    break;
  case TRangeKey::PageDown:
    next = PageStep(shown, ctrl, true, end);
    break;
  case TRangeKey::Home:
    next = EncodeDate(YearOf(end), MonthOf(end), 1);
    break;
  case TRangeKey::End: {
    const TYmd ymd = DecodeDate(end);
    next = EncodeDate(ymd.year, ymd.month, DaysInMonth(ymd.year, ymd.month));
    break;
  }
  case TRangeKey::A:
    step.restart = shown.FirstDate();
    next = shown.LastDate();
    break;
  }
  step.end = std::clamp<double>(next, kMinSerial, kMaxSerial);
  if (!shown.Contains(step.end)) {
    const TYmd ymd = DecodeDate(step.end);
    step.navigate =
        shown.monthly ? (ymd.year - shown.year) * 12 + ymd.month - shown.month : ymd.year - shown.year;
  }
  return step;
}

} // namespace orv
