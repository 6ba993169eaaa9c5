/*
 * Paints grid cells into small RGB32 images and checks individual pixels against the colours the
 * fixture puts into the appearance scheme. The cases cover the fill and its darkening by 32 per
 * byte when selected, grid lines and the closing lines of the last column and row, marker shapes,
 * where text starts and how title slices join, and what SetContent stores. GridCellPaintTest owns
 * the elements, markers, limitations and priorities that its scheme is built over. Tests change
 * m_elements or m_markers first, then build a cell with Cell or the constructor, then call Paint,
 * and expect that paint to show the change.
 */
#include "engine/dates.h"
#include "views/gridcell.h"
#include "views/kzlfontqt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

// Names each parameterised case after its `name` field, so that field must be a valid gtest name
// of letters, digits and underscores.
struct {
  template <class Info> std::string operator()(const Info& info) const { return info.param.name; }
} constexpr CaseName;

constexpr TColorRef kLineColor = Rgb(128, 128, 128); // "Calendar" text: calendar grid lines
constexpr TColorRef kListLineColor = Rgb(0, 0, 200); // "Dates list" text
constexpr TColorRef kOutsideFill = Rgb(200, 220, 240);
constexpr TColorRef kTitleFill = Rgb(220, 230, 240);
// A day flag that the marker and list tests pair with the public-holiday elements,
// KindElement(ekPublicHoliday, ...).
constexpr std::uint16_t kHoliday = 32;

QColor Pixel(const QImage& image, QPoint p)
{
  return image.pixelColor(p);
}

// Cells painted into images with a scheme of white cells and black text, so
// every colour in the picture has a known source.
class GridCellPaintTest : public ::testing::Test {
protected:
  // Every element gets the same font so text metrics are the same in every case. The calendar back
  // colour is the fill the ckOutside case expects, and kTitleFill is the fill the month-title case
  // expects.
  GridCellPaintTest()
  {
    for (TKzlFont& e : m_elements) {
      e.name = QStringLiteral("DejaVu Sans");
      e.size = 9;
    }
    m_elements[seCalendar].color = kLineColor;
    m_elements[seCalendar].backColor = kOutsideFill;
    m_elements[seDatesList].color = kListLineColor;
    m_elements[seMonthNames].backColor = kTitleFill;
  }

  // Builds a cell with no grid and no dates object, so it can only resolve colours from m_scheme.
  // The cell is returned by value and must be built after the element changes it should show.
  [[nodiscard]] TGridCell Cell(TCellKind kind, std::uint16_t flags, const QString& text = {})
  {
    TGridCell cell(nullptr, m_scheme, nullptr, kind);
    cell.SetContent(text, flags, nullptr, false, 0, nullptr, false);
    return cell;
  }

  // Paints slices of one image, each clipped to its own rectangle as the draw
  // grid does.
  struct TSlice {
    QRect rect;
    // Passed unchanged to Draw; the title test gives each slice its distance from the title's
    // start and toward its end, with -1 for a slice that reaches the end.
    int leftExtension = 0;
    int rightExtension = 0;
  };
  // The magenta fill marks any pixel Draw leaves untouched, so no expected scheme colour can match
  // it by chance.
  static QImage Paint(TGridCell& cell, QSize size, TGridDrawState state, int lineFlags,
                      const std::vector<TSlice>& slices = {}, bool drawFocus = true)
  {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    // With no slices, a single slice covers the whole image with both extensions 0.
    const std::vector<TSlice> all = slices.empty() ? std::vector<TSlice>{{QRect(QPoint(), size)}} : slices;
    for (const TSlice& s : all) {
      // save and restore keep one slice's clip from limiting the next slice's drawing.
      painter.save();
      painter.setClipRect(s.rect);
      cell.Draw(painter, s.rect, state, lineFlags, drawFocus, s.leftExtension, s.rightExtension);
      painter.restore();
    }
    return image;
  }

  // Sized to kSchemeElementCount so tests can index it with any scheme element constant.
  std::vector<TKzlFont> m_elements = std::vector<TKzlFont>(kSchemeElementCount);
  std::map<int, TMarker> m_markers;
  TLimitations m_limitations;
  TPriorities m_priorities;
  // Declared after the four members it takes, so those are constructed before the scheme is.
  TAppearanceScheme m_scheme{m_elements, m_markers, m_limitations, m_priorities};
};

// --- Background and the selected look ------------------------------------------------------

struct FillCase {
  const char* name;
  TCellKind kind;
  TColorRef fill; // of the element the cell resolves to (5 for a working day)
  TGridDrawState state;
  bool drawFocus;
  QColor expected;
};

