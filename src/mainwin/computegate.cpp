#include "mainwin/computegate.h"

#include "mainwin/progresswindow.h"
#include "views/calendargrid.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace orv {

TComputeGate::TComputeGate(TComputeGateParts parts)
    : m_parts(std::move(parts))
{
}

bool TComputeGate::Busy() const
{
  return m_computing || (m_parts.engineBusy && m_parts.engineBusy());
}

bool TComputeGate::DeferWhileBusy(std::function<void()> action)
{
  if (!Busy())
    return false;
  m_deferred.push_back(std::move(action));
  return true;
}

void TComputeGate::RunDeferred()
{
  // Each action checks again: one may start a computation the next has to wait for.
  while (!m_deferred.empty() && !Busy()) {
    const std::function<void()> action = std::move(m_deferred.front());
    m_deferred.erase(m_deferred.begin());
    action();
  }
}

void TComputeGate::SetLocked(bool locked)
{
  for (QWidget* panel : m_parts.panels)
    panel->setEnabled(!locked);
  if (TCalendarGrid* calendar = m_parts.calendar())
    calendar->SetInputEnabled(!locked);
}

void TComputeGate::OnProgress(int value, bool lockUi)
{
  if (TCalendarGrid* calendar = m_parts.calendar())
    calendar->CancelHint();
  TfmProgress& progress = *m_parts.progress;
  if (value < 0) {
    if (lockUi) {
      m_refocus = QApplication::focusWidget();
      SetLocked(true);
    }
    m_start.start();
    progress.SetMaximum(-value);
    progress.SetPosition(0);
    if (m_parts.mayShow()) {
      progress.FollowMainWindow();
      progress.show();
    }
    m_computing = true;
    m_lockedUi = lockUi;
    // Lets the progress window paint and Escape arrive; the computation goes on
    // after this returns. Everything that could change the period is locked above.
    QCoreApplication::processEvents();
    return;
  }
  if (value > 0 && m_computing && value < progress.Maximum()) {
    progress.SetPosition(value);
    QCoreApplication::processEvents();
    return;
  }
  // The end: 0 (cancelled) or the last step.
  if (!m_computing)
    return;
  const qint64 ms = m_start.isValid() ? m_start.elapsed() : 0;
  m_lastTime = QStringLiteral("%1,%2").arg(ms / 1000, 2, 10, QChar(u'0')).arg(ms % 1000, 3, 10, QChar(u'0'));
  progress.hide();
  m_computing = false;
  if (m_lockedUi) {
    SetLocked(false);
    // A dialog opened meanwhile (the event editor after a refresh it caused) keeps
    // the focus: typing must go on where the user is typing.
    if (m_refocus && m_parts.mayRefocus() && !QApplication::activeModalWidget())
      m_refocus->setFocus();
    m_refocus = nullptr;
  }
  m_lockedUi = false;
  // After the computation's caller is done with its results.
  if (!m_deferred.empty())
    QTimer::singleShot(0, m_parts.window, [this] { RunDeferred(); });
}

} // namespace orv
