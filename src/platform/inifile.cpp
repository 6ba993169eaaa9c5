#include "platform/inifile.h"

#include "platform/casefold.h"
#include "platform/filebytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace orv {
namespace {

QString Fold(QStringView s)
{
  return CaseFolded(s);
}

} // namespace

void TIniFile::TSection::Reindex()
{
  // Walk backwards so that the first of duplicate keys is the one left in the index.
  firstIndex.clear();
  for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i)
    if (lines[i].isEntry)
      firstIndex.insert(Fold(lines[i].key), i);
}

void TIniFile::Reindex()
{
  m_sectionIndex.clear();
  for (int i = static_cast<int>(m_sections.size()) - 1; i >= 1; --i)
    m_sectionIndex.insert(Fold(m_sections[i].name), i);
}

TIniFile::TIniFile()
{
  m_sections.push_back(TSection{.hasHeader = false});
}

TIniFile TIniFile::FromText(QStringView text)
{
  TIniFile ini;

  // Lines end at CR LF, LF or a lone CR, as the files' Windows origin has it;
  // each line keeps its own break so a rewrite changes only what was changed.
  bool breakSeen = false;
  qsizetype pos = 0;
  int number = 0;
  const qsizetype size = text.size();
  while (pos < size) {
    qsizetype end = pos;
    while (end < size && text[end] != u'\n' && text[end] != u'\r')
      ++end;
    const QStringView raw = text.sliced(pos, end - pos);
    qsizetype next = end;
    if (end < size)
      next += (text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n') ? 2 : 1;
    const QString eol = text.sliced(end, next - end).toString();
    if (!breakSeen && !eol.isEmpty()) {
      ini.m_lineBreak = eol;
      breakSeen = true;
    }
    pos = next;
    ++number;

    const QStringView trimmed = raw.trimmed();
    if (trimmed.size() >= 2 && trimmed.front() == u'[' && trimmed.back() == u']') {
      ini.m_sections.push_back(TSection{.name = trimmed.sliced(1, trimmed.size() - 2).toString(),
                                        .headerRaw = raw.toString(),
                                        .headerEol = eol,
                                        .line = number});
      continue;
    }
    TLine line{.raw = raw.toString(), .eol = eol, .number = number};
    const qsizetype eq = trimmed.indexOf(u'=');
    if (!trimmed.isEmpty() && trimmed.front() != u';' && eq >= 0) {
      line.isEntry = true;
      // "Name = Holidays" is read as "Name" and "Holidays", as the INI readers of
      // the platform the files come from read it; the raw line stays as it was.
      line.key = trimmed.first(eq).trimmed().toString();
      line.value = trimmed.sliced(eq + 1).trimmed().toString();
    }
    ini.m_sections.back().lines.push_back(std::move(line));
  }
  for (TSection& section : ini.m_sections)
    section.Reindex();
  ini.Reindex();
  return ini;
}

TIniFile TIniFile::FromBytes(QByteArrayView bytes, TEncoding encoding)
{
  return FromText(DecodeText(bytes, encoding));
}

std::optional<TIniFile> TIniFile::LoadFile(const QString& path, TEncoding encoding)
{
  const std::optional<QByteArray> bytes = ReadFileBytes(path);
  if (!bytes)
    return std::nullopt;
  return FromBytes(*bytes, encoding);
}

std::optional<TDetectedIni> LoadIniDetected(const QString& path, const QString& infoSection)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return std::nullopt;
  const bool utf8 = IsUtf8Bytes(bytes, infoSection);
  return TDetectedIni{TIniFile::FromBytes(bytes, utf8 ? TEncoding::Utf8 : TEncoding::Ansi), utf8};
}

QString TIniFile::ToText() const
{
  // Every line gets its own break back; lines added in memory, and a last line
  // read without a break that is no longer last, get the file's break.
  struct Out {
    const QString* text;
    const QString* eol;
    bool added;
  };
  std::vector<Out> lines;
  std::vector<QString> built; // texts of modified entries, kept alive for the pointers
  std::size_t modified = 0;
  for (const TSection& section : m_sections)
    for (const TLine& line : section.lines)
      modified += line.modified ? 1 : 0;
  built.reserve(modified);
  for (const TSection& section : m_sections) {
    if (section.hasHeader)
      lines.push_back({&section.headerRaw, &section.headerEol, section.line == 0});
    for (const TLine& line : section.lines) {
      if (line.modified) {
        built.push_back(line.key + u'=' + line.value);
        lines.push_back({&built.back(), &line.eol, line.number == 0});
      } else {
        lines.push_back({&line.raw, &line.eol, line.number == 0});
      }
    }
  }
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += *lines[i].text;
    const QString& eol = *lines[i].eol;
    text += eol.isEmpty() && (i + 1 < lines.size() || lines[i].added) ? m_lineBreak : eol;
  }
  return text;
}

QByteArray TIniFile::ToBytes(TEncoding encoding, bool withBom) const
{
  return EncodeText(ToText(), encoding, withBom);
}

