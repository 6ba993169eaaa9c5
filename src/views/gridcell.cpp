#include "views/gridcell.h"

#include "engine/dates.h"
#include "engine/displaytexts.h"
#include "views/kzlfontqt.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace orv {
namespace {

// Cell geometry works on edges: right and bottom are exclusive, as in the grid's
// cell rectangles. Lines leave out their end point, so the lines of neighbouring
// cells meet without overlapping.
struct TEdges {
  int left;
  int top;
  int right;
  int bottom;

  [[nodiscard]] QRect ToRect() const
  {
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
  }
};

void HLine(QPainter& p, int x1, int x2, int y, const QColor& color)
{
  if (x2 > x1)
    p.fillRect(QRect(x1, y, x2 - x1, 1), color);
}

// From y1 towards y2, y2 itself left out; either direction.
void VLine(QPainter& p, int x, int y1, int y2, const QColor& color)
{
  if (y2 > y1)
    p.fillRect(QRect(x, y1, 1, y2 - y1), color);
  else if (y1 > y2)
    p.fillRect(QRect(x, y2 + 1, 1, y1 - y2), color);
}

// A one-pixel frame on the inner edge of the rectangle.
void Frame(QPainter& p, const TEdges& e, const QColor& color)
{
  if (e.right <= e.left || e.bottom <= e.top)
    return;
  HLine(p, e.left, e.right, e.top, color);
  HLine(p, e.left, e.right, e.bottom - 1, color);
  VLine(p, e.left, e.top, e.bottom, color);
  VLine(p, e.right - 1, e.top, e.bottom, color);
}

// A filled right triangle in a top corner: legs of `width` along the top edge and
// `height` down the side, the corner's pixel included. `cornerX` is the pixel
// column of the corner; `leftwards` grows the top leg towards smaller x.
void CornerTriangle(QPainter& p, int cornerX, int top, int width, int height, bool leftwards,
                    const QColor& color)
{
  for (int i = 0; i <= height; ++i) {
    const int span = height > 0 ? width * (height - i) / height : width;
    const int x = leftwards ? cornerX - span : cornerX;
    p.fillRect(QRect(x, top + i, span + 1, 1), color);
  }
}

void DrawMarker(QPainter& p, const TMarker& marker, const TEdges& e, bool darken)
{
  const QColor color = CellColor(marker.color, darken);
  const int w = e.right - e.left;
  const int h = e.bottom - e.top;
  // The corner's legs: a third of the height, no wider than the cell allows.
  const int leg = h / 3;
  const int width = std::max(0, std::min(leg, w - 1));
  switch (marker.type) {
  case mkFrame:
    Frame(p, e, color);
    break;
  case mkThickFrame:
    Frame(p, e, color);
    Frame(p, TEdges{e.left + 1, e.top + 1, e.right - 1, e.bottom - 1}, color);
    break;
  case mkLeftCorner:
    if (w > 0 && h > 0)
      CornerTriangle(p, e.left, e.top, width, leg, false, color);
    break;
  case mkRightCorner:
    // The mirror image of the left corner, inside the cell's last pixel column.
    if (w > 0 && h > 0)
      CornerTriangle(p, e.right - 1, e.top, width, leg, true, color);
    break;
  case mkNone:
    break;
  }
}

} // namespace

TGridCell::TGridCell(const TDrawGrid* control, const TAppearanceScheme& scheme, const TDates* dates,
                     TCellKind kind)
    : m_control(control)
    , m_scheme(scheme)
    , m_dates(dates)
    , m_kind(kind)
{
}

TCellLookKey TGridCell::LookKey() const noexcept
{
  return TCellLookKey{.kind = m_kind,
                      .dayFlags = m_dayFlags,
                      .pluginAppearance = PluginAppearance(),
                      .pluginAppearanceValid = m_pluginAppearanceValid};
}

QString TGridCell::ListDateText() const
{
  if (!m_dates)
    return m_text;
  return FormatDateText(m_dates->Settings().texts, TDateTemplate::EventsList, m_date);
}

