#pragma once

// The calendar as one picture: every cell of the view's cell area, the parts
// scrolled out of sight included, painted by the view's own cell painter without
// the selection look, with the year title band on top. The same painting makes
// the bitmap and PNG files and, scaled onto a page, the wall calendar PDF.

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;

namespace orv {

class TCalendarGrid;

/// Where the cells and the title band of a picture go, in logical pixels.
struct TPictureGeometry {
  int firstColumn = 0, firstRow = 0; // the view's cell area
  int columns = 0, rows = 0;         // n, m: its size in cells
  int cellWidth = 0;                 // w: an area column's width on the screen
  int cellHeight = 0;                // h: an area row's height
  int gridWidth = 0;                 // g: 1 with grid lines, else 0
  int titleHeight = 0;               // T: the title band; 0 without one

  /// n × w + g by m × h + g + T.
  [[nodiscard]] QSize Size() const noexcept
  {
    return {columns * cellWidth + gridWidth, rows * cellHeight + gridWidth + titleHeight};
  }
};

/// How the month titles are painted: slice by slice as on the screen, or each once
/// over its block (a PDF, whose text layer would repeat a name per slice).
enum class TTitlePainting { Slices, Whole };

/// The geometry of the view as laid out now. The title band is the year panel's
/// height when the panel is shown in the view's mode; `titleHeight` overrides it.
[[nodiscard]] TPictureGeometry PictureGeometry(const TCalendarGrid& view,
                                               std::optional<int> titleHeight = std::nullopt);

/// Paints the picture with its top-left corner at the painter's origin.
void PaintCalendarPicture(TCalendarGrid& view, const TPictureGeometry& geometry, QPainter& canvas,
                          TTitlePainting titles = TTitlePainting::Slices);

/// The picture as an image of Size() × `devicePixelRatio` device pixels, painted
/// at that scale (not enlarged afterwards), so text and lines stay sharp on a
/// high-density screen.
[[nodiscard]] QImage RenderCalendarPicture(TCalendarGrid& view, qreal devicePixelRatio = 1.0);

/// The file types the picture is saved as.
enum class TPictureFormat { Bmp, Png };

/// Renders and writes the picture atomically (the file appears whole or not at
/// all). False with the reason in `error` when the file cannot be written.
bool SaveCalendarPicture(TCalendarGrid& view, const QString& fileName, TPictureFormat format,
                         qreal devicePixelRatio, QString& error);

} // namespace orv
