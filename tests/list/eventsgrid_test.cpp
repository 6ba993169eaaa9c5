#include "list/eventsgrid.h"

#include "engine/eventkinds.h"
#include "engine/eventscontainer.h"
#include "settings/language.h"
#include "settings/settings_fixture.h"
#include "support/scriptevaluator.h"
#include "views/widgetinput.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPainter>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace orv {
namespace {

TEventRecord Event(const QString& text, int kind = ekPublicHoliday)
{
  TEventRecord e;
  e.text = text;
  e.dayType = DayTypeFlagOfKind(kind);
  return e;
}

const QColor kListBackground(10, 200, 30);

// The main window's arrangement: the panel pnLoadingEvents holds the splitter bar
// pnSplitEvents above the list dgrEventsList.
class EventsGridTest : public test::SettingsTest {
protected:
  void SetUp() override
  {
    test::SettingsTest::SetUp();
    m_settings = Make();
    m_today = m_settings->Today(); // 5 March 2016
    m_panel.setObjectName(QStringLiteral("pnLoadingEvents"));
    m_panel.resize(320, 200);
    m_splitter = new QWidget(&m_panel);
    m_splitter->setObjectName(QStringLiteral("pnSplitEvents"));
    m_splitter->setGeometry(0, 0, 320, 4);
    m_grid = new TDrawGrid(&m_panel);
    m_grid->setObjectName(QStringLiteral("dgrEventsList"));
    m_grid->setGeometry(0, 4, 320, 196);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list's background is the "Dates list" element's, whatever the owner set.
    m_grid->SetBackgroundColor(Qt::magenta);
    m_settings->SchemeElements()[seDatesList].backColor =
        Rgb(kListBackground.red(), kListBackground.green(), kListBackground.blue());
    m_settings->EventList().rowHeight = 20;
  }

  // A container computed for `year` (and the limited period when asked) with the script.
  void Compute(int year, std::map<TDateTime, std::vector<TEventRecord>> script)
  {
    m_list.reset();
    TContainerSettings cs;
    cs.displayedYear = year;
    cs.datesList.limitDatesCount = m_settings->EventList().limitDatesCount;
    cs.datesList.limitBefore = m_settings->EventList().limitBefore;
    cs.datesList.limitAfter = m_settings->EventList().limitAfter;
    const TDateTime today = m_today;
    m_events = std::make_unique<TEventsContainer>(
        std::make_unique<test::TScriptEvaluator>(std::move(script)), cs,
        TEventsContainer::TProgressCallback{}, TEventsContainer::TDoneCallback{}, [today] { return today; });
    m_events->Compute(year, 1, TComputeMode::RecomputeAll);
    m_settings->SetYear(year);
  }

  TEventsGrid& List()
  {
    if (!m_list)
      m_list = std::make_unique<TEventsGrid>(*m_grid, *m_settings, m_language, *m_events, nullptr,
                                             m_settings->EventList(), false, m_splitter, nullptr);
    return *m_list;
  }