int TGridCell::SetContent(const QString& text, std::uint16_t dayFlags, const void* tag, bool measure,
                          TDateTime date, const TKzlFont* pluginAppearance, bool pluginAppearanceValid)
{
  m_text = text;
  m_dayFlags = dayFlags;
  m_date = date;
  m_tag = tag;
  if ((dayFlags & kPluginDayFlag) && pluginAppearance)
    m_pluginAppearance = *pluginAppearance;
  m_pluginAppearanceValid = pluginAppearanceValid;

  if (!measure || m_kind != ckListDate)
    return 0;
  m_appearance = m_scheme.ResolveAppearance(LookKey());
  m_text = ListDateText();
  const QFont font = ToQFont(m_appearance);
  const QFontMetrics metrics = m_control ? QFontMetrics(font, m_control) : QFontMetrics(font);
  return metrics.horizontalAdvance(m_text);
}

void TGridCell::ApplyFont(const TKzlFont& appearance, QPainter& canvas)
{
  canvas.setFont(ToQFont(appearance));
  canvas.setPen(ToQColor(appearance.color));
  canvas.setBrush(ToQColor(appearance.backColor));
}

int TGridCell::Place(int lo, int hi, int align, int size, int indent) noexcept
{
  switch (align) {
  case 0:
    return lo + indent + 1;
  case 1:
    return hi - size - indent + 1;
  case 2:
    return lo + (hi - lo - size + 1) / 2; // C++ division truncates towards zero
  default:
    return 0;
  }
}

void TGridCell::Draw(QPainter& canvas, const QRect& rect, TGridDrawState state, int lineFlags, bool drawFocus,
                     int leftExtension, int rightExtension)
{
  const bool selectedLook = drawFocus && (state & gdSelected) != 0;
  if (m_kind == ckListFiller) {
    canvas.fillRect(rect, m_control ? m_control->BackgroundColor() : canvas.background().color());
    return;
  }

  TMarkerMap markers;
  m_appearance = m_scheme.ResolveAppearance(LookKey(), m_kind == ckDay ? &markers : nullptr);
  // Re-formatted at every paint, so a changed template shows at once.
  if (m_kind == ckListDate && !m_text.isEmpty())
    m_text = ListDateText();

  // Margins keep their colour inside a selected range.
  const bool darken = selectedLook && m_kind != ckOutside;
  canvas.fillRect(rect, CellColor(m_appearance.backColor, darken));

  TEdges e{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
  if (lineFlags & lfGridLines) {
    // The text colours of "Calendar" and "Dates list" are the grid-line colours.
    const bool listCell = m_kind == ckListDate || m_kind == ckListText || m_kind == ckListFiller;
    const QColor line = ToQColor(m_scheme.Element(listCell ? seDatesList : seCalendar).color);
    if (lineFlags & lfLastColumn)
      e.right -= 1;
    if (lineFlags & lfLastRow)
      e.bottom -= 1;
    if (leftExtension != 0) {
      // A title continuation column: no left line, so the title reads as one field.
      HLine(canvas, e.left, e.right, e.top, line);
      leftExtension -= 1;
    } else {
      VLine(canvas, e.left, e.bottom, e.top, line);
      HLine(canvas, e.left, e.right, e.top, line);
      e.left += 1;
    }
    if (lineFlags & lfLastColumn)
      VLine(canvas, e.right, e.top, e.bottom, line);
    if (lineFlags & lfLastRow)
      HLine(canvas, e.left, e.right + 1, e.bottom, line);
    e.top += 1;
  }

  if (!m_text.isEmpty()) {
    canvas.save();
    canvas.setFont(ToQFont(m_appearance));
    canvas.setPen(CellColor(m_appearance.color, darken));
    const QFontMetrics metrics = canvas.fontMetrics();
    const int w = metrics.horizontalAdvance(m_text);
    const int h = metrics.height();
    const int y = Place(e.top, e.bottom, m_appearance.vAlign, h, m_appearance.vIndent);
    const int x =
        Place(e.left - leftExtension, e.right + rightExtension, m_appearance.hAlign, w, m_appearance.hIndent);
    canvas.setClipRect(e.ToRect(), canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    canvas.drawText(QPoint(x, y + metrics.ascent()), m_text);
    canvas.restore();
  }

  if (m_kind == ckDay)
    for (const auto& [type, marker] : markers) // ascending by type
      DrawMarker(canvas, marker, e, selectedLook);
}

} // namespace orv
