// The value forms of the settings file and the keys with rules of their own: bit strings,
// digit lists, "StickPosition", "Font.Style", the older popup keys, "MoveWeekend",
// "CelebrationFormats" and the selection sections.

#include "settings/settingsvalues.h"
#include "settings_fixture.h"

namespace orv::test {
namespace {

// --- Pure value forms ----------------------------------------------------------------

TEST(SettingsValues, BitStringsTakeWhatTheyCan)
{
  struct Case {
    const char16_t* text;
    unsigned long before;
    unsigned long expected;
  };
  // Bit i is character i from the left; anything but '0' sets; extra characters are
  // ignored; missing ones keep the value before.
  const Case cases[] = {
      {u"0000011", 0, 0b1100000}, {u"1", 0, 0b0000001},           {u"1", 0b1100000, 0b1100001},
      {u"x0y", 0, 0b101},         {u"11111111111", 0, 0b1111111}, {u"", 0b10, 0b10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ApplyBitString(QStringView(c.text), std::bitset<7>{c.before}).to_ulong(), c.expected)
        << QString::fromUtf16(c.text).toStdString();
  EXPECT_EQ(BitString(std::bitset<7>{0b1100000}), u"0000011");
  EXPECT_EQ(BitString(std::bitset<10>{0x3FF}, 8), u"11111111");
}

TEST(SettingsValues, DigitListsAreRejectedWholeOnANonDigit)
{
  EXPECT_EQ(ParseDigitList<8>(u"76543210"), (std::array<int, 8>{7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(ParseDigitList<8>(u"0123"), (std::array<int, 8>{0, 1, 2, 3, -1, -1, -1, -1}));
  EXPECT_EQ(ParseDigitList<8>(u"01234567xyz"), (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(ParseDigitList<8>(u"01a34567"));
  EXPECT_FALSE(ParseDigitList<8>(u" 1234567"));
  EXPECT_FALSE(ParseDigitList<10>(u"012345678\u0669")); // an Arabic-Indic nine is no decimal digit here
  EXPECT_EQ(DigitListString(std::array<int, 8>{0, 1, 2, 3, -1, -1, -1, -1}), u"0123");
}

TEST(SettingsValues, FontStylesNeedFourCharacters)
{
  EXPECT_EQ(ParseFontStyles(u"1010"), fsBold | fsUnderline);
  EXPECT_EQ(ParseFontStyles(u"0001extra"), fsStrikeOut);
  EXPECT_EQ(ParseFontStyles(u"111"), 0);
  EXPECT_EQ(FontStylesString(fsItalic | fsStrikeOut), u"0101");
}

// --- Keys read from a file -----------------------------------------------------------

class ValuesTest : public SettingsTest {
protected:
  std::unique_ptr<TSettings> Load(const QByteArray& ini)
  {
    PutIni(ini);
    TSettingsEnvironment env = Env();
    env.saveAtExit = false;
    return Make(env);
  }
};

TEST_F(ValuesTest, StickPositionIsNormalised)
{
  struct Case {
    const char* stored;
    unsigned long expected; // bits: 0 left, 1 right, 2 top, 3 bottom
    const char* why;
  };
  const Case cases[] = {
      {"1111", 0b0101, "both pairs set: right and bottom are cleared -> left and top"},
      {"0000", 0b1010, "nothing set means the default 0101 -> right and bottom"},
      {"1100", 0b0001, "left and right: right cleared"},
      {"0011", 0b0100, "top and bottom: bottom cleared"},
      {"10", 0b0001, "short: the missing flags stay off"},
      {"0110xyz", 0b0110, "characters past four are ignored"},
      {"00001", 0b1010, "the first four characters are 0000"},
  };
  for (const Case& c : cases) {
    const auto s = Load(QByteArray("[PopupWindow]\nStickPosition=") + c.stored + "\n");
    EXPECT_EQ(s->PopupWindow().stickPosition.to_ulong(), c.expected) << c.stored << ": " << c.why;
  }
}

TEST_F(ValuesTest, DigitListWithALetterFallsBackToItsDefault)
{
  const auto s = Load("[Priorities]\nCommon=01x34567\nCalendarFont=9876543210\nCalendarBackground=0123\n");
  EXPECT_EQ(s->Priorities().common, (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(s->Priorities().calendarFont, (std::array<int, 10>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  // A short list sets its first places only; the rest stay unset (-1).
  EXPECT_EQ(s->Priorities().calendarBackground, (std::array<int, 10>{0, 1, 2, 3, -1, -1, -1, -1, -1, -1}));
}

TEST_F(ValuesTest, HolidaysOfOneCharacterMakeOnlyMondayADayOff)
{
  // The default string applies to a missing key only; a present value starts from
  // all working days.
  EXPECT_EQ(Load("[CalendarParameters]\nHolidays=1\n")->Calendar().holidays, TWeekendSet{0b0000001});
  EXPECT_EQ(Load("[CalendarParameters]\nHolidays=0000110\n")->Calendar().holidays, TWeekendSet{0b0110000});
  EXPECT_EQ(Load("[CalendarParameters]\nMonthsInCol=4\n")->Calendar().holidays, TWeekendSet{0b1100000});
}

TEST_F(ValuesTest, LimitationSwitchesKeepTheFixedFormatBits)
{
  const auto s = Load("[Limitations]\nList=10\nMarker=0111111111\nFormat=00000000\n");
  EXPECT_EQ(s->Limitations().list.to_ulong(), 0b01u);
  EXPECT_EQ(s->Limitations().marker.to_ulong(), 0b11111110u);
  EXPECT_EQ(s->Limitations().format.to_ulong(), 0x300u); // only the working-day and day-off bits
}

TEST_F(ValuesTest, WrongFormsFallBackToDefaults)
{
  const auto s = Load("[CalendarParameters]\nMonthsInCol=four\nFirstWeekDay=\nVerticalWeeks=yes\n"
                      "[Program]\nFont.Style=11\nFont.Size=12pt\nAutoStart=0\n");
  EXPECT_EQ(s->Calendar().monthsInCol, 3);
  EXPECT_EQ(s->Calendar().firstWeekDay, 1);
  EXPECT_FALSE(s->Calendar().verticalWeeks);
  EXPECT_EQ(s->Program().font.style, 0); // fewer than four characters: no style
  EXPECT_EQ(s->Program().font.size, 8);  // unparsable: the design size
  EXPECT_FALSE(s->Program().autoStart);
}

TEST_F(ValuesTest, KeysAndSectionsIgnoreCaseAndTheFirstDuplicateWins)
{
  const auto s =
      Load("[calendarparameters]\nmonthsincol=6\nMonthsInCol=2\n[CALENDARPARAMETERS]\nFirstWeekDay=7\n");
  EXPECT_EQ(s->Calendar().monthsInCol, 6);
  EXPECT_EQ(s->Calendar().firstWeekDay, 1);
}

TEST_F(ValuesTest, OlderPopupKeysMoveIntoPopupWindow)
{
  // An older file: "Program" has the two keys and there is no "PopupWindow".
  PutFixture("old_popup_keys.ini");
  {
    auto s = Make();
    EXPECT_EQ(s->PopupWindow().startupHideType, 1); // 0 seconds or less: hide manually
    EXPECT_EQ(s->PopupWindow().startupSecondsToHide, 0);
    EXPECT_TRUE(s->PopupWindow().displayOnSystemStartup);
    EXPECT_FALSE(s->Program().hideToTray); // the rest of "Program" is read as usual
  }
  // The save at exit wrote the new keys and dropped the old ones.
  const TIniFile ini = SavedIni();
  EXPECT_FALSE(ini.ValueExists(u"Program", u"PopupWindowSecToDisplay"));
  EXPECT_FALSE(ini.ValueExists(u"Program", u"PopupWindowOnAutoStart"));
  EXPECT_EQ(ini.ReadString(u"PopupWindow", u"OnSystemStartupHideType"), u"1");
  EXPECT_EQ(ini.ReadString(u"PopupWindow", u"OnSystemStartupSecondsToHide"), u"0");
  EXPECT_EQ(ini.ReadString(u"PopupWindow", u"DisplayOnSystemStartup"), u"1");
  EXPECT_EQ(ini.ReadString(u"Program", u"HideToTray"), u"0");
}

TEST_F(ValuesTest, OlderPopupSecondsAbovZeroHideAutomatically)
{
  TSettingsEnvironment env = Env();
  env.driveFacts = TDriveFacts{.runsFromFixedDrive = false, .readOnlyMedia = false};
  env.saveAtExit = false;
  PutIni("[Program]\nPopupWindowSecToDisplay=45\nPopupWindowOnAutoStart=1\n"
         "[PopupWindow]\nOnSystemStartupHideType=1\n");
  const auto s = Make(env);
  EXPECT_EQ(s->PopupWindow().startupHideType, 0);
  EXPECT_EQ(s->PopupWindow().startupSecondsToHide, 45);
  EXPECT_TRUE(s->PopupWindow().displayOnSystemStartup); // over the removable-drive default
}

TEST_F(ValuesTest, DuplicateMoveWeekendEntriesAreDropped)
{
  PutFixture("move_weekend.ini");
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  const auto s = Make(env);
  // 0: 01.05.2010 -> 08.05.2010 taken; 1: same first date (-> 15 May) dropped;
  // 2: five parts skipped; 3: same second date as 0 dropped; 4: 31.04 is no date;
  // 5: taken. Key 6 lies beyond Count.
  const TWeekendMoves expected{{EncodeDate(2010, 5, 1), EncodeDate(2010, 5, 8)},
                               {EncodeDate(2011, 1, 8), EncodeDate(2011, 1, 10)}};
  EXPECT_EQ(s->MoveWeekend().moves, expected);
  EXPECT_TRUE(s->MoveWeekend().filterCurrentYear);
  EXPECT_FALSE(s->MoveWeekend().showInDatesList);
  EXPECT_TRUE(s->MoveWeekend().showHintInCalendar);
}

TEST_F(ValuesTest, MoveWeekendIsRewrittenWhole)
{
  PutFixture("move_weekend.ini");
  auto s = Make();
  ASSERT_TRUE(s->Save(false));
  const TIniFile ini = SavedIni();
  EXPECT_EQ(ini.SectionKeys(u"MoveWeekend"), (QStringList{"Count", "0", "1"}));
  EXPECT_EQ(ini.ReadString(u"MoveWeekend", u"0"), u"01.05.2010.08.05.2010");
  EXPECT_EQ(ini.ReadString(u"MoveWeekend", u"1"), u"08.01.2011.10.01.2011");
}

TEST_F(ValuesTest, CelebrationFormatsSkipInvalidEntriesAndAreRenumbered)
{
  PutIni("[CelebrationFormats]\nCount=5\n1.UN=3\n1= %N: %A years \n2.UN=0\n2=zero id\n3.UN=x\n3=bad id\n"
         "4.UN=7\n4=   \n5.UN=12\n5=%N (%Y)\n6.UN=9\n6=beyond Count\n");
  auto s = Make();
  const auto& formats = s->CelebrationFormats().formats;
  ASSERT_EQ(formats.size(), 2u);
  EXPECT_EQ(formats[0].number, 3);
  EXPECT_EQ(formats[0].format, u"%N: %A years"); // trimmed
  EXPECT_EQ(formats[1].number, 12);
  EXPECT_EQ(formats[1].format, u"%N (%Y)");
  EXPECT_FALSE(s->CelebrationFormats().local);

  ASSERT_TRUE(s->Save(false));
  const TIniFile ini = SavedIni();
  EXPECT_EQ(ini.SectionKeys(u"CelebrationFormats"), (QStringList{"Count", "1.UN", "1", "2.UN", "2"}));
  EXPECT_EQ(ini.ReadString(u"CelebrationFormats", u"2.UN"), u"12");
  EXPECT_EQ(ini.ReadString(u"CelebrationFormats", u"2"), u"%N (%Y)");
}

TEST_F(ValuesTest, SelectionSectionsListSelectedItemsOnce)
{
  PutIni("[CommonDatesSelected]\nUkraine.cdt=1\nPoland.cdt=0\nukraine.CDT=1\nRussia.cdt=1\n"
         "[PersonalDatesSelected]\nMine.pdt=1\n"
         "[OVDPluginsSelected]\n/opt/orvanta/Plugins/moon/moon.ovd=1\n");
  auto s = Make();
  EXPECT_EQ(s->SelectedSets(TSetType::Common), (QStringList{"Ukraine.cdt", "Russia.cdt"}));
  EXPECT_EQ(s->SelectedSets(TSetType::Personal), QStringList{"Mine.pdt"});
  EXPECT_TRUE(s->SelectedSets(TSetType::Extended).isEmpty());
  EXPECT_EQ(s->SelectedPlugins(), QStringList{"/opt/orvanta/Plugins/moon/moon.ovd"});

  s->SelectedSets(TSetType::Common) = QStringList{"Latvia.cdt"};
  s->SelectedSets(TSetType::Extended) = QStringList{"Moon.edt"};
  ASSERT_TRUE(s->Save(false));
  const TIniFile ini = SavedIni();
  EXPECT_EQ(ini.SectionKeys(u"CommonDatesSelected"), QStringList{"Latvia.cdt"});
  EXPECT_EQ(ini.ReadString(u"CommonDatesSelected", u"Latvia.cdt"), u"1");
  EXPECT_EQ(ini.SectionKeys(u"ExtendedDatesSelected"), QStringList{"Moon.edt"});
  EXPECT_EQ(ini.SectionKeys(u"OVDPluginsSelected"), QStringList{"/opt/orvanta/Plugins/moon/moon.ovd"});
}

} // namespace
} // namespace orv::test
