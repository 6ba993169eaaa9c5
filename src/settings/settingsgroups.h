#pragma once

// The settings groups: plain records named after their sections. The
// built-in value of each field is its initialiser here, or, where it depends on the
// machine (the work area, the drive, the folders), set by TSettings::ResetToDefaults.
// Section and key names live in settingssections.h, one visitor per section.
//
// Every integer field stored in the file has its valid range declared beside it as
// a `k...Range` constant (the rule for values outside it is intrange.h's: the key's
// default). The reader checks it, the command line and the settings pages use it.
//
// The ".Monthly" keys: a record that follows the view mode keeps both values of such
// a key in a TViewPair and a copy of the view mode; its accessors resolve the pair
// by that copy. Only TSettings::SetViewMode changes the copies.

#include "engine/calendarmath.h"
#include "engine/containersettings.h" // TViewMode: vmYearly, vmMonthly ("ViewMode")
#include "engine/kzlfont.h"
#include "engine/weekend.h"
#include "settings/intrange.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>

namespace orv {

/// A value with a ".Monthly" twin.
template <class T> struct TViewPair {
  T yearly{};
  T monthly{};

  [[nodiscard]] const T& For(int viewMode) const noexcept { return viewMode == vmMonthly ? monthly : yearly; }
  [[nodiscard]] T& For(int viewMode) noexcept { return viewMode == vmMonthly ? monthly : yearly; }
  friend bool operator==(const TViewPair&, const TViewPair&) = default;
};

/// A rectangle as the settings store it: right and bottom are exclusive.
struct TBounds {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  [[nodiscard]] constexpr int Width() const noexcept { return right - left; }
  [[nodiscard]] constexpr int Height() const noexcept { return bottom - top; }
  friend bool operator==(const TBounds&, const TBounds&) = default;
};

/// A font as a plain value (the program font, the design font). The views turn it
/// into a QFont.
struct TFontSpec {
  QString name;
  int size = 8;          // points
  TFontStyles style = 0; // TFontStyleBit
  int charset = 1;       // Windows charset number; 1 = DEFAULT_CHARSET
  static constexpr TIntRange kSizeRange = kFontSizeRange;
  static constexpr TIntRange kCharsetRange = kFontCharsetRange;
  TColorRef color = kBlack;

  friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};

/// The main window's design font: the default of the "Font.*" keys.
[[nodiscard]] inline TFontSpec DefaultDesignFont()
{
  return TFontSpec{.name = QStringLiteral("Tahoma"), .size = 8, .style = 0, .charset = 1, .color = kBlack};
}

// --- Section "Program" -------------------------------------------------------------

/// Where the main window opens ("WindowPositionOnStart"; the stored numbers).
enum class TStartPosition : int { Saved = 0, Centred = 1, Maximised = 2 };

struct TProgram {
  TViewPair<int> startPosition{1, 0}; // "WindowPositionOnStart": 0 saved state, 1 centred, 2 maximized
  static constexpr TIntRange kStartPositionRange{0, 2};
  int viewMode = vmYearly; // copy, not stored
  TFontSpec font;          // the design font until the file says otherwise
  QString editor;          // external editor of date-set files
  bool onlyOneEnabled = true;
  bool hideToTray = true;
  bool closeToTray = false;
  bool autoStart = true; // built-in: RunsFromFixedDrive
  bool hideToTrayWhenAutoStart = true;
  bool alwaysOnTop = false;
  bool saveSettingsOnExit = true;
  QString language; // bare ".lng" file name; "" = built-in English

  /// The stored number is range-checked on load, so it is always a TStartPosition.
  [[nodiscard]] TStartPosition StartPosition() const noexcept
  {
    return static_cast<TStartPosition>(startPosition.For(viewMode));
  }
  void SetStartPosition(TStartPosition value) noexcept
  {
    startPosition.For(viewMode) = static_cast<int>(value);
  }
  friend bool operator==(const TProgram&, const TProgram&) = default;
};

// --- Section "State" ---------------------------------------------------------------

/// The main window's place in one view mode and the calendar's scroll position.
struct TWindowPlace {
  TBounds bounds;
  bool maximized = false;
  int leftCol = 0; // calendar scroll column
  int topRow = 0;  // calendar scroll row
  /// The edges of `bounds`.
  static constexpr TIntRange kEdgeRange = kScreenCoordinateRange;
  /// A scroll position: a column or row of the calendar grid, which never has more
  /// than a few hundred of either.
  static constexpr TIntRange kScrollRange{0, 32767};

