#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

/// How an INI-style data file is stored: UTF-8, or the system's ANSI code page.
enum class TEncoding { Utf8, Ansi };

inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

/// True when the bytes begin with the UTF-8 byte-order mark EF BB BF.
[[nodiscard]] bool HasUtf8Bom(QByteArrayView bytes) noexcept;

/// The encoding test shared by every INI file of the program: a file is UTF-8 when
/// it starts with the byte-order mark, or when its section `section` has the entry
/// "Encoding" whose value is exactly "UTF-8" (case-sensitive; at most 127 characters
/// of the value are looked at). A missing or unreadable file is not UTF-8.
[[nodiscard]] bool IsUtf8File(const QString& fileName, const QString& section);

/// The same test on bytes already in memory.
[[nodiscard]] bool IsUtf8Bytes(QByteArrayView bytes, const QString& section);

/// Decodes file bytes: UTF-8 with the mark removed, or the ANSI code page.
[[nodiscard]] QString DecodeText(QByteArrayView bytes, TEncoding encoding);

/// Encodes text for a file, with the UTF-8 mark in front when asked for.
[[nodiscard]] QByteArray EncodeText(QStringView text, TEncoding encoding, bool withBom);

} // namespace orv
