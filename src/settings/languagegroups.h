#pragma once

#include <QString>

#include <array>

namespace orv {

// The texts that program code composes or shows at run time, grouped by the window
// that uses them. Captions, hints and list items that only label a control are not
// here: each window reads those itself by section and key when it retranslates.

/// Shared button words (section "Dialog").
struct TDialogs {
  QString ok, cancel, yes, no, defaultWord, defaultValues, add, edit, del, help, moveUp, moveDown, expand,
      collapse, offline, apply;
};

/// The tray menu's open item, which changes with the window state.
struct TTrayWords {
  QString showCalendar, hideCalendar;
};

/// Filter names of the file dialogs, each joined with its extension by the caller.
struct TDinamicStrings {
  QString themes, richTextFiles, textFiles, bitmaps, applications;
};

struct TSchemesPage {
  QString saveQuestion, openTitle, saveTitle;
};

struct TExportPage {
  QString saveDatesListTitle, saveCalendarTitle;
};

struct TProgramPage {
  QString editorDialogTitle;
};

struct TMoveWeekendDayForm {
  QString sourceLabel; // "%0" = the source date
  QString selectInfo, onlyWeekdaysInfo;
  QString pressToApply; // already filled with the OK button's text
};

/// Texts of the occurrences made by weekend moving ("%0" = the other date).
struct TMoveWeekendFormats {
  QString movedToWorkday, movedToDayOff;
};

/// Hints of the year panel's buttons; the current-period button's hint depends on
/// the view mode.
struct TYearPanel {
  QString currentYear, currentMonth, nextYear, nextMonth, previousYear, previousMonth;
};

/// Default date templates that are language texts (the other two are fixed).
struct TDateFormatDialogForm {
  QString withoutYearDefault, withDayOfWeekDefault, withDayOfWeekLabel;
};

struct TDatePeriodicalFormatDialogForm {
  QString commonDefault, reverseDefault, firstDefault, lastDefault;
};

struct TStatusBarFormatForm {
  QString selectionDefault;
};

struct TInternalEditorForm {
  QString captionTemplate; // "%s" = set name + " ( " + path + " )"
  QString moveToTemplate;  // "%s" = the target tab
};

struct TEditSetInfoForm {
  QString addCaption, editCaption;
};

struct TEditEventForm {
  std::array<QString, 3> captions; // add, edit, copy
  QString defaultAnniversary;      // celebration text when no format applies
  QString startDate, noteDate;     // caption of the start group: recurring event or note
  QString recurringEnd;            // the recurring-end check box: "End date" + " " + qualifier
  QString periodicalEnd;
};

struct TEditCelebrationFormatsForm {
  QString globalTitle, localTitle; // localTitle: "%0" = the set's path
};

struct TSelectEventOrDatesSetForm {
  QString editCaption, addCaption, addEventLabel, addNoteLabel;
};

struct TSelectToForm {
  QString sourceLabel; // "%0" = the start date
};

} // namespace orv
