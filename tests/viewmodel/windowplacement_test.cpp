#include "views/model/windowplacement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace orv {

void PrintTo(const TPlacement& p, std::ostream* os)
{
  *os << "{" << p.geometry.x() << ", " << p.geometry.y() << ", " << p.geometry.width() << " x "
      << p.geometry.height() << (p.maximized ? ", maximised}" : "}");
}

namespace {

// A 1920 x 1080 screen with a 30 px panel on top, and a frame of 4 px with a 24 px
// title bar. The expected rectangles are worked out by hand in each row.
const QRect kWorkArea(0, 30, 1920, 1050);
const QMargins kFrame(4, 24, 4, 4);

TEST(WindowPlacement, FromTheKeptPlaceTheWorkAreaAndTheStartPosition)
{
  struct TCase {
    const char* name;
    TBounds bounds;
    bool maximized;
    TStartPosition start;
    TPlacement expected;
  };
  const TCase cases[] = {
      {"saved place", {100, 200, 900, 800}, false, TStartPosition::Saved, {QRect(100, 200, 800, 600), false}},
      {"saved and maximised",
       {100, 200, 900, 800},
       true,
       TStartPosition::Saved,
       {QRect(100, 200, 800, 600), true}},
      // Frame 808 x 628: left (1920 - 808) / 2 = 556, top 30 + (1050 - 628) / 2 = 241,
      // the client area 4 and 24 further.
      {"centred", {100, 200, 900, 800}, false, TStartPosition::Centred, {QRect(560, 265, 800, 600), false}},
      {"centred drops the kept maximised state",
       {100, 200, 900, 800},
       true,
       TStartPosition::Centred,
       {QRect(560, 265, 800, 600), false}},
      {"maximised over the kept normal place",
       {100, 200, 900, 800},
       false,
       TStartPosition::Maximised,
       {QRect(100, 200, 800, 600), true}},
      // 1000 x 700, frame 1008 x 728: left (1920 - 1008) / 2 = 456, top 30 + 161 = 191.
      {"no saved place opens centred at the default size",
       {},
       false,
       TStartPosition::Saved,
       {QRect(460, 215, 1000, 700), false}},
      // On a monitor right of this one that is gone: frame (2496, 276) moves left to
      // 1920 - 808 = 1112 and keeps its height on the screen.
      {"off the work area to the right",
       {2500, 300, 3300, 900},
       false,
       TStartPosition::Saved,
       {QRect(1116, 300, 800, 600), false}},
      {"off the work area above and to the left",
       {-1500, -900, -700, -300},
       false,
       TStartPosition::Saved,
       {QRect(4, 54, 800, 600), false}},
      {"partly off the work area stays",
       {1500, 200, 2300, 800},
       false,
       TStartPosition::Saved,
       {QRect(1500, 200, 800, 600), false}},
      // The client area shrinks to 1920 - 8 by 1050 - 28, and its frame fills the work area.
      {"larger than the work area",
       {0, 0, 2500, 1400},
       false,
       TStartPosition::Saved,
       {QRect(4, 54, 1912, 1022), false}},
  };
  for (const TCase& c : cases) {
    const TPlacementInput input{.bounds = c.bounds,
                                .maximized = c.maximized,
                                .workArea = kWorkArea,
                                .start = c.start,
                                .frame = kFrame};
    EXPECT_EQ(PlaceWindow(input), c.expected) << c.name;
  }
}

TEST(WindowPlacement, WithoutAWorkAreaTheKeptPlaceStands)
{
  const TPlacementInput input{.bounds = {-1500, -900, -700, -300}, .start = TStartPosition::Centred};
  EXPECT_EQ(PlaceWindow(input), (TPlacement{QRect(-1500, -900, 800, 600), false}));
}

} // namespace
} // namespace orv
