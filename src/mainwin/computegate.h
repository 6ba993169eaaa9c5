#pragma once

// TComputeGate: what the main window does while the date engine computes. It shows
// the progress window, locks the panels that could change the period, measures the
// computation and keeps the commands that arrive meanwhile until the engine is idle.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace orv {

class TCalendarGrid;
class TfmProgress;

struct TComputeGateParts {
  QWidget* window = nullptr; // the main window: deferred commands run in its thread
  TfmProgress* progress = nullptr;
  std::vector<QWidget*> panels;             // locked while a locking computation runs
  std::function<TCalendarGrid*()> calendar; // may return null while the view mode switches
  std::function<bool()> engineBusy;         // the engine computes on its worker
  std::function<bool()> mayShow;            // the progress window may show (window on screen)
  std::function<bool()> mayRefocus;         // the focus may go back (window shown, not hidden)
};

class TComputeGate {
public:
  explicit TComputeGate(TComputeGateParts parts);

  /// True while the engine computes (here or on its worker): nothing may change the
  /// period or refill the views from results that are still being written.
  [[nodiscard]] bool Busy() const;
  [[nodiscard]] bool Computing() const noexcept { return m_computing; }
  /// While the engine is busy, `action` waits and runs once it is idle again, in the
  /// order asked; true when it was put off.
  bool DeferWhileBusy(std::function<void()> action);
  void RunDeferred();
  void DropDeferred() { m_deferred.clear(); }
  /// The engine's progress: a negative value starts (its size), 0 cancels, the
  /// maximum ends.
  void OnProgress(int value, bool lockUi);
  /// The duration of the last computation, "ss,zzz".
  [[nodiscard]] const QString& LastComputeTime() const noexcept { return m_lastTime; }

private:
  void SetLocked(bool locked);

  TComputeGateParts m_parts;
  bool m_computing = false;
  bool m_lockedUi = false;
  QPointer<QWidget> m_refocus;
  QElapsedTimer m_start;
  std::vector<std::function<void()>> m_deferred;
  QString m_lastTime;
};

} // namespace orv
