// Section "Messages": every message and question the program shows. Texts marked
// for unescaping carry "\n" escapes (backslash + n), decoded when read; key 28 is the
// exception whose built-in text holds real line breaks.
#include "settings/texttable_sections.h"

namespace orv::texttable {

std::span<const TTextDefault> MessagesTexts()
{
  static constexpr TTextDefault texts[] = {
      {"0", R"(Program running from read-only media.\nThis action will not be saved! Continue?)", true},
      {"1", R"(Program running from read-only media.\nIt is impossible to execute this action.)", true},
      {"2", "Warning! This action will set “%s” as the current system date. Resume?"},
      {"3", "String “%s” is not found."},
      {"4", "Editor “%s” is not found."},
      {"5", "Date “%s” already exists. Event added to the existing date."},
      {"6", "Input event text."},
      {"7", "Select date type."},
      {"9", "Set named “%s” already exists. Type a different name."},
      {"10", "Input set name."},
      {"11", "The file name contains the disallowed symbol '%s'."},
      {"12", "File “%s” already exists. Type a different name."},
      {"13", "This will delete the set “%s”. Continue?"},
      {"14", "Configuration for this plugin is not supported."},
      {"15", R"(Microsoft Excel is not installed on the system.\nIt is impossible to export in this format.)",
       true},
      {"18", "Failed to enable/disable program start on system startup."},
      {"19",
       R"(The program automatically chosen language:\n%0\n\nSelected the following dates sets in this language:\n%1\n\nYou can choose other sets in Settings panel - Dates sets page.)",
       true},
      {"21",
       R"(Program does not have permission to write to the configuration file.\nAll settings/changes made will not be saved!\n\nTo solve this problem, run %0 as administrator\nor give to the current user the appropriate permissions for the installation folder %1.)",
       true},
      {"22",
       R"(Program does not have sufficient permissions to write to the configuration file.\nThis action will not be saved! Continue?)",
       true},
      {"23",
       R"(Program does not have sufficient permissions to write to the configuration file.\nIt is impossible to execute this action.)",
       true},
      {"24",
       R"(Program does not have sufficient permissions to write to file “%0”.\nThis action will not be saved! Continue?)",
       true},
      {"25", "%0 must contain at least one of the special characters: %1 ."},
      {"26", R"(This will abort moving the weekend day\nfrom “%0” to “%1”. Continue?)", true},
      {"27", "End date must be later than start date."},
      {"28",
       "You have not created any sets of personal dates to add the event.\n"
       "Do you want to create a set now?\n\n"
       "(Note: You can manage dates sets in Settings panel - “Dates sets” page).",
       true},
      {"29", "Start date does not exist for specified month and year values."},
      {"30", "Input file name."},
      {"31", "Could not create file “%0”."},
      {"32", "Could not rename file “%0” to “%1”."},
      {"33", "Could not access to the file “%0”."},
      {"34", "Could not delete file “%0”."},
      {"35",
       R"(Program running from removable media, read-only media or network resource.\nDo you really want to enable autostart option?)",
       true},
      {"36",
       R"(Chosen theme uses the following fonts which are absent in the system:\n%0\nTheme may not look as designed by author.)",
       true},
      // Notices of the settings: the user's dates folder missing at start, no country
      // known on the first run.
      {"37",
       R"(The dates folder “%0” is not available now.\nThis session uses the dates sets in “%1”; your folder stays chosen and is used again at the next start when it is back.\n\nYou can change the folder in Settings panel - Dates sets page.)",
       true},
      {"38",
       R"(Your country could not be told from the system's language or time zone settings,\nso only the dates sets that belong to no country were selected.\n\nYou can choose the sets of your country in Settings panel - Dates sets page.)",
       true},
      // Something the program did failed unexpectedly; %0 says what. The program goes on.
      {"39", R"(The program could not complete an action:\n%0)", true},
      {"40",
       R"(The file “%0” was changed by another program after it was read.\nOverwrite it with this change?)",
       true},
      // Notice of the plug-in host: a plug-in ended the program while it was loaded.
      {"41",
       R"(The plugin “%0” stopped the program while it was being loaded at the last start.\nIt is not loaded until its file is replaced.)",
       true},
  };
  return texts;
}

} // namespace orv::texttable
