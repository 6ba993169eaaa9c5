#include "common/pluginfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <dlfcn.h>

namespace orv::plugins {

QString TIniValues::Text(const QString& section, const QString& key, const QString& fallback) const
{
  const auto s = m_sections.constFind(section);
  if (s == m_sections.cend())
    return fallback;
  return s->value(key, fallback);
}

int TIniValues::Number(const QString& section, const QString& key, int fallback, int min, int max) const
{
  bool ok = false;
  const int value = Text(section, key).trimmed().toInt(&ok);
  return ok && value >= min && value <= max ? value : fallback;
}

bool TIniValues::Flag(const QString& section, const QString& key, bool fallback) const
{
  const QString value = Text(section, key).trimmed();
  if (value == QLatin1String("1"))
    return true;
  if (value == QLatin1String("0"))
    return false;
  return fallback;
}

void TIniValues::Set(const QString& section, const QString& key, const QString& value)
{
  m_sections[section][key] = value;
}

TIniValues ReadIni(const QString& path)
{
  TIniValues values;
  QFile file(path);
  if (path.isEmpty() || file.size() > kMaxIniBytes || !file.open(QIODevice::ReadOnly))
    return values;
  QString text = QString::fromUtf8(file.read(kMaxIniBytes));
  if (text.startsWith(QChar(0xFEFF)))
    text.remove(0, 1);
  QString section;
  for (const QStringView raw : QStringView(text).split(u'\n')) {
    if (raw.size() > kMaxIniLine)
      continue;
    const QStringView line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
      continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      section = line.mid(1, line.size() - 2).trimmed().toString();
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (equals <= 0 || section.isEmpty())
      continue;
    values.Set(section, line.left(equals).trimmed().toString(), line.mid(equals + 1).trimmed().toString());
  }
  return values;
}

bool WriteIni(const QString& path, const TIniValues& values)
{
  if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
    return false;
  QByteArray bytes;
  for (auto s = values.Sections().cbegin(); s != values.Sections().cend(); ++s) {
    bytes += '[' + s.key().toUtf8() + "]\n";
    for (auto k = s->cbegin(); k != s->cend(); ++k)
      bytes += k.key().toUtf8() + '=' + k.value().toUtf8() + '\n';
  }
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

namespace {

QFileInfo LibraryOf(const void* addressInPlugin)
{
  Dl_info info{};
  if (dladdr(addressInPlugin, &info) == 0 || !info.dli_fname)
    return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname));
}

QString BesideLibrary(const QFileInfo& library)
{
  return library.absolutePath() + u'/' + library.completeBaseName() + QStringLiteral(".ini");
}

} // namespace

QString PluginSettingsFile(const void* addressInPlugin)
{
  const QFileInfo library = LibraryOf(addressInPlugin);
  if (library.fileName().isEmpty())
    return {};
  if (QFileInfo(library.absolutePath()).isWritable())
    return BesideLibrary(library);
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/orvanta/Plugins/") + library.dir().dirName() + u'/' + library.completeBaseName() +
         QStringLiteral(".ini");
}

QString PluginSettingsToRead(const void* addressInPlugin)
{
  const QString own = PluginSettingsFile(addressInPlugin);
  if (own.isEmpty() || QFileInfo::exists(own))
    return own;
  return BesideLibrary(LibraryOf(addressInPlugin));
}

void CopyField(char16_t* field, int capacity, const char16_t* text) noexcept
{
  for (int i = 0; i + 1 < capacity && text[i]; ++i)
    field[i] = text[i];
}

void CopyField(char16_t* field, int capacity, const QString& text) noexcept
{
  for (int i = 0; i + 1 < capacity && i < text.size(); ++i)
    field[i] = text[i].unicode();
}

} // namespace orv::plugins
