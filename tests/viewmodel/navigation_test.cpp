#include "views/model/navigation.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(Navigation, ButtonTagsMoveYearOrMonth)
{
  struct TCase {
    const char* name;
    TShownMonth shown;
    int tag;
    TShownMonth expected;
  };
  const TCase cases[] = {
      {"year back", {2024, 3}, ytYearPrev, {2023, 3}},
      {"year forward past 9999 is left to the caller", {9999, 3}, ytYearNext, {10000, 3}},
      {"month back below January", {2024, 1}, ytMonthPrev, {2024, 0}},
      {"month forward", {2024, 5}, ytMonthNext, {2024, 6}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(StepByTag(c.shown, c.tag), c.expected) << c.name;
}

TEST(Navigation, MonthCarryOnlyInTheMonthlyView)
{
  EXPECT_EQ(CarryMonth(vmMonthly, {2024, 0}), (TShownMonth{2023, 12}));
  EXPECT_EQ(CarryMonth(vmMonthly, {2024, 13}), (TShownMonth{2025, 1}));
  EXPECT_EQ(CarryMonth(vmMonthly, {1, 0}), (TShownMonth{0, 12})); // refused by the caller
  EXPECT_EQ(CarryMonth(vmMonthly, {2024, 7}), (TShownMonth{2024, 7}));
  EXPECT_EQ(CarryMonth(vmYearly, {2024, 0}), (TShownMonth{2024, 0}));
}

TEST(Navigation, OffsetPeriodCarriesAndStaysInsideTheYears)
{
  EXPECT_EQ(OffsetPeriod(vmMonthly, {2024, 11}, 3), (TShownMonth{2025, 2}));
  EXPECT_EQ(OffsetPeriod(vmMonthly, {2024, 2}, -14), (TShownMonth{2022, 12}));
  EXPECT_EQ(OffsetPeriod(vmYearly, {2024, 5}, -2), (TShownMonth{2022, 5}));
  EXPECT_EQ(OffsetPeriod(vmMonthly, {1, 1}, -1), std::nullopt);
  EXPECT_EQ(OffsetPeriod(vmMonthly, {9999, 12}, 1), std::nullopt);
  EXPECT_EQ(OffsetPeriod(vmYearly, {9999, 1}, 1), std::nullopt);
}

TEST(Navigation, DistanceInTheViewsUnit)
{
  EXPECT_EQ(PeriodDistance(vmMonthly, {2024, 11}, {2025, 2}), 3);
  EXPECT_EQ(PeriodDistance(vmMonthly, {2025, 2}, {2024, 11}), 3);
  EXPECT_EQ(PeriodDistance(vmYearly, {2024, 11}, {2025, 2}), 1);
}

TEST(Navigation, EngineModes)
{
  struct TCase {
    TRefreshMode mode;
    bool rangeShown;
    std::optional<TComputeMode> expected;
  };
  static constexpr TCase kCases[] = {
      {TRefreshMode::None, true, std::nullopt},
      {TRefreshMode::None, false, std::nullopt},
      {TRefreshMode::CurrentWay, true, TComputeMode::Add}, // a range selection grows
      {TRefreshMode::CurrentWay, false, TComputeMode::Replace},
      {TRefreshMode::RecomputeAll, true, TComputeMode::RecomputeAll},
      {TRefreshMode::Replace, true, TComputeMode::Replace},
      {TRefreshMode::Add, false, TComputeMode::Add},
  };
  for (const TCase& c : kCases)
    EXPECT_EQ(EngineModeFor(c.mode, c.rangeShown), c.expected)
        << "mode " << static_cast<int>(c.mode) << ", range " << c.rangeShown;
}

} // namespace
} // namespace orv