  QWidget m_panel;
  QWidget* m_splitter = nullptr;
  TDrawGrid* m_grid = nullptr;
  std::unique_ptr<TSettings> m_settings;
  TLanguage m_language;
  TDateTime m_today = 0;
  std::unique_ptr<TEventsContainer> m_events;
  std::unique_ptr<TEventsGrid> m_list;
};

TEST_F(EventsGridTest, EmptyPeriodShowsOneFillerRowInTheBackgroundColour)
{
  Compute(2016, {});
  List().FillList(true, false);

  EXPECT_EQ(List().EventRowCount(), 0);
  ASSERT_EQ(m_grid->RowCount(), 1);
  EXPECT_EQ(List().Row(0).date->Kind(), ckListFiller);
  EXPECT_EQ(List().Row(0).text->Kind(), ckListFiller);

  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  List().DrawCell(0, 0, QRect(0, 0, 20, 20), gdSelected, true, painter);
  List().DrawCell(1, 0, QRect(20, 0, 20, 20), 0, true, painter);
  painter.end();
  EXPECT_EQ(image.pixelColor(5, 5), kListBackground);
  EXPECT_EQ(image.pixelColor(30, 15), kListBackground);
}

TEST_F(EventsGridTest, LimitedListShowsOnlyTodayWhateverYearIsShown)
{
  m_settings->EventList().limitDatesCount = true;
  m_settings->EventList().limitBefore = 0;
  m_settings->EventList().limitAfter = 0;
  Compute(2024, {{m_today - 1, {Event(QStringLiteral("Yesterday"))}},
                 {m_today, {Event(QStringLiteral("Today's"))}},
                 {m_today + 1, {Event(QStringLiteral("Tomorrow"))}},
                 {EncodeDate(2024, 3, 5), {Event(QStringLiteral("Shown year"))}}});
  List().FillList(true, false);

  ASSERT_EQ(List().EventRowCount(), 1);
  EXPECT_EQ(List().RowText(0), QStringLiteral("Today's"));
  EXPECT_EQ(List().RowDate(0), m_today);
}

TEST_F(EventsGridTest, TwoEventsOnOneDateGiveTwoRowsWithTheSameDateText)
{
  const TDateTime date = EncodeDate(2016, 6, 1);
  Compute(2016, {{date, {Event(QStringLiteral("First")), Event(QStringLiteral("Second"), ekNote)}}});
  List().FillList(true, false);

  ASSERT_EQ(List().EventRowCount(), 2);
  EXPECT_EQ(List().RowText(0), QStringLiteral("First")) << "stored order";
  EXPECT_EQ(List().RowText(1), QStringLiteral("Second"));
  EXPECT_FALSE(List().Row(0).date->Text().isEmpty());
  EXPECT_EQ(List().Row(0).date->Text(), List().Row(1).date->Text());
  EXPECT_EQ(List().RowDateText(0), List().RowDateText(1));
  EXPECT_EQ(List().Row(1).text->DayFlags(), DayTypeFlagOfKind(ekNote));
  EXPECT_GT(List().DateWidth(), 8) << "the widest date + 8";
}

TEST_F(EventsGridTest, KindSwitchedOffIsNotListed)
{
  m_settings->Limitations().list.reset(ekPublicHoliday);
  Compute(2016, {{EncodeDate(2016, 6, 1),
                  {Event(QStringLiteral("Holiday")), Event(QStringLiteral("Mine"), ekPersonalEvent)}}});
  List().FillList(true, false);
  ASSERT_EQ(List().EventRowCount(), 1);
  EXPECT_EQ(List().RowText(0), QStringLiteral("Mine"));
}

TEST_F(EventsGridTest, MovedWeekendDayFollowsShowInDatesListAndLooksPersonal)
{
  m_settings->SchemeElements()[25].backColor = Rgb(1, 2, 3);
  m_settings->SchemeElements()[26].backColor = Rgb(4, 5, 6);
  Compute(2016, {{EncodeDate(2016, 5, 7), {Event(QStringLiteral("Weekday day"), ekWorkingDayMove)}}});

  m_settings->MoveWeekend().showInDatesList = false;
  List().FillList(true, false);
  EXPECT_EQ(List().EventRowCount(), 0);

  m_settings->MoveWeekend().showInDatesList = true;
  List().FillList(true, false);
  ASSERT_EQ(List().EventRowCount(), 1);
  EXPECT_EQ(List().Row(0).date->Appearance().backColor, Rgb(1, 2, 3)) << "resolved when measured";
  QImage image(20, 20, QImage::Format_RGB32);
  QPainter painter(&image);
  List().DrawCell(1, 0, QRect(0, 0, 20, 20), 0, true, painter);
  painter.end();
  EXPECT_EQ(List().Row(0).text->Appearance().backColor, Rgb(4, 5, 6)) << "resolved when drawn";
}

TEST_F(EventsGridTest, SelectionKeptToTheNearestDateOfTheNextYear)
{
  Compute(2024, {{EncodeDate(2024, 3, 1), {Event(QStringLiteral("a"))}},
                 {EncodeDate(2024, 3, 15), {Event(QStringLiteral("b"))}},
                 {EncodeDate(2024, 4, 1), {Event(QStringLiteral("c"))}},
                 {EncodeDate(2025, 1, 5), {Event(QStringLiteral("x"))}},
                 {EncodeDate(2025, 3, 10), {Event(QStringLiteral("y"))}},
                 {EncodeDate(2025, 3, 16), {Event(QStringLiteral("z"))}}});
  List().FillList(true, false);
  ASSERT_EQ(List().EventRowCount(), 3);
  List().SelectRows(1, 1, false);
  ASSERT_EQ(List().RowText(1), QStringLiteral("b"));

  // The main window goes to 2025: the engine computes it, the list refills.
  m_events->Compute(2025, 1, TComputeMode::Replace);
  m_settings->SetYear(2025);
  List().FillList(true, false);

  ASSERT_EQ(List().EventRowCount(), 3);
  EXPECT_EQ(List().RowText(List().SelectionFirst()), QStringLiteral("z"))
      << "16 March is 1 day from 15 March";
  EXPECT_EQ(List().SelectionFirst(), List().SelectionLast());
}

TEST_F(EventsGridTest, ListHeightZeroBecomesOneRowPlusTheSplitterBar)
{
  m_settings->EventList().gridWidth = 1;
  m_settings->EventList().SetHeight(0);
  Compute(2016, {});
  List().ApplyListHeight();
  EXPECT_EQ(m_settings->EventList().Height(), 21);
  EXPECT_EQ(m_panel.height(), 21 + 4);
}

TEST_F(EventsGridTest, RowHeightAddsTheGridLineToTheLastRow)
{
  m_settings->EventList().gridWidth = 1;
  Compute(2016, {{EncodeDate(2016, 6, 1), {Event(QStringLiteral("a")), Event(QStringLiteral("b"))}}});
  List().FillList(true, false);
  EXPECT_EQ(m_grid->RowHeight(0), 20);
  EXPECT_EQ(m_grid->RowHeight(1), 21);
}

TEST_F(EventsGridTest, DividerDragsOnlyWithoutAutoFit)
{
  ASSERT_TRUE(test::ShowAndWait(&m_panel));
  Compute(2016, {{EncodeDate(2016, 6, 1), {Event(QStringLiteral("a")), Event(QStringLiteral("b"))}}});
  m_settings->EventList().dateColWidthAutoFit = false;
  m_settings->EventList().dateColWidth = 60;
  List().FillList(true, false);
  List().ApplyColumnWidths(false);
  ASSERT_EQ(m_grid->ColWidth(0), 60);
  EXPECT_EQ(m_grid->ColWidth(1), m_grid->viewport()->width() - 60);
  List().SelectRows(1, 1, false);

  QWidget* viewport = m_grid->viewport();
  test::MousePress(viewport, Qt::LeftButton, QPoint(61, 5));
  ASSERT_TRUE(List().DividerDragging());
  test::MouseMove(viewport, QPoint(81, 5), Qt::LeftButton);
  EXPECT_EQ(m_settings->EventList().dateColWidth, 80);
  EXPECT_EQ(m_grid->ColWidth(0), 80);
  test::MouseRelease(viewport, Qt::LeftButton, QPoint(81, 5));
  EXPECT_FALSE(List().DividerDragging());
  EXPECT_EQ(List().SelectionFirst(), 1) << "the selection before the drag comes back";

  m_settings->EventList().dateColWidthAutoFit = true;
  test::MousePress(viewport, Qt::LeftButton, QPoint(81, 5));
  test::MouseRelease(viewport, Qt::LeftButton, QPoint(81, 5));
  EXPECT_FALSE(List().DividerDragging()) << "auto-fit keeps the divider";
  List().ApplyColumnWidths(false);
  EXPECT_EQ(m_grid->ColWidth(0), List().DateWidth());
  EXPECT_EQ(m_settings->EventList().dateColWidth, List().DateWidth());
}

TEST_F(EventsGridTest, CutTextHintCoversTheCellOnePixelInside)
{
  ASSERT_TRUE(test::ShowAndWait(&m_panel));
  const QString longText = QStringLiteral("A rather long text that cannot fit a narrow text column at all");
  Compute(2016, {{EncodeDate(2016, 6, 1), {Event(QStringLiteral("Hi")), Event(longText)}}});
  m_settings->EventList().dateColWidthAutoFit = false;
  m_settings->EventList().dateColWidth = 200;
  List().FillList(true, false);
  List().ApplyColumnWidths(false);

  TOVHintInfo info;
  EXPECT_FALSE(List().TextHint(0, info)) << "a text that fits has no hint";
  ASSERT_TRUE(List().TextHint(1, info));
  EXPECT_EQ(info.kind, TOVHintInfo::hkListText);
  EXPECT_EQ(info.text, longText);
  const QRect cell = m_grid->CellRect(1, 1);
  EXPECT_EQ(info.cellRect.topLeft(), m_grid->viewport()->mapToGlobal(cell.topLeft()));
  EXPECT_EQ(info.cellRect.width(), m_grid->ColWidth(1));

  m_grid->ShowHintAt(cell.center());
  QWidget* hint = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("CalendarHintWindow") && w->isVisible())
      hint = w;
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->pos(), info.cellRect.topLeft() + QPoint(1, 1));
  EXPECT_GT(hint->height(), m_grid->RowHeight(1)) << "the whole text, wrapped at the cell width";
}

