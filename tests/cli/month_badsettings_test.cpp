// `orvanta-cli month --ini` over a settings file with numbers out of range: the
// week rows come out as with the defaults (Monday first, ISO numbering), because
// the settings reader replaced them, not because the command patched them.

#include "cli/commands.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

QString MonthOut(const QStringList& args)
{
  QString out, err;
  QTextStream o(&out), e(&err);
  EXPECT_EQ(RunMonth(args, o, e), kExitOk) << err.toStdString();
  return out;
}

TEST(MonthCommand, OutOfRangeSettingsPrintAsTheDefaults)
{
  const test::TTempFolder dir;
  const QString plain = MonthOut({"--year", "2023", "--month", "3"});
  for (const QByteArray value : {"0", "-1", "8", "2147483647"}) {
    const QString path =
        dir.Write(QStringLiteral("orvanta.ini"), "[CalendarParameters]\r\nFirstWeekDay=" + value +
                                                     "\r\nWeekNumerationType=" + value + "\r\n");
    EXPECT_EQ(MonthOut({"--year", "2023", "--month", "3", "--ini", path}), plain) << value.constData();
  }
  // March 2023 begins on a Wednesday; ISO week 9.
  EXPECT_TRUE(plain.contains(QStringLiteral("   Mo Tu We Th Fr*Sa*Su\n 9        1  2  3  4  5\n")))
      << plain.toStdString();
}

} // namespace
} // namespace orv::cli
