#include "platform/systemdate.h"

#include <gtest/gtest.h>

namespace orv::test {
namespace {

TEST(SystemDate, ArgumentsKeepTheTimeOfDayAndNeverAskForAPassword)
{
  struct TCase {
    QDate date;
    QDateTime now;
    const char* expected;
  };
  const TCase cases[] = {
      {QDate(2024, 6, 15), QDateTime(QDate(2026, 12, 13), QTime(9, 5, 7)), "2024-06-15 09:05:07"},
      {QDate(2030, 1, 1), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), "2030-01-01 23:59:59"},
      {QDate(2024, 2, 29), QDateTime(QDate(2025, 3, 1), QTime(0, 0)), "2024-02-29 00:00:00"},
  };
  for (const TCase& c : cases) {
    const QStringList arguments = SetSystemDateArguments(c.date, c.now);
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments[0].toStdString(), "--no-ask-password");
    EXPECT_EQ(arguments[1].toStdString(), "set-time");
    // One argument: no shell splits it, whatever the date.
    EXPECT_EQ(arguments[2].toStdString(), c.expected);
  }
}

TEST(SystemDate, AnInvalidDateIsRefusedWithoutRunningAnything)
{
  EXPECT_FALSE(SetSystemDate(QDate()));
}

} // namespace
} // namespace orv::test
