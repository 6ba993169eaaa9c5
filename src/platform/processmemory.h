#pragma once

// The process's own resident memory, for the start-up report.

namespace orv {

/// Resident set size of this process in KiB ("VmRSS" of /proc/self/status); 0 when
/// the system does not tell.
[[nodiscard]] long long ResidentMemoryKiB();

} // namespace orv
