#pragma once

// Weekend days and weekend moving: which weekdays are days off, single weekend days
// moved onto working days, the day type of a date (1 working day, 2 day off) and
// the occurrences (kinds 8 and 9) that describe moved days. Also the form in which
// one move is stored in the settings ("MoveWeekend", "dd.mm.yyyy.dd.mm.yyyy").

#include "engine/calendarmath.h"
#include "engine/eventrecords.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <bitset>
#include <optional>
#include <span>
#include <vector>

namespace orv {

struct TDisplayTextSettings;

/// The weekly days off: bit i set = ISO weekday i + 1 is a day off (index 0 Monday
/// .. 6 Sunday), in the order of the "Holidays" flags.
using TWeekendSet = std::bitset<7>;

/// Saturday and Sunday ("0000011").
[[nodiscard]] inline TWeekendSet DefaultWeekendSet() noexcept
{
  return TWeekendSet{0b1100000};
}

/// True when the weekday of `date` is in the weekend set (ignores moves).
[[nodiscard]] bool IsWeekendWeekday(const TWeekendSet& weekend, TDateTime date) noexcept;

/// One weekend move: the weekend day `from` becomes a working day and the working
/// day `to` becomes a day off. Both are whole-day serials.
struct TMoveWeekendItem {
  TDateTime from = 0;
  TDateTime to = 0;
  friend bool operator==(const TMoveWeekendItem&, const TMoveWeekendItem&) = default;
};
using TWeekendMove = TMoveWeekendItem;

/// The moves in the order they were added.
using TWeekendMoves = std::vector<TMoveWeekendItem>;

/// Day-type values of the calendar cell flags.
inline constexpr int kWorkingDay = 1;
inline constexpr int kDayOff = 2;

/// The day type of `date`: for the first move whose `from` is the date, 1; whose
/// `to` is the date, 2; with no move on the date, 2 when its weekday is in
/// `weekend`, else 1.
[[nodiscard]] int WeekendType(TDateTime date, const TWeekendSet& weekend,
                              std::span<const TMoveWeekendItem> moves) noexcept;

/// Appends the occurrences of moved days on `date`, one per move in order: on a
/// `from` date kind 8 (day type 1) with the text `movedToWorkingDay` and %0 = the
/// `to` date; on a `to` date kind 9 (day type 2) with `movedToDayOff` and %0 = the
/// `from` date; the dates in the locale's short format; texts trimmed; mode 3, no
/// key, no source. Texts that come out blank are not appended.
void MoveOccurrences(TDateTime date, std::span<const TMoveWeekendItem> moves,
                     const TDisplayTextSettings& texts, std::vector<TEventRecord>& out);

/// The text of one moved-day occurrence as MoveOccurrences builds it, trimmed (also
/// for the moving dialogs): `to` true gives the day-off text for a move's `to` date.
[[nodiscard]] QString MoveOccurrenceText(const TMoveWeekendItem& move, bool to,
                                         const TDisplayTextSettings& texts);

/// Parses one stored "MoveWeekend" value: split at every "."; exactly six parts,
/// each a decimal integer (blanks around it allowed), forming day, month, year of
/// `from` and day, month, year of `to`, both valid dates of 1..9999. nullopt
/// otherwise.
[[nodiscard]] std::optional<TMoveWeekendItem> ParseMoveWeekendValue(QStringView value);

/// The stored form of a move: "dd.mm.yyyy.dd.mm.yyyy" (two-digit day and month,
/// four-digit year).
[[nodiscard]] QString FormatMoveWeekendValue(const TMoveWeekendItem& move);

/// Appends `move` unless a move with the same `from` or the same `to` is already
/// in `moves`; true when it was appended.
bool AddWeekendMove(TWeekendMoves& moves, const TMoveWeekendItem& move);

/// The moves of the stored values in order (keys "0" .. Count - 1): values that do
/// not parse are skipped, and so is a move whose `from` or `to` date is already
/// taken by an earlier one.
[[nodiscard]] TWeekendMoves ParseMoveWeekendValues(const QStringList& values);

/// The stored values of the moves, in order (the settings write them as keys 0 ..).
[[nodiscard]] QStringList FormatMoveWeekendValues(std::span<const TMoveWeekendItem> moves);

} // namespace orv
