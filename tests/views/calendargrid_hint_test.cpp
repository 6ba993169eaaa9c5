// The day hint of "dgrCalendarGrid": a yearly view of 2024 over a scripted events
// container, driven by pointer moves, presses and the toolkit's ToolTip event
// sent to the grid's viewport. The hint window is found by its object name.

#include "calendargrid_test_fixture.h"

#include "engine/dayevaluator.h"
#include "engine/eventkinds.h"
#include "support/scriptevaluator.h"
#include "views/calendarhint.h"
#include "views/kzlfontqt.h"

#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace orv::test {
namespace {

struct {
  template <class Info> std::string operator()(const Info& info) const { return info.param.name; }
} constexpr CaseName;

TEventRecord Event(const char* text, int kind, std::uint8_t mode = emList | emCalendar)
{
  TEventRecord e;
  e.text = QString::fromUtf8(text);
  e.dayType = DayTypeFlagOfKind(kind);
  e.mode = mode;
  return e;
}

// January 2024 begins on a Monday, the first weekday here: its weeks begin on the
// 1st, 8th, 15th, 22nd and 29th, and its sixth week row is blank. The days that
// the other cells of January stand for when dragging (title and headers: the 1st,
// the second week number: the 8th, a blank cell after the days: the 31st) have
// events, so a hint taken from those dates would show.
const TDateTime kThreeEvents = EncodeDate(2024, 1, 10);
const TDateTime kOneEvent = EncodeDate(2024, 1, 11);
const TDateTime kNoEvents = EncodeDate(2024, 1, 12);

TScriptDays January()
{
  return {{kThreeEvents,
           {Event("Holiday", ekPublicHoliday), Event("Birthday", ekPersonalEvent), Event("Note", ekNote)}},
          {kOneEvent, {Event("Dentist", ekPersonalEvent)}},
          {EncodeDate(2024, 1, 1), {Event("New Year", ekPublicHoliday)}},
          {EncodeDate(2024, 1, 8), {Event("Week start", ekNote)}},
          {EncodeDate(2024, 1, 31), {Event("Month end", ekNote)}}};
}

class CalendarHintTest : public CalendarGridTest {
protected:
  static constexpr int kMaxHintWidth = 320;

  void SetUp() override
  {
    CalendarGridTest::SetUp();
    m_settings->CalendarGrid().cursorFollowMouse = false;
    m_settings->CalendarGrid().maxHintWidth = kMaxHintWidth;
    // Taller rows than the grid has room for, so the wheel can scroll.
    m_settings->CalendarGrid().rowHeight = {30, 30};
    ASSERT_TRUE(ShowAndWait(&m_grid));
  }

  /// A yearly view of 2024 whose days have the scripted events, filtered with `cs`.
  void MakeScriptedYearly(int hintType, TScriptDays days = January(), TContainerSettings cs = {})
  {
    m_settings->CalendarGrid().hintDisplayType = hintType;
    m_settings->SetYear(2024);
    cs.displayedYear = 2024;
    m_events = std::make_unique<TEventsContainer>(std::make_unique<TScriptEvaluator>(std::move(days)), cs);
    m_events->Compute(2024, 1, TComputeMode::RecomputeAll);
    m_view = std::make_unique<TCalendarGridYearly>(m_grid, *m_settings, m_language, *m_events, nullptr,
                                                   Callbacks());
  }

  QWidget* Viewport() { return m_grid.viewport(); }

  /// The pointer comes to `pos` and rests there until the toolkit asks for a hint.
  void Rest(QPoint pos)
  {
    MouseMove(Viewport(), pos, Qt::NoButton);
    QHelpEvent event(QEvent::ToolTip, pos, Viewport()->mapToGlobal(pos));
    QApplication::sendEvent(Viewport(), &event);
  }

