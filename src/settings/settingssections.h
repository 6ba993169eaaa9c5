#pragma once

// Every section and key of the settings file, once. Each Visit function walks one
// section (or a pair of sections that form one group) with either a reader or a
// writer, so loading and saving cannot disagree on a name; the section names are
// constants beside their visitors for the same reason. A reader keeps the value a
// field already holds when its key is missing, unparsable or (integers) outside the
// range declared beside the field: TSettings resets the groups to their built-in
// values (settingsgroups.h) before it reads, which makes that value the built-in
// default. Defaults that depend on a value read just before (a list's height, the
// popup rectangle) are set here, right before their key.
//
// Internal to the settings library; other code uses TSettings.

#include "engine/setfile.h"
#include "platform/casefold.h"
#include "platform/inifile.h"
#include "settings/settingsgroups.h"
#include "settings/settingsvalues.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <map>

namespace orv::settings_io {

inline const QString kMonthlySuffix = QStringLiteral(".Monthly");

/// Reads the values of one section.
class TSectionReader {
public:
  static constexpr bool kReading = true;

  TSectionReader(TIniFile& ini, QString section)
      : m_ini(ini)
      , m_section(std::move(section))
  {
  }

  [[nodiscard]] const QString& Name() const noexcept { return m_section; }
  [[nodiscard]] bool Has(QStringView key) const { return m_ini.ValueExists(m_section, key); }

  /// An integer within `range`; there is no reading an integer without one.
  void Value(QStringView key, int& value, TIntRange range) const
  {
    value = range.Or(m_ini.ReadInteger(m_section, key, value), value);
  }
  void Value(QStringView key, bool& value) const { value = m_ini.ReadBool(m_section, key, value); }
  void Value(QStringView key, QString& value) const { value = m_ini.ReadString(m_section, key, value); }
  /// A colour: an int in the file, 0x00BBGGRR or a (negative) system colour.
  void Color(QStringView key, TColorRef& value) const
  {
    const auto read = static_cast<TColorRef>(m_ini.ReadInteger(m_section, key, static_cast<int>(value)));
    if (IsValidColor(read))
      value = read;
  }
  /// `key` and `key` + ".Monthly".
  void Pair(const QString& key, TViewPair<bool>& pair) const
  {
    Value(key, pair.yearly);
    Value(key + kMonthlySuffix, pair.monthly);
  }
  void Pair(const QString& key, TViewPair<int>& pair, TIntRange range) const
  {
    Value(key, pair.yearly, range);
    Value(key + kMonthlySuffix, pair.monthly, range);
  }
  /// A bit string of `count` flags: a present value is applied to all-off flags
  /// (the value before reading); a missing key applies `def` instead.
  template <std::size_t N>
  void Bits(QStringView key, std::bitset<N>& bits, QStringView def, std::size_t count = N) const
  {
    const QString text = Has(key) ? m_ini.ReadString(m_section, key) : def.toString();
    bits = ApplyBitString(text, std::bitset<N>{}, count);
  }
  /// A digit list; a rejected or missing value gives the list of `def`.
  template <std::size_t N> void Digits(QStringView key, std::array<int, N>& list, QStringView def) const
  {
    std::optional<std::array<int, N>> parsed;
    if (Has(key))
      parsed = ParseDigitList<N>(m_ini.ReadString(m_section, key));
    if (!parsed)
      parsed = ParseDigitList<N>(def);
    list = *parsed;
  }
  void FontStyle(QStringView key, TFontStyles& style) const
  {
    if (Has(key))
      style = ParseFontStyles(m_ini.ReadString(m_section, key));
  }

  [[nodiscard]] TIniFile& Ini() const noexcept { return m_ini; }

private:
  TIniFile& m_ini;
  QString m_section;
};

/// Writes the values of one section; the forms mirror TSectionReader.
class TSectionWriter {
public:
  static constexpr bool kReading = false;

  TSectionWriter(TIniFile& ini, QString section)
      : m_ini(ini)
      , m_section(std::move(section))
  {
  }

  [[nodiscard]] const QString& Name() const noexcept { return m_section; }

