#pragma once

// Setting the machine's date. The desktop's time service does it (systemd's
// timedated through timedatectl); it refuses without the rights to change the time
// or while network time synchronisation is on, and the caller goes on either way.

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace orv {

/// The argument list that sets the local date to `date` and keeps the time of day
/// of `now`: "set-time", "YYYY-MM-DD HH:MM:SS". Never passed through a shell.
[[nodiscard]] QStringList SetSystemDateArguments(QDate date, const QDateTime& now);

/// Asks the time service to set the local date to `date`, keeping the time of day;
/// waits at most a few seconds. True when the service accepted.
bool SetSystemDate(QDate date);

} // namespace orv
