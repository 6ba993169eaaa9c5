#pragma once

// Storing one event into a rule section of a set file held as lines: a key is one
// entry of its section; a further text for an existing key joins its value after
// "%n"; a new key goes to its place in calendar order.

#include "engine/setlines.h"

#include <optional>

namespace orv {

/// The value of `key`'s entry (keys compared without regard to case); nullopt
/// when the section has none.
[[nodiscard]] std::optional<QString> EntryValue(const TSetSection& section, QStringView key);

/// Adds one event: an entry with the key gets "%n" and the text appended;
/// otherwise the line goes before the first line that sorts later, or directly
/// after the first one that sorts on the same day, or at the end (sort dates by
/// KeySortDate with Easter of `easterYear`).
void AddEntry(TSetSection& section, const QString& key, const QString& text, int easterYear);

/// Removes `key`'s entry; false when there is none.
bool RemoveEntry(TSetSection& section, QStringView key);

/// What the event editor returned for one event of a section.
struct TEventEdit {
  bool edit = false; // false: a new event
  QString oldKey;    // edit: the key the editor was opened with
  QString newKey;
  QString text; // trimmed; empty in edit mode asks for deletion
};

/// Applies the editor's result to the section; true when the section changed.
/// Editing with an empty text removes the entry when the key is unchanged (or
/// the new key is a longer one holding the old one); a changed key moves the
/// event to the new key's place.
bool ApplyEventEdit(TSetSection& section, const TEventEdit& change, int easterYear);

} // namespace orv
