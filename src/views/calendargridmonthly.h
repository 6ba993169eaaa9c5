#pragma once

// TCalendarGridMonthly: one month in large cells. Its week numbers start where the
// yearly view's running counter would stand at that month, so both views agree.

#include "views/calendargrid.h"

#include <memory>

namespace orv {

class TCalendarGridMonthly final : public TCalendarGrid {
public:
  /// Creates the block for the settings' month and shows it.
  TCalendarGridMonthly(TDrawGrid& drawGrid, TSettings& settings, TLanguage& language,
                       TEventsContainer& events, QMenu* popupMenu = nullptr,
                       TCalendarCallbacks callbacks = {});
  ~TCalendarGridMonthly() override;

  void Fill(int year, int month) override;
  void Layout() override;
  [[nodiscard]] TMonthGrid* MonthGrid(int index) const override;
  [[nodiscard]] TDateTime FirstDate() const override;
  [[nodiscard]] TDateTime LastDate() const override;
  void Refresh(int what) override;
  [[nodiscard]] TMonthGrid* MonthGridAt(int col, int row) const override;
  [[nodiscard]] int MonthIndexAt(int col, int row) const override;
  [[nodiscard]] int ViewMode() const noexcept override { return vmMonthly; }

protected:
  [[nodiscard]] bool Overtaken(int year, int month) const override;

private:
  [[nodiscard]] int StartCounter() const;

  std::unique_ptr<TMonthGrid> m_block;
};

} // namespace orv
