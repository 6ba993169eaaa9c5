#pragma once

// Occurrences of dates as an iCalendar file (RFC 5545): one all-day event per
// occurrence, so that any calendar application can import the holidays and
// events. The text is UTF-8 with CRLF line ends, lines folded at 75 octets.

#include "engine/calendarmath.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <vector>

namespace orv {

/// One occurrence as the dates list shows it.
struct TIcsOccurrence {
  TDateTime date;   // a whole day of years [1, 9999]
  int kind;         // TEventKind; the current date (kind 0) is not exported
  QString text;     // the event's text
  QString category; // the kind's name, written as CATEGORIES; none when empty
};

/// `text` as an RFC 5545 TEXT value: backslash, semicolon and comma escaped, any
/// line break (CRLF, LF or CR) as "\n"; other control characters, which a TEXT
/// value may not hold, become spaces.
[[nodiscard]] QString EscapeIcsText(QStringView text);

/// One content line (UTF-8, without its line end) folded into lines of at most 75
/// octets, each ended by CRLF; a continuation starts with a space. A multi-byte
/// character is never split.
[[nodiscard]] QByteArray FoldIcsLine(QByteArrayView line);

/// The event's UID: the SHA-1 of its day, kind and text in hex, then "@orvanta".
/// The same occurrence gets the same UID in every export, so that an application
/// that imports a second export updates its events instead of doubling them.
[[nodiscard]] QByteArray IcsUid(TDateTime date, int kind, QStringView text);

/// The whole calendar. `stamp` is the DTSTAMP of every event (the time of the
/// export, in UTC). Occurrences of the current date are left out; an occurrence
/// that repeats an earlier one (same day, kind and text) gets "-2", "-3"... after
/// its hash so that every UID of the file stays unique.
[[nodiscard]] QByteArray WriteICalendar(const std::vector<TIcsOccurrence>& occurrences,
                                        const QDateTime& stamp);

} // namespace orv
