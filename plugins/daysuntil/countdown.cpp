#include "daysuntil/countdown.h"

#include <algorithm>
#include <limits>

namespace orv::daysuntil {
namespace {

const QString kOptions = QStringLiteral("Options");
const QString kDates = QStringLiteral("Dates");

QDate InYear(const TTarget& target, int year)
{
  const int month = target.date.month();
  const int day = std::min(target.date.day(), QDate(year, month, 1).daysInMonth());
  return QDate(year, month, day);
}

} // namespace

QDate NextOccurrence(const TTarget& target, QDate day)
{
  if (!target.yearly)
    return target.date >= day ? target.date : QDate();
  // A yearly date counts from its first year on.
  if (day.year() < target.date.year())
    return target.date;
  const QDate thisYear = InYear(target, day.year());
  if (thisYear >= day)
    return thisYear;
  return day.year() < 9999 ? InYear(target, day.year() + 1) : QDate();
}

std::vector<TCountdown> CountdownsOn(const TDaysUntilSettings& settings, QDate day)
{
  std::vector<TCountdown> found;
  if (!day.isValid())
    return found;
  for (const TTarget& target : settings.targets) {
    const QDate next = NextOccurrence(target, day);
    if (!next.isValid())
      continue;
    const qint64 days = day.daysTo(next);
    if (days >= 0 && days <= settings.daysBefore)
      found.push_back({target.name, static_cast<int>(days)});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const TCountdown& a, const TCountdown& b) { return a.days < b.days; });
  return found;
}

TDaysUntilSettings SettingsFrom(const plugins::TIniValues& ini)
{
  TDaysUntilSettings s;
  s.daysBefore =
      ini.Number(kOptions, QStringLiteral("DaysBefore"), kDefaultDaysBefore, kMinDaysBefore, kMaxDaysBefore);
  s.markCountdownCells = ini.Flag(kOptions, QStringLiteral("MarkCountdown"), true);
  // Entries past the count, or a count beyond the limit, are not read: the file
  // cannot make the plug-in hold more than kMaxTargets dates.
  const int count = std::min(
      ini.Number(kDates, QStringLiteral("Count"), 0, 0, std::numeric_limits<int>::max()), kMaxTargets);
  for (int i = 1; i <= count; ++i) {
    const QString prefix = QString::number(i) + u'.';
    const QString dateText = ini.Text(kDates, prefix + QStringLiteral("Date"));
    TTarget t;
    t.date = QDate::fromString(dateText, Qt::ISODate);
    t.name = ini.Text(kDates, prefix + QStringLiteral("Name")).simplified().left(kMaxNameLength);
    t.yearly = ini.Flag(kDates, prefix + QStringLiteral("Yearly"), false);
    if (dateText.size() != 10 || !t.date.isValid() || t.date.year() < 1 || t.date.year() > 9999 ||
        t.name.isEmpty())
      continue;
    s.targets.push_back(t);
  }
  return s;
}

plugins::TIniValues IniFrom(const TDaysUntilSettings& settings)
{
  plugins::TIniValues ini;
  ini.Set(kOptions, QStringLiteral("DaysBefore"), QString::number(settings.daysBefore));
  ini.Set(kOptions, QStringLiteral("MarkCountdown"),
          settings.markCountdownCells ? QStringLiteral("1") : QStringLiteral("0"));
  const int count = std::min<int>(static_cast<int>(settings.targets.size()), kMaxTargets);
  ini.Set(kDates, QStringLiteral("Count"), QString::number(count));
  for (int i = 0; i < count; ++i) {
    const TTarget& t = settings.targets[static_cast<std::size_t>(i)];
    const QString prefix = QString::number(i + 1) + u'.';
    ini.Set(kDates, prefix + QStringLiteral("Date"), t.date.toString(Qt::ISODate));
    ini.Set(kDates, prefix + QStringLiteral("Name"), t.name.simplified().left(kMaxNameLength));
    ini.Set(kDates, prefix + QStringLiteral("Yearly"), t.yearly ? QStringLiteral("1") : QStringLiteral("0"));
  }
  return ini;
}

} // namespace orv::daysuntil