  friend bool operator==(const TWindowPlace&, const TWindowPlace&) = default;
};

struct TState {
  TViewPair<TWindowPlace> mainWindow; // built-in bounds from the work area
  int viewMode = vmYearly;            // copy, not stored
  bool firstRun = true;               // true until a save has written 0
  bool startedByAutostart = false;    // never stored; set by start-up
  int editDatesSetCol0Width = 80;
  static constexpr TIntRange kEditDatesSetCol0WidthRange = kWindowSizeRange;
  TBounds popupWindow; // "PopupWindow.Left/Top/Right/Bottom"
  static constexpr TIntRange kPopupEdgeRange = kScreenCoordinateRange;
  int popupWidth = 450;
  int popupHeight = 0; // built-in: the popup's non-client height + 200
  /// "PopupWindow.Width" and "PopupWindow.Height".
  static constexpr TIntRange kPopupSizeRange = kWindowSizeRange;
  int popupLastShownHeight = 0; // Bottom - Top after loading; "Bottom" is saved as Top + this
  QString lastPersonalSetName;

  [[nodiscard]] const TWindowPlace& MainWindow() const noexcept { return mainWindow.For(viewMode); }
  [[nodiscard]] TWindowPlace& MainWindow() noexcept { return mainWindow.For(viewMode); }
  friend bool operator==(const TState&, const TState&) = default;
};

// --- Section "CalendarGridParameters" ----------------------------------------------

struct TCalendarGridParameters {
  QString sectionName = QStringLiteral("CalendarGridParameters");
  TViewPair<int> colWidth{24, 24};
  TViewPair<int> rowHeight{20, 20};
  static constexpr TIntRange kCellRange = kCellSizeRange;         // both pairs
  int viewMode = vmYearly;                                        // copy
  static constexpr TIntRange kViewModeRange{vmYearly, vmMonthly}; // "ViewMode"
  int gridWidth = 0;
  static constexpr TIntRange kGridWidthRange = kGridLineWidthRange;
  bool cursorFollowMouse = true;
  bool cellsSizeAutoFit = true;
  int hintDisplayType = 0; // 0 on hovering, 1 on clicking
  static constexpr TIntRange kHintDisplayTypeRange{0, 1};
  int maxHintWidth = 0; // built-in: 0.3 x work-area width
  /// The settings page offers 100 to 75 % of the work area; the file may hold any
  /// width up to a screen's.
  static constexpr TIntRange kMaxHintWidthRange{100, 32767};

  [[nodiscard]] int ColWidth() const noexcept { return colWidth.For(viewMode); }
  void SetColWidth(int value) noexcept { colWidth.For(viewMode) = value; }
  [[nodiscard]] int RowHeight() const noexcept { return rowHeight.For(viewMode); }
  void SetRowHeight(int value) noexcept { rowHeight.For(viewMode) = value; }
  friend bool operator==(const TCalendarGridParameters&, const TCalendarGridParameters&) = default;
};

// --- Dates lists: "EventListParameters" + "Limitations" (and ".PopupWindow") ------

struct TEventListParameters {
  TViewPair<bool> visible{true, false};
  TViewPair<int> height{200, 60}; // built-in: RowHeight x 10 and x 3
  static constexpr TIntRange kHeightRange = kWindowSizeRange;
  int viewMode = vmYearly; // copy (the popup's list stays yearly)
  int rowHeight = 20;
  static constexpr TIntRange kRowHeightRange = kCellSizeRange;
  int dateColWidth = 100;
  static constexpr TIntRange kDateColWidthRange = kWindowSizeRange;
  int gridWidth = 0;
  static constexpr TIntRange kGridWidthRange = kGridLineWidthRange;
  bool dateColWidthAutoFit = true;
  bool limitDatesCount = false;
  int limitBefore = 10; // days before today
  int limitAfter = 10;  // days after today
  /// "LimitBefore" and "LimitAfter": a year either way, as the settings page offers.
  static constexpr TIntRange kLimitRange{0, 366};

  [[nodiscard]] bool Visible() const noexcept { return visible.For(viewMode); }
  void SetVisible(bool value) noexcept { visible.For(viewMode) = value; }
  [[nodiscard]] int Height() const noexcept { return height.For(viewMode); }
  void SetHeight(int value) noexcept { height.For(viewMode) = value; }
  friend bool operator==(const TEventListParameters&, const TEventListParameters&) = default;
};

// --- "YearPanelParameters", "StatusBarParameters", "SettingsPanelParameters" ------

struct TYearPanelParameters {
  TViewPair<bool> visible{true, false};
  TViewPair<int> height{50, 50};
  static constexpr TIntRange kHeightRange = kWindowSizeRange;
  int viewMode = vmYearly;

