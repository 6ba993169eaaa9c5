#pragma once

// The calendar hint without pixels: the record a hint paints (the events of a
// day, or one text laid over a dates-list cell), the look of each event, word
// wrapping and the hint's size and bands, all from text measurements given as
// functions. The hint window applies the fonts and paints what this computes.

#include "engine/eventrecords.h"
#include "engine/kzlfont.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

/// What one hint shows; owned by the window that asks for the hint.
struct TOVHintInfo {
  enum TKind : std::int32_t { hkDayEvents = 0, hkListText = 1 };

  std::int32_t kind = hkDayEvents;
  bool custom = false;              // the record is valid; else the toolkit's plain hint
  std::vector<TEventRecord> events; // hkDayEvents: the events, in order
  std::vector<TKzlFont> elements;   // the 41 scheme elements
  std::int32_t maximumWidth = 0;    // hkDayEvents: the wrapping width in pixels
  QString text;                     // hkListText: the text
  TKzlFont look;                    // hkListText: its look
  QRect cellRect;                   // hkListText: the list cell, screen pixels
};

/// The tooltip element of a kind bit 16 << k: 9 + 4k + 3; -1 for other values.
[[nodiscard]] int TooltipElementOfKind(std::uint16_t kindBit) noexcept;

/// The look an event is shown with: a plug-in date's own calendar look when it
/// asked to be shown in the calendar and has one; the personal events' tooltip
/// element (28) for a moved weekend day; else its kind's tooltip element.
/// `elements` holds the 41 scheme elements.
[[nodiscard]] const TKzlFont& EventLook(const TEventRecord& event, const std::vector<TKzlFont>& elements);

/// Pixel width of a text in the font being measured.
using TTextWidth = std::function<int(QStringView text)>;

struct TWrappedText {
  QStringList lines;  // at least one
  int widestLine = 0; // the widest laid line + 2
  [[nodiscard]] int LineCount() const noexcept { return static_cast<int>(lines.size()); }
};

/// Lays the words of `text` (split at single spaces) greedily into lines no wider
/// than the larger of `limit` and the widest word: a word joins the line when the
/// line's width, a space when the line is not empty, and the word fit.
[[nodiscard]] TWrappedText WrapText(QStringView text, int limit, const TTextWidth& width);

/// The number of lines of WrapText and its widest line + 2.
struct TWrapCount {
  int lines = 0;
  int widestLine = 0;
  friend bool operator==(const TWrapCount&, const TWrapCount&) = default;
};
[[nodiscard]] TWrapCount WrapCount(QStringView text, int limit, const TTextWidth& width);

/// Text measurement in a given look: width, and the height of a line of text.
struct THintMeasure {
  std::function<int(const TKzlFont& look, QStringView text)> width;
  std::function<int(const TKzlFont& look, QStringView text)> height;
};

/// One event's band in a day hint, in client pixels.
struct THintBand {
  const TKzlFont* look = nullptr;
  TWrappedText text;
  int lineHeight = 0;
  QRect rect; // filled with the look's background; the text is laid inside
};

struct TDayHintLayout {
  QSize size;
  std::vector<THintBand> bands;
};

/// Size and bands of a day hint. The widest indent I of the left- or
/// right-aligned looks is shared: each such event wraps at `maximumWidth` plus
/// its shortfall to I, so all texts line up; the width is the widest line + I +
/// 4, the height the sum of the bands - 2. A band spans the width, less its
/// indent on its aligned side and 2 pixels on the right.
[[nodiscard]] TDayHintLayout LayoutDayHint(const std::vector<const TKzlFont*>& looks,
                                           const QStringList& texts, int maximumWidth,
                                           const THintMeasure& measure);

struct TListHintLayout {
  QSize size;
  TWrappedText text;
  int lineHeight = 0;
  QRect textRect; // where the lines are laid with the look's alignment
};

/// A dates-list text laid over its cell: wrapped at the cell width; as wide as
/// the cell or the widest line, + 2; one text height per line. A left-aligned
/// text keeps its indent only as far as the widest line still fits the cell.
[[nodiscard]] TListHintLayout LayoutListHint(const TKzlFont& look, QStringView text, int cellWidth,
                                             const THintMeasure& measure);

/// The "Maximum width of tooltip" setting as a wrapping width: a value outside
/// 100..1500 (a hand-edited settings file) is taken as the nearest limit, so a day
/// hint never wraps after every word nor runs across several screens.
[[nodiscard]] constexpr int DayHintWrapWidth(int setting) noexcept
{
  return setting < 100 ? 100 : setting > 1500 ? 1500 : setting;
}

/// Where a hint of `size` goes for a pointer at `pointer`, both in screen pixels,
/// the way the toolkit places its own tips: 2 pixels right of the pointer and
/// below the pointer's shape (`cursorHeight` tall); where that runs off `screen`
/// it goes left of the pointer or above it instead, and it is kept on the screen.
[[nodiscard]] QPoint PlaceHintNearPointer(QPoint pointer, QSize size, const QRect& screen,
                                          int cursorHeight = 16) noexcept;

/// How long a hint of `characters` characters stays up, in milliseconds, as the
/// toolkit keeps its own tips: 10 s, and 40 ms more for each character beyond 100.
[[nodiscard]] constexpr int HintDisplayTime(qsizetype characters) noexcept
{
  return 10000 + 40 * static_cast<int>(characters > 100 ? characters - 100 : 0);
}

/// When the calendar's hint is allowed, for the "Display tooltip" setting: type 0
/// ("When hovering cells") always; type 1 ("When clicking cells") only after a
/// left press, until the pointer moves to another cell. A left press shows the
/// hint at once in both types.
class THintTrigger {
public:
  explicit THintTrigger(int type) noexcept
      : m_type(type)
      , m_enabled(type == 0)
  {
  }

  /// The pointer moved onto another cell; returns whether hints are enabled.
  bool EnterCell() noexcept
  {
    m_enabled = m_type == 0;
    return m_enabled;
  }
  /// A left press on a cell: in either type the hint is allowed and shown at
  /// once, so a click answers without the hovering pause; returns true.
  bool LeftPress() noexcept
  {
    m_enabled = true;
    return true;
  }
  [[nodiscard]] bool Enabled() const noexcept { return m_enabled; }
  [[nodiscard]] int Type() const noexcept { return m_type; }

private:
  int m_type;
  bool m_enabled;
};

} // namespace orv
