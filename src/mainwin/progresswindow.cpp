#include "mainwin/progresswindow.h"

#include <QEvent>
#include <QProgressBar>
#include <QVBoxLayout>

namespace orv {

QRect ProgressGeometry(const QRect& mainWindow, int height) noexcept
{
  const int width = mainWindow.width() / 2;
  const int right = mainWindow.left() + mainWindow.width();
  const int bottom = mainWindow.top() + mainWindow.height();
  return {(mainWindow.left() + right - width) / 2, (mainWindow.top() + bottom - height) / 2, width, height};
}

TfmProgress::TfmProgress(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_mainWindow(mainWindow)
    , m_pbProgress(new QProgressBar(this))
{
  setObjectName(QStringLiteral("fmProgress"));
  m_pbProgress->setObjectName(QStringLiteral("pbProgress"));
  m_pbProgress->setTextVisible(false);
  m_pbProgress->setRange(0, 100);
  m_pbProgress->setValue(0); // a fresh QProgressBar sits at -1, and steps would count from there
  m_pbProgress->installEventFilter(this);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setWindowOpacity(kAlpha / 255.0);
  resize(kWidth, kHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pbProgress);
  if (m_mainWindow)
    m_mainWindow->installEventFilter(this);
}

void TfmProgress::SetMaximum(int maximum)
{
  m_pbProgress->setMaximum(maximum);
}

int TfmProgress::Maximum() const
{
  return m_pbProgress->maximum();
}

void TfmProgress::SetPosition(int position)
{
  m_pbProgress->setValue(position);
}

void TfmProgress::StepIt()
{
  // Step 1; past the end it starts over, as a stepped progress bar does.
  const int next = m_pbProgress->value() + 1;
  m_pbProgress->setValue(next > m_pbProgress->maximum() ? m_pbProgress->minimum() : next);
}

int TfmProgress::Position() const
{
  return m_pbProgress->value();
}

void TfmProgress::FollowMainWindow()
{
  if (!m_mainWindow)
    return;
  setGeometry(ProgressGeometry(m_mainWindow->frameGeometry(), kHeight));
}

void TfmProgress::GiveFocusBack()
{
  if (m_mainWindow && m_mainWindow->isVisible()) {
    m_mainWindow->activateWindow();
    m_mainWindow->setFocus();
  }
}

bool TfmProgress::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == m_mainWindow && isVisible() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize))
    FollowMainWindow();
  if (watched == m_pbProgress && event->type() == QEvent::MouseButtonPress) {
    GiveFocusBack();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TfmProgress::showEvent(QShowEvent* event)
{
  FollowMainWindow();
  QWidget::showEvent(event);
  if (m_onShow)
    m_onShow();
  GiveFocusBack();
}

} // namespace orv
