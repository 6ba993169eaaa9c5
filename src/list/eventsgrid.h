#pragma once

// TEventsGrid: the dates list, a two-column list of the events of a period (the
// date on the left, the display text on the right), one row per listed
// occurrence. The main window's list lives under the calendar with a splitter bar
// above it; the popup window's list has no splitter bar and works in popup mode.

#include "engine/eventrecords.h"
#include "views/grid.h"
#include "views/gridcell.h"
#include "views/model/hintlayout.h"

#include <QObject>

#include <memory>
#include <vector>

class QWidget;

namespace orv {

class TCalendarHintWindow;
struct TEventListParameters;

/// The two cells of one row; both tag the row's occurrence.
struct TEventCell {
  TGridCell* date = nullptr;
  TGridCell* text = nullptr;
};

class TEventsGrid : public QObject, public TGrid {
  Q_OBJECT

public:
  /// `listParameters` is the settings group of this list and must outlive it.
  /// Without a splitter bar the list is the popup's kind: it reacts to pointer
  /// moves only (for its hint) and leaves clicks and keys to its owner.
  /// `calendarControl` (main list only, may be null) keeps the list below the
  /// calendar's top.
  TEventsGrid(TDrawGrid& control, TSettings& settings, TLanguage& language, TEventsContainer& container,
              QMenu* popupMenu, TEventListParameters& listParameters, bool popupMode, QWidget* splitterBar,
              QWidget* calendarControl);
  ~TEventsGrid() override;

  /// Rebuilds the rows from the container for the list's period. With
  /// `keepPosition` the top and selected rows stay on (the nearest rows to) their
  /// dates, moved into the shown year; `resetToToday`, and the list's first fill
  /// whatever `keepPosition` says, put both on today, so the list opens there.
  /// Nothing happens while the list is hidden in the current view mode.
  void FillList(bool keepPosition, bool resetToToday);

  void DrawCell(int col, int row, const QRect& rect, TGridDrawState state, bool drawFocus,
                QPainter& canvas) override;

  /// The date column gets the stored width (the widest date + 8 when `forceFit`
  /// or auto-fit is on, which is then stored), the text column the rest.
  void ApplyColumnWidths(bool forceFit);
  /// Rows get the row-height setting; the last row also the grid-line width.
  void ApplyRowHeight();
  /// Main list: the panel holding list and splitter bar gets the stored height,
  /// at least one row and not reaching above the calendar, + the splitter bar.
  void ApplyListHeight();

  /// The row nearest to `date`, the earlier on ties; -1 for an empty list.
  [[nodiscard]] int RowOfDate(TDateTime date) const;
  /// Scrolls `row` into view (to the top with `toTop`); `select` -1 selects that
  /// row, >= 0 selects row `select`, -2 keeps the selection.
  void ShowRow(int row, bool toTop, int select);
  /// Selects rows first..last (both columns); the grid's cursor goes to `last`, so
  /// the keys go on from there and Shift extends from `first`. With `nudge` and a
  /// single row the cursor steps away and back so the grid scrolls the row into view.
  void SelectRows(int first, int last, bool nudge);
  [[nodiscard]] int SelectionFirst() const noexcept { return m_selFirst; }
  [[nodiscard]] int SelectionLast() const noexcept { return m_selLast; }

  /// What a screen reader says of a cell: the date column its date in words (the
  /// painted text as description), the text column the event, headed by the date.
  [[nodiscard]] TGridCellAccess AccessibleCell(int col, int row) const;

  /// When the row's text does not fit column 1, fills `info` with a list-text
  /// hint laid over the cell (screen pixels) and returns true.
  bool TextHint(int row, TOVHintInfo& info) const;

  /// Gives the area below the rows and the filler row of an empty list the
  /// background of the "Dates list" scheme element; also done at every fill.
  void ApplySchemeBackground();

  // --- Rows ----------------------------------------------------------------------------

