// Moving a weekend day as a user does it: "Move weekend" on a Saturday opens the
// move window, which borrows the calendar to pick the target. What OK stores is
// in the settings file at once and back after a restart.

#include "weekenddialogs_fixture.h"

namespace orv::test {
namespace {

TEST(MoveWeekendPlace, RightOfTheMainWindowWhereThereIsRoom)
{
  const QSize dialog(360, 150);
  const QRect screen(0, 0, 1600, 900);
  struct {
    const char* name;
    QRect owner;
    std::optional<QRect> area;
    QPoint expected;
  } const cases[] = {
      {"room on the right", QRect(0, 0, 1000, 700), screen, QPoint(1000, 275)},
      {"no room: inside the right edge", QRect(100, 80, 1200, 800), screen, QPoint(940, 405)},
      {"maximised", screen, screen, QPoint(1240, 375)},
      {"owner reaching below the screen", QRect(0, 800, 1000, 700), screen, QPoint(1000, 750)},
      {"owner left of the screen", QRect(-1500, 0, 1000, 700), screen, QPoint(0, 275)},
      {"no work area known", QRect(100, 80, 1200, 800), std::nullopt, QPoint(1300, 405)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BesideOwner(c.owner, dialog, c.area), c.expected);
  }
}

TEST_F(WeekendDialogsTest, AMoveChosenOnTheCalendarIsStoredAndBackAfterARestart)
{
  PutIni("[State]\r\nFirstRun=0\r\n");
  OpenShown(QDate(2024, 3, 5));
  ASSERT_EQ(DayType(kSaturday), kDayOff);
  TfmMoveWeekendDay& dialog = MoveWeekendFrom(kSaturday);

  // Open beside the main window, which it does not block.
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(m_window->Commands().WeekendPickerActive());
  EXPECT_FALSE(m_window->CalendarView()->SelectionAllowed());
  EXPECT_FALSE(Control<QWidget>(*m_window, "pnSettings")->isEnabled());
  EXPECT_EQ(Control<QLabel>(dialog, "lbSourceDate")->text(),
            QStringLiteral("Move weekend day from “%1” to").arg(DateText(kSaturday)));
  QLabel* info = Control<QLabel>(dialog, "lbSelectDateInfo");
  QPushButton* ok = Control<QPushButton>(dialog, "btOK");
  EXPECT_EQ(info->text(), "Select a date in this window, or click it directly in the calendar");
  EXPECT_EQ(Control<QLabel>(dialog, "pnMoveToDayOfTheWeek")->text(), "Saturday");
  EXPECT_FALSE(ok->isEnabled());
  // The year has the window's focus, selected to be typed over.
  EXPECT_EQ(dialog.focusWidget(), Control<QLineEdit>(dialog, "edMoveToYear"));
  EXPECT_EQ(Control<QLineEdit>(dialog, "edMoveToYear")->selectedText(), "2024");

  // The calendar picks: Sunday is refused, Monday accepted.
  ClickCalendar(CellCentre(kSunday));
  EXPECT_EQ(dialog.Target(), kSunday);
  EXPECT_EQ(info->text(), "Weekend days can only be moved onto weekdays");
  EXPECT_FALSE(ok->isEnabled());
  ClickCalendar(CellCentre(kMonday));
  EXPECT_EQ(dialog.Target(), kMonday);
  EXPECT_EQ(Control<QLabel>(dialog, "pnMoveToDayOfTheWeek")->text(), "Monday");
  EXPECT_EQ(info->text(), "Press the button OK to apply");
  ASSERT_TRUE(ok->isEnabled());
  EXPECT_FALSE(m_window->CalendarView()->RangeShown()); // the clicks selected nothing

  ok->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(m_window->Commands().WeekendPickerActive());
  EXPECT_TRUE(m_window->CalendarView()->SelectionAllowed());
  EXPECT_TRUE(Control<QWidget>(*m_window, "pnSettings")->isEnabled());
  const TWeekendMoves expected = {{.from = kSaturday, .to = kMonday}};
  EXPECT_EQ(m_window->Settings().MoveWeekend().moves, expected);
  EXPECT_EQ(DayType(kSaturday), kWorkingDay);
  EXPECT_EQ(DayType(kMonday), kDayOff);
  // Written at once, not only at exit.
  EXPECT_TRUE(IniBytes().contains("[MoveWeekend]\r\nCount=1\r\n0=09.03.2024.11.03.2024"))
      << IniBytes().data();

  m_window.reset();
  OpenShown(QDate(2024, 3, 5));
  EXPECT_EQ(m_window->Settings().MoveWeekend().moves, expected);
  EXPECT_EQ(DayType(kMonday), kDayOff);
}

TEST_F(WeekendDialogsTest, CancelLeavesTheMovesAndTheFileAsTheyWere)
{
  PutIni("[State]\r\nFirstRun=0\r\n");
  OpenShown(QDate(2024, 3, 5));
  TfmMoveWeekendDay& dialog = MoveWeekendFrom(kSaturday);
  ClickCalendar(CellCentre(kMonday));
  ASSERT_TRUE(Control<QPushButton>(dialog, "btOK")->isEnabled());
  Control<QPushButton>(dialog, "btCancel")->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(m_window->Settings().MoveWeekend().moves.empty());
  EXPECT_EQ(DayType(kMonday), kWorkingDay);
  EXPECT_FALSE(IniBytes().contains("09.03.2024"));
  EXPECT_FALSE(m_window->Commands().WeekendPickerActive());
  EXPECT_TRUE(Control<QWidget>(*m_window, "pnSettings")->isEnabled());
}

TEST_F(WeekendDialogsTest, TheTargetFieldsRefuseSundayAndKeepTheLastDayOfAShorterMonth)
{
  PutIni("[State]\r\nFirstRun=0\r\n");
  OpenShown(QDate(2024, 3, 5));
  TfmMoveWeekendDay& dialog = MoveWeekendFrom(kSaturday);
  auto* day = Control<QComboBox>(dialog, "cbMoveToDay");
  auto* month = Control<QComboBox>(dialog, "cbMoveToMonth");
  auto* year = Control<QLineEdit>(dialog, "edMoveToYear");
  QLabel* info = Control<QLabel>(dialog, "lbSelectDateInfo");
  QPushButton* ok = Control<QPushButton>(dialog, "btOK");

  day->setCurrentIndex(9); // Sunday 10 March
  EXPECT_EQ(info->text(), "Weekend days can only be moved onto weekdays");
  EXPECT_EQ(Control<QLabel>(dialog, "pnMoveToDayOfTheWeek")->text(), "Sunday");
  EXPECT_FALSE(ok->isEnabled());

  // 31 January 2024 (a Wednesday), then February: 29 days, the 29th chosen.
  month->setCurrentIndex(0);
  day->setCurrentIndex(30);
  EXPECT_EQ(dialog.Target(), EncodeDate(2024, 1, 31));
  EXPECT_TRUE(ok->isEnabled());
  month->setCurrentIndex(1);
  EXPECT_EQ(day->count(), 29);
  EXPECT_EQ(day->currentText(), "29");
  EXPECT_EQ(dialog.Target(), EncodeDate(2024, 2, 29)); // a Thursday
  EXPECT_TRUE(ok->isEnabled());
  // 2023 has no 29 February: the 28th, a Tuesday.
  year->setText(QStringLiteral("2023"));
  EXPECT_EQ(day->count(), 28);
  EXPECT_EQ(day->currentText(), "28");
  EXPECT_EQ(Control<QLabel>(dialog, "pnMoveToDayOfTheWeek")->text(), "Tuesday");
  // Back to March: the day stays the 28th.
  month->setCurrentIndex(2);
  EXPECT_EQ(day->count(), 31);
  EXPECT_EQ(day->currentText(), "28");
  dialog.reject();
}

TEST_F(WeekendDialogsTest, AClickBesideTheDaysAsksForADateAgain)
{
  PutIni("[State]\r\nFirstRun=0\r\n");
  OpenShown(QDate(2024, 3, 5));
  TfmMoveWeekendDay& dialog = MoveWeekendFrom(kSaturday);
  ClickCalendar(CellCentre(kMonday));
  ASSERT_TRUE(Control<QPushButton>(dialog, "btOK")->isEnabled());

  // A week number (or a title) of the calendar: the first grid cell that is no day.
  const TCalendarGrid& calendar = *m_window->CalendarView();
  std::optional<QPoint> besides;
  for (int row = calendar.FirstRow(); row <= calendar.LastRow() && !besides; ++row)
    for (int col = calendar.FirstColumn(); col <= calendar.LastColumn() && !besides; ++col)
      if (!calendar.StrictDateAt(col, row))
        besides = m_window->dgrCalendarGrid().CellRect(col, row).center();
  ASSERT_TRUE(besides.has_value());
  ClickCalendar(*besides);
  EXPECT_EQ(dialog.Target(), kMonday);
  EXPECT_EQ(Control<QLabel>(dialog, "lbSelectDateInfo")->text(),
            "Select a date in this window, or click it directly in the calendar");
  EXPECT_FALSE(Control<QPushButton>(dialog, "btOK")->isEnabled());
  dialog.reject();
}

TEST_F(WeekendDialogsTest, TheMenuAndTheViewKeysWaitUntilTheMoveWindowCloses)
{
  PutIni("[State]\r\nFirstRun=0\r\n");
  OpenShown(QDate(2024, 3, 5));
  TfmMoveWeekendDay& dialog = MoveWeekendFrom(kSaturday);
  QWidget* viewport = m_window->dgrCalendarGrid().viewport();
  const QPoint at = CellCentre(kMonday);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &event);
  EXPECT_FALSE(m_window->Menu().Menu()->isVisible());
  KeyClick(&m_window->dgrCalendarGrid(), Qt::Key_2); // the monthly view
  EXPECT_EQ(m_window->Settings().ViewMode(), vmYearly);

