// Settings without a settings file: every value at its default, "FirstRun" true,
// and a first save that creates the whole file.

#include "settings_fixture.h"

#include <QFileInfo>

namespace orv::test {
namespace {

// Guards the real home folder: anything that falls back to the XDG defaults lands
// in a private folder of this test binary.
class XdgSandbox : public ::testing::Environment {
public:
  void SetUp() override
  {
    ASSERT_TRUE(m_dir.isValid());
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
  }

private:
  QTemporaryDir m_dir;
};
[[maybe_unused]] const auto* const kSandbox = ::testing::AddGlobalTestEnvironment(new XdgSandbox);

using DefaultsTest = SettingsTest;

TEST_F(DefaultsTest, NoFileGivesEveryDefault)
{
  const auto s = Make();
  EXPECT_TRUE(m_messages.empty());
  EXPECT_FALSE(QFileInfo::exists(IniPath())) << "reading must not create the file";

  const TProgram& p = s->Program();
  EXPECT_TRUE(p.saveSettingsOnExit);
  EXPECT_EQ(p.font, DefaultDesignFont());
  EXPECT_EQ(p.editor, u"");
  EXPECT_TRUE(p.onlyOneEnabled);
  EXPECT_TRUE(p.hideToTray);
  EXPECT_FALSE(p.closeToTray);
  EXPECT_TRUE(p.autoStart); // RunsFromFixedDrive
  EXPECT_TRUE(p.hideToTrayWhenAutoStart);
  EXPECT_FALSE(p.alwaysOnTop);
  EXPECT_EQ(p.language, u"");
  EXPECT_EQ(p.startPosition, (TViewPair<int>{1, 0}));

  const TCalendarParameters& c = s->Calendar();
  EXPECT_FALSE(c.verticalWeeks);
  EXPECT_FALSE(c.showMonthNumber);
  EXPECT_EQ(c.monthsInCol, 3);
  EXPECT_EQ(c.weekNumerationInternal, 0);
  EXPECT_EQ(c.weekNumerationType, 0);
  EXPECT_EQ(c.firstWeekDay, 1);
  EXPECT_EQ(c.holidays, TWeekendSet{0b1100000}); // "0000011": Saturday and Sunday

  EXPECT_EQ(s->ViewMode(), vmYearly);
  const TCalendarGridParameters& g = s->CalendarGrid();
  EXPECT_EQ(g.sectionName, u"CalendarGridParameters");
  EXPECT_EQ(g.gridWidth, 0);
  EXPECT_TRUE(g.cursorFollowMouse);
  EXPECT_TRUE(g.cellsSizeAutoFit);
  EXPECT_EQ(g.hintDisplayType, 0);
  EXPECT_EQ(g.maxHintWidth, 576); // 0.3 x 1920
  EXPECT_EQ(g.colWidth, (TViewPair<int>{24, 24}));
  EXPECT_EQ(g.rowHeight, (TViewPair<int>{20, 20}));

  for (const TEventListParameters* list : {&s->EventList(), &s->PopupWindow().list}) {
    EXPECT_EQ(list->rowHeight, 20);
    EXPECT_EQ(list->dateColWidth, 100);
    EXPECT_TRUE(list->dateColWidthAutoFit);
    EXPECT_EQ(list->gridWidth, 0);
    EXPECT_EQ(list->height, (TViewPair<int>{200, 60})); // RowHeight x 10 and x 3
    EXPECT_EQ(list->visible, (TViewPair<bool>{true, false}));
    EXPECT_FALSE(list->limitDatesCount);
    EXPECT_EQ(list->limitBefore, 10);
    EXPECT_EQ(list->limitAfter, 10);
  }

  EXPECT_EQ(s->Limitations().list.to_ulong(), 0xFFu);
  EXPECT_EQ(s->Limitations().marker.to_ulong(), 0xFFu);
  EXPECT_EQ(s->Limitations().format.to_ulong(), 0x3FFu); // plus the two fixed bits 8 and 9

  const TPopupWindowParameters& w = s->PopupWindow();
  EXPECT_EQ(w.displayMode, 0);
  EXPECT_TRUE(w.displayOnSystemStartup);
  EXPECT_EQ(w.startupHideType, 0);
  EXPECT_EQ(w.startupSecondsToHide, 90);
  EXPECT_EQ(w.position, 0);
  EXPECT_EQ(w.stickPosition, std::bitset<4>{0b1010}); // "0101": right and bottom
  EXPECT_TRUE(w.borderEnabled);
  EXPECT_TRUE(w.transparentEnabled);
  EXPECT_EQ(w.transparentValue, 192);
  EXPECT_TRUE(w.slowDisplay);

  EXPECT_EQ(s->YearPanel().height, (TViewPair<int>{50, 50}));
  EXPECT_EQ(s->YearPanel().visible, (TViewPair<bool>{true, false}));
  EXPECT_EQ(s->StatusBar().visible, (TViewPair<bool>{true, false}));
  EXPECT_EQ(s->SettingsPanel().visible, (TViewPair<bool>{true, false}));
  EXPECT_EQ(s->SettingsPanel().page, 0);

  const TContextFiles& f = s->Files();
  EXPECT_EQ(s->FontScheme().saveFile, f.schemeFolder);
  EXPECT_EQ(s->FontScheme().loadFile, f.schemeFolder);
  EXPECT_TRUE(s->FontScheme().saveBeforeLoad);
  EXPECT_EQ(s->FontScheme().elementItemIndex, 0);

  EXPECT_EQ(s->Priorities().common, (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(s->Priorities().calendarFont, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(s->Priorities().calendarBackground, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  EXPECT_EQ(s->DatesSets(), TDatesSetsParameters{});
  EXPECT_EQ(f.userDefinedFolder, f.programDatesFolder);
  EXPECT_EQ(f.datesFolder, f.programDatesFolder);
  EXPECT_EQ(s->Plugins().ovdItemIndex, 0);

  EXPECT_TRUE(s->Export().excelDatesAsComments);
  EXPECT_FALSE(s->Export().excelInvisible);
  EXPECT_EQ(s->Export().saveFileCalendar, f.programFolder);
  EXPECT_EQ(s->Export().saveFileEvents, f.datesFolder);
  EXPECT_FALSE(s->Export().saveSelectedEventsOnly);

  EXPECT_EQ(s->DateFormats(), TDateFormats{});
  EXPECT_EQ(s->PeriodicalDateFormats(), TPeriodicalDateFormats{});
  EXPECT_EQ(s->StatusBarFormats().selection, u"");
  EXPECT_TRUE(s->EditEventDialog().useEnterToTab);
  EXPECT_TRUE(s->CelebrationFormats().formats.empty());
  EXPECT_FALSE(s->CelebrationFormats().local);

  EXPECT_FALSE(s->MoveWeekend().filterCurrentYear);
  EXPECT_TRUE(s->MoveWeekend().showInDatesList);
  EXPECT_TRUE(s->MoveWeekend().showHintInCalendar);
  EXPECT_TRUE(s->MoveWeekend().moves.empty());

  const TState& st = s->State();
  EXPECT_TRUE(st.firstRun);
  EXPECT_FALSE(st.startedByAutostart);
  EXPECT_EQ(st.editDatesSetCol0Width, 80);
  // Work area 1920 x 1040: min(0.95 W, 1210) and min(0.95 H, 777).
  EXPECT_EQ(st.mainWindow.yearly, (TWindowPlace{.bounds = {0, 0, 1210, 777}}));
  // 0.2 W x 0.2 H = 384 x 208, centred because "WindowPositionOnStart" is 1 (the
  // start position of the yearly view, the current one): (1920 - 384) / 2, (1040 - 208) / 2.
  EXPECT_EQ(st.mainWindow.monthly, (TWindowPlace{.bounds = {768, 416, 1152, 624}}));
  EXPECT_EQ(st.popupWidth, 450);
  EXPECT_EQ(st.popupHeight, 230); // non-client height 30 + 200
  EXPECT_EQ(st.popupWindow, (TBounds{0, 0, 450, 230}));
  EXPECT_EQ(st.popupLastShownHeight, 230);
  EXPECT_EQ(st.lastPersonalSetName, u"");

  for (const TSetType type : {TSetType::Common, TSetType::Personal, TSetType::Extended})
    EXPECT_TRUE(s->SelectedSets(type).isEmpty());
  EXPECT_TRUE(s->SelectedPlugins().isEmpty());

  EXPECT_EQ(s->Today(), EncodeDate(2016, 3, 5));
  EXPECT_EQ(s->Year(), 2016);
  EXPECT_EQ(s->Month(), 3);
  EXPECT_EQ(s->WorkArea(), kFallbackWorkArea);
  EXPECT_EQ(s->SchemeElements().size(), static_cast<std::size_t>(kSchemeElementCount));
}

TEST_F(DefaultsTest, WorkAreaDefaultsFollowTheScreenTheCallerGives)
{
  TSettingsEnvironment env = Env();
  env.workArea = QRect(100, 50, 1001, 700); // an odd width: halves round toward zero
  env.popupNonClientHeight = 27;
  const auto s = Make(env);
  const TState& st = s->State();
  EXPECT_EQ(st.mainWindow.yearly.bounds, (TBounds{0, 0, 950, 665})); // 0.95 x 1001 = 950.95 -> 950
  // 200 x 140, centred: 100 + (1001 - 200) / 2 = 500, 50 + (700 - 140) / 2 = 330.
  EXPECT_EQ(st.mainWindow.monthly.bounds, (TBounds{500, 330, 700, 470}));
  EXPECT_EQ(s->CalendarGrid().maxHintWidth, 300);
  EXPECT_EQ(st.popupHeight, 227);
}

TEST_F(DefaultsTest, MonthlyRectangleIsNotCentredUnlessItsViewStartsCentred)
{
  PutIni("[Program]\r\nWindowPositionOnStart=0\r\n[State]\r\nMainWindow.Monthly.Left=7\r\n"
         "MainWindow.Monthly.Top=9\r\nMainWindow.Monthly.Right=407\r\nMainWindow.Monthly.Bottom=309\r\n");
  EXPECT_EQ(Make()->State().mainWindow.monthly.bounds, (TBounds{7, 9, 407, 309}));

  // In the monthly view the monthly start position decides.
  PutIni("[Program]\r\nWindowPositionOnStart=0\r\nWindowPositionOnStart.Monthly=1\r\n"
         "[CalendarGridParameters]\r\nViewMode=1\r\n[State]\r\nMainWindow.Monthly.Left=7\r\n"
         "MainWindow.Monthly.Top=9\r\nMainWindow.Monthly.Right=407\r\nMainWindow.Monthly.Bottom=309\r\n");
  EXPECT_EQ(Make()->State().mainWindow.monthly.bounds, (TBounds{760, 370, 1160, 670}));
}

TEST_F(DefaultsTest, DesignFontSuppliesTheFontDefaults)
{
  TSettingsEnvironment env = Env();
  env.designFont = TFontSpec{.name = QStringLiteral("Cantarell"),
                             .size = 11,
                             .style = fsItalic,
                             .charset = 0,
                             .color = Rgb(1, 2, 3)};
  EXPECT_EQ(Make(env)->Program().font, env.designFont);

  // A present key overrides its part only.
  PutIni("[Program]\r\nFont.Size=14\r\n");
  TFontSpec expected = env.designFont;
  expected.size = 14;
  EXPECT_EQ(Make(env)->Program().font, expected);
}

TEST_F(DefaultsTest, FirstSaveCreatesTheWholeFile)
{
  auto s = Make();
  ASSERT_TRUE(s->Save(false));
  EXPECT_TRUE(m_messages.empty());
  const QByteArray bytes = IniBytes();
  EXPECT_FALSE(HasUtf8Bom(bytes)); // a file that was not UTF-8 declares it instead
  const TIniFile ini = SavedIni();
  EXPECT_EQ(ini.ReadString(u"FileInfo", u"Encoding"), u"UTF-8");
  EXPECT_TRUE(IsUtf8File(IniPath(), QStringLiteral("FileInfo")));
  EXPECT_EQ(ini.ReadString(u"State", u"FirstRun"), u"0");
  for (const char* section : {"Program",
                              "FileInfo",
                              "CalendarParameters",
                              "CalendarGridParameters",
                              "EventListParameters",
                              "Limitations",
                              "PopupWindow",
                              "EventListParameters.PopupWindow",
                              "Limitations.PopupWindow",
                              "YearPanelParameters",
                              "StatusBarParameters",
                              "FontScheme",
                              "Priorities",
                              "DatesSets",
                              "Plugins",
                              "Export",
                              "Formats",
                              "SettingsPanelParameters",
                              "State",
                              "CelebrationFormats",
                              "EditEventDialogParameters",
                              "MoveWeekendParemeters",
                              "MoveWeekend"})
    EXPECT_TRUE(ini.SectionExists(QString::fromLatin1(section))) << section;
  // Spot checks of the value forms.
  EXPECT_EQ(ini.ReadString(u"CalendarParameters", u"Holidays"), u"0000011");
  EXPECT_EQ(ini.ReadString(u"PopupWindow", u"StickPosition"), u"0101");
  EXPECT_EQ(ini.ReadString(u"Limitations", u"Format"), u"11111111");
  EXPECT_EQ(ini.ReadString(u"Priorities", u"CalendarFont"), u"0123456789");
  EXPECT_EQ(ini.ReadString(u"Program", u"Font.Style"), u"0000");
  EXPECT_EQ(ini.ReadString(u"Program", u"Font.Name"), u"Tahoma");
  EXPECT_EQ(ini.ReadString(u"MoveWeekend", u"Count"), u"0");
  EXPECT_EQ(ini.ReadString(u"CelebrationFormats", u"Count"), u"0");
  EXPECT_EQ(ini.ReadString(u"State", u"MainWindow.Right"), u"1210");
  EXPECT_EQ(ini.ReadString(u"State", u"PopupWindow.Bottom"), u"230");

  // Loading it again: no longer the first run, everything else as before.
  s.reset();
  const auto again = Make();
  EXPECT_FALSE(again->State().firstRun);
  EXPECT_EQ(again->Calendar(), TCalendarParameters{});
}

TEST_F(DefaultsTest, DestructionSavesEverythingByDefault)
{
  {
    auto s = Make();
    s->Calendar().monthsInCol = 4;
  }
  EXPECT_EQ(SavedIni().ReadInteger(u"CalendarParameters", u"MonthsInCol", 0), 4);
  EXPECT_EQ(SavedIni().ReadString(u"FileInfo", u"Encoding"), u"UTF-8");
}

TEST_F(DefaultsTest, UnreadableFileIsReportedAndDefaultsStay)
{
  ASSERT_TRUE(QDir().mkpath(IniPath())); // a folder where the file should be
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  const auto s = Make(env);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0].section, u"Messages");
  EXPECT_EQ(m_messages[0].key, u"33");
  EXPECT_EQ(m_messages[0].defaultText, QStringLiteral("Could not access to the file \u201C%0\u201D."));
  EXPECT_EQ(m_messages[0].args, QStringList{IniPath()});
  EXPECT_TRUE(s->NoWritePermission()); // a folder cannot be opened for appending
  EXPECT_EQ(s->Calendar(), TCalendarParameters{});
  EXPECT_TRUE(s->State().firstRun);
}

} // namespace
} // namespace orv::test
