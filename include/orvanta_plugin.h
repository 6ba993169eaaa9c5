/*
 * orvanta_plugin.h - the interface between Orvanta and its plug-ins.
 *
 * A plug-in is an ELF shared library whose file name ends in ".ovd", placed in a
 * subfolder of the program's "Plugins" folder (one plug-in per subfolder). The
 * program looks the functions below up by name with dlsym; only OVDGetPluginName is
 * required, every other export is optional and the step that needs it is skipped
 * when it is missing.
 *
 * Binary conventions (x86-64 and other LP64 Linux targets):
 *   - C linkage and the platform's ordinary C calling convention;
 *   - records use natural alignment (no packing); their sizes are checked below;
 *   - "bool" values are one byte (OVDBool): 0 false, anything else true;
 *   - strings are null-terminated UTF-16 (char16_t).
 *
 * Ownership: every string and record a plug-in returns stays the plug-in's. The
 * program copies what it needs and hands an item array back with
 * OVDFreeDateContent. Strings and records the program passes in (parameters 2 and
 * 3, dates) are valid only during the call.
 *
 * What the program checks: a name or description field without a terminator is cut
 * at its capacity, an item text at OVD_MAX_TEXT characters; an item count below 0
 * or above OVD_MAX_ITEMS, a null array, a null or misaligned text or look pointer
 * make the program ignore that array or item. Out-of-range look values take the
 * defaults of the program's scheme files.
 *
 * Threading: OVDGetDateContent, OVDCellFontPresent and OVDFreeDateContent may be
 * called from the date engine's worker thread. The program never calls one plug-in
 * from two threads at the same time (its calls into a plug-in are serialised), but
 * the worker-thread calls may come in between two calls of the user-interface
 * thread, for example while an asynchronous configuration dialog (OVDConfigure
 * returning 2) is open. All other functions are called on the user-interface
 * thread.
 *
 * Life cycle: at start-up every plug-in is loaded, receives OVDPluginInit,
 * parameter 1, OVDGetPluginName and OVDGetPluginInfo, and is unloaded again
 * (OVDPluginFree, then dlclose) unless the user enabled it. A disabled plug-in is
 * loaded again only for a language change, its configuration or its enabling. A
 * plug-in that crashes the program while it loads is skipped at the next start
 * until its file changes.
 *
 * Settings: the program keeps nothing of a plug-in's own. The shipped plug-ins keep
 * theirs in "<library name>.ini" beside the library, or, when that folder cannot
 * be written (an installed program), in "orvanta/Plugins/<subfolder>/" under the
 * user's configuration folder; they read them in OVDPluginInit, write them in
 * OVDSaveSettings (the program does not call it on read-only media) or when the user
 * asks for it in their own window, and check every value they read. `orvanta-cli events --plugin FILE.ovd` therefore lists a
 * plug-in's dates with the settings beside FILE.ovd.
 */
#ifndef ORVANTA_PLUGIN_H
#define ORVANTA_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#else
#include <uchar.h>
#endif

#if defined(__GNUC__)
#define OVD_EXPORT __attribute__((visibility("default")))
#else
#define OVD_EXPORT
#endif

typedef uint8_t OVDBool;

/* Capacities and bounds the program uses. */
#define OVD_NAME_CAPACITY 64 /* characters of the name buffer, terminator included */
#define OVD_INFO_FIELDS 5    /* long name, author, version, e-mail, comment */
#define OVD_INFO_CAPACITY 64 /* characters of one description field */
#define OVD_MAX_ITEMS 256    /* items of one date; more make the array ignored */
#define OVD_MAX_TEXT 4096    /* characters of one item text; longer is cut */

/* Parameter ids of OVDSetParameter. */
#define OVD_PARAM_LANGUAGE 1 /* value: const int32_t*, Windows language id; NULL for built-in English */
#define OVD_PARAM_EDITOR 2   /* value: const char16_t*, the external editor's path */
#define OVD_PARAM_FONT 3     /* value: const OVDProgramFont* */

/* Mode bits of a date-content request and flag bits of an item. */
#define OVD_MODE_LIST 1      /* the request is for the dates list */
#define OVD_MODE_CALENDAR 2  /* request: for the calendar; item: show in the calendar hint */
#define OVD_ITEM_CELL_LOOK 4 /* item: carries the calendar cell look (mode 4 requests ask for it) */
#define OVD_MODE_CELL_LOOK 4 /* the request asks for the cell look of a day */

/* Results of OVDConfigure. */
#define OVD_CONFIG_UNCHANGED 0
#define OVD_CONFIG_CHANGED 1
#define OVD_CONFIG_ASYNC 2 /* a window stays open; the plug-in calls done(0 or 1) when it closes */

/* Font style bits (look records and the program font). */
#define OVD_STYLE_BOLD 1
#define OVD_STYLE_ITALIC 2
#define OVD_STYLE_UNDERLINE 4
#define OVD_STYLE_STRIKEOUT 8

/* A date as the Windows SYSTEMTIME record: dates are passed at midnight. */
typedef struct OVDSystemTime {
  uint16_t wYear;
  uint16_t wMonth;     /* 1..12 */
  uint16_t wDayOfWeek; /* 0 Sunday .. 6 Saturday */
  uint16_t wDay;       /* 1..31 */
  uint16_t wHour;
  uint16_t wMinute;
  uint16_t wSecond;
  uint16_t wMilliseconds;
} OVDSystemTime;

