/*
 * Drives the dates list: a two-column TDrawGrid of date and text cells, filled from the events
 * container for a period, with its own row selection, a draggable divider for the date column's
 * width, and a custom hint for texts that are cut off. FillList copies the listed occurrences into
 * m_events first, then builds a pair of TGridCell objects per row whose tags point at those
 * records, so m_events must stay unchanged until the next fill. The selection lives in m_anchor,
 * m_selFirst and m_selLast. The grid's cursor is moved only through MoveGridCursor, which raises
 * m_movingCursor so the selectCell handler lets the move through. Without a splitter bar the list
 * takes no presses, releases, double clicks or keys.
 */
#include "list/eventsgrid.h"

#include "engine/dates.h"
#include "engine/dateset.h"
#include "engine/displaytexts.h"
#include "engine/eventscontainer.h"
#include "settings/settings.h"
#include "views/calendarhint.h"
#include "views/kzlfontqt.h"
#include "views/model/listrows.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

// Added to the widest date text to give m_dateWidth, the date column's fitted width.
constexpr int kDateWidthMargin = 8; // pixels beside the widest date text
// The marker that asks the owner's hint facility for the custom hint window.
const QString kCustomHintMarker = QStringLiteral("IS");

// Dates of a list without the date engine (a scripted evaluator) keep the
// built-in template.
const TDates* DatesOf(TEventsContainer& container)
{
  // Null when the container's dates are not a TDates; DisplayTexts and AddRow then fall back to
  // formatting the date themselves.
  return dynamic_cast<const TDates*>(&container.Dates());
}

const TDisplayTextSettings& DisplayTexts(TEventsContainer& container)
{
  // A single default instance, so the reference returned stays valid when no TDates is found.
  static const TDisplayTextSettings builtIn;
  const TDates* dates = DatesOf(container);
  return dates ? dates->Settings().texts : builtIn;
}

// Only left- and right-aligned looks add their indent to the measured width in TextHint.
bool SideAligned(const TKzlFont& look) noexcept
{
  return look.hAlign == haLeft || look.hAlign == haRight;
}

} // namespace

// In popup mode the splitter bar is dropped, so AttachEvents hooks only painting, pointer moves
// and hints.
TEventsGrid::TEventsGrid(TDrawGrid& control, TSettings& settings, TLanguage& language,
                         TEventsContainer& container, QMenu* popupMenu, TEventListParameters& listParameters,
                         bool popupMode, QWidget* splitterBar, QWidget* calendarControl)
    : TGrid(control, settings, language, container, popupMenu)
    , m_list(listParameters)
    , m_popupMode(popupMode)
    , m_splitterBar(popupMode ? nullptr : splitterBar)
    , m_calendarControl(calendarControl)
{
  // Two columns for date and text; FillList sets the real row count.
  control.SetColCount(2);
  control.SetRowCount(1);
  ApplySchemeBackground();
  AttachEvents();
  // The viewport filter refits the columns on resize and hides the hint when the pointer leaves
  // (see eventFilter).
  control.viewport()->installEventFilter(this);
  control.SetAccessProvider([this](int col, int row) { return AccessibleCell(col, row); });
}

TEventsGrid::~TEventsGrid()
{
  // Detaches the access provider, the input handlers and the viewport filter, and releases a
  // pointer confined by a divider drag.
  DrawGrid().SetAccessProvider(nullptr);
  TDrawGridEvents& events = DrawGrid().Events();
  events.selectCell = nullptr;
  events.mouseDown = nullptr;
  events.mouseMove = nullptr;
  events.mouseUp = nullptr;
  events.doubleClick = nullptr;
  events.keyDown = nullptr;
  events.showHint = nullptr;
  DrawGrid().viewport()->removeEventFilter(this);
  DrawGrid().ReleasePointer();
}

void TEventsGrid::AttachEvents()
{
  TDrawGridEvents& events = DrawGrid().Events();
  // The popup's list never shows the selected look.
  events.drawCell = [this](int col, int row, const QRect& rect, TGridDrawState state, QPainter& canvas) {
    DrawCell(col, row, rect, state, !m_popupMode, canvas);
  };
  events.mouseMove = [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos) {
    MouseMove(buttons, pos);
  };
  events.showHint = [this](QPoint pos, QString&) { return ShowHint(pos); };
  // Without a splitter bar the list stops here: it installs no press, release, double-click, key
  // or selectCell handlers.
  if (!m_splitterBar)
    return;
  events.mouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
    MouseDown(button, modifiers, pos);
  };
  events.mouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) { MouseUp(button); };
  events.doubleClick = [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) { DoubleClick(pos); };
  events.keyDown = [this](int key, Qt::KeyboardModifiers modifiers) { return KeyDown(key, modifiers); };
  // The grid's own cursor moves (its keys, its left press) are refused: the list
  // moves the cursor together with the selection, knowing Shift and the divider.
  events.selectCell = [this](int, int) { return m_movingCursor; };
}