class CellFillTest : public GridCellPaintTest, public ::testing::WithParamInterface<FillCase> {};

// Checks both the centre and a corner, so a fill smaller than the rectangle fails.
TEST_P(CellFillTest, SelectedCellsAreDarkenedBy32)
{
  const FillCase& c = GetParam();
  m_elements[seWorkingDays].backColor = c.fill;
  TGridCell cell = Cell(c.kind, kWorkingDayFlag);

  const QImage image = Paint(cell, QSize(12, 12), c.state, 0, {}, c.drawFocus);

  EXPECT_EQ(Pixel(image, QPoint(6, 6)), c.expected);
  EXPECT_EQ(Pixel(image, QPoint(0, 0)), c.expected) << "the whole rectangle is filled";
}

// The selected white day gives 255 - 32 = 223 on each byte. Rgb(64, 32, 16) gives 32, 0 and 0, so
// bytes at or below 32 clamp to zero. Without gdSelected, or with drawFocus false, the fill stays
// white. The outside cell keeps the calendar back colour (200, 220, 240) even when selected. The
// selected title ignores the working-day fill and darkens kTitleFill (220, 230, 240) to (188, 198,
// 208).
INSTANTIATE_TEST_SUITE_P(
    Darkening, CellFillTest,
    ::testing::Values(
        FillCase{"SelectedWhiteDay", ckDay, kWhite, gdSelected, true, QColor(223, 223, 223)},
        FillCase{"BytesBelow32BecomeZero", ckDay, Rgb(64, 32, 16), gdSelected, true, QColor(32, 0, 0)},
        FillCase{"UnselectedDay", ckDay, kWhite, 0, true, QColor(255, 255, 255)},
        FillCase{"SelectedWithoutFocusDrawing", ckDay, kWhite, gdSelected, false, QColor(255, 255, 255)},
        FillCase{"OutsideNeverDarkens", ckOutside, kWhite, gdSelected, true, QColor(200, 220, 240)},
        FillCase{"SelectedTitle", ckMonthTitle, kWhite, gdSelected, true, QColor(188, 198, 208)}),
    CaseName);

// A 40-point "W" in an 80-pixel cell gives enough black ink that the darkest grey shows what
// darkening did to the text colour.
TEST_F(GridCellPaintTest, BlackTextStaysBlackOnADarkenedCell)
{
  m_elements[seWorkingDays].size = 40;
  TGridCell cell = Cell(ckDay, kWorkingDayFlag, QStringLiteral("W"));

  const QImage image = Paint(cell, QSize(80, 80), gdSelected, 0);

  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      darkest = std::min(darkest, qGray(image.pixel(x, y)));
  EXPECT_EQ(darkest, 0) << "text bytes below 32 become 0, they do not wrap";
  // Pixel (1, 1) lies outside the glyph, so it shows the darkened white fill.
  EXPECT_EQ(Pixel(image, QPoint(1, 1)), QColor(223, 223, 223));
}

// The filler cell is selected, has text and gets every line flag, yet three points across it must
// all be the grid's background colour.
TEST_F(GridCellPaintTest, FillerCellTakesTheGridColourAndNothingElse)
{
  TDrawGrid grid;
  grid.SetBackgroundColor(QColor(10, 20, 30));
  TGridCell cell(&grid, m_scheme, nullptr, ckListFiller);
  cell.SetContent(QStringLiteral("text"), 0, nullptr, false, 0, nullptr, false);

  const QImage image = Paint(cell, QSize(30, 12), gdSelected, lfGridLines | lfLastColumn | lfLastRow);

  for (const QPoint p : {QPoint(0, 0), QPoint(15, 6), QPoint(29, 11)})
    EXPECT_EQ(Pixel(image, p), QColor(10, 20, 30)) << p.x() << "," << p.y();
}

// --- Grid lines -------------------------------------------------------------------------------

struct LineCase {
  const char* name;
  TCellKind kind;
  int lineFlags;
  int leftExtension;
  std::vector<QPoint> onLine;
  std::vector<QPoint> offLine;
};

class CellLinesTest : public GridCellPaintTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CellLinesTest, LinesOnTheLeftAndTopAndClosingTheArea)
{
  const LineCase& c = GetParam();
  TGridCell cell = Cell(c.kind, kWorkingDayFlag);
  // List-text cells draw lines in the dates-list text colour; every other kind here uses the
  // calendar text colour.
  const QColor line = ToQColor(c.kind == ckListText ? kListLineColor : kLineColor);

