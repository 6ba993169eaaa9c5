// The tray options and the popup's docked edges follow one another as the
// Program and Popup window pages say.

#include "settings/trayoptions.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Checks the rules that tie the tray switches of TProgram to the start-up popup switch of
// TPopupWindowParameters, the enabled states derived from the program switches, and the toggling
// of the popup's docked edges. TOptions gathers the five switches from both structures so that one
// defaulted equality compares a whole outcome, and Read fills it. Each table case sets the
// switches from its before value, calls exactly one setter, and compares the result with its
// expected value.
struct TOptions {
  bool hideToTray;
  bool closeToTray;
  bool autoStart;
  bool hideWhenAutoStart;
  bool popupOnAutoStart;
  friend bool operator==(const TOptions&, const TOptions&) = default;
};

// Fields are filled in TOptions declaration order, so reordering TOptions means reordering this
// initializer too; popupOnAutoStart comes from the popup parameters, not from the program.
TOptions Read(const TProgram& p, const TPopupWindowParameters& w)
{
  return {p.hideToTray, p.closeToTray, p.autoStart, p.hideToTrayWhenAutoStart, w.displayOnSystemStartup};
}

TEST(TrayOptions, EachSwitchTakesWhatDependsOnIt)
{
  enum class TChange { HideToTray, AutoStart, HideWhenAutoStart, CloseToTray, PopupOnAutoStart };
  struct TCase {
    const char* name;
    TOptions before;
    TChange change;
    bool on;
    TOptions expected;
  };
  const TCase cases[] = {
      {"hide to tray off clears what needs it",
       {true, true, true, true, true},
       TChange::HideToTray,
       false,
       {false, false, true, false, false}},
      {"autostart off clears hiding at autostart and the start-up popup",
       {true, true, true, true, true},
       TChange::AutoStart,
       false,
       {true, true, false, false, false}},
      {"hiding at autostart off clears the start-up popup",
       {true, false, true, true, true},
       TChange::HideWhenAutoStart,
       false,
       {true, false, true, false, false}},
      {"hiding at autostart refused without autostart",
       {true, false, false, false, false},
       TChange::HideWhenAutoStart,
       true,
       {true, false, false, false, false}},
      {"close to tray refused without hide to tray",
       {false, false, true, false, false},
       TChange::CloseToTray,
       true,
       {false, false, true, false, false}},
      {"the start-up popup switches on all it needs",
       {false, false, false, false, false},
       TChange::PopupOnAutoStart,
       true,
       {true, false, true, true, true}},
      {"hide to tray on leaves the others as they are",
       {false, false, true, false, false},
       TChange::HideToTray,
       true,
       {true, false, true, false, false}},
  };
  // Fresh default objects for each case keep one case's result from leaking into the next; only
  // the five compared switches are overwritten.
  for (const TCase& c : cases) {
    TProgram program;
    TPopupWindowParameters popup;
    program.hideToTray = c.before.hideToTray;
    program.closeToTray = c.before.closeToTray;
    program.autoStart = c.before.autoStart;
    program.hideToTrayWhenAutoStart = c.before.hideWhenAutoStart;
    popup.displayOnSystemStartup = c.before.popupOnAutoStart;
    switch (c.change) {
    case TChange::HideToTray:
      SetHideToTray(program, popup, c.on);
      break;
    case TChange::AutoStart:
      SetAutoStart(program, popup, c.on);
      break;
    case TChange::HideWhenAutoStart:
      SetHideToTrayWhenAutoStart(program, popup, c.on);
      break;
    // SetCloseToTray is given only the program, so in its cases the popup switch can only stay as
    // it was before.
    case TChange::CloseToTray:
      SetCloseToTray(program, c.on);
      break;
    // Turning the popup on from all off sets hide to tray, autostart and hiding at autostart, but
    // leaves close to tray off, as the sixth case expects.
    case TChange::PopupOnAutoStart:
      SetPopupOnAutoStart(program, popup, c.on);
      break;
    }
    EXPECT_EQ(Read(program, popup), c.expected) << c.name;
  }
}

TEST(TrayOptions, EnabledStates)
{
  TProgram program;
  // With autostart on, hiding at autostart is enabled only once hide to tray is on; the last step
  // shows that it also needs autostart.
  program.hideToTray = false;
  program.autoStart = true;
  EXPECT_FALSE(TrayOptionStates(program).closeToTrayEnabled);
  EXPECT_FALSE(TrayOptionStates(program).hideToTrayWhenAutoStartEnabled);
  program.hideToTray = true;
  EXPECT_TRUE(TrayOptionStates(program).closeToTrayEnabled);
  EXPECT_TRUE(TrayOptionStates(program).hideToTrayWhenAutoStartEnabled);
  program.autoStart = false;
  EXPECT_FALSE(TrayOptionStates(program).hideToTrayWhenAutoStartEnabled);
}

TEST(TrayOptions, DockedEdges)
{
  // Bits: left 1, right 2, top 4, bottom 8.
  struct TCase {
    const char* name;
    unsigned before;
    int edge;
    bool checked;
    unsigned expected;
  };
  const TCase cases[] = {
      {"the only edge stays checked", 0b0010, deRight, false, 0b0010},
      {"top unchecks bottom", 0b1010, deTop, true, 0b0110},
      {"left unchecks right", 0b1010, deLeft, true, 0b1001},
      {"one of two may go", 0b1010, deBottom, false, 0b0010},
      {"an edge out of range changes nothing", 0b1010, 4, true, 0b1010},
  };
  // Example: 0b1010 (right and bottom) with top checked clears bottom's 8 and sets top's 4, giving
  // 0b0110; unchecking the only edge left keeps it.
  for (const TCase& c : cases)
    EXPECT_EQ(ToggleDockEdge(std::bitset<4>(c.before), c.edge, c.checked), std::bitset<4>(c.expected))
        << c.name;
}

} // namespace
} // namespace orv
