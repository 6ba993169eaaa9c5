#include "views/calendargrid_hint.h"

#include "platform/gui/screens.h"
#include "settings/settings.h"
#include "views/calendargrid.h"
#include "views/calendarhint.h"

#include <QEvent>
#include <QScrollBar>

namespace orv {
namespace {

// The hint text by which the grid asks for the custom window rather than a plain
// tip; an empty text asks for no hint at all.
const QString kCustomHintMarker = QStringLiteral("IS");

int TriggerTypeOf(const TSettings& settings) noexcept
{
  // Anything but "When clicking cells" is hovering, as a fresh settings file has it.
  return settings.CalendarGrid().hintDisplayType == 1 ? 1 : 0;
}

} // namespace

TCalendarDayHint::TCalendarDayHint(TCalendarGrid& view)
    : m_view(view)
    , m_trigger(TriggerTypeOf(view.Settings()))
{
  TDrawGrid& grid = m_view.DrawGrid();
  grid.installEventFilter(this);
  grid.viewport()->installEventFilter(this);
  // A scroll puts another cell under a pointer that has not moved.
  connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { EnterCell(); });
  connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { EnterCell(); });
  m_hideTimer.setSingleShot(true);
  connect(&m_hideTimer, &QTimer::timeout, this, [this] { Hide(); });
}

TCalendarDayHint::~TCalendarDayHint()
{
  TDrawGrid& grid = m_view.DrawGrid();
  grid.viewport()->removeEventFilter(this);
  grid.removeEventFilter(this);
  delete m_window.data();
}

void TCalendarDayHint::SyncTrigger()
{
  const int type = TriggerTypeOf(m_view.Settings());
  if (type == m_trigger.Type())
    return;
  m_trigger = THintTrigger(type);
  if (m_attached)
    m_view.DrawGrid().SetHintsEnabled(m_trigger.Enabled());
}

void TCalendarDayHint::Attach(bool on)
{
  TDrawGrid& grid = m_view.DrawGrid();
  m_attached = on;
  if (!on) {
    Hide();
    grid.SetHintsEnabled(false);
    grid.SetHintText(QString());
    return;
  }
  SyncTrigger();
  grid.SetHintText(kCustomHintMarker);
  grid.SetHintsEnabled(m_trigger.Enabled());
}

void TCalendarDayHint::Hide()
{
  m_hideTimer.stop();
  m_shownDate.reset();
  m_view.DrawGrid().CancelHint();
  if (m_window)
    m_window->hide();
}

void TCalendarDayHint::EnterCell()
{
  Hide();
  SyncTrigger();
  const bool enabled = m_trigger.EnterCell();
  if (!m_attached)
    return;
  TDrawGrid& grid = m_view.DrawGrid();
  grid.SetHintsEnabled(enabled);
  grid.SetHintText(kCustomHintMarker);
}

void TCalendarDayHint::LeftPress(QPoint pos)
{
  SyncTrigger();
  if (!m_attached || !m_trigger.LeftPress())
    return;
  TDrawGrid& grid = m_view.DrawGrid();
  grid.SetHintsEnabled(true);
  grid.ShowHintAt(pos);
}

bool TCalendarDayHint::Show(QPoint pos, const QString& hintText)
{
  SyncTrigger();
  if (hintText.isEmpty() || !m_trigger.Enabled()) {
    Hide();
    return false;
  }
  TDrawGrid& grid = m_view.DrawGrid();
  const TGridCoord cell = grid.MouseCoord(pos);
  // Only a day of the shown period has events: no week number, title or blank cell.
  const std::optional<TDateTime> date =
      cell.IsValid() ? m_view.StrictDateAt(cell.col, cell.row) : std::optional<TDateTime>();
  // The toolkit asks again after every pause on the same day; the hint stays put.
  if (date && date == m_shownDate && m_window && m_window->isVisible())
    return false;
  Hide();
  if (!date)
    return false;

  const TSettings& settings = m_view.Settings();
  const int maxWidth = DayHintWrapWidth(settings.CalendarGrid().maxHintWidth);
  std::optional<TOVHintInfo> info = DayHintInfo(m_view.Events(), *date, settings.SchemeElements(), maxWidth);
  if (!info)
    return false;
  qsizetype characters = 0;
  for (const TEventRecord& e : info->events)
    characters += e.text.size();

  if (!m_window)
    m_window = new TCalendarHintWindow(&grid);
  m_window->SetInfo(std::move(*info));
  const QPoint pointer = grid.viewport()->mapToGlobal(pos);
  const QSize size = m_window->WindowSize(maxWidth);
  m_window->ActivateHint(QRect(PlaceHintNearPointer(pointer, size, ScreenRectAt(pointer, grid)), size));
  m_shownDate = date;
  m_hideTimer.start(HintDisplayTime(characters));
  return false;
}

bool TCalendarDayHint::eventFilter(QObject* watched, QEvent* event)
{
  const TDrawGrid& grid = m_view.DrawGrid();
  // A hint that opened under the pointer (at a screen edge it goes above or left
  // of it) is not the pointer leaving the calendar.
  if (watched == grid.viewport() && event->type() == QEvent::Leave && !(m_window && m_window->UnderPointer()))
    EnterCell();
  else if (watched == &grid && (event->type() == QEvent::KeyPress || event->type() == QEvent::Hide))
    Hide();
  return QObject::eventFilter(watched, event);
}

} // namespace orv
