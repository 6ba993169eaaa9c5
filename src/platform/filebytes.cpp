/*
 * Reads a whole file into memory, returning nullopt when opening or reading fails, so an empty
 * file stays distinct.
 */
#include "platform/filebytes.h"

#include <QFile>

namespace orv {

std::optional<QByteArray> ReadFileBytes(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return std::nullopt;
  return bytes;
}

} // namespace orv
