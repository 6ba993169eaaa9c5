#pragma once

// The main window's saves of the dates list: the Export page's three buttons and
// the list's "Export to iCalendar..." item. Failures are told with the window's
// message dialog.

#include "engine/dateslistwriter.h"

namespace orv {

class TfmMain;

/// Writes the main dates list in `format` to a file the user chooses.
void SaveDatesListOfWindow(TfmMain& window, TDatesListFormat format);

/// Writes the main dates list's rows as an iCalendar file the user chooses.
void ExportDatesListICalendarOfWindow(TfmMain& window);

} // namespace orv
