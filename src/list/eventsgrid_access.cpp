// The dates list as a screen reader reads it: per row the date in words and the
// event's text, the text headed by its date.

#include "list/eventsgrid.h"
#include "views/model/cellnames.h"

namespace orv {

TGridCellAccess TEventsGrid::AccessibleCell(int col, int row) const
{
  TGridCellAccess access;
  // The filler row of an empty list says nothing; the popup never shows a selection.
  if (row < 0 || row >= EventRowCount() || col < 0 || col > 1)
    return access;
  access.selected = !m_popupMode && row >= m_selFirst && row <= m_selLast;
  if (col == 0) {
    access.role = TGridCellRole::RowHeader;
    access.name = SpokenDate(Language(), RowDate(row));
    access.description = RowDateText(row);
  } else {
    access.name = RowText(row).trimmed();
    access.rowHeaders = {TGridCoord{0, row}};
  }
  return access;
}

} // namespace orv
