#pragma once

// Where a help topic lives. The help is a folder of HTML pages per language,
// "Help/<English name of the language>/<topic>", beside the program; a language
// without its own page falls back to the Russian pages (for the languages whose
// users read Russian more readily than English) and then to the English ones.

#include "settings/languageinfo.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace orv {

/// The start page: the page an empty topic opens.
inline constexpr std::u16string_view kHelpStartPage = u"OVAbout.htm";

/// The pages of the main window's areas and of its small dialogs.
inline constexpr std::u16string_view kHelpCalendar = u"InterfaceTableCalendar.htm";
inline constexpr std::u16string_view kHelpDatesList = u"InterfaceListDates.htm";
inline constexpr std::u16string_view kHelpYearPanel = u"InterfacePanelYear.htm";
inline constexpr std::u16string_view kHelpStatusBar = u"InterfaceStatusBar.htm";
inline constexpr std::u16string_view kHelpSettingsPanel = u"InterfacePanelSettings.htm";
inline constexpr std::u16string_view kHelpGoToYear = u"DialogGoToYear.htm";
inline constexpr std::u16string_view kHelpSelectRange = u"DialogSelectRange.htm";
inline constexpr std::u16string_view kHelpMoveWeekend = u"DialogMoveWeekend.htm";
inline constexpr std::u16string_view kHelpMovingWeekendDays = u"DialogMovingWeekendDays.htm";

/// The page of each settings page, indexed as the settings panel's page list
/// (0 View .. 11 Language).
inline constexpr std::array<std::u16string_view, 12> kHelpSettingsPages = {
    u"PageDisplay.htm", u"PageCalendar.htm", u"PageDatesList.htm",   u"PagePopupWindow.htm",
    u"PageSchemes.htm", u"PagePriority.htm", u"PageLimitations.htm", u"PageDatesSets.htm",
    u"PagePlugins.htm", u"PageExport.htm",   u"PageProgram.htm",     u"PageLanguage.htm"};

/// A page name as the help functions take it.
[[nodiscard]] inline QString HelpTopic(std::u16string_view page)
{
  return QString::fromUtf16(page.data(), static_cast<qsizetype>(page.size()));
}

/// True for the language identifiers whose help falls back to the Russian pages
/// before the English ones (Russian, Ukrainian, Belarusian, Kazakh and the other
/// languages of the former Soviet Union, Romanian and Russian of Moldova).
[[nodiscard]] bool FallsBackToRussianHelp(int languageId) noexcept;

/// The full path of the page for `topic` (a file name such as "PageCalendar.htm";
/// empty means the start page) in the language `language` (nullopt: the built-in
/// English). The first existing file of: the language's own folder, the Russian
/// folder (only for FallsBackToRussianHelp), the English folder; when none exists,
/// the English path, so that the browser names the missing file. A language name
/// that is no plain folder name (a path separator, a leading dot) is not used.
[[nodiscard]] QString HelpPagePath(const QString& helpFolder, const std::optional<TLanguageInfo>& language,
                                   const QString& topic);

} // namespace orv
