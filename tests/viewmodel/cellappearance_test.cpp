#include "views/model/cellappearance.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orv {
namespace {

// Every element of the test scheme carries its own index in the name, the text
// colour and the background (1000 + index), so a resolved look says where each
// part came from.
std::vector<TKzlFont> NumberedElements()
{
  std::vector<TKzlFont> elements(kSchemeElementCount);
  for (int i = 0; i < kSchemeElementCount; ++i) {
    auto& e = elements[static_cast<std::size_t>(i)];
    e.name = QString::number(i);
    e.color = static_cast<TColorRef>(i);
    e.backColor = static_cast<TColorRef>(1000 + i);
  }
  return elements;
}

int FontElement(const TKzlFont& look)
{
  return look.name.toInt();
}
int BackgroundElement(const TKzlFont& look)
{
  return static_cast<int>(look.backColor) - 1000;
}

// A priority list written as the settings store it, '-' for an unset place.
template <std::size_t N> std::array<int, N> List(std::string_view digits)
{
  std::array<int, N> list{};
  for (std::size_t i = 0; i < N; ++i)
    list[i] = digits.at(i) == '-' ? -1 : digits.at(i) - '0';
  return list;
}

// Test names of parameterised cases.
struct {
  template <class Info> std::string operator()(const Info& param) const { return param.param.name; }
} constexpr CaseName;

constexpr std::uint16_t kToday = 16;
constexpr std::uint16_t kHoliday = 32;
constexpr std::uint16_t kReligious = 64;
constexpr std::uint16_t kOther = 128;
constexpr std::uint16_t kPersonal = 256;

class CellAppearanceTest : public ::testing::Test {
protected:
  [[nodiscard]] TKzlFont Resolve(TCellLookKey key, TMarkerMap* markers = nullptr) const
  {
    return m_scheme.ResolveAppearance(key, markers);
  }
  [[nodiscard]] TKzlFont Day(std::uint16_t flags, TMarkerMap* markers = nullptr) const
  {
    return Resolve({.kind = ckDay, .dayFlags = flags}, markers);
  }

