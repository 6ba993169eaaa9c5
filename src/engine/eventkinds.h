#pragma once

// Event kinds: the kind number indexes every per-kind setting (list, marker and
// format switches, priority lists, scheme elements).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

enum TEventKind : int {
  ekCurrentDate = 0,
  ekPublicHoliday = 1,
  ekReligiousHoliday = 2,
  ekOtherDate = 3,
  ekPersonalEvent = 4,
  ekNote = 5,
  ekExtended = 6,
  ekPlugin = 7,
  ekWorkingDayMove = 8, // a working day made by a weekend move
  ekDayOffMove = 9,     // a day off made by a weekend move
};
inline constexpr int kKindCount = 10;
inline constexpr int kRuleKindCount = 8; // kinds 0..7 have switches and scheme elements

/// The three types of date-set files; the number is stored with the set.
enum class TSetType : int { Common = 0, Personal = 1, Extended = 2 };

struct TKindInfo {
  TEventKind kind;
  std::string_view nameKey; // key in language section "Options"
  std::string_view section; // rule section in set files; empty when none
  std::optional<TSetType> setType;
  int slot;                  // section slot inside its set type; -1 when none
  std::uint16_t dayTypeFlag; // or-ed into the calendar cell flags
};

/// The only mapping between kinds, set-file sections, slots and day-type flags.
inline constexpr std::array<TKindInfo, kKindCount> kKinds{{
    {ekCurrentDate, "0_9_0", "", std::nullopt, -1, 16},
    {ekPublicHoliday, "0_9_1", "National", TSetType::Common, 0, 32},
    {ekReligiousHoliday, "0_9_2", "Religious", TSetType::Common, 1, 64},
    {ekOtherDate, "0_9_3", "Other", TSetType::Common, 2, 128},
    {ekPersonalEvent, "0_9_4", "Personal", TSetType::Personal, 0, 256},
    {ekNote, "0_9_5", "Notes", TSetType::Personal, 1, 512},
    {ekExtended, "0_9_6", "Extended", TSetType::Extended, 0, 1024},
    {ekPlugin, "0_9_7", "", std::nullopt, -1, 2048},
    {ekWorkingDayMove, "", "", std::nullopt, -1, 1},
    {ekDayOffMove, "", "", std::nullopt, -1, 2},
}};

[[nodiscard]] constexpr const TKindInfo& KindInfo(int kind) noexcept
{
  return kKinds[static_cast<std::size_t>(kind)];
}
[[nodiscard]] constexpr std::uint16_t DayTypeFlagOfKind(int kind) noexcept
{
  return KindInfo(kind).dayTypeFlag;
}

/// The kind whose day-type flag this is; nullopt for a value that is not one flag.
[[nodiscard]] constexpr std::optional<int> KindOfDayTypeFlag(std::uint16_t flag) noexcept
{
  for (const TKindInfo& info : kKinds)
    if (info.dayTypeFlag == flag)
      return info.kind;
  return std::nullopt;
}

/// Number of rule sections of a set type: 3, 2 or 1.
[[nodiscard]] constexpr int SlotCount(TSetType type) noexcept
{
  switch (type) {
  case TSetType::Common:
    return 3;
  case TSetType::Personal:
    return 2;
  case TSetType::Extended:
    return 1;
  }
  return 0;
}

/// The kind read from a slot of a set type (common 0..2 -> 1..3, personal 0..1 -> 4..5,
/// extended 0 -> 6).
[[nodiscard]] constexpr int KindOfSlot(TSetType type, int slot) noexcept
{
  switch (type) {
  case TSetType::Common:
    return ekPublicHoliday + slot;
  case TSetType::Personal:
    return ekPersonalEvent + slot;
  case TSetType::Extended:
    return ekExtended;
  }
  return -1;
}

/// File extension of a set type, with the dot, letter case as it must be on disk.
[[nodiscard]] constexpr std::string_view SetExtension(TSetType type) noexcept
{
  switch (type) {
  case TSetType::Common:
    return ".cdt";
  case TSetType::Personal:
    return ".pdt";
  case TSetType::Extended:
    return ".edt";
  }
  return "";
}

/// Settings section that stores which sets of a type are selected.
[[nodiscard]] constexpr std::string_view SelectionSection(TSetType type) noexcept
{
  switch (type) {
  case TSetType::Common:
    return "CommonDatesSelected";
  case TSetType::Personal:
    return "PersonalDatesSelected";
  case TSetType::Extended:
    return "ExtendedDatesSelected";
  }
  return "";
}

/// The type whose extension the file name ends with (exactly, letter case included).
[[nodiscard]] constexpr std::optional<TSetType> SetTypeOfFileName(std::string_view fileName) noexcept
{
  for (TSetType type : {TSetType::Common, TSetType::Personal, TSetType::Extended})
    if (fileName.size() >= 4 && fileName.substr(fileName.size() - 4) == SetExtension(type))
      return type;
  return std::nullopt;
}

} // namespace orv
