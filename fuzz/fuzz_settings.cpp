// Feeds an arbitrary orvanta.ini to the settings reader, built the way the command
// line builds it (nothing is written, no autostart entry, the current directory
// stays), in a program folder of its own. Every value must be read or fall back to
// its default without a crash, a hang or unbounded memory.
#include "platform/codepage.h"
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static QTemporaryDir dir;
  static const bool ready = QDir().mkpath(dir.filePath(QStringLiteral("Program/Language"))) &&
                            QDir().mkpath(dir.filePath(QStringLiteral("Program/Dates"))) &&
                            QDir().mkpath(dir.filePath(QStringLiteral("Program/Scheme")));
  if (!ready)
    return 0;
  // The whole input is the file, so seeds are plain files; its length chooses the
  // ANSI code page it is decoded in when it is not UTF-8.
  orv::SetAnsiCodePageOverride(size % 2 == 0 ? 1251 : 1252);
  const QString exe = dir.filePath(QStringLiteral("Program/orvanta"));
  const QString ini = dir.filePath(QStringLiteral("Program/orvanta.ini"));
  {
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return 0;
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  orv::TSettingsEnvironment env = orv::TSettingsEnvironment::CommandLine();
  env.driveFacts = orv::TDriveFacts{.runsFromFixedDrive = true, .readOnlyMedia = false};
  env.noWritePermission = true;
  env.today = orv::EncodeDate(2016, 3, 5);
  env.documentsFolder = dir.filePath(QStringLiteral("Documents"));
  env.autostartFolder = dir.filePath(QStringLiteral("autostart"));
  orv::TSettings settings(exe, ini, std::move(env));
  // Switching the view copies the mode into every group; both must hold.
  settings.SetViewMode(orv::vmMonthly);
  settings.SetViewMode(orv::vmYearly);
  if (settings.SchemeElements().size() != static_cast<std::size_t>(orv::kSchemeElementCount))
    std::abort();
  return 0;
}