  std::vector<TKzlFont> m_elements = NumberedElements();
  std::map<int, TMarker> m_markers;
  TLimitations m_limitations;
  TPriorities m_priorities;
  TAppearanceScheme m_scheme{m_elements, m_markers, m_limitations, m_priorities};
};

// --- Day cells: font and background by the two calendar lists ------------------------

struct DayLookCase {
  const char* name;
  const char* fontList;       // 10 digits, '-' for an unset place
  const char* backgroundList; // 10 digits
  std::uint16_t flags;
  int fontElement;
  int backgroundElement;
};

class DayLookTest : public CellAppearanceTest, public ::testing::WithParamInterface<DayLookCase> {};

TEST_P(DayLookTest, FontAndBackgroundComeFromTheFirstApplyingEntries)
{
  const DayLookCase& c = GetParam();
  m_priorities.calendarFont = List<10>(c.fontList);
  m_priorities.calendarBackground = List<10>(c.backgroundList);

  const TKzlFont look = Day(c.flags);

  EXPECT_EQ(FontElement(look), c.fontElement);
  EXPECT_EQ(static_cast<int>(look.color), c.fontElement) << "the whole look is copied, colour included";
  EXPECT_EQ(BackgroundElement(look), c.backgroundElement);
}

INSTANTIATE_TEST_SUITE_P(
    Priorities, DayLookTest,
    ::testing::Values(
        DayLookCase{"PlainWorkingDay", "0123456789", "0123456789", kWorkingDayFlag, 5, 5},
        DayLookCase{"PlainDayOff", "0123456789", "0123456789", kDayOffFlag, 6, 6},
        // A public holiday on a weekend shows the holiday's calendar element, not "Weekends".
        DayLookCase{"HolidayOnWeekendDefaultLists", "0123456789", "0123456789", kDayOffFlag | kHoliday, 15,
                    15},
        // Entry 9 first in the font list: every day off looks like a weekend in its
        // font, the background list still gives the holiday's fill.
        DayLookCase{"DayOffFirstInFontList", "9012345678", "0123456789", kDayOffFlag | kHoliday, 6, 15},
        // Holiday font on the weekend background.
        DayLookCase{"HolidayFontWeekendBackground", "1023456789", "9012345678", kDayOffFlag | kHoliday, 15,
                    6},
        DayLookCase{"TodayBeatsHoliday", "0123456789", "0123456789", kWorkingDayFlag | kHoliday | kToday, 11,
                    11},
        DayLookCase{"LaterKindFirstInList", "4123056789", "0123456789",
                    kWorkingDayFlag | kHoliday | kPersonal, 27, 15},
        // Places a short stored string left unset name no entry.
        DayLookCase{"UnsetPlacesAreSkipped", "--------9-", "--1-------", kDayOffFlag | kHoliday, 6, 15}),
    CaseName);

TEST_F(CellAppearanceTest, FormattingSwitchedOffLeavesTheDayTypeLookButKeepsTheMarker)
{
  m_limitations.format.reset(ekPublicHoliday);
  m_markers[15] = TMarker{mkLeftCorner, Rgb(1, 2, 3)};
  TMarkerMap markers;

  const TKzlFont onWeekend = Day(kDayOffFlag | kHoliday, &markers);
  EXPECT_EQ(FontElement(onWeekend), 6);
  EXPECT_EQ(BackgroundElement(onWeekend), 6);
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(markers.at(mkLeftCorner), (TMarker{mkLeftCorner, Rgb(1, 2, 3)}));

  const TKzlFont onWorkingDay = Day(kWorkingDayFlag | kHoliday);
  EXPECT_EQ(FontElement(onWorkingDay), 5);
}

TEST_F(CellAppearanceTest, PluginDateUsesItsOwnLookOnlyWhenValid)
{
  TKzlFont plugin = m_elements[0];
  plugin.name = QStringLiteral("plugin");
  plugin.backColor = Rgb(9, 9, 9);
  m_priorities.calendarFont = List<10>("7012345689");
  m_priorities.calendarBackground = List<10>("7012345689");
  m_markers[39] = TMarker{mkFrame, kBlack}; // an element without markers: never drawn
  TMarkerMap markers;

  const TKzlFont withLook = Resolve({.kind = ckDay,
                                     .dayFlags = kWorkingDayFlag | kPluginDayFlag,
                                     .pluginAppearance = &plugin,
                                     .pluginAppearanceValid = true},
                                    &markers);
  EXPECT_EQ(withLook, plugin);
  EXPECT_TRUE(markers.empty());

  // Without a usable look the plug-in entry falls through to the working day.
  const TKzlFont notValid = Resolve({.kind = ckDay,
                                     .dayFlags = kWorkingDayFlag | kPluginDayFlag,
                                     .pluginAppearance = &plugin,
                                     .pluginAppearanceValid = false});
  EXPECT_EQ(FontElement(notValid), 5);
  EXPECT_EQ(BackgroundElement(notValid), 5);
  const TKzlFont absent =
      Resolve({.kind = ckDay, .dayFlags = kWorkingDayFlag | kPluginDayFlag, .pluginAppearanceValid = true});
  EXPECT_EQ(FontElement(absent), 5);
}

// --- Markers: one per type, the earliest kind of the common list wins -------------------

struct MarkerCase {
  const char* name;
  const char* commonList; // 8 digits
  std::uint16_t flags;
  std::uint8_t markerSwitchesOff; // bits by kind
  TMarkerMap expected;
};

class MarkerTest : public CellAppearanceTest, public ::testing::WithParamInterface<MarkerCase> {
protected:
  void SetUp() override
  {
    m_markers[15] = TMarker{mkFrame, Rgb(1, 0, 0)};      // public holidays
    m_markers[23] = TMarker{mkLeftCorner, Rgb(3, 0, 0)}; // other dates
    m_markers[27] = TMarker{mkFrame, Rgb(4, 0, 0)};      // personal events
  }
};

TEST_P(MarkerTest, MarkersCombineByType)
{
  const MarkerCase& c = GetParam();
  m_priorities.common = List<8>(c.commonList);
  m_limitations.marker &= ~std::bitset<8>(c.markerSwitchesOff);
  TMarkerMap markers{{mkRightCorner, TMarker{mkRightCorner, kWhite}}}; // stale content goes

  (void)Day(static_cast<std::uint16_t>(kWorkingDayFlag | c.flags), &markers);

  EXPECT_EQ(markers, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Common, MarkerTest,
                         ::testing::Values(MarkerCase{"TwoFramesAndACorner",
                                                      "01234567",
                                                      kHoliday | kOther | kPersonal,
                                                      0,
                                                      {{mkFrame, {mkFrame, Rgb(1, 0, 0)}},
                                                       {mkLeftCorner, {mkLeftCorner, Rgb(3, 0, 0)}}}},
                                           MarkerCase{"PersonalFirstInCommonList",
                                                      "40123567",
                                                      kHoliday | kOther | kPersonal,
                                                      0,
                                                      {{mkFrame, {mkFrame, Rgb(4, 0, 0)}},
                                                       {mkLeftCorner, {mkLeftCorner, Rgb(3, 0, 0)}}}},
                                           MarkerCase{"MarkerSwitchOffPassesTheTypeOn",
                                                      "01234567",
                                                      kHoliday | kPersonal,
                                                      1u << ekPublicHoliday,
                                                      {{mkFrame, {mkFrame, Rgb(4, 0, 0)}}}},
                                           MarkerCase{"KindNotOnTheDate", "01234567", kReligious, 0, {}}),
                         CaseName);

// --- Other cell kinds ----------------------------------------------------------------

struct KindCase {
  const char* name;
  TCellKind kind;
  std::uint16_t flags;
  int element;
};

class KindLookTest : public CellAppearanceTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindLookTest, ElementByKind)
{
  const KindCase& c = GetParam();
  TMarkerMap markers;
  m_markers[15] = TMarker{mkFrame, kBlack};