/* Parameter 3: the program's font. */
typedef struct OVDProgramFont {
  const char16_t* name;
  int32_t size;  /* points */
  uint8_t style; /* OVD_STYLE_* */
  int32_t color; /* 0x00BBGGRR */
  uint8_t charset;
} OVDProgramFont;

/* The look of a date in the dates list or of its calendar cell. */
typedef struct OVDLook {
  const char16_t* fontName;
  int32_t size;      /* points, 1..64 */
  uint8_t style;     /* OVD_STYLE_* */
  int32_t color;     /* text, 0x00BBGGRR */
  int32_t backColor; /* background, 0x00BBGGRR */
  uint8_t hAlign;    /* 0 left, 1 right, 2 centre */
  uint8_t vAlign;    /* 0 top, 1 bottom, 2 centre */
  int32_t hIndent;   /* pixels, -1000..1000 */
  int32_t vIndent;   /* pixels, -1000..1000 */
} OVDLook;

/* One entry of a date: an element of the array OVDGetDateContent returns. */
typedef struct OVDDateItem {
  uint8_t flags;           /* OVD_MODE_CALENDAR, OVD_ITEM_CELL_LOOK; other bits are passed on */
  const char16_t* text;    /* the event text */
  const OVDLook* listLook; /* the date's look in the dates list, or NULL */
  const OVDLook* cellLook; /* the day cell's look, or NULL for the program's plug-in element */
} OVDDateItem;

/* Called by the plug-in when an asynchronous configuration ends (0 unchanged, 1 changed). */
typedef void (*OVDDoneFunction)(int32_t result);

#if UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
#ifdef __cplusplus
#define OVD_STATIC_ASSERT static_assert
#else
#define OVD_STATIC_ASSERT _Static_assert
#endif
OVD_STATIC_ASSERT(sizeof(OVDSystemTime) == 16, "OVDSystemTime is 16 bytes");
OVD_STATIC_ASSERT(sizeof(OVDProgramFont) == 24, "OVDProgramFont is 24 bytes on LP64");
OVD_STATIC_ASSERT(sizeof(OVDLook) == 40, "OVDLook is 40 bytes on LP64");
OVD_STATIC_ASSERT(sizeof(OVDDateItem) == 32, "OVDDateItem is 32 bytes on LP64");
#undef OVD_STATIC_ASSERT
#endif

/* The exports. A plug-in defines those it offers with these exact signatures. */

/* Required. Writes the plug-in's name (unique among plug-ins, not blank) into the
 * zero-filled buffer of `capacity` characters (OVD_NAME_CAPACITY). */
OVD_EXPORT void OVDGetPluginName(char16_t* buffer, int32_t capacity);
/* After loading, with the plug-in's enabled state. */
OVD_EXPORT void OVDPluginInit(OVDBool enabled);
/* Before unloading, with the plug-in's enabled state. */
OVD_EXPORT void OVDPluginFree(OVDBool enabled);
/* Fills OVD_INFO_FIELDS consecutive zero-filled fields of `fieldCapacity` characters. */
OVD_EXPORT void OVDGetPluginInfo(char16_t* buffer, int32_t fieldCapacity);
/* One of the OVD_PARAM_* values; true when the plug-in's description changed. */
OVD_EXPORT OVDBool OVDSetParameter(int32_t id, const void* value, OVDBool enabled);
/* Shows the configuration; OVD_CONFIG_* . With OVD_CONFIG_ASYNC the plug-in must call
 * `done` once, on the user-interface thread, when its window closes. */
OVD_EXPORT uint8_t OVDConfigure(OVDBool enabled, OVDDoneFunction done);
/* Writes the plug-in's own settings. */
OVD_EXPORT void OVDSaveSettings(void);
/* The entries of `date`: sets *items to an array of *count items (both are zero on
 * entry) that stays valid until OVDFreeDateContent. May run on the worker thread. */
OVD_EXPORT void OVDGetDateContent(uint8_t mode, const OVDSystemTime* date, OVDDateItem** items,
                                  int32_t* count);
/* True when the plug-in has a calendar cell look for `date`. May run on the worker thread. */
OVD_EXPORT OVDBool OVDCellFontPresent(const OVDSystemTime* date);
/* Takes back an array returned by OVDGetDateContent. May run on the worker thread. */
OVD_EXPORT void OVDFreeDateContent(OVDDateItem** items, int32_t count);
/* The user chose "Use date in plugin..." on `date`; true when the calendar must be redrawn. */
OVD_EXPORT OVDBool OVDUseDate(const OVDSystemTime* date);

/* Pointer types of the exports, for the host's lookups. */
typedef void (*OVDGetPluginNameFn)(char16_t*, int32_t);
typedef void (*OVDPluginInitFn)(OVDBool);
typedef void (*OVDPluginFreeFn)(OVDBool);
typedef void (*OVDGetPluginInfoFn)(char16_t*, int32_t);
typedef OVDBool (*OVDSetParameterFn)(int32_t, const void*, OVDBool);
typedef uint8_t (*OVDConfigureFn)(OVDBool, OVDDoneFunction);
typedef void (*OVDSaveSettingsFn)(void);
typedef void (*OVDGetDateContentFn)(uint8_t, const OVDSystemTime*, OVDDateItem**, int32_t*);
typedef OVDBool (*OVDCellFontPresentFn)(const OVDSystemTime*);
typedef void (*OVDFreeDateContentFn)(OVDDateItem**, int32_t);
typedef OVDBool (*OVDUseDateFn)(const OVDSystemTime*);

#ifdef __cplusplus
}
#endif

#endif /* ORVANTA_PLUGIN_H */
