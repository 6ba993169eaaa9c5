#pragma once

// The events container reads a few switches of the settings (the shown period, the
// dates lists' periods, the per-kind switches) as one plain value; this copies them
// out whenever one of them may have changed.

#include "engine/containersettings.h"

namespace orv {

class TSettings;

[[nodiscard]] TContainerSettings ContainerSettingsFrom(const TSettings& settings);

} // namespace orv
