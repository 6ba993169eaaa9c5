#include "platform/processmemory.h"

#include <QFile>

namespace orv {

long long ResidentMemoryKiB()
{
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  // Files under /proc report size 0, so the text is read whole rather than by lines
  // until an end that QFile would see at once.
  const QList<QByteArray> lines = status.readAll().split('\n');
  for (const QByteArray& line : lines) {
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  }
  return 0;
}

} // namespace orv
