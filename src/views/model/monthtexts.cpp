#include "views/model/monthtexts.h"

#include "settings/language.h"
#include "views/model/monthdays.h"

namespace orv {

QString MonthTitleText(const TLanguage& language, int month, bool showMonthNumber)
{
  const QString name = language.MonthNames().value(month - 1);
  return showMonthNumber ? QString::number(month) + QLatin1Char(' ') + name : name;
}

QString WeekdayHeaderText(const TLanguage& language, int firstWeekday, int column)
{
  return language.WeekdayShortNames().value(WeekdayIndexOfColumn(firstWeekday, column));
}

} // namespace orv
