// The main window as the user meets it: start-up without settings, navigation
// with the year-panel buttons and Go to year, view modes with their own window,
// the splitters, the visibility toggles, a new day, and the settings written on exit.

#include "mainwindow_fixture.h"

#include "engine/eventscontainer.h"
#include "list/eventsgrid.h"
#include "mainwin/gotoyeardialog.h"
#include "mainwin/progresswindow.h"
#include "mainwin/splitterbar.h"
#include "platform/gui/drawgrid.h"
#include "settings/fontscheme.h"
#include "settings/language.h"
#include "settings/languagelist.h"
#include "views/calendargrid.h"
#include "views/calendarhint.h"
#include "views/gridcell.h"
#include "views/monthgrid.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace orv::test {
namespace {

using namespace std::chrono_literals;

TEST_F(MainWindowTest, StartsWithoutSettingsOnTheCurrentYearWithTheFactoryTheme)
{
  TfmMain& window = OpenShown(QDate(2024, 3, 5));
  EXPECT_EQ(Shown().first, 2024);
  EXPECT_EQ(window.Settings().Today(), EncodeDate(2024, 3, 5));
  EXPECT_EQ(Control<QLabel>(window, "pnYear")->text(), "2024");
  ASSERT_NE(window.CalendarView(), nullptr);
  EXPECT_EQ(window.CalendarView()->Year(), 2024);
  EXPECT_EQ(window.CalendarView()->ViewMode(), vmYearly);
  EXPECT_EQ(window.Settings().SchemeElements(), BuiltInSchemeElements());
  EXPECT_EQ(window.windowTitle().left(8), "Orvanta ");
  // There are no date sets: the dates list holds today alone.
  ASSERT_NE(window.DatesList(), nullptr);
  ASSERT_EQ(window.DatesList()->EventRowCount(), 1);
  EXPECT_EQ(window.DatesList()->RowDate(0), EncodeDate(2024, 3, 5));
  EXPECT_TRUE(m_shownMessages.empty());
}

TEST_F(MainWindowTest, SettingsWrittenOnExitLoadBackToTheSameState)
{
  TfmMain& window = OpenShown();
  window.setGeometry(120, 90, 1100, 760);
  window.TogglePanel(TMainPanel::StatusBar);
  const TSettings& s = window.Settings();
  window.close();
  const TProgram program = s.Program();
  const TCalendarGridParameters grid = s.CalendarGrid();
  const TEventListParameters list = s.EventList();
  const TYearPanelParameters yearPanel = s.YearPanel();
  const TStatusBarParameters statusBar = s.StatusBar();
  const TSettingsPanelParameters settingsPanel = s.SettingsPanel();
  const TState state = s.State();
  const std::vector<TKzlFont> scheme = s.SchemeElements();
  EXPECT_FALSE(state.firstRun);
  EXPECT_EQ(state.mainWindow.yearly.bounds, (TBounds{120, 90, 1220, 850}));
  EXPECT_FALSE(statusBar.visible.yearly);
  m_window.reset(); // the settings save themselves as the window goes

  ASSERT_FALSE(IniBytes().isEmpty());
  const auto loaded = Make(WindowSettingsEnv());
  EXPECT_EQ(loaded->Program(), program);
  EXPECT_EQ(loaded->CalendarGrid(), grid);
  EXPECT_EQ(loaded->EventList(), list);
  EXPECT_EQ(loaded->YearPanel(), yearPanel);
  EXPECT_EQ(loaded->StatusBar(), statusBar);
  EXPECT_EQ(loaded->SettingsPanel(), settingsPanel);
  EXPECT_EQ(loaded->State(), state);
  EXPECT_EQ(loaded->SchemeElements(), scheme);

  // And the next start comes up in that state.
  TfmMain& again = OpenShown();
  EXPECT_FALSE(again.Settings().StatusBar().Visible());
  EXPECT_FALSE(again.statusBar()->isVisible());
}

struct TNavigationCase {
  const char* name;
  int viewMode;
  int year, month; // shown before
  const char* button;
  int expectedYear, expectedMonth;
};

class NavigationButtons : public MainWindowTest, public ::testing::WithParamInterface<TNavigationCase> {};

TEST_P(NavigationButtons, MoveOrRefuse)
{
  const TNavigationCase& c = GetParam();
  TfmMain& window = OpenShown();
  window.SwitchViewMode(c.viewMode);
  if (!window.Settings().YearPanel().Visible()) // hidden in the monthly view by default
    window.TogglePanel(TMainPanel::YearPanel);
  window.Navigator().GoToYearMonth(c.year, c.month, TRefreshMode::RecomputeAll);
  ASSERT_EQ(Shown(), std::make_pair(c.year, c.month));
  QToolButton* button = Button(c.button);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  button->click();
  EXPECT_EQ(Shown(), std::make_pair(c.expectedYear, c.expectedMonth));
  EXPECT_EQ(window.CalendarView()->Year(), c.expectedYear);
  EXPECT_EQ(Control<QLabel>(window, "pnYear")->text(), QString::number(c.expectedYear));
  EXPECT_FALSE(window.Dialogs().goToYear->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, NavigationButtons,
    ::testing::Values(
        TNavigationCase{"YearForward", vmYearly, 2024, 3, "bbtYearNext", 2025, 3},
        TNavigationCase{"YearBack", vmYearly, 2024, 3, "bbtYearPrev", 2023, 3},
        TNavigationCase{"MonthForwardOverNewYear", vmMonthly, 2024, 12, "bbtMonthNext", 2025, 1},
        TNavigationCase{"MonthBackOverNewYear", vmMonthly, 2025, 1, "bbtMonthPrev", 2024, 12},
        TNavigationCase{"MonthBackFromJanuaryOfYearOneIsRefused", vmMonthly, 1, 1, "bbtMonthPrev", 1, 1},
        TNavigationCase{"MonthForwardFromDecember9999IsRefused", vmMonthly, 9999, 12, "bbtMonthNext", 9999,
                        12},
        TNavigationCase{"TodayButtonInTheMonthlyView", vmMonthly, 1990, 7, "bbtYearMonthCurrent", 2024, 3}),
    [](const ::testing::TestParamInfo<TNavigationCase>& p) { return std::string(p.param.name); });

TEST_F(MainWindowTest, MonthButtonsOnlyInTheMonthlyViewAndNarrower)
{
  TfmMain& window = OpenShown();
  EXPECT_FALSE(Button("bbtMonthPrev")->isVisible());
  EXPECT_FALSE(Button("bbtMonthNext")->isVisible());
  EXPECT_EQ(Button("bbtYearNext")->width(), 48);
  EXPECT_EQ(Button("bbtYearMonthCurrent")->toolTip(), "Current year");
  window.SwitchViewMode(vmMonthly);
  ASSERT_FALSE(window.Settings().YearPanel().Visible()); // the monthly view's default
  window.TogglePanel(TMainPanel::YearPanel);
  EXPECT_TRUE(Button("bbtMonthPrev")->isVisible());
  EXPECT_EQ(Button("bbtYearNext")->width(), 28);
  EXPECT_EQ(Button("bbtYearMonthCurrent")->toolTip(), "Current month");
  EXPECT_EQ(Button("bbtYearNext")->height(), Control<QLabel>(window, "pnYear")->height());
}

TEST_F(MainWindowTest, YearForwardFrom9999OpensGoToYearAndCancelChangesNothing)
{
  TfmMain& window = OpenShown();
  window.Navigator().GoToYearMonth(9999, 3, TRefreshMode::RecomputeAll);
  TfmGoToYear& dialog = *window.Dialogs().goToYear;
  QString preset;
  WhenShown(dialog, [&] {
    preset = Control<QLineEdit>(dialog, "edTargetYear")->text();
    dialog.reject();
  });
  Button("bbtYearNext")->click();
  EXPECT_EQ(preset, "9999");
  EXPECT_EQ(Shown(), std::make_pair(9999, 3));
  EXPECT_EQ(window.CalendarView()->Year(), 9999);

  // Asked for directly, the answer of a cancelled Go to year is 0.
  WhenShown(dialog, [&] { dialog.reject(); });
  EXPECT_EQ(window.Navigator().GoToYearMonth(0, 1, TRefreshMode::CurrentWay), 0);
  EXPECT_EQ(Shown(), std::make_pair(9999, 3));
}

TEST_F(MainWindowTest, YearBackFromYearOneGoesWhereGoToYearSays)
{
  TfmMain& window = OpenShown();
  window.Navigator().GoToYearMonth(1, 1, TRefreshMode::RecomputeAll);
  TfmGoToYear& dialog = *window.Dialogs().goToYear;
  WhenShown(dialog, [&] {
    auto* edit = Control<QLineEdit>(dialog, "edTargetYear");
    edit->selectAll();
    QTest::keyClicks(edit, "2030");
    dialog.accept();
  });
  Button("bbtYearPrev")->click();
  EXPECT_EQ(Shown().first, 2030);
  EXPECT_EQ(window.CalendarView()->Year(), 2030);
}

TEST_F(MainWindowTest, EachViewModeRestoresItsOwnWindowPanelsAndCells)
{
  TfmMain& window = OpenShown();
  TSettings& s = window.Settings();
  window.setGeometry(100, 80, 1200, 800);
  window.TogglePanel(TMainPanel::DatesList); // hidden in the yearly view only
  ASSERT_FALSE(s.EventList().visible.yearly);
  s.CalendarGrid().cellsSizeAutoFit = false;
  s.CalendarGrid().colWidth.yearly = 27;

  window.SwitchViewMode(vmMonthly);
  EXPECT_EQ(window.CalendarView()->ViewMode(), vmMonthly);
  EXPECT_EQ(s.State().mainWindow.yearly.bounds, (TBounds{100, 80, 1300, 880}));
  window.setGeometry(300, 200, 900, 600);
  s.CalendarGrid().colWidth.monthly = 61;
  const bool monthlyYearPanel = s.YearPanel().visible.monthly;
  window.TogglePanel(TMainPanel::YearPanel);

  window.SwitchViewMode(vmYearly);
  EXPECT_EQ(window.geometry(), QRect(100, 80, 1200, 800));
  EXPECT_FALSE(Control<QWidget>(window, "pnLoadingEvents")->isVisible());
  EXPECT_EQ(window.dgrCalendarGrid().DefaultColWidth(), 27);
  EXPECT_EQ(s.YearPanel().visible.monthly, !monthlyYearPanel);

  window.SwitchViewMode(vmMonthly);
  EXPECT_EQ(window.geometry(), QRect(300, 200, 900, 600));
  EXPECT_EQ(Control<QWidget>(window, "pnYearParent")->isVisible(), !monthlyYearPanel);
  EXPECT_EQ(window.dgrCalendarGrid().DefaultColWidth(), 61);
  EXPECT_TRUE(window.findChild<QAction*>("miViewModeMonthly")->isChecked());
  EXPECT_FALSE(window.findChild<QAction*>("miViewModeYearly")->isChecked());
}

TEST_F(MainWindowTest, SwitchingViewModesKeepsTheSelectedRange)
{
  TfmMain& window = OpenShown();
  window.CalendarView()->SetRangeEnd(EncodeDate(2024, 3, 4), true);
  window.CalendarView()->SetRangeEnd(EncodeDate(2024, 3, 9), false);
  window.SwitchViewMode(vmMonthly);
  ASSERT_TRUE(window.CalendarView()->RangeShown());
  EXPECT_EQ(window.CalendarView()->RangeStart(), EncodeDate(2024, 3, 4));
  EXPECT_EQ(window.CalendarView()->RangeEnd(), EncodeDate(2024, 3, 9));
}

TEST_F(MainWindowTest, ListSplitterDragResizesTheListWithinItsBand)
{
  TfmMain& window = OpenShown();
  TSettings& s = window.Settings();
  auto* splitter = Control<TSplitterBar>(window, "pnSplitEvents");
  auto* list = Control<QWidget>(window, "pnLoadingEvents");
  const int before = s.EventList().Height();
  DragSplitter(splitter, -40);
  EXPECT_EQ(s.EventList().Height(), before + 40);
  EXPECT_EQ(list->height(), before + 40 + TSplitterBar::kHeight);

  // Far below the window: the list keeps one row.
  DragSplitter(splitter, 5000);
  EXPECT_EQ(s.EventList().Height(), s.EventList().rowHeight + s.EventList().gridWidth);
}

TEST_F(MainWindowTest, YearSplitterStaysWithinZeroToHundredPixels)
{
  TfmMain& window = OpenShown();
  TSettings& s = window.Settings();
  auto* splitter = Control<TSplitterBar>(window, "pnSplitYear");
  DragSplitter(splitter, 400);
  EXPECT_EQ(s.YearPanel().Height(), 100);
  DragSplitter(splitter, -400);
  EXPECT_EQ(s.YearPanel().Height(), 0);
  EXPECT_EQ(Control<QWidget>(window, "pnYearParent")->height(), TSplitterBar::kHeight);
}

TEST_F(MainWindowTest, TogglesFollowTheMenuAndGiveTheCalendarTheRoom)
{
  TfmMain& window = OpenShown();
  auto* list = Control<QWidget>(window, "pnLoadingEvents");
  auto* menuItem = window.findChild<QAction*>("miEventsListVisible");
  ASSERT_TRUE(list->isVisible());
  ASSERT_TRUE(menuItem->isChecked());
  const int calendarHeight = window.dgrCalendarGrid().height();
  menuItem->trigger();
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(menuItem->isChecked());
  EXPECT_FALSE(window.Settings().EventList().visible.yearly);
  EXPECT_GT(window.dgrCalendarGrid().height(), calendarHeight);

  auto* settingsPanel = Control<QWidget>(window, "pnSettings");
  const bool panelShown = settingsPanel->isVisible();
  window.TogglePanel(TMainPanel::SettingsPanel);
  EXPECT_NE(settingsPanel->isVisible(), panelShown);
  EXPECT_EQ(window.findChild<QAction*>("miSettingsPanelVisible")->isChecked(), !panelShown);
}

TEST_F(MainWindowTest, NewDayMovesTheCalendarToTheNewYear)
{
  TfmMain& window = OpenShown(QDate(2024, 12, 31));
  ASSERT_EQ(Shown().first, 2024);
  SetDate(QDate(2025, 1, 1));
  // A deadline, not a speed check: on a loaded machine the watcher's notice and the
  // recomputation may take a while.
  for (int i = 0; i < 2000 && Shown().first != 2025; ++i)
    QTest::qWait(10);
  EXPECT_EQ(Shown(), std::make_pair(2025, 1));
  EXPECT_EQ(window.Settings().Today(), EncodeDate(2025, 1, 1));
  EXPECT_EQ(window.CalendarView()->Year(), 2025);
}

TEST_F(MainWindowTest, KeysOfTheFormNavigateAndSwitch)
{
  TfmMain& window = OpenShown();
  QApplication::setActiveWindow(&window);
  window.dgrCalendarGrid().setFocus();
  ASSERT_TRUE(window.dgrCalendarGrid().hasFocus());
  KeyClick(&window.dgrCalendarGrid(), Qt::Key_PageDown);
  EXPECT_EQ(Shown().first, 2025);
  KeyClick(&window.dgrCalendarGrid(), Qt::Key_Home);
  EXPECT_EQ(Shown().first, 2024);
  KeyClick(&window.dgrCalendarGrid(), Qt::Key_V);
  EXPECT_EQ(window.Settings().ViewMode(), vmMonthly);
  window.dgrCalendarGrid().setFocus();
  KeyClick(&window.dgrCalendarGrid(), Qt::Key_PageUp);
  EXPECT_EQ(Shown(), std::make_pair(2024, 2));
}

TEST_F(MainWindowTest, LanguageChangeReappliesTheTexts)
{
  TfmMain& window = OpenShown();
  const auto info = ReadLanguageInfo(PutLanguageFile(
      Root() + QStringLiteral("/lang"), "[Navigation]\r\n2=Forward a year\r\n[Options]\r\n1_12=Look\r\n"));
  ASSERT_TRUE(info.has_value());
  ASSERT_TRUE(window.Language().LoadLanguage(info));
  window.Retranslate();
  EXPECT_EQ(Button("bbtYearNext")->toolTip(), "Forward a year");
  EXPECT_EQ(Control<QListWidget>(window, "lbxPoints")->item(0)->text(), "Look");
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(MainWindowTest, RangeStepIntoTheNextYearMovesTheViewThere)
{
  TfmMain& window = OpenShown();
  const auto pos = window.CalendarView()->PositionOfDate(EncodeDate(2024, 2, 29));
  ASSERT_TRUE(pos.has_value());
  window.dgrCalendarGrid().MoveCursor(pos->col, pos->row);
  KeyClick(&window.dgrCalendarGrid(), Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(Shown().first, 2025);
  EXPECT_EQ(window.CalendarView()->Year(), 2025);
  ASSERT_TRUE(window.CalendarView()->RangeShown());
  EXPECT_EQ(window.CalendarView()->RangeStart(), EncodeDate(2024, 2, 29));
  EXPECT_EQ(window.CalendarView()->RangeEnd(), EncodeDate(2025, 2, 28));
  // Both years are kept: the selection's statistics need the days of each.
  const auto kept = [&window](TDateTime date) {
    const auto& ranges = window.Events().Ranges();
    return std::any_of(ranges.begin(), ranges.end(),
                       [date](const TDateRange& r) { return r.Contains(date); });
  };
  EXPECT_TRUE(kept(EncodeDate(2024, 3, 5)));
  EXPECT_TRUE(kept(EncodeDate(2025, 2, 28)));
}

TEST_F(MainWindowTest, FirstShowFollowsTheStartPosition)
{
  {
    TfmMain& window = Open();
    ASSERT_EQ(window.Settings().Program().StartPosition(),
              TStartPosition::Centred); // the yearly view's default: centred
    window.resize(800, 600);
    ASSERT_TRUE(ShowAndWait(&window));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint((1600 - window.frameGeometry().width()) / 2,
                                                       (900 - window.frameGeometry().height()) / 2));
  }
  m_window.reset();
  TfmMain& window = Open();
  window.Settings().Program().SetStartPosition(TStartPosition::Maximised);
  ASSERT_TRUE(ShowAndWait(&window));
  EXPECT_TRUE(window.isMaximized());
}

TEST_F(MainWindowTest, DayHintAndDatesListShowTheSetsOfTheSelection)
{
  PutSelectedCommonSet("Test", "[National]\r\n01.01=New Year's Day\r\n[Other]\r\n01.01=First day\r\n");
  TfmMain& window = OpenShown();
  ASSERT_NE(window.DatesList(), nullptr);
  // 1 January's two events, then today.
  ASSERT_EQ(window.DatesList()->EventRowCount(), 3);
  EXPECT_EQ(window.DatesList()->RowText(0), "New Year's Day");
  EXPECT_EQ(window.DatesList()->RowDate(2), EncodeDate(2024, 3, 5));

  // Resting on 1 January shows the day's hint window with both events.
  const auto pos = window.CalendarView()->PositionOfDate(EncodeDate(2024, 1, 1));
  ASSERT_TRUE(pos.has_value());
  QWidget* viewport = window.dgrCalendarGrid().viewport();
  const QPoint at = window.dgrCalendarGrid().CellRect(pos->col, pos->row).center();
  MouseMove(viewport, at, Qt::NoButton);
  QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &help);
  auto* hint = window.dgrCalendarGrid().findChild<TCalendarHintWindow*>();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->Info().events.size(), 2U);
}

TEST_F(MainWindowTest, SelectionDraggedYearsAwayComputesTheNewYearWithItsOwnMovableRules)
{
  // 1 May, moved to the next Monday when it falls on a weekend; shown unmoved too.
  PutSelectedCommonSet("Moves", "[National]\r\nMDS.01.05.6.7.1.1.0=May Day\r\n");
  TfmMain& window = OpenShown();
  ASSERT_TRUE(window.Settings().StatusBar().Visible());
  // Two years on in one step, as a long drag past the edge asks: 2024..2026 is
  // computed at once, and 2026 needs its own instance of the movable rule.
  window.Navigator().GoToYearMonth(2026, 1, TRefreshMode::Add);
  ASSERT_EQ(Shown().first, 2026);
  const auto* mayDay = window.Events().EventsOf(EncodeDate(2026, 5, 1)); // a Friday: not moved
  ASSERT_NE(mayDay, nullptr);
  ASSERT_EQ(mayDay->size(), 1U);
  EXPECT_EQ(mayDay->front().text, "May Day");
  // Every year the selection spans keeps its own instance, the shown one included.
  for (const TDateTime date : {EncodeDate(2024, 5, 1), EncodeDate(2025, 5, 1)}) {
    const auto* day = window.Events().EventsOf(date);
    ASSERT_NE(day, nullptr) << DecodeDate(date).year;
    EXPECT_EQ(day->front().text, "May Day");
  }
}

TEST_F(MainWindowTest, SettingsMessageOnExitSpeaksTheUsersLanguage)
{
  PutLanguageFile(ProgramFolder() + QStringLiteral("/Language"),
                  "[Messages]\r\n18=Autostart failed (translated)\r\n");
  PutIni("[State]\r\nFirstRun=0\r\n[Program]\r\nLanguage=Test.lng\r\nAutoStart=1\r\n");
  // A file where the autostart folder should be: the entry cannot be written.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(AutostartFolder()).path()));
  WriteBytes(AutostartFolder(), "not a folder");
  TfmMain& window = OpenShown();
  ASSERT_FALSE(window.Language().IsDefaultLanguage());
  window.close();
  m_window.reset(); // the save at exit writes the entry
  ASSERT_FALSE(m_shownMessages.empty());
  EXPECT_EQ(m_shownMessages.back(), "Autostart failed (translated)");
}

TEST_F(MainWindowTest, LongComputationShowsProgressAndUnlocksAfterwards)
{
  TfmMain& window = OpenShown();
  window.Events().SetProgressDelay(std::chrono::milliseconds(0)); // every computation counts as long
  bool sawProgress = false;
  bool lockedDuring = false;
  auto* probe = new QTimer(&window);
  QObject::connect(probe, &QTimer::timeout, [&] {
    if (window.Gate().Computing()) {
      sawProgress = sawProgress || window.Dialogs().progress->isVisible();
      lockedDuring = lockedDuring || !Control<QWidget>(window, "pnYearParent")->isEnabled();
    }
  });
  probe->start(0);
  window.RefreshAll();
  probe->stop();
  EXPECT_TRUE(sawProgress);
  EXPECT_TRUE(lockedDuring);
  EXPECT_FALSE(window.Gate().Computing());
  EXPECT_FALSE(window.Dialogs().progress->isVisible());
  EXPECT_TRUE(Control<QWidget>(window, "pnYearParent")->isEnabled());
  EXPECT_TRUE(Control<QWidget>(window, "pnLoadingEvents")->isEnabled());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d,\\d\\d\\d$"))
                  .match(window.Gate().LastComputeTime())
                  .hasMatch())
      << window.Gate().LastComputeTime().toStdString();
}

