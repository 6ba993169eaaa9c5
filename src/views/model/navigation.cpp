#include "views/model/navigation.h"

#include <cstdlib>

namespace orv {

TShownMonth StepByTag(TShownMonth shown, int tag) noexcept
{
  if (tag % 2 != 0)
    shown.year += tag;
  else
    shown.month += tag / 2;
  return shown;
}

TShownMonth CarryMonth(int viewMode, TShownMonth target) noexcept
{
  if (viewMode != vmMonthly)
    return target;
  if (target.month <= 0) {
    target.month = 12;
    --target.year;
  } else if (target.month >= 13) {
    target.month = 1;
    ++target.year;
  }
  return target;
}

std::optional<TShownMonth> OffsetPeriod(int viewMode, TShownMonth shown, int offset) noexcept
{
  TShownMonth target = shown;
  if (viewMode == vmMonthly) {
    // Counted in months from the start of year 0, so that any offset carries.
    const long long months = static_cast<long long>(shown.year) * 12 + (shown.month - 1) + offset;
    if (months < 0)
      return std::nullopt;
    target.year = static_cast<int>(months / 12);
    target.month = static_cast<int>(months % 12) + 1;
  } else {
    target.year += offset;
  }
  if (!IsShowableYear(target.year))
    return std::nullopt;
  return target;
}

int PeriodDistance(int viewMode, TShownMonth from, TShownMonth to) noexcept
{
  if (viewMode == vmMonthly)
    return std::abs((to.year - from.year) * 12 + (to.month - from.month));
  return std::abs(to.year - from.year);
}

std::optional<TComputeMode> EngineModeFor(TRefreshMode mode, bool rangeShown) noexcept
{
  switch (mode) {
  case TRefreshMode::None:
    return std::nullopt;
  case TRefreshMode::CurrentWay:
    return rangeShown ? TComputeMode::Add : TComputeMode::Replace;
  case TRefreshMode::RecomputeAll:
    return TComputeMode::RecomputeAll;
  case TRefreshMode::Replace:
    return TComputeMode::Replace;
  case TRefreshMode::Add:
    return TComputeMode::Add;
  }
  return std::nullopt;
}

} // namespace orv
