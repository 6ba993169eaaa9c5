#pragma once

// A calendar view on an offscreen draw grid named "dgrCalendarGrid", with the
// built-in scheme, no date sets and the settings of a temporary program folder.
// The callbacks are recorded; the navigate callback moves the view like the main
// window does.

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "settings/enginesettingsfrom.h"
#include "settings/language.h"
#include "settings/settings_fixture.h"
#include "views/calendargridmonthly.h"
#include "views/calendargridyearly.h"
#include "views/gridcell.h"
#include "views/monthgrid.h"
#include "widgetinput.h"

#include <QWheelEvent>

#include <memory>
#include <vector>

namespace orv::test {

struct TRangeCall {
  TDateTime start;
  TDateTime end;
  bool cleared;
};

struct TNavigateCall {
  int delta;
  bool repeat;
};

class CalendarGridTest : public SettingsTest {
protected:
  /// Today in these tests: Tuesday 5 March 2024.
  static constexpr TDateTime kToday = EncodeDate(2024, 3, 5);

  void SetUp() override
  {
    SettingsTest::SetUp();
    TSettingsEnvironment env = Env();
    env.today = kToday;
    env.saveAtExit = false;
    m_settings = Make(env);
    m_settings->CalendarGrid().cellsSizeAutoFit = false;
    m_settings->CalendarGrid().colWidth = {24, 40};
    m_settings->CalendarGrid().rowHeight = {20, 30};
    m_grid.setObjectName(QStringLiteral("dgrCalendarGrid"));
    m_grid.setFrameShape(QFrame::NoFrame);
    m_grid.resize(1000, 700);
  }

  void TearDown() override
  {
    m_view.reset();
    m_events.reset();
    SettingsTest::TearDown();
  }

  /// The engine for the present settings (weekend set and moves included).
  void MakeEngine()
  {
    TEngineSettings engine = EngineSettingsFrom(*m_settings, m_language);
    engine.today = kToday;
    engine.displayedYear = m_settings->Year();
    m_events = std::make_unique<TEventsContainer>(std::make_unique<TDates>(engine), TContainerSettings{});
  }

  [[nodiscard]] TCalendarCallbacks Callbacks()
  {
    TCalendarCallbacks c;
    c.rangeChanged = [this](TDateTime s, TDateTime e, bool cleared) { m_ranges.push_back({s, e, cleared}); };
    c.navigate = [this](int delta, bool repeat) {
      m_navigations.push_back({delta, repeat});
      if (delta == 0 || !m_followNavigation)
        return 0;
      // What the main window does: move the period, rebuild, re-apply the range.
      if (m_view->ViewMode() == vmYearly) {
        m_settings->SetYear(m_view->Year() + delta);
      } else {
        const int months = m_view->Year() * 12 + m_view->Month() - 1 + delta;
        m_settings->SetYear(months / 12);
        m_settings->SetMonth(months % 12 + 1);
      }
      m_view->Rebuild();
      m_view->ApplyRangeAfterNavigate(repeat);
      return 0;
    };
    return c;
  }

  void MakeYearly(int year = 2024)
  {
    m_settings->SetYear(year);
    MakeEngine();
    m_view = std::make_unique<TCalendarGridYearly>(m_grid, *m_settings, m_language, *m_events, nullptr,
                                                   Callbacks());
  }

  void MakeMonthly(int year, int month)
  {
    m_settings->SetYear(year);
    m_settings->SetMonth(month);
    MakeEngine();
    m_view = std::make_unique<TCalendarGridMonthly>(m_grid, *m_settings, m_language, *m_events, nullptr,
                                                    Callbacks());
  }

  [[nodiscard]] QPoint CenterOf(TGridPos pos) const { return m_grid.CellRect(pos.col, pos.row).center(); }
  [[nodiscard]] QPoint CenterOfDate(TDateTime date) const
  {
    const auto pos = m_view->PositionOfDate(date);
    EXPECT_TRUE(pos.has_value());
    return pos ? CenterOf(*pos) : QPoint();
  }
  [[nodiscard]] TMonthGrid& Block(int month) const { return *m_view->MonthGrid(month - 1); }

  void Wheel(int notches)
  {
    const QPoint pos(10, 10);
    QWheelEvent event(pos, m_grid.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_grid.viewport(), &event);
  }

  TDrawGrid m_grid;
  std::unique_ptr<TSettings> m_settings;
  TLanguage m_language;
  std::unique_ptr<TEventsContainer> m_events;
  std::unique_ptr<TCalendarGrid> m_view;
  std::vector<TRangeCall> m_ranges;
  std::vector<TNavigateCall> m_navigations;
  bool m_followNavigation = true;
};

} // namespace orv::test
