/*
 * Collects the dates list's rows and look settings from a TEventsGrid and passes them to the dates
 * list writer, either for a file or for the clipboard. ExportedRows picks the row range.
 * DatesListRows turns each row in that range that has an event record into a writer row.
 * DatesListSetup reads the scheme, the date column's width and the system locale.
 * DatesListFileBytes and CopyDatesListRows each combine the rows with the setup.
 */
#include "list/dateslistexport.h"

#include "list/eventsgrid.h"
#include "platform/codepage.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/drawgrid.h"
#include "platform/localeid.h"
#include "views/kzlfontqt.h"
#include "views/model/cellappearance.h"

#include <algorithm>

namespace orv {

std::pair<int, int> ExportedRows(const TEventsGrid& list, bool selectedOnly)
{
  int first = 0;
  int last = list.EventRowCount() - 1;
  // With a selection, the range runs from the selection's top to its bottom row in either order,
  // clipped to the event rows. For example, a selection of 7..3 over 5 event rows gives 3..4.
  if (selectedOnly) {
    first = std::max(first, std::min(list.SelectionFirst(), list.SelectionLast()));
    last = std::min(last, std::max(list.SelectionFirst(), list.SelectionLast()));
  }
  return {first, last};
}

std::vector<TDatesListRow> DatesListRows(const TEventsGrid& list, bool selectedOnly)
{
  const auto [first, last] = ExportedRows(list, selectedOnly);
  std::vector<TDatesListRow> rows;
  for (int row = first; row <= last; ++row) {
    const TEventRecord* event = list.RowEvent(row);
    if (!event)
      continue;
    rows.push_back({.dateText = list.RowDateText(row),
                    .text = list.RowText(row),
                    .dayType = event->dayType,
                    .listLook = event->listLook,
                    .calendarLook = event->calendarLook});
  }
  return rows;
}

TDatesListRtfSetup DatesListSetup(const TEventsGrid& list)
{
  TDatesListRtfSetup setup;
  for (int n = 0; n < kDatesListElementCount; ++n)
    setup.elements[static_cast<std::size_t>(n)] = list.Scheme().Element(DatesListElement(n));
  setup.dateColumnPixels = list.DrawGrid().ColWidth(0);
  setup.pixelsPerInch = list.DrawGrid().logicalDpiX();
  setup.codePage = SystemAnsiCodePage();
  setup.localeId = SystemLanguageId();
  // System colours are turned into the colours they currently show as, through a round trip to
  // QColor.
  setup.shownColor = [](TColorRef color) { return FromQColor(ToQColor(color)); };
  return setup;
}

QByteArray DatesListFileBytes(const TEventsGrid& list, TDatesListFormat format, bool selectedOnly)
{
  return DatesListBytes(DatesListRows(list, selectedOnly), format, DatesListSetup(list));
}

void CopyDatesListRows(const TEventsGrid& list, bool selectedOnly)
{
  const std::vector<TDatesListRow> rows = DatesListRows(list, selectedOnly);
  const TDatesListRtfSetup setup = DatesListSetup(list);
  CopyTextAndRtfToClipboard(DatesListPlainText(rows), DatesListBytes(rows, TDatesListFormat::Rtf, setup));
}

} // namespace orv
