#include "platform/installlayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv {
namespace {

QString Folder(const QString& path)
{
  const QString clean = QDir::cleanPath(path);
  return clean.endsWith(u'/') ? clean : clean + u'/';
}

} // namespace

std::optional<TInstallLayout> InstalledLayout(const QString& exeFolder, const QString& configHome,
                                              const QString& dataHome)
{
  const QDir exe(exeFolder);
  // A folder with its own sets is a portable program, wherever it lies.
  if (exe.exists(QStringLiteral("Dates")) || exe.dirName() != QLatin1String("bin"))
    return std::nullopt;
  const QString data = Folder(exe.absoluteFilePath(QStringLiteral("../share/orvanta")));
  if (!QFileInfo(data + QStringLiteral("Dates")).isDir())
    return std::nullopt;
  const QString config = configHome.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             : configHome;
  const QString home =
      dataHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : dataHome;
  return TInstallLayout{.dataFolder = data,
                        .userConfigFolder = Folder(config + QStringLiteral("/orvanta")),
                        .userDatesFolder = Folder(home + QStringLiteral("/orvanta/Dates"))};
}

bool SeedUserDates(const TInstallLayout& layout)
{
  QDir dates(layout.userDatesFolder);
  if (dates.exists())
    return true;
  if (!QDir().mkpath(layout.userDatesFolder))
    return false;
  const QDir shipped(layout.dataFolder + QStringLiteral("Dates"));
  for (const QFileInfo& file : shipped.entryInfoList(QDir::Files))
    QFile::copy(file.absoluteFilePath(), layout.userDatesFolder + file.fileName());
  return true;
}

} // namespace orv
