// Writing the weekend moves on their own, as the moving windows do after every
// change: only their two sections change, the file keeps its encoding, and
// nothing is written where the settings are not saved at all.

#include "settings_fixture.h"

namespace orv::test {
namespace {

using MoveWeekendSaveTest = SettingsTest;

TMoveWeekendItem Move(int y1, int m1, int d1, int y2, int m2, int d2)
{
  return {.from = EncodeDate(y1, m1, d1), .to = EncodeDate(y2, m2, d2)};
}

TEST_F(MoveWeekendSaveTest, OnlyTheMovesAndTheirOptionsAreWritten)
{
  PutIni("[State]\r\nFirstRun=0\r\n[CalendarParameters]\r\nMonthsInCol=3\r\n"
         "[MoveWeekend]\r\nCount=2\r\n0=01.06.2024.03.06.2024\r\n1=08.06.2024.10.06.2024\r\n");
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  const auto s = Make(env);
  ASSERT_EQ(s->MoveWeekend().moves.size(), 2U);
  s->Calendar().monthsInCol = 6; // not saved by this
  s->MoveWeekend().moves = {Move(2024, 12, 29, 2025, 1, 2)};
  s->MoveWeekend().filterCurrentYear = true;
  s->MoveWeekend().showHintInCalendar = false;
  ASSERT_TRUE(s->SaveMoveWeekend());

  const TIniFile ini = SavedIni();
  EXPECT_EQ(ini.ReadInteger(u"CalendarParameters", u"MonthsInCol", 0), 3);
  EXPECT_EQ(ini.SectionKeys(u"MoveWeekend"), QStringList({"Count", "0"})); // rewritten whole
  EXPECT_EQ(ini.ReadString(u"MoveWeekend", u"0"), u"29.12.2024.02.01.2025");
  EXPECT_EQ(ini.ReadString(u"MoveWeekendParemeters", u"FilterCurrentYear"), u"1");
  EXPECT_EQ(ini.ReadString(u"MoveWeekendParemeters", u"ShowInDatesList"), u"1");
  EXPECT_EQ(ini.ReadString(u"MoveWeekendParemeters", u"ShowHintInCalendar"), u"0");
  EXPECT_TRUE(ini.SectionKeys(u"Program").isEmpty()); // no full save happened

  const auto reread = Make(env);
  EXPECT_EQ(reread->MoveWeekend(), s->MoveWeekend());
}

TEST_F(MoveWeekendSaveTest, AnAnsiFileStaysAnsi)
{
  PutFixture("ansi_cp1251.ini");
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  const QByteArray before = IniBytes();
  const auto s = Make(env);
  s->MoveWeekend().moves = {Move(2024, 3, 9, 2024, 3, 11)};
  ASSERT_TRUE(s->SaveMoveWeekend());
  const QByteArray after = IniBytes();
  EXPECT_FALSE(IsUtf8Bytes(after, QStringLiteral("FileInfo")));
  EXPECT_TRUE(after.contains("0=09.03.2024.11.03.2024"));
  // Every line of the file, its Cyrillic values included, is still there byte for byte.
  for (const QByteArray& line : before.split('\n'))
    EXPECT_TRUE(after.contains(line)) << line.constData();
}

TEST_F(MoveWeekendSaveTest, NothingIsWrittenFromReadOnlyMedia)
{
  PutIni("[State]\r\nFirstRun=0\r\n");
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  env.driveFacts = TDriveFacts{.runsFromFixedDrive = false, .readOnlyMedia = true};
  const auto s = Make(env);
  s->MoveWeekend().moves = {Move(2024, 3, 9, 2024, 3, 11)};
  EXPECT_FALSE(s->SaveMoveWeekend());
  EXPECT_EQ(IniBytes(), QByteArray("[State]\r\nFirstRun=0\r\n"));
}

} // namespace
} // namespace orv::test