bool TEventsGrid::Shown() const noexcept
{
  return m_list.Visible();
}

// --- Filling ---------------------------------------------------------------------------------

void TEventsGrid::ClearRows()
{
  // m_rows points into the cells that m_cells owns, so both are cleared together; m_events and
  // m_rowDates go with them.
  m_rows.clear();
  m_cells.clear();
  m_events.clear();
  m_rowDates.clear();
}

void TEventsGrid::AddRow(const TEventRecord& event, TDateTime date, int& dateWidth)
{
  // Builds one row's date and text cells, widens dateWidth to the date cell's content width, and
  // keeps the date for RowOfDate and RowDate. The cells keep the address of `event`, so it must be
  // an element of m_events.
  const TDates* dates = DatesOf(Events());
  auto dateCell = std::make_unique<TGridCell>(&DrawGrid(), Scheme(), dates, ckListDate);
  auto textCell = std::make_unique<TGridCell>(&DrawGrid(), Scheme(), dates, ckListText);
  // Without the date engine the cell keeps the text it is given, so it is given
  // the formatted date.
  const QString dateText =
      dates ? QString() : FormatDateText(DisplayTexts(Events()), TDateTemplate::EventsList, date);
  // List cells use a plug-in look whenever one is present; the valid mark is the
  // day cells' business.
  const int w =
      dateCell->SetContent(dateText, event.dayType, &event, true, date, event.listLook.get(), false);
  dateWidth = std::max(dateWidth, w);
  textCell->SetContent(event.text, event.dayType, &event, false, 0, event.calendarLook.get(), false);
  // m_rows keeps plain pointers to the pair, while m_cells takes ownership of both cells.
  m_rows.push_back({dateCell.get(), textCell.get()});
  m_cells.push_back(std::move(dateCell));
  m_cells.push_back(std::move(textCell));
  m_rowDates.push_back(date);
}

