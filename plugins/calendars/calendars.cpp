// The "Other calendars' holidays" plug-in: feasts of calendars that no rule of a
// date set can express: of the Hebrew calendar Rosh Hashanah (two days), Yom Kippur,
// the first day of Passover and the eight days of Hanukkah; of the Islamic calendar,
// tabular or Umm al-Qura, the New Year, Mawlid, Eid al-Fitr and Eid al-Adha, each
// on the civil day that begins at the sunset before; and of the Chinese calendar,
// for 1901-2100, New Year, the Lantern, Qingming, Dragon Boat and Mid-Autumn
// festivals, on their days in Beijing. Which calendars show is chosen in its
// configuration window and kept in its own settings file.

#include "calendars/calendarchoice.h"
#include "calendars/chinesecalendar.h"
#include "calendars/hebrewcalendar.h"
#include "calendars/islamiccalendar.h"
#include "calendars/ummalqura.h"

#include <orvanta_plugin.h>

#include <QApplication>

#include <atomic>
#include <new>
#include <string>

namespace {

using orv::calendars::TCalendarChoice;
using orv::calendars::TFixed;

constexpr int kMaxItems = 4;
constexpr int kTextCapacity = 64;
constexpr int kFirstChineseYear = 1901, kLastChineseYear = 2100;

// The calendars shown, read whole by date requests on the engine's worker thread
// while the configuration (user-interface thread) may replace it.
std::atomic<std::uint8_t> g_choice{orv::calendars::Packed(TCalendarChoice{})};
bool g_dirty = false; // user-interface thread only

QString SettingsFile()
{
  return orv::plugins::PluginSettingsFile(reinterpret_cast<const void*>(&OVDGetPluginName));
}

struct TAnswer {
  OVDDateItem items[kMaxItems];
  char16_t texts[kMaxItems][kTextCapacity];
};

void CopyText(char16_t* out, int capacity, const std::u16string& text)
{
  int i = 0;
  for (; i + 1 < capacity && i < static_cast<int>(text.size()); ++i)
    out[i] = text[static_cast<std::size_t>(i)];
  out[i] = u'\0';
}

std::u16string Number(std::int64_t n)
{
  const std::string digits = std::to_string(n);
  return {digits.begin(), digits.end()};
}

/// The Chinese feasts of a year take some thirty new moons to find, and the host
/// asks day by day: keep the last year's, one per thread that asks.
const orv::calendars::TChineseFeasts& ChineseFeastsOf(int year)
{
  thread_local int cachedYear = 0;
  thread_local orv::calendars::TChineseFeasts cached{};
  if (year != cachedYear) {
    cached = orv::calendars::ChineseFeastsOf(year);
    cachedYear = year;
  }
  return cached;
}

int HebrewFeastsOn(int year, TFixed day, std::u16string (&texts)[kMaxItems])
{
  const auto feasts = orv::calendars::HebrewFeastsOf(year);
  int n = 0;
  if (day == feasts.roshHashanah)
    texts[n++] = u"Rosh Hashanah " + Number(feasts.hebrewYear);
  if (day == feasts.roshHashanah + 1)
    texts[n++] = u"Rosh Hashanah, day 2";
  if (day == feasts.yomKippur)
    texts[n++] = u"Yom Kippur";
  if (day == feasts.passover)
    texts[n++] = u"Passover";
  // Hanukkah of December may run into the next January.
  for (const TFixed start : {feasts.hanukkah, orv::calendars::HebrewFeastsOf(year - 1).hanukkah}) {
    if (n < kMaxItems && day >= start && day < start + 8)
      texts[n++] = day == start ? std::u16string(u"Hanukkah") : u"Hanukkah, day " + Number(day - start + 1);
  }
  return n;
}

/// The Islamic feast of a day, 0 or 1 of them.
int IslamicFeastOn(orv::calendars::TIslamicReckoning reckoning, TFixed day, std::u16string& text)
{
  // An Islamic date comes back every 354 or 355 days, so it may fall twice in one
  // Gregorian year: look at the day itself rather than at the year's feasts.
  const orv::calendars::TIslamicDate islamic = reckoning == orv::calendars::TIslamicReckoning::UmmAlQura
                                                   ? orv::calendars::UmmAlQuraFromFixed(day)
                                                   : orv::calendars::IslamicFromFixed(day);
  if (islamic.month == 1 && islamic.day == 1)
    text = u"Islamic New Year " + Number(islamic.year);
  else if (islamic.month == 3 && islamic.day == 12)
    text = u"Mawlid";
  else if (islamic.month == 10 && islamic.day == 1)
    text = u"Eid al-Fitr";
  else if (islamic.month == 12 && islamic.day == 10)
    text = u"Eid al-Adha";
  else
    return 0;
  return 1;
}

/// The feasts that fall on one day, at most kMaxItems.
int FeastsOn(const OVDSystemTime& date, std::u16string (&texts)[kMaxItems])
{
  if (date.wYear < 2 || date.wYear > 9998 || date.wMonth < 1 || date.wMonth > 12 || date.wDay < 1 ||
      date.wDay > 31)
    return 0;
  const TFixed day = orv::calendars::FixedFromGregorian(date.wYear, date.wMonth, date.wDay);
  const TCalendarChoice choice = orv::calendars::Unpacked(g_choice.load());
  int n = 0;
  if (choice.jewish)
    n = HebrewFeastsOn(date.wYear, day, texts);
  if (choice.islamic && n < kMaxItems)
    n += IslamicFeastOn(choice.reckoning, day, texts[n]);
  // The lunar feasts fall between late January and mid-October, Qingming in early
  // April; the years are those checked against the Hong Kong Observatory's tables.
  if (choice.chinese && n < kMaxItems && date.wMonth <= 10 && date.wYear >= kFirstChineseYear &&
      date.wYear <= kLastChineseYear) {
    const orv::calendars::TChineseFeasts& chinese = ChineseFeastsOf(date.wYear);
    if (day == chinese.newYear)
      texts[n++] = u"Chinese New Year";
    else if (day == chinese.lantern)
      texts[n++] = u"Lantern Festival";
    else if (day == chinese.qingming)
      texts[n++] = u"Qingming";
    else if (day == chinese.dragonBoat)
      texts[n++] = u"Dragon Boat Festival";
    else if (day == chinese.midAutumn)
      texts[n++] = u"Mid-Autumn Festival";
  }
  return n;
}

} // namespace

