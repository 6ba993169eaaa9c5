// Section "Export": the Export page, the spreadsheet export, the save dialogs of
// the dates list and the calendar picture, and the iCalendar import.
#include "settings/texttable_sections.h"

namespace orv::texttable {

std::span<const TTextDefault> ExportTexts()
{
  static constexpr TTextDefault texts[] = {
      {"4", "Export calendar"},
      {"4_0", "Export to Excel"},
      {"0_1", "Export dates as comments"},
      {"0_2", "Start exporting"},
      {"0_3", "Stop exporting"},
      {"0_4", "Background mode (quick)"},
      {"4_1", "Save as bitmap"},
      {"4_2", "Save calendar"},
      {"4_1_1", "Bitmaps"},
      {"2", "Save dates list as..."},
      {"2_0", "RTF"},
      {"2_1", "Text"},
      {"2_2", "Save only selected events"},
      {"2_3", "Rich text format files"},
      {"2_4", "Text files"},
      {"2_5", "Save dates list"},
      {"9_0", "iCalendar files"},
      {"9_1", "Import into the personal set:"},
      {"9_2", "%0 of %1 events imported."},
      {"9_3", "Not imported:"},
  };
  return texts;
}

} // namespace orv::texttable