void TEventsGrid::FillList(bool keepPosition, bool resetToToday)
{
  // Rebuilds the rows for the period ListPeriod gives. Before clearing, the dates of the top row
  // and of the selection start are kept. With placeRows the list then reopens at the same dates,
  // moved into the shown year outside popup mode. A reset or the first fill uses today instead.
  if (!Shown())
    return;
  TSettings& settings = Settings();
  TDrawGrid& grid = DrawGrid();
  const TDateTime today = settings.Today();
  const TListPeriod period = ListPeriod(m_list, m_popupMode, today, settings.Year(), settings.Month());

  ApplySchemeBackground();
  if (grid.TopRow() < 0)
    grid.SetTopRow(0);
  // The first fill opens at today, as a reset does.
  const bool placeRows = keepPosition || resetToToday || !m_filledOnce;
  if (resetToToday || !m_filledOnce) {
    m_keptTopDate = today;
    m_keptSelectedDate = today;
  } else if (!m_events.empty()) {
    // Clamped to the event rows, since TopRow or m_selFirst may lie past them.
    m_keptTopDate = RowDate(std::min(grid.TopRow(), EventRowCount() - 1));
    m_keptSelectedDate = RowDate(std::clamp(m_selFirst, 0, EventRowCount() - 1));
  }

  ClearRows();
  m_dateWidth = 0;

  // First the occurrences are copied, so the cells' tags point at stable records.
  std::vector<TDateTime> eventDates;
  // While the container is busy nothing is read, and the list gets only its filler row.
  if (!Events().IsBusy()) {
    const TLimitations& limitations = settings.Limitations();
    const bool moves = settings.MoveWeekend().showInDatesList;
    for (TDateTime date = period.first; date <= period.last; date += 1) {
      const std::vector<TEventRecord>* occurrences = Events().EventsOf(date);
      if (!occurrences)
        continue;
      for (const TEventRecord& e : *occurrences)
        if (IsListed(e, limitations, moves)) {
          // m_events is filled completely before any AddRow. Growing the vector after a cell had
          // taken an element's address would leave that tag dangling.
          m_events.push_back(e);
          eventDates.push_back(date);
        }
    }
  }
  int dateWidth = 0;
  for (std::size_t i = 0; i < m_events.size(); ++i)
    AddRow(m_events[i], eventDates[i], dateWidth);
  // With no event rows, one filler row of two cells stands in, so the grid always has at least one
  // row.
  if (m_rows.empty()) {
    auto a = std::make_unique<TGridCell>(&grid, Scheme(), nullptr, ckListFiller);
    auto b = std::make_unique<TGridCell>(&grid, Scheme(), nullptr, ckListFiller);
    m_rows.push_back({a.get(), b.get()});
    m_cells.push_back(std::move(a));
    m_cells.push_back(std::move(b));
  }

  // For example, a widest date text of 72 pixels gives a fitted date column of 80.
  m_dateWidth = dateWidth + kDateWidthMargin;
  grid.SetRowCount(static_cast<int>(m_rows.size()));
  // ApplyRowHeight must follow SetRowCount, because it sizes the last row, which has just moved.
  ApplyRowHeight();
  // Fewer rows: the grid has pulled its cursor in; the anchor follows.
  SelectFromAnchor(m_anchor, grid.Row(), TCursorScroll::Keep);

  if (placeRows) {
    if (!m_popupMode) {
      m_keptTopDate = SameDayInYear(m_keptTopDate, settings.Year());
      m_keptSelectedDate = SameDayInYear(m_keptSelectedDate, settings.Year());
    }
    // The top row is placed first, then the selection. A select value of -2 selects nothing; -1
    // selects the row itself.
    ShowRow(RowOfDate(m_keptTopDate), true, -2);
    ShowRow(RowOfDate(m_keptSelectedDate), false, -1);
  }
  grid.InvalidateGrid();
  grid.NotifyAccessibleContentChanged();
  m_filledOnce = true;
}

// --- Painting ----------------------------------------------------------------------------------

void TEventsGrid::DrawCell(int col, int row, const QRect& rect, TGridDrawState, bool drawFocus,
                           QPainter& canvas)
{
  // Requests outside the two columns or outside m_rows are ignored.
  if (row < 0 || row >= static_cast<int>(m_rows.size()) || col < 0 || col > 1)
    return;
  int lineFlags = 0;
  // Line flags are set only when grid lines are on; lfLastColumn and lfLastRow mark the right
  // column and the bottom row for the cell's line drawing.
  if (m_list.gridWidth != 0) {
    lineFlags = lfGridLines;
    if (col == 1)
      lineFlags |= lfLastColumn;
    if (row == static_cast<int>(m_rows.size()) - 1)
      lineFlags |= lfLastRow;
  }
  // The list's selection spans rows in both columns, unlike the grid's cursor.
  const TGridDrawState state =
      row >= m_selFirst && row <= m_selLast ? TGridDrawState{gdSelected} : TGridDrawState{0};
  TGridCell* cell =
      col == 0 ? m_rows[static_cast<std::size_t>(row)].date : m_rows[static_cast<std::size_t>(row)].text;
  // No focus is drawn while the divider is being dragged.
  cell->Draw(canvas, rect, state, lineFlags, drawFocus && !m_dividerDrag);
}

// --- Sizes -----------------------------------------------------------------------------------------

void TEventsGrid::ApplyColumnWidths(bool forceFit)
{
  if (!Shown())
    return;
  // With forceFit or auto fit, the date column takes m_dateWidth from the last fill. The text
  // column gets the rest of the viewport's width, never less than zero; for example, a viewport of
  // 400 with a date column of 80 gives 320.
  if (forceFit || m_list.dateColWidthAutoFit)
    m_list.dateColWidth = m_dateWidth;
  TDrawGrid& grid = DrawGrid();
  grid.SetColWidth(0, m_list.dateColWidth);
  grid.SetColWidth(1, std::max(0, grid.viewport()->width() - m_list.dateColWidth));
  grid.SetLeftCol(0);
}

void TEventsGrid::ApplyRowHeight()
{
  if (!Shown())
    return;
  TDrawGrid& grid = DrawGrid();
  const int rows = grid.RowCount();
  grid.SetDefaultRowHeight(m_list.rowHeight);
  // With grid lines, the last row is taller by gridWidth to hold the closing line; for example,
  // rows of 18 with a width of 1 make the last row 19.
  if (m_list.gridWidth != 0 && rows > 0)
    grid.SetRowHeight(rows - 1, m_list.rowHeight + m_list.gridWidth);
}