TEST_F(EventsGridTest, MiddlePressSelectsTheRowNearestTodayAtTheTop)
{
  ASSERT_TRUE(test::ShowAndWait(&m_panel));
  std::map<TDateTime, std::vector<TEventRecord>> script;
  for (int m = 1; m <= 12; ++m)
    script[EncodeDate(2017, m, 4)] = {Event(QStringLiteral("m%1").arg(m))};
  Compute(2017, script);
  List().FillList(false, false);
  test::MouseClick(m_grid->viewport(), Qt::MiddleButton, QPoint(100, 5));
  EXPECT_EQ(List().RowText(List().SelectionFirst()), QStringLiteral("m3")) << "4 March is 1 day from 5 March";
  EXPECT_EQ(m_grid->TopRow(), std::min(2, m_grid->RowCount() - m_grid->viewport()->height() / 20));
}

// --- Start, cursor and selection ------------------------------------------------------------------

// One event on the 4th and one on the 20th of every month of 2016; today is
// 5 March 2016, so today's nearest row is the 4 March one (row 4).
std::map<TDateTime, std::vector<TEventRecord>> TwoAMonth()
{
  std::map<TDateTime, std::vector<TEventRecord>> script;
  for (int m = 1; m <= 12; ++m) {
    script[EncodeDate(2016, m, 4)] = {Event(QStringLiteral("%1/4").arg(m))};
    script[EncodeDate(2016, m, 20)] = {Event(QStringLiteral("%1/20").arg(m))};
  }
  return script;
}
constexpr int kTodayRow = 4;

