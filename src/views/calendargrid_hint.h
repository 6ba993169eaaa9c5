#pragma once

// The calendar's day hint: the window listing the events of the day under the
// pointer, when it may show ("Display tooltip": on hovering or on clicking) and
// everything that hides it again. Nothing about a day is looked up until the
// hint for it is actually due.

#include "engine/calendarmath.h"
#include "views/model/hintlayout.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>

namespace orv {

class TCalendarGrid;
class TCalendarHintWindow;

class TCalendarDayHint final : public QObject {
public:
  /// Watches the view's draw grid for what hides the hint; `view` outlives this.
  explicit TCalendarDayHint(TCalendarGrid& view);
  ~TCalendarDayHint() override;

  TCalendarDayHint(const TCalendarDayHint&) = delete;
  TCalendarDayHint& operator=(const TCalendarDayHint&) = delete;

  /// The draw grid's hint request at a viewport position: shows the day's events
  /// in the hint window. Always false, so the grid never adds its plain text tip.
  bool Show(QPoint pos, const QString& hintText);
  /// Hides a visible hint (the window and any plain tip of the grid).
  void Hide();
  /// The pointer went onto another cell, or off the cell it was on: hides the
  /// hint, and with "When clicking cells" allows none until the next left press.
  void EnterCell();
  /// A left press at a viewport position allows the hint and shows it at once,
  /// in either "Display tooltip" type.
  void LeftPress(QPoint pos);
  /// Hands the grid's hint switch and marker to this view (true), or takes them
  /// away so the grid, which outlives the view, shows no tip of its own.
  void Attach(bool on);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  /// Follows a change of "Display tooltip" made while the view lives.
  void SyncTrigger();

  TCalendarGrid& m_view;
  THintTrigger m_trigger{0};
  bool m_attached = false;
  QPointer<TCalendarHintWindow> m_window; // a child of the draw grid, made on first use
  std::optional<TDateTime> m_shownDate;   // the day of the visible window
  QTimer m_hideTimer;
};

} // namespace orv