  const TKzlFont look = Resolve({.kind = c.kind, .dayFlags = c.flags}, &markers);

  EXPECT_EQ(FontElement(look), c.element);
  EXPECT_EQ(BackgroundElement(look), c.element);
  EXPECT_TRUE(markers.empty()) << "only day cells carry markers";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindLookTest,
    ::testing::Values(KindCase{"HeaderWithoutDayType", ckWeekdayHeader, 0, 2},
                      KindCase{"HeaderWorkingDay", ckWeekdayHeader, kWorkingDayFlag, 2},
                      KindCase{"HeaderWeekend", ckWeekdayHeader, kDayOffFlag, 3},
                      KindCase{"WeekNumber", ckWeekNumber, kHoliday, 4}, KindCase{"Corner", ckCorner, 0, 4},
                      KindCase{"Title", ckMonthTitle, kHoliday, 1},
                      KindCase{"Outside", ckOutside, kHoliday, 7},
                      KindCase{"ListDateOfHoliday", ckListDate, kHoliday, 13},
                      KindCase{"ListTextOfNote", ckListText, 512, 30},
                      KindCase{"ListDateOfMovedWorkingDay", ckListDate, kWorkingDayFlag, 25},
                      KindCase{"ListTextOfMovedDayOff", ckListText, kDayOffFlag, 26},
                      // A row carries one kind bit; anything else keeps the starting look.
                      KindCase{"ListDateOfMixedFlags", ckListDate, kHoliday | kReligious, 2}),
    CaseName);

TEST_F(CellAppearanceTest, ListCellOfPluginDateTakesThePluginLook)
{
  TKzlFont plugin = m_elements[0];
  plugin.name = QStringLiteral("plugin");

  EXPECT_EQ(Resolve({.kind = ckListText, .dayFlags = kPluginDayFlag, .pluginAppearance = &plugin}), plugin);
  EXPECT_EQ(FontElement(Resolve({.kind = ckListText, .dayFlags = kPluginDayFlag})), 38);
}

TEST_F(CellAppearanceTest, SchemeChangesShowAtTheNextResolution)
{
  EXPECT_EQ(FontElement(Day(kDayOffFlag | kHoliday)), 15);
  m_elements[15].name = QStringLiteral("99");
  EXPECT_EQ(FontElement(Day(kDayOffFlag | kHoliday)), 99);
}

} // namespace
} // namespace orv