class EventsGridShownTest : public EventsGridTest {
protected:
  void SetUp() override
  {
    EventsGridTest::SetUp();
    ASSERT_TRUE(test::ShowAndWait(&m_panel));
    Compute(2016, TwoAMonth());
    ASSERT_EQ(m_grid->viewport()->height() / 20, 9) << "9 whole rows of 24 in view";
  }
  QWidget* Viewport() const { return m_grid->viewport(); }
  [[nodiscard]] QPoint RowPoint(int row) const { return m_grid->CellRect(1, row).center(); }
  [[nodiscard]] std::pair<int, int> Selection() { return {List().SelectionFirst(), List().SelectionLast()}; }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    test::KeyClick(m_grid, key, modifiers);
  }
};

// A list that was never filled opens at today, whatever its first caller asks.
TEST_F(EventsGridShownTest, FirstFillOpensAtToday)
{
  List().FillList(false, false);

  ASSERT_EQ(List().EventRowCount(), 24);
  EXPECT_EQ(List().RowText(kTodayRow), QStringLiteral("3/4"));
  EXPECT_EQ(Selection(), std::make_pair(kTodayRow, kTodayRow));
  EXPECT_EQ(m_grid->TopRow(), kTodayRow) << "today's row at the top";
  EXPECT_EQ(m_grid->Row(), kTodayRow) << "the cursor is on the selected row";

  // Later fills without keepPosition leave the rows where they are.
  m_grid->SetTopRow(10);
  List().FillList(false, false);
  EXPECT_EQ(m_grid->TopRow(), 10);
}

// Every way the list selects a row by itself moves the grid's cursor there too,
// so the arrow keys go on from the selected row.
struct TCursorCase {
  const char* name;
  std::function<void(EventsGridShownTest&)> select; // leaves one row selected
  int selected;
};

