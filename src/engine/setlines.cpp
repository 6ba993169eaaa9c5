#include "engine/setlines.h"
#include "platform/filebytes.h"

#include "platform/casefold.h"
#include "platform/textencoding.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

namespace orv {
namespace {

/// The header name of a line that opens a section, or nullopt: after leading
/// blanks it starts with "[" and holds a "]".
std::optional<QString> HeaderName(QStringView line)
{
  const QStringView t = line.trimmed();
  if (!t.startsWith(u'['))
    return std::nullopt;
  const qsizetype close = t.indexOf(u']');
  if (close < 0)
    return std::nullopt;
  return t.mid(1, close - 1).toString();
}

/// The rule kind of a section name of this set type, or -1.
int KindOfSection(QStringView name, TSetType type)
{
  for (int slot = 0; slot < SlotCount(type); ++slot) {
    const int kind = KindOfSlot(type, slot);
    if (name.compare(QLatin1String(KindInfo(kind).section), Qt::CaseInsensitive) == 0)
      return kind;
  }
  return -1;
}

bool Blank(const QString& line)
{
  return line.trimmed().isEmpty();
}

void DropBlankEdges(TSetSection& s)
{
  const qsizetype first = s.HasHeader() ? 1 : 0;
  while (s.lines.size() > first && Blank(s.lines[first]))
    s.lines.removeAt(first);
  while (s.lines.size() > first && Blank(s.lines.back()))
    s.lines.removeLast();
}

/// A key used twice in a section would hide its later entry from every lookup;
/// merging keeps both texts, in file order, each value once.
void MergeDuplicateKeys(TSetSection& s)
{
  QHash<QString, qsizetype> firstLine;  // folded key -> line that keeps it
  QHash<qsizetype, QStringList> merged; // that line -> the values it holds
  for (qsizetype i = s.HasHeader() ? 1 : 0; i < s.lines.size();) {
    const QString key = CaseFolded(LineKey(s.lines[i]));
    if (key.isEmpty()) {
      ++i;
      continue;
    }
    const QString value = LineValue(s.lines[i]);
    const auto kept = firstLine.constFind(key);
    if (kept == firstLine.constEnd()) {
      firstLine.insert(key, i);
      merged[i] << value;
      ++i;
      continue;
    }
    if (!merged[*kept].contains(value)) {
      merged[*kept] << value;
      s.lines[*kept] += QStringLiteral("%n") + value;
    }
    s.lines.removeAt(i); // lines below move up; no kept line lies below i
  }
}

} // namespace

QString TSetSection::Name() const
{
  return lines.isEmpty() ? QString() : HeaderName(lines.front()).value_or(QString());
}

TFileStamp TFileStamp::Of(const QString& path)
{
  const QFileInfo info(path);
  if (!info.exists())
    return {};
  return TFileStamp{.size = info.size(), .modified = info.lastModified()};
}

TSetSection* TSetLines::SectionOfKind(int kind)
{
  for (TSetSection& s : sections)
    if (s.kind == kind)
      return &s;
  return nullptr;
}

const TSetSection* TSetLines::SectionOfKind(int kind) const
{
  return const_cast<TSetLines*>(this)->SectionOfKind(kind);
}

QString LineKey(QStringView line)
{
  const qsizetype eq = line.indexOf(u'=');
  if (eq < 0)
    return {};
  const QStringView key = line.first(eq).trimmed();
  if (key.startsWith(u';'))
    return {};
  return key.toString();
}

QString LineValue(QStringView line)
{
  const qsizetype eq = line.indexOf(u'=');
  return eq < 0 ? QString() : line.mid(eq + 1).toString();
}

std::vector<TSetSection> SectionsFromText(QStringView text, TSetType type)
{
  static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
  QStringList lines = text.toString().split(kBreak);
  if (!lines.isEmpty() && lines.back().isEmpty())
    lines.removeLast(); // the break after the last line ends it; it opens no line

  std::vector<TSetSection> sections(1); // the unnamed part
  QList<int> seenKinds;
  for (const QString& line : lines) {
    if (const auto name = HeaderName(line)) {
      int kind = KindOfSection(*name, type);
      if (seenKinds.contains(kind))
        kind = -1; // a second section of the name is kept but not edited
      else if (kind >= 0)
        seenKinds << kind;
      sections.push_back(TSetSection{.kind = kind, .lines = {line}});
    } else {
      sections.back().lines << line;
    }
  }
  for (TSetSection& s : sections) {
    DropBlankEdges(s);
    if (s.kind >= 0)
      MergeDuplicateKeys(s);
  }
  if (sections.front().lines.isEmpty())
    sections.erase(sections.begin());
  for (int slot = 0; slot < SlotCount(type); ++slot) {
    const int kind = KindOfSlot(type, slot);
    if (!seenKinds.contains(kind))
      sections.push_back(
          TSetSection{.kind = kind, .lines = {u'[' + QLatin1String(KindInfo(kind).section) + u']'}});
  }
  return sections;
}

std::optional<TSetLines> LoadSetLines(const QString& path, TSetType type)
{
  // The stamp is taken before reading: a change made while reading then shows as
  // a change at saving, never the other way round.
  const TFileStamp stamp = TFileStamp::Of(path);
  const std::optional<QByteArray> read = ReadFileBytes(path);
  if (!read)
    return std::nullopt;
  const QByteArray& bytes = *read;
  TSetLines set;
  set.path = path;
  set.type = type;
  set.utf8 = IsUtf8Bytes(bytes, QStringLiteral("DatesInfo"));
  set.stamp = stamp;
  set.sections = SectionsFromText(DecodeText(bytes, set.utf8 ? TEncoding::Utf8 : TEncoding::Ansi), type);
  return set;
}

QByteArray SetLinesBytes(const TSetLines& set)
{
  QString text;
  bool first = true;
  for (const TSetSection& s : set.sections) {
    if (s.lines.isEmpty())
      continue;
    if (!first)
      text += QStringLiteral("\r\n");
    first = false;
    for (const QString& line : s.lines)
      text += line + QStringLiteral("\r\n");
  }
  return EncodeText(text, set.utf8 ? TEncoding::Utf8 : TEncoding::Ansi, set.utf8);
}

TSaveResult SaveSetLines(TSetLines& set, bool overwriteChanged, QString* error)
{
  if (!overwriteChanged && TFileStamp::Of(set.path) != set.stamp) {
    if (error)
      *error = QStringLiteral("the file was changed by another program");
    return TSaveResult::ChangedOnDisk;
  }
  QSaveFile file(set.path);
  const QByteArray bytes = SetLinesBytes(set);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error)
      *error = file.errorString();
    return TSaveResult::Failed;
  }
  set.stamp = TFileStamp::Of(set.path);
  return TSaveResult::Saved;
}

} // namespace orv
