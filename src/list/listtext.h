#pragma once

// The dates list as text: the plain form that is copied to the clipboard, and the
// search that finds a row by its text.

#include <QString>

namespace orv {

class TEventsGrid;

/// The rows first..last (clamped to the list's rows) as plain text: per row the
/// date text, a tab, the display text and a line break (CR LF). A list holding
/// only its filler row gives an empty text.
[[nodiscard]] QString DatesListText(const TEventsGrid& list, int first, int last);
[[nodiscard]] QString DatesListText(const TEventsGrid& list);

/// The first row from `from` on whose display text or date text contains `text`,
/// ignoring case; -1 when none does (or `text` is empty).
[[nodiscard]] int FindDatesListRow(const TEventsGrid& list, const QString& text, int from);

} // namespace orv
