/* A plug-in for the host's tests, written in C against the public header. One
 * source, built into several libraries: TEST_NAME is the name it reports, TEST_TAG
 * the word its log lines start with, and the TEST_* switches pick its behaviour.
 *
 * Every call is appended as one line to the file named by the environment variable
 * ORVANTA_TEST_PLUGIN_LOG, so a test sees the calls even after the library was
 * unloaded.
 *
 * Dates: the plug-in has one entry on the 13th of every month. The plug-in built
 * with TEST_FAULTS answers days 1 to 7 with one faulty array each instead (see
 * FaultyContent). */
#include <orvanta_plugin.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifndef TEST_NAME
#define TEST_NAME u"Test"
#endif
#ifndef TEST_TAG
#define TEST_TAG "test"
#endif

static void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

#include <stdarg.h>
static void Log(const char* format, ...)
{
  const char* path = getenv("ORVANTA_TEST_PLUGIN_LOG");
  if (!path)
    return;
  FILE* f = fopen(path, "a");
  if (!f)
    return;
  fprintf(f, "%s ", TEST_TAG);
  va_list args;
  va_start(args, format);
  vfprintf(f, format, args);
  va_end(args);
  fputc('\n', f);
  fclose(f);
}

__attribute__((unused)) static size_t Length16(const char16_t* s)
{
  size_t n = 0;
  while (s[n])
    ++n;
  return n;
}

/* Plain ASCII of a UTF-16 string, for the log. */
static void Ascii(const char16_t* s, char* out, size_t capacity)
{
  size_t i = 0;
  for (; s && s[i] && i + 1 < capacity; ++i)
    out[i] = s[i] < 128 ? (char)s[i] : '?';
  out[i] = 0;
}

#ifndef TEST_NO_NAME
OVD_EXPORT void OVDGetPluginName(char16_t* buffer, int32_t capacity)
{
  Log("name %d", (int)capacity);
#ifdef TEST_LONG_NAME
  for (int32_t i = 0; i < capacity; ++i)
    buffer[i] = u'n'; /* no terminator */
#else
  const char16_t* name = TEST_NAME;
  size_t n = Length16(name);
  if (n >= (size_t)capacity)
    n = (size_t)capacity - 1;
  memcpy(buffer, name, n * sizeof(char16_t));
#endif
}
#endif

OVD_EXPORT void OVDPluginInit(OVDBool enabled)
{
  Log("init %d", enabled);
#ifdef TEST_CRASH_INIT
  abort();
#endif
}

OVD_EXPORT void OVDPluginFree(OVDBool enabled)
{
  Log("free %d", enabled);
}

OVD_EXPORT void OVDGetPluginInfo(char16_t* buffer, int32_t fieldCapacity)
{
  Log("info %d", (int)fieldCapacity);
#ifdef TEST_LONG_NAME
  for (int32_t i = 0; i < OVD_INFO_FIELDS * fieldCapacity; ++i)
    buffer[i] = u'i'; /* five full fields, none terminated */
#else
  static const char16_t* const fields[OVD_INFO_FIELDS] = {u"Long " TEST_NAME, u"Author", u"1.0", u"a@b.c",
                                                          u"Comment"};
  for (int i = 0; i < OVD_INFO_FIELDS; ++i)
    memcpy(buffer + i * fieldCapacity, fields[i], Length16(fields[i]) * sizeof(char16_t));
#endif
}

OVD_EXPORT OVDBool OVDSetParameter(int32_t id, const void* value, OVDBool enabled)
{
  char text[128];
  switch (id) {
  case OVD_PARAM_LANGUAGE:
    if (value)
      Log("param 1 %d %d", (int)*(const int32_t*)value, enabled);
    else
      Log("param 1 null %d", enabled);
    return 1; /* the description changes with the language */
  case OVD_PARAM_EDITOR:
    Ascii((const char16_t*)value, text, sizeof text);
    Log("param 2 %s %d", text, enabled);
    return 0;
  case OVD_PARAM_FONT: {
    const OVDProgramFont* font = (const OVDProgramFont*)value;
    Ascii(font->name, text, sizeof text);
    Log("param 3 %s %d %d %d", text, (int)font->size, font->style, enabled);
    return 0;
  }
  default:
    Log("param %d ? %d", (int)id, enabled);
    return 0;
  }
}

static OVDDoneFunction g_done;

#ifndef TEST_NO_CONFIGURE
OVD_EXPORT uint8_t OVDConfigure(OVDBool enabled, OVDDoneFunction done)
{
  Log("configure %d", enabled);
#ifdef TEST_ASYNC_CONFIGURE
  g_done = done;
  return OVD_CONFIG_ASYNC;
#else
  (void)done;
  return OVD_CONFIG_CHANGED;
#endif
}
#endif

