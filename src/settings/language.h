#pragma once

#include "platform/inifile.h"
#include "settings/languagegroups.h"
#include "settings/languageinfo.h"
#include "settings/languagetext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orv {

/// Every text of the user interface: the built-in English table, replaced key by key
/// by the loaded language file. Reads only; language files are never written.
class TLanguage {
public:
  /// Receives a message to show the user (an unreadable language file).
  using TErrorHandler = std::function<void(const QString& message)>;
  /// Called by LoadLanguage before any text is read, with the language being loaded
  /// (nullptr for the built-in English), so that plug-ins can follow the language.
  using TLanguageHook = std::function<void(const TLanguageInfo* language)>;

  enum class TUnitWord { Today, Year, Month, Day };

  /// Starts with the built-in English texts.
  TLanguage();

  void SetErrorHandler(TErrorHandler handler) { m_onError = std::move(handler); }
  /// PLUG-IN HOOK: the plug-in host installs its language notification here.
  void SetLanguageHook(TLanguageHook hook) { m_languageHook = std::move(hook); }

  /// Applies a language file, or the built-in English for nullopt. A file that cannot
  /// be read is reported through the error handler and English is used instead.
  /// Returns true when a file is in use afterwards.
  bool LoadLanguage(const std::optional<TLanguageInfo>& language);
  [[nodiscard]] bool IsDefaultLanguage() const noexcept { return !m_file.has_value(); }
  /// The language in use; nullopt for the built-in English.
  [[nodiscard]] const std::optional<TLanguageInfo>& Language() const noexcept { return m_language; }

  /// The file's text of a key, else `def`; with `unescape` the result is trimmed and
  /// decoded (UnescapeText), whichever of the two it came from.
  [[nodiscard]] QString ReadText(QStringView section, QStringView key, const QString& def,
                                 bool unescape) const;
  /// ReadText with the built-in default and unescape flag of the text table.
  [[nodiscard]] QString Text(QStringView section, QStringView key) const;
  /// A text of section "Messages" by number.
  [[nodiscard]] QString Message(int key) const;
  /// A label followed by " :", as the description fields of the settings panel show them.
  [[nodiscard]] QString FieldLabel(QStringView section, QStringView key) const;
  /// An item of the calendar's context menu ("Popup") with its shortcut after a tab.
  [[nodiscard]] QString PopupItemText(QStringView key) const;
  /// The help item of the settings pop-up menu: the Help button's text and F1.
  [[nodiscard]] QString HelpItemText() const;

  [[nodiscard]] QString UnitWord(TUnitWord word) const;
  /// Name lists: 12 months (January first) or 7 weekdays (Monday first).
  [[nodiscard]] const QStringList& MonthNames() const noexcept { return m_monthNames; }
  [[nodiscard]] const QStringList& MonthShortNames() const noexcept { return m_monthShortNames; }
  [[nodiscard]] const QStringList& MonthAltNames() const noexcept { return m_monthAltNames; }
  [[nodiscard]] const QStringList& WeekdayNames() const noexcept { return m_weekdayNames; }
  [[nodiscard]] const QStringList& WeekdayShortNames() const noexcept { return m_weekdayShortNames; }

  /// The 12 settings pages in panel order; sub-pages are indented by two spaces.
  [[nodiscard]] const QStringList& PageList() const noexcept { return m_pageList; }
  /// Names of the event kinds 0-7.
  [[nodiscard]] const QStringList& KindNames() const noexcept { return m_kindNames; }
  /// Names of the event editor's 14 date forms, in the order of its list.
  [[nodiscard]] const QStringList& DateTypeNames() const noexcept { return m_dateTypeNames; }
  /// Names of the 41 scheme elements, indexed by element number.
  [[nodiscard]] const QStringList& SchemeElementNames() const noexcept { return m_schemeElementNames; }

  [[nodiscard]] const TDialogs& Dialogs() const noexcept { return m_dialogs; }
  [[nodiscard]] const TTrayWords& TrayWords() const noexcept { return m_tray; }
  [[nodiscard]] const TDinamicStrings& DinamicStrings() const noexcept { return m_dinamicStrings; }
  [[nodiscard]] const TSchemesPage& SchemesPage() const noexcept { return m_schemesPage; }
  [[nodiscard]] const TExportPage& ExportPage() const noexcept { return m_exportPage; }
  [[nodiscard]] const TProgramPage& ProgramPage() const noexcept { return m_programPage; }
  [[nodiscard]] const TMoveWeekendDayForm& MoveWeekendDayForm() const noexcept { return m_moveWeekendDay; }
  [[nodiscard]] const TMoveWeekendFormats& MoveWeekendFormats() const noexcept
  {
    return m_moveWeekendFormats;
  }
  [[nodiscard]] const TYearPanel& YearPanel() const noexcept { return m_yearPanel; }
  [[nodiscard]] const TDateFormatDialogForm& DateFormatDialog() const noexcept { return m_dateFormat; }
  [[nodiscard]] const TDatePeriodicalFormatDialogForm& PeriodicalFormatDialog() const noexcept
  {
    return m_periodicalFormat;
  }
  [[nodiscard]] const TStatusBarFormatForm& StatusBarFormatDialog() const noexcept
  {
    return m_statusBarFormat;
  }
  [[nodiscard]] const TInternalEditorForm& InternalEditor() const noexcept { return m_internalEditor; }
  [[nodiscard]] const TEditSetInfoForm& EditSetInfo() const noexcept { return m_editSetInfo; }
  [[nodiscard]] const TEditEventForm& EditEvent() const noexcept { return m_editEvent; }
  [[nodiscard]] const TEditCelebrationFormatsForm& CelebrationFormatsDialog() const noexcept
  {
    return m_celebrationFormats;
  }
  [[nodiscard]] const TSelectEventOrDatesSetForm& SelectEventOrSet() const noexcept
  {
    return m_selectEventOrSet;
  }
  [[nodiscard]] const TSelectToForm& SelectTo() const noexcept { return m_selectTo; }

private:
  void ReadAll();
  void ReadNameLists();
  void ReadLists();
  void ReadGroups();
  [[nodiscard]] QStringList ReadList(QStringView section, std::initializer_list<const char*> keys) const;

  TErrorHandler m_onError;
  TLanguageHook m_languageHook;

  std::optional<TLanguageInfo> m_language;
  std::optional<TIniFile> m_file; // kept parsed so windows can retranslate at any time

  QStringList m_unitWords;
  QStringList m_monthNames, m_monthShortNames, m_monthAltNames, m_weekdayNames, m_weekdayShortNames;
  QStringList m_pageList, m_kindNames, m_dateTypeNames, m_schemeElementNames;

  TDialogs m_dialogs;
  TTrayWords m_tray;
  TDinamicStrings m_dinamicStrings;
  TSchemesPage m_schemesPage;
  TExportPage m_exportPage;
  TProgramPage m_programPage;
  TMoveWeekendDayForm m_moveWeekendDay;
  TMoveWeekendFormats m_moveWeekendFormats;
  TYearPanel m_yearPanel;
  TDateFormatDialogForm m_dateFormat;
  TDatePeriodicalFormatDialogForm m_periodicalFormat;
  TStatusBarFormatForm m_statusBarFormat;
  TInternalEditorForm m_internalEditor;
  TEditSetInfoForm m_editSetInfo;
  TEditEventForm m_editEvent;
  TEditCelebrationFormatsForm m_celebrationFormats;
  TSelectEventOrDatesSetForm m_selectEventOrSet;
  TSelectToForm m_selectTo;
};

} // namespace orv
