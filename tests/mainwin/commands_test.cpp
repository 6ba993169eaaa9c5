// The main window's context menu and the commands behind it: which items a place
// and a day offer, and what setting the date, selecting, aborting a weekend move,
// copying and finding do.

#include "mainwindow_fixture.h"

#include "engine/eventkinds.h"
#include "engine/eventscontainer.h"
#include "engine/weekend.h"
#include "list/eventsgrid.h"
#include "mainwin/finddialog.h"
#include "mainwin/maincommands.h"
#include "mainwin/selecttodialog.h"
#include "platform/gui/drawgrid.h"
#include "views/calendargrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// --- The offering rules, on the menu alone -------------------------------------------------

struct TOffered {
  bool adds;         // the three add items and the day commands are shown
  bool editExisting; // "Edit personal events/notes" is shown
  bool weekendMenu;  // "Move weekend days" is shown
  bool moveEnabled;  // "Move weekend" is enabled
  bool abortEnabled; // "Abort moving" is enabled
  bool copyVisible;  // the two copy items are shown
  bool copyEnabled;  // ... and enabled
  bool editFromList; // "Edit" of the dates list is shown
};

struct TOfferCase {
  const char* name;
  TMenuContext context;
  TOffered offered;
};

TMenuDay Day(bool dayOff, bool weekendWeekday, bool personalOrNote = false)
{
  return TMenuDay{.date = EncodeDate(2024, 3, 11),
                  .dayOff = dayOff,
                  .weekendWeekday = weekendWeekday,
                  .personalOrNote = personalOrNote};
}

TEST(MainMenuOffer, ItemsFollowThePlaceAndTheDay)
{
  QWidget owner;
  TMainMenu menu(&owner, {.run = [](TMenuCommand) {}, .available = {}});
  const TOfferCase cases[] = {
      {"working weekday",
       {TMenuOwner::Calendar, Day(false, false)},
       {true, false, true, false, false, false, false, false}},
      {"weekend day",
       {TMenuOwner::Calendar, Day(true, true)},
       {true, false, true, true, false, false, false, false}},
      {"weekday made a day off",
       {TMenuOwner::Calendar, Day(true, false)},
       {true, false, true, false, true, false, false, false}},
      {"weekend day made a working day",
       {TMenuOwner::Calendar, Day(false, true)},
       {true, false, true, false, true, false, false, false}},
      {"day with a note",
       {TMenuOwner::Calendar, Day(false, false, true)},
       {true, true, true, false, false, false, false, false}},
      {"calendar title cell",
       {TMenuOwner::Calendar, std::nullopt},
       {false, false, true, false, false, false, false, false}},
      {"empty dates list",
       {TMenuOwner::DatesList, std::nullopt, false, true},
       {false, false, false, false, false, true, false, false}},
      {"list on a personal event",
       {TMenuOwner::DatesList, std::nullopt, true, false},
       {false, false, false, false, false, true, true, true}},
      {"year panel",
       {TMenuOwner::YearPanel, std::nullopt, true, false},
       {false, false, false, false, false, false, false, false}},
  };
  const auto item = [&](TMenuCommand c) { return menu.Item(c); };
  for (const TOfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    menu.Offer(c.context);
    const TOffered& o = c.offered;
    for (const TMenuCommand day :
         {TMenuCommand::AddNote, TMenuCommand::AddPersonalEvent, TMenuCommand::AddCelebration,
          TMenuCommand::SetAsCurrent, TMenuCommand::ScrollTo, TMenuCommand::SelectFrom})
      EXPECT_EQ(item(day)->isVisible(), o.adds);
    EXPECT_EQ(item(TMenuCommand::EditExistingEvents)->isVisible(), o.editExisting);
    EXPECT_EQ(menu.Menu()->findChild<QMenu*>("miMovingWeekendDays")->menuAction()->isVisible(),
              o.weekendMenu);
    EXPECT_EQ(item(TMenuCommand::MoveWeekend)->isEnabled(), o.moveEnabled);
    EXPECT_EQ(item(TMenuCommand::AbortMoving)->isEnabled(), o.abortEnabled);
    for (const TMenuCommand copy : {TMenuCommand::CopyEventListSelected, TMenuCommand::CopyEventListAll}) {
      EXPECT_EQ(item(copy)->isVisible(), o.copyVisible);
      EXPECT_EQ(item(copy)->isEnabled(), o.copyEnabled);
    }
    EXPECT_EQ(item(TMenuCommand::EditFromEventList)->isVisible(), o.editFromList);
    // No plug-in offers a date action: the submenu stays hidden.
    EXPECT_FALSE(menu.Menu()->findChild<QMenu*>("miUseInPlugin")->menuAction()->isVisible());
    // The items of every place.
    EXPECT_TRUE(item(TMenuCommand::GoToYear)->isVisible());
    EXPECT_TRUE(item(TMenuCommand::Help)->isVisible());
  }
}

