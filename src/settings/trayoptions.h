#pragma once

// The tray options of the Program page and the popup's docked edges depend on one
// another; these rules keep them consistent whichever control changes, so the page
// and anything else that changes an option (the command line, a test) agree.

#include "settings/settingsgroups.h"

#include <bitset>

namespace orv {

/// Which dependent options may be switched on now.
struct TTrayOptionStates {
  bool closeToTrayEnabled = false;             // needs "HideToTray"
  bool hideToTrayWhenAutoStartEnabled = false; // needs "HideToTray" and "AutoStart"
};
[[nodiscard]] TTrayOptionStates TrayOptionStates(const TProgram& program) noexcept;

/// "HideToTray": off also switches off "CloseToTray", "HideToTrayWhenAutoStart"
/// and the start-up popup (nothing would be left to come back from).
void SetHideToTray(TProgram& program, TPopupWindowParameters& popup, bool on) noexcept;
/// "AutoStart": off also switches off "HideToTrayWhenAutoStart" and with it the
/// start-up popup.
void SetAutoStart(TProgram& program, TPopupWindowParameters& popup, bool on) noexcept;
/// "HideToTrayWhenAutoStart": refused while disabled; off also switches off the
/// start-up popup.
void SetHideToTrayWhenAutoStart(TProgram& program, TPopupWindowParameters& popup, bool on) noexcept;
/// "CloseToTray": refused while "HideToTray" is off.
void SetCloseToTray(TProgram& program, bool on) noexcept;
/// The start-up popup ("DisplayOnSystemStartup"): on also switches on "HideToTray",
/// "AutoStart" and "HideToTrayWhenAutoStart", which it needs.
void SetPopupOnAutoStart(TProgram& program, TPopupWindowParameters& popup, bool on) noexcept;

/// The docked edges after one edge box changed (`edge` a TDockEdge): checking one
/// unchecks the opposite edge; the last checked edge cannot be unchecked.
[[nodiscard]] std::bitset<4> ToggleDockEdge(std::bitset<4> edges, int edge, bool checked) noexcept;

} // namespace orv
