#pragma once

// TCalendarGridYearly: the twelve months of a year, a given number of months above
// each other ("Months to be shown per column"), January to December row by row.

#include "views/calendargrid.h"

#include <array>
#include <memory>

namespace orv {

class TCalendarGridYearly final : public TCalendarGrid {
public:
  /// Creates the twelve blocks and shows the settings' year.
  TCalendarGridYearly(TDrawGrid& drawGrid, TSettings& settings, TLanguage& language, TEventsContainer& events,
                      QMenu* popupMenu = nullptr, TCalendarCallbacks callbacks = {});
  ~TCalendarGridYearly() override;

  void Fill(int year, int month) override;
  void Layout() override;
  [[nodiscard]] TMonthGrid* MonthGrid(int index) const override;
  [[nodiscard]] TDateTime FirstDate() const override;
  [[nodiscard]] TDateTime LastDate() const override;
  void Refresh(int what) override;
  [[nodiscard]] TMonthGrid* MonthGridAt(int col, int row) const override;
  [[nodiscard]] int MonthIndexAt(int col, int row) const override;
  [[nodiscard]] int ViewMode() const noexcept override { return vmYearly; }

  [[nodiscard]] int MonthsPerColumn() const noexcept { return CalendarLayout().MonthRows(); }
  [[nodiscard]] int MonthColumns() const noexcept { return CalendarLayout().MonthColumns(); }

protected:
  [[nodiscard]] bool Overtaken(int year, int month) const override;

private:
  std::array<std::unique_ptr<TMonthGrid>, 12> m_months; // January first
};

} // namespace orv