TEST(MainMenuOffer, AnItemWhoseWindowIsMissingIsShownDisabled)
{
  QWidget owner;
  // The window of every item exists now; a window taken away shows the rule.
  EXPECT_TRUE(TMainCommands::Available(TMenuCommand::MoveWeekend));
  EXPECT_TRUE(TMainCommands::Available(TMenuCommand::ConfigureMoving));
  const auto withoutMoveWindow = [](TMenuCommand command) { return command != TMenuCommand::MoveWeekend; };
  TMainMenu menu(&owner, {.run = [](TMenuCommand) {}, .available = withoutMoveWindow});
  menu.Offer({TMenuOwner::Calendar, Day(true, true)});
  EXPECT_TRUE(menu.Item(TMenuCommand::MoveWeekend)->isVisible());
  EXPECT_FALSE(menu.Item(TMenuCommand::MoveWeekend)->isEnabled()); // its rule holds, its window is missing
  EXPECT_TRUE(menu.Item(TMenuCommand::AddNote)->isEnabled());      // the event editor is there
  EXPECT_TRUE(menu.Item(TMenuCommand::SetAsCurrent)->isEnabled());
}

// --- The commands in the window ------------------------------------------------------------------

class MainCommandsTest : public MainWindowTest {
protected:
  /// A common set with New Year's Day and May Day, and Saturday 9 March 2024
  /// moved to Monday 11 March (Saturday works, Monday is off).
  void PutSetAndMove()
  {
    ASSERT_TRUE(QDir().mkpath(ProgramFolder() + QStringLiteral("/Dates")));
    WriteBytes(
        ProgramFolder() + QStringLiteral("/Dates/Test.cdt"),
        "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=Test\r\nLang=English\r\nCountry=Testland\r\n"
        "[National]\r\n01.01=New Year's Day\r\n01.05=May Day\r\n");
    PutIni("[State]\r\nFirstRun=0\r\n[CommonDatesSelected]\r\nTest.cdt=1\r\n"
           "[MoveWeekend]\r\nCount=1\r\n0=09.03.2024.11.03.2024\r\n");
  }

  /// Right-clicks the calendar's cell of `date` and returns the menu it opened.
  QMenu& RightClickDay(TDateTime date)
  {
    const auto pos = m_window->CalendarView()->PositionOfDate(date);
    EXPECT_TRUE(pos.has_value());
    QWidget* viewport = m_window->dgrCalendarGrid().viewport();
    const QPoint at = m_window->dgrCalendarGrid().CellRect(pos->col, pos->row).center();
    MousePress(viewport, Qt::RightButton, at);
    MouseRelease(viewport, Qt::RightButton, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QMenu& menu = *m_window->Menu().Menu();
    EXPECT_TRUE(menu.isVisible());
    return menu;
  }

  [[nodiscard]] QAction* Item(const char* name) const
  {
    return m_window->Menu().Menu()->findChild<QAction*>(QString::fromLatin1(name));
  }

  /// A key typed into `widget` with the focus, where the window's shortcuts see it.
  static void Type(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    // A modal dialog that just closed may have left the window inactive.
    widget->window()->activateWindow();
    QApplication::processEvents();
    widget->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), widget);
    KeyClick(widget, key, modifiers);
  }

  /// Chooses a menu item as the user does, then closes the menu.
  void Choose(const char* name)
  {
    QAction* action = Item(name);
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    m_window->Menu().Menu()->hide();
    action->trigger();
  }
};

TEST_F(MainCommandsTest, RightClickOnAMovedWeekdayOffersAbortMoving)
{
  PutSetAndMove();
  OpenShown();
  RightClickDay(EncodeDate(2024, 3, 11));
  EXPECT_TRUE(Item("miDeleteMoving")->isEnabled());
  EXPECT_FALSE(Item("miMoveWeekend")->isEnabled());
  EXPECT_TRUE(Item("miAddNote")->isVisible());
  EXPECT_TRUE(Item("miAddNote")->isEnabled()); // the event editor opens from here
  EXPECT_FALSE(Item("miCopyEventListAll")->isVisible());
  m_window->Menu().Menu()->hide();

  RightClickDay(EncodeDate(2024, 3, 6)); // an ordinary Wednesday
  EXPECT_FALSE(Item("miDeleteMoving")->isEnabled());
  m_window->Menu().Menu()->hide();
}

