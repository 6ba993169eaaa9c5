// Save, load again, same values: every group set away from its default,
// strings in several scripts, then compared group by group. Also the view mode and
// its ".Monthly" pairs.

#include "settings_fixture.h"

namespace orv::test {
namespace {

using RoundTripTest = SettingsTest;

const QString kCyrillic = QStringLiteral("\u0420\u0435\u0434\u0430\u043A\u0442\u043E\u0440");
const QString kGreek = QStringLiteral("\u03B7\u03BC\u03AD\u03C1\u03B1");
const QString kEmoji = QStringLiteral("\U0001F389");

/// Puts every stored value of every group off its default.
void ChangeEverything(TSettings& s, const QString& userFolder)
{
  s.SetViewMode(vmMonthly);

  TProgram& p = s.Program();
  p.startPosition = {0, 2}; // neither is 1, so no centring changes the rectangles
  p.font = TFontSpec{.name = QStringLiteral("DejaVu Serif"),
                     .size = 13,
                     .style = fsBold | fsStrikeOut,
                     .charset = 204,
                     .color = Rgb(10, 20, 30)};
  p.editor = QStringLiteral("/usr/bin/") + kCyrillic;
  p.onlyOneEnabled = false;
  p.hideToTray = false;
  p.closeToTray = true;
  p.autoStart = false;
  p.hideToTrayWhenAutoStart = false;
  p.alwaysOnTop = true;
  p.saveSettingsOnExit = false;
  p.language = kGreek + QStringLiteral(".lng");
  s.UpdateLanguageFileName(); // whoever changes "Language" keeps LanguageFileName in step

  TCalendarParameters& c = s.Calendar();
  c.verticalWeeks = true;
  c.showMonthNumber = true;
  c.monthsInCol = 6;
  c.weekNumerationInternal = 1;
  c.weekNumerationType = 2;
  c.firstWeekDay = 7;
  c.holidays = TWeekendSet{0b0110000}; // Friday and Saturday

  TCalendarGridParameters& g = s.CalendarGrid();
  g.colWidth = {31, 41};
  g.rowHeight = {22, 57};
  g.gridWidth = 2;
  g.cursorFollowMouse = false;
  g.cellsSizeAutoFit = false;
  g.hintDisplayType = 1;
  g.maxHintWidth = 333;

  const auto changeList = [](TEventListParameters& l, int seed) {
    l.visible = {false, true};
    l.height = {150 + seed, 70 + seed};
    l.rowHeight = 18 + seed;
    l.dateColWidth = 90 + seed;
    l.gridWidth = 1;
    l.dateColWidthAutoFit = false;
    l.limitDatesCount = true;
    l.limitBefore = 3 + seed;
    l.limitAfter = 30 + seed;
  };
  changeList(s.EventList(), 0);
  changeList(s.PopupWindow().list, 5);

  TPopupWindowParameters& w = s.PopupWindow();
  w.displayMode = 2;
  w.displayOnSystemStartup = false;
  w.startupHideType = 1;
  w.startupSecondsToHide = 15;
  w.position = 3;
  w.stickPosition = std::bitset<4>{0b0101}; // left and top
  w.borderEnabled = false;
  w.transparentEnabled = false;
  w.transparentValue = 100;
  w.slowDisplay = false;

  s.YearPanel().visible = {false, true};
  s.YearPanel().height = {44, 66};
  s.StatusBar().visible = {false, true};
  s.SettingsPanel().visible = {false, true};
  s.SettingsPanel().page = 7;

  s.MoveWeekend() = TMoveWeekendParameters{.filterCurrentYear = true,
                                           .showInDatesList = false,
                                           .showHintInCalendar = false,
                                           .moves = {{EncodeDate(2016, 3, 5), EncodeDate(2016, 3, 7)},
                                                     {EncodeDate(9999, 12, 25), EncodeDate(9999, 12, 31)}}};

  s.Limitations().list = std::bitset<8>{0b10101010};
  s.Limitations().marker = std::bitset<8>{0b01010101};
  s.Limitations().format = std::bitset<10>{0x3F0}; // bits 8 and 9 stay on

  s.FontScheme() = TFontScheme{.saveFile = QStringLiteral("/tmp/") + kEmoji + QStringLiteral(".sch"),
                               .loadFile = QStringLiteral("/tmp/load.sch"),
                               .saveBeforeLoad = false,
                               .elementItemIndex = 40};
  s.Priorities() = TPriorities{.common = {7, 6, 5, 4, 3, 2, 1, 0},
                               .calendarFont = {9, 0, 8, 1, 7, 2, 6, 3, 5, 4},
                               .calendarBackground = {1, 2, 3, -1, -1, -1, -1, -1, -1, -1}};

  s.DatesSets() = TDatesSetsParameters{.commonItemIndex = 2,
                                       .personalItemIndex = 1,
                                       .extendedItemIndex = 3,
                                       .locationItemIndex = dlUserDefined};
  s.SetUserDefinedFolder(userFolder);
  s.Plugins().ovdItemIndex = 4;

  s.Export() = TExport{.excelDatesAsComments = false,
                       .excelInvisible = true,
                       .saveFileCalendar = QStringLiteral("/tmp/calendar ") + kGreek + QStringLiteral(".bmp"),
                       .saveFileEvents = QStringLiteral("/tmp/events.rtf"),
                       .saveSelectedEventsOnly = true};

  s.DateFormats() = TDateFormats{.common = QStringLiteral("%D.%M.%Y"),
                                 .eventsList = QStringLiteral("%d %L"),
                                 .shortFormat = QStringLiteral("%D/%M"),
                                 .withDayOfWeek = QStringLiteral("%W, %r"),
                                 .useRegionWeekDay = true,
                                 .useRegionMonth = true};
  s.PeriodicalDateFormats() = TPeriodicalDateFormats{.common = QStringLiteral("%N %X"),
                                                     .reverse = QStringLiteral("%N -%X"),
                                                     .first = QStringLiteral("%N from %B"),
                                                     .last = kCyrillic + QStringLiteral(" %D")};
  s.StatusBarFormats().selection = QStringLiteral("%1 = %2 ") + kEmoji;
  s.EditEventDialog().useEnterToTab = false;
  s.CelebrationFormats().formats = {{5, QStringLiteral("%N: %A")}, {2, kGreek + QStringLiteral(" %Y")}};

  s.SelectedSets(TSetType::Common) = QStringList{"Ukraine.cdt", kCyrillic + ".cdt"};
  s.SelectedSets(TSetType::Personal) = QStringList{"Family.pdt"};
  s.SelectedSets(TSetType::Extended) = QStringList{"Moon.edt", "Sun.edt"};
  s.SelectedPlugins() = QStringList{"/opt/orvanta/Plugins/moon/moon.ovd"};

  TState& st = s.State();
  st.editDatesSetCol0Width = 123;
  st.mainWindow.yearly =
      TWindowPlace{.bounds = {10, 20, 1010, 720}, .maximized = true, .leftCol = 3, .topRow = 4};
  st.mainWindow.monthly =
      TWindowPlace{.bounds = {30, 40, 530, 440}, .maximized = false, .leftCol = 1, .topRow = 2};
  st.popupWidth = 500;
  st.popupHeight = 260;
  st.popupWindow = {100, 200, 600, 480};
  st.popupLastShownHeight = 280; // "PopupWindow.Bottom" is written as Top + this
  st.lastPersonalSetName = kCyrillic + QStringLiteral(".pdt");
}

TEST_F(RoundTripTest, EveryGroupReadsBackAsSaved)
{
  const QString userFolder = Root() + "/own dates/";
  ASSERT_TRUE(QDir().mkpath(userFolder));
  TSettingsEnvironment env = Env();
  env.syncAutostartEntry = false;
  env.saveAtExit = false;

  TSettings saved(ExePath(), env);
  ChangeEverything(saved, userFolder);
  ASSERT_TRUE(saved.Save(false));
  EXPECT_TRUE(m_messages.empty());

  const TSettings loaded(ExePath(), env);
  EXPECT_EQ(loaded.ViewMode(), vmMonthly);
  EXPECT_EQ(loaded.Program(), saved.Program());
  EXPECT_EQ(loaded.Calendar(), saved.Calendar());
  EXPECT_EQ(loaded.CalendarGrid(), saved.CalendarGrid());
  EXPECT_EQ(loaded.EventList(), saved.EventList());
  EXPECT_EQ(loaded.PopupWindow(), saved.PopupWindow());
  EXPECT_EQ(loaded.YearPanel(), saved.YearPanel());
  EXPECT_EQ(loaded.StatusBar(), saved.StatusBar());
  EXPECT_EQ(loaded.SettingsPanel(), saved.SettingsPanel());
  EXPECT_EQ(loaded.MoveWeekend(), saved.MoveWeekend());
  EXPECT_EQ(loaded.Limitations(), saved.Limitations());
  EXPECT_EQ(loaded.FontScheme(), saved.FontScheme());
  EXPECT_EQ(loaded.Priorities(), saved.Priorities());
  EXPECT_EQ(loaded.DatesSets(), saved.DatesSets());
  EXPECT_EQ(loaded.Plugins(), saved.Plugins());
  EXPECT_EQ(loaded.Export(), saved.Export());
  EXPECT_EQ(loaded.DateFormats(), saved.DateFormats());
  EXPECT_EQ(loaded.PeriodicalDateFormats(), saved.PeriodicalDateFormats());
  EXPECT_EQ(loaded.StatusBarFormats(), saved.StatusBarFormats());
  EXPECT_EQ(loaded.EditEventDialog(), saved.EditEventDialog());
  for (const TSetType type : {TSetType::Common, TSetType::Personal, TSetType::Extended})
    EXPECT_EQ(loaded.SelectedSets(type), saved.SelectedSets(type));
  EXPECT_EQ(loaded.SelectedPlugins(), saved.SelectedPlugins());
  EXPECT_EQ(loaded.Files(), saved.Files());
  EXPECT_EQ(loaded.Files().datesFolder, userFolder);

  ASSERT_EQ(loaded.CelebrationFormats().formats.size(), saved.CelebrationFormats().formats.size());
  for (std::size_t i = 0; i < saved.CelebrationFormats().formats.size(); ++i) {
    EXPECT_EQ(loaded.CelebrationFormats().formats[i].number, saved.CelebrationFormats().formats[i].number);
    EXPECT_EQ(loaded.CelebrationFormats().formats[i].format, saved.CelebrationFormats().formats[i].format);
  }

  // State: the first run is over, and the popup's bottom comes back as Top + the
  // height it was last shown with; everything else as saved.
  TState expected = saved.State();
  expected.firstRun = false;
  expected.popupWindow.bottom = expected.popupWindow.top + expected.popupLastShownHeight;
  EXPECT_EQ(loaded.State(), expected);

  // A second save of what was loaded writes the same file, now with the UTF-8 mark
  // (the first save declared the encoding of a file that had none).
  const QByteArray first = IniBytes();
  ASSERT_FALSE(HasUtf8Bom(first));
  TSettings again(ExePath(), env);
  ASSERT_TRUE(again.Save(false));
  EXPECT_EQ(IniBytes(), QByteArray(kUtf8Bom) + first);
}

TEST_F(RoundTripTest, ViewModeSwapsEveryMonthlyPair)
{
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  TSettings s(ExePath(), env);
  s.CalendarGrid().colWidth = {24, 60};
  s.YearPanel().height = {50, 80};
  s.EventList().visible = {true, false};
  s.Program().startPosition = {1, 0};
  s.State().mainWindow.yearly.leftCol = 5;

  EXPECT_EQ(s.CalendarGrid().ColWidth(), 24);
  EXPECT_EQ(s.YearPanel().Height(), 50);
  EXPECT_TRUE(s.EventList().Visible());
  EXPECT_EQ(s.Program().StartPosition(), TStartPosition::Centred);
  EXPECT_EQ(s.State().MainWindow().leftCol, 5);

  s.SetViewMode(vmMonthly);
  for (const int copy :
       {s.Program().viewMode, s.State().viewMode, s.CalendarGrid().viewMode, s.YearPanel().viewMode,
        s.StatusBar().viewMode, s.SettingsPanel().viewMode, s.EventList().viewMode})
    EXPECT_EQ(copy, vmMonthly);
  EXPECT_EQ(s.PopupWindow().list.viewMode, vmYearly); // the popup's list has no monthly view
  EXPECT_EQ(s.CalendarGrid().ColWidth(), 60);
  EXPECT_EQ(s.YearPanel().Height(), 80);
  EXPECT_FALSE(s.EventList().Visible());
  EXPECT_EQ(s.Program().StartPosition(), TStartPosition::Saved);
  EXPECT_EQ(s.State().MainWindow().leftCol, 0);

  s.CalendarGrid().SetRowHeight(33);
  EXPECT_EQ(s.CalendarGrid().rowHeight, (TViewPair<int>{20, 33}));
  s.SetViewMode(5); // not a view mode: yearly
  EXPECT_EQ(s.ViewMode(), vmYearly);
  EXPECT_EQ(s.CalendarGrid().RowHeight(), 20);
}

TEST_F(RoundTripTest, StoredViewModeIsPropagatedOnLoad)
{
  PutIni("[CalendarGridParameters]\nViewMode=1\nColWidth=24\nColWidth.Monthly=70\n"
         "[YearPanelParameters]\nVisible=1\nVisible.Monthly=0\n");
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  const TSettings s(ExePath(), env);
  EXPECT_EQ(s.ViewMode(), vmMonthly);
  EXPECT_EQ(s.CalendarGrid().ColWidth(), 70);
  EXPECT_FALSE(s.YearPanel().Visible());
}

} // namespace
} // namespace orv::test