TEST_F(MainWindowTest, SizeLimitsFollowTheShownPanels)
{
  TfmMain& window = OpenShown();
  const TSettings& s = window.Settings();
  const int listPart = s.EventList().rowHeight + s.EventList().gridWidth + TSplitterBar::kHeight;
  const int withList = window.minimumHeight();
  window.TogglePanel(TMainPanel::DatesList);
  EXPECT_EQ(withList - window.minimumHeight(), listPart);
  const int withPanel = window.minimumWidth();
  if (s.SettingsPanel().Visible()) {
    EXPECT_EQ(withPanel, 282 + 100);
    window.TogglePanel(TMainPanel::SettingsPanel);
    EXPECT_LT(window.minimumWidth(), withPanel);
  }
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(MainWindowTest, TheMonthlyTitleCarriesTheYearWhileTheYearPanelIsHidden)
{
  TfmMain& window = OpenShown();
  window.SwitchViewMode(vmMonthly);
  ASSERT_FALSE(window.Settings().YearPanel().Visible()); // hidden in the monthly view by default
  const auto title = [&window] { return window.CalendarView()->MonthGrid(0)->Title().Text().toStdString(); };
  EXPECT_EQ(title(), "March 2024");
  window.Navigator().GoToYearMonth(2025, 1, TRefreshMode::RecomputeAll);
  EXPECT_EQ(title(), "January 2025");

  // The year panel shows the year: the title is the month alone.
  window.TogglePanel(TMainPanel::YearPanel);
  EXPECT_EQ(title(), "January");
  window.TogglePanel(TMainPanel::YearPanel);
  EXPECT_EQ(title(), "January 2025");

  // The yearly view shows twelve titles and the year panel's year.
  window.SwitchViewMode(vmYearly);
  EXPECT_EQ(title(), "January");
}

} // namespace
} // namespace orv::test
