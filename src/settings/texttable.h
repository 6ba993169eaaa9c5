#pragma once

#include <QString>

#include <span>

namespace orv {

/// One interface text: its key inside its language section and its built-in English
/// text (UTF-8). `unescape` marks texts read with backslash escapes decoded
/// (messages with line breaks); their defaults are written with the same escapes.
struct TTextDefault {
  const char* key;
  const char* text;
  bool unescape = false;
};

/// One language section with its texts in reading order.
struct TTextSection {
  const char* name;
  std::span<const TTextDefault> texts;
};

/// Every section a language file may translate, in reading order, with every key the
/// program reads. A key read in two places with different defaults is listed once,
/// with the default of its first use.
[[nodiscard]] std::span<const TTextSection> TextSections();

/// The table entry of a section and key (names compare without regard to case, as in
/// the INI files); nullptr when the program never reads that text.
[[nodiscard]] const TTextDefault* FindDefaultText(QStringView section, QStringView key);

/// The built-in English text of a section and key; an empty string for unknown keys.
[[nodiscard]] QString DefaultText(QStringView section, QStringView key);

} // namespace orv
