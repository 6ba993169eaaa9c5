#pragma once

// TCalendarGrid: the calendar on the main window's draw grid. It lays month blocks
// out on the grid, answers which cell and which date lies at a position, paints the
// cells, keeps the user's range selection, handles mouse, wheel and keys and shows
// the hint of the day under the pointer. The yearly and monthly views differ only
// in which months they show and where.

#include "views/grid.h"
#include "views/model/calendarlayout.h"
#include "views/model/calendarmap.h"
#include "views/model/rangekeys.h"

#include <functional>
#include <memory>
#include <optional>

namespace orv {

class TCalendarDayHint;
class TGridCell;
class TMonthGrid;

/// What the owner (the main window) hears from the view.
struct TCalendarCallbacks {
  /// value < 0 announces a job of -value steps, value >= 0 the step reached, 0 the end;
  /// `disableUi` asks for the window to be disabled while the job runs.
  std::function<void(int value, bool disableUi)> progress;
  /// The selected range changed; `cleared` true means no range is selected.
  std::function<void(TDateTime start, TDateTime end, bool cleared)> rangeChanged;
  /// Move the shown period by `delta` years (yearly view) or months (monthly view);
  /// -1 refuses. With `repeat` the owner keeps moving every 400 ms until called with
  /// delta 0, and after each move calls ApplyRangeAfterNavigate.
  std::function<int(int delta, bool repeat)> navigate;
  /// A left double-click on a day cell, with the keys held (Alt, Shift, Ctrl add
  /// a note, a personal event, a celebration; none edits the day's events).
  std::function<void(TDateTime date, Qt::KeyboardModifiers modifiers)> dayDoubleClick;
  /// A left press while the weekend-day picker has the calendar, after the view's
  /// own handling: the day pressed, or nullopt for a place that is not a day.
  std::function<void(std::optional<TDateTime> day)> pickerClick;
};

/// What TCalendarGrid::Rebuild lays out and fills.
struct TRebuild {
  int year = 0;               // 0: the settings' year and month
  int month = 0;              // [1, 12] with a year
  bool onlyIfCurrent = false; // drop a request that a newer navigation has overtaken
  bool resetCursor = false;   // the cursor goes to the first cell of the area
};

class TCalendarGrid : public TGrid {
public:
  TCalendarGrid(TDrawGrid& drawGrid, TSettings& settings, TLanguage& language, TEventsContainer& events,
                QMenu* popupMenu, TCalendarCallbacks callbacks);
  ~TCalendarGrid() override;

  // --- What each view defines ---------------------------------------------------------

  /// Stores the period and fills the month blocks at their positions.
  virtual void Fill(int year, int month) = 0;
  /// Computes the grid's rows, columns and cell area from the settings.
  virtual void Layout() = 0;
  /// The block of month index 0..11 (the monthly view has one block for any index).
  [[nodiscard]] virtual TMonthGrid* MonthGrid(int index) const = 0;
  [[nodiscard]] virtual TDateTime FirstDate() const = 0;
  [[nodiscard]] virtual TDateTime LastDate() const = 0;
  /// Updates one aspect of every block (TMonthRefresh) and repaints.
  virtual void Refresh(int what) = 0;
  [[nodiscard]] virtual TMonthGrid* MonthGridAt(int col, int row) const = 0;
  [[nodiscard]] virtual int MonthIndexAt(int col, int row) const = 0;
  /// vmYearly or vmMonthly: which of the ".Monthly" twins the view reads.
  [[nodiscard]] virtual int ViewMode() const noexcept = 0;

  // --- Cells and dates ------------------------------------------------------------------

  /// The cell a position shows; the outside cell beyond the month blocks.
  [[nodiscard]] TGridCell& CellAt(int col, int row) const;
  /// The date a position stands for (dragging, keys); see TCalendarMap::DateAt.
  [[nodiscard]] TDateTime DateAt(int col, int row) const;
  /// The date of a day cell that shows a day; nullopt for every other position.
  [[nodiscard]] std::optional<TDateTime> StrictDateAt(int col, int row) const;
  /// The grid position of a shown date.
  [[nodiscard]] std::optional<TGridPos> PositionOfDate(TDateTime date) const;

  void DrawCell(int col, int row, const QRect& rect, TGridDrawState state, bool drawFocus,
                QPainter& canvas) override;
  /// What a screen reader says of a position: a day its date and the events of
  /// its hint, a header its weekday, week number or month; headers of a day are
  /// its block's title, weekday header and week number.
  [[nodiscard]] TGridCellAccess AccessibleCell(int col, int row) const;

  /// Paints the month title at col, row once over its block's whole width
  /// `blockRect`, without the selected look. For pictures whose text stays text
  /// (PDF): there the slice-by-slice painting would repeat the month name once per
  /// column.
  void DrawWholeTitle(int col, int row, const QRect& blockRect, QPainter& canvas);