  [[nodiscard]] TCalendarHintWindow* Hint() const
  {
    return m_grid.findChild<TCalendarHintWindow*>(QStringLiteral("CalendarHintWindow"));
  }
  [[nodiscard]] bool HintShown() const { return Hint() && Hint()->isVisible(); }
  [[nodiscard]] QStringList HintTexts() const
  {
    QStringList texts;
    if (HintShown())
      for (const TEventRecord& e : Hint()->Info().events)
        texts.append(e.text);
    return texts;
  }
};

// --- What the hint shows and where ----------------------------------------------------------

TEST_F(CalendarHintTest, ThreeEventsShowThreeBandsBelowThePointer)
{
  std::vector<TKzlFont>& elements = m_settings->SchemeElements();
  const std::pair<int, QColor> tooltips[] = {
      {16, QColor(250, 0, 0)}, // public holidays
      {28, QColor(0, 250, 0)}, // personal events
      {32, QColor(0, 0, 250)}, // notes
  };
  for (const auto& [element, colour] : tooltips) {
    TKzlFont& look = elements[static_cast<std::size_t>(element)];
    look.backColor = Rgb(colour.red(), colour.green(), colour.blue());
    look.hAlign = haLeft;
    look.hIndent = 0;
  }
  MakeScriptedYearly(0);

  const QPoint pos = CenterOfDate(kThreeEvents);
  Rest(pos);

  ASSERT_TRUE(HintShown());
  const TCalendarHintWindow& hint = *Hint();
  EXPECT_EQ(HintTexts(), (QStringList{"Holiday", "Birthday", "Note"})) << "the stored order";
  EXPECT_EQ(hint.Info().maximumWidth, kMaxHintWidth);
  // The toolkit's place for a tip: 2 pixels right, one 16-pixel pointer below.
  EXPECT_EQ(hint.pos(), Viewport()->mapToGlobal(pos) + QPoint(2, 16));
  EXPECT_EQ(hint.size(), hint.CalcHintRect(kMaxHintWidth).size() + QSize(2, 2)) << "a one-pixel frame around";

  // One line each (short texts): the bands stack by their looks' line heights,
  // inside the frame.
  const QImage image = Hint()->grab().toImage();
  int bands = 0;
  for (const auto& [element, colour] : tooltips) {
    const int line = QFontMetrics(ToQFont(elements[static_cast<std::size_t>(element)])).height();
    EXPECT_EQ(image.pixelColor(image.width() - 5, 1 + bands + line / 2), colour) << "element " << element;
    bands += line;
  }
  EXPECT_EQ(hint.height(), (bands - 2) + 2);
}

// The tooltip looks of a scheme often share the calendar's colours; the frame
// keeps the hint apart from the days under it, in every scheme.
TEST_F(CalendarHintTest, FrameSetsTheHintApartFromTheCalendar)
{
  std::vector<TKzlFont>& elements = m_settings->SchemeElements();
  const std::pair<TColorRef, TColorRef> looks[] = {
      {Rgb(0, 0, 0), Rgb(255, 255, 255)},     // black on white, as the calendar's days
      {Rgb(230, 230, 230), Rgb(40, 40, 50)}}; // light on dark
  for (const auto& [text, back] : looks) {
    for (int element : {16, 28, 32}) {
      elements[static_cast<std::size_t>(element)].color = text;
      elements[static_cast<std::size_t>(element)].backColor = back;
    }
    MakeScriptedYearly(0);
    Rest(CenterOfDate(kThreeEvents));
    ASSERT_TRUE(HintShown());

    const QImage image = Hint()->grab().toImage();
    const QColor textColour = ToQColor(text);
    const QColor backColour = ToQColor(back);
    const QPoint edges[] = {{0, 0},
                            {image.width() / 2, 0},
                            {image.width() - 1, image.height() / 2},
                            {image.width() / 2, image.height() - 1},
                            {0, image.height() - 1}};
    for (const QPoint& p : edges) {
      const QColor frame = image.pixelColor(p);
      EXPECT_NE(frame, backColour) << "edge " << p.x() << "," << p.y();
      EXPECT_NE(frame, textColour) << "low contrast: not the text's full strength";
      // Between the text's and the background's colour, channel by channel.
      EXPECT_EQ(std::clamp(frame.red(), std::min(textColour.red(), backColour.red()),
                           std::max(textColour.red(), backColour.red())),
                frame.red());
      EXPECT_EQ(std::clamp(frame.blue(), std::min(textColour.blue(), backColour.blue()),
                           std::max(textColour.blue(), backColour.blue())),
                frame.blue());
    }
    EXPECT_EQ(image.pixelColor(image.width() - 5, 2), backColour) << "the band starts inside the frame";
    m_view.reset();
  }
}

struct TDayContentCase {
  const char* name;
  std::vector<TEventRecord> events;
  std::function<void(TContainerSettings&)> settings;
  QStringList shown; // empty: no hint
};

void PrintTo(const TDayContentCase& c, std::ostream* os)
{
  *os << c.name;
}

class CalendarHintContentTest : public CalendarHintTest,
                                public ::testing::WithParamInterface<TDayContentCase> {};

TEST_P(CalendarHintContentTest, DayShowsWhatTheCalendarShows)
{
  const TDayContentCase& c = GetParam();
  TContainerSettings cs;
  if (c.settings)
    c.settings(cs);
  MakeScriptedYearly(0, {{kThreeEvents, c.events}}, cs);

  Rest(CenterOfDate(kThreeEvents));

  EXPECT_EQ(HintShown(), !c.shown.isEmpty());
  EXPECT_EQ(HintTexts(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarHintContentTest,
    ::testing::Values(TDayContentCase{"HolidayWithFormattingAndMarkerOffIsLeftOut",
                                      {Event("Holiday", ekPublicHoliday), Event("Mine", ekPersonalEvent)},
                                      [](TContainerSettings& cs) {
                                        cs.format[ekPublicHoliday] = false;
                                        cs.marker[ekPublicHoliday] = false;
                                      },
                                      {"Mine"}},
                      TDayContentCase{"MovedWorkingDayWithTheMovesShown",
                                      {Event("Working Saturday", ekWorkingDayMove)},
                                      [](TContainerSettings& cs) { cs.showMovesInCalendarHint = true; },
                                      {"Working Saturday"}},
                      TDayContentCase{"MovedDayOffLeftOutWithoutTheMoves",
                                      {Event("Day off", ekDayOffMove), Event("Mine", ekPersonalEvent)},
                                      [](TContainerSettings& cs) { cs.showMovesInCalendarHint = false; },
                                      {"Mine"}},
                      TDayContentCase{"OnlyAMoveWithoutTheMovesShowsNothing",
                                      {Event("Working Saturday", ekWorkingDayMove)},
                                      [](TContainerSettings& cs) { cs.showMovesInCalendarHint = false; },
                                      {}},
                      TDayContentCase{"PluginDateShownOnlyWhenItAskedForTheCalendar",
                                      {Event("List only", ekPlugin, emList),
                                       Event("In the calendar", ekPlugin, emCalendar)},
                                      nullptr,
                                      {"In the calendar"}}),
    CaseName);

// --- Cells without a hint ---------------------------------------------------------------------

struct TNoHintCase {
  const char* name;
  std::function<TGridPos(const TCalendarGrid& view)> cell;
  TCellKind kind;
};

void PrintTo(const TNoHintCase& c, std::ostream* os)
{
  *os << c.name;
}

class CalendarNoHintTest : public CalendarHintTest, public ::testing::WithParamInterface<TNoHintCase> {};

TEST_P(CalendarNoHintTest, NeitherRestNorPressShowsAHint)
{
  const TNoHintCase& c = GetParam();
  MakeScriptedYearly(0);
  const TGridPos cell = c.cell(*m_view);
  ASSERT_EQ(m_view->CellAt(cell.col, cell.row).Kind(), c.kind);
  const QPoint pos = CenterOf(cell);

  // Shown elsewhere first, so the window exists and would be reused.
  Rest(CenterOfDate(kThreeEvents));
  ASSERT_TRUE(HintShown());
  Rest(pos);
  EXPECT_FALSE(HintShown()) << "hovering";

  m_settings->CalendarGrid().hintDisplayType = 1;
  MousePress(Viewport(), Qt::LeftButton, pos);
  EXPECT_FALSE(HintShown()) << "clicking";
  MouseRelease(Viewport(), Qt::LeftButton, pos);
  EXPECT_FALSE(QToolTip::isVisible()) << "no plain tip either";
}

// A cell of January's block, `col` and `row` counted from the block's top-left.
TGridPos InJanuary(const TCalendarGrid& view, int col, int row)
{
  const TMonthGrid& january = *view.MonthGrid(0);
  return {january.BlockColumn() + col, january.BlockRow() + row};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarNoHintTest,
    ::testing::Values(
        TNoHintCase{"DayWithoutEvents", [](const TCalendarGrid& v) { return *v.PositionOfDate(kNoEvents); },
                    ckDay},
        TNoHintCase{"WeekNumber", [](const TCalendarGrid& v) { return InJanuary(v, 0, 3); }, ckWeekNumber},
        TNoHintCase{"MonthTitle", [](const TCalendarGrid& v) { return InJanuary(v, 3, 0); }, ckMonthTitle},
        TNoHintCase{"WeekdayHeader", [](const TCalendarGrid& v) { return InJanuary(v, 1, 1); },
                    ckWeekdayHeader},
        TNoHintCase{"BlankDayAfterTheMonth", [](const TCalendarGrid& v) { return InJanuary(v, 1, 7); },
                    ckDay},
        TNoHintCase{"LeftMargin",
                    [](const TCalendarGrid& v) {
                      return TGridPos{0, InJanuary(v, 0, 2).row};
                    },
                    ckOutside}),
    CaseName);

// --- Triggers -----------------------------------------------------------------------------------

TEST_F(CalendarHintTest, HoveringShowsOnEveryRest)
{
  MakeScriptedYearly(0);
  EXPECT_TRUE(m_grid.HintsEnabled()) << "the toolkit may ask at any time";

  Rest(CenterOfDate(kThreeEvents));
  EXPECT_EQ(HintTexts().size(), 3);

  MouseMove(Viewport(), CenterOfDate(kOneEvent), Qt::NoButton);
  EXPECT_FALSE(HintShown()) << "another cell hides it at once";
  Rest(CenterOfDate(kOneEvent));
  EXPECT_EQ(HintTexts(), QStringList{"Dentist"});
}

// A click answers at once whatever the type: with "When hovering cells" the
// toolkit's pause would otherwise keep the user waiting after the click.
TEST_F(CalendarHintTest, LeftPressShowsTheHintAtOnceInEitherType)
{
  for (const int type : {0, 1}) {
    MakeScriptedYearly(type);
    const QPoint three = CenterOfDate(kThreeEvents);
    MouseMove(Viewport(), three, Qt::NoButton);
    ASSERT_FALSE(HintShown()) << "type " << type << ": no rest yet";

    MousePress(Viewport(), Qt::LeftButton, three);
    EXPECT_EQ(HintTexts(), (QStringList{"Holiday", "Birthday", "Note"})) << "type " << type;
    MouseRelease(Viewport(), Qt::LeftButton, three);
    EXPECT_TRUE(HintShown()) << "type " << type << ": the release keeps it";
    m_view.reset();
  }
}

TEST_F(CalendarHintTest, ClickingShowsOnlyAfterALeftPress)
{
  MakeScriptedYearly(1);
  const QPoint three = CenterOfDate(kThreeEvents);
  const QPoint one = CenterOfDate(kOneEvent);

  Rest(three);
  EXPECT_FALSE(HintShown()) << "resting shows nothing";

  MousePress(Viewport(), Qt::RightButton, three);
  EXPECT_FALSE(HintShown()) << "only the left button";

  MousePress(Viewport(), Qt::LeftButton, three);
  EXPECT_EQ(HintTexts().size(), 3) << "a left press shows it at once";
  MouseRelease(Viewport(), Qt::LeftButton, three);
  Rest(three);
  EXPECT_EQ(HintTexts().size(), 3) << "and resting on the same day keeps it";

  Rest(one);
  EXPECT_FALSE(HintShown()) << "another cell hides it and allows none until the next press";
  EXPECT_FALSE(m_grid.HintsEnabled());

  MousePress(Viewport(), Qt::LeftButton, one);
  EXPECT_EQ(HintTexts(), QStringList{"Dentist"});
  MouseRelease(Viewport(), Qt::LeftButton, one);
}

TEST_F(CalendarHintTest, ChangedTriggerTypeTakesEffectWhileTheViewLives)
{
  MakeScriptedYearly(0);
  m_settings->CalendarGrid().hintDisplayType = 1;
  Rest(CenterOfDate(kOneEvent));
  EXPECT_FALSE(HintShown()) << "now only on clicking";

  m_settings->CalendarGrid().hintDisplayType = 0;
  Rest(CenterOfDate(kThreeEvents));
  EXPECT_TRUE(HintShown()) << "hovering again";
}

// --- What hides it ---------------------------------------------------------------------------------

class CalendarHintHideTest;

struct THideCase {
  const char* name;
  std::function<void(CalendarHintHideTest& test)> action;
};

void PrintTo(const THideCase& c, std::ostream* os)
{
  *os << c.name;
}

class CalendarHintHideTest : public CalendarHintTest, public ::testing::WithParamInterface<THideCase> {
public:
  void Leave()
  {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(Viewport(), &event);
  }
  void MoveOntoTheRightMargin()
  {
    const QPoint pos(Viewport()->width() - 1, CenterOfDate(kThreeEvents).y());
    ASSERT_EQ(m_grid.MouseCoord(pos).col, m_grid.ColCount() - 1);
    MouseMove(Viewport(), pos, Qt::NoButton);
  }
  void WheelDown()
  {
    ASSERT_GT(m_grid.MaxTopRow(), 0);
    Wheel(-1);
    EXPECT_EQ(m_grid.TopRow(), 1);
  }
  void Key() { KeyClick(&m_grid, Qt::Key_Right); }
  void Refill() { m_view->Rebuild({.year = 2025, .month = 1}); }
  void DisableInput() { m_view->SetInputEnabled(false); }
  void HideGrid() { m_grid.hide(); }
  void DestroyView() { m_view.reset(); }
};

TEST_P(CalendarHintHideTest, HintGoes)
{
  const THideCase& c = GetParam();
  MakeScriptedYearly(0);
  Rest(CenterOfDate(kThreeEvents));
  ASSERT_TRUE(HintShown());

  c.action(*this);

  EXPECT_FALSE(HintShown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarHintHideTest,
    ::testing::Values(
        THideCase{"PointerLeavesTheGrid", [](CalendarHintHideTest& fixture) { fixture.Leave(); }},
        THideCase{"PointerOntoTheMargin",
                  [](CalendarHintHideTest& fixture) { fixture.MoveOntoTheRightMargin(); }},
        THideCase{"WheelScrolls", [](CalendarHintHideTest& fixture) { fixture.WheelDown(); }},
        THideCase{"KeyPress", [](CalendarHintHideTest& fixture) { fixture.Key(); }},
        THideCase{"Refilled", [](CalendarHintHideTest& fixture) { fixture.Refill(); }},
        THideCase{"InputDetachedForALongJob", [](CalendarHintHideTest& fixture) { fixture.DisableInput(); }},
        THideCase{"GridHidden", [](CalendarHintHideTest& fixture) { fixture.HideGrid(); }},
        THideCase{"ViewDestroyed", [](CalendarHintHideTest& fixture) { fixture.DestroyView(); }}),
    CaseName);

// The hint never takes the pointer; where the window system still reports its
// opening as the pointer leaving the calendar, the hint stays.
TEST_F(CalendarHintTest, LeaveWhileThePointerIsOverTheHintKeepsIt)
{
  MakeScriptedYearly(0);
  Rest(CenterOfDate(kThreeEvents));
  ASSERT_TRUE(HintShown());
  EXPECT_TRUE(Hint()->windowFlags().testFlag(Qt::WindowTransparentForInput));

  QEvent leave(QEvent::Leave);
  QCursor::setPos(Hint()->geometry().center());
  QApplication::sendEvent(Viewport(), &leave);
  EXPECT_TRUE(HintShown()) << "the leave came from the hint itself";

  QCursor::setPos(Hint()->geometry().bottomRight() + QPoint(40, 40));
  QApplication::sendEvent(Viewport(), &leave);
  EXPECT_FALSE(HintShown()) << "the pointer really left";
}

// The grid outlives its views; without one it must not show the view's marker as
// a plain text tip.
TEST_F(CalendarHintTest, GridWithoutTheViewShowsNoTip)
{
  MakeScriptedYearly(0);
  const QPoint pos = CenterOfDate(kThreeEvents);
  Rest(pos);
  ASSERT_TRUE(HintShown());
  m_view.reset();

  EXPECT_FALSE(m_grid.HintsEnabled());
  EXPECT_TRUE(m_grid.HintText().isEmpty());
  m_grid.ShowHintAt(pos);
  EXPECT_FALSE(QToolTip::isVisible());
  EXPECT_EQ(Hint(), nullptr) << "the window went with the view";
}

TEST_F(CalendarHintTest, LongJobAndItsEndDetachAndAttachTheHint)
{
  MakeScriptedYearly(0);
  const QPoint pos = CenterOfDate(kThreeEvents);
  m_view->SetInputEnabled(false);
  EXPECT_FALSE(m_grid.HintsEnabled());
  m_grid.ShowHintAt(pos);
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(QToolTip::isVisible());

  m_view->SetInputEnabled(true);
  Rest(pos);
  EXPECT_TRUE(HintShown());
}

} // namespace
} // namespace orv::test