  // A single slice over the whole 10x10 image, with the case's left extension and right extension
  // 0.
  const QImage image = Paint(cell, QSize(10, 10), 0, c.lineFlags, {{QRect(0, 0, 10, 10), c.leftExtension}});

  for (const QPoint p : c.onLine)
    EXPECT_EQ(Pixel(image, p), line) << p.x() << "," << p.y();
  for (const QPoint p : c.offLine)
    EXPECT_NE(Pixel(image, p), line) << p.x() << "," << p.y();
}

// An inner cell draws lines only along column 0 and row 0, leaving its right column 9 and bottom
// row 9 to the neighbouring cells. lfLastColumn and lfLastRow add lines at column 9 and row 9, but
// only together with lfGridLines. A title slice with left extension 24 keeps its top line but has
// no left line.
INSTANTIATE_TEST_SUITE_P(
    Lines, CellLinesTest,
    ::testing::Values(
        LineCase{"InnerCell",
                 ckDay,
                 lfGridLines,
                 0,
                 {{0, 0}, {0, 5}, {0, 9}, {5, 0}, {9, 0}},
                 {{9, 5}, {5, 9}, {1, 1}}},
        LineCase{"LastColumnAndRow",
                 ckDay,
                 lfGridLines | lfLastColumn | lfLastRow,
                 0,
                 {{0, 5}, {5, 0}, {9, 0}, {9, 5}, {9, 9}, {5, 9}, {0, 9}},
                 {{1, 1}, {8, 8}}},
        LineCase{"NoLinesWithoutTheFlag", ckDay, lfLastColumn | lfLastRow, 0, {}, {{0, 0}, {9, 9}}},
        LineCase{"TitleContinuationHasNoLeftLine",
                 ckMonthTitle,
                 lfGridLines,
                 24,
                 {{0, 0}, {5, 0}, {9, 0}},
                 {{0, 1}, {0, 5}, {0, 9}}},
        LineCase{"ListCellsUseTheDatesListColour", ckListText, lfGridLines, 0, {{0, 5}, {5, 0}}, {{5, 5}}}),
    CaseName);

// --- Markers --------------------------------------------------------------------------------

struct MarkerPaintCase {
  const char* name;
  TMarkerKind type;
  QSize size;
  int lineFlags;
  TGridDrawState state;
  std::vector<QPoint> marked;
  std::vector<QPoint> unmarked;
  QColor expectedColor;
};

class CellMarkerTest : public GridCellPaintTest, public ::testing::WithParamInterface<MarkerPaintCase> {};

// The marker and a white back colour are set on the calendar public-holiday element, and the
// kHoliday flag makes the cell use it.
TEST_P(CellMarkerTest, MarkerShapes)
{
  const MarkerPaintCase& c = GetParam();
  m_markers[KindElement(ekPublicHoliday, euCalendar)] = TMarker{c.type, Rgb(64, 64, 64)};
  m_elements[KindElement(ekPublicHoliday, euCalendar)].backColor = kWhite;
  TGridCell cell = Cell(ckDay, kWorkingDayFlag | kHoliday);

  const QImage image = Paint(cell, c.size, c.state, c.lineFlags);

  for (const QPoint p : c.marked)
    EXPECT_EQ(Pixel(image, p), c.expectedColor) << p.x() << "," << p.y();
  for (const QPoint p : c.unmarked)
    EXPECT_NE(Pixel(image, p), c.expectedColor) << p.x() << "," << p.y();
}

const QColor kMarkerGrey(64, 64, 64);

