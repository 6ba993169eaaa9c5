#include "views/model/monthtexts.h"

#include "settings/language.h"
#include "views/model/monthdays.h"

namespace orv {

QString MonthTitleText(const TLanguage& language, int month, bool showMonthNumber, int year)
{
  QString title = language.MonthNames().value(month - 1);
  if (showMonthNumber)
    title = QString::number(month) + QLatin1Char(' ') + title;
  if (year > 0)
    title += QLatin1Char(' ') + QString::number(year);
  return title;
}

QString WeekdayHeaderText(const TLanguage& language, int firstWeekday, int column)
{
  return language.WeekdayShortNames().value(WeekdayIndexOfColumn(firstWeekday, column));
}

} // namespace orv
