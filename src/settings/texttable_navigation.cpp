// The small sections: the language file's own description, the year panel's hints,
// the find, go-to-year and select-range dialogs, and the pop-up menus.
#include "settings/texttable_sections.h"

namespace orv::texttable {

// Shown on the Language page as the file gives them; a file without them shows nothing.
std::span<const TTextDefault> LangFileInfoTexts()
{
  static constexpr TTextDefault texts[] = {{"Author", ""}, {"Version", ""}, {"Mail", ""}, {"AddInfo", ""}};
  return texts;
}

std::span<const TTextDefault> FindDialogTexts()
{
  static constexpr TTextDefault texts[] = {{"0", "Find in dates list"}, {"1", "Find text:"}};
  return texts;
}

std::span<const TTextDefault> GoToYearDialogTexts()
{
  static constexpr TTextDefault texts[] = {{"0", "Go to year"}};
  return texts;
}

std::span<const TTextDefault> NavigationTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0", "Current year"}, {"1", "Current month"}, {"2", "Next year"},
      {"3", "Next month"},   {"4", "Previous year"}, {"5", "Previous month"},
  };
  return texts;
}

std::span<const TTextDefault> DatesListPopupTexts()
{
  static constexpr TTextDefault texts[] = {{"0", "Move to “%s”"}};
  return texts;
}

std::span<const TTextDefault> SelectRangeTexts()
{
  static constexpr TTextDefault texts[] = {{"0", "Select range"}, {"1", "Select range from %0 to"}};
  return texts;
}

// The calendar's context menu. Items 12-15, 6, 0 and 1 get their shortcut appended.
std::span<const TTextDefault> PopupTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0", "Dates list"},
      {"1", "Settings panel"},
      {"2", "Status bar"},
      {"3", "Copy"},
      {"4", "Copy all"},
      {"5", "Set this date as current"},
      {"6", "Year panel"},
      {"10", "Scroll list to this date"},
      {"11", "Move weekend days"},
      {"12", "Edit personal events/notes"},
      {"13", "Add note"},
      {"14", "Add personal event"},
      {"15", "Add celebration"},
      {"16", "Use date in plugin..."},
      {"17", "Select range from this date to..."},
      {"18", "Import iCalendar…"},
      {"19", "Export to iCalendar..."},
      {"11_0", "Move weekend"},
      {"11_1", "Abort moving"},
      {"11_2", "Configure..."},
  };
  return texts;
}

std::span<const TTextDefault> FontPopupTexts()
{
  static constexpr TTextDefault texts[] = {{"0", "Copy format"}, {"1", "Paste format"}};
  return texts;
}

std::span<const TTextDefault> TrayPopupTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0_0", "Show calendar"}, {"0_1", "Hide calendar"}, {"1", "Exit"}, {"3", "Visit website"}};
  return texts;
}

} // namespace orv::texttable
