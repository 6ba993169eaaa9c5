// What the main window sees before its controls: every key (the shortcuts work
// wherever the focus is), the calendar's first paint and resizes, a double-click
// on the year caption, and the application's focus loss, which ends a splitter drag.

#include "mainwin/mainlayout.h"
#include "mainwin/mainwindow.h"

#include "engine/eventscontainer.h"
#include "mainwin/moveweekenddialog.h"
#include "mainwin/settingspanel.h"
#include "mainwin/splitterbar.h"
#include "mainwin/traycontroller.h"
#include "mainwin/yearpanel.h"
#include "platform/gui/drawgrid.h"
#include "views/calendargrid.h"
#include "views/model/navigation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTimer>

namespace orv {

bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
  switch (event->type()) {
  case QEvent::Paint:
    if (!m_firstPaintReported && watched == m_dgrCalendarGrid->viewport()) {
      m_firstPaintReported = true;
      // Reported after the paint event is done, so the first frame is complete.
      QTimer::singleShot(0, this, [this] { emit firstPainted(); });
    }
    break;
  case QEvent::Resize:
    if (watched == m_dgrCalendarGrid && m_calendar && m_layout->Enabled())
      FitCalendarCells();
    break;
  case QEvent::MouseButtonDblClick:
    if (watched == m_yearPanel->Caption()) {
      m_navigator->GoToYearMonth(0, 1, TRefreshMode::CurrentWay);
      return true;
    }
    break;
  case QEvent::ApplicationDeactivate:
    m_yearPanel->Splitter()->CancelDrag();
    m_pnSplitEvents->CancelDrag();
    break;
  case QEvent::KeyPress: {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Once, for the control that has the focus: an ignored key travels on to the
    // parents, and a focus proxy reports the focus as its own.
    if (!widget || widget != QApplication::focusWidget() || widget->window() != this)
      break;
    auto* key = static_cast<QKeyEvent*>(event);
    if (m_yearPanel->Splitter()->Dragging() || m_pnSplitEvents->Dragging())
      return true;
    if (key->key() == Qt::Key_Escape) {
      if (m_gate->Busy()) {
        m_events->Cancel();
        return true;
      }
      // An open drop-down list closes itself.
      if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->view()->isVisible())
        break;
      m_tray->EscapePressed();
      break;
    }
    if (m_gate->Computing() || !m_pnMain->isEnabled())
      return true;
    switch (key->key()) {
    case Qt::Key_F1:
      OpenHelp({});
      return QMainWindow::eventFilter(watched, event);
    case Qt::Key_F3:
      m_commands->FindInDatesList(true);
      return QMainWindow::eventFilter(watched, event);
    case Qt::Key_F5:
      RefreshAll({.updateStatistics = true, .reloadSets = true});
      return QMainWindow::eventFilter(watched, event);
    case Qt::Key_F7:
      m_commands->FindInDatesList(false);
      return QMainWindow::eventFilter(watched, event);
    default:
      break;
    }
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool keypad = key->modifiers() & Qt::KeypadModifier;
    const bool monthly = m_settings->ViewMode() == vmMonthly;
    // Typing into the settings panel must not trigger the letter shortcuts.
    const bool plainInSettings = m_settingsPanel->isVisible() && mods == Qt::NoModifier;
    if (plainInSettings && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                            qobject_cast<QSpinBox*>(widget)))
      break;
    const bool calendarFocused = widget == m_dgrCalendarGrid;
    if (!shift) {
      if ((key->key() == Qt::Key_PageUp && calendarFocused) || (key->key() == Qt::Key_Minus && keypad)) {
        m_navigator->NavigateByTag(monthly && !ctrl ? ytMonthPrev : ytYearPrev);
        break;
      }
      if ((key->key() == Qt::Key_PageDown && calendarFocused) || (key->key() == Qt::Key_Plus && keypad)) {
        m_navigator->NavigateByTag(monthly && !ctrl ? ytMonthNext : ytYearNext);
        break;
      }
      if (key->key() == Qt::Key_Asterisk && keypad) {
        m_navigator->GoToCurrent();
        break;
      }
    }
    if (key->key() == Qt::Key_T) {
      m_navigator->GoToYearMonth(0, 1, TRefreshMode::CurrentWay);
      return true;
    }
    // A check list of the settings panel takes its letters for itself.
    if (plainInSettings) {
      const auto* list = qobject_cast<QListWidget*>(widget);
      if (list && list->count() > 0 && (list->item(0)->flags() & Qt::ItemIsUserCheckable))
        break;
    }
    // While the move window picks a day, the calendar's view and panels stay put.
    if (m_commands->WeekendPickerActive() && m_dialogs->moveWeekend->isVisible())
      break;
    switch (key->key()) {
    case Qt::Key_Home:
      if (!shift)
        m_navigator->GoToCurrent();
      break;
    case Qt::Key_1:
      SwitchViewMode(vmYearly);
      break;
    case Qt::Key_2:
      SwitchViewMode(vmMonthly);
      break;
    case Qt::Key_V:
      if (m_layout->Enabled())
        SwitchViewMode(monthly ? vmYearly : vmMonthly);
      break;
    case Qt::Key_Y:
      TogglePanel(TMainPanel::YearPanel);
      break;
    case Qt::Key_D:
      TogglePanel(TMainPanel::DatesList);
      break;
    case Qt::Key_F:
      m_commands->FindInDatesList(false);
      break;
    case Qt::Key_N:
      m_commands->FindInDatesList(true);
      break;
    case Qt::Key_R:
      RefreshAll({.updateStatistics = true, .reloadSets = true});
      break;
    case Qt::Key_S:
      TogglePanel(TMainPanel::SettingsPanel);
      break;
    case Qt::Key_A:
      if (!(ctrl && calendarFocused))
        FitCalendarCells(true);
      break;
    default:
      break;
    }
    break;
  }
  default:
    break;
  }
  return QMainWindow::eventFilter(watched, event);
}

} // namespace orv
