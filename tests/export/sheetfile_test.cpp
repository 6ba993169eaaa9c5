// The .xlsx file of a calendar sheet as another program reads it (openpyxl): sizes,
// merges, fonts, fills, borders, comments and the grid; stopping part-way; the
// file replaced in one step or not at all.

#include "calendarsheet_fixture.h"
#include "sheetreader.h"
#include "support/testfiles.h"

#include "export/viewsheet.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace orv::test {
namespace {

QJsonArray Side(const char* style, const char* color)
{
  return QJsonArray{QString::fromLatin1(style), QString::fromLatin1(color)};
}

class SheetFileTest : public CalendarSheetTest {
protected:
  /// Writes the scripted year and reads it back; false when no reader is at hand.
  bool WriteAndRead(QJsonObject& sheet, const TSheetStep& step = {},
                    TSheetResult expected = TSheetResult::Written)
  {
    MakeScriptedYearly();
    EXPECT_EQ(WriteSheetFile(CalendarSheetOf(*m_view, SheetOptionsOf(*m_settings, vmYearly)), m_path, step),
              expected);
    return ReadSheet(m_path, sheet);
  }

  TTempFolder m_folder;
  QString m_path = m_folder.Path(QStringLiteral("calendar.xlsx"));
};

TEST_F(SheetFileTest, SheetHasTheCalendarsSizeAndMerges)
{
  QJsonObject sheet;
  if (!WriteAndRead(sheet))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  EXPECT_EQ(sheet["sheets"].toInt(), 1);
  EXPECT_EQ(sheet["title"].toString(), QStringLiteral("2024"));
  // 32 x 24 area cells: columns A .. BM, rows 1 .. 51.
  EXPECT_EQ(sheet["max_column"].toInt(), 65);
  EXPECT_EQ(sheet["max_row"].toInt(), 51);
  const QJsonArray merged = sheet["merged"].toArray();
  EXPECT_EQ(merged.size(), 13); // the year and twelve months
  for (const char* range : {"B2:BL2", "B4:P4", "R4:AF4", "AX4:BL4", "B20:P20", "AX36:BL36"})
    EXPECT_TRUE(merged.contains(QString::fromLatin1(range))) << range;

  const QJsonObject year = SheetCell(sheet, "B2");
  EXPECT_EQ(year["value"].toInt(), 2024);
  const QJsonObject january = SheetCell(sheet, "B4");
  EXPECT_EQ(january["value"].toString(), Block(1).Title().Text());
  EXPECT_EQ(january["type"].toString(), QStringLiteral("s"));
  EXPECT_EQ(january["number_format"].toString(), QStringLiteral("@"));
}

TEST_F(SheetFileTest, HolidayCellKeepsItsLookFrameAndEvents)
{
  QJsonObject sheet;
  if (!WriteAndRead(sheet))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  // Wednesday 10 January: holiday, personal event and note.
  const QJsonObject day = SheetCell(sheet, "H10");
  EXPECT_EQ(day["value"].toInt(), 10);
  EXPECT_EQ(day["type"].toString(), QStringLiteral("n"));
  const QJsonObject font = day["font"].toObject();
  EXPECT_EQ(font["color"].toString(), QStringLiteral("FFC80000"));
  EXPECT_TRUE(font["bold"].toBool());
  EXPECT_FALSE(font["italic"].toBool());
  EXPECT_EQ(font["name"].toString(),
            m_settings->SchemeElement(KindElement(ekPublicHoliday, euCalendar)).name);
  EXPECT_EQ(day["fill"].toString(), QStringLiteral("FFFFDCDC"));
  const QJsonObject borders = day["borders"].toObject();
  for (const char* edge : {"left", "right", "top", "bottom"})
    EXPECT_EQ(borders[QString::fromLatin1(edge)].toArray(), Side("medium", "FF0000FF")) << edge;
  EXPECT_EQ(day["comment"].toString(), QStringLiteral("Holiday\nBirthday\nNote\n"));

  // Thursday 11 January: a personal event's thin green frame.
  const QJsonObject personal = SheetCell(sheet, "J10");
  EXPECT_EQ(personal["borders"].toObject()["top"].toArray(), Side("thin", "FF008000"));
  EXPECT_EQ(personal["comment"].toString(), QStringLiteral("Dentist\n"));
  // Friday 12 January: a note's corner marker gives no border.
  const QJsonObject note = SheetCell(sheet, "L10");
  EXPECT_TRUE(note["borders"].toObject()["left"].isNull());
  EXPECT_EQ(note["comment"].toString(), QStringLiteral("Call back\n"));
  // Saturday 13 January: nothing to say.
  EXPECT_TRUE(SheetCell(sheet, "N10")["comment"].isNull());
}

TEST_F(SheetFileTest, GridLinesAreThinFilledColumnsAndRows)
{
  // Rows of 20 pixels would be the sheet's default height, which a file leaves unsaid.
  m_settings->CalendarGrid().rowHeight = {30, 30};
  QJsonObject sheet;
  if (!WriteAndRead(sheet))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  // The grid colour fills the odd columns and rows, corners and the last ones included.
  for (const char* reference : {"A1", "A51", "BM1", "BM51", "C3", "D5", "A10"})
    EXPECT_EQ(SheetCell(sheet, reference)["fill"].toString(), QStringLiteral("FF0A141E")) << reference;
  const QJsonObject columns = sheet["columns"].toObject();
  const double grid = columns["A"].toObject()["width"].toDouble();
  const double calendar = columns["B"].toObject()["width"].toDouble();
  EXPECT_GT(grid, 0);
  EXPECT_GT(calendar, 2 * grid);
  EXPECT_EQ(columns["BM"].toObject()["width"].toDouble(), grid);
  const QJsonObject rows = sheet["rows"].toObject();
  // Heights in points at 96 dots per inch: 2 pixels, 30 pixels, the panel's 40.
  EXPECT_DOUBLE_EQ(rows["1"].toObject()["height"].toDouble(), 1.5);
  EXPECT_DOUBLE_EQ(rows["4"].toObject()["height"].toDouble(), 22.5);
  EXPECT_DOUBLE_EQ(rows["2"].toObject()["height"].toDouble(), 30);
}

TEST_F(SheetFileTest, WithoutGridLinesOddColumnsAndRowsVanish)
{
  m_settings->CalendarGrid().gridWidth = 0;
  m_settings->YearPanel().visible = {false, false};
  QJsonObject sheet;
  if (!WriteAndRead(sheet))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  const QJsonObject columns = sheet["columns"].toObject();
  const QJsonObject rows = sheet["rows"].toObject();
  for (const char* column : {"A", "C", "BM"})
    EXPECT_TRUE(columns[QString::fromLatin1(column)].toObject()["hidden"].toBool()) << column;
  EXPECT_FALSE(columns["B"].toObject()["hidden"].toBool());
  // No year panel: rows 1 and 2 go too, and nothing is merged over row 2.
  for (const char* row : {"1", "2", "3", "51"})
    EXPECT_TRUE(rows[QString::fromLatin1(row)].toObject()["hidden"].toBool()) << row;
  EXPECT_FALSE(rows["4"].toObject()["hidden"].toBool());
  EXPECT_TRUE(SheetCell(sheet, "A1").isEmpty());
  EXPECT_TRUE(SheetCell(sheet, "B2").isEmpty());
  EXPECT_FALSE(sheet["merged"].toArray().contains(QStringLiteral("B2:BL2")));
}

TEST_F(SheetFileTest, StoppingAfterTheFirstColumnKeepsThatColumn)
{
  // The first area column is sheet column B: its cells come first.
  MakeScriptedYearly();
  const TCalendarSheet model = CalendarSheetOf(*m_view, {});
  const auto firstColumn = static_cast<int>(std::count_if(model.cells.begin(), model.cells.end(),
                                                          [](const TSheetCell& c) { return c.column == 2; }));
  ASSERT_EQ(firstColumn, 3 * 8); // three blocks: a title, a corner and six week numbers each
  int lastAsked = -1;
  int steps = 0;
  QJsonObject sheet;
  const bool read = WriteAndRead(
      sheet,
      [&](int done, int total) {
        EXPECT_EQ(total, static_cast<int>(model.cells.size()));
        lastAsked = done;
        ++steps;
        return done < firstColumn;
      },
      TSheetResult::Stopped);
  EXPECT_EQ(lastAsked, firstColumn);
  EXPECT_EQ(steps, firstColumn + 1);
  if (!read)
    GTEST_SKIP() << "python3-openpyxl is not installed";
  // January's title and the week numbers of column B are there; the days of column D are not.
  EXPECT_EQ(SheetCell(sheet, "B4")["value"].toString(), Block(1).Title().Text());
  EXPECT_EQ(SheetCell(sheet, "B8")["value"].toInt(), 1);
  EXPECT_TRUE(SheetCell(sheet, "D8")["value"].isNull());
  EXPECT_TRUE(SheetCell(sheet, "H10")["comment"].isNull());
}

// --- The file itself --------------------------------------------------------------------------

TEST_F(SheetFileTest, ReplacesAnExistingFileWhole)
{
  WriteBytes(m_path, QByteArray(100000, 'x'));
  MakeScriptedYearly();
  ASSERT_EQ(WriteSheetFile(CalendarSheetOf(*m_view, {}), m_path), TSheetResult::Written);
  const QByteArray bytes = ReadBytes(m_path);
  EXPECT_TRUE(bytes.startsWith("PK\x03\x04")); // a zip container
  EXPECT_FALSE(bytes.contains("xxxxxxxx"));
  // Nothing is left beside it.
  EXPECT_EQ(QDir(m_folder.Folder()).entryList(QDir::Files), QStringList{QStringLiteral("calendar.xlsx")});
}

TEST_F(SheetFileTest, UnwritablePlaceLeavesNothingBehind)
{
  MakeScriptedYearly();
  const QString path = m_folder.Path(QStringLiteral("no such folder/calendar.xlsx"));
  EXPECT_EQ(WriteSheetFile(CalendarSheetOf(*m_view, {}), path), TSheetResult::FileError);
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(SheetFileTest, WorkbookThatCannotBeMadeWritesNothing)
{
  // The writer refuses a sheet name with brackets: no workbook, no file.
  MakeScriptedYearly();
  TCalendarSheet sheet = CalendarSheetOf(*m_view, {});
  sheet.name = QStringLiteral("[2024]");
  EXPECT_EQ(WriteSheetFile(sheet, m_path), TSheetResult::NoWriter);
  EXPECT_FALSE(QFileInfo::exists(m_path));
}

TEST_F(SheetFileTest, PeriodWithoutAWindowIsWrittenLikeTheShownOne)
{
  // The command line's way in: the period is laid out on a grid of its own.
  MakeScriptedYearly();
  m_settings->SetYear(2031);
  const QString alone = m_folder.Path(QStringLiteral("alone.xlsx"));
  ASSERT_EQ(WriteCalendarSheet(*m_settings, m_language, *m_events, {.year = 2024, .month = 1}, alone),
            TSheetResult::Written);
  EXPECT_EQ(m_settings->Year(), 2031);
  QJsonObject sheet;
  if (!ReadSheet(alone, sheet))
    GTEST_SKIP() << "python3-openpyxl is not installed";
  EXPECT_EQ(sheet["title"].toString(), QStringLiteral("2024"));
  EXPECT_EQ(SheetCell(sheet, "H10")["comment"].toString(), QStringLiteral("Holiday\nBirthday\nNote\n"));
  EXPECT_EQ(sheet["max_column"].toInt(), 65);
}

} // namespace
} // namespace orv::test
