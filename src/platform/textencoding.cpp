#include "platform/textencoding.h"

#include "platform/codepage.h"
#include "platform/inifile.h"

#include <QFile>

namespace orv {

bool HasUtf8Bom(QByteArrayView bytes) noexcept
{
  return bytes.size() >= 3 && bytes.first(3) == QByteArrayView(kUtf8Bom, 3);
}

bool IsUtf8Bytes(QByteArrayView bytes, const QString& section)
{
  if (HasUtf8Bom(bytes))
    return true;
  // Section names and "Encoding" are ASCII, so any ASCII-compatible decoding finds
  // them; Latin-1 never fails and keeps the value's bytes for the exact compare.
  const TIniFile ini = TIniFile::FromText(QString::fromLatin1(bytes));
  return ini.ReadString(section, QStringLiteral("Encoding")).left(127) == QLatin1String("UTF-8");
}

bool IsUtf8File(const QString& fileName, const QString& section)
{
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  return IsUtf8Bytes(file.readAll(), section);
}

QString DecodeText(QByteArrayView bytes, TEncoding encoding)
{
  if (encoding == TEncoding::Utf8) {
    if (HasUtf8Bom(bytes))
      bytes = bytes.sliced(3);
    return QString::fromUtf8(bytes);
  }
  return DecodeAnsi(bytes);
}

QByteArray EncodeText(QStringView text, TEncoding encoding, bool withBom)
{
  if (encoding == TEncoding::Utf8) {
    QByteArray out = withBom ? QByteArray(kUtf8Bom, 3) : QByteArray();
    out += text.toUtf8();
    return out;
  }
  return EncodeAnsi(text);
}

} // namespace orv
