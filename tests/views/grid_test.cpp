#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "settings/language.h"
#include "settings/settings_fixture.h"
#include "views/grid.h"
#include "widgetinput.h"

#include <QPainter>

#include <memory>
#include <set>
#include <utility>

namespace orv {
namespace {

// A view that records what the grid asks it to paint.
class TRecordingView : public TGrid {
public:
  using TGrid::TGrid;

  void DrawCell(int col, int row, const QRect& rect, TGridDrawState, bool drawFocus,
                QPainter& canvas) override
  {
    cells.insert({col, row});
    allWithFocus = allWithFocus && drawFocus;
    canvas.fillRect(rect, Qt::blue);
  }

  std::set<std::pair<int, int>> cells;
  bool allWithFocus = true;
};

class GridViewTest : public test::SettingsTest {
protected:
  void SetUp() override
  {
    test::SettingsTest::SetUp();
    m_settings = Make();
    m_events = std::make_unique<TEventsContainer>(std::make_unique<TDates>(), TContainerSettings{});
    m_grid.setObjectName(QStringLiteral("dgrCalendarGrid"));
    m_grid.resize(60, 40);
    m_grid.SetColCount(10);
    m_grid.SetRowCount(10);
    m_grid.SetDefaultColWidth(20);
    m_grid.SetDefaultRowHeight(20);
  }

  TDrawGrid m_grid;
  std::unique_ptr<TSettings> m_settings;
  TLanguage m_language;
  std::unique_ptr<TEventsContainer> m_events;
};

TEST_F(GridViewTest, GridPaintsThroughTheViewUntilTheViewGoes)
{
  ASSERT_TRUE(test::ShowAndWait(&m_grid));
  auto view = std::make_unique<TRecordingView>(m_grid, *m_settings, m_language, *m_events, nullptr);

  (void)m_grid.viewport()->grab();
  EXPECT_FALSE(view->cells.empty());
  EXPECT_TRUE(view->allWithFocus) << "the screen shows the selected look";
  for (const auto& [col, row] : view->cells)
    EXPECT_FALSE(m_grid.CellRect(col, row).isEmpty());

  // The grid outlives a view that is replaced: it must stop calling it.
  view.reset();
  EXPECT_FALSE(m_grid.Events().drawCell);
  (void)m_grid.viewport()->grab();
}

TEST_F(GridViewTest, SchemeFollowsTheSettings)
{
  TRecordingView view(m_grid, *m_settings, m_language, *m_events, nullptr);
  const TCellLookKey workingDay{.kind = ckDay, .dayFlags = kWorkingDayFlag};

  m_settings->SchemeElements()[seWorkingDays].backColor = Rgb(1, 2, 3);

  EXPECT_EQ(view.Scheme().ResolveAppearance(workingDay).backColor, Rgb(1, 2, 3));
}

} // namespace
} // namespace orv
