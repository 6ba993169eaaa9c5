// Feeds arbitrary bytes to the date-set loader and the linter: every rule form,
// every year instance and the celebration formats must load or be skipped,
// never crash.
#include "engine/setfile.h"
#include "engine/setlint.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static QTemporaryDir dir;
  if (size < 2)
    return 0;
  // The first two bytes choose the displayed year (1..9999, edges included) and
  // the set type; the rest is the file.
  const int year = 1 + (data[0] * 256 + data[1]) % 9999;
  const auto type = static_cast<orv::TSetType>(data[0] % 3);
  const QByteArray bytes(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

  const QString path = dir.filePath(QStringLiteral("fuzz") + QString::fromLatin1(orv::SetExtension(type).data()));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return 0;
    f.write(bytes);
  }
  int problems = 0;
  const auto set = orv::ReadSetFile(path, type, year, [&](const orv::TSetProblem&) { ++problems; });
  if (set)
    for (const QStringList& keys : set->keys)
      for (const QString& key : keys)
        (void)orv::SplitEventTexts(set->ini.ReadString(u"National", key));
  (void)orv::LintSetFile(path);
  return 0;
}
