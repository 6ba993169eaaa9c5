// Section "Year": unit words and the name lists. The alternative month names are the
// form used inside dates (genitive in many languages); English has no such form.
#include "settings/texttable_sections.h"

namespace orv::texttable {

std::span<const TTextDefault> YearTexts()
{
  static constexpr TTextDefault texts[] = {
      {"3_0", "Today"},     {"3_1", "Year"},     {"3_2", "Month"},     {"3_3", "Day"},
      {"0_1", "January"},   {"0_2", "February"}, {"0_3", "March"},     {"0_4", "April"},
      {"0_5", "May"},       {"0_6", "June"},     {"0_7", "July"},      {"0_8", "August"},
      {"0_9", "September"}, {"0_10", "October"}, {"0_11", "November"}, {"0_12", "December"},
      {"5_1", "Jan"},       {"5_2", "Feb"},      {"5_3", "Mar"},       {"5_4", "Apr"},
      {"5_5", "May"},       {"5_6", "Jun"},      {"5_7", "Jul"},       {"5_8", "Aug"},
      {"5_9", "Sep"},       {"5_10", "Oct"},     {"5_11", "Nov"},      {"5_12", "Dec"},
      {"4_1", "January"},   {"4_2", "February"}, {"4_3", "March"},     {"4_4", "April"},
      {"4_5", "May"},       {"4_6", "June"},     {"4_7", "July"},      {"4_8", "August"},
      {"4_9", "September"}, {"4_10", "October"}, {"4_11", "November"}, {"4_12", "December"},
      {"1_1", "Monday"},    {"1_2", "Tuesday"},  {"1_3", "Wednesday"}, {"1_4", "Thursday"},
      {"1_5", "Friday"},    {"1_6", "Saturday"}, {"1_7", "Sunday"},    {"2_1", "Mon"},
      {"2_2", "Tue"},       {"2_3", "Wed"},      {"2_4", "Thu"},       {"2_5", "Fri"},
      {"2_6", "Sat"},       {"2_7", "Sun"},
  };
  return texts;
}

} // namespace orv::texttable
