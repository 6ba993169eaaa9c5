#pragma once

// Which calendars the "Other calendars' holidays" plug-in shows, kept in its own
// settings file (common/pluginfiles.h), and the window that chooses them.

#include "common/pluginfiles.h"

namespace orv::calendars {

enum class TIslamicReckoning : std::uint8_t { Tabular = 0, UmmAlQura = 1 };

struct TCalendarChoice {
  bool jewish = true;
  bool islamic = true;
  bool chinese = true;
  TIslamicReckoning reckoning = TIslamicReckoning::Tabular;
  friend bool operator==(const TCalendarChoice&, const TCalendarChoice&) = default;
};

/// [Calendars] Jewish=1, Islamic=1, Chinese=1 ("1" or "0", anything else the
/// default: on) and IslamicReckoning=0 (0 tabular, 1 Umm al-Qura; anything else 0).
[[nodiscard]] TCalendarChoice ChoiceFrom(const plugins::TIniValues& ini);
[[nodiscard]] plugins::TIniValues IniFrom(const TCalendarChoice& choice);

/// The choice in one byte, so that the date requests of the engine's worker read it
/// whole while the configuration writes it: bits 0-2 the calendars, bit 3 Umm al-Qura.
[[nodiscard]] std::uint8_t Packed(const TCalendarChoice& choice) noexcept;
[[nodiscard]] TCalendarChoice Unpacked(std::uint8_t bits) noexcept;

/// Shows the choice modally (check boxes chbJewish, chbIslamic, chbChinese, radio
/// buttons rbTabular and rbUmmAlQura); true and the new choice in `choice` when OK
/// was pressed.
[[nodiscard]] bool ChooseCalendars(TCalendarChoice& choice);

} // namespace orv::calendars