void TEventsGrid::ApplyListHeight()
{
  if (!Shown())
    return;
  // FittedListHeight works out the height from the stored height, the row and line sizes and, when
  // the year panel is visible, the screen tops of the calendar and the splitter. The panel holding
  // the list (the splitter's parent, else the grid's parent) is then fixed to that height plus the
  // splitter bar's height.
  TListHeightInput in;
  in.storedHeight = m_list.Height();
  in.rowHeight = m_list.rowHeight;
  in.gridWidth = m_list.gridWidth;
  in.listHeight = DrawGrid().height();
  if (m_calendarControl && m_splitterBar && Settings().YearPanel().Visible()) {
    in.checkCalendar = true;
    in.calendarTop = m_calendarControl->mapToGlobal(QPoint(0, 0)).y();
    in.splitterTop = m_splitterBar->mapToGlobal(QPoint(0, 0)).y();
  }
  const int height = FittedListHeight(in);
  m_list.SetHeight(height);
  QWidget* panel = m_splitterBar ? m_splitterBar->parentWidget() : DrawGrid().parentWidget();
  if (panel)
    panel->setFixedHeight(height + (m_splitterBar ? m_splitterBar->height() : 0));
}

void TEventsGrid::ApplySchemeBackground()
{
  DrawGrid().SetBackgroundColor(ToQColor(Settings().SchemeElement(seDatesList).backColor));
}

bool TEventsGrid::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == DrawGrid().viewport()) {
    if (event->type() == QEvent::Resize) {
      // A resize refits the text column to the new width without refitting the date column.
      ApplyColumnWidths(false);
    } else if (event->type() == QEvent::Leave && !(m_hintWindow && m_hintWindow->UnderPointer())) {
      // A cut row's hint opens right under the pointer; where the window system
      // still reports that as leaving the list, the hint stays.
      HideHint();
      m_hintCol = m_hintRow = -1;
    }
  }
  // The event is passed on, never consumed here.
  return QObject::eventFilter(watched, event);
}

// --- Rows and selection -------------------------------------------------------------------------

int TEventsGrid::RowOfDate(TDateTime date) const
{
  return orv::RowOfDate(m_rowDates, date);
}

int TEventsGrid::VisibleRows() const noexcept
{
  // A row height of zero counts as one pixel, so the division cannot fail; for example, a viewport
  // of 190 with rows of 18 gives 10 whole rows.
  const int rowHeight = std::max(1, m_list.rowHeight);
  return DrawGrid().viewport()->height() / rowHeight;
}

// A row out of range does nothing. A select of -1 selects the row; a valid index selects that
// index; any other value leaves the selection as it is. TopRowShowing then picks the top row.
void TEventsGrid::ShowRow(int row, bool toTop, int select)
{
  TDrawGrid& grid = DrawGrid();
  if (row < 0 || row >= grid.RowCount())
    return;
  if (select == -1)
    SelectFromAnchor(row, row, TCursorScroll::Keep);
  else if (select >= 0 && select < grid.RowCount())
    SelectFromAnchor(select, select, TCursorScroll::Keep);
  grid.SetTopRow(TopRowShowing(row, toTop, grid.TopRow(), grid.RowCount(), VisibleRows()));
}

void TEventsGrid::SetSelection(int first, int last)
{
  // Repainting, the accessibility notice and selectionChanged happen only when the range actually
  // changes.
  if (first == m_selFirst && last == m_selLast)
    return;
  m_selFirst = first;
  m_selLast = last;
  DrawGrid().InvalidateGrid();
  DrawGrid().NotifyAccessibleSelectionChanged();
  emit selectionChanged(first, last);
}

void TEventsGrid::MoveGridCursor(int row, TCursorScroll scroll)
{
  // The previous value is restored rather than cleared, so nested calls keep the flag raised until
  // the outermost call returns.
  const bool wasMoving = m_movingCursor;
  m_movingCursor = true;
  DrawGrid().MoveCursor(DrawGrid().Col(), row, scroll);
  m_movingCursor = wasMoving;
}

