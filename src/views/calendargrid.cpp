#include "views/calendargrid.h"

#include "settings/settings.h"
#include "views/calendargrid_hint.h"
#include "views/gridcell.h"
#include "views/model/cellsizing.h"
#include "views/monthgrid.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>

namespace orv {

TCalendarGrid::TCalendarGrid(TDrawGrid& drawGrid, TSettings& settings, TLanguage& language,
                             TEventsContainer& events, QMenu* popupMenu, TCalendarCallbacks callbacks)
    : TGrid(drawGrid, settings, language, events, popupMenu)
    , m_layout(TCalendarLayout::Yearly(settings.Calendar().monthsInCol, settings.Calendar().verticalWeeks))
    , m_callbacks(std::move(callbacks))
    , m_outside(std::make_unique<TGridCell>(&drawGrid, Scheme(), nullptr, ckOutside))
    , m_hint(std::make_unique<TCalendarDayHint>(*this))
{
  AttachEvents();
  drawGrid.SetAccessProvider([this](int col, int row) { return AccessibleCell(col, row); });
}

TCalendarGrid::~TCalendarGrid()
{
  DrawGrid().SetAccessProvider(nullptr);
  DetachEvents();
  DrawGrid().ReleasePointer();
}

TCalendarMap TCalendarGrid::Map() const
{
  // The blocks' own first weekday: the one their cells are arranged for.
  return TCalendarMap(m_layout, m_year, MonthGrid(m_layout.FirstMonth() - 1)->FirstWeekday());
}

TShownPeriod TCalendarGrid::ShownPeriod() const noexcept
{
  return TShownPeriod{.monthly = ViewMode() == vmMonthly, .year = m_year, .month = m_month};
}

TGridCell& TCalendarGrid::CellAt(int col, int row) const
{
  const TLayoutCell c = m_layout.CellAt(col, row);
  if (c.kind == ckOutside)
    return *m_outside;
  const TMonthGrid& block = *MonthGrid(c.month - 1);
  switch (c.kind) {
  case ckDay:
    return block.Day(c.week, c.column);
  case ckWeekdayHeader:
    return block.Header(c.column);
  case ckWeekNumber:
    return block.WeekNumber(c.week);
  case ckMonthTitle:
    return block.Title(c.slice);
  case ckCorner:
    return block.Corner();
  default:
    return *m_outside;
  }
}

TDateTime TCalendarGrid::DateAt(int col, int row) const
{
  return Map().DateAt(col, row);
}

std::optional<TDateTime> TCalendarGrid::StrictDateAt(int col, int row) const
{
  return Map().StrictDateAt(col, row);
}

std::optional<TGridPos> TCalendarGrid::PositionOfDate(TDateTime date) const
{
  return Map().PositionOfDate(date);
}

void TCalendarGrid::DrawCell(int col, int row, const QRect& rect, TGridDrawState state, bool drawFocus,
                             QPainter& canvas)
{
  TGridCell& cell = CellAt(col, row);
  // A shown range replaces the cursor's look: only its days look selected.
  if (m_rangeShown) {
    state &= ~static_cast<TGridDrawState>(gdSelected);
    if (const auto date = StrictDateAt(col, row); date && InRange(*date, m_rangeStart, m_rangeEnd))
      state |= gdSelected;
  }
  int lines = 0;
  if (Settings().CalendarGrid().gridWidth != 0 && m_layout.InArea(col, row)) {
    lines = lfGridLines;
    if (col == m_layout.LastColumn())
      lines |= lfLastColumn;
    if (row == m_layout.LastRow())
      lines |= lfLastRow;
  }
  int leftExtension = 0;
  int rightExtension = 0;
  if (cell.Kind() == ckMonthTitle) {
    // Each column paints its slice of one title laid over the whole block width.
    const TMonthGrid& block = *MonthGridAt(col, row);
    const int slice = col - block.BlockColumn();
    const int width = DrawGrid().ColWidth(col);
    leftExtension = slice * width;
    rightExtension = (block.Span() - slice - 1) * width - 1;
  }
  cell.Draw(canvas, rect, state, lines, drawFocus, leftExtension, rightExtension);
}

void TCalendarGrid::DrawWholeTitle(int col, int row, const QRect& blockRect, QPainter& canvas)
{
  TGridCell& cell = CellAt(col, row);
  if (cell.Kind() != ckMonthTitle)
    return;
  const TMonthGrid& block = *MonthGridAt(col, row);
  int lines = 0;
  if (Settings().CalendarGrid().gridWidth != 0) {
    lines = lfGridLines;
    if (block.BlockColumn() + block.Span() - 1 == m_layout.LastColumn())
      lines |= lfLastColumn;
    if (row == m_layout.LastRow())
      lines |= lfLastRow;
  }
  // A right extension of -1 places the text over the same span as the first
  // slice's painting does (its extension ends one pixel short of the next block).
  cell.Draw(canvas, blockRect, 0, lines, false, 0, -1);
}

void TCalendarGrid::Rebuild(TRebuild request)
{
  int year = request.year;
  int month = request.month;
  if (year == 0) {
    year = Settings().Year();
    month = Settings().Month();
  }
  if (request.onlyIfCurrent && Overtaken(year, month))
    return;
  // The pointer now rests on another day, or on the same day of another period.
  m_hint->EnterCell();
  Layout();
  Fill(year, month);
  if (request.resetCursor)
    DrawGrid().MoveCursor(m_layout.FirstColumn(), m_layout.FirstRow());
  DrawGrid().InvalidateGrid();
  DrawGrid().NotifyAccessibleContentChanged();
}

void TCalendarGrid::ApplyLayout(const TCalendarLayout& layout)
{
  m_layout = layout;
  const TCalendarGridParameters& p = Settings().CalendarGrid();
  TDrawGrid& grid = DrawGrid();
  grid.SetDefaultColWidth(p.colWidth.For(ViewMode()));
  grid.SetDefaultRowHeight(p.rowHeight.For(ViewMode()));
  grid.SetColCount(m_layout.ColCount());
  grid.SetRowCount(m_layout.RowCount());
  FitToClient();
}

int TCalendarGrid::SizeColumns(bool fit, int clientWidth)
{
  TCalendarGridParameters& p = Settings().CalendarGrid();
  const TAxisSizes s =
      orv::SizeColumns(fit, clientWidth, m_layout.AreaColumns(), p.gridWidth, p.colWidth.For(ViewMode()));
  TDrawGrid& grid = DrawGrid();
  grid.SetColWidth(0, s.leading);
  for (int c = m_layout.FirstColumn(); c < m_layout.LastColumn(); ++c)
    grid.SetColWidth(c, s.cell);
  grid.SetColWidth(m_layout.LastColumn(), s.last);
  grid.SetColWidth(m_layout.ColCount() - 1, s.trailing);
  if (fit)
    p.colWidth.For(ViewMode()) = s.cell;
  return s.leftover;
}

int TCalendarGrid::SizeRows(bool fit, int clientHeight)
{
  TCalendarGridParameters& p = Settings().CalendarGrid();
  const TAxisSizes s =
      orv::SizeRows(fit, clientHeight, m_layout.AreaRows(), p.gridWidth, p.rowHeight.For(ViewMode()));
  TDrawGrid& grid = DrawGrid();
  grid.SetRowHeight(0, s.leading);
  for (int r = m_layout.FirstRow(); r < m_layout.LastRow(); ++r)
    grid.SetRowHeight(r, s.cell);
  grid.SetRowHeight(m_layout.LastRow(), s.last);
  grid.SetRowHeight(m_layout.RowCount() - 1, s.trailing);
  if (fit)
    p.rowHeight.For(ViewMode()) = s.cell;
  return s.leftover;
}

void TCalendarGrid::FitToClient()
{
  TDrawGrid& grid = DrawGrid();
  const bool fit = Settings().CalendarGrid().cellsSizeAutoFit;
  // The viewport as it would be without scroll bars; a bar takes room only in the
  // direction that overflows.
  const QSize client = grid.maximumViewportSize();
  const int bar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
  int width = client.width();
  int height = client.height();
  bool vertical = SizeRows(fit, height) < 0;
  if (vertical)
    width -= bar;
  const bool horizontal = SizeColumns(fit, width) < 0;
  if (horizontal) {
    height -= bar;
    vertical = SizeRows(fit, height) < 0 || vertical;
  }
  // Bars left to decide for themselves would keep each other: a bar shown for an
  // earlier, smaller size takes the room the fitted cells need.
  grid.setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  grid.setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  if (fit) {
    grid.SetLeftCol(0);
    grid.SetTopRow(0);
  }
  grid.InvalidateGrid();
}

void TCalendarGrid::CancelHint()
{
  m_hint->Hide();
}

} // namespace orv
