#include "platform/gui/guardedapplication.h"

#include <cstdio>

namespace orv {

QString DescribeException(const std::exception_ptr& error)
{
  QString what;
  try {
    if (error)
      std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = QString::fromLocal8Bit(e.what());
  } catch (...) {
  }
  return what.isEmpty() ? QStringLiteral("unknown error") : what;
}

TGuardedApplication::TGuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event)
{
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    Report(DescribeException(std::current_exception()));
  }
  return false;
}

void TGuardedApplication::Report(const QString& what)
{
  // A handler that fails again while its report is on the screen (a paint event
  // under the message box, say) would stack reports without end: one at a time.
  if (m_reporting || !m_onFailure) {
    std::fprintf(stderr, "orvanta: %s\n", qPrintable(what));
    return;
  }
  m_reporting = true;
  try {
    m_onFailure(what);
  } catch (...) {
    std::fprintf(stderr, "orvanta: %s\n", qPrintable(what));
  }
  m_reporting = false;
}

} // namespace orv