  void Value(QStringView key, int value, TIntRange /*range*/ = {}) const
  {
    m_ini.WriteInteger(m_section, key, value);
  }
  void Value(QStringView key, bool value) const { m_ini.WriteBool(m_section, key, value); }
  void Value(QStringView key, const QString& value) const { m_ini.WriteString(m_section, key, value); }
  void Color(QStringView key, TColorRef value) const
  {
    m_ini.WriteInteger(m_section, key, static_cast<int>(value));
  }
  template <class T> void Pair(const QString& key, const TViewPair<T>& pair, TIntRange /*range*/ = {}) const
  {
    Value(key, pair.yearly);
    Value(key + kMonthlySuffix, pair.monthly);
  }
  template <std::size_t N>
  void Bits(QStringView key, const std::bitset<N>& bits, QStringView /*def*/, std::size_t count = N) const
  {
    m_ini.WriteString(m_section, key, BitString(bits, count));
  }
  template <std::size_t N>
  void Digits(QStringView key, const std::array<int, N>& list, QStringView /*def*/) const
  {
    m_ini.WriteString(m_section, key, DigitListString(list));
  }
  void FontStyle(QStringView key, TFontStyles style) const
  {
    m_ini.WriteString(m_section, key, FontStylesString(style));
  }

  [[nodiscard]] TIniFile& Ini() const noexcept { return m_ini; }

private:
  TIniFile& m_ini;
  QString m_section;
};

template <class Section>
concept Reading = Section::kReading;

/// A section that is rewritten whole: its entries go, its header (and any comment
/// in it) stays where it is, so a save does not move sections around the file.
/// Later sections of the same name never answer lookups and are left alone.
inline void ClearSection(TIniFile& ini, QStringView section)
{
  for (const QString& key : ini.SectionKeys(section))
    ini.DeleteKey(section, key);
}

// --- The sections ------------------------------------------------------------------

inline const QString kCalendarParametersSection = QStringLiteral("CalendarParameters");
template <class S> void VisitCalendarParameters(const S& s, TCalendarParameters& p)
{
  s.Value(u"VerticalWeeks", p.verticalWeeks);
  s.Value(u"ShowMonthNumber", p.showMonthNumber);
  s.Value(u"MonthsInCol", p.monthsInCol, p.kMonthsInColRange);
  s.Value(u"WeekNumerationInternal", p.weekNumerationInternal, p.kWeekNumerationInternalRange);
  s.Value(u"WeekNumerationType", p.weekNumerationType, p.kWeekNumerationTypeRange);
  s.Value(u"FirstWeekDay", p.firstWeekDay, p.kFirstWeekDayRange);
  s.Bits(u"Holidays", p.holidays, u"0000011");
}

inline const QString kViewModeKey = QStringLiteral("ViewMode"); // in "CalendarGridParameters"

/// The section named by TCalendarGridParameters::sectionName, after "ViewMode".
template <class S> void VisitCalendarGrid(const S& s, TCalendarGridParameters& p)
{
  s.Value(u"GridWidth", p.gridWidth, p.kGridWidthRange);
  s.Value(u"CursorFollowMouse", p.cursorFollowMouse);
  s.Value(u"CellsSizeAutoFit", p.cellsSizeAutoFit);
  s.Value(u"HintDisplayType", p.hintDisplayType, p.kHintDisplayTypeRange);
  s.Value(u"MaxHintWidth", p.maxHintWidth, p.kMaxHintWidthRange);
  s.Pair(QStringLiteral("ColWidth"), p.colWidth, p.kCellRange);
  s.Pair(QStringLiteral("RowHeight"), p.rowHeight, p.kCellRange);
}

/// A dates list: "EventListParameters" + suffix and "Limitations" + suffix (the
/// suffix is "" for the main window's list, ".PopupWindow" for the popup's).
template <class S> void VisitEventList(const S& list, const S& limits, TEventListParameters& p)
{
  list.Value(u"RowHeight", p.rowHeight, p.kRowHeightRange);
  list.Value(u"DateColWidth", p.dateColWidth, p.kDateColWidthRange);
  list.Value(u"DateColWidthAutoFit", p.dateColWidthAutoFit);
  list.Value(u"GridWidth", p.gridWidth, p.kGridWidthRange);
  if constexpr (Reading<S>)
    p.height = {std::min(p.rowHeight * 10, p.kHeightRange.max),
                std::min(p.rowHeight * 3, p.kHeightRange.max)};
  list.Pair(QStringLiteral("Height"), p.height, p.kHeightRange);
  list.Pair(QStringLiteral("Visible"), p.visible);
  limits.Value(u"LimitDatesCount", p.limitDatesCount);
  limits.Value(u"LimitBefore", p.limitBefore, p.kLimitRange);
  limits.Value(u"LimitAfter", p.limitAfter, p.kLimitRange);
}
inline const QString kEventListSection = QStringLiteral("EventListParameters");
inline const QString kListLimitsSection = QStringLiteral("Limitations");
inline const QString kPopupSuffix = QStringLiteral(".PopupWindow");

inline const QString kYearPanelSection = QStringLiteral("YearPanelParameters");
template <class S> void VisitYearPanel(const S& s, TYearPanelParameters& p)
{
  s.Pair(QStringLiteral("Height"), p.height, p.kHeightRange);
  s.Pair(QStringLiteral("Visible"), p.visible);
}

inline const QString kStatusBarSection = QStringLiteral("StatusBarParameters");
template <class S> void VisitStatusBar(const S& s, TStatusBarParameters& p)
{
  s.Pair(QStringLiteral("Visible"), p.visible);
}

inline const QString kSettingsPanelSection = QStringLiteral("SettingsPanelParameters");
template <class S> void VisitSettingsPanel(const S& s, TSettingsPanelParameters& p)
{
  s.Value(u"Page", p.page, p.kPageRange);
  s.Pair(QStringLiteral("Visible"), p.visible);
}

/// "PopupWindow", and on reading the two older keys of "Program" it replaces:
/// "PopupWindowOnAutoStart" and "PopupWindowSecToDisplay" are taken when present
/// and deleted from the in-memory file; writing the section deletes them too, so
/// the next save drops them.
inline const QString kPopupWindowSection = QStringLiteral("PopupWindow");
template <class S> void VisitPopupWindow(const S& s, const S& program, TPopupWindowParameters& p)
{
  s.Value(u"PopupWindowDisplay", p.displayMode, p.kDisplayModeRange);
  s.Value(u"DisplayOnSystemStartup", p.displayOnSystemStartup);
  s.Value(u"OnSystemStartupHideType", p.startupHideType, p.kStartupHideTypeRange);
  s.Value(u"OnSystemStartupSecondsToHide", p.startupSecondsToHide, p.kStartupSecondsToHideRange);
  s.Value(u"Position", p.position, p.kPositionRange);
  if constexpr (Reading<S>) {
    QString stick = s.Ini().ReadString(s.Name(), u"StickPosition", QStringLiteral("0101")).left(4);
    if (stick == QLatin1String("0000"))
      stick = QStringLiteral("0101");
    p.stickPosition = ApplyBitString(stick, std::bitset<4>{});
    if (p.stickPosition[deLeft] && p.stickPosition[deRight])
      p.stickPosition[deRight] = false;
    if (p.stickPosition[deTop] && p.stickPosition[deBottom])
      p.stickPosition[deBottom] = false;
  } else {
    s.Bits(u"StickPosition", p.stickPosition, u"0101");
  }
  s.Value(u"BorderEnabled", p.borderEnabled);
  s.Value(u"TransparentEnabled", p.transparentEnabled);
  s.Value(u"TransparentValue", p.transparentValue, p.kTransparentValueRange);
  s.Value(u"SlowDisplay", p.slowDisplay);

  static constexpr char16_t kOldOnAutoStart[] = u"PopupWindowOnAutoStart";
  static constexpr char16_t kOldSecToDisplay[] = u"PopupWindowSecToDisplay";
  if constexpr (Reading<S>) {
    if (program.Has(kOldOnAutoStart)) {
      program.Value(kOldOnAutoStart, p.displayOnSystemStartup);
      program.Ini().DeleteKey(program.Name(), kOldOnAutoStart);
    }
    if (program.Has(kOldSecToDisplay)) {
      // 0 or less meant "hide manually"; a count of seconds outside the new key's
      // range gives that key's default.
      int seconds = 90;
      program.Value(kOldSecToDisplay, seconds, TIntRange{});
      p.startupSecondsToHide = p.kStartupSecondsToHideRange.Or(seconds, p.startupSecondsToHide);
      p.startupHideType = seconds <= 0 ? 1 : 0;
      program.Ini().DeleteKey(program.Name(), kOldSecToDisplay);
    }
  } else {
    program.Ini().DeleteKey(program.Name(), kOldOnAutoStart);
    program.Ini().DeleteKey(program.Name(), kOldSecToDisplay);
  }
}

inline const QString kFontSchemeSection = QStringLiteral("FontScheme");
template <class S> void VisitFontScheme(const S& s, TFontScheme& p)
{
  s.Value(u"SaveFile", p.saveFile);
  s.Value(u"LoadFile", p.loadFile);
  s.Value(u"SaveBeforeLoad", p.saveBeforeLoad);
  s.Value(u"ElementItemIndex", p.elementItemIndex, p.kElementItemIndexRange);
}

inline const QString kPrioritiesSection = QStringLiteral("Priorities");
template <class S> void VisitPriorities(const S& s, TPriorities& p)
{
  s.Digits(u"Common", p.common, u"01234567");
  s.Digits(u"CalendarFont", p.calendarFont, u"0123456789");
  s.Digits(u"CalendarBackground", p.calendarBackground, u"0123456789");
}

/// The per-kind switches of "Limitations" (the section also holds the main dates
/// list's limits, VisitEventList).
template <class S> void VisitLimitations(const S& s, TLimitations& p)
{
  s.Bits(u"List", p.list, u"11111111");
  s.Bits(u"Marker", p.marker, u"11111111");
  s.Bits(u"Format", p.format, u"11111111", 8);
  if constexpr (Reading<S>) {
    // The working-day and day-off entries of the priority table: never switched off.
    p.format[8] = true;
    p.format[9] = true;
  }
}

inline const QString kDatesSetsSection = QStringLiteral("DatesSets");
template <class S> void VisitDatesSets(const S& s, TDatesSetsParameters& p, QString& userDefinedFolder)
{
  s.Value(u"CommonItemIndex", p.commonItemIndex, p.kItemIndexRange);
  s.Value(u"PersonalItemIndex", p.personalItemIndex, p.kItemIndexRange);
  s.Value(u"ExtendedItemIndex", p.extendedItemIndex, p.kItemIndexRange);
  s.Value(u"LocationItemIndex", p.locationItemIndex, p.kLocationItemIndexRange);
  s.Value(u"UserDefinedFolder", userDefinedFolder);
}

inline const QString kPluginsSection = QStringLiteral("Plugins");
template <class S> void VisitPlugins(const S& s, TPluginsParameters& p)
{
  s.Value(u"OVDItemIndex", p.ovdItemIndex, p.kOvdItemIndexRange);
}

inline const QString kExportSection = QStringLiteral("Export");
template <class S> void VisitExport(const S& s, TExport& p)
{
  s.Value(u"Excel.DatesAsComments", p.excelDatesAsComments);
  s.Value(u"Excel.Invisible", p.excelInvisible);
  s.Value(u"SaveFile.Calendar", p.saveFileCalendar);
  s.Value(u"SaveFile.Events", p.saveFileEvents);
  s.Value(u"SaveSelectedEventsOnly", p.saveSelectedEventsOnly);
}

inline const QString kSaveOnExitKey = QStringLiteral("SaveSettingsOnExit"); // in "Program"

inline const QString kProgramSection = QStringLiteral("Program");
template <class S> void VisitProgram(const S& s, TProgram& p)
{
  s.Value(kSaveOnExitKey, p.saveSettingsOnExit);
  s.Value(u"Font.Name", p.font.name);
  s.Value(u"Font.Size", p.font.size, p.font.kSizeRange);
  s.FontStyle(u"Font.Style", p.font.style);
  s.Value(u"Font.Charset", p.font.charset, p.font.kCharsetRange);
  s.Color(u"Font.Color", p.font.color);
  s.Value(u"Editor", p.editor);
  s.Value(u"OnlyOneEnabled", p.onlyOneEnabled);
  s.Value(u"HideToTray", p.hideToTray);
  s.Value(u"CloseToTray", p.closeToTray);
  s.Value(u"AutoStart", p.autoStart);
  s.Value(u"HideToTrayWhenAutoStart", p.hideToTrayWhenAutoStart);
  s.Value(u"AlwaysOnTop", p.alwaysOnTop);
  s.Value(u"Language", p.language);
  s.Pair(QStringLiteral("WindowPositionOnStart"), p.startPosition, p.kStartPositionRange);
}

inline const QString kFormatsSection = QStringLiteral("Formats");
template <class S>
void VisitFormats(const S& s, TDateFormats& d, TPeriodicalDateFormats& pd, TStatusBarFormats& sb)
{
  s.Value(u"Date.Common", d.common);
  s.Value(u"Date.EventsList", d.eventsList);
  s.Value(u"Date.Short", d.shortFormat);
  s.Value(u"Date.WithDayOfWeek", d.withDayOfWeek);
  s.Value(u"UseRegionWeekDay", d.useRegionWeekDay);
  s.Value(u"UseRegionMonth", d.useRegionMonth);
  s.Value(u"Date.Periodical.Common", pd.common);
  s.Value(u"Date.Periodical.Reverse", pd.reverse);
  s.Value(u"Date.Periodical.First", pd.first);
  s.Value(u"Date.Periodical.Last", pd.last);
  s.Value(u"StatusBar.Selection", sb.selection);
}

template <class S>
void VisitWindowPlace(const S& s, const QString& window, const QString& table, TWindowPlace& p)
{
  s.Value(window + QStringLiteral(".Left"), p.bounds.left, p.kEdgeRange);
  s.Value(window + QStringLiteral(".Top"), p.bounds.top, p.kEdgeRange);
  s.Value(window + QStringLiteral(".Right"), p.bounds.right, p.kEdgeRange);
  s.Value(window + QStringLiteral(".Bottom"), p.bounds.bottom, p.kEdgeRange);
  s.Value(window + QStringLiteral(".Maximized"), p.maximized);
  s.Value(table + QStringLiteral(".LeftCol"), p.leftCol, p.kScrollRange);
  s.Value(table + QStringLiteral(".TopRow"), p.topRow, p.kScrollRange);
}

/// "State". The rectangles' work-area defaults come from ResetToDefaults; centring
/// the monthly rectangle and the popup's last-shown height follow in TSettings::Load.
inline const QString kStateSection = QStringLiteral("State");
template <class S> void VisitState(const S& s, TState& p)
{
  if constexpr (Reading<S>)
    s.Value(u"FirstRun", p.firstRun);
  else
    s.Value(u"FirstRun", false); // every save ends the first run
  s.Value(u"EditDatesSet.Col0Width", p.editDatesSetCol0Width, p.kEditDatesSetCol0WidthRange);
  VisitWindowPlace(s, QStringLiteral("MainWindow"), QStringLiteral("CalendarTable"), p.mainWindow.yearly);
  VisitWindowPlace(s, QStringLiteral("MainWindow.Monthly"), QStringLiteral("CalendarTable.Monthly"),
                   p.mainWindow.monthly);
  s.Value(u"PopupWindow.Width", p.popupWidth, p.kPopupSizeRange);
  s.Value(u"PopupWindow.Height", p.popupHeight, p.kPopupSizeRange);
  s.Value(u"PopupWindow.Left", p.popupWindow.left, p.kPopupEdgeRange);
  s.Value(u"PopupWindow.Top", p.popupWindow.top, p.kPopupEdgeRange);
  if constexpr (Reading<S>) {
    p.popupWindow.right = p.popupWidth;
    p.popupWindow.bottom = p.popupHeight;
    s.Value(u"PopupWindow.Right", p.popupWindow.right, p.kPopupEdgeRange);
    s.Value(u"PopupWindow.Bottom", p.popupWindow.bottom, p.kPopupEdgeRange);
  } else {
    s.Value(u"PopupWindow.Right", p.popupWindow.right);
    s.Value(u"PopupWindow.Bottom", p.popupWindow.top + p.popupLastShownHeight);
  }
  s.Value(u"LastPersonalSetName", p.lastPersonalSetName);
}

inline const QString kEditEventDialogSection = QStringLiteral("EditEventDialogParameters");
template <class S> void VisitEditEventDialog(const S& s, TEditEventDialogParameters& p)
{
  s.Value(u"UseEnterToTab", p.useEnterToTab);
}

inline const QString kCelebrationSection = QString::fromUtf16(kCelebrationFormatsSection);

/// "CelebrationFormats": read by the date-set reader's rules; written
/// whole, numbered from 1.
template <class S> void VisitCelebrationFormats(const S& s, TCelebrationFormats& formats)
{
  if constexpr (Reading<S>) {
    formats = ReadCelebrationFormats(s.Ini(), false);
  } else {
    ClearSection(s.Ini(), s.Name());
    s.Value(u"Count", static_cast<int>(formats.formats.size()));
    int n = 0;
    for (const TCelebrationFormat_& format : formats.formats) {
      const QString index = QString::number(++n);
      s.Value(index + QStringLiteral(".UN"), format.number);
      s.Value(index, format.format);
    }
  }
}

/// "MoveWeekendParemeters" (spelled so) and "MoveWeekend" (written whole).
inline const QString kMoveWeekendParametersSection = QStringLiteral("MoveWeekendParemeters");
inline const QString kMoveWeekendSection = QStringLiteral("MoveWeekend");
template <class S> void VisitMoveWeekend(const S& params, const S& moves, TMoveWeekendParameters& p)
{
  params.Value(u"FilterCurrentYear", p.filterCurrentYear);
  params.Value(u"ShowInDatesList", p.showInDatesList);
  params.Value(u"ShowHintInCalendar", p.showHintInCalendar);
  if constexpr (Reading<S>) {
    // The keys 0 .. Count - 1 in number order. The loop runs over the entries the
    // section holds, not up to "Count": a huge count in a hand-edited file costs
    // nothing, and a number without an entry gives no move either way.
    int count = 0;
    moves.Value(u"Count", count, TIntRange{0, std::numeric_limits<int>::max()});
    std::map<int, QString> numbered;
    for (const TIniFile::TEntry& entry : moves.Ini().SectionEntries(moves.Name())) {
      bool ok = false;
      const int n = entry.key.toInt(&ok, 10);
      if (ok && n >= 0 && n < count && entry.key == QString::number(n))
        numbered.try_emplace(n, entry.value); // the first of a repeated key answers
    }
    QStringList values;
    for (const auto& [n, value] : numbered)
      values << value;
    p.moves = ParseMoveWeekendValues(values); // six parts each; repeated dates dropped
  } else {
    ClearSection(moves.Ini(), moves.Name());
    const QStringList values = FormatMoveWeekendValues(p.moves);
    moves.Value(u"Count", static_cast<int>(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
      moves.Value(QString::number(i), values[i]);
  }
}

inline const QString kPluginsSelectedSection = QStringLiteral("OVDPluginsSelected");

/// A selection section ("CommonDatesSelected", ..., "OVDPluginsSelected"): one key
/// per selected item with the value "1". Reading keeps the keys whose value is a
/// non-zero integer, each once (keys compare without regard to case, as lookups
/// do); writing replaces the section whole.
template <class S> void VisitSelection(const S& s, QStringList& items)
{
  if constexpr (Reading<S>) {
    items.clear();
    QStringList seen;
    for (const TIniFile::TEntry& entry : s.Ini().SectionEntries(s.Name())) {
      const QString folded = CaseFolded(entry.key);
      if (seen.contains(folded))
        continue;
      seen << folded;
      if (s.Ini().ReadBool(s.Name(), entry.key, false))
        items << entry.key;
    }
  } else {
    ClearSection(s.Ini(), s.Name());
    for (const QString& item : items)
      s.Value(item, true);
  }
}

} // namespace orv::settings_io
