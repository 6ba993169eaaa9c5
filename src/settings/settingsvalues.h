#pragma once

// The value forms of the settings file : bit strings, digit
// lists and font styles. Integers, booleans and strings are TIniFile's; dates occur
// only in "MoveWeekend", whose form the engine owns (ParseMoveWeekendValue).

#include "engine/kzlfont.h"

#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <optional>

namespace orv {

/// A bit string over `before`: character i sets flag i, '0' clearing it and any
/// other character setting it; characters past `count` are ignored and flags past
/// the string's end keep their value from `before`.
template <std::size_t N>
[[nodiscard]] std::bitset<N> ApplyBitString(QStringView text, std::bitset<N> before, std::size_t count = N)
{
  const std::size_t n = std::min({static_cast<std::size_t>(text.size()), count, N});
  for (std::size_t i = 0; i < n; ++i)
    before[i] = text[static_cast<qsizetype>(i)] != u'0';
  return before;
}

/// One '0'/'1' per flag, flag 0 first; `count` flags.
template <std::size_t N> [[nodiscard]] QString BitString(const std::bitset<N>& bits, std::size_t count = N)
{
  QString out(static_cast<qsizetype>(std::min(count, N)), u'0');
  for (qsizetype i = 0; i < out.size(); ++i)
    if (bits[static_cast<std::size_t>(i)])
      out[i] = u'1';
  return out;
}

/// A digit list: character i gives entry i. nullopt when a character among the
/// first N is not a decimal digit (the caller then uses the default string).
/// Entries past the string's end are -1.
template <std::size_t N> [[nodiscard]] std::optional<std::array<int, N>> ParseDigitList(QStringView text)
{
  std::array<int, N> list;
  list.fill(-1);
  const std::size_t n = std::min(static_cast<std::size_t>(text.size()), N);
  for (std::size_t i = 0; i < n; ++i) {
    const QChar c = text[static_cast<qsizetype>(i)];
    if (c < u'0' || c > u'9')
      return std::nullopt;
    list[i] = c.unicode() - u'0';
  }
  return list;
}

/// One digit per entry, up to the first entry that is not a digit (an unset place
/// and everything after it are left out, so reading the string back gives them -1
/// again).
template <std::size_t N> [[nodiscard]] QString DigitListString(const std::array<int, N>& list)
{
  QString out;
  for (const int entry : list) {
    if (entry < 0 || entry > 9)
      break;
    out += QChar(u'0' + entry);
  }
  return out;
}

/// "Font.Style" and the scheme files' "Styles": four flags bold, italic, underline,
/// strikeout; a string shorter than four characters means no style.
[[nodiscard]] TFontStyles ParseFontStyles(QStringView text) noexcept;
[[nodiscard]] QString FontStylesString(TFontStyles style);

} // namespace orv
