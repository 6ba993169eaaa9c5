/*
 * Turns a TCalendarSheet into an .xlsx workbook with libxlsxwriter. The workbook is built in a
 * temporary folder: column and row sizes with the grid fill first, then the title, then the cells
 * one by one. An optional progress callback can stop the cell loop. The closed workbook is copied
 * over the destination through QSaveFile, so the target is replaced whole or left as it was.
 * TFormats caches one lxw_format per distinct look, so equal looks share a format instead of
 * adding one per cell. A stopped export still saves the cells written so far.
 */
#include "export/sheetfile.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <map>
#include <tuple>

namespace orv {
namespace {

// libxlsxwriter takes 0xRRGGBB and reads 0 as "no colour": black has a value of its own.
lxw_color_t SheetColor(TColorRef color)
{
  // TColorRef keeps red in the low byte; for example, red 0x000000FF becomes 0xFF0000 here.
  const auto rgb = static_cast<lxw_color_t>((RedOf(color) << 16) | (GreenOf(color) << 8) | BlueOf(color));
  return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

std::uint8_t HorizontalAlignment(std::uint8_t align)
{
  // Every alignment other than left and right centres the text.
  switch (align) {
  case haLeft:
    return LXW_ALIGN_LEFT;
  case haRight:
    return LXW_ALIGN_RIGHT;
  default:
    return LXW_ALIGN_CENTER;
  }
}

std::uint8_t VerticalAlignment(std::uint8_t align)
{
  // Every vertical alignment other than top and bottom centres the text.
  switch (align) {
  case vaTop:
    return LXW_ALIGN_VERTICAL_TOP;
  case vaBottom:
    return LXW_ALIGN_VERTICAL_BOTTOM;
  default:
    return LXW_ALIGN_VERTICAL_CENTER;
  }
}

// A day or week number goes in as a number, as a spreadsheet takes a typed one;
// a month title stays text (its format says so).
bool IsPlainNumber(const QString& text)
{
  // Only one to nine ASCII digits count; a sign, a space or a decimal point keeps the text a
  // string, so "12" becomes a number and "-3" stays text.
  if (text.isEmpty() || text.size() > 9)
    return false;
  for (const QChar c : text)
    if (c < u'0' || c > u'9')
      return false;
  return true;
}

// The formats of a workbook, one per distinct look: a calendar has only a few dozen.
class TFormats {
public:
  explicit TFormats(lxw_workbook* workbook)
      : m_workbook(workbook)
  {
  }

  lxw_format* Fill(TColorRef color)
  {
    // operator[] inserts a null pointer on the first lookup, so null means this colour has no
    // format yet.
    lxw_format*& format = m_fills[color];
    if (!format) {
      format = workbook_add_format(m_workbook);
      format_set_pattern(format, LXW_PATTERN_SOLID);
      format_set_bg_color(format, SheetColor(color));
    }
    return format;
  }

  lxw_format* Cell(const TKzlFont& look, bool asText, TSheetBorder border, TColorRef borderColor)
  {
    // The border colour is folded to 0 when there is no border, so cells that differ only in an
    // unused border colour share a format.
    const auto key =
        std::make_tuple(look.name, look.size, look.style, look.color, look.backColor, look.hAlign,
                        look.vAlign, asText, border, border == TSheetBorder::None ? 0 : borderColor);
    lxw_format*& format = m_cells[key];
    if (format)
      return format;
    format = workbook_add_format(m_workbook);
    if (!look.name.isEmpty())
      format_set_font_name(format, look.name.toUtf8().constData());
    // A size of zero or less becomes 1.
    format_set_font_size(format, look.size > 0 ? look.size : 1);
    format_set_font_color(format, SheetColor(look.color));
    if (look.style & fsBold)
      format_set_bold(format);
    if (look.style & fsItalic)
      format_set_italic(format);
    if (look.style & fsUnderline)
      format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (look.style & fsStrikeOut)
      format_set_font_strikeout(format);
    // Every cell gets its look's back colour as a solid fill.
    format_set_pattern(format, LXW_PATTERN_SOLID);
    format_set_bg_color(format, SheetColor(look.backColor));
    format_set_align(format, HorizontalAlignment(look.hAlign));
    // The second call adds the vertical alignment to the horizontal one; it does not replace it.
    format_set_align(format, VerticalAlignment(look.vAlign));
    // "@" is the spreadsheet's text number format, which keeps digit-only titles as text.
    if (asText)
      format_set_num_format(format, "@");
    if (border != TSheetBorder::None) {
      format_set_border(format, border == TSheetBorder::Thick ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN);
      format_set_border_color(format, SheetColor(borderColor));
    }
    return format;
  }

private:
  using TCellKey = std::tuple<QString, int, TFontStyles, TColorRef, TColorRef, std::uint8_t, std::uint8_t,
                              bool, TSheetBorder, TColorRef>;
  lxw_workbook* m_workbook;
  std::map<TColorRef, lxw_format*> m_fills;
  std::map<TCellKey, lxw_format*> m_cells;
};

// Sheet numbers are 1-based; libxlsxwriter counts from 0.
lxw_row_t Row(int row)
{
  return static_cast<lxw_row_t>(row - 1);
}
lxw_col_t Col(int column)
{
  return static_cast<lxw_col_t>(column - 1);
}

void SetColumnWidth(lxw_worksheet* sheet, int column, int pixels)
{
  // A width of 0 or less hides the column through the options, instead of giving it a size.
  lxw_row_col_options hidden{.hidden = 1, .level = 0, .collapsed = 0};
  worksheet_set_column_pixels_opt(sheet, Col(column), Col(column),
                                  static_cast<std::uint32_t>(std::max(0, pixels)), nullptr,
                                  pixels > 0 ? nullptr : &hidden);
}

void SetRowHeight(lxw_worksheet* sheet, int row, int pixels)
{
  lxw_row_col_options hidden{.hidden = 1, .level = 0, .collapsed = 0};
  worksheet_set_row_pixels_opt(sheet, Row(row), static_cast<std::uint32_t>(std::max(0, pixels)), nullptr,
                               pixels > 0 ? nullptr : &hidden);
}

// Sizes of every column and row, then the grid: odd columns and rows are the lines,
// filled with the grid colour over the whole sheet when they are shown.
void LayOutGrid(lxw_worksheet* ws, const TCalendarSheet& sheet, TFormats& formats)
{
  // With grid lines, a grid column is 1 pixel and a grid row 2 pixels; without them, both are 0,
  // which hides every odd column and row.
  const int gridWidth = sheet.gridLines ? kGridColumnPixels : 0;
  const int gridHeight = sheet.gridLines ? kGridRowPixels : 0;
  for (int column = 1; column <= sheet.Columns(); ++column)
    SetColumnWidth(ws, column, column % 2 == 1 ? gridWidth : sheet.columnWidth);
  for (int row = 1; row <= sheet.Rows(); ++row)
    SetRowHeight(ws, row, row % 2 == 1 ? gridHeight : sheet.rowHeight);
  if (!sheet.gridLines)
    return;
  lxw_format* fill = formats.Fill(sheet.gridColor);
  // The first pass fills every row of the odd columns; the second fills the odd rows only in the
  // even columns, so each crossing is written once.
  for (int column = 1; column <= sheet.Columns(); column += 2)
    for (int row = 1; row <= sheet.Rows(); ++row)
      worksheet_write_blank(ws, Row(row), Col(column), fill);
  for (int row = 1; row <= sheet.Rows(); row += 2)
    for (int column = 2; column <= sheet.Columns(); column += 2)
      worksheet_write_blank(ws, Row(row), Col(column), fill);
}

void WriteTitle(lxw_worksheet* ws, const TCalendarSheet& sheet, TFormats& formats)
{
  // Without a title, rows 1 and 2 are hidden. With one, row 1 keeps its grid height and row 2's
  // height is replaced.
  if (!sheet.title) {
    SetRowHeight(ws, 1, 0);
    SetRowHeight(ws, 2, 0);
    return;
  }
  SetRowHeight(ws, 2, sheet.title->height);
  lxw_format* format = formats.Cell(sheet.title->look, false, TSheetBorder::None, kBlack);
  const QByteArray text = sheet.title->text.toUtf8();
  // The merge spans columns 2 to Columns() - 1, which overwrites the grid fill that LayOutGrid put
  // in row 2's odd columns; with 3 area columns it covers columns 2 to 6. The value then goes into
  // the first cell, as a number when it is digits only.
  worksheet_merge_range(ws, Row(2), Col(2), Row(2), Col(sheet.Columns() - 1), "", format);
  if (IsPlainNumber(sheet.title->text))
    worksheet_write_number(ws, Row(2), Col(2), sheet.title->text.toDouble(), format);
  else
    worksheet_write_string(ws, Row(2), Col(2), text.constData(), format);
}

void WriteCell(lxw_worksheet* ws, const TSheetCell& cell, TFormats& formats)
{
  lxw_format* format = formats.Cell(cell.look, cell.asText, cell.border, cell.borderColor);
  const QByteArray text = cell.text.toUtf8();
  const lxw_row_t row = Row(cell.row);
  const lxw_col_t col = Col(cell.column);
  // The merge is written first with an empty string, and the real value then overwrites its first
  // cell.
  if (cell.lastColumn > cell.column)
    worksheet_merge_range(ws, row, col, row, Col(cell.lastColumn), "", format);
  // An empty cell is still written blank with its format, so its fill and border show.
  if (cell.text.isEmpty())
    worksheet_write_blank(ws, row, col, format);
  else if (!cell.asText && IsPlainNumber(cell.text))
    worksheet_write_number(ws, row, col, cell.text.toDouble(), format);
  else
    worksheet_write_string(ws, row, col, text.constData(), format);
  if (!cell.comment.isEmpty()) {
    // Wide enough for a holiday's name; one line of 15 pixels per event.
    const QByteArray comment = cell.comment.toUtf8();
    lxw_comment_options options{};
    options.width = 240;
    // The height is 20 pixels plus 15 per line break, capped at 600: three events (two breaks)
    // give 50 pixels, and 38 breaks give 590.
    options.height =
        static_cast<std::uint16_t>(std::min(600, 20 + 15 * static_cast<int>(cell.comment.count(u'\n'))));
    worksheet_write_comment_opt(ws, row, col, comment.constData(), &options);
  }
}

// Copies the finished workbook over the target; a failure before commit leaves the target
// untouched.
bool SaveOver(const QString& from, const QString& path)
{
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly))
    return false;
  QSaveFile target(path);
  if (!target.open(QIODevice::WriteOnly))
    return false;
  if (target.write(source.readAll()) != source.size())
    return false;
  return target.commit();
}

} // namespace