void TEventsGrid::SelectFromAnchor(int anchor, int cursor, TCursorScroll scroll)
{
  const int count = DrawGrid().RowCount();
  if (count == 0)
    return;
  // Anchor and cursor are clamped into the rows, and the selection runs from the smaller to the
  // larger. For example, anchor 5 and cursor 2 select 2..5, with the grid cursor on row 2.
  m_anchor = std::clamp(anchor, 0, count - 1);
  cursor = std::clamp(cursor, 0, count - 1);
  MoveGridCursor(cursor, scroll);
  SetSelection(std::min(m_anchor, cursor), std::max(m_anchor, cursor));
}

void TEventsGrid::SelectRows(int first, int last, bool nudge)
{
  TDrawGrid& grid = DrawGrid();
  const int count = grid.RowCount();
  if (count == 0)
    return;
  first = std::clamp(first, 0, count - 1);
  // last is clamped to at least first, so a reversed range collapses onto first.
  last = std::clamp(last, first, count - 1);
  TCursorScroll scroll = TCursorScroll::Keep;
  if (nudge && first == last && !m_dividerDrag) {
    // The cursor's round trip makes the grid scroll the row into view.
    const int away = first == count - 1 ? first - 1 : first + 1;
    if (away >= 0 && away < count)
      MoveGridCursor(away, TCursorScroll::IntoView);
    scroll = TCursorScroll::IntoView;
  }
  // first becomes the anchor, so a later Shift extension starts from the top of this range.
  SelectFromAnchor(first, last, scroll);
  grid.InvalidateGrid();
}

const TEventRecord* TEventsGrid::RowEvent(int row) const
{
  if (row < 0 || row >= EventRowCount())
    return nullptr;
  // The text cell's tag is the address of the row's record in m_events, set by AddRow.
  return static_cast<const TEventRecord*>(m_rows[static_cast<std::size_t>(row)].text->Tag());
}

TDateTime TEventsGrid::RowDate(int row) const
{
  // Rows outside the event rows give 0.
  return row >= 0 && row < EventRowCount() ? m_rowDates[static_cast<std::size_t>(row)] : 0;
}

QString TEventsGrid::RowText(int row) const
{
  const TEventRecord* e = RowEvent(row);
  return e ? e->text : QString();
}

QString TEventsGrid::RowDateText(int row) const
{
  if (row < 0 || row >= EventRowCount())
    return {};
  // The date text is formatted afresh, because the date cell holds no text when the date engine is
  // present.
  return FormatDateText(DisplayTexts(Events()), TDateTemplate::EventsList, RowDate(row));
}

QString TEventsGrid::RowSetName(int row) const
{
  const TDateSetInfo* set = RowSetFile(row);
  return set ? set->name : QString();
}

const TDateSetInfo* TEventsGrid::RowSetFile(int row) const
{
  const TEventRecord* e = RowEvent(row);
  // The record's first source set, or null when it has none.
  return e && !e->sources.empty() ? e->sources.front() : nullptr;
}

std::uint16_t TEventsGrid::RowKind(int row) const
{
  const TEventRecord* e = RowEvent(row);
  return e ? e->dayType : 0;
}

// --- Hint -------------------------------------------------------------------------------------------

TKzlFont TEventsGrid::TextLook(int row) const
{
  const TGridCell& cell = *m_rows[static_cast<std::size_t>(row)].text;
  // The look is resolved as for a ckListText cell from the row's text cell, without any draw
  // state, so the hint measures and shows the plain text look.
  return Scheme().ResolveAppearance(TCellLookKey{.kind = ckListText,
                                                 .dayFlags = cell.DayFlags(),
                                                 .pluginAppearance = cell.PluginAppearance(),
                                                 .pluginAppearanceValid = cell.PluginAppearanceValid()});
}

bool TEventsGrid::TextHint(int row, TOVHintInfo& info) const
{
  // A hint is made only when the text plus any side indent is at least as wide as the text column.
  // For example, a text 310 wide in a column of 300 gets a hint; one 250 wide does not. cellRect
  // is in screen coordinates for the hint window.
  if (row < 0 || row >= EventRowCount())
    return false;
  const TDrawGrid& grid = DrawGrid();
  const TKzlFont look = TextLook(row);
  const QString& text = m_rows[static_cast<std::size_t>(row)].text->Text();
  int width = QFontMetrics(ToQFont(look)).horizontalAdvance(text);
  if (SideAligned(look))
    width += look.hIndent;
  if (width < grid.ColWidth(1))
    return false;
  const QRect cell = grid.CellRect(1, row);
  info.kind = TOVHintInfo::hkListText;
  info.custom = true;
  info.events.clear();
  info.elements = Settings().SchemeElements();
  info.text = text;
  info.look = look;
  info.cellRect = QRect(grid.viewport()->mapToGlobal(cell.topLeft()), cell.size());
  return true;
}

