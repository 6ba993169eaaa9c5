#include "export/calendarpicture.h"

#include "export/atomicsave.h"

#include "settings/settings.h"
#include "views/calendargrid.h"
#include "views/gridcell.h"
#include "views/kzlfontqt.h"
#include "views/monthgrid.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace orv {
namespace {

/// The shown year in the year panel's look, placed in the band as a cell places
/// its text; with grid lines a frame whose bottom edge is the calendar's top line.
void PaintTitleBand(const TCalendarGrid& view, const TPictureGeometry& g, QPainter& canvas)
{
  const TSettings& settings = view.Settings();
  const TKzlFont& look = settings.SchemeElement(seYearPanel);
  const int width = g.Size().width();
  const QRect band(0, 0, width, g.titleHeight);
  canvas.save();
  canvas.fillRect(band, ToQColor(look.backColor));
  canvas.setFont(ToQFont(look));
  canvas.setPen(ToQColor(look.color));
  const QString text = QString::number(view.Year());
  const QFontMetrics metrics = canvas.fontMetrics();
  const int x = TGridCell::Place(0, width, look.hAlign, metrics.horizontalAdvance(text), look.hIndent);
  const int y = TGridCell::Place(0, g.titleHeight, look.vAlign, metrics.height(), look.vIndent);
  canvas.setClipRect(band, canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  canvas.drawText(QPoint(x, y + metrics.ascent()), text);
  canvas.restore();
  if (g.gridWidth != 0) {
    // One pixel wide, around (0, 0, width, T + 1): the bottom edge lies on row T.
    const QColor line = ToQColor(settings.SchemeElement(seCalendar).color);
    canvas.fillRect(QRect(0, 0, width, 1), line);
    canvas.fillRect(QRect(0, g.titleHeight, width, 1), line);
    canvas.fillRect(QRect(0, 0, 1, g.titleHeight + 1), line);
    canvas.fillRect(QRect(width - 1, 0, 1, g.titleHeight + 1), line);
  }
}

} // namespace

TPictureGeometry PictureGeometry(const TCalendarGrid& view, std::optional<int> titleHeight)
{
  const TSettings& settings = view.Settings();
  const TDrawGrid& grid = view.DrawGrid();
  TPictureGeometry g;
  g.firstColumn = view.FirstColumn();
  g.firstRow = view.FirstRow();
  g.columns = std::max(0, view.LastColumn() - view.FirstColumn() + 1);
  g.rows = std::max(0, view.LastRow() - view.FirstRow() + 1);
  // The widths the screen shows (fitted ones with "Cells size autofit"); the last
  // area column and row are g wider there, the picture adds g once itself.
  g.cellWidth = grid.ColWidth(g.firstColumn);
  g.cellHeight = grid.RowHeight(g.firstRow);
  g.gridWidth = settings.CalendarGrid().gridWidth != 0 ? 1 : 0;
  if (titleHeight) {
    g.titleHeight = std::max(0, *titleHeight);
  } else {
    const TYearPanelParameters& panel = settings.YearPanel();
    g.titleHeight = panel.visible.For(view.ViewMode()) ? std::max(0, panel.height.For(view.ViewMode())) : 0;
  }
  return g;
}

void PaintCalendarPicture(TCalendarGrid& view, const TPictureGeometry& g, QPainter& canvas,
                          TTitlePainting titles)
{
  const int lastColumn = g.firstColumn + g.columns - 1;
  const int lastRow = g.firstRow + g.rows - 1;
  for (int col = g.firstColumn; col <= lastColumn; ++col) {
    for (int row = g.firstRow; row <= lastRow; ++row) {
      QRect rect((col - g.firstColumn) * g.cellWidth, g.titleHeight + (row - g.firstRow) * g.cellHeight,
                 g.cellWidth + (col == lastColumn ? g.gridWidth : 0),
                 g.cellHeight + (row == lastRow ? g.gridWidth : 0));
      if (titles == TTitlePainting::Whole && view.CellAt(col, row).Kind() == ckMonthTitle) {
        const TMonthGrid& block = *view.MonthGridAt(col, row);
        if (col != block.BlockColumn())
          continue;
        const int blockLast = std::min(lastColumn, block.BlockColumn() + block.Span() - 1);
        rect.setWidth((blockLast - col + 1) * g.cellWidth + (blockLast == lastColumn ? g.gridWidth : 0));
        canvas.save();
        canvas.setClipRect(rect, Qt::IntersectClip);
        view.DrawWholeTitle(col, row, rect, canvas);
        canvas.restore();
        continue;
      }
      // Each cell paints inside its own rectangle, as the grid clips it on the screen.
      canvas.save();
      canvas.setClipRect(rect, canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
      view.DrawCell(col, row, rect, 0, false, canvas);
      canvas.restore();
    }
  }
  if (g.titleHeight > 0)
    PaintTitleBand(view, g, canvas);
}

QImage RenderCalendarPicture(TCalendarGrid& view, qreal devicePixelRatio)
{
  const qreal ratio = std::clamp(devicePixelRatio, 1.0, 8.0);
  const TPictureGeometry g = PictureGeometry(view);
  const QSize size = g.Size();
  QImage image(QSize(qCeil(size.width() * ratio), qCeil(size.height() * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(ToQColor(view.Settings().SchemeElement(seCalendar).backColor));
  QPainter canvas(&image);
  PaintCalendarPicture(view, g, canvas);
  canvas.end();
  return image;
}

bool SaveCalendarPicture(TCalendarGrid& view, const QString& fileName, TPictureFormat format,
                         qreal devicePixelRatio, QString& error)
{
  const QImage image = RenderCalendarPicture(view, devicePixelRatio);
  return SaveAtomically(
      fileName,
      [&](QIODevice& file, QString& reason) {
        // RGB32 goes out as an uncompressed 24-bit bitmap: every colour exact.
        if (image.save(&file, format == TPictureFormat::Bmp ? "BMP" : "PNG"))
          return true;
        reason = QStringLiteral("the image could not be encoded");
        return false;
      },
      error);
}

} // namespace orv
