// The format dialogs: date templates, periodical templates, the status-bar template
// and the celebration formats. The templates among these texts are also the
// defaults of the matching settings.
#include "settings/texttable_sections.h"

namespace orv::texttable {

std::span<const TTextDefault> DateFormatTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0", "Edit date format"},
      {"1", "Without year format"},
      {"2", "Dates list format"},
      {"3", "Generic format"},
      {"4", "Special characters"},
      {"5", "Day of the week comprising format"},
      {"1_0", "%D.%M"},
      {"5_0", "%r, %W"},
      {"0_0", "Day with leading zero"},
      {"0_1", "Month with leading zero"},
      {"0_2", "Full month name"},
      {"0_3", "Alternative month name"},
      {"0_4", "4-digit year"},
      {"0_5", "2-digit year"},
      {"0_6", "Sample"},
      {"0_7", "Day of the week"},
      {"0_8", "Short day of the week"},
      {"0_9", "Day without leading zero"},
      {"0_10", "Month without leading zero"},
      {"0_11", "Abbreviated month name"},
      {"0_12", "Full regional date"},
      {"0_13", "Short regional date"},
      {"4_0", "Use the names of the days of the week from the regional settings"},
      {"4_1", "Use the names of the months from the regional settings"},
  };
  return texts;
}

std::span<const TTextDefault> PeriodicalDateFormatTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0", "Edit periodical date format"},
      {"1", "Generic format"},
      {"2", "Generic format (reverse counting)"},
      {"3", "First day format"},
      {"4", "Last day format"},
      {"1_0", "%N. Day number %X"},
      {"2_0", "%N. %X days left"},
      {"3_0", "%N. First day from %D"},
      {"4_0", "%N. Last day from %D"},
      {"5_0", "Event name"},
      {"5_1", "Actual day"},
      {"5_2", "Start date"},
      {"5_3", "Total duration"},
  };
  return texts;
}

std::span<const TTextDefault> StatusBarFormatTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0", "Edit status bar format"},
      {"1", "Status bar format when exists selection in calendar"},
      {"1_0",
       "%C days are selected from %B to %E: [[Weekdays - %X][, ][Weekends - %Z][, ][Public holidays - %P][, "
       "][Notes - %N].]"},
      {"4_0", "First selected date"},
      {"4_1", "Last selected date"},
      {"4_2", "Selected days number"},
      {"4_3", "Selected events number"},
      {"4_2_0", "Total"},
      {"4_2_1", "360-day year (European method)"},
      {"4_2_2", "360-day year (US/NASD method)"},
  };
  return texts;
}

std::span<const TTextDefault> EditCelebrationFormatsTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0", "Edit celebrations format"},
      {"4_0", "Global celebrations format"},
      {"4_1", R"(Local celebrations format for dates set\n%0)", true},
      {"3_0", "Format"},
      {"3_1", "ID"},
      {"1_0", "Add"},
      {"1_1", "Delete"},
      {"1_2", "Move"},
      {"2_0", "Celebration name"},
      {"2_1", "Celebration anniversary"},
      {"2_2", "Celebration year of origin"},
  };
  return texts;
}

} // namespace orv::texttable
