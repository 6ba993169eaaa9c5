#pragma once

// One date-set file of the catalogue: its header values always, and while it is
// loaded (selected) the open file, the key lists, the parsed rule records and the
// set's own celebration formats.

#include "engine/eventkinds.h"
#include "engine/eventrecords.h"
#include "engine/setfile.h"
#include "platform/inifile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>

namespace orv {

/// An entry of a rule section as evaluation needs it: the key as written in the
/// file and the value of its first entry.
struct TSetEntry {
  QString key;
  QString value;
};

struct TDateSetInfo {
  bool selected = false;
  bool utf8 = false;
  QString path;                // dates folder + file name
  QString name;                // "Name"
  QString lang;                // "Lang"
  QString country;             // "Country"
  std::optional<TIniFile> ini; // present only while the set is loaded
  TSetType type = TSetType::Common;
  /// The keys of each section slot of the type, in file order, each once.
  std::array<QStringList, 3> keys;
  /// The same entries indexed by case-folded key, so that key-only rules cost one
  /// hash lookup per form; built with the key lists.
  std::array<QHash<QString, TSetEntry>, 3> entries;
  TSetRules rules;
  TCelebrationFormats formats{.local = true};

  [[nodiscard]] bool IsLoaded() const noexcept { return ini.has_value(); }
};

/// A catalogue: sets by name, in ordinal (case-sensitive) order of the names. The
/// nodes are stable, so occurrences may point at their sets.
using TUnicodeStringDateSetInfoMap = std::map<QString, TDateSetInfo>;

} // namespace orv
