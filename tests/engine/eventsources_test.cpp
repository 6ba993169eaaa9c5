#include "engine/eventrecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// Stand-ins for sets: only their addresses are kept.
const auto* const kA = reinterpret_cast<const TDateSetInfo*>(0x1000);
const auto* const kB = reinterpret_cast<const TDateSetInfo*>(0x2000);
const auto* const kC = reinterpret_cast<const TDateSetInfo*>(0x3000);

std::vector<const TDateSetInfo*> Items(const TEventSources& s)
{
  return {s.begin(), s.end()};
}

TEST(EventSources, KeepsSetsInOrderInlineAndOnTheHeap)
{
  TEventSources s;
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.begin(), s.end());
  s.push_back(kA);
  EXPECT_EQ(Items(s), (std::vector{kA}));
  s.push_back(kB);
  s.push_back(kC);
  EXPECT_EQ(Items(s), (std::vector{kA, kB, kC}));
  EXPECT_EQ(s.size(), 3u);
  EXPECT_EQ(s.front(), kA);
  EXPECT_EQ(s.back(), kC);
  EXPECT_EQ(s[1], kB);

  s.clear();
  EXPECT_TRUE(s.empty());
  s.push_back(kC);
  s.push_back(kA);
  EXPECT_EQ(Items(s), (std::vector{kC, kA})) << "a list emptied and filled again";
  s = {kB};
  EXPECT_EQ(Items(s), (std::vector{kB}));
}

TEST(EventSources, CopiesAreIndependentAndMovesLeaveAnEmptyList)
{
  TEventSources one{kA};
  TEventSources more{kA, kB, kC};

  TEventSources copy = more;
  copy.push_back(kA);
  EXPECT_EQ(Items(more), (std::vector{kA, kB, kC})) << "the copy has a list of its own";
  EXPECT_EQ(Items(copy), (std::vector{kA, kB, kC, kA}));
  EXPECT_FALSE(copy == more);

  TEventSources assigned{kC};
  assigned = more;
  EXPECT_TRUE(assigned == more);
  assigned = one;
  EXPECT_EQ(Items(assigned), (std::vector{kA}));

  TEventSources moved = std::move(more);
  EXPECT_EQ(Items(moved), (std::vector{kA, kB, kC}));
  EXPECT_TRUE(more.empty()); // NOLINT(bugprone-use-after-move): the moved-from state is part of the contract
  EXPECT_EQ(more.begin(), more.end());
  more.push_back(kB);
  EXPECT_EQ(Items(more), (std::vector{kB}));

  TEventSources target{kC, kC};
  target = std::move(moved);
  EXPECT_EQ(Items(target), (std::vector{kA, kB, kC}));
  EXPECT_TRUE(moved.empty()); // NOLINT(bugprone-use-after-move)
}

} // namespace
} // namespace orv
