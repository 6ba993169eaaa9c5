#pragma once

// Every integer key of the settings file, with what a load must make of the values
// a hand-edited or damaged file holds: 0, -1, 2147483647 and junk. The expected
// results are written out per key from the keys' documented meanings (a weekday is
// 1..7, an opacity 0..255, a window edge may be negative, ...); `kDefault` stands
// for the value the key has when it is missing from the file.

#include "settings/settings.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace orv::test {

inline constexpr int kDefault = -999'999; // "the key's default"

struct TNumericKey {
  const char* section;
  const char* key;
  std::function<int(const TSettings&)> value;
  int zero;  // the result of 0
  int minus; // of -1
  int huge;  // of 2147483647
  // junk ("12abc") always gives the default
};

/// The values a load is fed, in the order of TNumericKey's expectations.
inline const std::vector<QByteArray>& BadNumbers()
{
  static const std::vector<QByteArray> values{"0", "-1", "2147483647", "12abc"};
  return values;
}

// clang-format off
inline const std::vector<TNumericKey>& NumericKeys()
{
  constexpr int kHuge = 2147483647;
  static const std::vector<TNumericKey> keys{
    {"CalendarParameters", "MonthsInCol", [](const TSettings& s) { return s.Calendar().monthsInCol; }, kDefault, kDefault, kDefault},
    {"CalendarParameters", "WeekNumerationInternal", [](const TSettings& s) { return s.Calendar().weekNumerationInternal; }, 0, kDefault, kDefault},
    {"CalendarParameters", "WeekNumerationType", [](const TSettings& s) { return s.Calendar().weekNumerationType; }, 0, kDefault, kDefault},
    {"CalendarParameters", "FirstWeekDay", [](const TSettings& s) { return s.Calendar().firstWeekDay; }, kDefault, kDefault, kDefault},
    {"CalendarGridParameters", "ViewMode", [](const TSettings& s) { return s.ViewMode(); }, 0, kDefault, kDefault},
    {"CalendarGridParameters", "GridWidth", [](const TSettings& s) { return s.CalendarGrid().gridWidth; }, 0, kDefault, kDefault},
    {"CalendarGridParameters", "HintDisplayType", [](const TSettings& s) { return s.CalendarGrid().hintDisplayType; }, 0, kDefault, kDefault},
    {"CalendarGridParameters", "MaxHintWidth", [](const TSettings& s) { return s.CalendarGrid().maxHintWidth; }, kDefault, kDefault, kDefault},
    {"CalendarGridParameters", "ColWidth", [](const TSettings& s) { return s.CalendarGrid().colWidth.yearly; }, kDefault, kDefault, kDefault},
    {"CalendarGridParameters", "ColWidth.Monthly", [](const TSettings& s) { return s.CalendarGrid().colWidth.monthly; }, kDefault, kDefault, kDefault},
    {"CalendarGridParameters", "RowHeight", [](const TSettings& s) { return s.CalendarGrid().rowHeight.yearly; }, kDefault, kDefault, kDefault},
    {"CalendarGridParameters", "RowHeight.Monthly", [](const TSettings& s) { return s.CalendarGrid().rowHeight.monthly; }, kDefault, kDefault, kDefault},
    {"EventListParameters", "RowHeight", [](const TSettings& s) { return s.EventList().rowHeight; }, kDefault, kDefault, kDefault},
    {"EventListParameters", "DateColWidth", [](const TSettings& s) { return s.EventList().dateColWidth; }, 0, kDefault, kDefault},
    {"EventListParameters", "GridWidth", [](const TSettings& s) { return s.EventList().gridWidth; }, 0, kDefault, kDefault},
    {"EventListParameters", "Height", [](const TSettings& s) { return s.EventList().height.yearly; }, 0, kDefault, kDefault},
    {"EventListParameters", "Height.Monthly", [](const TSettings& s) { return s.EventList().height.monthly; }, 0, kDefault, kDefault},
    {"Limitations", "LimitBefore", [](const TSettings& s) { return s.EventList().limitBefore; }, 0, kDefault, kDefault},
    {"Limitations", "LimitAfter", [](const TSettings& s) { return s.EventList().limitAfter; }, 0, kDefault, kDefault},
    {"EventListParameters.PopupWindow", "RowHeight", [](const TSettings& s) { return s.PopupWindow().list.rowHeight; }, kDefault, kDefault, kDefault},
    {"EventListParameters.PopupWindow", "DateColWidth", [](const TSettings& s) { return s.PopupWindow().list.dateColWidth; }, 0, kDefault, kDefault},
    {"EventListParameters.PopupWindow", "GridWidth", [](const TSettings& s) { return s.PopupWindow().list.gridWidth; }, 0, kDefault, kDefault},
    {"EventListParameters.PopupWindow", "Height", [](const TSettings& s) { return s.PopupWindow().list.height.yearly; }, 0, kDefault, kDefault},
    {"Limitations.PopupWindow", "LimitBefore", [](const TSettings& s) { return s.PopupWindow().list.limitBefore; }, 0, kDefault, kDefault},
    {"Limitations.PopupWindow", "LimitAfter", [](const TSettings& s) { return s.PopupWindow().list.limitAfter; }, 0, kDefault, kDefault},
    {"PopupWindow", "PopupWindowDisplay", [](const TSettings& s) { return s.PopupWindow().displayMode; }, 0, kDefault, kDefault},
    {"PopupWindow", "OnSystemStartupHideType", [](const TSettings& s) { return s.PopupWindow().startupHideType; }, 0, kDefault, kDefault},
    {"PopupWindow", "OnSystemStartupSecondsToHide", [](const TSettings& s) { return s.PopupWindow().startupSecondsToHide; }, 0, kDefault, kDefault},
    {"PopupWindow", "Position", [](const TSettings& s) { return s.PopupWindow().position; }, 0, kDefault, kDefault},
    {"PopupWindow", "TransparentValue", [](const TSettings& s) { return s.PopupWindow().transparentValue; }, 0, kDefault, kDefault},
    {"YearPanelParameters", "Height", [](const TSettings& s) { return s.YearPanel().height.yearly; }, 0, kDefault, kDefault},
    {"YearPanelParameters", "Height.Monthly", [](const TSettings& s) { return s.YearPanel().height.monthly; }, 0, kDefault, kDefault},
    {"SettingsPanelParameters", "Page", [](const TSettings& s) { return s.SettingsPanel().page; }, 0, kDefault, kDefault},
    {"FontScheme", "ElementItemIndex", [](const TSettings& s) { return s.FontScheme().elementItemIndex; }, 0, kDefault, kDefault},
    // Row numbers of the set lists: restoring selects at most the last row.
    {"DatesSets", "CommonItemIndex", [](const TSettings& s) { return s.DatesSets().commonItemIndex; }, 0, kDefault, kHuge},
    {"DatesSets", "PersonalItemIndex", [](const TSettings& s) { return s.DatesSets().personalItemIndex; }, 0, kDefault, kHuge},
    {"DatesSets", "ExtendedItemIndex", [](const TSettings& s) { return s.DatesSets().extendedItemIndex; }, 0, kDefault, kHuge},
    {"DatesSets", "LocationItemIndex", [](const TSettings& s) { return s.DatesSets().locationItemIndex; }, 0, kDefault, kDefault},
    {"Plugins", "OVDItemIndex", [](const TSettings& s) { return s.Plugins().ovdItemIndex; }, 0, kDefault, kHuge},
    {"Program", "Font.Size", [](const TSettings& s) { return s.Program().font.size; }, kDefault, kDefault, kDefault},
    {"Program", "Font.Charset", [](const TSettings& s) { return s.Program().font.charset; }, 0, kDefault, kDefault},
    // -1 is 0xFFFFFFFF: neither a colour nor a system colour.
    {"Program", "Font.Color", [](const TSettings& s) { return static_cast<int>(s.Program().font.color); }, 0, kDefault, kDefault},
    {"Program", "WindowPositionOnStart", [](const TSettings& s) { return s.Program().startPosition.yearly; }, 0, kDefault, kDefault},
    {"Program", "WindowPositionOnStart.Monthly", [](const TSettings& s) { return s.Program().startPosition.monthly; }, 0, kDefault, kDefault},
    {"State", "EditDatesSet.Col0Width", [](const TSettings& s) { return s.State().editDatesSetCol0Width; }, 0, kDefault, kDefault},
    // Window edges may lie left of or above the primary screen.
    {"State", "MainWindow.Left", [](const TSettings& s) { return s.State().mainWindow.yearly.bounds.left; }, 0, -1, kDefault},
    {"State", "MainWindow.Top", [](const TSettings& s) { return s.State().mainWindow.yearly.bounds.top; }, 0, -1, kDefault},
    {"State", "MainWindow.Right", [](const TSettings& s) { return s.State().mainWindow.yearly.bounds.right; }, 0, -1, kDefault},
    {"State", "MainWindow.Bottom", [](const TSettings& s) { return s.State().mainWindow.yearly.bounds.bottom; }, 0, -1, kDefault},
    {"State", "CalendarTable.LeftCol", [](const TSettings& s) { return s.State().mainWindow.yearly.leftCol; }, 0, kDefault, kDefault},
    {"State", "CalendarTable.TopRow", [](const TSettings& s) { return s.State().mainWindow.yearly.topRow; }, 0, kDefault, kDefault},
    {"State", "CalendarTable.Monthly.LeftCol", [](const TSettings& s) { return s.State().mainWindow.monthly.leftCol; }, 0, kDefault, kDefault},
    {"State", "CalendarTable.Monthly.TopRow", [](const TSettings& s) { return s.State().mainWindow.monthly.topRow; }, 0, kDefault, kDefault},
    {"State", "PopupWindow.Width", [](const TSettings& s) { return s.State().popupWidth; }, 0, kDefault, kDefault},
    {"State", "PopupWindow.Height", [](const TSettings& s) { return s.State().popupHeight; }, 0, kDefault, kDefault},
    {"State", "PopupWindow.Left", [](const TSettings& s) { return s.State().popupWindow.left; }, 0, -1, kDefault},
    {"State", "PopupWindow.Top", [](const TSettings& s) { return s.State().popupWindow.top; }, 0, -1, kDefault},
    {"State", "PopupWindow.Right", [](const TSettings& s) { return s.State().popupWindow.right; }, 0, -1, kDefault},
    {"State", "PopupWindow.Bottom", [](const TSettings& s) { return s.State().popupWindow.bottom; }, 0, -1, kDefault},
  };
  return keys;
}
// clang-format on

/// A settings file with every key of NumericKeys() set to `value`, plus the counted
/// sections' "Count" keys. The monthly window rectangle is left out: a load centres
/// it whenever the start position says so, which hides what was read.
inline QByteArray EveryNumericKey(const QByteArray& value)
{
  std::map<QByteArray, QByteArray> sections;
  for (const TNumericKey& k : NumericKeys())
    sections[k.section] += QByteArray(k.key) + '=' + value + "\r\n";
  sections["MoveWeekend"] += "Count=" + value + "\r\n";
  sections["CelebrationFormats"] += "Count=" + value + "\r\n";
  QByteArray file;
  for (const auto& [section, lines] : sections)
    file += '[' + section + "]\r\n" + lines;
  return file;
}

} // namespace orv::test