  dialog.reject();
  QApplication::sendEvent(viewport, &event);
  EXPECT_TRUE(m_window->Menu().Menu()->isVisible()); // given back on close
  m_window->Menu().Menu()->hide();
  KeyClick(&m_window->dgrCalendarGrid(), Qt::Key_2);
  EXPECT_EQ(m_window->Settings().ViewMode(), vmMonthly);
}

TEST_F(WeekendDialogsTest, TheMoveWindowHidesAndReturnsWithTheMainWindow)
{
  PutIni("[State]\r\nFirstRun=0\r\n");
  OpenShown(QDate(2024, 3, 5));
  TfmMoveWeekendDay& dialog = MoveWeekendFrom(kSaturday);
  ClickCalendar(CellCentre(kMonday));
  m_window->Tray().HideMainToTray();
  ASSERT_FALSE(m_window->isVisible());
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.IsOpen());
  m_window->Tray().RestoreMainFromTray();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Target(), kMonday); // the choice survives
  EXPECT_TRUE(m_window->Commands().WeekendPickerActive());
  dialog.reject();
  EXPECT_FALSE(dialog.IsOpen());
  m_window->Tray().HideMainToTray();
  m_window->Tray().RestoreMainFromTray();
  EXPECT_FALSE(dialog.isVisible()); // closed stays closed
}

} // namespace
} // namespace orv::test
