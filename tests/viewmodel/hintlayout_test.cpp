#include "views/model/hintlayout.h"

#include "engine/eventkinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace orv {
namespace {

struct {
  template <class Info> std::string operator()(const Info& info) const { return info.param.name; }
} constexpr CaseName;

// A monospaced measure: 10 pixels a character (a space included), 12 a line;
// a look of size 20 doubles both, so looks of different sizes can be told apart.
int Scale(const TKzlFont& look)
{
  return look.size == 20 ? 2 : 1;
}
const THintMeasure kMeasure{
    [](const TKzlFont& look, QStringView s) { return 10 * Scale(look) * static_cast<int>(s.size()); },
    [](const TKzlFont& look, QStringView) { return 12 * Scale(look); }};
const TTextWidth kWidth = [](QStringView s) { return 10 * static_cast<int>(s.size()); };

// --- WrapCount -------------------------------------------------------------------------------

struct WrapCase {
  const char* name;
  const char16_t* text;
  int limit;
  TWrapCount expected;
};

class WrapCountTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapCountTest, GreedyWordsWithinTheLimit)
{
  const WrapCase& c = GetParam();
  EXPECT_EQ(WrapCount(QStringView(c.text), c.limit, kWidth), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WrapCountTest,
    ::testing::Values(WrapCase{"OneLine", u"ab cd", 100, {1, 52}},
                      WrapCase{"ExactFitStaysOnTheLine", u"ab cd", 50, {1, 52}},
                      WrapCase{"OnePixelShortBreaks", u"ab cd", 49, {2, 22}},
                      WrapCase{"ThreeLines", u"aaa bbb ccc", 30, {3, 32}},
                      WrapCase{"TwoWordsPerLine", u"aa bb cc dd", 50, {2, 52}},
                      WrapCase{"OverWideWordWidensTheLimit", u"a verylongword b", 50, {3, 122}},
                      WrapCase{"WideWordLetsShortWordsJoin", u"a b verylongword", 50, {2, 122}},
                      WrapCase{"EmptyTextIsOneLine", u"", 50, {1, 2}}),
    CaseName);

TEST(WrapTextTest, LinesKeepTheirWords)
{
  const TWrappedText wrapped = WrapText(u"aa bb cc dd", 50, kWidth);
  EXPECT_EQ(wrapped.lines, (QStringList{QStringLiteral("aa bb"), QStringLiteral("cc dd")}));
}

// --- Looks ---------------------------------------------------------------------------------------

TEST(TooltipElementTest, NinePlusFourKindsPlusThree)
{
  EXPECT_EQ(TooltipElementOfKind(16), 12);
  EXPECT_EQ(TooltipElementOfKind(32), 16);
  EXPECT_EQ(TooltipElementOfKind(256), 28);
  EXPECT_EQ(TooltipElementOfKind(2048), 40);
  EXPECT_EQ(TooltipElementOfKind(1), -1);
  EXPECT_EQ(TooltipElementOfKind(48), -1);
}

TEST(EventLookTest, PluginLookMovedDaysAndKinds)
{
  std::vector<TKzlFont> elements(kSchemeElementCount);
  for (int i = 0; i < kSchemeElementCount; ++i)
    elements[static_cast<std::size_t>(i)].size = 100 + i;
  TEventRecord holiday;
  holiday.dayType = 32;
  EXPECT_EQ(EventLook(holiday, elements).size, 116);

  TEventRecord moved;
  moved.dayType = 2;
  EXPECT_EQ(EventLook(moved, elements).size, 128) << "the personal events' tooltip";

  TEventRecord plugin;
  plugin.dayType = 2048;
  plugin.mode = emList | emCalendar;
  EXPECT_EQ(EventLook(plugin, elements).size, 140) << "no look of its own";
  TKzlFont own;
  own.size = 7;
  plugin.calendarLook = std::make_shared<TKzlFont>(own);
  EXPECT_EQ(EventLook(plugin, elements).size, 7);
  plugin.mode = emList;
  EXPECT_EQ(EventLook(plugin, elements).size, 140) << "not asked to be shown in the calendar";
}

// --- Day hint size and bands ----------------------------------------------------------------------

TKzlFont Look(std::uint8_t align, int indent, int size = 9)
{
  TKzlFont f;
  f.hAlign = align;
  f.hIndent = indent;
  f.size = size;
  return f;
}

TEST(LayoutDayHintTest, ThreeBandsStackedInOrder)
{
  const TKzlFont a = Look(haLeft, 4);
  const TKzlFont b = Look(haCenter, 30, 20);
  const TKzlFont c = Look(haRight, 8);
  const TDayHintLayout layout = LayoutDayHint(
      {&a, &b, &c}, {QStringLiteral("abc"), QStringLiteral("de"), QStringLiteral("f g")}, 200, kMeasure);

  ASSERT_EQ(layout.bands.size(), 3u);
  // Widest line: "de" at 20 px a character = 40 + 2; I = 8 (centre's indent ignored).
  EXPECT_EQ(layout.size, QSize(42 + 8 + 4, 12 + 24 + 12 - 2));
  EXPECT_EQ(layout.bands[0].rect, QRect(QPoint(4, 0), QPoint(54 - 2 - 1, 11)));
  EXPECT_EQ(layout.bands[1].rect, QRect(QPoint(0, 12), QPoint(54 - 2 - 1, 35)));
  EXPECT_EQ(layout.bands[2].rect, QRect(QPoint(0, 36), QPoint(54 - 8 - 2 - 1, 47)));
}

TEST(LayoutDayHintTest, OverWideWordWidensTheHint)
{
  const TKzlFont a = Look(haLeft, 0);
  const TDayHintLayout layout =
      LayoutDayHint({&a}, {QStringLiteral("Supercalifragilistic day")}, 100, kMeasure);
  ASSERT_EQ(layout.bands.size(), 1u);
  EXPECT_EQ(layout.bands[0].text.lines,
            (QStringList{QStringLiteral("Supercalifragilistic"), QStringLiteral("day")}));
  EXPECT_EQ(layout.size.width(), 200 + 2 + 4) << "the word is not broken";
}

TEST(LayoutDayHintTest, SmallerIndentWrapsWiderToLineUp)
{
  const TKzlFont a = Look(haLeft, 20);
  const TKzlFont b = Look(haLeft, 0);
  // b wraps at 50 + (20 - 0): "aaa bbb" (70 px) fits on one line.
  const TDayHintLayout layout =
      LayoutDayHint({&a, &b}, {QStringLiteral("x"), QStringLiteral("aaa bbb")}, 50, kMeasure);
  EXPECT_EQ(layout.bands[1].text.LineCount(), 1);
}

// --- List-cell hint -----------------------------------------------------------------------------------

struct ListHintCase {
  const char* name;
  std::uint8_t align;
  int indent;
  const char16_t* text;
  int cellWidth;
  QSize size;
  QRect textRect;
};

class LayoutListHintTest : public ::testing::TestWithParam<ListHintCase> {};

TEST_P(LayoutListHintTest, SizeAndTextPlace)
{
  const ListHintCase& c = GetParam();
  const TListHintLayout layout =
      LayoutListHint(Look(c.align, c.indent), QStringView(c.text), c.cellWidth, kMeasure);
  EXPECT_EQ(layout.size, c.size);
  EXPECT_EQ(layout.textRect, c.textRect);
}

INSTANTIATE_TEST_SUITE_P(Cells, LayoutListHintTest,
                         ::testing::Values(
                             // "aaaa bbbb" is 90 px; at 60 it wraps into two lines of 40 (widest 42).
                             ListHintCase{"WrappedLeft", haLeft, 5, u"aaaa bbbb", 60, QSize(62, 24),
                                          QRect(QPoint(5, 0), QPoint(61, 23))},
                             ListHintCase{"IndentLimitedByTheWidestLine", haLeft, 30, u"aaaa bbbb", 60,
                                          QSize(62, 24), QRect(QPoint(18, 0), QPoint(61, 23))},
                             ListHintCase{"RightAligned", haRight, 5, u"aaaa bbbb", 60, QSize(62, 24),
                                          QRect(QPoint(0, 0), QPoint(56, 23))},
                             ListHintCase{"WordWiderThanTheCell", haLeft, 5, u"aaaaaaaa", 60, QSize(84, 12),
                                          QRect(QPoint(0, 0), QPoint(83, 11))}),
                         CaseName);

// --- Placement, wrapping width and display time -----------------------------------------------------

struct PlacementCase {
  const char* name;
  QRect screen;
  QPoint pointer;
  QSize size;
  int cursorHeight;
  QPoint expected;
};

class PlaceHintTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceHintTest, BelowRightOfThePointerAndOnTheScreen)
{
  const PlacementCase& c = GetParam();
  EXPECT_EQ(PlaceHintNearPointer(c.pointer, c.size, c.screen, c.cursorHeight), c.expected);
}

