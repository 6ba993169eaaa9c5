#pragma once

// A date-set file held as lines, section by section, for editing: the set editor
// and the single-event store of the main window change sections as blocks of
// lines and write the whole file back. Loading cleans the file up (blank lines
// around entries dropped, duplicate keys merged, missing rule sections added), so
// a file written back after no change is already the cleaned one.

#include "engine/eventkinds.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orv {

/// One section: line 0 is its header ("[Name]"); the unnamed part before the
/// first header has no header line and kind -1.
struct TSetSection {
  int kind = -1; // the rule kind whose section this is (the first of that name); -1 otherwise
  QStringList lines;

  [[nodiscard]] bool HasHeader() const
  {
    return !lines.isEmpty() && lines.front().trimmed().startsWith(u'[');
  }
  /// The name between the brackets of the header; empty for the unnamed part.
  [[nodiscard]] QString Name() const;
};

/// Size and modification time of a file when it was read, to notice another
/// program's change before writing over it.
struct TFileStamp {
  qint64 size = -1;
  QDateTime modified;

  [[nodiscard]] static TFileStamp Of(const QString& path);
  friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

struct TSetLines {
  QString path;
  TSetType type = TSetType::Personal;
  bool utf8 = true;
  std::vector<TSetSection> sections;
  TFileStamp stamp; // of the file as read

  /// The section of a rule kind of the set's type; nullptr for another kind.
  [[nodiscard]] TSetSection* SectionOfKind(int kind);
  [[nodiscard]] const TSetSection* SectionOfKind(int kind) const;
};

/// The key of an entry line (before the first "=", trimmed); empty when the line
/// is no entry (a comment, a blank line, a text without "=").
[[nodiscard]] QString LineKey(QStringView line);
/// The value of an entry line: everything after the first "=".
[[nodiscard]] QString LineValue(QStringView line);

/// Splits text into sections, cleans them and adds the missing rule sections of
/// `type`. The text is the whole file, line breaks of any kind.
[[nodiscard]] std::vector<TSetSection> SectionsFromText(QStringView text, TSetType type);

/// Reads a set file into sections in its detected encoding; nullopt when it
/// cannot be read.
[[nodiscard]] std::optional<TSetLines> LoadSetLines(const QString& path, TSetType type);

/// The bytes of the file: the UTF-8 mark for a UTF-8 set, every line followed by
/// CR LF, one empty line between two sections, UTF-8 or the ANSI code page.
[[nodiscard]] QByteArray SetLinesBytes(const TSetLines& set);

enum class TSaveResult {
  Saved,
  ChangedOnDisk, // another program changed the file since it was read: nothing written
  Failed,        // the file could not be written: it is unchanged
};

/// Writes the sections back atomically (the file on disk is always either the
/// old or the new one). Unless `overwriteChanged`, a file whose size or time
/// differs from the stamp taken at loading is left alone. On success the stamp
/// becomes the new file's.
TSaveResult SaveSetLines(TSetLines& set, bool overwriteChanged = false, QString* error = nullptr);

} // namespace orv
