#include "views/model/cellnames.h"

#include "engine/eventscontainer.h"
#include "settings/language.h"

namespace orv {

QString SpokenDate(const TLanguage& language, TDateTime date)
{
  if (date < EncodeDate(1, 1, 1) || date > EncodeDate(9999, 12, 31))
    return {};
  const TYmd ymd = DecodeDate(date);
  // A list of a damaged language file may be short; the number still speaks.
  const QString weekday = language.WeekdayNames().value(IsoWeekday(date) - 1);
  const QString month = language.MonthAltNames().value(ymd.month - 1, QString::number(ymd.month));
  QString text;
  if (!weekday.isEmpty())
    text = weekday + QStringLiteral(", ");
  return text + QStringLiteral("%1 %2 %3").arg(ymd.day).arg(month).arg(ymd.year);
}

QStringList DayEventTexts(const TEventsContainer& events, TDateTime date)
{
  QStringList texts;
  if (events.IsBusy())
    return texts;
  const std::vector<TEventRecord>* occurrences = events.EventsOf(date);
  if (!occurrences)
    return texts;
  std::vector<TEventRecord> shown;
  events.FilterForCalendar(shown, *occurrences);
  for (const TEventRecord& e : shown)
    if (const QString text = e.text.trimmed(); !text.isEmpty())
      texts.append(text);
  return texts;
}

QString DayCellName(QStringView spokenDate, const QStringList& events)
{
  if (events.isEmpty())
    return spokenDate.toString();
  return spokenDate.toString() + QStringLiteral(": ") + events.join(QStringLiteral("; "));
}

} // namespace orv
