#include "platform/systemdate.h"

#include <QProcess>
#include <QStandardPaths>

namespace orv {

QStringList SetSystemDateArguments(QDate date, const QDateTime& now)
{
  const QDateTime target(date, now.time());
  // No password prompt: a request without the rights fails at once instead of
  // waiting for an agent the user may not see.
  return {QStringLiteral("--no-ask-password"), QStringLiteral("set-time"),
          target.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
}

bool SetSystemDate(QDate date)
{
  const QString program = QStandardPaths::findExecutable(QStringLiteral("timedatectl"));
  if (program.isEmpty() || !date.isValid())
    return false;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, SetSystemDateArguments(date, QDateTime::currentDateTime()));
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(1000);
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace orv