void PrintTo(const TCursorCase& c, std::ostream* os)
{
  *os << c.name;
}

class EventsGridCursorTest : public EventsGridShownTest, public ::testing::WithParamInterface<TCursorCase> {
public:
  void Refill()
  {
    List().FillList(true, false);
    List().SelectRows(9, 9, false);
    m_events->Compute(2017, 1, TComputeMode::Replace);
    m_settings->SetYear(2017);
    List().FillList(true, false); // no events in 2017: the filler row
    m_events->Compute(2016, 1, TComputeMode::Replace);
    m_settings->SetYear(2016);
    List().FillList(true, false); // back: 20 May 2016 was kept
  }
  void MiddleClick()
  {
    List().FillList(true, false);
    List().SelectRows(15, 15, true);
    test::MouseClick(Viewport(), Qt::MiddleButton, RowPoint(m_grid->TopRow()));
  }
  void RightClick()
  {
    List().FillList(true, false);
    test::MouseClick(Viewport(), Qt::RightButton, RowPoint(m_grid->TopRow() + 3));
  }
  void ShowRowSelecting()
  {
    List().FillList(true, false);
    List().ShowRow(12, false, -1);
  }
};

TEST_P(EventsGridCursorTest, DownSelectsTheRowAfterTheSelectedOne)
{
  const TCursorCase& c = GetParam();
  c.select(*this);
  ASSERT_EQ(Selection(), std::make_pair(c.selected, c.selected));
  EXPECT_EQ(m_grid->Row(), c.selected);

  Key(Qt::Key_Down);
  EXPECT_EQ(Selection(), std::make_pair(c.selected + 1, c.selected + 1));
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(Selection(), std::make_pair(c.selected - 1, c.selected - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventsGridCursorTest,
    ::testing::Values(TCursorCase{"RefillKeepsTheSelectedDate",
                                  [](EventsGridShownTest& shown) {
                                    static_cast<EventsGridCursorTest&>(shown).Refill();
                                  },
                                  9},
                      TCursorCase{"MiddleClickGoesToToday",
                                  [](EventsGridShownTest& shown) {
                                    static_cast<EventsGridCursorTest&>(shown).MiddleClick();
                                  },
                                  kTodayRow},
                      TCursorCase{"RightClickOutsideTheSelection",
                                  [](EventsGridShownTest& shown) {
                                    static_cast<EventsGridCursorTest&>(shown).RightClick();
                                  },
                                  kTodayRow + 3},
                      TCursorCase{"ShowRowSelecting",
                                  [](EventsGridShownTest& shown) {
                                    static_cast<EventsGridCursorTest&>(shown).ShowRowSelecting();
                                  },
                                  12}),
    [](const ::testing::TestParamInfo<TCursorCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(EventsGridShownTest, CtrlASelectsAllWithTheCursorOnTheLastRow)
{
  List().FillList(true, false);
  const int top = m_grid->TopRow();
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Selection(), std::make_pair(0, 23));
  EXPECT_EQ(m_grid->Row(), 23);
  EXPECT_EQ(m_grid->TopRow(), top) << "selecting all scrolls nothing";

  Key(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), std::make_pair(0, 22)) << "Shift moves the cursor end";
  Key(Qt::Key_Up);
  EXPECT_EQ(Selection(), std::make_pair(21, 21));
}

TEST_F(EventsGridShownTest, ShiftKeysExtendFromTheAnchor)
{
  List().FillList(true, false);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), std::make_pair(kTodayRow, kTodayRow + 2));
  Key(Qt::Key_Up, Qt::ShiftModifier);
  Key(Qt::Key_Up, Qt::ShiftModifier);
  Key(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), std::make_pair(kTodayRow - 1, kTodayRow)) << "back over the anchor";

  Key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), std::make_pair(kTodayRow, 23));
  EXPECT_EQ(m_grid->TopRow(), 24 - 9) << "the cursor end is scrolled into view";
  Key(Qt::Key_Home);
  EXPECT_EQ(Selection(), std::make_pair(0, 0));
  Key(Qt::Key_PageDown, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), std::make_pair(0, 9)) << "a page is the rows in view";
}

