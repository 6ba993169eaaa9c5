#include "export/wallcalendarpdf.h"

#include "export/atomicsave.h"

#include "export/calendarpicture.h"
#include "orvanta_version.h"
#include "platform/gui/drawgrid.h"
#include "settings/settings.h"
#include "views/calendargridyearly.h"
#include "views/model/calendarlayout.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

namespace orv {
namespace {

// Text and cell sizes are in the screen's pixels: at 96 units per inch on the page
// a point size gives the same number of units as pixels on the screen, so cells and
// their fonts keep the proportions the calendar has there.
constexpr int kPdfResolution = 96;
constexpr qreal kMarginMm = 10;
// A title band when the year panel has no height to give: twice a cell's height.
constexpr int kTitleRows = 2;

QPageSize PageSizeOf(TPaperSize paper)
{
  return QPageSize(paper == TPaperSize::A3 ? QPageSize::A3 : QPageSize::A4);
}

int TitleHeight(const TSettings& settings)
{
  const int panel = settings.YearPanel().height.For(vmYearly);
  return panel > 0 ? panel : kTitleRows * settings.CalendarGrid().rowHeight.For(vmYearly);
}

/// The picture's size for a yearly layout with the settings' cell sizes.
QSize PictureSize(const TSettings& settings, int monthsPerColumn)
{
  const TCalendarLayout layout = TCalendarLayout::Yearly(monthsPerColumn, settings.Calendar().verticalWeeks);
  TPictureGeometry g;
  g.columns = layout.AreaColumns();
  g.rows = layout.AreaRows();
  g.cellWidth = settings.CalendarGrid().colWidth.For(vmYearly);
  g.cellHeight = settings.CalendarGrid().rowHeight.For(vmYearly);
  g.gridWidth = settings.CalendarGrid().gridWidth != 0 ? 1 : 0;
  g.titleHeight = TitleHeight(settings);
  return g.Size();
}

/// The printable area in units of kPdfResolution per inch.
QSizeF PrintableSize(TPaperSize paper, QPageLayout::Orientation orientation)
{
  const QPageLayout layout(PageSizeOf(paper), orientation,
                           QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
  const QRectF inches = layout.paintRect(QPageLayout::Inch);
  return inches.size() * kPdfResolution;
}

/// Gives the calendar settings back as they were, whatever the painting changed.
class TBorrowedCalendarSettings {
public:
  explicit TBorrowedCalendarSettings(TSettings& settings)
      : m_settings(settings)
      , m_calendar(settings.Calendar())
      , m_grid(settings.CalendarGrid())
  {
  }
  ~TBorrowedCalendarSettings()
  {
    m_settings.Calendar() = m_calendar;
    m_settings.CalendarGrid() = m_grid;
  }
  TBorrowedCalendarSettings(const TBorrowedCalendarSettings&) = delete;
  TBorrowedCalendarSettings& operator=(const TBorrowedCalendarSettings&) = delete;

private:
  TSettings& m_settings;
  TCalendarParameters m_calendar;
  TCalendarGridParameters m_grid;
};

} // namespace

TWallCalendarPage ChooseWallCalendarPage(const TSettings& settings, TPaperSize paper)
{
  TWallCalendarPage best;
  best.scale = 0;
  for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    const QSizeF printable = PrintableSize(paper, orientation);
    for (const int monthsPerColumn : {2, 3, 4, 6}) {
      const QSize picture = PictureSize(settings, monthsPerColumn);
      if (picture.isEmpty())
        continue;
      const qreal scale =
          std::min(printable.width() / picture.width(), printable.height() / picture.height());
      // Ties keep the earlier candidate: portrait, and fewer months per column.
      if (scale > best.scale + 1e-9)
        best = {orientation, monthsPerColumn, scale};
    }
  }
  if (best.scale <= 0)
    best.scale = 1;
  return best;
}

bool WriteWallCalendarPdf(TSettings& settings, TLanguage& language, TEventsContainer& events, int year,
                          TPaperSize paper, QIODevice& out, QString& error)
{
  const TWallCalendarPage page = ChooseWallCalendarPage(settings, paper);

  const TBorrowedCalendarSettings restore(settings);
  settings.Calendar().monthsInCol = page.monthsPerColumn;
  settings.CalendarGrid().cellsSizeAutoFit = false;
  // A view of its own on a grid that is never shown: the window's view keeps its
  // layout, scroll position and selection.
  TDrawGrid grid;
  TCalendarGridYearly view(grid, settings, language, events);
  view.Rebuild({.year = year, .month = 1});
  const TPictureGeometry geometry = PictureGeometry(view, TitleHeight(settings));

  QPdfWriter writer(&out);
  writer.setResolution(kPdfResolution);
  writer.setCreator(QStringLiteral(ORVANTA_DISPLAY_NAME " " ORVANTA_VERSION));
  writer.setTitle(QString::number(year));
  if (!writer.setPageLayout(QPageLayout(PageSizeOf(paper), page.orientation,
                                        QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                        QPageLayout::Millimeter))) {
    error = QStringLiteral("the page layout is not accepted");
    return false;
  }
  QPainter canvas;
  if (!canvas.begin(&writer)) {
    error = QStringLiteral("the PDF could not be started");
    return false;
  }
  // Centred on the printable area (the painter's origin is its top-left corner).
  const QSizeF printable = PrintableSize(paper, page.orientation);
  const QSizeF drawn = QSizeF(geometry.Size()) * page.scale;
  canvas.translate((printable.width() - drawn.width()) / 2, (printable.height() - drawn.height()) / 2);
  canvas.scale(page.scale, page.scale);
  PaintCalendarPicture(view, geometry, canvas, TTitlePainting::Whole);
  if (!canvas.end()) {
    error = QStringLiteral("the PDF could not be finished");
    return false;
  }
  return true;
}

bool SaveWallCalendarPdf(TSettings& settings, TLanguage& language, TEventsContainer& events, int year,
                         TPaperSize paper, const QString& fileName, QString& error)
{
  return SaveAtomically(
      fileName,
      [&](QIODevice& file, QString& reason) {
        return WriteWallCalendarPdf(settings, language, events, year, paper, file, reason);
      },
      error);
}

} // namespace orv
