#pragma once

// The per-section halves of the built-in text table; only texttable.cpp gathers them.

#include "settings/texttable.h"

namespace orv::texttable {

std::span<const TTextDefault> YearTexts();
std::span<const TTextDefault> DialogTexts();
std::span<const TTextDefault> OptionsTexts();
std::span<const TTextDefault> ExportTexts();
std::span<const TTextDefault> LangFileInfoTexts();
std::span<const TTextDefault> FindDialogTexts();
std::span<const TTextDefault> GoToYearDialogTexts();
std::span<const TTextDefault> NavigationTexts();
std::span<const TTextDefault> DatesListPopupTexts();
std::span<const TTextDefault> SelectRangeTexts();
std::span<const TTextDefault> DateFormatTexts();
std::span<const TTextDefault> PeriodicalDateFormatTexts();
std::span<const TTextDefault> StatusBarFormatTexts();
std::span<const TTextDefault> EditCelebrationFormatsTexts();
std::span<const TTextDefault> EditDatesSetTexts();
std::span<const TTextDefault> EditSetInfoTexts();
std::span<const TTextDefault> SelectEventOrSetTexts();
std::span<const TTextDefault> EditEventTexts();
std::span<const TTextDefault> MoveWeekendTexts();
std::span<const TTextDefault> MessagesTexts();
std::span<const TTextDefault> PopupTexts();
std::span<const TTextDefault> FontPopupTexts();
std::span<const TTextDefault> TrayPopupTexts();

} // namespace orv::texttable
