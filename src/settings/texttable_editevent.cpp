// Section "EditEvent": the event editor. Keys "1_0" ... "1_18" name the date forms.
#include "settings/texttable_sections.h"

namespace orv::texttable {

std::span<const TTextDefault> EditEventTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0_0", "Event adding"},
      {"0_1", "Event editing"},
      {"0_2", "Event copying"},
      {"1", "Date type"},
      {"2", "Event text"},
      // Date forms
      {"1_0", "Simple yearly"},
      {"1_1", "Note"},
      {"1_2", "By specific day of the month"},
      {"1_3", "Relative to Orthodox Easter"},
      {"1_4", "Relative to Catholic Easter"},
      {"1_5", "Celebration"},
      {"1_6", "Recurring"},
      {"1_7", "Specific day of the month"},
      {"1_8", "Specific day of the year"},
      {"1_9", "Julian calendar date"},
      {"1_10", "Movable simple (short format)"},
      {"1_13", "Movable simple (double format)"},
      {"1_16", "Movable on specific day of the month"},
      {"1_17", "Periodical"},
      {"1_18", "Recurring from specific day of the month"},
      // Several texts
      {"11_0", "Several events on this date"},
      {"11_0_0", "One event per row"},
      // Celebration
      {"3_4", "%N. Anniversary %A years."},
      {"3_5", "Celebration format"},
      {"3_5_0", "default"},
      {"3_5_1", "Edit celebration formats..."},
      // Day of the month
      {"4_0", "Day of the week"},
      {"4_1", "Order in month"},
      {"4_2", "Month"},
      {"4_3", "Any month"},
      {"4_4", "Count only full weeks"},
      // Easter
      {"5_0", "Days relative to Easter"},
      {"5_1", "Before Easter"},
      // Simple forms
      {"7_0", "Day"},
      {"7_1", "Month"},
      {"7_3", "Year"},
      {"7_4", "Counted from the end"},
      {"7_5", "Day of the week"},
      {"7_6", "Day of the year"},
      {"8_3", "Display only when moved"},
      // Recurring and periodical
      {"9_1", "Repeat every"},
      {"9_1_0", "days"},
      {"9_1_1", "weeks"},
      {"9_1_2", "months"},
      {"9_5", "Repeat on weekdays"},
      {"9_6", "Period"},
      {"9_7", "Repetition"},
      {"9_7_0", "Once"},
      {"9_7_1", "Yearly"},
      {"9_7_2", "Monthly"},
      {"9_8", "Start date"},
      {"9_9", "Duration"},
      {"9_9_0", "Days"},
      {"9_9_1", "Until end date"},
      {"9_9_2", "To the end of the month"},
      {"9_10", "Display options"},
      {"9_10_0", "Apply formats"},
      {"9_10_1", "Reverse days count"},
      {"10_0", "Every day of the period"},
      {"10_1", "First and last day only"},
      {"10_2", "First day only"},
      {"10_3", "In the calendar as in the dates list"},
      {"10_4", "In the calendar every day of the period"},
      // Notes, end dates and movable rules
      {"12_0", "Repeat this note"},
      {"12_1", "Date"},
      {"12_2", "End date"},
      {"12_2_0", "(inclusive)"},
      {"12_3", "Moving condition"},
      {"12_3_0", "If the date falls on"},
      {"12_3_1", "or"},
      {"12_3_2", "move it to"},
      {"12_3_3", "Direction"},
      {"12_3_1_0", "next"},
      {"12_3_1_1", "previous"},
  };
  return texts;
}

} // namespace orv::texttable
