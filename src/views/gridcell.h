#pragma once

// TGridCell: one drawable cell of the calendar or of a dates list. It keeps its
// kind, text, date and day flags, resolves its look from the current scheme at
// every draw and paints background, grid lines, text and date markers.

#include "engine/calendarmath.h"
#include "engine/kzlfont.h"
#include "platform/gui/drawgrid.h"
#include "views/model/cellappearance.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

class QPainter;

namespace orv {

class TDates;

/// Line flags of TGridCell::Draw; set only when the grid-line width is not 0.
enum TCellLineFlag : int {
  lfGridLines = 1,  // draw the left and top lines of the cell
  lfLastColumn = 2, // ... and the right line: last column of the cell area
  lfLastRow = 4,    // ... and the bottom line: last row of the cell area
};

class TGridCell {
public:
  /// `control` gives a filler cell its colour and list cells their measuring
  /// device; `dates` formats the dates of list-date cells. Either may be null (a
  /// cell drawn into an image; a list date then keeps its text). `scheme` must
  /// outlive the cell.
  TGridCell(const TDrawGrid* control, const TAppearanceScheme& scheme, const TDates* dates, TCellKind kind);

  /// Stores the content. A plug-in look is copied only when `dayFlags` has the
  /// plug-in bit. With `measure` on a list-date cell the text becomes the date in
  /// the dates-list template and its width in pixels is returned; else 0.
  int SetContent(const QString& text, std::uint16_t dayFlags, const void* tag, bool measure, TDateTime date,
                 const TKzlFont* pluginAppearance, bool pluginAppearanceValid);

  [[nodiscard]] TCellKind Kind() const noexcept { return m_kind; }
  [[nodiscard]] std::uint16_t DayFlags() const noexcept { return m_dayFlags; }
  [[nodiscard]] const QString& Text() const noexcept { return m_text; }
  [[nodiscard]] TDateTime Date() const noexcept { return m_date; }
  /// Free for the owner; the dates list keeps the row's occurrence here.
  [[nodiscard]] const void* Tag() const noexcept { return m_tag; }
  /// The plug-in look; null when none was given.
  [[nodiscard]] const TKzlFont* PluginAppearance() const noexcept
  {
    return m_pluginAppearance ? &*m_pluginAppearance : nullptr;
  }
  [[nodiscard]] bool PluginAppearanceValid() const noexcept { return m_pluginAppearanceValid; }
  /// The look resolved by the last draw or measure.
  [[nodiscard]] const TKzlFont& Appearance() const noexcept { return m_appearance; }

  /// Sets the painter's font and pen from a look, and its brush to the look's
  /// background.
  static void ApplyFont(const TKzlFont& appearance, QPainter& canvas);

  /// Paints the cell into `rect`. Only gdSelected of `state` is read, and only
  /// with `drawFocus`. The extensions (pixels of the block left and right of
  /// this slice) let a month title span several columns; 0 for other cells.
  void Draw(QPainter& canvas, const QRect& rect, TGridDrawState state, int lineFlags, bool drawFocus,
            int leftExtension = 0, int rightExtension = 0);

  /// Where text of `size` pixels starts between `lo` and `hi` with an alignment
  /// (0 left/top, 1 right/bottom, 2 centre): lo + indent + 1, hi - size - indent
  /// + 1, or the centre rounded towards zero ignoring the indent; 0 for others.
  [[nodiscard]] static int Place(int lo, int hi, int align, int size, int indent) noexcept;

private:
  [[nodiscard]] TCellLookKey LookKey() const noexcept;
  [[nodiscard]] QString ListDateText() const;

  const TDrawGrid* m_control;
  const TAppearanceScheme& m_scheme;
  const TDates* m_dates;
  TCellKind m_kind;
  std::uint16_t m_dayFlags = 0;
  QString m_text;
  TDateTime m_date = 0;
  TKzlFont m_appearance;
  std::optional<TKzlFont> m_pluginAppearance;
  bool m_pluginAppearanceValid = false;
  const void* m_tag = nullptr;
};

} // namespace orv
