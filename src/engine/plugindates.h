#pragma once

// The seam through which plug-in dates (kind 7) reach the per-date evaluation. The
// plug-in host implements it; until one is given to TDates, no plug-in contributes
// anything.

#include "engine/calendarmath.h"
#include "engine/eventrecords.h"

#include <cstdint>
#include <vector>

namespace orv {

/// Both calls may come from the events container's worker thread.
class IPluginDates {
public:
  virtual ~IPluginDates() = default;

  /// Appends the items the enabled plug-ins give for `date`, in plug-in map order,
  /// each as an occurrence of day type 2048 with the item's text, its flags byte as
  /// mode, no key and the item's two looks. `mode` is the evaluation's mode byte.
  virtual void DateContent(TDateTime date, std::uint8_t mode, std::vector<TEventRecord>& out) const = 0;

  /// True when an enabled plug-in that answers cell-look questions has one for `date`.
  [[nodiscard]] virtual bool CellFontPresent(TDateTime date) const = 0;

protected:
  IPluginDates() = default;
  IPluginDates(const IPluginDates&) = default;
  IPluginDates& operator=(const IPluginDates&) = default;
};

} // namespace orv
