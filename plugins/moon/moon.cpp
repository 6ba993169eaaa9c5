// The "Moon phases" plug-in: new moon, first quarter, full moon and last quarter
// on the local date they fall on, with the local time in the text and a cell look
// of their own. No settings, no configuration.

#include "moon/moonphases.h"

#include <orvanta_plugin.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <new>

namespace {

using orv::moon::TPhase;

constexpr int kFirstYear = 1000; // the series and ΔT lose their accuracy far outside 1900-2100
constexpr int kLastYear = 3000;
constexpr int kTextCapacity = 48;

// Parameter 1 arrives on the user-interface thread, date requests may come from the
// engine's worker: the host never overlaps them, the atomic keeps that visible.
std::atomic<std::int32_t> g_language{0};
char16_t g_fontName[OVD_NAME_CAPACITY] = u"DejaVu Sans"; // the program font, parameter 3
std::int32_t g_fontSize = 9;

/// The phase names of the languages the program ships with; English otherwise.
const char16_t* PhaseName(TPhase phase)
{
  static const char16_t* const kNames[][4] = {
      {u"New moon", u"First quarter", u"Full moon", u"Last quarter"},
      {u"Neumond", u"Erstes Viertel", u"Vollmond", u"Letztes Viertel"},
      {u"Luna nueva", u"Cuarto creciente", u"Luna llena", u"Cuarto menguante"},
      {u"Молодик", u"Перша чверть", u"Повня", u"Остання чверть"},
  };
  const int primary = g_language.load() & 0x3FF; // the primary language of a Windows language id
  const int row = primary == 0x07 ? 1 : primary == 0x0A ? 2 : primary == 0x22 ? 3 : 0;
  return kNames[row][static_cast<int>(phase)];
}

/// The cell look of each phase: dark for the new moon, light yellow for the full
/// moon, grey for the quarters. Colours are 0x00BBGGRR.
OVDLook LookOf(TPhase phase)
{
  OVDLook look{};
  look.fontName = g_fontName;
  look.size = g_fontSize;
  look.hAlign = 2;
  look.vAlign = 2;
  switch (phase) {
  case TPhase::New:
    look.style = OVD_STYLE_BOLD;
    look.color = 0x00FFFFFF;
    look.backColor = 0x00404040;
    break;
  case TPhase::Full:
    look.style = OVD_STYLE_BOLD;
    look.color = 0x00000000;
    look.backColor = 0x00A0FFFF;
    break;
  default:
    look.color = 0x00000000;
    look.backColor = 0x00D8D8D8;
    break;
  }
  return look;
}

/// One answer of OVDGetDateContent in one block, handed back by OVDFreeDateContent.
/// The items come first, so the array's address is the block's.
struct TAnswer {
  OVDDateItem items[4];
  OVDLook looks[4];
  char16_t texts[4][kTextCapacity];
};

struct TFound {
  TPhase phase;
  std::time_t when;
};

/// The phases whose instant falls on the local date; at most two in one day.
int PhasesOn(const OVDSystemTime& date, TFound (&found)[4])
{
  if (date.wYear < kFirstYear || date.wYear > kLastYear)
    return 0;
  std::tm day{};
  day.tm_year = date.wYear - 1900;
  day.tm_mon = date.wMonth - 1;
  day.tm_mday = date.wDay;
  day.tm_isdst = -1;
  std::tm next = day;
  ++next.tm_mday; // mktime normalises the overflow
  const std::time_t start = std::mktime(&day);
  const std::time_t end = std::mktime(&next);
  const double year = date.wYear + (date.wMonth - 1) / 12.0 + (date.wDay - 1) / 365.25;
  const std::int64_t near = orv::moon::LunationNear(year);
  int count = 0;
  for (std::int64_t k = near - 2; k <= near + 1; ++k) {
    for (int p = 0; p < 4 && count < 4; ++p) {
      const auto phase = static_cast<TPhase>(p);
      const auto when = static_cast<std::time_t>(orv::moon::PhaseUnixTime(k, phase));
      if (when >= start && when < end)
        found[count++] = {phase, when};
    }
  }
  std::sort(found, found + count, [](const TFound& a, const TFound& b) { return a.when < b.when; });
  return count;
}

/// "<name> HH:MM" in local time.
void WriteText(char16_t* out, TPhase phase, std::time_t when)
{
  const char16_t* name = PhaseName(phase);
  int n = 0;
  while (name[n] && n < kTextCapacity - 7) {
    out[n] = name[n];
    ++n;
  }
  // Rounded to the nearest minute, as almanacs print it, unless that would show the
  // next day's 00:00 on this day.
  std::tm local{}, rounded{};
  localtime_r(&when, &local);
  const std::time_t nearest = when + 30;
  localtime_r(&nearest, &rounded);
  if (rounded.tm_mday == local.tm_mday)
    local = rounded;
  const char digits[6] = {
      ' ', static_cast<char>('0' + local.tm_hour / 10), static_cast<char>('0' + local.tm_hour % 10),
      ':', static_cast<char>('0' + local.tm_min / 10),  static_cast<char>('0' + local.tm_min % 10)};
  for (char c : digits)
    out[n++] = static_cast<char16_t>(c);
  out[n] = u'\0';
}

void CopyField(char16_t* field, int capacity, const char16_t* text)
{
  for (int i = 0; i + 1 < capacity && text[i]; ++i)
    field[i] = text[i];
}

} // namespace

