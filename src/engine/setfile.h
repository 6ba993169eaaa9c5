#pragma once

// The date-set file format: header, rule sections, the set's own celebration
// formats; reading a file into key lists and rule records for one displayed year,
// and writing a new set file.

#include "engine/eventkinds.h"
#include "engine/eventrecords.h"
#include "platform/inifile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

inline constexpr char16_t kInfoSection[] = u"DatesInfo";
inline constexpr char16_t kCelebrationFormatsSection[] = u"CelebrationFormats";

/// One anniversary format: the number "PDC" rules refer to it by, and its template.
struct TCelebrationFormat_ {
  int number = 0; // positive
  QString format;

  friend bool operator==(const TCelebrationFormat_&, const TCelebrationFormat_&) = default;
};

/// A list of celebration formats in file order: a set's own (local) or the global ones.
struct TCelebrationFormats {
  bool local = false;
  std::vector<TCelebrationFormat_> formats;

  friend bool operator==(const TCelebrationFormats&, const TCelebrationFormats&) = default;
};

/// Why the loader (or the linter, which is stricter) passed over a line.
enum class TSetProblemCode {
  UnknownForm,    // unknown tag, or a key of no known form
  FieldCount,     // a field count the form does not accept
  NotInteger,     // a numeric field that is not a decimal integer
  OutOfRange,     // a value outside its range
  NoSuchDate,     // a day, month and year that do not form a date
  EndBeforeStart, // a recurring rule that ends before it starts
  EmptyText,      // the value holds no event text
  NeverMatches,   // a key-only key the engine can never build (no leading zero, 31.04, ...)
  DuplicateKey,   // a later entry with a key already used in the section
  SectionNotRead, // a rule section the set's type does not read
  UnknownSection, // a section of no known name (kept by the editor, not read)
  NotAnEntry,     // a line that is neither a section, an entry nor a comment
  BadFormat,      // a celebration format entry that is skipped
  MissingName,    // the header has no "Name"
  Suspicious,     // loaded, but probably not what the author meant
};

struct TSetProblem {
  int line = 0; // 1-based line in the file; 0 when unknown
  QString section;
  QString key;
  TSetProblemCode code = TSetProblemCode::UnknownForm;
  bool ignored = true; // false for warnings: the line still has its effect
  QString detail;      // a short English reason for people who write sets
};

/// Receives the problems found while reading; may be empty.
using TSetProblemSink = std::function<void(const TSetProblem&)>;

/// The UTF-8 test of set files: the byte-order mark, or "Encoding" = "UTF-8"
/// (case-sensitive) in "DatesInfo".
[[nodiscard]] bool DetectSetEncoding(const QString& path);

/// A set file opened as an INI file in its detected encoding; nullopt when the file
/// cannot be read.
using TOpenedSet = TDetectedIni;
[[nodiscard]] std::optional<TOpenedSet> OpenSetFile(const QString& path);

/// The keys of a rule section, in file order, each key once (the first entry wins,
/// as lookups do).
[[nodiscard]] QStringList SectionKeyList(const TIniFile& ini, QStringView section);

/// A movable key ("MDS", "MDD", "MDR.WDM") as read from the file: everything its
/// records hold except what depends on the displayed year. A new displayed year
/// makes the records again from these without reading the keys again.
struct TMovableKey {
  enum class TForm : std::uint8_t { Single, Double, Relative };
  TForm form = TForm::Single;
  /// Single and double forms: every field but the base.
  TMovableDoubleDateInfo rule;
  /// Relative form: every field but the base, the target year and the condition flag.
  TMovableRelativeDateInfo relative;
  // Single and double forms: the base is Easter (Orthodox or Catholic) + `b` days,
  // or day `a` of month `b`.
  bool orthodox = false, catholic = false;
  int a = 0, b = 0;
  // Relative form: the base day and month, the weekday and order it must have, and
  // the years between the base and the target.
  int baseDay = 0, baseMonth = 0, conditionWeekday = 0, conditionOrder = 0, shift = 0;

  friend bool operator==(const TMovableKey&, const TMovableKey&) = default;
};

/// Appends the records of `key` for `displayedYear` to the movable vectors of
/// `rules`, as reading the key for that year does. False when the base date
/// exists in none of the years the key looks at (nothing is added).
bool MakeMovableRecords(const TMovableKey& key, int displayedYear, TSetRules& rules);

/// Parses every parameterised key of one rule section (kind 1..6) into `rules`,
/// instantiating movable rules for `displayedYear`. Key-only keys and keys that
/// are not accepted add nothing. Problems go to `sink`. With `movableKeys`, every
/// accepted movable key is also appended there, in file order.
void ParseSectionRules(const TIniFile& ini, int kind, int displayedYear, TSetRules& rules,
                       const TSetProblemSink& sink = {}, std::vector<TMovableKey>* movableKeys = nullptr);

/// Reads a "CelebrationFormats" section; entries with a missing or non-positive
/// number or an empty template are skipped.
[[nodiscard]] TCelebrationFormats ReadCelebrationFormats(const TIniFile& ini, bool local,
                                                         const TSetProblemSink& sink = {});

/// Everything the engine keeps of a loaded set.
struct TSetFile {
  QString path;
  TSetType type = TSetType::Common;
  bool utf8 = false;
  QString name, lang, country;
  TIniFile ini;
  std::array<QStringList, 3> keys; // per section slot of the type
  TSetRules rules;
  TCelebrationFormats formats{.local = true};
};

/// Reads a whole set for `displayedYear`: header, key lists, rule records and
/// formats. nullopt when the file cannot be read. The type comes from the caller
/// (the catalogue decides it from the extension).
[[nodiscard]] std::optional<TSetFile> ReadSetFile(const QString& path, TSetType type, int displayedYear,
                                                  const TSetProblemSink& sink = {});

/// The event texts of an entry's value: "%n" separates events, "%%" is one "%",
/// a "%" before any other character is dropped with it; texts are trimmed and
/// empty ones left out.
[[nodiscard]] QStringList SplitEventTexts(QStringView value);

/// Header values of a new set; which of them are written depends on the type.
struct TNewSetHeader {
  QString name, country, lang, author, mail, addInfo, owner;
};

/// The "DatesInfo" lines of a new set: the header line, "Encoding=UTF-8", "Name=",
/// then the describing keys of the type, each with its value as given.
[[nodiscard]] QStringList NewSetInfoLines(TSetType type, const TNewSetHeader& header);

/// The bytes of a new set file: the UTF-8 mark, then the header lines joined by CR LF.
[[nodiscard]] QByteArray NewSetFileBytes(TSetType type, const TNewSetHeader& header);

/// Writes a new set file atomically; false (with the reason in `error`) on failure.
bool WriteNewSetFile(const QString& path, TSetType type, const TNewSetHeader& header,
                     QString* error = nullptr);

} // namespace orv
