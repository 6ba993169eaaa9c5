#pragma once

// The dates list as a document: plain text, UTF-8 text and RTF, written from the
// list's rows. No pixels and no widgets here, so the command line writes the
// same files as the window: the caller hands in the texts, the looks and the
// date column's width.

#include "engine/kzlfont.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

/// The output kinds of the writer; the numbers are the settings' and the menu's.
enum class TDatesListFormat : int {
  AnsiText = 0,  // the system ANSI code page
  Utf8Text = 1,  // UTF-8 behind the byte-order mark
  Clipboard = 2, // the characters of AnsiText, kept as Unicode
  Rtf = 3,
};

/// One row of the list as exported.
struct TDatesListRow {
  QString dateText;                             // the date in the dates-list template
  QString text;                                 // the display text
  std::uint16_t dayType = 0;                    // the kind's day-type flag (1 and 2 for weekend moves)
  std::shared_ptr<const TKzlFont> listLook;     // plug-in rows only: the date column's look
  std::shared_ptr<const TKzlFont> calendarLook; // plug-in rows only: the text column's look
};

/// The list's sixteen elements in font-number order: date and text element of
/// kinds 0..7 (9, 10, 13, 14, .., 37, 38).
inline constexpr int kDatesListElementCount = 16;
[[nodiscard]] constexpr int DatesListElement(int number) noexcept // number [0, 15]
{
  return seFirstKindElement + 4 * (number / 2) + number % 2;
}

/// What an RTF document needs besides the rows.
struct TDatesListRtfSetup {
  std::array<TKzlFont, kDatesListElementCount> elements; // by DatesListElement(number)
  int dateColumnPixels = 100;
  double pixelsPerInch = 96; // > 0
  int codePage = 1252;       // written as \ansicpg
  int localeId = 0;          // written as \deflang
  /// The red, green and blue of a colour as it is shown (system colours resolved).
  /// Empty: the colour's own bytes, system colours as black.
  std::function<TColorRef(TColorRef)> shownColor;
};

/// The hanging indent of the text column in twips: the date column's width in
/// inches times 1440, the fraction dropped (100 px at 96 ppi give 1500).
[[nodiscard]] int DateColumnTwips(int pixels, double pixelsPerInch) noexcept;

/// `text` as RTF: backslash and braces behind a backslash, characters below 32 or
/// from 128 on as "\uc0\uN " with N the unsigned UTF-16 code unit.
[[nodiscard]] QString EscapeRtfText(QStringView text);

/// Per row: date text, tab, display text, CR LF. Nothing else.
[[nodiscard]] QString DatesListPlainText(const std::vector<TDatesListRow>& rows);

/// The whole RTF document (7-bit apart from font names).
[[nodiscard]] QString DatesListRtf(const std::vector<TDatesListRow>& rows, const TDatesListRtfSetup& setup);

/// The bytes of a file (or of the clipboard's RTF) of `format`: ANSI text and RTF
/// in `setup.codePage`, UTF-8 text with its byte-order mark; the clipboard kind
/// gives the ANSI text's bytes.
[[nodiscard]] QByteArray DatesListBytes(const std::vector<TDatesListRow>& rows, TDatesListFormat format,
                                        const TDatesListRtfSetup& setup);

} // namespace orv
