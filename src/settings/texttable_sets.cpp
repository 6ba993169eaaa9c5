// The date-set windows: the internal set editor, the set information dialog, the
// select-event-or-set dialog and the weekend-moving windows.
#include "settings/texttable_sections.h"

namespace orv::texttable {

std::span<const TTextDefault> EditDatesSetTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0", "Dates set editing - %s"},
      {"2_0", "Public holidays"},
      {"2_1", "Religious holidays"},
      {"2_2", "Other events"},
      {"2_3", "Personal events"},
      {"2_4", "Notes"},
      {"3_0", "Date"},
      {"3_1", "Text"},
      {"4", "Edit set properties"},
      {"5", "Set parameters"},
      {"5_0", "Local celebrations format"},
  };
  return texts;
}

std::span<const TTextDefault> EditSetInfoTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0_0", "Add new set"}, {"0_1", "Set properties"},          {"1_0", "Set name"},
      {"1_1", "File name"},   {"1_1_0", "File name as set name"},
  };
  return texts;
}

std::span<const TTextDefault> SelectEventOrSetTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0_0", "Edit/add event"},       {"0_1", "Add event"},           {"1", "Edit existing event:"},
      {"1_2", "Dates group"},          {"1_3", "Dates set"},           {"2", "Add new event to set:"},
      {"2_0", "Add new note to set:"}, {"3", "Go to internal editor"},
  };
  return texts;
}

std::span<const TTextDefault> MoveWeekendTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0", "Move weekend"},
      {"1", "Move weekend days"},
      {"0_0_0", "Move weekend day from “%0” to"},
      {"0_1_0", "Select a date in this window, or click it directly in the calendar"},
      {"0_1_1", "Weekend days can only be moved onto weekdays"},
      {"0_1_2", "Press the button %0 to apply"},
      {"0_1_3", "This day already belongs to another move"},
      {"1_0_0", "From"},
      {"1_0_1", "To"},
      {"1_1", "Show changes in this list for current year only"},
      {"1_2", "Show changes details"},
      {"1_2_0", "In dates list"},
      {"1_2_1", "In calendar tooltip"},
      {"1_3", "Weekend days can be moved via the calendar context menu"},
      {"2_0", "Weekend day. Moved from %0"},
      {"2_1", "Weekday day. Moved from %0"},
  };
  return texts;
}

} // namespace orv::texttable
