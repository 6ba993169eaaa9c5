#include "views/model/cellappearance.h"

#include "settings/settings.h"

namespace orv {
namespace {

// Elements 25 and 26, the personal events' list elements, also show the
// working-day and day-off rows of weekend moves.
constexpr int kMoveListDateElement = 25;
constexpr int kMoveListTextElement = 26;

std::optional<int> KindOfMask(std::uint16_t mask) noexcept
{
  for (int kind = 0; kind < kRuleKindCount; ++kind)
    if (mask == kPriorityEntries[static_cast<std::size_t>(kind)].mask)
      return kind;
  return std::nullopt;
}

bool IsDrawableMarker(TMarkerKind type) noexcept
{
  return type > mkNone && type < kMarkerKindCount;
}

} // namespace

std::optional<int> ListDateElement(std::uint16_t mask) noexcept
{
  const auto kind = KindOfMask(mask);
  return kind ? std::optional<int>(KindElement(*kind, euListDate)) : std::nullopt;
}

std::optional<int> ListTextElement(std::uint16_t mask) noexcept
{
  const auto kind = KindOfMask(mask);
  return kind ? std::optional<int>(KindElement(*kind, euListText)) : std::nullopt;
}

TAppearanceScheme::TAppearanceScheme(const TSettings& settings)
    : TAppearanceScheme(settings.SchemeElements(), settings.Markers(), settings.Limitations(),
                        settings.Priorities())
{
}

TAppearanceScheme::TAppearanceScheme(const std::vector<TKzlFont>& elements,
                                     const std::map<int, TMarker>& markers, const TLimitations& limitations,
                                     const TPriorities& priorities) noexcept
    : m_elements(elements)
    , m_markers(markers)
    , m_limitations(limitations)
    , m_priorities(priorities)
{
}

const TKzlFont& TAppearanceScheme::Element(int index) const
{
  return m_elements.at(static_cast<std::size_t>(index));
}

TMarker TAppearanceScheme::MarkerOf(int element) const
{
  if (!HasMarker(element))
    return {};
  const auto it = m_markers.find(element);
  return it == m_markers.end() ? TMarker{} : it->second;
}

bool TAppearanceScheme::EntryApplies(std::uint16_t dayFlags, int entry) const noexcept
{
  // Unset places of a short stored list hold -1 and name no entry.
  if (entry < 0 || entry >= kPriorityEntryCount)
    return false;
  return (kPriorityEntries[static_cast<std::size_t>(entry)].mask & dayFlags) != 0 &&
         m_limitations.format.test(static_cast<std::size_t>(entry));
}

bool TAppearanceScheme::MarkerEntryApplies(std::uint16_t dayFlags, int entry) const noexcept
{
  if (entry < 0 || entry >= kRuleKindCount)
    return false;
  return (kPriorityEntries[static_cast<std::size_t>(entry)].mask & dayFlags) != 0 &&
         m_limitations.marker.test(static_cast<std::size_t>(entry));
}

const TKzlFont* TAppearanceScheme::EntryLook(const TCellLookKey& cell, int entry) const
{
  if (entry == kPluginEntry)
    return cell.pluginAppearanceValid ? cell.pluginAppearance : nullptr;
  return &Element(kPriorityEntries[static_cast<std::size_t>(entry)].element);
}

TKzlFont TAppearanceScheme::ResolveAppearance(const TCellLookKey& cell, TMarkerMap* markers) const
{
  TKzlFont look = Element(seWeekdayHeaderWorking);
  if (markers)
    markers->clear();

  const auto listLook = [&](int moveElement, std::optional<int> element) {
    if (cell.dayFlags == kPluginDayFlag && cell.pluginAppearance)
      look = *cell.pluginAppearance;
    else if (cell.dayFlags == kWorkingDayFlag || cell.dayFlags == kDayOffFlag)
      look = Element(moveElement);
    else if (element)
      look = Element(*element);
  };

  switch (cell.kind) {
  case ckWeekdayHeader:
    if (cell.dayFlags & kWorkingDayFlag)
      look = Element(seWeekdayHeaderWorking);
    else if (cell.dayFlags & kDayOffFlag)
      look = Element(seWeekdayHeaderWeekend);
    break;
  case ckWeekNumber:
  case ckCorner:
    look = Element(seWeekNumbers);
    break;
  case ckMonthTitle:
    look = Element(seMonthNames);
    break;
  case ckOutside:
    look = Element(seCalendar);
    break;
  case ckListDate:
    listLook(kMoveListDateElement, ListDateElement(cell.dayFlags));
    break;
  case ckListText:
    listLook(kMoveListTextElement, ListTextElement(cell.dayFlags));
    break;
  case ckDay:
    ResolveDay(cell, look);
    if (markers)
      CollectMarkers(cell.dayFlags, *markers);
    break;
  case ckListFiller:
    break;
  }
  return look;
}

void TAppearanceScheme::ResolveDay(const TCellLookKey& cell, TKzlFont& look) const
{
  for (const int entry : m_priorities.calendarFont) {
    if (!EntryApplies(cell.dayFlags, entry))
      continue;
    // A plug-in date without a look of its own falls through to the next entry.
    if (const TKzlFont* source = EntryLook(cell, entry)) {
      look = *source;
      break;
    }
  }
  for (const int entry : m_priorities.calendarBackground) {
    if (!EntryApplies(cell.dayFlags, entry))
      continue;
    if (const TKzlFont* source = EntryLook(cell, entry)) {
      look.backColor = source->backColor;
      break;
    }
  }
}

void TAppearanceScheme::CollectMarkers(std::uint16_t dayFlags, TMarkerMap& markers) const
{
  for (const int entry : m_priorities.common) {
    if (!MarkerEntryApplies(dayFlags, entry))
      continue;
    const TMarker marker = MarkerOf(kPriorityEntries[static_cast<std::size_t>(entry)].element);
    // For one marker type the kind earliest in the common list wins; different
    // types combine.
    if (IsDrawableMarker(marker.type))
      markers.try_emplace(marker.type, marker);
  }
}

} // namespace orv
