#pragma once

// The dates list handed to the document writer: its rows (all, or the selected
// ones), the looks and the date column's width as the list shows them, and the
// copy to the clipboard as text and RTF at once.

#include "engine/dateslistwriter.h"

#include <utility>
#include <vector>

namespace orv {

class TEventsGrid;

/// The first and last row exported: all rows, or with `selectedOnly` the
/// selection from its top to its bottom row; last < first when there are none
/// (a list holding only its filler row).
[[nodiscard]] std::pair<int, int> ExportedRows(const TEventsGrid& list, bool selectedOnly);

/// The rows ExportedRows names, for the writer.
[[nodiscard]] std::vector<TDatesListRow> DatesListRows(const TEventsGrid& list, bool selectedOnly);

/// The RTF setup of the list: the sixteen list elements of its scheme, the date
/// column's width at the screen's pixels per inch, the system ANSI code page and
/// the user's locale identifier; system colours resolved as they are shown.
[[nodiscard]] TDatesListRtfSetup DatesListSetup(const TEventsGrid& list);

/// The list's bytes in a file format (ANSI text, UTF-8 text or RTF).
[[nodiscard]] QByteArray DatesListFileBytes(const TEventsGrid& list, TDatesListFormat format,
                                            bool selectedOnly);

/// Replaces the clipboard's contents with the rows as plain text and as RTF
/// ("text/rtf", 8-bit in the code page).
void CopyDatesListRows(const TEventsGrid& list, bool selectedOnly);

} // namespace orv