// In the checked corner points, the marked pixels satisfy x + y <= h / 3. For h = 12 that limit is
// 4, so (2, 2) is marked and (3, 3) is not. The frame with grid lines sits one pixel inside the
// left and top lines, at column 1 and row 1, but stays on column 9 and row 9 because no closing
// lines are drawn. The thick frame is two pixels deep on each side. A selected frame darkens 64 to
// 32.
INSTANTIATE_TEST_SUITE_P(Shapes, CellMarkerTest,
                         ::testing::Values(
                             // Three pixels high: legs of h / 3 = 1 pixel.
                             MarkerPaintCase{"LeftCornerOnThreePixels",
                                             mkLeftCorner,
                                             QSize(10, 3),
                                             0,
                                             0,
                                             {{0, 0}, {1, 0}, {0, 1}},
                                             {{2, 0}, {1, 1}, {0, 2}},
                                             kMarkerGrey},
                             MarkerPaintCase{"RightCornerOnThreePixels",
                                             mkRightCorner,
                                             QSize(10, 3),
                                             0,
                                             0,
                                             {{9, 0}, {8, 0}, {9, 1}},
                                             {{7, 0}, {8, 1}, {9, 2}},
                                             kMarkerGrey},
                             MarkerPaintCase{"LeftCornerOfTwelvePixels",
                                             mkLeftCorner,
                                             QSize(20, 12),
                                             0,
                                             0,
                                             {{0, 0}, {4, 0}, {0, 4}, {2, 2}},
                                             {{5, 0}, {0, 5}, {3, 3}},
                                             kMarkerGrey},
                             // Inside the grid lines.
                             MarkerPaintCase{"FrameInsideLines",
                                             mkFrame,
                                             QSize(10, 10),
                                             lfGridLines,
                                             0,
                                             {{1, 1}, {1, 5}, {9, 5}, {5, 9}, {5, 1}},
                                             {{0, 5}, {2, 5}, {5, 8}},
                                             kMarkerGrey},
                             MarkerPaintCase{"ThickFrame",
                                             mkThickFrame,
                                             QSize(10, 10),
                                             0,
                                             0,
                                             {{0, 5}, {1, 5}, {8, 5}, {9, 5}, {5, 1}},
                                             {{2, 5}, {7, 5}, {5, 2}},
                                             kMarkerGrey},
                             MarkerPaintCase{"SelectedMarkerDarkens",
                                             mkFrame,
                                             QSize(10, 10),
                                             0,
                                             gdSelected,
                                             {{0, 0}, {9, 9}},
                                             {{5, 5}},
                                             QColor(32, 32, 32)}),
                         CaseName);

// --- Text placement -------------------------------------------------------------------------

// The leftmost column holding text ink, or -1.
int LeftmostInk(const QImage& image, const QColor& background)
{
  // Scans column by column, so the first non-background pixel found lies in the leftmost inked
  // column.
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (Pixel(image, QPoint(x, y)) != background)
        return x;
  return -1;
}

TEST_F(GridCellPaintTest, CentreAlignmentIgnoresTheIndentLeftAlignmentMovesByIt)
{
  // Each call changes the working-day element and builds a new cell, so every image uses the new
  // alignment and indent.
  const auto paint = [&](std::uint8_t align, int indent) {
    m_elements[seWorkingDays].hAlign = align;
    m_elements[seWorkingDays].hIndent = indent;
    TGridCell cell = Cell(ckDay, kWorkingDayFlag, QStringLiteral("I"));
    return Paint(cell, QSize(60, 20), 0, 0);
  };

  // Centred text must give identical images whatever the indent.
  EXPECT_EQ(paint(haCenter, 0), paint(haCenter, 12));
  const int left0 = LeftmostInk(paint(haLeft, 0), Qt::white);
  const int left12 = LeftmostInk(paint(haLeft, 12), Qt::white);
  ASSERT_GE(left0, 0);
  // Left alignment moves the first ink right by exactly the indent, and right alignment moves it
  // left by the same 12 pixels.
  EXPECT_EQ(left12 - left0, 12);
  const int right0 = LeftmostInk(paint(haRight, 0), Qt::white);
  const int right12 = LeftmostInk(paint(haRight, 12), Qt::white);
  EXPECT_EQ(right0 - right12, 12);
}

TEST_F(GridCellPaintTest, TitleSlicesPaintTheSameTextAsOneCell)
{
  m_elements[seMonthNames].size = 12;
  TGridCell cell = Cell(ckMonthTitle, 0, QStringLiteral("September"));
  const QSize size(90, 20);

  // Three 30-pixel columns, each painting its slice of the title.
  const QImage sliced =
      Paint(cell, size, 0, lfGridLines,
            {{QRect(0, 0, 30, 20), 0, 59}, {QRect(30, 0, 30, 20), 30, 29}, {QRect(60, 0, 30, 20), 60, -1}});
  // The same title painted as a single slice covering all 90 pixels; the three slices together
  // must reproduce it pixel for pixel.
  const QImage whole = Paint(cell, size, 0, lfGridLines, {{QRect(0, 0, 90, 20), 0, -1}});

  EXPECT_EQ(sliced, whole);
  // Copying from (1, 1) leaves out the left and top grid lines, so only text ink can differ from
  // the title fill.
  EXPECT_GE(LeftmostInk(whole.copy(1, 1, 89, 19), ToQColor(kTitleFill)), 0) << "the title has text";
}

struct PlaceCase {
  const char* name;
  int lo, hi, align, size, indent;
  int expected;
};

class PlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, StartOfText)
{
  const PlaceCase& c = GetParam();
  EXPECT_EQ(TGridCell::Place(c.lo, c.hi, c.align, c.size, c.indent), c.expected);
}

// Left: 10 + 3 + 1 = 14. Right: 50 - 8 - 3 + 1 = 40. Centre: 10 + (40 - 8) / 2 = 26, with the
// indent unused. Text wider than the range gives a negative start, -2 for 0..4 and size 10.
// Alignment 3 returns 0.
INSTANTIATE_TEST_SUITE_P(Alignments, PlaceTest,
                         ::testing::Values(PlaceCase{"LeftAddsOnePixelBeyondTheIndent", 10, 50, 0, 8, 3, 14},
                                           PlaceCase{"RightAddsOnePixelBeyondTheIndent", 10, 50, 1, 8, 3, 40},
                                           PlaceCase{"CentreIgnoresTheIndent", 10, 50, 2, 8, 3, 26},
                                           PlaceCase{"CentreRoundsTowardsZero", 0, 4, 2, 10, 0, -2},
                                           PlaceCase{"UnknownAlignment", 10, 50, 3, 8, 3, 0}),
                         CaseName);

// --- Content ----------------------------------------------------------------------------------

TEST_F(GridCellPaintTest, PluginLookIsKeptOnlyForPluginDates)
{
  TKzlFont plugin;
  plugin.name = QStringLiteral("plugin");
  TGridCell cell(nullptr, m_scheme, nullptr, ckDay);

  // Without kPluginDayFlag the plugin look passed in is not kept.
  cell.SetContent({}, kWorkingDayFlag, nullptr, false, 1, &plugin, true);
  EXPECT_EQ(cell.PluginAppearance(), nullptr);

  cell.SetContent({}, kWorkingDayFlag | kPluginDayFlag, nullptr, false, 1, &plugin, true);
  ASSERT_NE(cell.PluginAppearance(), nullptr);
  EXPECT_EQ(*cell.PluginAppearance(), plugin);
  // Changing the caller's font after SetContent must not reach the cell.
  plugin.name = QStringLiteral("changed");
  EXPECT_EQ(cell.PluginAppearance()->name, QStringLiteral("plugin")) << "the cell keeps its own copy";
}

TEST_F(GridCellPaintTest, ListDateIsWrittenByTheDatesListTemplate)
{
  TDates dates;
  dates.Settings().texts.dateEventsList = QStringLiteral("%D.%M.%Y");
  TGridCell cell(nullptr, m_scheme, &dates, ckListDate);
  const TDateTime date = EncodeDate(2024, 2, 29);

  // For ckListDate the text argument is replaced by the date written through the template. The
  // returned width is the advance of that text in the public-holiday list-date font.
  const int width = cell.SetContent(QStringLiteral("x"), kHoliday, nullptr, true, date, nullptr, false);
  EXPECT_EQ(cell.Text(), QStringLiteral("29.02.2024"));
  EXPECT_EQ(width, QFontMetrics(ToQFont(m_elements[KindElement(ekPublicHoliday, euListDate)]))
                       .horizontalAdvance(cell.Text()));

  // A changed template shows at the next paint.
  dates.Settings().texts.dateEventsList = QStringLiteral("%Y-%M-%D");
  (void)Paint(cell, QSize(80, 16), 0, 0);
  // The template is read again at paint time, so a settings change rewrites the text without
  // another SetContent call.
  EXPECT_EQ(cell.Text(), QStringLiteral("2024-02-29"));

  TGridCell text(nullptr, m_scheme, &dates, ckListText);
  // A list-text cell keeps the given text and returns width 0.
  EXPECT_EQ(text.SetContent(QStringLiteral("Holiday"), kHoliday, nullptr, true, date, nullptr, false), 0);
  EXPECT_EQ(text.Text(), QStringLiteral("Holiday"));
}

TEST(KzlFontQt, SystemColoursComeFromThePaletteAndDarkenAsShown)
{
  // Per this test, this colour reference resolves to the active palette's Base colour instead of a
  // literal RGB value.
  constexpr TColorRef kSystemWindow = 0x80000005;
  const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
  EXPECT_EQ(ToQColor(kSystemWindow), window);
  // A selected system colour is darkened from its palette value, like any other colour; unselected
  // RGB colours pass through unchanged.
  EXPECT_EQ(CellColor(kSystemWindow, true), Darkened(window));
  EXPECT_EQ(CellColor(Rgb(1, 2, 3), false), QColor(1, 2, 3));
}

} // namespace
} // namespace orv
