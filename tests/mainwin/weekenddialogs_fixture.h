#pragma once

// The main window with the weekend-moving windows: opening the move window from
// the calendar's menu, clicking days, reading the list window's rows.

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
#include <memory>

namespace orv::test {

// 2024: 9 March a Saturday, 10 March a Sunday, 11 March a Monday.
inline const TDateTime kSaturday = EncodeDate(2024, 3, 9);
inline const TDateTime kSunday = EncodeDate(2024, 3, 10);
inline const TDateTime kMonday = EncodeDate(2024, 3, 11);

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

} // namespace orv::test
