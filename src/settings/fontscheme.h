#pragma once

// The built-in font scheme: the 41 scheme elements and their markers as they are
// before a scheme file is read. They mirror the shipped data/Scheme/default.sch (a
// test keeps the two equal), so a missing scheme file looks the same. Reading and
// writing ".sch" files is in schemefile.h.

#include "engine/kzlfont.h"

#include <map>
#include <vector>

namespace orv {

/// The face every built-in element uses; DejaVu Sans is on every Linux desktop we
/// target, and font substitution covers the rest.
inline constexpr char kBuiltInSchemeFont[] = "DejaVu Sans";

/// Exactly kSchemeElementCount elements, indexed by element number.
[[nodiscard]] std::vector<TKzlFont> BuiltInSchemeElements();

/// Markers of the built-in scheme, keyed by element number (marker elements only).
[[nodiscard]] std::map<int, TMarker> BuiltInMarkers();

} // namespace orv
