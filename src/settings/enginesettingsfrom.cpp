#include "settings/enginesettingsfrom.h"

#include "settings/language.h"
#include "settings/settings.h"

namespace orv {
namespace {

/// A template setting, or the language's default when the setting is empty.
QString OrDefault(const QString& value, const TLanguage& language, QStringView section, QStringView key)
{
  return value.trimmed().isEmpty() ? language.Text(section, key) : value;
}

template <std::size_t N> void CopyNames(std::array<QString, N>& to, const QStringList& from)
{
  for (std::size_t i = 0; i < N && i < static_cast<std::size_t>(from.size()); ++i)
    to[i] = from[static_cast<qsizetype>(i)];
}

} // namespace

TEngineSettings EngineSettingsFrom(const TSettings& settings, const TLanguage& language)
{
  TEngineSettings out;
  out.commonPriority = settings.Priorities().common;
  out.list = settings.Limitations().list;
  out.marker = settings.Limitations().marker;
  out.format = TKindSwitches(settings.Limitations().format.to_ulong() & 0xFF);
  out.firstWeekday = settings.Calendar().firstWeekDay;
  out.weekend = settings.Calendar().holidays;
  out.weekendMoves = settings.MoveWeekend().moves;

  TDisplayTextSettings& t = out.texts;
  const TDateFormats& dates = settings.DateFormats();
  t.dateCommon = dates.common.trimmed().isEmpty() ? QStringLiteral("%r") : dates.common;
  t.dateEventsList = dates.eventsList.trimmed().isEmpty() ? QStringLiteral("%r") : dates.eventsList;
  t.dateShort = OrDefault(dates.shortFormat, language, u"DateFormat", u"1_0");
  t.dateWithDayOfWeek = OrDefault(dates.withDayOfWeek, language, u"DateFormat", u"5_0");
  t.useRegionWeekDay = dates.useRegionWeekDay;
  t.useRegionMonth = dates.useRegionMonth;

  const TPeriodicalDateFormats& periodical = settings.PeriodicalDateFormats();
  t.periodicalCommon = OrDefault(periodical.common, language, u"PeriodicalDateFormat", u"1_0");
  t.periodicalReverse = OrDefault(periodical.reverse, language, u"PeriodicalDateFormat", u"2_0");
  t.periodicalFirst = OrDefault(periodical.first, language, u"PeriodicalDateFormat", u"3_0");
  t.periodicalLast = OrDefault(periodical.last, language, u"PeriodicalDateFormat", u"4_0");
  t.globalFormats = settings.CelebrationFormats();
  t.globalFormats.local = false;

  t.defaultAnniversary = language.Text(u"EditEvent", u"3_4");
  t.defaultLabel = language.Text(u"Dialog", u"5");
  t.movedToWorkingDay = language.Text(u"MoveWeekend", u"2_1");
  t.movedToDayOff = language.Text(u"MoveWeekend", u"2_0");

  CopyNames(t.names.monthFull, language.MonthNames());
  CopyNames(t.names.monthShort, language.MonthShortNames());
  CopyNames(t.names.monthAlternative, language.MonthAltNames());
  CopyNames(t.names.weekdayFull, language.WeekdayNames());
  CopyNames(t.names.weekdayShort, language.WeekdayShortNames());
  t.names.today = language.UnitWord(TLanguage::TUnitWord::Today);
  return out;
}

QString StatusBarTemplateFrom(const TSettings& settings, const TLanguage& language)
{
  return OrDefault(settings.StatusBarFormats().selection, language, u"StatusBarFormat", u"1_0");
}

TCatalogueSource CatalogueSourceFrom(const TSettings& settings)
{
  const TSettings* s = &settings;
  return TCatalogueSource{.datesFolder = settings.Files().datesFolder,
                          .isSelected = [s](TSetType type, const QString& fileName) {
                            return s->SelectedSets(type).contains(fileName, Qt::CaseInsensitive);
                          }};
}

} // namespace orv
