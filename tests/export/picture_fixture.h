#pragma once

// A yearly calendar view of 2024 whose only event is a public holiday on
// 25 December, painted in a fill of its own, for pictures of the calendar. Markers
// are off, so a day cell's corners show its fill; the grid lines and the year panel
// have colours of their own too.

#include "views/calendargrid_test_fixture.h"

#include "engine/eventkinds.h"
#include "export/calendarpicture.h"
#include "support/testfiles.h"

#include <QImage>

namespace orv::test {

class CalendarPictureTest : public CalendarGridTest {
protected:
  static constexpr TDateTime kChristmas = EncodeDate(2024, 12, 25);
  static constexpr TDateTime kChristmasEve = EncodeDate(2024, 12, 24); // no event
  static constexpr TColorRef kHolidayFill = Rgb(200, 30, 40);
  static constexpr TColorRef kGridLine = Rgb(10, 120, 20);
  static constexpr TColorRef kPanelFill = Rgb(30, 40, 210);
  static constexpr TColorRef kPanelText = Rgb(250, 240, 10);

  void SetUp() override
  {
    CalendarGridTest::SetUp();
    std::vector<TKzlFont>& e = m_settings->SchemeElements();
    e[static_cast<std::size_t>(KindElement(ekPublicHoliday, euCalendar))].backColor = kHolidayFill;
    e[seCalendar].color = kGridLine;
    e[seYearPanel].backColor = kPanelFill;
    e[seYearPanel].color = kPanelText;
    m_settings->Markers().clear();
    m_settings->Calendar().monthsInCol = 3;
    m_settings->Calendar().verticalWeeks = false;
    m_settings->CalendarGrid().gridWidth = 1;
    m_settings->YearPanel().visible = {false, false};
    m_settings->YearPanel().height = {40, 40};
  }

  /// The yearly view of 2024 over an engine with the holiday set.
  void MakeHolidayYear()
  {
    m_settings->SetYear(2024);
    TEngineSettings engine = EngineSettingsFrom(*m_settings, m_language);
    engine.today = kToday;
    engine.displayedYear = 2024;
    auto dates = std::make_unique<TDates>(engine);
    ASSERT_TRUE(dates->AddSetFile(
        m_files.Write("holidays.cdt", "[DatesInfo]\r\nName=Holidays\r\n[National]\r\n25.12=Christmas\r\n")));
    m_events = std::make_unique<TEventsContainer>(std::move(dates), TContainerSettings{});
    m_view = std::make_unique<TCalendarGridYearly>(m_grid, *m_settings, m_language, *m_events, nullptr,
                                                   Callbacks());
  }

  /// The top-left corner of a date's cell in the picture.
  [[nodiscard]] QPoint CellOrigin(TDateTime date, const TPictureGeometry& g) const
  {
    const auto pos = m_view->PositionOfDate(date);
    EXPECT_TRUE(pos.has_value());
    if (!pos)
      return {};
    return {(pos->col - g.firstColumn) * g.cellWidth, g.titleHeight + (pos->row - g.firstRow) * g.cellHeight};
  }

  TTempFolder m_files;
};

[[nodiscard]] inline QColor Colour(TColorRef c)
{
  return {RedOf(c), GreenOf(c), BlueOf(c)};
}

[[nodiscard]] inline QColor PixelAt(const QImage& image, QPoint p)
{
  return image.pixelColor(p);
}

} // namespace orv::test
