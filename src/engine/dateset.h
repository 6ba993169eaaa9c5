#pragma once

// One date-set file of the catalogue: its header values always, and while it is
// loaded (selected) the open file, the key lists, the parsed rule records and the
// set's own celebration formats.

#include "engine/eventkinds.h"
#include "engine/eventrecords.h"
#include "engine/setfile.h"
#include "engine/slotindex.h"
#include "platform/inifile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace orv {

struct TDateSetInfo {
  bool selected = false;
  bool utf8 = false;
  QString path;                // dates folder + file name
  QString name;                // "Name"
  QString lang;                // "Lang"
  QString country;             // "Country"
  QStringList countryList;     // {country}, shared by the occurrences that carry it
  std::optional<TIniFile> ini; // present only while the set is loaded
  TSetType type = TSetType::Common;
  /// The keys of each section slot of the type, in file order, each once.
  std::array<QStringList, 3> keys;
  /// The entries and rules of each section slot prepared for evaluation (key-only
  /// keys as integers, rule records of the slot's kind); built with the key lists.
  std::array<TSlotIndex, 3> index;
  TSetRules rules;
  TCelebrationFormats formats{.local = true};
  /// The year the rules were made for; 0 while they are not loaded.
  int rulesYear = 0;
  /// The movable keys of every section as read (sections in slot order, keys in
  /// file order): all a new displayed year needs to make the movable rules again.
  std::vector<TMovableKey> movableKeys;
  /// The file as it was when last read: its size and modification time, and when
  /// it was read (nanoseconds of the file clock). A rescan keeps a set whose file
  /// is unchanged instead of reading it again; size -1: not read.
  struct TFileStamp {
    std::int64_t size = -1;
    std::int64_t modified = 0;
    std::int64_t readAt = 0;
  } fileStamp;

  [[nodiscard]] bool IsLoaded() const noexcept { return ini.has_value(); }
};

/// A catalogue: sets by name, in ordinal (case-sensitive) order of the names. The
/// nodes are stable, so occurrences may point at their sets.
using TUnicodeStringDateSetInfoMap = std::map<QString, TDateSetInfo>;

} // namespace orv