bool TIniFile::SaveFile(const QString& path, TEncoding encoding, bool withBom, QString* error) const
{
  QSaveFile file(path);
  // Atomic through a temporary file beside the target whenever the folder takes
  // one. An administrator's install may leave only the file itself writable: then
  // it is written in place, which is not atomic but is the only way to keep it.
  const QFileInfo info(path);
  if (info.exists() && info.isWritable() && !QFileInfo(info.absolutePath()).isWritable())
    file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly) || file.write(ToBytes(encoding, withBom)) < 0 || !file.commit()) {
    if (error)
      *error = file.errorString();
    return false;
  }
  return true;
}

const TIniFile::TSection* TIniFile::Find(QStringView section) const
{
  const auto it = m_sectionIndex.constFind(Fold(section));
  return it == m_sectionIndex.cend() ? nullptr : &m_sections[*it];
}

TIniFile::TSection* TIniFile::Find(QStringView section)
{
  return const_cast<TSection*>(std::as_const(*this).Find(section));
}

QStringList TIniFile::SectionNames() const
{
  QStringList names;
  for (std::size_t i = 1; i < m_sections.size(); ++i)
    names << m_sections[i].name;
  return names;
}

bool TIniFile::SectionExists(QStringView section) const
{
  return Find(section) != nullptr;
}

QStringList TIniFile::SectionKeys(QStringView section) const
{
  QStringList keys;
  if (const TSection* s = Find(section))
    for (const TLine& line : s->lines)
      if (line.isEntry)
        keys << line.key;
  return keys;
}

std::vector<TIniFile::TEntry> TIniFile::SectionEntries(QStringView section) const
{
  std::vector<TEntry> entries;
  if (const TSection* s = Find(section))
    for (const TLine& line : s->lines)
      if (line.isEntry)
        entries.push_back({line.key, line.value, line.number});
  return entries;
}

int TIniFile::SectionLine(QStringView section) const
{
  const TSection* s = Find(section);
  return s ? s->line : 0;
}

std::vector<TIniFile::TSectionDump> TIniFile::Dump() const
{
  std::vector<TSectionDump> out;
  for (const TSection& section : m_sections) {
    TSectionDump dump{.name = section.name, .line = section.line};
    for (const TLine& line : section.lines) {
      const QString trimmed = line.raw.trimmed();
      if (line.isEntry)
        dump.entries.push_back({line.key, line.value, line.number});
      else if (!trimmed.isEmpty() && !trimmed.startsWith(u';'))
        dump.unparsed.emplace_back(line.number, line.raw);
    }
    out.push_back(std::move(dump));
  }
  return out;
}

bool TIniFile::ValueExists(QStringView section, QStringView key) const
{
  const TSection* s = Find(section);
  return s && s->firstIndex.contains(Fold(key));
}

QString TIniFile::ReadString(QStringView section, QStringView key, const QString& def) const
{
  const TSection* s = Find(section);
  if (!s)
    return def;
  const auto it = s->firstIndex.constFind(Fold(key));
  return it == s->firstIndex.cend() ? def : s->lines[*it].value;
}

int TIniFile::ReadInteger(QStringView section, QStringView key, int def) const
{
  bool ok = false;
  const int value = ReadString(section, key).trimmed().toInt(&ok, 10);
  return ok ? value : def;
}

bool TIniFile::ReadBool(QStringView section, QStringView key, bool def) const
{
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(QStringView section, QStringView key, const QString& value)
{
  TSection* s = Find(section);
  if (!s) {
    // Separate a new section from the previous one by an empty line, as the
    // files we write ourselves look.
    TSection& last = m_sections.back();
    const auto isBlank = [](const TLine& l) { return !l.isEntry && l.raw.trimmed().isEmpty(); };
    if (!last.lines.empty() ? !isBlank(last.lines.back()) : last.hasHeader)
      last.lines.push_back(TLine{});
    m_sections.push_back(TSection{.name = section.toString(), .headerRaw = u'[' + section.toString() + u']'});
    Reindex();
    s = &m_sections.back();
  }
  const QString folded = Fold(key);
  if (const auto it = s->firstIndex.constFind(folded); it != s->firstIndex.cend()) {
    TLine& line = s->lines[*it];
    if (line.value != value) {
      line.value = value;
      line.modified = true;
    }
    return;
  }
  // After the last entry, so that trailing empty lines keep separating sections.
  std::size_t at = 0;
  for (std::size_t i = 0; i < s->lines.size(); ++i)
    if (s->lines[i].isEntry)
      at = i + 1;
  TLine line{.key = key.toString(), .value = value, .isEntry = true, .modified = true};
  s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
  s->Reindex();
}

void TIniFile::WriteInteger(QStringView section, QStringView key, int value)
{
  WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(QStringView section, QStringView key, bool value)
{
  WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::EraseSection(QStringView section)
{
  const auto it = m_sectionIndex.constFind(Fold(section));
  if (it == m_sectionIndex.cend())
    return;
  m_sections.erase(m_sections.begin() + *it);
  Reindex();
}

void TIniFile::DeleteKey(QStringView section, QStringView key)
{
  TSection* s = Find(section);
  if (!s)
    return;
  const QString folded = Fold(key);
  std::erase_if(s->lines, [&](const TLine& line) { return line.isEntry && Fold(line.key) == folded; });
  s->Reindex();
}

} // namespace orv
