#pragma once

// Writing a calendar sheet as an .xlsx workbook (libxlsxwriter): one worksheet with
// the cells, merges, fonts, fills, grid columns and rows, borders and comments of a
// TCalendarSheet, laid out to print on one landscape page.

#include "export/calendarsheet.h"

#include <QString>

#include <functional>

namespace orv {

enum class TSheetResult {
  Written,   // the whole sheet is in the file
  Stopped,   // stopped on request: the file holds the cells written until then
  NoWriter,  // no workbook could be made: nothing was written
  FileError, // the workbook could not be written to its file; the file is unchanged
};

/// Asked before each cell with the cells written so far and their total; false
/// stops the export there. Told (total, total) once every cell is written.
using TSheetStep = std::function<bool(int done, int total)>;

/// Writes `sheet` to the .xlsx file `path`: the workbook is made in a temporary
/// folder and then saved over `path` in one step, so an existing file is either
/// replaced whole or left as it was. Column widths and row heights are given in
/// pixels at 96 dots per inch.
TSheetResult WriteSheetFile(const TCalendarSheet& sheet, const QString& path, const TSheetStep& step = {});

} // namespace orv
