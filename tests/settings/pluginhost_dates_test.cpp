// Plug-in dates (kind 7) and cell looks as the engine and the month grid ask for
// them, including plug-ins that answer with faulty records.

#include "engine/eventkinds.h"
#include "settings/plugin_fixture.h"

namespace orv::test {
namespace {

using PluginDates = PluginTreeTest;

const TDateTime kThirteenth = EncodeDate(2025, 3, 13); // a Thursday
const TDateTime kFourteenth = EncodeDate(2025, 3, 14);

TEST_F(PluginDates, ItemsBecomeKindSevenOccurrencesWithTheirLooks)
{
  const QString path = Install(QStringLiteral("a"), QStringLiteral("tp_first"));
  TPluginHost host;
  host.Discover(Discovery({path}));
  ClearLog();
  std::vector<TEventRecord> out;
  host.DateContent(kThirteenth, 3, out);
  ASSERT_EQ(out.size(), 1u);
  const TEventRecord& r = out[0];
  EXPECT_EQ(r.text, QStringLiteral("First on the 13th"));
  EXPECT_EQ(r.dayType, DayTypeFlagOfKind(ekPlugin));
  EXPECT_EQ(r.mode, OVD_MODE_CALENDAR | OVD_ITEM_CELL_LOOK | 0x40) << "the flags byte, own bits included";
  EXPECT_TRUE(r.key.isEmpty());
  ASSERT_TRUE(r.listLook);
  EXPECT_EQ(r.listLook->name, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(r.listLook->size, 9);
  EXPECT_EQ(r.listLook->style, fsItalic);
  EXPECT_EQ(r.listLook->color, 0x00FF00u);
  EXPECT_EQ(r.listLook->hAlign, haLeft);
  EXPECT_EQ(r.listLook->hIndent, 3);
  ASSERT_TRUE(r.calendarLook);
  EXPECT_EQ(r.calendarLook->name, QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(r.calendarLook->style, fsBold);
  EXPECT_EQ(r.calendarLook->backColor, 0x00FFFFu);
  // Mode, date and weekday (0 = Sunday) as the plug-in saw them; the array went back.
  EXPECT_EQ(LogOf(QStringLiteral("tp_first")), (QStringList{"content 3 2025-03-13 4", "freecontent 1 1"}));

  out.clear();
  host.DateContent(kFourteenth, 3, out);
  EXPECT_TRUE(out.empty());
}

TEST_F(PluginDates, OnlyEnabledPluginsAreAskedAndInNameOrder)
{
  const QString b = Install(QStringLiteral("1"), QStringLiteral("tp_look"));
  const QString a = Install(QStringLiteral("2"), QStringLiteral("tp_nolook"));
  Install(QStringLiteral("3"), QStringLiteral("tp_first")); // disabled
  TPluginHost host;
  host.Discover(Discovery({a, b}));
  ClearLog();
  std::vector<TEventRecord> out;
  host.DateContent(kThirteenth, 3, out);
  QStringList texts;
  for (const TEventRecord& r : out)
    texts << r.text;
  EXPECT_EQ(texts, (QStringList{"A first item without look plain", "A first item without look looked",
                                "B with look on the 13th"}));
  EXPECT_TRUE(LogOf(QStringLiteral("tp_first")).isEmpty());
}

TEST_F(PluginDates, CellLookSkipsAFirstItemWithoutTheLookBitAndHandsItsArrayBack)
{
  const QString a = Install(QStringLiteral("a"), QStringLiteral("tp_nolook"));
  const QString b = Install(QStringLiteral("b"), QStringLiteral("tp_look"));
  TPluginHost host;
  host.Discover(Discovery({a, b}));
  ClearLog();
  TKzlFont element;
  element.name = QStringLiteral("Element 39");
  const std::optional<TKzlFont> look = host.CellLook(kThirteenth, element);
  ASSERT_TRUE(look);
  EXPECT_EQ(look->name, QStringLiteral("DejaVu Sans")) << "the second plug-in's look";
  EXPECT_EQ(LogOf(QStringLiteral("tp_nolook")),
            (QStringList{"present 2025-03-13", "content 4 2025-03-13 4", "freecontent 1 2"}));
  EXPECT_EQ(LogOf(QStringLiteral("tp_look")).value(1), QStringLiteral("content 4 2025-03-13 4"));
  EXPECT_TRUE(host.CellFontPresent(kThirteenth));

  ClearLog();
  EXPECT_FALSE(host.CellLook(kFourteenth, element));
  EXPECT_FALSE(host.CellFontPresent(kFourteenth));
  for (const QString& line : Log())
    EXPECT_FALSE(line.contains(QLatin1String("content")))
        << "not asked when it has no look: " << line.toStdString();
}

TEST_F(PluginDates, CellLookWithoutLookRecordIsThePluginElement)
{
  const QString path = Install(QStringLiteral("c"), QStringLiteral("tp_defaultlook"));
  TPluginHost host;
  host.Discover(Discovery({path}));
  TKzlFont element;
  element.name = QStringLiteral("Element 39");
  element.size = 13;
  EXPECT_EQ(host.CellLook(kThirteenth, element), element);
}

TEST_F(PluginDates, FaultyAnswersGiveFewerDatesNeverACrash)
{
  const QString path = Install(QStringLiteral("f"), QStringLiteral("tp_faults"));
  TPluginHost host;
  host.Discover(Discovery({path}));
  struct Case {
    int day;
    const char* fault;
    std::size_t records;
  };
  const Case cases[] = {
      {1, "null array with a count", 0}, {2, "negative count", 0},       {3, "absurd count", 0},
      {4, "text without terminator", 1}, {5, "integers as pointers", 0}, {6, "look values out of range", 1},
      {7, "misaligned array", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ClearLog();
    std::vector<TEventRecord> out;
    host.DateContent(EncodeDate(2025, 1, c.day), 3, out);
    EXPECT_EQ(out.size(), c.records);
    EXPECT_TRUE(LogOf(QStringLiteral("tp_faults")).last().startsWith(QLatin1String("freecontent")))
        << "every array goes back";
  }
}

TEST_F(PluginDates, UnterminatedTextIsCutAndBadLookValuesTakeDefaults)
{
  const QString path = Install(QStringLiteral("f"), QStringLiteral("tp_faults"));
  TPluginHost host;
  host.Discover(Discovery({path}));
  std::vector<TEventRecord> out;
  host.DateContent(EncodeDate(2025, 1, 4), 3, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].text, QString(OVD_MAX_TEXT, u'u'));

  out.clear();
  host.DateContent(EncodeDate(2025, 1, 6), 3, out);
  ASSERT_EQ(out.size(), 1u);
  ASSERT_TRUE(out[0].listLook);
  const TKzlFont& look = *out[0].listLook;
  EXPECT_TRUE(look.name.isEmpty()) << "a null font name";
  EXPECT_EQ(look.size, 8);
  EXPECT_EQ(look.style, fsBold | fsItalic | fsUnderline | fsStrikeOut) << "only the four style bits";
  EXPECT_EQ(look.color, kBlack) << "0x12345678 is neither a colour nor a system colour";
  EXPECT_EQ(look.backColor, kWhite);
  EXPECT_EQ(look.hAlign, haCenter);
  EXPECT_EQ(look.vAlign, vaCenter);
  EXPECT_EQ(look.hIndent, 0);
  EXPECT_EQ(look.vIndent, 0);
}

TEST(PluginRecords, DateRecordCarriesTheWeekdayFromSunday)
{
  struct Case {
    TDateTime date;
    int weekday;
  };
  for (const Case& c : {Case{EncodeDate(2025, 3, 16), 0}, Case{EncodeDate(2025, 3, 17), 1},
                        Case{EncodeDate(2025, 3, 22), 6}, Case{EncodeDate(1, 1, 1), 1}}) {
    const OVDSystemTime t = SystemTimeOf(c.date);
    EXPECT_EQ(t.wDayOfWeek, c.weekday);
    EXPECT_EQ(EncodeDate(t.wYear, t.wMonth, t.wDay), c.date);
    EXPECT_EQ(t.wHour + t.wMinute + t.wSecond + t.wMilliseconds, 0) << "midnight";
  }
}

TEST(PluginRecords, SystemColoursPassAndCountsAreBounded)
{
  OVDLook raw{};
  raw.color = static_cast<std::int32_t>(0x80000005u); // a system colour
  raw.size = 64;
  EXPECT_EQ(LookFrom(raw).color, 0x80000005u);
  EXPECT_EQ(LookFrom(raw).size, 64);
  OVDDateItem items[1] = {{OVD_MODE_CALENDAR, u"x", nullptr, nullptr}};
  EXPECT_EQ(ItemsFrom(items, 1).size(), 1u);
  EXPECT_TRUE(ItemsFrom(items, 0).empty());
  EXPECT_TRUE(ItemsFrom(items, OVD_MAX_ITEMS + 1).empty());
}

} // namespace
} // namespace orv::test
