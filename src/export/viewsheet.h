#pragma once

// The shown calendar as a sheet, and the one call that writes it to an .xlsx file.
// Every cell is read from the calendar view and resolved by the same scheme code
// the view paints with, so the sheet shows what the window shows.

#include "export/calendarsheet.h"
#include "export/sheetfile.h"

#include <QString>

namespace orv {

class TCalendarGrid;
class TEventsContainer;
class TLanguage;
class TSettings;

/// What the sheet takes from the settings besides the view itself.
struct TSheetOptions {
  bool datesAsComments = true; // "Export dates as comments"
  bool yearTitle = true;       // the year panel is shown: the year goes over the calendar
  int yearTitleHeight = 50;    // pixels, the year panel's height
};

/// The options the settings hold for a view mode (vmYearly or vmMonthly).
[[nodiscard]] TSheetOptions SheetOptionsOf(const TSettings& settings, int viewMode);

/// The worksheet's name for the period `view` shows: "2024", monthly "2024-03"
/// (also a fitting file name).
[[nodiscard]] QString SheetNameOf(const TCalendarGrid& view);

/// The calendar `view` shows, cell by cell: area column by column, each top to
/// bottom; a month title once, merged over its block. A day's comment lists the
/// events its hint lists; none while the events container is busy.
[[nodiscard]] TCalendarSheet CalendarSheetOf(const TCalendarGrid& view, const TSheetOptions& options);

/// Writes the calendar `view` shows, with the options of its settings, to the
/// .xlsx file `path` (atomically; see WriteSheetFile).
TSheetResult WriteCalendarSheet(const TCalendarGrid& view, const QString& path, const TSheetStep& step = {});

/// The period a sheet is made of when no window shows one.
struct TSheetPeriod {
  int year = 2024; // 1..9999
  int month = 1;   // 1..12; the monthly view's month
  bool monthly = false;
};

/// For callers without a main window (the command line): lays `period` out as the
/// view of that mode would, on a draw grid that is never shown, and writes it like
/// the other overload. Needs a QApplication; the events of the period must have
/// been computed in `events`. The settings' year and month are left as they were.
TSheetResult WriteCalendarSheet(TSettings& settings, TLanguage& language, TEventsContainer& events,
                                const TSheetPeriod& period, const QString& path);

} // namespace orv
