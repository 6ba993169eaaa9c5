#include "views/calendarhint.h"

#include "engine/eventkinds.h"
#include "engine/eventscontainer.h"
#include "support/scriptevaluator.h"
#include "views/kzlfontqt.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

TEventRecord Event(const QString& text, int kind)
{
  TEventRecord e;
  e.text = text;
  e.dayType = DayTypeFlagOfKind(kind);
  return e;
}

std::vector<TKzlFont> Elements()
{
  std::vector<TKzlFont> elements(kSchemeElementCount);
  for (TKzlFont& e : elements) {
    e.name = QStringLiteral("DejaVu Sans");
    e.size = 9;
    e.hAlign = haLeft;
  }
  return elements;
}

// Three kinds in the engine's order; each band shows its kind's tooltip colours.
TEST(CalendarHintWindowTest, ThreeEventsPaintThreeBandsInTheirTooltipColours)
{
  std::vector<TKzlFont> elements = Elements();
  elements[16].backColor = Rgb(250, 0, 0); // public holidays' tooltip
  elements[28].backColor = Rgb(0, 250, 0); // personal events' tooltip
  elements[32].backColor = Rgb(0, 0, 250); // notes' tooltip
  TOVHintInfo info;
  info.custom = true;
  info.kind = TOVHintInfo::hkDayEvents;
  info.elements = elements;
  info.maximumWidth = 300;
  info.events = {Event(QStringLiteral("Holiday"), ekPublicHoliday),
                 Event(QStringLiteral("Birthday"), ekPersonalEvent), Event(QStringLiteral("Note"), ekNote)};

  TCalendarHintWindow hint;
  hint.SetInfo(info);
  const QRect r = hint.CalcHintRect(300);
  hint.resize(r.size());
  const QImage image = hint.grab().toImage();

  const int line = QFontMetrics(ToQFont(elements[16])).height();
  ASSERT_EQ(r.height(), 3 * line - 2);
  const int x = r.width() - 4; // beyond any text, inside the band
  EXPECT_EQ(image.pixelColor(x, line / 2), QColor(250, 0, 0));
  EXPECT_EQ(image.pixelColor(x, line + line / 2), QColor(0, 250, 0));
  EXPECT_EQ(image.pixelColor(x, 2 * line + 2), QColor(0, 0, 250));
}

TEST(CalendarHintWindowTest, OverWideWordWidensTheHint)
{
  TOVHintInfo info;
  info.custom = true;
  info.elements = Elements();
  info.maximumWidth = 40;
  const QString word = QStringLiteral("Internationalisation");
  info.events = {Event(word + QStringLiteral(" day"), ekOtherDate)};
  TCalendarHintWindow hint;
  hint.SetInfo(info);

  const int wordWidth = QFontMetrics(ToQFont(info.elements[24])).horizontalAdvance(word);
  ASSERT_GT(wordWidth, 40);
  const QRect r = hint.CalcHintRect(40);
  EXPECT_EQ(r.width(), wordWidth + 2 + 4) << "the word is whole and the hint as wide";
  EXPECT_EQ(r.height(), 2 * QFontMetrics(ToQFont(info.elements[24])).height() - 2);
}

TEST(CalendarHintWindowTest, ListTextCoversTheCell)
{
  TOVHintInfo info;
  info.custom = true;
  info.kind = TOVHintInfo::hkListText;
  info.look = Elements()[10];
  info.look.backColor = Rgb(1, 100, 200);
  info.text = QStringLiteral("Some words that wrap in a narrow cell");
  info.cellRect = QRect(300, 200, 80, 20);
  TCalendarHintWindow hint;
  hint.SetInfo(info);
  hint.ActivateHint(info.cellRect.topLeft() + QPoint(1, 1), 80);

  EXPECT_EQ(hint.pos(), QPoint(301, 201));
  EXPECT_GE(hint.width(), 82);
  EXPECT_GT(hint.height(), 20);
  EXPECT_EQ(hint.grab().toImage().pixelColor(hint.width() - 1, hint.height() - 1), QColor(1, 100, 200));
  hint.hide();
}

// --- Which events a day's hint shows ----------------------------------------------------------

TEST(DayHintInfoTest, HolidayWithFormattingAndMarkerOffIsLeftOut)
{
  const TDateTime day = EncodeDate(2016, 5, 1);
  TContainerSettings cs;
  cs.displayedYear = 2016;
  cs.format[ekPublicHoliday] = false;
  cs.marker[ekPublicHoliday] = false;
  TEventsContainer container(std::make_unique<test::TScriptEvaluator>(test::TScriptDays{
                                 {day,
                                  {Event(QStringLiteral("Holiday"), ekPublicHoliday),
                                   Event(QStringLiteral("Mine"), ekPersonalEvent)}},
                                 {day + 1, {Event(QStringLiteral("Holiday"), ekPublicHoliday)}}}),
                             cs);
  container.Compute(2016, 1, TComputeMode::RecomputeAll);

  const std::optional<TOVHintInfo> info = DayHintInfo(container, day, Elements(), 300);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->custom);
  ASSERT_EQ(info->events.size(), 1u);
  EXPECT_EQ(info->events[0].text, QStringLiteral("Mine"));
  EXPECT_FALSE(DayHintInfo(container, day + 1, Elements(), 300)) << "nothing left: no hint";
  EXPECT_FALSE(DayHintInfo(container, day + 2, Elements(), 300));
}

} // namespace
} // namespace orv
