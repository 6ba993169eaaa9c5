// The rows of the celebration-format editor: numbers handed out once per editing
// session, rows emptied, deleted and moved, and the list they make.

#include "engine/celebrationrows.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

std::vector<int> Numbers(const TCelebrationRows& rows)
{
  std::vector<int> out;
  for (const auto& r : rows.Rows())
    out.push_back(r.number);
  return out;
}

TEST(CelebrationRowsTest, AnEmptyListStartsWithRowOneAndHandsOutTwoThreeFourThenFive)
{
  TCelebrationRows rows{TCelebrationFormats{}};
  EXPECT_EQ(Numbers(rows), (std::vector<int>{1}));
  int current = 0;
  for (int i = 0; i < 3; ++i)
    current = rows.Add(current);
  EXPECT_EQ(Numbers(rows), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(current, 3) << "each new row is inserted below the current one and becomes current";
  // Deleting the row numbered 3 does not free its number.
  current = rows.Remove(2);
  EXPECT_EQ(Numbers(rows), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(current, 2);
  current = rows.Add(current);
  EXPECT_EQ(Numbers(rows), (std::vector<int>{1, 2, 4, 5}));
}

TEST(CelebrationRowsTest, NumbersContinueAfterTheHighestOfTheLoadedListInItsOrder)
{
  TCelebrationRows rows{TCelebrationFormats{.formats = {{7, QStringLiteral("a")}, {3, QStringLiteral("b")}}}};
  EXPECT_EQ(rows.Highest(), 7);
  EXPECT_EQ(rows.Add(0), 1);
  EXPECT_EQ(Numbers(rows), (std::vector<int>{7, 8, 3}));
}

TEST(CelebrationRowsTest, TheOnlyRowIsEmptiedNotRemoved)
{
  TCelebrationRows rows{TCelebrationFormats{.formats = {{4, QStringLiteral("%N, %A")}}}};
  EXPECT_EQ(rows.Remove(0), 0);
  ASSERT_EQ(rows.Count(), 1);
  EXPECT_EQ(rows.Rows()[0].number, 4);
  EXPECT_TRUE(rows.Rows()[0].tmpl.isEmpty());
  EXPECT_TRUE(rows.Formats(false).formats.empty());
}

TEST(CelebrationRowsTest, DeletingTheLastRowGoesOnWithTheRowAbove)
{
  TCelebrationRows rows{TCelebrationFormats{.formats = {{1, QStringLiteral("a")}, {2, QStringLiteral("b")}}}};
  EXPECT_EQ(rows.Remove(1), 0);
  EXPECT_EQ(Numbers(rows), (std::vector<int>{1}));
}

TEST(CelebrationRowsTest, MovesSwapWithinTheRowsAndStopAtTheEnds)
{
  TCelebrationRows rows{TCelebrationFormats{
      .formats = {{1, QStringLiteral("a")}, {2, QStringLiteral("b")}, {3, QStringLiteral("c")}}}};
  EXPECT_EQ(rows.Move(0, -1), 0) << "nothing above the first row";
  EXPECT_EQ(Numbers(rows), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(rows.Move(0, +1), 1);
  EXPECT_EQ(rows.Move(1, +1), 2);
  EXPECT_EQ(Numbers(rows), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(rows.Move(2, +1), 2) << "nothing below the last row";
  EXPECT_EQ(rows.Rows()[2].tmpl, QStringLiteral("a")) << "the template travels with its number";
}

TEST(CelebrationRowsTest, TheListLeavesOutBlankTemplatesAndTrimsTheOthers)
{
  TCelebrationRows rows{TCelebrationFormats{}};
  rows.SetTemplate(0, QStringLiteral("  %N: %A years  "));
  rows.Add(0);
  rows.SetTemplate(1, QStringLiteral("   "));
  const int third = rows.Add(1);
  rows.SetTemplate(third, QStringLiteral("%N (%Y)"));
  const TCelebrationFormats formats = rows.Formats(true);
  EXPECT_TRUE(formats.local);
  const std::vector<TCelebrationFormat_> expected{{1, QStringLiteral("%N: %A years")},
                                                  {3, QStringLiteral("%N (%Y)")}};
  EXPECT_EQ(formats.formats, expected);
}

} // namespace
} // namespace orv