bool TEventsGrid::ShowHint(QPoint pos)
{
  const TGridCoord cell = DrawGrid().MouseCoord(pos);
  TOVHintInfo info;
  // Only the text column has hints; the hint window is created once and reused.
  if (cell.col != 1 || !TextHint(cell.row, info))
    return false;
  if (!m_hintWindow)
    m_hintWindow = std::make_unique<TCalendarHintWindow>();
  m_hintWindow->SetInfo(info);
  // One pixel inside the cell's top-left corner, so the hint covers the cell.
  m_hintWindow->ActivateHint(info.cellRect.topLeft() + QPoint(1, 1), info.cellRect.width());
  return false; // the custom window is shown instead of the toolkit's text
}

// --- Pointer and keys ----------------------------------------------------------------------------

int TEventsGrid::VisibleRowsBottom() const
{
  const TDrawGrid& grid = DrawGrid();
  // Bottom edge of the last row at least partly shown, or 0 when there is none; it bounds divider
  // presses and the confined pointer.
  const int last = std::min(grid.RowCount(), grid.TopRow() + grid.VisibleRowCount()) - 1;
  const QRect r = grid.CellRect(0, last);
  return r.isEmpty() ? 0 : r.bottom() + 1;
}

bool TEventsGrid::OnDivider(QPoint pos) const
{
  const int right = DrawGrid().ColWidth(0);
  return OnColumnDivider(pos.x(), pos.y(), right, m_list.dateColWidthAutoFit, VisibleRowsBottom());
}

TDateTime TEventsGrid::TodayInShownYear() const
{
  const TDateTime today = Settings().Today();
  // Outside popup mode the list shows the settings' year, so today's date is moved into it.
  return m_popupMode ? today : SameDayInYear(today, Settings().Year());
}

void TEventsGrid::HideHint()
{
  DrawGrid().CancelHint();
  if (m_hintWindow)
    m_hintWindow->hide();
}

void TEventsGrid::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
  // The hint lies over the row that is clicked through it.
  HideHint();
  TDrawGrid& grid = DrawGrid();
  const TGridCoord cell = grid.MouseCoord(pos);
  switch (button) {
  case Qt::LeftButton:
    // A press on the divider starts a width drag instead, confining the pointer to the viewport
    // above the last shown row's bottom.
    if (!OnDivider(pos)) {
      if (cell.row < 0)
        break;
      // Shift+click extends from the anchor; a drag from here goes on extending.
      SelectFromAnchor(modifiers & Qt::ShiftModifier ? m_anchor : cell.row, cell.row,
                       TCursorScroll::IntoView);
      m_rowDrag = true;
    } else {
      m_dividerDrag = true;
      m_dragX = pos.x();
      const QRect area(QPoint(0, 0), QPoint(grid.viewport()->width() - 1, VisibleRowsBottom() - 1));
      grid.ConfinePointer(QRect(grid.viewport()->mapToGlobal(area.topLeft()), area.size()));
    }
    break;
  case Qt::RightButton:
    // A right press inside the selection keeps the selection; one outside it selects just that
    // row.
    if (cell.row >= 0 && (cell.row < m_selFirst || cell.row > m_selLast))
      SelectRows(cell.row, cell.row, false);
    break;
  case Qt::MiddleButton: {
    // The middle button scrolls today's row to the top and selects it, if the list has one.
    const int row = RowOfDate(TodayInShownYear());
    if (row >= 0)
      ShowRow(row, true, -1);
    break;
  }
  default:
    break;
  }
}

void TEventsGrid::DragSelection(QPoint pos)
{
  TDrawGrid& grid = DrawGrid();
  const int height = grid.viewport()->height();
  int row = 0;
  // Dragging above or below the viewport scrolls one row per move and extends the selection to the
  // newly shown edge row.
  if (pos.y() < 0) {
    grid.SetTopRow(grid.TopRow() - 1);
    row = grid.TopRow();
  } else if (pos.y() >= height) {
    grid.SetTopRow(grid.TopRow() + 1);
    row = grid.TopRow() + grid.VisibleRowCount() - 1;
  } else {
    row = grid.MouseCoord(pos).row;
    if (row < 0) // the empty space below the last row
      row = grid.RowCount() - 1;
  }
  SelectFromAnchor(m_anchor, row, TCursorScroll::Keep);
}

