// What the main window does while the date engine computes, and when it is done.

#include "mainwin/mainwindow.h"

#include "engine/eventscontainer.h"
#include "list/eventsgrid.h"
#include "mainwin/progresswindow.h"
#include "mainwin/settingspanel.h"
#include "mainwin/yearpanel.h"
#include "platform/gui/drawgrid.h"
#include "views/calendargrid.h"
#include "views/model/navigation.h"

#include <QApplication>
#include <QLineEdit>
#include <QTime>
#include <QTimer>

namespace orv {

bool TfmMain::EngineBusy() const
{
  return m_computing || m_events->IsBusy();
}

bool TfmMain::DeferWhileBusy(std::function<void()> action)
{
  if (!EngineBusy())
    return false;
  m_deferred.push_back(std::move(action));
  return true;
}

void TfmMain::RunDeferred()
{
  // Each action checks again: one may start a computation the next has to wait for.
  while (!m_deferred.empty() && !EngineBusy()) {
    const std::function<void()> action = std::move(m_deferred.front());
    m_deferred.erase(m_deferred.begin());
    action();
  }
}

void TfmMain::OnEngineProgress(int value, bool lockUi)
{
  if (m_calendar)
    m_calendar->CancelHint();
  if (value < 0) {
    if (lockUi) {
      m_refocus = QApplication::focusWidget();
      m_pnLoadingEvents->setEnabled(false);
      m_yearPanel->setEnabled(false);
      m_settingsPanel->setEnabled(false);
      if (m_calendar)
        m_calendar->SetInputEnabled(false);
    }
    m_computeStart.start();
    m_fmProgress->SetMaximum(-value);
    m_fmProgress->SetPosition(0);
    if (!m_hiddenToTray && isVisible()) {
      m_fmProgress->FollowMainWindow();
      m_fmProgress->show();
    }
    m_computing = true;
    m_lockedUi = lockUi;
    // Lets the progress window paint and Escape arrive; the computation goes on
    // after this returns. Everything that could change the period is locked above.
    QCoreApplication::processEvents();
    return;
  }
  if (value > 0 && m_computing && value < m_fmProgress->Maximum()) {
    m_fmProgress->SetPosition(value);
    QCoreApplication::processEvents();
    return;
  }
  // The end: 0 (cancelled) or the last step.
  if (!m_computing)
    return;
  const qint64 ms = m_computeStart.isValid() ? m_computeStart.elapsed() : 0;
  m_eventListMakeTime =
      QStringLiteral("%1,%2").arg(ms / 1000, 2, 10, QChar(u'0')).arg(ms % 1000, 3, 10, QChar(u'0'));
  m_fmProgress->hide();
  m_computing = false;
  if (m_lockedUi) {
    m_pnLoadingEvents->setEnabled(true);
    m_yearPanel->setEnabled(true);
    m_settingsPanel->setEnabled(true);
    if (m_calendar)
      m_calendar->SetInputEnabled(true);
    if (m_refocus && m_shown && !m_hiddenToTray)
      m_refocus->setFocus();
    m_refocus = nullptr;
  }
  m_lockedUi = false;
  // After the computation's caller is done with its results.
  if (!m_deferred.empty())
    QTimer::singleShot(0, this, [this] { RunDeferred(); });
}

void TfmMain::OnEngineFinished()
{
  // Ranges asked for while a computation ran are done: refill from the new results
  // without asking for another computation.
  if (m_calendar)
    m_calendar->Rebuild();
  RecomputeViews({.updatePopup = true, .mode = TRefreshMode::None});
  RunDeferred();
}

} // namespace orv
