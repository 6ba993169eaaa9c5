#pragma once

// TGrid: the base of the grid views (the calendar and the dates lists). A view
// drives one draw grid: it owns the cells, maps the grid's rows and columns onto
// them and paints every visible cell through DrawCell.

#include "platform/gui/drawgrid.h"
#include "views/model/cellappearance.h"

class QMenu;
class QPainter;

namespace orv {

class TEventsContainer;
class TLanguage;
class TSettings;

class TGrid {
public:
  /// Routes the grid's painting to DrawCell until destruction. Every argument
  /// must outlive the view; `popupMenu` (the menu-key menu) may be null.
  TGrid(TDrawGrid& drawGrid, TSettings& settings, TLanguage& language, TEventsContainer& events,
        QMenu* popupMenu);
  virtual ~TGrid();

  TGrid(const TGrid&) = delete;
  TGrid& operator=(const TGrid&) = delete;

  /// Paints the cell at col, row into `rect` on `canvas`. `drawFocus` off draws
  /// the selected cells unselected (pictures of the calendar).
  virtual void DrawCell(int col, int row, const QRect& rect, TGridDrawState state, bool drawFocus,
                        QPainter& canvas) = 0;

  [[nodiscard]] TDrawGrid& DrawGrid() const noexcept { return m_drawGrid; }
  [[nodiscard]] TSettings& Settings() const noexcept { return m_settings; }
  [[nodiscard]] TLanguage& Language() const noexcept { return m_language; }
  [[nodiscard]] TEventsContainer& Events() const noexcept { return m_events; }
  [[nodiscard]] QMenu* PopupMenu() const noexcept { return m_popupMenu; }
  /// The current scheme of the settings, for the view's cells.
  [[nodiscard]] const TAppearanceScheme& Scheme() const noexcept { return m_scheme; }

private:
  TDrawGrid& m_drawGrid;
  TSettings& m_settings;
  TLanguage& m_language;
  TEventsContainer& m_events;
  QMenu* m_popupMenu;
  TAppearanceScheme m_scheme;
};

} // namespace orv
