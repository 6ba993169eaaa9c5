#pragma once

#include "platform/textencoding.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orv {

/// An INI file held in memory, with the semantics every data file of the program
/// relies on:
/// - a trimmed line "[Name]" starts a section; a line "key=value" is an entry, the
///   key being everything before the first "=" and the value everything after it,
///   each trimmed of blanks ("FirstWeekDay = 7" is the key "FirstWeekDay" with
///   the value "7");
/// - section names and keys compare without regard to case; when a name occurs
///   twice, lookups find the first (later duplicates are kept but never answer);
/// - empty lines, lines beginning with ";" and lines of no known shape are ignored
///   by lookups but kept, so writing a file back loses nothing: unknown sections,
///   comments and untouched lines come out byte for byte as they went in.
/// The encoding is explicit: callers decide between UTF-8 and the ANSI code page.
class TIniFile {
public:
  struct TEntry {
    QString key;
    QString value;
    int line = 0; // 1-based line in the parsed text; 0 for entries added in memory
  };

  /// A section as parsed, for tools that must see every line (the set linter).
  struct TSectionDump {
    QString name;
    int line = 0;
    std::vector<TEntry> entries;
    std::vector<std::pair<int, QString>> unparsed; // lines that are no entry, comment or blank
  };

  TIniFile();

  /// Parses decoded text. Never fails: every line is either a section, an entry or
  /// kept as an ignored line.
  [[nodiscard]] static TIniFile FromText(QStringView text);
  [[nodiscard]] static TIniFile FromBytes(QByteArrayView bytes, TEncoding encoding);
  /// Reads a file in the given encoding; nullopt when it cannot be read.
  [[nodiscard]] static std::optional<TIniFile> LoadFile(const QString& path, TEncoding encoding);

  [[nodiscard]] QString ToText() const;
  [[nodiscard]] QByteArray ToBytes(TEncoding encoding, bool withBom) const;
  /// Writes the file atomically (a crash leaves the old file whole); an existing
  /// writable file in a folder that takes no new files is written in place. On
  /// failure returns false and, when given, sets `error` to the system's reason.
  bool SaveFile(const QString& path, TEncoding encoding, bool withBom, QString* error = nullptr) const;

  [[nodiscard]] QStringList SectionNames() const;
  [[nodiscard]] bool SectionExists(QStringView section) const;
  /// Keys of the section's entries in file order, duplicates included.
  [[nodiscard]] QStringList SectionKeys(QStringView section) const;
  /// Entries of the section in file order, duplicates included, with line numbers.
  [[nodiscard]] std::vector<TEntry> SectionEntries(QStringView section) const;
  /// 1-based line of the section's header; 0 when absent or added in memory.
  [[nodiscard]] int SectionLine(QStringView section) const;

  /// Every section in file order, duplicates included; the lines before the first
  /// section come first under an empty name.
  [[nodiscard]] std::vector<TSectionDump> Dump() const;

  [[nodiscard]] bool ValueExists(QStringView section, QStringView key) const;
  [[nodiscard]] QString ReadString(QStringView section, QStringView key, const QString& def = {}) const;
  /// Decimal integer with optional sign; anything else gives `def`.
  [[nodiscard]] int ReadInteger(QStringView section, QStringView key, int def) const;
  /// An integer, non-zero being true; anything else gives `def`.
  [[nodiscard]] bool ReadBool(QStringView section, QStringView key, bool def) const;

  /// Sets the value of the first entry with that key, or appends an entry after the
  /// section's last entry; a missing section is appended at the end of the file.
  void WriteString(QStringView section, QStringView key, const QString& value);
  void WriteInteger(QStringView section, QStringView key, int value);
  void WriteBool(QStringView section, QStringView key, bool value);
  /// Removes the first section of that name with every line in it.
  void EraseSection(QStringView section);
  /// Removes every entry with that key from the section.
  void DeleteKey(QStringView section, QStringView key);

  /// The line break of lines added in memory: the first one found in the parsed
  /// text, else CR LF. Lines read keep their own break, so mixed files round-trip.
  [[nodiscard]] const QString& LineBreak() const noexcept { return m_lineBreak; }
  void SetLineBreak(const QString& lineBreak) { m_lineBreak = lineBreak; }

private:
  struct TLine {
    QString raw; // the line as read, without its line break
    QString eol; // its own line break as read ("\r\n", "\n", "\r"); empty when added or last
    QString key; // empty for ignored lines
    QString value;
    int number = 0;
    bool isEntry = false;
    bool modified = false; // raw no longer matches key/value
  };
  struct TSection {
    QString name;
    QString headerRaw;
    QString headerEol;
    int line = 0;
    bool hasHeader = true; // false only for the lines before the first section
    std::vector<TLine> lines;
    QHash<QString, int> firstIndex; // case-folded key -> index of its first entry
    void Reindex();
  };

  [[nodiscard]] const TSection* Find(QStringView section) const;
  TSection* Find(QStringView section);
  void Reindex();

  std::vector<TSection> m_sections;   // m_sections[0] holds the lines before the first header
  QHash<QString, int> m_sectionIndex; // case-folded name -> index of its first section
  QString m_lineBreak = QStringLiteral("\r\n");
};

/// An INI file read with the encoding test every data file shares (see IsUtf8File):
/// the bytes are read once, so the test and the parse see the same content.
struct TDetectedIni {
  TIniFile ini;
  bool utf8 = false;
};

/// Reads `path` and decodes it as UTF-8 or ANSI by its mark or by "Encoding" in
/// `infoSection`; nullopt when the file cannot be read.
[[nodiscard]] std::optional<TDetectedIni> LoadIniDetected(const QString& path, const QString& infoSection);

} // namespace orv