  [[nodiscard]] const TCalendarLayout& CalendarLayout() const noexcept { return m_layout; }
  [[nodiscard]] int Year() const noexcept { return m_year; }
  [[nodiscard]] int Month() const noexcept { return m_month; }
  [[nodiscard]] int FirstColumn() const noexcept { return m_layout.FirstColumn(); }
  [[nodiscard]] int LastColumn() const noexcept { return m_layout.LastColumn(); }
  [[nodiscard]] int FirstRow() const noexcept { return m_layout.FirstRow(); }
  [[nodiscard]] int LastRow() const noexcept { return m_layout.LastRow(); }
  [[nodiscard]] int BlockRows() const noexcept { return m_layout.BlockRows(); }
  [[nodiscard]] int BlockColumns() const noexcept { return m_layout.BlockColumns(); }

  // --- Period ---------------------------------------------------------------------------

  /// Lays out and fills the view for a period and repaints.
  void Rebuild(TRebuild request = {});

  // --- Cell sizes -----------------------------------------------------------------------

  /// Sizes the area columns for a client width (fitting them in with `fit`, else
  /// at the stored width) and gives the margins the rest; returns the pixels left
  /// over, negative when a scroll bar is needed.
  int SizeColumns(bool fit, int clientWidth);
  int SizeRows(bool fit, int clientHeight);
  /// Sizes rows and columns for the grid's present size as the main window does on
  /// a resize: rows first, room for a scroll bar only in the direction that
  /// overflows, and with "Cells size autofit" back to the top-left.
  void FitToClient();

  // --- Range selection ------------------------------------------------------------------

  [[nodiscard]] bool RangeShown() const noexcept { return m_rangeShown; }
  [[nodiscard]] TDateTime RangeStart() const noexcept { return m_rangeStart; }
  [[nodiscard]] TDateTime RangeEnd() const noexcept { return m_rangeEnd; }
  [[nodiscard]] bool KeyboardSelecting() const noexcept { return m_keyboardSelecting; }
  [[nodiscard]] bool Dragging() const noexcept { return m_dragging; }
  [[nodiscard]] bool OutsideExcursion() const noexcept { return m_outsideExcursion; }
  /// Off while the weekend-day picker borrows the calendar.
  void SetSelectionAllowed(bool on) noexcept { m_selectionAllowed = on; }
  [[nodiscard]] bool SelectionAllowed() const noexcept { return m_selectionAllowed; }
  /// The weekend-day picker is using the calendar: no drags, no focus taking.
  void SetWeekendPickerActive(bool on) noexcept { m_weekendPicker = on; }

  void ClearRange();
  /// Moves the range end to `date` (with `newStart` the range restarts there) and
  /// announces and repaints what changed.
  void SetRangeEnd(TDateTime date, bool newStart);
  /// After the owner moved the period on a navigate call: a drag (`repeat`) takes
  /// the date under the cursor cell in the new period, a key step sets its end again.
  void ApplyRangeAfterNavigate(bool repeat);

  /// Detaches the input while a long job runs with the window disabled (every cursor
  /// move is refused), and attaches it again afterwards.
  void SetInputEnabled(bool on);
  /// Hides the day hint if one is shown (a computation starts, the views refill).
  void CancelHint();

protected:
  /// Installs a layout: grid counts, default sizes and the cell area.
  void ApplyLayout(const TCalendarLayout& layout);
  void SetPeriod(int year, int month) noexcept
  {
    m_year = year;
    m_month = month;
  }
  /// Whether Rebuild with `onlyIfCurrent` drops a request for this period.
  [[nodiscard]] virtual bool Overtaken(int year, int month) const = 0;
  [[nodiscard]] TShownPeriod ShownPeriod() const noexcept;

  int m_weekCounter = 1;

private:
  [[nodiscard]] TCalendarMap Map() const;
  void AttachEvents();
  void DetachEvents();
  void InvalidateDates(TDateTime a, TDateTime b);
  int Navigate(int delta, bool repeat);

  bool OnSelectCell(int col, int row);
  void OnMouseDown(Qt::MouseButton button, QPoint pos);
  void OnMouseMove(Qt::MouseButtons buttons, QPoint pos);
  /// While dragging: a pointer at an edge of the viewport scrolls one column or
  /// row that way, as far as the grid goes.
  void ScrollAtEdge(QPoint pos);
  void OnMouseUp(Qt::MouseButton button, QPoint pos);
  bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void OnKeyUp(int key);
  bool OnWheel(bool down);
  void OpenPopupMenuAtCursor();

  TCalendarLayout m_layout;
  bool m_keyboardSelecting = false;
  bool m_rangeShown = false;
  bool m_selectionAllowed = true;
  bool m_mouseDownOnDate = false;
  bool m_outsideExcursion = false;
  TDateTime m_rangeStart = 0;
  TDateTime m_rangeEnd = 0;
  TDateTime m_prevStart = 0;
  TDateTime m_prevEnd = 0;
  bool m_dragging = false;
  bool m_weekendPicker = false;
  TCalendarCallbacks m_callbacks;
  std::unique_ptr<TGridCell> m_outside;
  int m_year = 1;
  int m_month = 1;
  int m_cursorCol = 0;
  int m_cursorRow = 0;
  TGridCoord m_lastMouse;                   // where the last click happened
  TGridCoord m_lastMoveCell;                // the cell of the last pointer move
  std::unique_ptr<TCalendarDayHint> m_hint; // made before the events are attached
};

} // namespace orv
