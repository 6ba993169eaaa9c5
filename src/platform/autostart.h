#pragma once

// The system's start-up entry: an XDG autostart file,
// $XDG_CONFIG_HOME/autostart/orvanta.desktop, whose Exec line starts the program
// with "/autostart". Qt Core only.

#include <QString>
#include <QStringList>

#include <optional>

namespace orv {

/// The folder of the user's autostart entries: $XDG_CONFIG_HOME/autostart when
/// that variable holds an absolute path, else ~/.config/autostart.
[[nodiscard]] QString XdgAutostartFolder();

/// The file name of our entry inside an autostart folder.
inline constexpr char kAutostartFileName[] = "orvanta.desktop";

/// The command-line switch that marks a start by the system.
inline constexpr char kAutostartSwitch[] = "/autostart";

/// One argument quoted for an Exec line (Desktop Entry standard, "The Exec
/// key"): enclosed in double quotes, with '"', '`', '$' and '\' escaped by a
/// backslash and '%' doubled. The result is the argument as it stands in the Exec
/// value after the string-level escapes have been removed; see EscapeDesktopString.
[[nodiscard]] QString QuoteExecArgument(const QString& argument);

/// The string-level escapes of a desktop-file value: '\' -> "\\", newline -> "\n",
/// tab -> "\t", carriage return -> "\r". Applied to the whole Exec value.
[[nodiscard]] QString EscapeDesktopString(const QString& value);
[[nodiscard]] QString UnescapeDesktopString(const QString& value);

/// The Exec value (already unescaped at string level) that starts `program` with
/// the autostart switch: the quoted path, a blank, "/autostart".
[[nodiscard]] QString AutostartExecValue(const QString& program);

/// Splits an Exec value (string level already unescaped) into its arguments, the
/// way a launcher does: "%%" becomes "%", other field codes are dropped, quoted
/// arguments lose their quotes and escapes. nullopt for an unterminated quote.
[[nodiscard]] std::optional<QStringList> SplitExecValue(const QString& exec);

/// The autostart entry in one folder. Every operation reports failure by its
/// result; the caller decides what to tell the user.
class TAutostartEntry {
public:
  /// `folder` empty means XdgAutostartFolder().
  explicit TAutostartEntry(QString folder = {});

  [[nodiscard]] const QString& Folder() const noexcept { return m_folder; }
  [[nodiscard]] QString FilePath() const;

  /// Writes the entry for `program` atomically (creating the folder), then reads it
  /// back and compares the Exec value; false when writing failed or the value read
  /// differs (read back and compared).
  bool Enable(const QString& program, const QString& displayName);

  /// Removes the entry when it exists; false only when it exists and cannot be
  /// removed.
  bool Disable();

  [[nodiscard]] bool Exists() const;

  /// The Exec value of the entry's "[Desktop Entry]" group, string escapes removed;
  /// nullopt when the file or the key is missing.
  [[nodiscard]] std::optional<QString> ReadExecValue() const;

private:
  QString m_folder;
};

} // namespace orv