extern "C" {

OVD_EXPORT void OVDGetPluginName(char16_t* buffer, int32_t capacity)
{
  orv::plugins::CopyField(buffer, capacity, u"Other calendars' holidays");
}

OVD_EXPORT void OVDGetPluginInfo(char16_t* buffer, int32_t fieldCapacity)
{
  static const char16_t* const kFields[OVD_INFO_FIELDS] = {
      u"Other calendars' holidays", u"Orvanta", u"1.0", u"",
      u"Hebrew, Islamic (tabular or Umm al-Qura) and Chinese feasts"};
  for (int i = 0; i < OVD_INFO_FIELDS; ++i)
    orv::plugins::CopyField(buffer + i * fieldCapacity, fieldCapacity, kFields[i]);
}

OVD_EXPORT void OVDPluginInit(OVDBool /*enabled*/)
{
  const auto ini = orv::plugins::ReadIni(
      orv::plugins::PluginSettingsToRead(reinterpret_cast<const void*>(&OVDGetPluginName)));
  g_choice.store(orv::calendars::Packed(orv::calendars::ChoiceFrom(ini)));
  g_dirty = false;
}

OVD_EXPORT void OVDPluginFree(OVDBool /*enabled*/)
{
  // A later load reads the file again; until then the defaults stand.
  g_choice.store(orv::calendars::Packed(TCalendarChoice{}));
  g_dirty = false;
}

OVD_EXPORT uint8_t OVDConfigure(OVDBool /*enabled*/, OVDDoneFunction /*done*/)
{
  // Without a window system (the command line) there is nothing to show.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    return OVD_CONFIG_UNCHANGED;
  TCalendarChoice choice = orv::calendars::Unpacked(g_choice.load());
  const TCalendarChoice before = choice;
  if (!orv::calendars::ChooseCalendars(choice) || choice == before)
    return OVD_CONFIG_UNCHANGED;
  g_choice.store(orv::calendars::Packed(choice));
  g_dirty = true;
  return OVD_CONFIG_CHANGED;
}

OVD_EXPORT void OVDSaveSettings(void)
{
  if (g_dirty && orv::plugins::WriteIni(SettingsFile(),
                                        orv::calendars::IniFrom(orv::calendars::Unpacked(g_choice.load()))))
    g_dirty = false;
}

OVD_EXPORT void OVDGetDateContent(uint8_t /*mode*/, const OVDSystemTime* date, OVDDateItem** items,
                                  int32_t* count)
{
  std::u16string texts[kMaxItems];
  const int n = date ? FeastsOn(*date, texts) : 0;
  if (n == 0)
    return;
  auto* answer = new (std::nothrow) TAnswer{};
  if (!answer)
    return;
  for (int i = 0; i < n; ++i) {
    CopyText(answer->texts[i], kTextCapacity, texts[i]);
    answer->items[i].flags = OVD_MODE_CALENDAR;
    answer->items[i].text = answer->texts[i];
  }
  *items = answer->items;
  *count = n;
}

OVD_EXPORT void OVDFreeDateContent(OVDDateItem** items, int32_t /*count*/)
{
  if (items && *items)
    delete reinterpret_cast<TAnswer*>(*items);
}

} // extern "C"
