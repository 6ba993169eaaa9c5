#include "views/grid.h"

#include "settings/settings.h"

namespace orv {

TGrid::TGrid(TDrawGrid& drawGrid, TSettings& settings, TLanguage& language, TEventsContainer& events,
             QMenu* popupMenu)
    : m_drawGrid(drawGrid)
    , m_settings(settings)
    , m_language(language)
    , m_events(events)
    , m_popupMenu(popupMenu)
    , m_scheme(settings)
{
  m_drawGrid.Events().drawCell = [this](int col, int row, const QRect& rect, TGridDrawState state,
                                        QPainter& canvas) { DrawCell(col, row, rect, state, true, canvas); };
}

TGrid::~TGrid()
{
  // The grid outlives the view when the view mode changes.
  m_drawGrid.Events().drawCell = nullptr;
}

} // namespace orv
