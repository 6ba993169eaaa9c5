#include "engine/displaytexts.h"

#include "engine/percenttemplate.h"

#include <QDate>

namespace orv {

namespace {

QString Padded(int value, int width)
{
  return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The last entry with that number wins, as when a later line overrides an earlier one.
const QString* FindFormat(const TCelebrationFormats& formats, int number)
{
  for (auto it = formats.formats.rbegin(); it != formats.formats.rend(); ++it)
    if (it->number == number)
      return &it->format;
  return nullptr;
}

bool IsDayOrMonthToken(QChar token)
{
  return token == u'D' || token == u'd' || token == u'M' || token == u'm';
}

} // namespace

const QString& TDisplayTextSettings::DateTemplate(TDateTemplate which) const noexcept
{
  switch (which) {
  case TDateTemplate::Common:
    return dateCommon;
  case TDateTemplate::EventsList:
    return dateEventsList;
  case TDateTemplate::Short:
    return dateShort;
  case TDateTemplate::WithDayOfWeek:
    return dateWithDayOfWeek;
  }
  return dateCommon;
}

QString FormatDateText(const TDisplayTextSettings& settings, QStringView tmpl, TDateTime date,
                       bool dayMonthOnly)
{
  if (tmpl.trimmed().isEmpty() || !IsValidSerial(date))
    return {};
  const TYmd ymd = DecodeDate(date);
  const int weekday = IsoWeekday(date);
  const std::size_t monthIndex = static_cast<std::size_t>(ymd.month - 1);
  const std::size_t weekdayIndex = static_cast<std::size_t>(weekday - 1);
  const QLocale& locale = settings.locale;
  const TNameLists& names = settings.names;

  // Regional names are the nominative (standalone) forms; "%a" is the declined one.
  return ExpandPercent(tmpl, [&](QChar token) -> std::optional<QString> {
    if (dayMonthOnly && !IsDayOrMonthToken(token))
      return std::nullopt;
    switch (token.unicode()) {
    case u'D':
      return Padded(ymd.day, 2);
    case u'd':
      return QString::number(ymd.day);
    case u'M':
      return Padded(ymd.month, 2);
    case u'm':
      return QString::number(ymd.month);
    case u'L':
      return settings.useRegionMonth ? locale.standaloneMonthName(ymd.month, QLocale::LongFormat)
                                     : names.monthFull[monthIndex];
    case u'l':
      return settings.useRegionMonth ? locale.standaloneMonthName(ymd.month, QLocale::ShortFormat)
                                     : names.monthShort[monthIndex];
    case u'a':
      return names.monthAlternative[monthIndex];
    case u'W':
      return settings.useRegionWeekDay ? locale.standaloneDayName(weekday, QLocale::LongFormat)
                                       : names.weekdayFull[weekdayIndex];
    case u'w':
      return settings.useRegionWeekDay ? locale.standaloneDayName(weekday, QLocale::ShortFormat)
                                       : names.weekdayShort[weekdayIndex];
    case u'Y':
      return Padded(ymd.year, 4);
    case u'y':
      return Padded(ymd.year % 100, 2);
    case u'R':
      return locale.toString(QDate(ymd.year, ymd.month, ymd.day), QLocale::LongFormat);
    case u'r':
      return locale.toString(QDate(ymd.year, ymd.month, ymd.day), QLocale::ShortFormat);
    default:
      return std::nullopt;
    }
  });
}

QString FormatDateText(const TDisplayTextSettings& settings, TDateTemplate which, TDateTime date)
{
  return FormatDateText(settings, settings.DateTemplate(which), date, which == TDateTemplate::Short);
}

QString CelebrationFormatText(const TDisplayTextSettings& settings, const TCelebrationFormats& formats,
                              int number, bool withNumber, bool withDefaultLabel)
{
  const QString* found = number != 0 ? FindFormat(formats, number) : nullptr;
  QString text;
  if (found) {
    text = *found;
  } else {
    text = settings.defaultAnniversary;
    if (withDefaultLabel)
      text += QStringLiteral(" - ") + settings.defaultLabel;
  }
  if (withNumber)
    text = u'[' + QString::number(number) + QStringLiteral("] ") + text;
  return text;
}

QString AnniversaryText(const TDisplayTextSettings& settings, const TCelebrationFormats& setFormats,
                        const TCelebrationDateInfo& rule, QStringView name, int year)
{
  // A set with formats of its own never falls back to the global ones.
  const TCelebrationFormats& formats = setFormats.formats.empty() ? settings.globalFormats : setFormats;
  const QString tmpl = CelebrationFormatText(settings, formats, rule.format);
  const int firstYear = YearOf(rule.date);
  return ExpandPercent(tmpl, [&](QChar token) -> std::optional<QString> {
    switch (token.unicode()) {
    case u'A':
      return QString::number(year - firstYear);
    case u'N':
      return name.toString();
    case u'Y':
      return QString::number(firstYear);
    default:
      return std::nullopt;
    }
  });
}

QString PeriodicalText(const TDisplayTextSettings& settings, const TPeriodicalEventParams& params,
                       QStringView name)
{
  if ((params.flags & pfApplyFormats) == 0)
    return name.toString();
  const bool reverse = (params.flags & pfReverseCount) != 0;
  const QString& tmpl = params.currentDay == 1                  ? settings.periodicalFirst
                        : params.currentDay == params.totalDays ? settings.periodicalLast
                        : reverse                               ? settings.periodicalReverse
                                                                : settings.periodicalCommon;
  return ExpandPercent(tmpl, [&](QChar token) -> std::optional<QString> {
    switch (token.unicode()) {
    case u'B':
      return FormatDateText(settings, TDateTemplate::Common, params.start);
    case u'D':
      return QString::number(params.totalDays);
    case u'N':
      return name.toString();
    case u'X':
      return QString::number(reverse ? params.totalDays - params.currentDay + 1 : params.currentDay);
    default:
      return std::nullopt;
    }
  });
}

} // namespace orv
