#pragma once

// The rule records of one section that may occur on each day of one year, found
// once per year instead of testing every record on every day. A set of a few
// hundred rules has only a handful that pass their cheap test on any one date,
// so walking the whole record list per date costs far more than the tests that
// matter.
//
// Each day holds exactly the references whose cheap test (MayMatch) passes on it,
// in the order the scan of the section visits them: by step (weekday of month,
// recurring, periodical, movable single, double, relative, celebration), then in
// file order within a step. Running the full rule test on these gives the same
// occurrences in the same order as testing every record.

#include "engine/yearcontexts.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace orv {

class TSlotIndex;

/// The steps of a section's rule scan that test records, in scan order, and the
/// key-only lookups, whose candidates are entries found for the day.
enum class TRuleStep : std::uint8_t {
  WeekdayOfMonth,
  Recurring,
  Periodical,
  MovableSingle,
  MovableDouble,
  MovableRelative,
  Celebration,
  Key, // the index is an entry of the section
};

class TDayCandidates {
public:
  /// A candidate: the step in the top bits, the reference's position in the step's
  /// vector of the slot below.
  using TCode = std::uint32_t;
  static constexpr int kStepShift = 29;
  static constexpr TCode kIndexMask = (TCode{1} << kStepShift) - 1;

  [[nodiscard]] static constexpr TCode Code(TRuleStep step, std::size_t index) noexcept
  {
    return (static_cast<TCode>(step) << kStepShift) | static_cast<TCode>(index);
  }
  [[nodiscard]] static constexpr TRuleStep StepOf(TCode code) noexcept
  {
    return static_cast<TRuleStep>(code >> kStepShift);
  }
  [[nodiscard]] static constexpr std::size_t IndexOf(TCode code) noexcept { return code & kIndexMask; }

  /// Lists the candidates of every day of `year`'s table from the references and
  /// key-only entries of `slot`. A notes section (`notes`) lists its dated
  /// ("dd.mm.yyyy") entries where other sections list their "dd.mm" ones, and none
  /// of the other key-only forms, which notes do not read.
  void Build(const TSlotIndex& slot, const TYearContexts& year, bool notes = false);
  void Clear() { *this = TDayCandidates{}; }
  /// Forgets the year listed, keeping the room of the lists for the next one.
  void Invalidate() noexcept { m_year = 0; }

  /// The year listed; 0 when none is.
  [[nodiscard]] int Year() const noexcept { return m_year; }
  /// No day of the year listed has a candidate.
  [[nodiscard]] bool Empty() const noexcept { return m_codes.empty(); }
  /// The days with any candidate: bit i of the words is day index i of the year.
  using TDayBits = std::array<std::uint64_t, 6>;
  [[nodiscard]] const TDayBits& BusyDays() const noexcept { return m_busyDays; }

  // The candidates of day `index` of the year (0 = 1 January), in four parts in
  // the order of evaluation: the day's own key ("dd.mm", or "dd.mm.yyyy" for
  // notes); the weekday-of-month records; the other key-only entries (Orthodox and
  // Catholic Easter offsets, Julian date, weekday and day, day of the year); the
  // records of the later steps.
  [[nodiscard]] std::span<const TCode> Lead(int index) const noexcept { return Parts(index, 0, 1); }
  [[nodiscard]] std::span<const TCode> WeekdayOfMonth(int index) const noexcept { return Parts(index, 1, 2); }
  [[nodiscard]] std::span<const TCode> Keys(int index) const noexcept { return Parts(index, 2, 3); }
  [[nodiscard]] std::span<const TCode> Rest(int index) const noexcept { return Parts(index, 3, 4); }
  /// All four parts in order.
  [[nodiscard]] std::span<const TCode> All(int index) const noexcept { return Parts(index, 0, 4); }

  static constexpr std::size_t kPartsPerDay = 4;

private:
  /// Places the (part, code) pairs found, part = kPartsPerDay * day + the part of
  /// the day, keeping the order they were found in within each part.
  void Place(std::span<const std::pair<std::uint32_t, TCode>> found);

  /// The set bits of `bits`. Spelled out: std::popcount is a library call unless
  /// the build targets a processor with the instruction, and this is asked for
  /// every day evaluated.
  [[nodiscard]] static constexpr std::size_t BitCount(std::uint64_t bits) noexcept
  {
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<std::size_t>((bits * 0x0101010101010101u) >> 56);
  }
  /// The number of days with candidates before day `index`, which must have some.
  [[nodiscard]] std::size_t BusyRank(std::size_t index) const noexcept
  {
    const std::uint64_t below = m_busyDays[index / 64] & ((std::uint64_t{1} << (index % 64)) - 1);
    return m_busyBefore[index / 64] + BitCount(below);
  }
  [[nodiscard]] std::span<const TCode> Parts(int index, std::size_t from, std::size_t to) const noexcept
  {
    // Only the days with candidates have parts, in day order: a year of a few
    // dozen candidates keeps a few dozen offsets instead of 1,465.
    const auto day = static_cast<std::size_t>(index);
    if (((m_busyDays[day / 64] >> (day % 64)) & 1u) == 0)
      return {};
    const std::size_t base = kPartsPerDay * BusyRank(day);
    return {m_codes.data() + m_offsets[base + from], m_codes.data() + m_offsets[base + to]};
  }

  int m_year = 0;
  TDayBits m_busyDays{};
  std::array<std::uint16_t, 6> m_busyBefore{}; // days with candidates before each word of m_busyDays
  std::vector<TCode> m_codes;                  // every busy day's parts one after the other
  std::vector<std::uint32_t> m_offsets; // part p (4 per busy day) is m_codes[offsets[p], offsets[p + 1])
};

} // namespace orv
