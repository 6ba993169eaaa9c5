// Section "Dialog": the button words shared by every window.
#include "settings/texttable_sections.h"

namespace orv::texttable {

std::span<const TTextDefault> DialogTexts()
{
  static constexpr TTextDefault texts[] = {
      {"2", "OK"},      {"3", "Cancel"},    {"0", "Yes"},
      {"1", "No"},      {"5", "Default"},   {"5_0", "Default values (reset)"},
      {"6", "Add"},     {"7", "Edit"},      {"8", "Delete"},
      {"9", "Help"},    {"10", "Move up"},  {"11", "Move down"},
      {"12", "Expand"}, {"13", "Collapse"}, {"14", "offline"},
      {"4", "Apply"},
  };
  return texts;
}

} // namespace orv::texttable
