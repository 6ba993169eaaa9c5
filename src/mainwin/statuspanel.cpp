#include "mainwin/statuspanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStatusBar>

#include <algorithm>

namespace orv {
namespace {

const QString kEllipsis = QStringLiteral("...");
constexpr int kLeft = 1; // the text starts one pixel from the left edge

} // namespace

TStatusPanel::TStatusPanel(QStatusBar& bar)
    : QWidget(&bar)
    , m_bar(bar)
{
  setObjectName(QStringLiteral("pnStatus"));
  // The text never widens the window: it is shortened instead.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bar.addWidget(this, 1);
}

void TStatusPanel::SetText(const QString& text)
{
  if (text == m_text)
    return;
  m_text = text;
  Fit();
  update();
}

QString TStatusPanel::Shorten(const QString& text, const QFontMetrics& metrics, int room)
{
  if (metrics.horizontalAdvance(text) <= room)
    return text;
  QString cut = text;
  // Each round drops the last character and any blanks it leaves at the end.
  while (!cut.isEmpty()) {
    cut.chop(1);
    while (!cut.isEmpty() && cut.back().isSpace())
      cut.chop(1);
    if (metrics.horizontalAdvance(cut + kEllipsis) <= room)
      break;
  }
  return cut + kEllipsis;
}

int TStatusPanel::Room() const
{
  const int barRoom = m_bar.contentsRect().width() - m_bar.contentsRect().height() / 2;
  return std::min(barRoom, width()) - kLeft;
}

void TStatusPanel::Fit()
{
  const QFontMetrics metrics(font());
  const int room = Room();
  const bool tooWide = metrics.horizontalAdvance(m_text) > room;
  m_shown = tooWide ? Shorten(m_text, metrics, room) : m_text;
  m_bar.setToolTip(tooWide ? m_text : QString());
}

QSize TStatusPanel::sizeHint() const
{
  return {QFontMetrics(font()).horizontalAdvance(m_text) + 2 * kLeft, minimumSizeHint().height()};
}

QSize TStatusPanel::minimumSizeHint() const
{
  return {0, QFontMetrics(font()).height() + 4};
}

void TStatusPanel::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.setClipRect(rect());
  painter.drawText(rect().adjusted(kLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   m_shown);
}

void TStatusPanel::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  Fit();
}

void TStatusPanel::changeEvent(QEvent* event)
{
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    Fit();
}

} // namespace orv