// Expected values: 2 pixels right of the pointer and a pointer's height below it;
// flipped, a hint ends 2 pixels left of the pointer (x - 2 - width) or 8 pixels
// above it (y - 8 - height).
const QRect kScreen(0, 0, 800, 600);
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceHintTest,
    ::testing::Values(
        PlacementCase{"RoomBelowRight", kScreen, {100, 100}, {50, 30}, 16, {102, 116}},
        PlacementCase{"LargerPointerShape", kScreen, {100, 100}, {50, 30}, 32, {102, 132}},
        PlacementCase{"ExactFitAtTheRightEdge", kScreen, {748, 100}, {50, 30}, 16, {750, 116}},
        PlacementCase{"PastTheRightEdgeGoesLeft", kScreen, {749, 100}, {50, 30}, 16, {697, 116}},
        PlacementCase{"PastTheBottomGoesAbove", kScreen, {100, 590}, {50, 30}, 16, {102, 552}},
        PlacementCase{"BottomRightCorner", kScreen, {790, 590}, {50, 30}, 16, {738, 552}},
        PlacementCase{
            "SecondScreenToTheRight", QRect(800, 0, 1024, 768), {1800, 100}, {50, 30}, 16, {1748, 116}},
        PlacementCase{"WiderThanTheScreenStartsAtItsLeft", kScreen, {100, 100}, {900, 30}, 16, {0, 116}},
        PlacementCase{"NoRoomAboveEitherStaysOnTheScreen", kScreen, {100, 20}, {50, 590}, 16, {102, 0}}),
    CaseName);

