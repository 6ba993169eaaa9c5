#pragma once

// The key-only keys of a section ("01.05", "ROE.-2", "JCD.25.12", "PD.5.13",
// "PD.256", notes' "29.02.2016") parsed once at load time into small integers, so
// that a date finds its entries by a few integer lookups instead of building and
// case-folding strings.
//
// A key counts only when its case-folded spelling is exactly what a date's key
// would be (two-digit day and month, a four-digit year, integers without leading
// zeros or "+"); anything else ("1.05", "roe.+1", "31.13") can never be built from
// a date and is left out, as a string lookup would never find it.

#include "engine/datecontext.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

enum class TKeyForm : std::uint8_t {
  DayMonth,   // "dd.mm"
  Note,       // "dd.mm.yyyy"
  Orthodox,   // "roe.<n>"
  Catholic,   // "rce.<n>"
  Julian,     // "jcd.dd.mm"
  WeekdayDay, // "pd.<w>.dd"
  YearDay,    // "pd.<n>"
};
inline constexpr std::size_t kKeyFormCount = 7;

// The integer forms; each is unique within its form for the keys a date can build.
[[nodiscard]] constexpr int DayMonthCode(int day, int month) noexcept
{
  return month * 32 + day;
}
[[nodiscard]] constexpr int NoteCode(int day, int month, int year) noexcept
{
  return (year * 13 + month) * 32 + day;
}
[[nodiscard]] constexpr int WeekdayDayCode(int weekday, int day) noexcept
{
  return weekday * 32 + day;
}

/// The form and code of a case-folded key when a date can build it; nullopt else.
[[nodiscard]] std::optional<std::pair<TKeyForm, int>> ParseKeyOnlyKey(QStringView folded);

/// A map from codes to entry numbers: a plain array over the span of the codes
/// when they lie close together, else a sorted list searched by halves.
class TCodeTable {
public:
  /// `codes` pairs (code, entry) with each code once.
  void Build(std::vector<std::pair<int, int>> codes);

  /// The entry of `code`, or -1.
  [[nodiscard]] int Find(int code) const noexcept
  {
    if (!m_dense.empty()) {
      const auto i = static_cast<unsigned>(code - m_base);
      return i < m_dense.size() ? m_dense[i] : -1;
    }
    return m_sorted.empty() ? -1 : FindSparse(code);
  }

  /// Calls f(code, entry) for every code, in no particular order.
  template <class F> void ForEach(const F& f) const
  {
    for (const auto& [code, entry] : m_sorted)
      f(code, entry);
  }

private:
  [[nodiscard]] int FindSparse(int code) const noexcept;

  int m_base = 0;
  std::vector<int> m_dense;
  // The pairs sorted by code: searched when there is no array, and walked by
  // ForEach, which would otherwise step over the array's empty places (hundreds
  // of them for a few "dd.mm" keys) for every year a section is listed for.
  std::vector<std::pair<int, int>> m_sorted;
};

/// The key-only entries of one section by form.
class TKeyIndex {
public:
  /// Indexes `entries`' case-folded keys; entry numbers are their positions.
  void Build(const std::vector<QString>& foldedKeys);
  void Clear() { *this = TKeyIndex{}; }

  [[nodiscard]] int Find(TKeyForm form, int code) const noexcept
  {
    return m_tables[static_cast<std::size_t>(form)].Find(code);
  }
  [[nodiscard]] bool Empty() const noexcept { return m_empty; }
  [[nodiscard]] const TCodeTable& Table(TKeyForm form) const noexcept
  {
    return m_tables[static_cast<std::size_t>(form)];
  }

  // The lookups a date makes.
  [[nodiscard]] int FindDayMonth(const TDateContext& c) const noexcept
  {
    return Find(TKeyForm::DayMonth, DayMonthCode(c.day, c.month));
  }
  [[nodiscard]] int FindNote(const TDateContext& c) const noexcept
  {
    return Find(TKeyForm::Note, NoteCode(c.day, c.month, c.year));
  }
  [[nodiscard]] int FindOrthodox(const TDateContext& c) const noexcept
  {
    return Find(TKeyForm::Orthodox, c.orthodoxOffset);
  }
  [[nodiscard]] int FindCatholic(const TDateContext& c) const noexcept
  {
    return Find(TKeyForm::Catholic, c.catholicOffset);
  }
  [[nodiscard]] int FindJulian(const TDateContext& c) const noexcept
  {
    return Find(TKeyForm::Julian, DayMonthCode(c.julianDay, c.julianMonth));
  }
  [[nodiscard]] int FindWeekdayDay(const TDateContext& c) const noexcept
  {
    return Find(TKeyForm::WeekdayDay, WeekdayDayCode(c.weekday, c.day));
  }
  [[nodiscard]] int FindYearDay(const TDateContext& c) const noexcept
  {
    return Find(TKeyForm::YearDay, c.dayOfYear);
  }

private:
  std::array<TCodeTable, kKeyFormCount> m_tables;
  bool m_empty = true;
};

} // namespace orv
