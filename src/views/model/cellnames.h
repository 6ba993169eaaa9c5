#pragma once

// What a screen reader says for the painted cells of the calendar and the dates
// lists. The cells show abbreviations, colours and markers; spoken, a day is its
// full date and the events its hint lists, in the interface language.

#include "engine/calendarmath.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace orv {

class TEventsContainer;
class TLanguage;

/// `date` in words of the interface language: the weekday, the day, the month in
/// the form it takes inside a date ("4_x" of "Year", declined where the language
/// declines it) and the year: "Thursday, 25 December 2025". Empty outside years
/// 1..9999.
[[nodiscard]] QString SpokenDate(const TLanguage& language, TDateTime date);

/// The texts the day's hint shows (the occurrences the calendar shows, in stored
/// order), trimmed, empty ones left out. None while the container computes or
/// when the date lies outside its ranges.
[[nodiscard]] QStringList DayEventTexts(const TEventsContainer& events, TDateTime date);

/// The name of a day cell: its spoken date, then its events: "Thursday, 25
/// December 2025: Christmas Day; Boxing Day". Without events the date alone.
[[nodiscard]] QString DayCellName(QStringView spokenDate, const QStringList& events);

} // namespace orv