TEST_F(EventsGridShownTest, ShiftClickAndDragSelectSeveralRows)
{
  List().FillList(true, false);
  const int top = m_grid->TopRow();

  test::MouseClick(Viewport(), Qt::LeftButton, RowPoint(top + 1));
  EXPECT_EQ(Selection(), std::make_pair(top + 1, top + 1));
  test::SendMouse(Viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, RowPoint(top + 4),
                  Qt::ShiftModifier);
  test::MouseRelease(Viewport(), Qt::LeftButton, RowPoint(top + 4));
  EXPECT_EQ(Selection(), std::make_pair(top + 1, top + 4)) << "Shift+click";
  EXPECT_EQ(m_grid->Row(), top + 4);

  // A drag from row top + 6 up to top + 2, then below the list: it scrolls down.
  test::MousePress(Viewport(), Qt::LeftButton, RowPoint(top + 6));
  test::MouseMove(Viewport(), RowPoint(top + 2), Qt::LeftButton);
  EXPECT_EQ(Selection(), std::make_pair(top + 2, top + 6));
  test::MouseMove(Viewport(), QPoint(100, Viewport()->height() + 5), Qt::LeftButton);
  EXPECT_EQ(m_grid->TopRow(), top + 1);
  EXPECT_EQ(Selection(), std::make_pair(top + 6, top + 1 + 8)) << "to the last row in view";
  test::MouseRelease(Viewport(), Qt::LeftButton, QPoint(100, Viewport()->height() + 5));
  test::MouseMove(Viewport(), RowPoint(top + 3), Qt::NoButton);
  EXPECT_EQ(Selection(), std::make_pair(top + 6, top + 9)) << "the release ends the drag";
  EXPECT_FALSE(List().DividerDragging());
}

TEST_F(EventsGridShownTest, BackgroundBelowTheRowsIsTheDatesListElement)
{
  Compute(2016, {{EncodeDate(2016, 6, 1), {Event(QStringLiteral("Only"))}}});
  List().FillList(true, false);
  List().ApplyColumnWidths(true);
  const QImage image = Viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(10, 100), kListBackground);
  EXPECT_EQ(image.pixelColor(Viewport()->width() - 10, Viewport()->height() - 2), kListBackground);

  m_settings->SchemeElements()[seDatesList].backColor = Rgb(40, 40, 60); // another scheme
  List().ApplySchemeBackground();
  EXPECT_EQ(Viewport()->grab().toImage().pixelColor(10, 100), QColor(40, 40, 60));
}

// The hint of a cut row opens under the pointer. It lets the pointer through; a
// window system that reports its opening as the pointer leaving the list does
// not make it vanish.
TEST_F(EventsGridShownTest, CutRowHintStaysWhenItsOpeningCausesALeave)
{
  const QString longText = QStringLiteral("A rather long text that cannot fit a narrow text column at all");
  Compute(2016, {{EncodeDate(2016, 6, 1), {Event(longText)}}});
  m_settings->EventList().dateColWidthAutoFit = false;
  m_settings->EventList().dateColWidth = 200;
  List().FillList(true, false);
  List().ApplyColumnWidths(false);
  const QPoint pos = RowPoint(0);
  test::MouseMove(Viewport(), pos, Qt::NoButton);
  m_grid->ShowHintAt(pos);
  QWidget* hint = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("CalendarHintWindow") && w->isVisible())
      hint = w;
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->windowFlags().testFlag(Qt::WindowTransparentForInput));
  EXPECT_TRUE(hint->testAttribute(Qt::WA_TransparentForMouseEvents));

  QEvent leave(QEvent::Leave);
  QCursor::setPos(Viewport()->mapToGlobal(pos));
  ASSERT_TRUE(hint->geometry().contains(QCursor::pos())) << "the hint lies under the pointer";
  QApplication::sendEvent(Viewport(), &leave);
  EXPECT_TRUE(hint->isVisible()) << "the leave the hint caused";

  QCursor::setPos(m_panel.mapToGlobal(QPoint(m_panel.width() + 50, m_panel.height() + 50)));
  QApplication::sendEvent(Viewport(), &leave);
  EXPECT_FALSE(hint->isVisible()) << "the pointer really left";
}

} // namespace
} // namespace orv