/* Not part of the interface: the test closes the "window" of an asynchronous
 * configuration through this. */
OVD_EXPORT void TestFinishConfiguration(int32_t result)
{
  Log("done %d", (int)result);
  if (g_done)
    g_done(result);
  g_done = 0;
}

OVD_EXPORT void OVDSaveSettings(void)
{
  Log("save");
}

__attribute__((unused)) static const OVDLook g_cellLook = {
    u"DejaVu Sans", 11, OVD_STYLE_BOLD, 0x0000FF, 0x00FFFF, 2, 2, 0, 0};
__attribute__((unused)) static const OVDLook g_listLook = {
    u"DejaVu Serif", 9, OVD_STYLE_ITALIC, 0x00FF00, 0xFFFFFF, 0, 2, 3, 0};

static OVDDateItem g_items[2];
#ifdef TEST_FAULTS
static char16_t g_unterminated[OVD_MAX_TEXT + 100];
static const OVDLook g_badLook = {0, 5000, 0xFF, 0x12345678, -1, 9, 200, 99999, -99999};

static void FaultyContent(int day, OVDDateItem** items, int32_t* count)
{
  static OVDDateItem one[1];
  memset(one, 0, sizeof one);
  one[0].flags = OVD_MODE_CALENDAR;
  one[0].text = u"fine";
  switch (day) {
  case 1:
    *items = 0;
    *count = 3;
    break; /* no array */
  case 2:
    *items = one;
    *count = -1;
    break; /* negative count */
  case 3:
    *items = one;
    *count = 1 << 30;
    break; /* absurd count */
  case 4:  /* text without terminator */
    for (size_t i = 0; i < sizeof g_unterminated / sizeof g_unterminated[0]; ++i)
      g_unterminated[i] = u'u';
    one[0].text = g_unterminated;
    *items = one;
    *count = 1;
    break;
  case 5: /* pointers that are integers */
    one[0].text = (const char16_t*)(uintptr_t)0x10;
    one[0].listLook = (const OVDLook*)(uintptr_t)0x3;
    one[0].cellLook = (const OVDLook*)((uintptr_t)&g_cellLook + 1);
    *items = one;
    *count = 1;
    break;
  case 6: /* look values out of range */
    one[0].listLook = &g_badLook;
    one[0].cellLook = &g_badLook;
    *items = one;
    *count = 1;
    break;
  case 7:
    *items = (OVDDateItem*)((uintptr_t)one + 2);
    *count = 1;
    break; /* misaligned array */
  default:
    break;
  }
}
#endif

OVD_EXPORT void OVDGetDateContent(uint8_t mode, const OVDSystemTime* date, OVDDateItem** items,
                                  int32_t* count)
{
  Log("content %d %04d-%02d-%02d %d", mode, date->wYear, date->wMonth, date->wDay, date->wDayOfWeek);
#ifdef TEST_FAULTS
  if (date->wDay <= 7) {
    FaultyContent(date->wDay, items, count);
    return;
  }
#endif
  if (date->wDay != 13)
    return;
  memset(g_items, 0, sizeof g_items);
#ifdef TEST_FIRST_ITEM_NO_LOOK
  g_items[0].flags = OVD_MODE_CALENDAR; /* no cell look in the first item */
  g_items[0].text = TEST_NAME u" plain";
  g_items[1].flags = OVD_MODE_CALENDAR | OVD_ITEM_CELL_LOOK;
  g_items[1].text = TEST_NAME u" looked";
  g_items[1].cellLook = &g_cellLook;
  *count = 2;
#else
  g_items[0].flags = OVD_MODE_CALENDAR | OVD_ITEM_CELL_LOOK | 0x40; /* 0x40: a bit of the plug-in's own */
  g_items[0].text = TEST_NAME u" on the 13th";
  g_items[0].listLook = &g_listLook;
#ifndef TEST_DEFAULT_LOOK
  g_items[0].cellLook = &g_cellLook;
#endif
  *count = 1;
#endif
  *items = g_items;
}

OVD_EXPORT OVDBool OVDCellFontPresent(const OVDSystemTime* date)
{
  Log("present %04d-%02d-%02d", date->wYear, date->wMonth, date->wDay);
  return date->wDay == 13;
}

OVD_EXPORT void OVDFreeDateContent(OVDDateItem** items, int32_t count)
{
  Log("freecontent %d %d", items && *items ? 1 : 0, (int)count);
}

OVD_EXPORT OVDBool OVDUseDate(const OVDSystemTime* date)
{
  Log("use %04d-%02d-%02d", date->wYear, date->wMonth, date->wDay);
  return date->wDay % 2;
}