  [[nodiscard]] bool Visible() const noexcept { return visible.For(viewMode); }
  void SetVisible(bool value) noexcept { visible.For(viewMode) = value; }
  [[nodiscard]] int Height() const noexcept { return height.For(viewMode); }
  void SetHeight(int value) noexcept { height.For(viewMode) = value; }
  friend bool operator==(const TYearPanelParameters&, const TYearPanelParameters&) = default;
};

struct TStatusBarParameters {
  TViewPair<bool> visible{true, false};
  int viewMode = vmYearly;

  [[nodiscard]] bool Visible() const noexcept { return visible.For(viewMode); }
  void SetVisible(bool value) noexcept { visible.For(viewMode) = value; }
  friend bool operator==(const TStatusBarParameters&, const TStatusBarParameters&) = default;
};

struct TSettingsPanelParameters {
  TViewPair<bool> visible{true, false};
  int viewMode = vmYearly;
  int page = 0; // the settings page last shown
  /// An index into the settings page list (twelve pages).
  static constexpr TIntRange kPageRange{0, 11};

  [[nodiscard]] bool Visible() const noexcept { return visible.For(viewMode); }
  void SetVisible(bool value) noexcept { visible.For(viewMode) = value; }
  friend bool operator==(const TSettingsPanelParameters&, const TSettingsPanelParameters&) = default;
};

// --- Section "PopupWindow" ----------------------------------------------------------

/// Edges the popup docks to ("StickPosition", flags in this order).
enum TDockEdge : int { deLeft = 0, deRight = 1, deTop = 2, deBottom = 3 };

struct TPopupWindowParameters {
  int displayMode = 0; // "PopupWindowDisplay": 0 always .. 3 never
  static constexpr TIntRange kDisplayModeRange{0, 3};
  bool displayOnSystemStartup = true; // built-in: RunsFromFixedDrive
  int startupHideType = 0;            // 0 automatically, 1 manually
  static constexpr TIntRange kStartupHideTypeRange{0, 1};
  int startupSecondsToHide = 90;
  static constexpr TIntRange kStartupSecondsToHideRange{0, 9999};
  int position = 0; // 0 near the tray icon .. 3 user defined
  static constexpr TIntRange kPositionRange{0, 3};
  std::bitset<4> stickPosition{0b1010}; // TDockEdge bits; "0101" = right and bottom
  bool borderEnabled = true;
  bool transparentEnabled = true;
  int transparentValue = 192; // opacity
  static constexpr TIntRange kTransparentValueRange{0, 255};
  bool slowDisplay = true;
  TEventListParameters list; // the popup's own dates list

  friend bool operator==(const TPopupWindowParameters&, const TPopupWindowParameters&) = default;
};

// --- "MoveWeekendParemeters" (spelled so) and "MoveWeekend" --------------------------

struct TMoveWeekendParameters {
  bool filterCurrentYear = false;
  bool showInDatesList = true;
  bool showHintInCalendar = true;
  TWeekendMoves moves; // in the order they were added

  friend bool operator==(const TMoveWeekendParameters&, const TMoveWeekendParameters&) = default;
};

// --- Section "CalendarParameters" ----------------------------------------------------

struct TCalendarParameters {
  bool verticalWeeks = false;
  bool showMonthNumber = false;
  int monthsInCol = 3;
  /// The panel offers 1, 2, 3, 4, 6 and 12; the views round the others down.
  static constexpr TIntRange kMonthsInColRange{1, 12};
  int weekNumerationInternal = 0; // 0/1
  static constexpr TIntRange kWeekNumerationInternalRange = kSwitchRange;
  int weekNumerationType = 0; // 0 ISO 8601, 1 first full week, 2 any week
  static constexpr TIntRange kWeekNumerationTypeRange{0, 2};
  int firstWeekDay = 1; // ISO: 1 Monday .. 7 Sunday
  static constexpr TIntRange kFirstWeekDayRange{1, 7};
  TWeekendSet holidays = DefaultWeekendSet(); // "Holidays": bit 0 Monday .. 6 Sunday

  friend bool operator==(const TCalendarParameters&, const TCalendarParameters&) = default;
};

// --- Section "Limitations": the per-kind switches -----------------------------------

struct TLimitations {
  std::bitset<8> list{0xFF};   // kind shown in the dates list
  std::bitset<8> marker{0xFF}; // kind's marker drawn
  /// Kind's formatting applied; bits 8 and 9 (working day, day off) are always on.
  std::bitset<10> format{0x3FF};