TEST_F(MainCommandsTest, AbortMovingAsksAndDropsTheMoveOnYesOnly)
{
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    PutSetAndMove();
    OpenShown();
    m_answer = yes;
    m_questions.clear();
    // The Saturday that became a working day leads to the same move.
    RightClickDay(EncodeDate(2024, 3, 9));
    Choose("miDeleteMoving");
    ASSERT_EQ(m_questions.size(), 1U);
    EXPECT_TRUE(m_questions.front().startsWith("This will abort moving the weekend day"))
        << m_questions.front().toStdString();
    EXPECT_EQ(m_window->Settings().MoveWeekend().moves.empty(), yes);
    // The day off on Monday 11 March goes with the move.
    const auto* monday = m_window->Events().EventsOf(EncodeDate(2024, 3, 11));
    const bool dayOffMove = monday && std::any_of(monday->begin(), monday->end(), [](const TEventRecord& e) {
                              return e.dayType == DayTypeFlagOfKind(ekDayOffMove);
                            });
    EXPECT_EQ(dayOffMove, !yes);
    m_window.reset();
  }
}

TEST_F(MainCommandsTest, SetAsCurrentAsksThenMovesTodayEvenWhenTheMachineRefuses)
{
  PutSetAndMove();
  OpenShown(QDate(2024, 3, 5));
  m_answer = false;
  RightClickDay(EncodeDate(2024, 6, 15));
  Choose("miSetAsCurrent");
  ASSERT_EQ(m_questions.size(), 1U);
  EXPECT_TRUE(m_systemDates.empty());
  EXPECT_EQ(m_window->Settings().Today(), EncodeDate(2024, 3, 5));

  m_answer = true;
  m_systemAccepts = false; // no rights to change the time
  RightClickDay(EncodeDate(2024, 6, 15));
  Choose("miSetAsCurrent");
  EXPECT_TRUE(m_questions.back().startsWith("Warning! This action will set"))
      << m_questions.back().toStdString();
  ASSERT_EQ(m_systemDates.size(), 1U);
  EXPECT_EQ(m_systemDates.front(), QDate(2024, 6, 15));
  EXPECT_EQ(m_window->Settings().Today(), EncodeDate(2024, 6, 15));
  EXPECT_EQ(Shown(), std::make_pair(2024, 6));
}

TEST_F(MainCommandsTest, SelectFromSelectsUpToTheDateChosenInSelectTo)
{
  PutSetAndMove();
  OpenShown();
  TfmSelectTo& dialog = *m_window->Dialogs().selectTo;
  WhenShown(dialog, [&dialog] {
    Control<QComboBox>(dialog, "cbSelectToMonth")->setCurrentIndex(3); // April
    Control<QComboBox>(dialog, "cbSelectToDay")->setCurrentIndex(9);   // the 10th
    dialog.accept();
  });
  RightClickDay(EncodeDate(2024, 3, 20));
  Choose("miSelectFrom");
  const TCalendarGrid& calendar = *m_window->CalendarView();
  ASSERT_TRUE(calendar.RangeShown());
  EXPECT_EQ(calendar.RangeStart(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(calendar.RangeEnd(), EncodeDate(2024, 4, 10));
  EXPECT_TRUE(Control<QLabel>(dialog, "lbSourceDate")->text().startsWith("Select range from"));
}

TEST_F(MainCommandsTest, CopyAllPutsOneTabbedLinePerRow)
{
  PutSetAndMove();
  OpenShown();
  const TEventsGrid& list = *m_window->DatesList();
  ASSERT_GE(list.EventRowCount(), 3);
  m_window->Menu().Offer(m_window->Commands().ContextAt(TMenuOwner::DatesList, -1, -1));
  Choose("miCopyEventListAll");
  const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), list.EventRowCount() + 1); // the last line break ends the text
  EXPECT_EQ(lines.front(), list.RowDateText(0) + QStringLiteral("\tNew Year's Day"));
  EXPECT_TRUE(lines.back().isEmpty());
}

TEST_F(MainCommandsTest, AnEmptyDatesListOffersCopyDisabled)
{
  OpenShown(); // no sets: only today, which a year without it does not list
  m_window->Navigator().GoToYearMonth(2030, 1, TRefreshMode::CurrentWay);
  ASSERT_EQ(m_window->DatesList()->EventRowCount(), 0);
  QWidget* list = Control<QWidget>(*m_window, "pnLoadingEvents");
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(list, &event);
  EXPECT_TRUE(Item("miCopyEventListAll")->isVisible());
  EXPECT_FALSE(Item("miCopyEventListAll")->isEnabled());
  EXPECT_TRUE(Item("miCopyEventListSelected")->isVisible());
  EXPECT_FALSE(Item("miCopyEventListSelected")->isEnabled());
  EXPECT_FALSE(Item("miMovingWeekendDays")->isVisible());
  m_window->Menu().Menu()->hide();
}

