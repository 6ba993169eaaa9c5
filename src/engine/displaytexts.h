#pragma once

// Display texts of events: date templates ("%D.%M", "%r, %W", ...), anniversary
// texts of "PDC" rules built from celebration formats, and the texts of the days of
// periodical events. Everything the texts depend on (templates from the settings,
// words from the language file, the locale) comes in one plain value,
// TDisplayTextSettings, so the engine reads neither settings nor language files.

#include "engine/calendarmath.h"
#include "engine/eventrecords.h"
#include "engine/setfile.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>

namespace orv {

/// Month and weekday names and the "Today" word of the interface language
/// (language section "Year"). The built-in values are the English ones, so a
/// default-constructed value works without a language file.
struct TNameLists {
  /// Full month names, index month - 1 (keys "0_1" .. "0_12").
  std::array<QString, 12> monthFull{
      QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
      QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
      QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
      QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
  /// Abbreviated month names, index month - 1 (keys "5_1" .. "5_12").
  std::array<QString, 12> monthShort{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                     QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                     QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                     QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
  /// Alternative (declined) month names used inside dates, index month - 1 (keys
  /// "4_1" .. "4_12"); English has no such form and repeats the full names.
  std::array<QString, 12> monthAlternative{
      QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
      QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
      QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
      QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
  /// Full weekday names, index ISO weekday - 1 (keys "1_1" .. "1_7").
  std::array<QString, 7> weekdayFull{QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
                                     QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                     QStringLiteral("Friday"),    QStringLiteral("Saturday"),
                                     QStringLiteral("Sunday")};
  /// Abbreviated weekday names, index ISO weekday - 1 (keys "2_1" .. "2_7").
  std::array<QString, 7> weekdayShort{QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                                      QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                                      QStringLiteral("Sun")};
  /// The occurrence text of today's date (key "3_0").
  QString today = QStringLiteral("Today");
};

/// The four date templates of the settings (section "Formats").
enum class TDateTemplate {
  Common,        // "Date.Common": generic; also the start date of periodical texts
  EventsList,    // "Date.EventsList": dates list
  Short,         // "Date.Short": without year; only %D, %d, %M and %m are honoured
  WithDayOfWeek, // "Date.WithDayOfWeek"
};

/// Everything display texts need from the settings and the language, with the
/// built-in (first-run, English) values. The settings layer fills it; an empty
/// template stays empty here (the settings layer puts the language default into
/// empty settings, and an empty template hides a periodical event on purpose).
struct TDisplayTextSettings {
  // Date templates ("Formats").
  QString dateCommon = QStringLiteral("%r");            // "Date.Common"
  QString dateEventsList = QStringLiteral("%r");        // "Date.EventsList"
  QString dateShort = QStringLiteral("%D.%M");          // "Date.Short" (language "DateFormat" "1_0")
  QString dateWithDayOfWeek = QStringLiteral("%r, %W"); // "Date.WithDayOfWeek" (language "DateFormat" "5_0")
  bool useRegionWeekDay = false;                        // "UseRegionWeekDay": %W/%w from the locale
  bool useRegionMonth = false;                          // "UseRegionMonth": %L/%l from the locale

  // Periodical templates ("Formats"; language defaults of section "PeriodicalDateFormat").
  QString periodicalCommon = QStringLiteral("%N. Day number %X");    // "Date.Periodical.Common" ("1_0")
  QString periodicalReverse = QStringLiteral("%N. %X days left");    // "Date.Periodical.Reverse" ("2_0")
  QString periodicalFirst = QStringLiteral("%N. First day from %D"); // "Date.Periodical.First" ("3_0")
  QString periodicalLast = QStringLiteral("%N. Last day from %D");   // "Date.Periodical.Last" ("4_0")

  /// The global celebration formats (settings section "CelebrationFormats").
  TCelebrationFormats globalFormats{.local = false};

  // Language texts.
  QString defaultAnniversary = QStringLiteral("%N. Anniversary %A years."); // "EditEvent" "3_4"
  QString defaultLabel = QStringLiteral("Default");                         // "Dialog" "5"
  QString movedToWorkingDay =
      QStringLiteral("Weekday day. Moved from %0"); // "MoveWeekend" "2_1"; %0 = the to date
  QString movedToDayOff =
      QStringLiteral("Weekend day. Moved from %0"); // "MoveWeekend" "2_0"; %0 = the from date
  TNameLists names;

  /// The system's regional settings: %R and %r (long and short date formats), and
  /// the month and weekday names when the "UseRegion" switches are on. Tests put a
  /// fixed locale here.
  QLocale locale = QLocale::system();

  /// The template of a date template setting.
  [[nodiscard]] const QString& DateTemplate(TDateTemplate which) const noexcept;
};

/// Writes `date` by `tmpl`: "%D" day (2 digits), "%d" day, "%M" month (2 digits),
/// "%m" month, "%L" full and "%l" abbreviated month name, "%a" alternative month
/// name, "%W" full and "%w" abbreviated weekday name, "%Y" year (4 digits), "%y"
/// year (2 digits), "%R" long and "%r" short date of the locale, "%%" a percent sign.
/// Other characters are copied; unknown tokens and a "%" at the end vanish. With
/// `dayMonthOnly` only D, d, M and m are honoured. An empty or blank template, or a
/// serial outside years 1..9999, gives "".
[[nodiscard]] QString FormatDateText(const TDisplayTextSettings& settings, QStringView tmpl, TDateTime date,
                                     bool dayMonthOnly = false);

/// `date` by one of the four date templates; "Date.Short" is applied day-and-month only.
[[nodiscard]] QString FormatDateText(const TDisplayTextSettings& settings, TDateTemplate which,
                                     TDateTime date);

/// The template of celebration format `number` in `formats` (the last entry with that
/// number), or, when number is 0 or not there, the default anniversary text, followed
/// by " - " and the "Default" label when `withDefaultLabel`. With `withNumber` the
/// result is prefixed "[number] ". (The event editor lists formats this way.)
[[nodiscard]] QString CelebrationFormatText(const TDisplayTextSettings& settings,
                                            const TCelebrationFormats& formats, int number,
                                            bool withNumber = false, bool withDefaultLabel = false);

/// The display text of an anniversary rule: the rule's format from the set's own
/// formats when the set has any (then a missing number gives the default format,
/// never a global one), else from the global formats; expanded with "%N" = `name`,
/// "%A" = `year` minus the year of the rule's date, "%Y" = the year of the rule's
/// date, "%%" = "%"; other "%" sequences vanish. `year` is the year whose
/// anniversary is shown (the displayed year). The result is not trimmed.
[[nodiscard]] QString AnniversaryText(const TDisplayTextSettings& settings,
                                      const TCelebrationFormats& setFormats, const TCelebrationDateInfo& rule,
                                      QStringView name, int year);

/// The display text of one day of a periodical event: `name` itself unless the
/// occurrence's flags have pfApplyFormats; else the first-day template on day 1, the
/// last-day template on the last day, the reverse template with pfReverseCount, the
/// common template otherwise; expanded with "%N" = `name`, "%B" = the start date by
/// "Date.Common", "%D" = the total days, "%X" = the day number (counted down from
/// the total with pfReverseCount), "%%" = "%"; other "%" sequences vanish. The
/// result is not trimmed.
[[nodiscard]] QString PeriodicalText(const TDisplayTextSettings& settings,
                                     const TPeriodicalEventParams& params, QStringView name);

} // namespace orv
