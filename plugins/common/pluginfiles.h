#pragma once

// What the shipped plug-ins share: the place of a plug-in's own settings file, a
// small INI reader that checks its input and a writer that replaces the file
// atomically. A plug-in sees nothing of the program's settings code.

#include <QMap>
#include <QString>

namespace orv::plugins {

/// The keys of an INI file by section; names are kept as written.
class TIniValues {
public:
  [[nodiscard]] QString Text(const QString& section, const QString& key, const QString& fallback = {}) const;
  /// The value as a decimal number in [min, max]; `fallback` when missing or out of range.
  [[nodiscard]] int Number(const QString& section, const QString& key, int fallback, int min, int max) const;
  /// "1" or "0"; anything else gives `fallback`.
  [[nodiscard]] bool Flag(const QString& section, const QString& key, bool fallback) const;
  void Set(const QString& section, const QString& key, const QString& value);
  [[nodiscard]] const QMap<QString, QMap<QString, QString>>& Sections() const noexcept { return m_sections; }

private:
  QMap<QString, QMap<QString, QString>> m_sections;
};

/// Files larger than this are not read at all (a settings file of a plug-in is a
/// few kilobytes); lines longer than kMaxIniLine are skipped.
constexpr qint64 kMaxIniBytes = 256 * 1024;
constexpr int kMaxIniLine = 1024;

/// Reads `path` as UTF-8; a missing, unreadable or oversized file gives no values.
[[nodiscard]] TIniValues ReadIni(const QString& path);

/// Writes the values to `path` through a temporary file that replaces it whole, so a
/// crash leaves the old file or the new one; creates the folder first.
bool WriteIni(const QString& path, const TIniValues& values);

/// The settings file of the plug-in that holds `addressInPlugin`: "<name>.ini" beside
/// its library, named after it; when the library's folder cannot be written (an
/// installed program), the same name under the user's configuration folder,
/// "orvanta/Plugins/<subfolder>/". Empty when the library is not found.
[[nodiscard]] QString PluginSettingsFile(const void* addressInPlugin);

/// The file to read: the user's file when it exists, else the one beside the
/// library (settings shipped with an installed plug-in).
[[nodiscard]] QString PluginSettingsToRead(const void* addressInPlugin);

/// Copies `text` into a zero-filled field of `capacity` characters, leaving the terminator.
void CopyField(char16_t* field, int capacity, const char16_t* text) noexcept;
void CopyField(char16_t* field, int capacity, const QString& text) noexcept;

} // namespace orv::plugins