void TEventsGrid::MouseMove(Qt::MouseButtons buttons, QPoint pos)
{
  TDrawGrid& grid = DrawGrid();
  if (m_dividerDrag) {
    // The date column follows the pointer by its movement since the last event, never below 0; for
    // example, 80 with a move of +6 becomes 86.
    m_list.dateColWidth = std::max(0, m_list.dateColWidth + pos.x() - m_dragX);
    m_dragX = pos.x();
    ApplyColumnWidths(false);
    grid.InvalidateGrid();
    return;
  }
  if (m_rowDrag) {
    if (buttons & Qt::LeftButton)
      DragSelection(pos);
    else
      m_rowDrag = false; // the release went elsewhere
  }
  if (m_splitterBar)
    grid.viewport()->setCursor(OnDivider(pos) ? Qt::SplitHCursor : Qt::ArrowCursor);

  const TGridCoord cell = grid.MouseCoord(pos);
  // Hints are reset only when the pointer enters another cell. The marker text asks for the custom
  // hint window; an empty text outside the cells shows none.
  if (cell.col == m_hintCol && cell.row == m_hintRow)
    return;
  // Another cell: the visible hint goes and the next rest shows the new one.
  HideHint();
  m_hintCol = cell.col;
  m_hintRow = cell.row;
  if (cell.IsValid()) {
    grid.SetHintText(kCustomHintMarker);
    grid.SetHintsEnabled(true);
  } else {
    grid.SetHintText(QString());
  }
}

void TEventsGrid::MouseUp(Qt::MouseButton button)
{
  if (button != Qt::LeftButton)
    return;
  m_rowDrag = false;
  if (!m_dividerDrag)
    return;
  // The divider press moved neither the selection nor the cursor.
  DrawGrid().ReleasePointer();
  m_dividerDrag = false;
  DrawGrid().InvalidateGrid();
}

void TEventsGrid::DoubleClick(QPoint pos)
{
  // A double click on the divider fits the date column to the widest date text.
  if (OnDivider(pos)) {
    ApplyColumnWidths(true);
    DrawGrid().InvalidateGrid();
    return;
  }
  const TGridCoord cell = DrawGrid().MouseCoord(pos);
  // row is passed as MouseCoord gives it, and can be negative outside the rows.
  emit rowDoubleClicked(cell.row);
}

bool TEventsGrid::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
  TDrawGrid& grid = DrawGrid();
  // Ctrl+A selects every row of the grid.
  if (key == Qt::Key_A && (modifiers & Qt::ControlModifier)) {
    SelectRows(0, grid.RowCount() - 1, false);
    return true;
  }
  if (key == Qt::Key_Menu && PopupMenu()) {
    // The menu key opens the popup menu just right of the date column, level with the first
    // selected row, or at the top when that row is not shown.
    const QRect cell = grid.CellRect(1, m_selFirst);
    const QPoint at(grid.ColWidth(0) + 10, cell.isEmpty() ? 0 : cell.center().y());
    PopupMenu()->popup(grid.viewport()->mapToGlobal(at));
    return true;
  }
  const int cursor = grid.Row();
  // A page is the number of visible rows, at least one. Targets out of range are clamped by
  // SelectFromAnchor; for example, PageDown from row 95 of 100 with 10 rows visible lands on 99.
  const int page = std::max(1, grid.VisibleRowCount());
  int row = 0;
  switch (key) {
  case Qt::Key_Up:
    row = cursor - 1;
    break;
  case Qt::Key_Down:
    row = cursor + 1;
    break;
  case Qt::Key_PageUp:
    row = cursor - page;
    break;
  case Qt::Key_PageDown:
    row = cursor + page;
    break;
  case Qt::Key_Home:
    row = 0;
    break;
  case Qt::Key_End:
    row = grid.RowCount() - 1;
    break;
  default:
    return false;
  }
  // Shift moves only the cursor end; without it the selection is the new row.
  SelectFromAnchor(modifiers & Qt::ShiftModifier ? m_anchor : row, row, TCursorScroll::IntoView);
  return true;
}

} // namespace orv