TEST(DayHintWrapWidthTest, SettingKeptWithin100And1500)
{
  const std::pair<int, int> cases[] = {{0, 100},   {99, 100},    {100, 100},
                                       {384, 384}, {1500, 1500}, {1501, 1500}};
  for (const auto& [setting, expected] : cases)
    EXPECT_EQ(DayHintWrapWidth(setting), expected) << "setting " << setting;
}

TEST(HintDisplayTimeTest, TenSecondsAndMoreForLongTexts)
{
  const std::pair<qsizetype, int> cases[] = {{0, 10000}, {100, 10000}, {101, 10040}, {250, 16000}};
  for (const auto& [characters, expected] : cases)
    EXPECT_EQ(HintDisplayTime(characters), expected) << characters << " characters";
}

// --- Trigger
// ------------------------------------------------------------------------------------------------

TEST(HintTriggerTest, HoveringAlwaysEnabled)
{
  THintTrigger trigger(0);
  EXPECT_TRUE(trigger.Enabled());
  EXPECT_TRUE(trigger.EnterCell());
  EXPECT_TRUE(trigger.LeftPress()) << "a click shows the hint at once, without the hovering pause";
  EXPECT_TRUE(trigger.Enabled());
}

TEST(HintTriggerTest, ClickingEnablesUntilTheNextCell)
{
  THintTrigger trigger(1);
  EXPECT_FALSE(trigger.Enabled()) << "resting on a day shows nothing";
  EXPECT_FALSE(trigger.EnterCell());
  EXPECT_TRUE(trigger.LeftPress()) << "a click shows the hint at once";
  EXPECT_TRUE(trigger.Enabled());
  EXPECT_FALSE(trigger.EnterCell()) << "moving to another cell disables it again";
}

} // namespace
} // namespace orv
