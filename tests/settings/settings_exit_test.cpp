// The at-exit rule: with "SaveSettingsOnExit" off the save at shutdown writes
// only that key, while "Save settings" (Save(false)) writes everything.

#include "settings_fixture.h"

namespace orv::test {
namespace {

using ExitTest = SettingsTest;

TEST_F(ExitTest, ExitSaveWithTheOptionOffLeavesTheFileAsItWas)
{
  PutFixture("exit_disabled.ini");
  const QByteArray before = IniBytes();
  {
    auto s = Make();
    EXPECT_FALSE(s->Program().saveSettingsOnExit);
    s->Calendar().monthsInCol = 6;
    s->Program().hideToTray = false;
    s->State().lastPersonalSetName = QStringLiteral("changed");
  }
  // "SaveSettingsOnExit" was written (with the value it had), nothing else: the
  // file is byte for byte the same, not even "FirstRun" or "Encoding" appeared.
  EXPECT_EQ(IniBytes(), before);
}

TEST_F(ExitTest, SwitchingTheOptionOffWritesJustThatKeyAtExit)
{
  PutIni("[Program]\r\nSaveSettingsOnExit=1\r\n[CalendarParameters]\r\nMonthsInCol=3\r\n");
  {
    auto s = Make();
    s->Program().saveSettingsOnExit = false;
    s->Calendar().monthsInCol = 6;
  }
  EXPECT_EQ(IniBytes(),
            QByteArray("[Program]\r\nSaveSettingsOnExit=0\r\n[CalendarParameters]\r\nMonthsInCol=3\r\n"));
}

TEST_F(ExitTest, ExplicitSaveWritesEverythingEvenWithTheOptionOff)
{
  PutFixture("exit_disabled.ini");
  auto s = Make();
  s->Calendar().monthsInCol = 6;
  s->Program().hideToTray = false;
  ASSERT_TRUE(s->Save(false));
  const TIniFile ini = SavedIni();
  EXPECT_EQ(ini.ReadString(u"Program", u"SaveSettingsOnExit"), u"0");
  EXPECT_EQ(ini.ReadInteger(u"CalendarParameters", u"MonthsInCol", 0), 6);
  EXPECT_EQ(ini.ReadString(u"Program", u"HideToTray"), u"0");
  EXPECT_EQ(ini.ReadString(u"State", u"FirstRun"), u"0");
  EXPECT_EQ(ini.ReadString(u"FileInfo", u"Encoding"), u"UTF-8");
}

TEST_F(ExitTest, ExitSaveWithTheOptionOnWritesEverything)
{
  PutIni("[Program]\r\nSaveSettingsOnExit=1\r\n");
  {
    auto s = Make();
    s->Calendar().monthsInCol = 6;
  }
  EXPECT_EQ(SavedIni().ReadInteger(u"CalendarParameters", u"MonthsInCol", 0), 6);
}

TEST_F(ExitTest, SaveAtExitCanBeSwitchedOffForTheCommandLine)
{
  PutIni("[CalendarParameters]\r\nMonthsInCol=3\r\n");
  const QByteArray before = IniBytes();
  {
    TSettingsEnvironment env = TSettingsEnvironment::CommandLine();
    env.driveFacts = TDriveFacts{};
    const TSettings s(ExePath(), IniPath(), env);
    EXPECT_EQ(s.Calendar().monthsInCol, 3);
  }
  EXPECT_EQ(IniBytes(), before);
}

} // namespace
} // namespace orv::test
