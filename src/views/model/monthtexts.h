#pragma once

// The texts of a month block that come from the language: the title and the
// weekday names of the header, shared by the month grid and the command line.

#include <QString>

namespace orv {

class TLanguage;

/// The month's name (1..12); with `showMonthNumber` the number, a space, then the name;
/// a `year` above 0 follows after a space.
[[nodiscard]] QString MonthTitleText(const TLanguage& language, int month, bool showMonthNumber,
                                     int year = 0);

/// The short weekday name of header column 0..6 when weeks start on `firstWeekday`.
[[nodiscard]] QString WeekdayHeaderText(const TLanguage& language, int firstWeekday, int column);

} // namespace orv
