#pragma once

// The instants of the Moon's four principal phases by the method of J. Meeus,
// "Astronomical Algorithms" (2nd ed., 1998), chapter 49: the mean phase plus the
// periodic terms of the Sun, the Moon and the planets. Accurate to well under a
// minute against the full lunar theory for 1900-2100; ΔT (Terrestrial minus
// Universal Time) follows the Espenak-Meeus polynomials of NASA's eclipse pages.

#include <cstdint>

namespace orv::moon {

enum class TPhase : std::uint8_t { New = 0, FirstQuarter = 1, Full = 2, LastQuarter = 3 };

/// The Julian Ephemeris Day (Terrestrial Time) of the phase of lunation `lunation`
/// (0 = the new moon of 6 January 2000; negative before).
[[nodiscard]] double PhaseJde(std::int64_t lunation, TPhase phase) noexcept;

/// ΔT in seconds for a (fractional) year; polynomials for 1900-2150, a parabola
/// outside.
[[nodiscard]] double DeltaTSeconds(double year) noexcept;

/// The phase's instant in Universal Time as seconds since 1970-01-01 00:00 UTC.
[[nodiscard]] std::int64_t PhaseUnixTime(std::int64_t lunation, TPhase phase) noexcept;

/// The lunation whose new moon is nearest before a (fractional) year, give or take one.
[[nodiscard]] std::int64_t LunationNear(double year) noexcept;

} // namespace orv::moon
