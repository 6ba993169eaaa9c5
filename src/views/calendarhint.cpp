#include "views/calendarhint.h"

#include "engine/eventscontainer.h"
#include "views/kzlfontqt.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPainter>

namespace orv {

namespace {

Qt::Alignment HorizontalAlignment(const TKzlFont& look) noexcept
{
  switch (look.hAlign) {
  case haRight:
    return Qt::AlignRight;
  case haCenter:
    return Qt::AlignHCenter;
  default:
    return Qt::AlignLeft;
  }
}

// Lines are laid one by one, as measured, so the paint wraps exactly where the
// size was computed; no character is taken as a mnemonic prefix.
void DrawLines(QPainter& painter, const QRect& rect, const TKzlFont& look, const TWrappedText& text,
               int lineHeight)
{
  painter.setFont(ToQFont(look));
  painter.setPen(ToQColor(look.color));
  int y = rect.top();
  for (const QString& line : text.lines) {
    painter.drawText(QRect(rect.left(), y, rect.width(), lineHeight),
                     HorizontalAlignment(look) | Qt::AlignTop, line);
    y += lineHeight;
  }
}

std::vector<const TKzlFont*> EventLooks(const TOVHintInfo& info)
{
  std::vector<const TKzlFont*> looks;
  looks.reserve(info.events.size());
  for (const TEventRecord& e : info.events)
    looks.push_back(&EventLook(e, info.elements));
  return looks;
}

QStringList EventTexts(const TOVHintInfo& info)
{
  QStringList texts;
  for (const TEventRecord& e : info.events)
    texts.append(e.text);
  return texts;
}

// The frame around a day hint: the first band's text colour faded halfway into
// its background, so it is seen against the calendar without outshining the text.
QColor FrameColor(const TKzlFont& look)
{
  const QColor text = ToQColor(look.color);
  const QColor back = ToQColor(look.backColor);
  return QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2,
                (text.blue() + back.blue()) / 2);
}

} // namespace

TCalendarHintWindow::TCalendarHintWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
{
  setObjectName(QStringLiteral("CalendarHintWindow"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The list hint opens right under the pointer: clicks and the wheel belong to
  // the list below it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool TCalendarHintWindow::UnderPointer() const
{
  return isVisible() && geometry().contains(QCursor::pos());
}

TCalendarHintWindow::~TCalendarHintWindow() = default;

void TCalendarHintWindow::SetInfo(TOVHintInfo info)
{
  m_info = std::move(info);
  update();
}

THintMeasure TCalendarHintWindow::Measure()
{
  return THintMeasure{[](const TKzlFont& look, QStringView text) {
                        return QFontMetrics(ToQFont(look)).horizontalAdvance(text.toString());
                      },
                      [](const TKzlFont& look, QStringView) { return QFontMetrics(ToQFont(look)).height(); }};
}

QRect TCalendarHintWindow::CalcHintRect(int maxWidth) const
{
  if (!m_info.custom) {
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, maxWidth, 0), Qt::TextWordWrap, m_plainText);
    return QRect(0, 0, r.width() + 6, r.height() + 4);
  }
  if (m_info.kind == TOVHintInfo::hkListText)
    return QRect(QPoint(0, 0),
                 LayoutListHint(m_info.look, m_info.text, m_info.cellRect.width(), Measure()).size);
  return QRect(QPoint(0, 0),
               LayoutDayHint(EventLooks(m_info), EventTexts(m_info), m_info.maximumWidth, Measure()).size);
}

QSize TCalendarHintWindow::WindowSize(int maxWidth) const
{
  const QSize content = CalcHintRect(maxWidth).size();
  const bool framed = m_info.custom && m_info.kind == TOVHintInfo::hkDayEvents;
  return framed ? content + QSize(2 * kDayHintFrame, 2 * kDayHintFrame) : content;
}

void TCalendarHintWindow::ActivateHint(QPoint globalPos, int maxWidth)
{
  ActivateHint(QRect(globalPos, WindowSize(maxWidth)));
}

void TCalendarHintWindow::ActivateHint(const QRect& globalRect)
{
  resize(globalRect.size().expandedTo(QSize(1, 1)));
  move(globalRect.topLeft());
  show();
  raise();
}

void TCalendarHintWindow::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  if (!m_info.custom) {
    painter.fillRect(rect(), palette().toolTipBase());
    painter.setPen(palette().toolTipText().color());
    painter.drawText(rect().adjusted(3, 2, -3, -2), Qt::TextWordWrap, m_plainText);
    return;
  }
  if (m_info.kind == TOVHintInfo::hkListText)
    PaintListText(painter);
  else
    PaintDay(painter);
}

void TCalendarHintWindow::PaintDay(QPainter& painter) const
{
  const std::vector<const TKzlFont*> looks = EventLooks(m_info);
  const TDayHintLayout layout = LayoutDayHint(looks, EventTexts(m_info), m_info.maximumWidth, Measure());
  if (layout.bands.empty())
    return;
  painter.save();
  painter.translate(kDayHintFrame, kDayHintFrame);
  for (const THintBand& band : layout.bands) {
    painter.fillRect(band.rect, ToQColor(band.look->backColor));
    DrawLines(painter, band.rect, *band.look, band.text, band.lineHeight);
  }
  painter.restore();
  // The frame as four filled strips along the window's edges: a pen's outline is
  // centred on the edge, which on a 2x screen puts half of it outside the window
  // on two sides and leaves a gap of a device pixel on the other two.
  const QColor frame = FrameColor(*layout.bands.front().look);
  const QRect r = rect();
  const int f = kDayHintFrame;
  painter.fillRect(QRect(r.left(), r.top(), r.width(), f), frame);
  painter.fillRect(QRect(r.left(), r.bottom() - f + 1, r.width(), f), frame);
  painter.fillRect(QRect(r.left(), r.top(), f, r.height()), frame);
  painter.fillRect(QRect(r.right() - f + 1, r.top(), f, r.height()), frame);
}

void TCalendarHintWindow::PaintListText(QPainter& painter) const
{
  const TListHintLayout layout = LayoutListHint(m_info.look, m_info.text, m_info.cellRect.width(), Measure());
  painter.fillRect(rect(), ToQColor(m_info.look.backColor));
  DrawLines(painter, layout.textRect, m_info.look, layout.text, layout.lineHeight);
}

std::optional<TOVHintInfo> DayHintInfo(const TEventsContainer& container, TDateTime date,
                                       const std::vector<TKzlFont>& elements, int maximumWidth)
{
  if (container.IsBusy())
    return std::nullopt;
  const std::vector<TEventRecord>* occurrences = container.EventsOf(date);
  if (!occurrences)
    return std::nullopt;
  TOVHintInfo info;
  container.FilterForCalendar(info.events, *occurrences);
  if (info.events.empty())
    return std::nullopt;
  info.kind = TOVHintInfo::hkDayEvents;
  info.custom = true;
  info.elements = elements;
  info.maximumWidth = maximumWidth;
  return info;
}

} // namespace orv
