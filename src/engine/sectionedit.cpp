/*
 * Finds, adds, removes and rewrites entries of one rule section held as text lines, never treating
 * the header line as an entry. EntryLine is the shared case-insensitive lookup used by every other
 * function. AddEntry places a new key in calendar order by comparing KeySortDate values.
 * ApplyEventEdit combines lookup, removal and addition to turn one editor result into at most one
 * change.
 */
#include "engine/sectionedit.h"

#include "engine/eventkey.h"

namespace orv {
namespace {

/// The line of `key`'s entry, or -1.
qsizetype EntryLine(const TSetSection& section, QStringView key)
{
  // The scan starts past the header when there is one, and the first match wins, so a later line
  // with the same key in another case is never found.
  for (qsizetype i = section.HasHeader() ? 1 : 0; i < section.lines.size(); ++i)
    if (LineKey(section.lines[i]).compare(key, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

} // namespace

std::optional<QString> EntryValue(const TSetSection& section, QStringView key)
{
  const qsizetype line = EntryLine(section, key);
  return line < 0 ? std::nullopt : std::optional<QString>(LineValue(section.lines[line]));
}

void AddEntry(TSetSection& section, const QString& key, const QString& text, int easterYear)
{
  if (const qsizetype line = EntryLine(section, key); line >= 0) {
    // Example: the entry "K=a" given the text "b" becomes "K=a%nb", which SplitEventTexts reads
    // back as the two texts "a" and "b".
    section.lines[line] += QStringLiteral("%n") + text;
    return;
  }
  const QString newLine = key + u'=' + text;
  const TDateTime date = KeySortDate(key, easterYear);
  for (qsizetype i = section.HasHeader() ? 1 : 0; i < section.lines.size(); ++i) {
    const TDateTime other = KeySortDate(LineKey(section.lines[i]), easterYear);
    if (other > date) {
      section.lines.insert(i, newLine);
      return;
    }
    // On a day that already has lines, the new line goes right after the first line of that day,
    // not after the last one.
    if (other == date) {
      section.lines.insert(i + 1, newLine);
      return;
    }
  }
  section.lines.append(newLine);
}

bool RemoveEntry(TSetSection& section, QStringView key)
{
  const qsizetype line = EntryLine(section, key);
  if (line < 0)
    return false;
  section.lines.removeAt(line);
  return true;
}

bool ApplyEventEdit(TSetSection& section, const TEventEdit& change, int easterYear)
{
  const bool sameKey = change.newKey.compare(change.oldKey, Qt::CaseInsensitive) == 0;
  if (!change.edit) {
    if (change.text.isEmpty())
      return false;
    AddEntry(section, change.newKey, change.text, easterYear);
    return true;
  }
  if (change.text.isEmpty()) {
    // An emptied text deletes the event; a longer key holding the old one is the
    // same event written in full, so it goes too.
    if (sameKey || (change.newKey.size() > change.oldKey.size() && change.newKey.contains(change.oldKey)))
      return RemoveEntry(section, change.oldKey);
    return false;
  }
  if (sameKey) {
    const qsizetype line = EntryLine(section, change.oldKey);
    if (line >= 0) {
      // The stored key keeps its spelling and only the value is replaced, so any texts joined by
      // "%n" are dropped unless the edited text carries them again.
      section.lines[line] = LineKey(section.lines[line]) + u'=' + change.text;
      return true;
    }
  } else {
    // A changed key drops the old entry if there is one; when the new key already has an entry,
    // AddEntry below joins the text to it.
    RemoveEntry(section, change.oldKey);
  }
  // Also reached when the key is unchanged but no entry holds it, which makes the edit create the
  // entry.
  AddEntry(section, change.newKey, change.text, easterYear);
  return true;
}

} // namespace orv
