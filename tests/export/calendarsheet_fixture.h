#pragma once

// A calendar view of 2024 whose days carry scripted events with their day flags,
// and a scheme whose holiday, personal-event and note elements have looks and
// markers of their own, so each shows on the sheet in its own way.
//
// January 2024 begins on a Monday, the first weekday here. With three months per
// column and horizontal weeks the area is 32 x 24 cells; the sheet puts area
// column c at column 2c and area row r at row 2r + 2, so January's title is row 4
// (merged B4:P4), its week of the 8th row 10, and Wednesday the 10th column 8 (H).

#include "../views/calendargrid_test_fixture.h"
#include "engine/dayevaluator.h"
#include "engine/eventkinds.h"

#include <map>
#include <string>

namespace orv::test {

/// Scripted occurrences whose day flags are those of their kinds, as the engine
/// gives them.
class TFlaggedDays final : public IDayEvaluator {
public:
  explicit TFlaggedDays(std::map<TDateTime, std::vector<TEventRecord>> days)
      : m_days(std::move(days))
  {
  }
  void EventsOfDate(TDateTime date, std::vector<TEventRecord>& out) override
  {
    if (const auto it = m_days.find(date); it != m_days.end())
      out.insert(out.end(), it->second.begin(), it->second.end());
  }
  std::uint16_t DayFlags(TDateTime date, std::uint8_t) override
  {
    std::uint16_t flags = 0;
    if (const auto it = m_days.find(date); it != m_days.end())
      for (const TEventRecord& e : it->second)
        flags |= e.dayType;
    return flags;
  }
  void SetToday(TDateTime) override {}

private:
  std::map<TDateTime, std::vector<TEventRecord>> m_days;
};

/// Names parameterised cases by their `name` field.
struct {
  template <class Info> std::string operator()(const Info& info) const { return info.param.name; }
} constexpr CaseName;

class CalendarSheetTest : public CalendarGridTest {
protected:
  static constexpr TColorRef kHolidayText = Rgb(200, 0, 0);
  static constexpr TColorRef kHolidayBack = Rgb(255, 220, 220);
  static constexpr TColorRef kHolidayFrame = Rgb(0, 0, 255);
  static constexpr TColorRef kPersonalFrame = Rgb(0, 128, 0);
  static constexpr TColorRef kGridColor = Rgb(10, 20, 30);

  static TEventRecord Event(const char* text, int kind)
  {
    TEventRecord e;
    e.text = QString::fromUtf8(text);
    e.dayType = DayTypeFlagOfKind(kind);
    return e;
  }

  void SetUp() override
  {
    CalendarGridTest::SetUp();
    m_settings->Calendar().monthsInCol = 3;
    m_settings->Calendar().verticalWeeks = false;
    m_settings->CalendarGrid().gridWidth = 1;
    m_settings->YearPanel().visible = {true, true};
    m_settings->YearPanel().height = {40, 40};
    m_settings->Export().excelDatesAsComments = true;
    std::vector<TKzlFont>& elements = m_settings->SchemeElements();
    elements[seCalendar].color = kGridColor;
    TKzlFont& holiday = elements[KindElement(ekPublicHoliday, euCalendar)];
    holiday.color = kHolidayText;
    holiday.backColor = kHolidayBack;
    holiday.style = fsBold;
    m_settings->Markers()[KindElement(ekPublicHoliday, euCalendar)] = {mkThickFrame, kHolidayFrame};
    m_settings->Markers()[KindElement(ekPersonalEvent, euCalendar)] = {mkFrame, kPersonalFrame};
    m_settings->Markers()[KindElement(ekNote, euCalendar)] = {mkLeftCorner, Rgb(1, 2, 3)};
  }

  /// The yearly view of 2024 over the scripted January.
  void MakeScriptedYearly()
  {
    m_settings->SetYear(2024);
    TContainerSettings cs;
    cs.displayedYear = 2024;
    m_events = std::make_unique<TEventsContainer>(
        std::make_unique<TFlaggedDays>(std::map<TDateTime, std::vector<TEventRecord>>{
            {EncodeDate(2024, 1, 1), {Event("New Year", ekPublicHoliday)}},
            {EncodeDate(2024, 1, 10),
             {Event("Holiday", ekPublicHoliday), Event("Birthday", ekPersonalEvent), Event("Note", ekNote)}},
            {EncodeDate(2024, 1, 11), {Event("Dentist", ekPersonalEvent)}},
            {EncodeDate(2024, 1, 12), {Event("Call back", ekNote)}},
        }),
        cs);
    m_events->Compute(2024, 1, TComputeMode::RecomputeAll);
    m_view = std::make_unique<TCalendarGridYearly>(m_grid, *m_settings, m_language, *m_events, nullptr,
                                                   Callbacks());
  }
};

} // namespace orv::test
