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

#include <cstdint>
#include <span>
#include <vector>

namespace orv {

class TSlotIndex;

/// The steps of a section's rule scan that test records, in scan order.
enum class TRuleStep : std::uint8_t {
  WeekdayOfMonth,
  Recurring,
  Periodical,
  MovableSingle,
  MovableDouble,
  MovableRelative,
  Celebration,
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

  /// Lists the candidates of every day of `year`'s table from the references of
  /// `slot`.
  void Build(const TSlotIndex& slot, const TYearContexts& year);
  void Clear() { *this = TDayCandidates{}; }

  /// The year listed; 0 when none is.
  [[nodiscard]] int Year() const noexcept { return m_year; }
  /// The weekday-of-month candidates of day `index` of the year (0 = 1 January):
  /// the step that comes before the key-only lookups.
  [[nodiscard]] std::span<const TCode> WeekdayOfMonth(int index) const noexcept
  {
    return Slice(2 * static_cast<std::size_t>(index));
  }
  /// The candidates of the steps after the key-only lookups, in scan order.
  [[nodiscard]] std::span<const TCode> Rest(int index) const noexcept
  {
    return Slice(2 * static_cast<std::size_t>(index) + 1);
  }

private:
  [[nodiscard]] std::span<const TCode> Slice(std::size_t part) const noexcept
  {
    return {m_codes.data() + m_offsets[part], m_codes.data() + m_offsets[part + 1]};
  }

  int m_year = 0;
  std::vector<TCode> m_codes;           // every day's two parts one after the other
  std::vector<std::uint32_t> m_offsets; // part p (2 per day) is m_codes[offsets[p], offsets[p + 1])
};

} // namespace orv
