#pragma once

// The date engine over a folder with every set selected, for the year asked and
// its mid-year "today": what the engine's tests and benchmarks evaluate against.

#include "engine/dates.h"

#include <QString>

#include <memory>

namespace orv::test {

inline std::unique_ptr<TDates> AllSetsSelected(const QString& folder, int year)
{
  TEngineSettings settings;
  settings.displayedYear = year;
  settings.today = EncodeDate(year, 6, 15);
  auto dates = std::make_unique<TDates>(
      settings, TCatalogueSource{folder, [](TSetType, const QString&) { return true; }});
  dates->Rescan(true, false);
  return dates;
}

} // namespace orv::test
