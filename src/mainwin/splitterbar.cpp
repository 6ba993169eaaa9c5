#include "mainwin/splitterbar.h"

#include <QMouseEvent>

#include <algorithm>

namespace orv {

TSplitterBar::TSplitterBar(QWidget* parent)
    : QWidget(parent)
{
  setFixedHeight(kHeight);
  setCursor(Qt::SplitVCursor);
  setAutoFillBackground(true);
}

void TSplitterBar::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton)
    return;
  m_dragging = true;
  m_lastY = event->globalPosition().toPoint().y();
  // The band is for the bar's top edge; the pointer may have pressed lower in it.
  const int offset = event->position().toPoint().y();
  const auto [top, bottom] = m_band ? m_band() : std::pair{m_lastY - offset, m_lastY - offset};
  m_bandTop = top + offset;
  m_bandBottom = std::max(bottom + offset, m_bandTop);
  event->accept();
}

void TSplitterBar::mouseMoveEvent(QMouseEvent* event)
{
  if (!m_dragging)
    return;
  const int y = std::clamp(event->globalPosition().toPoint().y(), m_bandTop, m_bandBottom);
  const int dy = y - m_lastY;
  if (dy == 0)
    return;
  m_lastY = y;
  emit moved(dy);
}

void TSplitterBar::mouseReleaseEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton || !m_dragging)
    return;
  m_dragging = false;
  emit dragFinished();
}

} // namespace orv
