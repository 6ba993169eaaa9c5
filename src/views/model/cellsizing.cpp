#include "views/model/cellsizing.h"

#include <algorithm>

namespace orv {
namespace {

TAxisSizes SizeAxis(bool fit, int client, int count, int gridWidth, int stored, int keptPerMargin) noexcept
{
  TAxisSizes s;
  const int n = std::max(count, 1);
  // A window narrower than its margins still gets one-pixel cells, never zero or
  // negative ones that would then be stored as the setting.
  s.cell = fit ? std::max((client - 2 * keptPerMargin - gridWidth) / n, 1) : stored;
  const int left = client - s.cell * n - gridWidth;
  s.leading = std::max(keptPerMargin, left / 2);
  s.trailing = std::max(keptPerMargin, left - s.leading);
  s.last = s.cell + gridWidth;
  s.leftover = client - (s.leading + s.trailing + s.cell * n + gridWidth);
  return s;
}

} // namespace

TAxisSizes SizeColumns(bool fit, int clientWidth, int areaColumns, int gridWidth, int storedWidth) noexcept
{
  return SizeAxis(fit, clientWidth, areaColumns, gridWidth, storedWidth, 2);
}

TAxisSizes SizeRows(bool fit, int clientHeight, int areaRows, int gridWidth, int storedHeight) noexcept
{
  return SizeAxis(fit, clientHeight, areaRows, gridWidth, storedHeight, 0);
}

} // namespace orv
