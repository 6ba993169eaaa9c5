#pragma once

// The text block that carries one scheme element's look through the clipboard
// ("KZL#FONT" and ten lines), so a look can be copied from one element to another
// or between two running programs.

#include "engine/kzlfont.h"

#include <QString>

#include <optional>

namespace orv {

/// The block for `look`; `grid` marks a look copied from a grid element (7 or 8),
/// of which only the two colours are meant. Lines end with CR LF, the last without.
[[nodiscard]] QString KzlFontBlock(const TKzlFont& look, bool grid);

struct TKzlFontBlock {
  bool grid = false;
  TKzlFont look;
};

/// The block in `text`; nullopt for a text that is no block or has a line that is
/// not a number where a number belongs.
[[nodiscard]] std::optional<TKzlFontBlock> ParseKzlFontBlock(const QString& text);

/// Pastes `block` onto `target`: a grid element's block gives only its colours.
void PasteKzlFontBlock(const TKzlFontBlock& block, TKzlFont& target);

} // namespace orv
