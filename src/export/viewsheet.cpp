#include "export/viewsheet.h"

#include "engine/eventscontainer.h"
#include "settings/settings.h"
#include "views/calendargrid.h"
#include "views/calendargridmonthly.h"
#include "views/calendargridyearly.h"
#include "views/calendarhint.h"
#include "views/gridcell.h"
#include "views/kzlfontqt.h"

#include <memory>

namespace orv {
namespace {

// The sheet knows nothing of the desktop's palette: system colours become the
// colours they show now.
TColorRef PlainColor(TColorRef color)
{
  return IsSystemColor(color) ? FromQColor(ToQColor(color)) : color;
}

TKzlFont PlainLook(TKzlFont look)
{
  look.color = PlainColor(look.color);
  look.backColor = PlainColor(look.backColor);
  return look;
}

// Frames become borders; a thick frame outweighs a thin one. Corner markers have
// no counterpart on a sheet and are left out.
void ApplyMarkers(const TMarkerMap& markers, TSheetCell& out)
{
  for (const TMarkerKind kind : {mkFrame, mkThickFrame}) {
    const auto it = markers.find(kind);
    if (it == markers.end())
      continue;
    out.border = kind == mkThickFrame ? TSheetBorder::Thick : TSheetBorder::Thin;
    out.borderColor = PlainColor(it->second.color);
  }
}

// What the scheme resolves a cell's look from, as the cell itself asks when it paints.
TCellLookKey LookKeyOf(const TGridCell& cell)
{
  return TCellLookKey{.kind = cell.Kind(),
                      .dayFlags = cell.DayFlags(),
                      .pluginAppearance = cell.PluginAppearance(),
                      .pluginAppearanceValid = cell.PluginAppearanceValid()};
}

// The day's events as its hint lists them, each on a line of its own.
QString DayComment(const TCalendarGrid& view, TDateTime date)
{
  const auto info = DayHintInfo(view.Events(), date, view.Settings().SchemeElements(), 0);
  if (!info)
    return {};
  QString text;
  for (const TEventRecord& event : info->events)
    text += event.text + u'\n';
  return text;
}

} // namespace

QString SheetNameOf(const TCalendarGrid& view)
{
  // Sheet names may not hold "/" and the like: digits and a hyphen only.
  if (view.ViewMode() == vmMonthly)
    return QStringLiteral("%1-%2").arg(view.Year()).arg(view.Month(), 2, 10, QChar(u'0'));
  return QString::number(view.Year());
}

TSheetOptions SheetOptionsOf(const TSettings& settings, int viewMode)
{
  return TSheetOptions{.datesAsComments = settings.Export().excelDatesAsComments,
                       .yearTitle = settings.YearPanel().visible.For(viewMode),
                       .yearTitleHeight = settings.YearPanel().height.For(viewMode)};
}

TCalendarSheet CalendarSheetOf(const TCalendarGrid& view, const TSheetOptions& options)
{
  const TSettings& settings = view.Settings();
  const TCalendarLayout& layout = view.CalendarLayout();
  const TAppearanceScheme& scheme = view.Scheme();

  TCalendarSheet sheet;
  sheet.name = SheetNameOf(view);
  sheet.areaColumns = layout.AreaColumns();
  sheet.areaRows = layout.AreaRows();
  sheet.columnWidth = settings.CalendarGrid().colWidth.For(view.ViewMode());
  sheet.rowHeight = settings.CalendarGrid().rowHeight.For(view.ViewMode());
  sheet.gridLines = settings.CalendarGrid().gridWidth > 0;
  // The text colour of "Calendar" is the colour of the calendar's grid lines.
  sheet.gridColor = PlainColor(scheme.Element(seCalendar).color);
  if (options.yearTitle)
    sheet.title = TSheetTitle{.text = QString::number(view.Year()),
                              .look = PlainLook(scheme.Element(seYearPanel)),
                              .height = options.yearTitleHeight};

  for (int col = layout.FirstColumn(); col <= layout.LastColumn(); ++col) {
    for (int row = layout.FirstRow(); row <= layout.LastRow(); ++row) {
      const TLayoutCell place = layout.CellAt(col, row);
      // A title is one cell spanning its block: it goes out from the block's first column.
      if (place.kind == ckMonthTitle && place.slice != 0)
        continue;
      const TGridCell& cell = view.CellAt(col, row);
      TMarkerMap markers;
      TSheetCell out;
      out.column = SheetColumn(col, layout.FirstColumn());
      out.row = SheetRow(row, layout.FirstRow());
      out.lastColumn = out.column;
      out.text = cell.Text();
      out.look = PlainLook(scheme.ResolveAppearance(LookKeyOf(cell), &markers));
      if (place.kind == ckMonthTitle) {
        out.asText = true;
        out.lastColumn = out.column + 2 * layout.BlockColumns() - 2;
      }
      if (cell.Kind() == ckDay && !out.text.isEmpty()) {
        ApplyMarkers(markers, out);
        if (options.datesAsComments)
          if (const auto date = view.StrictDateAt(col, row))
            out.comment = DayComment(view, *date);
      }
      sheet.cells.push_back(std::move(out));
    }
  }
  return sheet;
}

TSheetResult WriteCalendarSheet(const TCalendarGrid& view, const QString& path, const TSheetStep& step)
{
  return WriteSheetFile(CalendarSheetOf(view, SheetOptionsOf(view.Settings(), view.ViewMode())), path, step);
}

TSheetResult WriteCalendarSheet(TSettings& settings, TLanguage& language, TEventsContainer& events,
                                const TSheetPeriod& period, const QString& path)
{
  // The views lay out the settings' period (the monthly view reads its month from
  // there too): it is lent to them for the export.
  const int year = settings.Year();
  const int month = settings.Month();
  settings.SetYear(period.year);
  settings.SetMonth(period.month);
  TSheetResult result = TSheetResult::FileError;
  {
    TDrawGrid grid;
    std::unique_ptr<TCalendarGrid> view;
    if (period.monthly)
      view = std::make_unique<TCalendarGridMonthly>(grid, settings, language, events);
    else
      view = std::make_unique<TCalendarGridYearly>(grid, settings, language, events);
    result = WriteCalendarSheet(*view, path);
  }
  settings.SetYear(year);
  settings.SetMonth(month);
  return result;
}

} // namespace orv
