// Moving weekend days as a user does it: "Move weekend" on a Saturday opens the
// move window, which borrows the calendar to pick the target; "Configure..." lists
// the moves, deletes them and filters them to the current year. What OK stores is
// in the settings file at once and back after a restart.

#include "mainwindow_fixture.h"

#include "engine/dates.h"
#include "engine/displaytexts.h"
#include "mainwin/maincommands.h"
#include "mainwin/moveweekenddialog.h"
#include "mainwin/movingdaysdialog.h"
#include "mainwin/traycontroller.h"
#include "platform/gui/drawgrid.h"
#include "views/calendargrid.h"
#include "views/gridcell.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace orv::test {
namespace {

// 2024: 9 March a Saturday, 10 March a Sunday, 11 March a Monday.
const TDateTime kSaturday = EncodeDate(2024, 3, 9);
const TDateTime kSunday = EncodeDate(2024, 3, 10);
const TDateTime kMonday = EncodeDate(2024, 3, 11);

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

class WeekendDialogsTest : public MainWindowTest {
protected:
  QPoint CellCentre(TDateTime date) const
  {
    const auto pos = m_window->CalendarView()->PositionOfDate(date);
    EXPECT_TRUE(pos.has_value());
    return pos ? m_window->dgrCalendarGrid().CellRect(pos->col, pos->row).center() : QPoint();
  }

  /// Right-clicks the day and chooses "Move weekend"; returns the move window.
  TfmMoveWeekendDay& MoveWeekendFrom(TDateTime date)
  {
    QWidget* viewport = m_window->dgrCalendarGrid().viewport();
    const QPoint at = CellCentre(date);
    MousePress(viewport, Qt::RightButton, at);
    MouseRelease(viewport, Qt::RightButton, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QMenu& menu = *m_window->Menu().Menu();
    auto* item = menu.findChild<QAction*>(QStringLiteral("miMoveWeekend"));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(item && item->isEnabled());
    menu.hide();
    if (item)
      item->trigger();
    return *m_window->Dialogs().moveWeekend;
  }

  /// A left click on the calendar at `at` (of its viewport).
  void ClickCalendar(QPoint at) const
  {
    MouseClick(m_window->dgrCalendarGrid().viewport(), Qt::LeftButton, at);
  }

  /// Runs `action` in the list dialog once it is the active modal window, and
  /// closes it when `action` left it open (a failed check), so the test fails
  /// instead of waiting for ever.
  void WhenListShown(std::function<void(TfmConfigWeekendMoving&)> action)
  {
    m_listSeen = false;
    auto* timer = new QTimer(m_window.get());
    auto waits = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, m_window.get(), [this, timer, action, waits] {
      auto* dialog = qobject_cast<TfmConfigWeekendMoving*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible())
        return;
      if (QApplication::activeWindow() != dialog && ++*waits < 300)
        return;
      timer->stop();
      timer->deleteLater();
      m_listSeen = true;
      action(*dialog);
      if (dialog->isVisible())
        dialog->reject();
    });
    timer->start(10);
  }

  static QStringList Rows(const TfmConfigWeekendMoving& dialog)
  {
    QStringList rows;
    const QTreeWidget* list = Control<QTreeWidget>(dialog, "lvMovingWeekend");
    for (int i = 0; list && i < list->topLevelItemCount(); ++i)
      rows << list->topLevelItem(i)->text(0) + QStringLiteral(" > ") + list->topLevelItem(i)->text(1);
    return rows;
  }

  /// The list's text of a date: the day-of-the-week template.
  QString DateText(TDateTime date) const
  {
    return FormatDateText(m_window->Dates().Settings().texts, TDateTemplate::WithDayOfWeek, date);
  }

  QString Row(TDateTime from, TDateTime to) const
  {
    return DateText(from) + QStringLiteral(" > ") + DateText(to);
  }

  int DayType(TDateTime date) const
  {
    const auto pos = m_window->CalendarView()->PositionOfDate(date);
    return pos ? m_window->CalendarView()->CellAt(pos->col, pos->row).DayFlags() & 3 : 0;
  }

  bool m_listSeen = false;
};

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

