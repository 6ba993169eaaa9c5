#pragma once

// Font scheme files (".sch", "themes" to the user): one INI section "Font<i>" per
// scheme element 0..40 with the element's font, colours, alignment and indents, and
// for the calendar elements of kinds 0..6 their date marker. Files are written in
// the ANSI code page, as every version of the program has read them.
//
// Qt Core only; the settings call these at start-up and at every save, the Theme
// page when the user loads or saves a theme.

#include "engine/kzlfont.h"
#include "platform/inifile.h"

#include <QString>

#include <map>
#include <vector>

namespace orv {

/// A key that took its default while a scheme was read: it was missing, or its
/// value had the wrong form. Reading never fails on these; the list is for tools
/// and tests that want to know whether a theme is complete.
struct TSchemeFallback {
  int element = 0;
  QString key;
  bool missing = true; // false: present but unusable (`value` holds it)
  QString value;

  friend bool operator==(const TSchemeFallback&, const TSchemeFallback&) = default;
};

enum class TSchemeLoadStatus {
  Loaded,
  Missing,    // no such file: nothing changed
  Unreadable, // the file exists but cannot be read: nothing changed ("Messages"/"33")
};

struct TSchemeLoadResult {
  TSchemeLoadStatus status = TSchemeLoadStatus::Loaded;
  std::vector<TSchemeFallback> fallbacks;
};

enum class TSchemeSaveStatus {
  Saved,
  DefaultScheme, // the path is the shipped default scheme, which is never overwritten
  Failed,        // folder or file could not be written; nothing was written
};

/// Reads the scheme elements and markers out of an INI already in memory. Every
/// missing or malformed key gives its file default, so a missing section resets the
/// element; elements 7 and 8 take only their two colours and keep their font
/// fields. `elements` is grown to kSchemeElementCount when shorter.
std::vector<TSchemeFallback> ReadScheme(const TIniFile& ini, std::vector<TKzlFont>& elements,
                                        std::map<int, TMarker>& markers);

/// Writes every element's keys into the INI; other keys and sections stay.
void WriteScheme(TIniFile& ini, const std::vector<TKzlFont>& elements, const std::map<int, TMarker>& markers);

/// `LoadScheme`: reads the file at `path` into `elements` and `markers`. When the
/// file is missing or unreadable nothing changes; reporting that is the caller's.
[[nodiscard]] TSchemeLoadResult LoadScheme(const QString& path, std::vector<TKzlFont>& elements,
                                           std::map<int, TMarker>& markers);

/// `SaveScheme`: writes the elements and markers into the file at `path`, keeping
/// what else the file holds, and replaces it atomically. Creates a missing folder.
/// Writes nothing when `path` names `defaultSchemeFile`. Failures are silent to the
/// user; the status tells the caller.
TSchemeSaveStatus SaveScheme(const QString& path, const QString& defaultSchemeFile,
                             const std::vector<TKzlFont>& elements, const std::map<int, TMarker>& markers);

/// "Font" + the element number: the section of an element.
[[nodiscard]] QString SchemeSection(int element);

} // namespace orv