  /// Rows of events; 0 for an empty list (which shows one filler row).
  [[nodiscard]] int EventRowCount() const noexcept { return static_cast<int>(m_events.size()); }
  [[nodiscard]] const TEventCell& Row(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }
  /// The occurrence of a row; null for the filler row or a row out of range.
  [[nodiscard]] const TEventRecord* RowEvent(int row) const;
  [[nodiscard]] TDateTime RowDate(int row) const;
  [[nodiscard]] QString RowText(int row) const;
  /// The date text of a row as painted, in the dates-list template.
  [[nodiscard]] QString RowDateText(int row) const;
  /// Name of the set the row's event comes from; empty when none.
  [[nodiscard]] QString RowSetName(int row) const;
  [[nodiscard]] const TDateSetInfo* RowSetFile(int row) const;
  [[nodiscard]] std::uint16_t RowKind(int row) const;

  [[nodiscard]] bool PopupMode() const noexcept { return m_popupMode; }
  [[nodiscard]] bool FilledOnce() const noexcept { return m_filledOnce; }
  [[nodiscard]] bool DividerDragging() const noexcept { return m_dividerDrag; }
  /// The widest date text of the last fill, + 8.
  [[nodiscard]] int DateWidth() const noexcept { return m_dateWidth; }
  [[nodiscard]] TDateTime KeptTopDate() const noexcept { return m_keptTopDate; }
  [[nodiscard]] TDateTime KeptSelectedDate() const noexcept { return m_keptSelectedDate; }

signals:
  /// A double click not on the column divider (the main window's to handle).
  void rowDoubleClicked(int row);
  /// The selected rows changed.
  void selectionChanged(int first, int last);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void AttachEvents();
  void ClearRows();
  void AddRow(const TEventRecord& event, TDateTime date, int& dateWidth);
  [[nodiscard]] bool Shown() const noexcept;
  [[nodiscard]] int VisibleRows() const noexcept;
  [[nodiscard]] int VisibleRowsBottom() const;
  [[nodiscard]] bool OnDivider(QPoint pos) const;
  [[nodiscard]] TKzlFont TextLook(int row) const;
  [[nodiscard]] TDateTime TodayInShownYear() const;
  void SetSelection(int first, int last);
  /// Selects anchor..cursor and moves the grid's cursor to `cursor` (rows clamped):
  /// the one way the main list's selection and cursor change, so they never part.
  void SelectFromAnchor(int anchor, int cursor, TCursorScroll scroll);
  void MoveGridCursor(int row, TCursorScroll scroll);
  /// A left drag over the rows: the cursor end follows the pointer, scrolling one
  /// row per move while the pointer is above or below the list.
  void DragSelection(QPoint pos);
  void HideHint();

  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
  void MouseMove(Qt::MouseButtons buttons, QPoint pos);
  void MouseUp(Qt::MouseButton button);
  void DoubleClick(QPoint pos);
  bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
  bool ShowHint(QPoint pos);

  TDateTime m_keptTopDate = 0;
  TDateTime m_keptSelectedDate = 0;
  TEventListParameters& m_list;
  std::vector<TEventCell> m_rows;
  std::vector<std::unique_ptr<TGridCell>> m_cells;
  // The rows' occurrences are copied: the container may recompute (and drop its
  // lists) before the list is filled again, and the cells' tags must stay valid.
  std::vector<TEventRecord> m_events;
  std::vector<TDateTime> m_rowDates;
  bool m_popupMode;
  QWidget* m_splitterBar;
  QWidget* m_calendarControl;
  bool m_dividerDrag = false;
  int m_dragX = 0;
  bool m_rowDrag = false;      // a left press on a row is selecting by dragging
  bool m_movingCursor = false; // the list itself moves the grid's cursor
  bool m_filledOnce = false;
  int m_hintCol = -1;
  int m_hintRow = -1;
  int m_dateWidth = 0;
  int m_selFirst = 0;
  int m_selLast = 0;
  int m_anchor = 0; // the fixed end of the selection; the grid's cursor is the moving end
  std::unique_ptr<TCalendarHintWindow> m_hintWindow;
};

} // namespace orv
