#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orv {

QString XdgAutostartFolder()
{
  // The XDG Base Directory rule: a relative or empty value is ignored.
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (configHome.isEmpty() || !QDir::isAbsolutePath(configHome))
    configHome = QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(configHome + QStringLiteral("/autostart"));
}

QString QuoteExecArgument(const QString& argument)
{
  QString out;
  out.reserve(argument.size() + 8);
  out += u'"';
  for (const QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
      out += u'\\';
    else if (c == u'%')
      out += u'%'; // a literal percent sign is "%%", inside quotes too
    out += c;
  }
  out += u'"';
  return out;
}

QString EscapeDesktopString(const QString& value)
{
  QString out;
  out.reserve(value.size());
  for (const QChar c : value) {
    switch (c.unicode()) {
    case u'\\':
      out += QStringLiteral("\\\\");
      break;
    case u'\n':
      out += QStringLiteral("\\n");
      break;
    case u'\t':
      out += QStringLiteral("\\t");
      break;
    case u'\r':
      out += QStringLiteral("\\r");
      break;
    default:
      out += c;
    }
  }
  return out;
}

QString UnescapeDesktopString(const QString& value)
{
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c != u'\\' || i + 1 == value.size()) {
      out += c;
      continue;
    }
    const QChar next = value[++i];
    switch (next.unicode()) {
    case u's':
      out += u' ';
      break;
    case u'n':
      out += u'\n';
      break;
    case u't':
      out += u'\t';
      break;
    case u'r':
      out += u'\r';
      break;
    case u'\\':
      out += u'\\';
      break;
    default: // not a string escape: both characters stay
      out += c;
      out += next;
    }
  }
  return out;
}

QString AutostartExecValue(const QString& program)
{
  return QuoteExecArgument(program) + u' ' + QLatin1String(kAutostartSwitch);
}

std::optional<QStringList> SplitExecValue(const QString& exec)
{
  QStringList args;
  QString current;
  bool inArgument = false;
  bool quoted = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (c == u'%') {
      // "%%" is a percent sign; any other field code is expanded by launchers and
      // means nothing here, so it is dropped with its letter.
      if (i + 1 < exec.size() && exec[i + 1] == u'%') {
        current += u'%';
        inArgument = true;
      }
      ++i;
      continue;
    }
    if (quoted) {
      if (c == u'"') {
        quoted = false;
      } else if (c == u'\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec[i + 1])) {
        current += exec[++i];
      } else {
        current += c;
      }
      continue;
    }
    if (c == u' ' || c == u'\t' || c == u'\n') {
      if (inArgument)
        args << current;
      current.clear();
      inArgument = false;
    } else if (c == u'"') {
      quoted = true;
      inArgument = true;
    } else if (c == u'\\' && i + 1 < exec.size()) {
      current += exec[++i];
      inArgument = true;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (quoted)
    return std::nullopt;
  if (inArgument)
    args << current;
  return args;
}

TAutostartEntry::TAutostartEntry(QString folder)
    : m_folder(folder.isEmpty() ? XdgAutostartFolder() : std::move(folder))
{
}

QString TAutostartEntry::FilePath() const
{
  return QDir(m_folder).filePath(QLatin1String(kAutostartFileName));
}

bool TAutostartEntry::Exists() const
{
  return QFileInfo::exists(FilePath());
}

bool TAutostartEntry::Enable(const QString& program, const QString& displayName)
{
  if (!QDir().mkpath(m_folder))
    return false;
  const QString exec = AutostartExecValue(program);
  // TryExec keeps a moved portable copy from failing at every log-in: the entry is
  // ignored while the program is not there. It is a plain string, not quoted.
  const QString text =
      QStringLiteral("[Desktop Entry]\n"
                     "Type=Application\n"
                     "Name=%1\n"
                     "TryExec=%2\n"
                     "Exec=%3\n"
                     "Terminal=false\n"
                     "X-GNOME-Autostart-enabled=true\n")
          .arg(EscapeDesktopString(displayName), EscapeDesktopString(program), EscapeDesktopString(exec));
  QSaveFile file(FilePath());
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
    return false;
  return ReadExecValue() == exec;
}

bool TAutostartEntry::Disable()
{
  const QString path = FilePath();
  if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
    return true;
  return QFile::remove(path);
}

std::optional<QString> TAutostartEntry::ReadExecValue() const
{
  QFile file(FilePath());
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  bool inMainGroup = false;
  for (const QString& rawLine : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const QString line = rawLine.trimmed();
    if (line.startsWith(u'[')) {
      inMainGroup = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    if (!inMainGroup || line.startsWith(u'#'))
      continue;
    const qsizetype eq = line.indexOf(u'=');
    if (eq > 0 && QStringView(line).first(eq).trimmed() == QLatin1String("Exec"))
      return UnescapeDesktopString(line.mid(eq + 1).trimmed());
  }
  return std::nullopt;
}

} // namespace orv
