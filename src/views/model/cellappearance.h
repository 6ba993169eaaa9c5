#pragma once

// Which scheme element gives a cell its look: the priority table, the two
// dates-list maps and the resolution by cell kind, day flags, priority lists and
// the per-kind switches. No pixels here: the views turn the result into fonts and
// brushes.

#include "engine/kzlfont.h"
#include "settings/settingsgroups.h"
#include "views/model/cellkind.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace orv {

class TSettings;

/// Day flags of a cell: the day type in the low two bits, one bit per event kind
/// from 16 (kind 0) to 2048 (kind 7).
inline constexpr std::uint16_t kWorkingDayFlag = 1;
inline constexpr std::uint16_t kDayOffFlag = 2;
inline constexpr std::uint16_t kPluginDayFlag = 2048;

/// One entry of the priority table: the day flags it reacts to and its calendar element.
struct TPriorityEntry {
  std::uint16_t mask;
  int element;
};
inline constexpr int kPriorityEntryCount = 10;
inline constexpr int kPluginEntry = 7; // looks come from the plug-in, never a marker

/// Entries 0..7 are the event kinds (mask 16 << k, element 9 + 4k + 2); 8 the
/// working day and 9 the day off.
inline constexpr std::array<TPriorityEntry, kPriorityEntryCount> kPriorityEntries{{
    {16, 11},
    {32, 15},
    {64, 19},
    {128, 23},
    {256, 27},
    {512, 31},
    {1024, 35},
    {2048, 39},
    {kWorkingDayFlag, seWorkingDays},
    {kDayOffFlag, seDaysOff},
}};

/// Dates-list elements by the single kind bit of a list row (16 << k): the date
/// column's 9 + 4k and the text column's 10 + 4k; nullopt for any other mask.
[[nodiscard]] std::optional<int> ListDateElement(std::uint16_t mask) noexcept;
[[nodiscard]] std::optional<int> ListTextElement(std::uint16_t mask) noexcept;

/// The markers a day cell draws, at most one per marker type, ascending by type.
using TMarkerMap = std::map<TMarkerKind, TMarker>;

/// What the resolution needs to know about a cell.
struct TCellLookKey {
  TCellKind kind = ckDay;
  std::uint16_t dayFlags = 0;
  /// The look a plug-in supplied for the date; null when none.
  const TKzlFont* pluginAppearance = nullptr;
  /// Whether a day cell may use `pluginAppearance` (the plug-in said it has a look).
  bool pluginAppearanceValid = false;
};

/// The current scheme as the cells read it: the element table, the markers, the
/// "Limitations" switches and the "Priorities" lists. Holds references only; the
/// owner of the values (normally TSettings) must outlive it, and changes to them
/// show at the next resolution.
class TAppearanceScheme {
public:
  explicit TAppearanceScheme(const TSettings& settings);
  /// `elements` must hold kSchemeElementCount entries.
  TAppearanceScheme(const std::vector<TKzlFont>& elements, const std::map<int, TMarker>& markers,
                    const TLimitations& limitations, const TPriorities& priorities) noexcept;

  /// Element by index 0..40; out of range throws std::out_of_range.
  [[nodiscard]] const TKzlFont& Element(int index) const;
  /// The marker of an element; mkNone for elements without one (the plug-in element
  /// 39 included, whatever the map holds).
  [[nodiscard]] TMarker MarkerOf(int element) const;

  /// The entry's mask shares a bit with `dayFlags` and its "Format" switch is on.
  [[nodiscard]] bool EntryApplies(std::uint16_t dayFlags, int entry) const noexcept;
  /// The entry is an event kind whose mask shares a bit with `dayFlags` and whose
  /// "Marker" switch is on.
  [[nodiscard]] bool MarkerEntryApplies(std::uint16_t dayFlags, int entry) const noexcept;

  /// The look of a cell, built afresh from the scheme. For a day cell and a non-null
  /// `markers`, the map is cleared and filled with the markers to draw.
  [[nodiscard]] TKzlFont ResolveAppearance(const TCellLookKey& cell, TMarkerMap* markers = nullptr) const;

private:
  void ResolveDay(const TCellLookKey& cell, TKzlFont& look) const;
  void CollectMarkers(std::uint16_t dayFlags, TMarkerMap& markers) const;
  [[nodiscard]] const TKzlFont* EntryLook(const TCellLookKey& cell, int entry) const;

  const std::vector<TKzlFont>& m_elements;
  const std::map<int, TMarker>& m_markers;
  const TLimitations& m_limitations;
  const TPriorities& m_priorities;
};

} // namespace orv
