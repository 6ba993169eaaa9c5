#pragma once

// What a position of the calendar grid shows. The values are the cell kinds shared
// with the drawable cells of the views and the dates lists.

namespace orv {

enum TCellKind : int {
  ckDay = 0,           // a day cell of a month block (possibly blank)
  ckWeekdayHeader = 1, // the weekday name of a column
  ckWeekNumber = 2,    // the week number of a week row
  ckMonthTitle = 3,    // the month title, spanning the block
  ckCorner = 4,        // where the weekday headers meet the week numbers
  ckOutside = 5,       // margins and anything outside the month blocks
  ckListDate = 6,      // date column of a dates list
  ckListText = 7,      // text column of a dates list
  ckListFiller = 8,    // the one row of an empty dates list
};

} // namespace orv