TEST_F(WeekendDialogsTest, TheContextMenuWaitsUntilTheMoveWindowCloses)
{
  PutIni("[State]\r\nFirstRun=0\r\n");
  OpenShown(QDate(2024, 3, 5));
  TfmMoveWeekendDay& dialog = MoveWeekendFrom(kSaturday);
  QWidget* viewport = m_window->dgrCalendarGrid().viewport();
  const QPoint at = CellCentre(kMonday);
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
  QApplication::sendEvent(viewport, &event);
  EXPECT_FALSE(m_window->Menu().Menu()->isVisible());
  dialog.reject();
  QApplication::sendEvent(viewport, &event);
  EXPECT_TRUE(m_window->Menu().Menu()->isVisible()); // given back on close
  m_window->Menu().Menu()->hide();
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

/// Three moves: one of 2023, one across the new year 2024/2025 and one of June 2024,
/// stored out of order.
const char* const kThreeMoves = "[State]\r\nFirstRun=0\r\n"
                                "[MoveWeekend]\r\nCount=3\r\n0=08.06.2024.10.06.2024\r\n"
                                "1=29.12.2024.02.01.2025\r\n2=07.01.2023.09.01.2023\r\n";

TEST_F(WeekendDialogsTest, TheCurrentYearFilterListsAMoveAcrossTheNewYearInBothYears)
{
  const TDateTime jan2023 = EncodeDate(2023, 1, 7);
  const TDateTime june = EncodeDate(2024, 6, 8);
  const TDateTime december = EncodeDate(2024, 12, 29);
  for (const QDate today : {QDate(2024, 12, 30), QDate(2025, 1, 3)}) {
    SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
    PutIni(QByteArray(kThreeMoves) + "[MoveWeekendParemeters]\r\nFilterCurrentYear=1\r\n");
    OpenShown(today);
    QStringList shown;
    WhenListShown([&](TfmConfigWeekendMoving& dialog) {
      EXPECT_TRUE(Control<QCheckBox>(dialog, "chbFilterCurrentYear")->isChecked());
      shown = Rows(dialog);
      // Without the filter: all three, by their weekend day.
      Control<QCheckBox>(dialog, "chbFilterCurrentYear")->setChecked(false);
      EXPECT_EQ(Rows(dialog),
                QStringList({Row(jan2023, EncodeDate(2023, 1, 9)), Row(june, EncodeDate(2024, 6, 10)),
                             Row(december, EncodeDate(2025, 1, 2))}));
      dialog.reject();
    });
    m_window->Commands().ConfigureMoving();
    ASSERT_TRUE(m_listSeen);
    if (today.year() == 2024)
      EXPECT_EQ(shown,
                QStringList({Row(june, EncodeDate(2024, 6, 10)), Row(december, EncodeDate(2025, 1, 2))}));
    else
      EXPECT_EQ(shown, QStringList({Row(december, EncodeDate(2025, 1, 2))}));
    // Cancel keeps the filter as the user left it.
    EXPECT_FALSE(m_window->Settings().MoveWeekend().filterCurrentYear);
    EXPECT_TRUE(IniBytes().contains("FilterCurrentYear=0"));
    m_window.reset();
  }
}

TEST_F(WeekendDialogsTest, DeletingKeepsThePositionAndOnlyOkStoresIt)
{
  PutIni(kThreeMoves);
  OpenShown(QDate(2024, 3, 5));
  const TWeekendMoves stored = m_window->Settings().MoveWeekend().moves;
  ASSERT_EQ(stored.size(), 3U);

  // Cancel after deleting: nothing changes.
  WhenListShown([&](TfmConfigWeekendMoving& dialog) {
    auto* list = Control<QTreeWidget>(dialog, "lvMovingWeekend");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 0);
    Control<QPushButton>(dialog, "btDeleteMoving")->click();
    EXPECT_EQ(list->topLevelItemCount(), 2);
    dialog.reject();
  });
  m_window->Commands().ConfigureMoving();
  ASSERT_TRUE(m_listSeen);
  EXPECT_EQ(m_window->Settings().MoveWeekend().moves, stored);

  // OK after deleting the middle row and then the last: the first stays, selected.
  const TDateTime june = EncodeDate(2024, 6, 8);
  ASSERT_EQ(DayType(june), kWorkingDay);
  WhenListShown([&](TfmConfigWeekendMoving& dialog) {
    auto* list = Control<QTreeWidget>(dialog, "lvMovingWeekend");
    list->setCurrentItem(list->topLevelItem(1)); // June 2024
    Control<QPushButton>(dialog, "btDeleteMoving")->click();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 1); // the same position
    Control<QPushButton>(dialog, "btDeleteMoving")->click();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 0); // clamped to the last row
    Control<QCheckBox>(dialog, "chbShowHintInCalendar")->setChecked(false);
    Control<QPushButton>(dialog, "btOK")->click();
  });
  m_window->Commands().ConfigureMoving();
  ASSERT_TRUE(m_listSeen);
  const TWeekendMoves left = {{.from = EncodeDate(2023, 1, 7), .to = EncodeDate(2023, 1, 9)}};
  EXPECT_EQ(m_window->Settings().MoveWeekend().moves, left);
  EXPECT_FALSE(m_window->Settings().MoveWeekend().showHintInCalendar);
  EXPECT_EQ(DayType(june), kDayOff); // the Saturday is a weekend day again
  EXPECT_TRUE(IniBytes().contains("[MoveWeekend]\r\nCount=1\r\n0=07.01.2023.09.01.2023"))
      << IniBytes().data();
  EXPECT_TRUE(IniBytes().contains("ShowHintInCalendar=0"));
}

TEST_F(WeekendDialogsTest, TheCalendarPageButtonOpensTheListWithItsHelpOnF1)
{
  PutIni(kThreeMoves);
  OpenShown(QDate(2024, 3, 5));
  auto* button = Control<QPushButton>(*m_window, "btMovingWeekendDays");
  ASSERT_TRUE(button->isEnabled());
  WhenListShown([this](TfmConfigWeekendMoving& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Move weekend days");
    EXPECT_EQ(Control<QLabel>(dialog, "lbHowToAdd")->text(),
              "Weekend days can be moved via the calendar context menu");
    QTest::keyClick(Control<QTreeWidget>(dialog, "lvMovingWeekend"), Qt::Key_F1);
    ASSERT_EQ(m_openedUrls.size(), 1U);
    EXPECT_TRUE(m_openedUrls.front().toLocalFile().endsWith("/Help/English/DialogMovingWeekendDays.htm"))
        << m_openedUrls.front().toString().toStdString();
    dialog.reject();
  });
  button->click();
  EXPECT_TRUE(m_listSeen);
}

} // namespace
} // namespace orv::test
