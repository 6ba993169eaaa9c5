#include "settings/trayoptions.h"

namespace orv {

TTrayOptionStates TrayOptionStates(const TProgram& program) noexcept
{
  return {.closeToTrayEnabled = program.hideToTray,
          .hideToTrayWhenAutoStartEnabled = program.hideToTray && program.autoStart};
}

namespace {

/// Options whose condition no longer holds are switched off, with what hangs on them.
void Settle(TProgram& program, TPopupWindowParameters& popup) noexcept
{
  const TTrayOptionStates states = TrayOptionStates(program);
  if (!states.closeToTrayEnabled)
    program.closeToTray = false;
  if (!states.hideToTrayWhenAutoStartEnabled)
    program.hideToTrayWhenAutoStart = false;
  if (!program.hideToTray || !program.hideToTrayWhenAutoStart)
    popup.displayOnSystemStartup = false;
}

} // namespace

void SetHideToTray(TProgram& program, TPopupWindowParameters& popup, bool on) noexcept
{
  program.hideToTray = on;
  Settle(program, popup);
}

void SetAutoStart(TProgram& program, TPopupWindowParameters& popup, bool on) noexcept
{
  program.autoStart = on;
  Settle(program, popup);
}

void SetHideToTrayWhenAutoStart(TProgram& program, TPopupWindowParameters& popup, bool on) noexcept
{
  program.hideToTrayWhenAutoStart = on && TrayOptionStates(program).hideToTrayWhenAutoStartEnabled;
  Settle(program, popup);
}

void SetCloseToTray(TProgram& program, bool on) noexcept
{
  program.closeToTray = on && program.hideToTray;
}

void SetPopupOnAutoStart(TProgram& program, TPopupWindowParameters& popup, bool on) noexcept
{
  if (on) {
    program.hideToTray = true;
    program.autoStart = true;
    program.hideToTrayWhenAutoStart = true;
  }
  popup.displayOnSystemStartup = on;
  Settle(program, popup);
}

std::bitset<4> ToggleDockEdge(std::bitset<4> edges, int edge, bool checked) noexcept
{
  if (edge < 0 || edge > 3)
    return edges;
  const auto bit = static_cast<std::size_t>(edge);
  if (checked) {
    edges.set(bit);
    edges.reset(bit ^ 1U); // left/right, top/bottom
  } else if (edges.count() > 1 || !edges.test(bit)) {
    edges.reset(bit);
  }
  return edges;
}

} // namespace orv