extern "C" {

OVD_EXPORT void OVDGetPluginName(char16_t* buffer, int32_t capacity)
{
  CopyField(buffer, capacity, u"Moon phases");
}

OVD_EXPORT void OVDGetPluginInfo(char16_t* buffer, int32_t fieldCapacity)
{
  static const char16_t* const kFields[OVD_INFO_FIELDS] = {
      u"Moon phases", u"Orvanta", u"1.0", u"", u"The Moon's four phases in local time (Meeus ch. 49)"};
  for (int i = 0; i < OVD_INFO_FIELDS; ++i)
    CopyField(buffer + i * fieldCapacity, fieldCapacity, kFields[i]);
}

OVD_EXPORT OVDBool OVDSetParameter(int32_t id, const void* value, OVDBool /*enabled*/)
{
  if (id == OVD_PARAM_LANGUAGE) {
    g_language.store(value ? *static_cast<const std::int32_t*>(value) : 0);
    return 0; // the description is in English whatever the language
  }
  if (id == OVD_PARAM_FONT && value) {
    const auto* font = static_cast<const OVDProgramFont*>(value);
    if (font->name && font->name[0]) {
      std::memset(g_fontName, 0, sizeof g_fontName);
      CopyField(g_fontName, OVD_NAME_CAPACITY, font->name);
    }
    if (font->size >= 1 && font->size <= 64)
      g_fontSize = font->size;
  }
  return 0;
}

OVD_EXPORT void OVDGetDateContent(uint8_t /*mode*/, const OVDSystemTime* date, OVDDateItem** items,
                                  int32_t* count)
{
  TFound found[4];
  const int n = date ? PhasesOn(*date, found) : 0;
  if (n == 0)
    return;
  auto* answer = new (std::nothrow) TAnswer{};
  if (!answer)
    return;
  for (int i = 0; i < n; ++i) {
    answer->looks[i] = LookOf(found[i].phase);
    WriteText(answer->texts[i], found[i].phase, found[i].when);
    answer->items[i].flags = OVD_MODE_CALENDAR | OVD_ITEM_CELL_LOOK;
    answer->items[i].text = answer->texts[i];
    answer->items[i].cellLook = &answer->looks[i];
  }
  *items = answer->items;
  *count = n;
}

OVD_EXPORT void OVDFreeDateContent(OVDDateItem** items, int32_t /*count*/)
{
  if (items && *items)
    delete reinterpret_cast<TAnswer*>(*items);
}

OVD_EXPORT OVDBool OVDCellFontPresent(const OVDSystemTime* date)
{
  TFound found[4];
  return date && PhasesOn(*date, found) > 0;
}

} // extern "C"