  friend bool operator==(const TLimitations&, const TLimitations&) = default;
};

// --- Section "FontScheme" ------------------------------------------------------------

struct TFontScheme {
  QString saveFile; // built-in: SchemeFolder
  QString loadFile; // built-in: SchemeFolder
  bool saveBeforeLoad = true;
  int elementItemIndex = 0;
  static constexpr TIntRange kElementItemIndexRange{0, kSchemeElementCount - 1};

  friend bool operator==(const TFontScheme&, const TFontScheme&) = default;
};

// --- Section "Priorities" ------------------------------------------------------------

inline constexpr int kCommonPriorityLength = 8;
inline constexpr int kCalendarPriorityLength = 10;

/// Priority lists of entry numbers, highest first; -1 marks a place the stored
/// string left unset.
struct TPriorities {
  std::array<int, kCommonPriorityLength> common{0, 1, 2, 3, 4, 5, 6, 7};
  std::array<int, kCalendarPriorityLength> calendarFont{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::array<int, kCalendarPriorityLength> calendarBackground{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

  friend bool operator==(const TPriorities&, const TPriorities&) = default;
};

// --- Sections "DatesSets" and "Plugins" ----------------------------------------------

/// Date-set folder choices ("LocationItemIndex").
enum TDatesLocation : int { dlProgramFolder = 0, dlDocumentsFolder = 1, dlUserDefined = 2 };

struct TDatesSetsParameters {
  int commonItemIndex = 0;
  int personalItemIndex = 0;
  int extendedItemIndex = 0;
  static constexpr TIntRange kItemIndexRange = kListRowRange; // the three above
  int locationItemIndex = dlProgramFolder; // TDatesLocation; the folder itself is in TContextFiles
  static constexpr TIntRange kLocationItemIndexRange{dlProgramFolder, dlUserDefined};

  friend bool operator==(const TDatesSetsParameters&, const TDatesSetsParameters&) = default;
};

struct TPluginsParameters {
  int ovdItemIndex = 0;
  static constexpr TIntRange kOvdItemIndexRange = kListRowRange;

  friend bool operator==(const TPluginsParameters&, const TPluginsParameters&) = default;
};

// --- Section "Export" ----------------------------------------------------------------

struct TExport {
  bool excelDatesAsComments = true;
  bool excelInvisible = false;
  QString saveFileCalendar; // built-in: ProgramFolder
  QString saveFileEvents;   // built-in: DatesFolder as resolved while loading
  bool saveSelectedEventsOnly = false;

  friend bool operator==(const TExport&, const TExport&) = default;
};

// --- Section "Formats" ---------------------------------------------------------------
// Every template defaults to "", which the language code replaces by its default.

struct TDateFormats {
  QString common;        // "Date.Common"
  QString eventsList;    // "Date.EventsList"
  QString shortFormat;   // "Date.Short"
  QString withDayOfWeek; // "Date.WithDayOfWeek"
  bool useRegionWeekDay = false;
  bool useRegionMonth = false;

  friend bool operator==(const TDateFormats&, const TDateFormats&) = default;
};

struct TPeriodicalDateFormats {
  QString common;  // "Date.Periodical.Common"
  QString reverse; // "Date.Periodical.Reverse"
  QString first;   // "Date.Periodical.First"
  QString last;    // "Date.Periodical.Last"

  friend bool operator==(const TPeriodicalDateFormats&, const TPeriodicalDateFormats&) = default;
};

struct TStatusBarFormats {
  QString selection; // "StatusBar.Selection"

  friend bool operator==(const TStatusBarFormats&, const TStatusBarFormats&) = default;
};

// --- Section "EditEventDialogParameters" ---------------------------------------------

struct TEditEventDialogParameters {
  bool useEnterToTab = true;

  friend bool operator==(const TEditEventDialogParameters&, const TEditEventDialogParameters&) = default;
};

// --- Folders, files and drive facts --------------------------------------------------

/// The folders and files TSettings works out at construction (in the order of
/// its order). Folders end with "/".
struct TContextFiles {
  QString programFolder;
  QString schemeFolder;
  QString languageFolder;
  QString pluginsFolder;
  QString helpFolder;
  QString exePath;
  QString settingsFileName;
  QString languageFileName; // LanguageFolder + "Language"
  QString currentSchemeFile;
  QString defaultSchemeFile;
  QString datesFolder; // one of the next three, chosen by "LocationItemIndex"
  QString programDatesFolder;
  QString documentsDatesFolder;
  QString userDefinedFolder; // "DatesSets"/"UserDefinedFolder"
  bool runsFromFixedDrive = true;
  bool readOnlyMedia = false;
  bool noWritePermission = false;

  friend bool operator==(const TContextFiles&, const TContextFiles&) = default;
};

} // namespace orv
