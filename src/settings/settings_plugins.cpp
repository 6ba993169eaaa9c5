// TSettings and the plug-ins: discovery at construction with a guard against
// plug-ins that crash the program while they load, and the enabled list for saving.
//
// The guard: before a plug-in file is loaded its path is written to a marker file
// beside the settings file, and the marker is removed once the plug-in is
// registered or refused. A marker found at the next start names the plug-in that
// ended the program; it goes into the settings section "OVDPluginsFailed" with the
// file's size and time, and that file is skipped until it changes (a fixed version
// is tried again).

#include "platform/inifile.h"
#include "settings/languagelist.h"
#include "settings/pluginhost.h"
#include "settings/settings.h"
#include "settings/texttable.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <map>

namespace orv {
namespace {

const QString kPluginsFailedSection = QStringLiteral("OVDPluginsFailed");
const QString kLoadingMarkerSuffix = QStringLiteral(".pluginload");
// No plug-in path is longer; a larger marker is not ours.
constexpr qint64 kMaxMarkerBytes = 64 * 1024;

/// What identifies one version of a plug-in file.
QString StampOf(const QString& path)
{
  const QFileInfo info(path);
  return QString::number(info.size()) + u'@' + QString::number(info.lastModified().toMSecsSinceEpoch());
}

QString ReadMarker(const QString& markerPath)
{
  QFile file(markerPath);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxMarkerBytes)
    return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

void WriteMarker(const QString& markerPath, const QString& pluginPath)
{
  if (pluginPath.isEmpty()) {
    QFile::remove(markerPath);
    return;
  }
  QSaveFile file(markerPath);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(pluginPath.toUtf8());
    file.commit();
  }
}

} // namespace

TPluginHost& TSettings::PluginHost() noexcept
{
  return *m_pluginHost;
}

const TPluginHost& TSettings::PluginHost() const noexcept
{
  return *m_pluginHost;
}

std::optional<std::int32_t> TSettings::LanguageIdInUse() const
{
  const auto language = FindLanguageByFile(m_languages, m_files.languageFileName);
  if (!language)
    return std::nullopt;
  return language->id;
}

void TSettings::DiscoverPlugins()
{
  const bool mayWrite = m_env.guardPluginLoading && !m_files.readOnlyMedia && !m_files.noWritePermission;
  const QString markerPath = m_files.settingsFileName + kLoadingMarkerSuffix;

  // Most installations have no plug-ins: then nothing is read or written.
  if (QDir(m_files.pluginsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
    return;

  std::map<QString, QString> failed; // path -> stamp of the version that crashed
  // Read quietly: Load has already reported a file it could not read.
  if (const auto opened = LoadIniDetected(m_files.settingsFileName, QStringLiteral("FileInfo")))
    for (const TIniFile::TEntry& entry : opened->ini.SectionEntries(kPluginsFailedSection))
      failed[entry.key] = entry.value;
  const QString crashed = ReadMarker(markerPath);
  if (!crashed.isEmpty() && mayWrite) {
    failed[crashed] = StampOf(crashed);
    if (OpenSettingsFile()) {
      m_ini->WriteString(kPluginsFailedSection, crashed, failed[crashed]);
      CloseSettingsFile(true);
    }
    QFile::remove(markerPath);
    const QString key = QString::number(kPluginCrashedMessage);
    AddNotice({.section = QStringLiteral("Messages"),
               .key = key,
               .defaultText = DefaultText(u"Messages", key),
               .args = {crashed}});
  }

  TPluginDiscovery discovery{.pluginsFolder = m_files.pluginsFolder,
                             .enabledPaths = m_selectedPlugins,
                             .languageId = LanguageIdInUse(),
                             .skip = {},
                             .loading = {}};
  discovery.skip = [&failed](const QString& path) {
    const auto it = failed.find(path);
    return it != failed.end() && it->second == StampOf(path);
  };
  if (mayWrite)
    discovery.loading = [&markerPath](const QString& path) { WriteMarker(markerPath, path); };
  m_pluginHost->Discover(discovery);
  m_pluginsDiscovered = true;
}

} // namespace orv
