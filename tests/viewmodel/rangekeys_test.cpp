#include "views/model/rangekeys.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TDateTime D(int y, int m, int d)
{
  return EncodeDate(y, m, d);
}

constexpr TShownPeriod kYear2024{.monthly = false, .year = 2024};
constexpr TShownPeriod kFebruary2024{.monthly = true, .year = 2024, .month = 2};

struct TStepCase {
  const char* what;
  TShownPeriod shown;
  bool vertical;
  TRangeKey key;
  bool ctrl;
  TDateTime end;
  TDateTime newEnd;
  int navigate;
};

const TStepCase kSteps[] = {
    {"Right, horizontal weeks", kYear2024, false, TRangeKey::Right, false, D(2024, 5, 10), D(2024, 5, 11), 0},
    {"Down, horizontal weeks", kYear2024, false, TRangeKey::Down, false, D(2024, 5, 10), D(2024, 5, 17), 0},
    {"Up, horizontal weeks", kYear2024, false, TRangeKey::Up, false, D(2024, 5, 10), D(2024, 5, 3), 0},
    {"Right, vertical weeks", kYear2024, true, TRangeKey::Right, false, D(2024, 5, 10), D(2024, 5, 17), 0},
    {"Down, vertical weeks", kYear2024, true, TRangeKey::Down, false, D(2024, 5, 10), D(2024, 5, 11), 0},
    {"Left, vertical weeks", kYear2024, true, TRangeKey::Left, false, D(2024, 5, 10), D(2024, 5, 3), 0},
    {"Left off the year", kYear2024, false, TRangeKey::Left, false, D(2024, 1, 1), D(2023, 12, 31), -1},
    {"PgDn on 29 February, yearly", kYear2024, false, TRangeKey::PageDown, false, D(2024, 2, 29),
     D(2025, 2, 28), 1},
    {"PgUp, yearly", kYear2024, false, TRangeKey::PageUp, false, D(2024, 3, 31), D(2023, 3, 31), -1},
    {"PgDn, monthly, clamped to February", kFebruary2024, false, TRangeKey::PageDown, false, D(2024, 1, 31),
     D(2024, 2, 29), 0},
    {"PgDn, monthly", kFebruary2024, false, TRangeKey::PageDown, false, D(2024, 2, 29), D(2024, 3, 29), 1},
    {"Ctrl+PgDn, monthly, a year", kFebruary2024, false, TRangeKey::PageDown, true, D(2024, 2, 29),
     D(2025, 2, 28), 12},
    {"Home", kYear2024, false, TRangeKey::Home, false, D(2024, 7, 19), D(2024, 7, 1), 0},
    {"End", kYear2024, false, TRangeKey::End, false, D(2024, 2, 3), D(2024, 2, 29), 0},
    {"Right on 31 December 9999",
     {false, 9999, 1},
     false,
     TRangeKey::Right,
     false,
     kMaxSerial,
     kMaxSerial,
     0},
    {"Down on 28 December 9999",
     {false, 9999, 1},
     false,
     TRangeKey::Down,
     false,
     D(9999, 12, 28),
     kMaxSerial,
     0},
    {"Left on 1 January 1", {false, 1, 1}, false, TRangeKey::Left, false, kMinSerial, kMinSerial, 0},
    {"PgDn in year 9999",
     {false, 9999, 1},
     false,
     TRangeKey::PageDown,
     false,
     D(9999, 6, 1),
     D(9999, 6, 1),
     0},
    {"PgUp in year 1", {false, 1, 1}, false, TRangeKey::PageUp, false, D(1, 6, 1), D(1, 6, 1), 0},
    {"PgDn, monthly, December 9999",
     {true, 9999, 12},
     false,
     TRangeKey::PageDown,
     false,
     D(9999, 12, 5),
     D(9999, 12, 5),
     0},
    {"PgUp, monthly, January 1", {true, 1, 1}, false, TRangeKey::PageUp, false, D(1, 1, 5), D(1, 1, 5), 0},
    // The shown year allows a step but the end already lies in the last year.
    {"PgDn from an end in 9999 shown as 9998",
     {false, 9998, 1},
     false,
     TRangeKey::PageDown,
     false,
     D(9999, 1, 2),
     D(9999, 1, 2),
     1},
};

TEST(RangeKeyStep, Steps)
{
  for (const TStepCase& c : kSteps) {
    const TRangeKeyStep step = RangeKeyStep(c.shown, c.vertical, c.key, c.ctrl, c.end);
    EXPECT_EQ(step.end, c.newEnd) << c.what;
    EXPECT_EQ(step.navigate, c.navigate) << c.what;
    EXPECT_FALSE(step.restart.has_value()) << c.what;
  }
}

TEST(RangeKeyStep, SelectAllSelectsTheShownPeriod)
{
  for (const bool ctrl : {false, true}) {
    const TRangeKeyStep year = RangeKeyStep(kYear2024, false, TRangeKey::A, ctrl, D(2024, 6, 6));
    EXPECT_EQ(year.restart, D(2024, 1, 1));
    EXPECT_EQ(year.end, D(2024, 12, 31));
    EXPECT_EQ(year.navigate, 0);
    const TRangeKeyStep month = RangeKeyStep(kFebruary2024, false, TRangeKey::A, ctrl, D(2024, 2, 6));
    EXPECT_EQ(month.restart, D(2024, 2, 1));
    EXPECT_EQ(month.end, D(2024, 2, 29));
  }
}

TEST(RouteRangeKey, WhichKeysSelect)
{
  struct TCase {
    TRangeKey key;
    bool shift, ctrl;
    bool clear, step;
  };
  const TCase cases[] = {
      {TRangeKey::Right, false, false, true, false},  {TRangeKey::Right, true, false, false, true},
      {TRangeKey::Right, false, true, true, false},   {TRangeKey::PageDown, false, false, false, false},
      {TRangeKey::Home, false, false, false, false},  {TRangeKey::End, true, false, false, true},
      {TRangeKey::A, false, true, true, true},        {TRangeKey::A, true, false, false, true},
      {TRangeKey::A, true, true, false, true},        {TRangeKey::A, false, false, true, false},
      {TRangeKey::PageUp, false, true, false, false},
  };
  for (const TCase& c : cases) {
    const TRangeKeyRoute route = RouteRangeKey(c.key, c.shift, c.ctrl);
    EXPECT_EQ(route.clearRange, c.clear) << static_cast<int>(c.key) << " " << c.shift << c.ctrl;
    EXPECT_EQ(route.rangeStep, c.step) << static_cast<int>(c.key) << " " << c.shift << c.ctrl;
  }
}

TEST(InRange, EitherOrder)
{
  EXPECT_TRUE(InRange(D(2024, 3, 3), D(2024, 3, 1), D(2024, 3, 3)));
  EXPECT_TRUE(InRange(D(2024, 3, 1), D(2024, 3, 3), D(2024, 3, 1)));
  EXPECT_FALSE(InRange(D(2024, 3, 4), D(2024, 3, 3), D(2024, 3, 1)));
}

} // namespace
} // namespace orv