TEST_F(MainCommandsTest, FindAsksFindsNextAndSaysWhenNothingIsFound)
{
  PutSelectedCommonSet("Test", "[National]\r\n01.01=New Year's Day\r\n01.05=May Day\r\n");
  OpenShown();
  TEventsGrid& list = *m_window->DatesList();
  TfmFind& find = *m_window->Dialogs().find;
  const auto typeAndAccept = [&find](const char* text) {
    WhenShown(find, [&find, text] {
      Control<QLineEdit>(find, "ledFindText")->setText(QString::fromUtf8(text));
      find.accept();
    });
  };
  typeAndAccept("DAY"); // case is ignored; "Today" of 5 March matches as well
  Type(&m_window->dgrCalendarGrid(), Qt::Key_F7);
  EXPECT_EQ(list.SelectionFirst(), 0); // New Year's Day
  EXPECT_EQ(m_window->focusWidget(), &list.DrawGrid());
  // F3 goes on from the selected row without asking again.
  Type(&list.DrawGrid(), Qt::Key_F3);
  EXPECT_EQ(list.RowDate(list.SelectionFirst()), EncodeDate(2024, 3, 5));
  Type(&list.DrawGrid(), Qt::Key_F3);
  EXPECT_EQ(list.RowText(list.SelectionFirst()), "May Day");
  Type(&list.DrawGrid(), Qt::Key_F3);
  ASSERT_EQ(m_shownMessages.size(), 1U);
  EXPECT_EQ(m_shownMessages.front(), "String “DAY” is not found.");
  EXPECT_EQ(list.RowText(list.SelectionFirst()), "May Day"); // the selection stays
}

TEST_F(MainCommandsTest, LetterKeysInASettingsEditTypeButWithCtrlToggle)
{
  OpenShown();
  ASSERT_TRUE(m_window->Settings().SettingsPanel().Visible());
  // An edit on a settings page, as the pages have.
  auto* edit = new QLineEdit(Control<QWidget>(*m_window, "pnPages"));
  edit->show();
  edit->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  const bool listShown = m_window->Settings().EventList().Visible();
  KeyClick(edit, Qt::Key_D);
  EXPECT_EQ(m_window->Settings().EventList().Visible(), listShown);
  KeyClick(edit, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(m_window->Settings().EventList().Visible(), !listShown);
  // The same letter on the calendar acts without Ctrl.
  Type(&m_window->dgrCalendarGrid(), Qt::Key_D);
  EXPECT_EQ(m_window->Settings().EventList().Visible(), listShown);
}

TEST_F(MainCommandsTest, EscapeStopsAComputationFirstAndMinimisesOnlyWhenIdle)
{
  OpenShown();
  m_window->Events().SetProgressDelay(std::chrono::milliseconds(0)); // every computation shows progress
  m_window->dgrCalendarGrid().setFocus();
  bool pressedDuring = false;
  auto* probe = new QTimer(m_window.get());
  QObject::connect(probe, &QTimer::timeout, [&] {
    if (!pressedDuring && m_window->Gate().Computing()) {
      pressedDuring = true;
      QWidget* focus =
          QApplication::focusWidget() ? QApplication::focusWidget() : &m_window->dgrCalendarGrid();
      KeyClick(focus, Qt::Key_Escape);
    }
  });
  probe->start(0);
  m_window->RefreshAll();
  probe->stop();
  ASSERT_TRUE(pressedDuring);
  EXPECT_FALSE(m_window->isMinimized());
  EXPECT_FALSE(m_window->Gate().Computing());

  Type(&m_window->dgrCalendarGrid(), Qt::Key_Escape);
  EXPECT_TRUE(m_window->isMinimized());
}

} // namespace
} // namespace orv::test

namespace orv::test {
namespace {

TEST_F(MainCommandsTest, HelpOfTheMenuOpensThePageOfThePlaceItWasOpenedOn)
{
  OpenShown();
  struct TCase {
    TMenuOwner owner;
    const char* page;
  };
  const TCase cases[] = {{TMenuOwner::Calendar, "InterfaceTableCalendar.htm"},
                         {TMenuOwner::DatesList, "InterfaceListDates.htm"},
                         {TMenuOwner::YearPanel, "InterfacePanelYear.htm"},
                         {TMenuOwner::StatusBar, "InterfaceStatusBar.htm"},
                         {TMenuOwner::Other, "OVAbout.htm"}};
  for (const TCase& c : cases) {
    m_openedUrls.clear();
    m_window->Menu().Offer({c.owner});
    Choose("miHelpMain");
    ASSERT_EQ(m_openedUrls.size(), 1U) << c.page;
    EXPECT_TRUE(m_openedUrls.front().toLocalFile().endsWith(QStringLiteral("/English/") + c.page))
        << m_openedUrls.front().toString().toStdString();
  }
}

} // namespace
} // namespace orv::test
