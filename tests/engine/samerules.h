#pragma once

// Comparing the rule records of two loads record by record, so that a failure
// names the first key whose record differs instead of printing two whole sets.

#include "engine/eventrecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::test {

/// Success when both vectors hold equal records in the same order; otherwise
/// names the vector, the position and the key of the first difference.
template <class Record>
::testing::AssertionResult SameRecords(const char* what, const std::vector<Record>& a,
                                       const std::vector<Record>& b)
{
  if (a.size() != b.size())
    return ::testing::AssertionFailure() << what << ": " << a.size() << " records against " << b.size();
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i]))
      return ::testing::AssertionFailure()
             << what << " record " << i << " differs: \"" << a[i].key.toStdString() << "\" against \""
             << b[i].key.toStdString() << "\"";
  return ::testing::AssertionSuccess();
}

/// Every rule vector of `a` and `b`, each record compared in all its fields.
inline void ExpectSameRules(const TSetRules& a, const TSetRules& b)
{
  EXPECT_TRUE(SameRecords("weekday of month", a.weekdayOfMonth, b.weekdayOfMonth));
  EXPECT_TRUE(SameRecords("recurring", a.recurring, b.recurring));
  EXPECT_TRUE(SameRecords("periodical", a.periodical, b.periodical));
  EXPECT_TRUE(SameRecords("movable single", a.movableSingle, b.movableSingle));
  EXPECT_TRUE(SameRecords("movable double", a.movableDouble, b.movableDouble));
  EXPECT_TRUE(SameRecords("movable relative", a.movableRelative, b.movableRelative));
  EXPECT_TRUE(SameRecords("celebration", a.celebration, b.celebration));
  // And the whole set, so a vector added to the rules but not above still counts.
  EXPECT_TRUE(a == b);
}

} // namespace orv::test