TSheetResult WriteSheetFile(const TCalendarSheet& sheet, const QString& path, const TSheetStep& step)
{
  // The temporary folder and the work file in it are removed when this function returns, on every
  // path.
  QTemporaryDir scratch;
  if (!scratch.isValid())
    return TSheetResult::FileError;
  const QString workFile = scratch.filePath(QStringLiteral("sheet.xlsx"));
  // Kept in a named array because options.tmpdir points into it for as long as the workbook is
  // open.
  QByteArray scratchPath = scratch.path().toLocal8Bit();
  lxw_workbook_options options{.constant_memory = 0, .tmpdir = scratchPath.data(), .use_zip64 = 0};
  lxw_workbook* workbook = workbook_new_opt(workFile.toLocal8Bit().constData(), &options);
  if (!workbook)
    return TSheetResult::NoWriter;
  lxw_worksheet* ws =
      workbook_add_worksheet(workbook, sheet.name.isEmpty() ? nullptr : sheet.name.toUtf8().constData());
  if (!ws) {
    lxw_workbook_free(workbook);
    return TSheetResult::NoWriter;
  }
  // The spreadsheet's own gridlines are hidden because the grid is drawn with the odd columns and
  // rows; the sheet prints landscape on one page.
  worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
  worksheet_set_landscape(ws);
  worksheet_fit_to_pages(ws, 1, 1);

  TFormats formats(workbook);
  LayOutGrid(ws, sheet, formats);
  // The title must follow LayOutGrid: it overrides the heights of rows 1 and 2 and the grid fill
  // under the merged title.
  WriteTitle(ws, sheet, formats);
  const int total = static_cast<int>(sheet.cells.size());
  bool stopped = false;
  for (int done = 0; done < total; ++done) {
    // The callback sees the number of cells done before each cell, and false stops the loop. With
    // 10 cells it is called with 0 to 9, then with 10 only if nothing stopped.
    if (step && !step(done, total)) {
      stopped = true;
      break;
    }
    WriteCell(ws, sheet.cells[static_cast<std::size_t>(done)], formats);
  }
  if (step && !stopped)
    step(total, total);

  // A stopped export is still closed and saved, so Stopped means the partial file was written.
  if (workbook_close(workbook) != LXW_NO_ERROR || !SaveOver(workFile, path))
    return TSheetResult::FileError;
  return stopped ? TSheetResult::Stopped : TSheetResult::Written;
}

} // namespace orv
