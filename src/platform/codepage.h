#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace orv {

// The "ANSI code page" of a Windows user is a property of the locale; data files
// written by older versions on Windows are in that code page, so we decode them the
// same way. Values are Windows code page numbers (1251, 1252, ...).

/// The Windows code page that belongs to a locale's language (and, for Serbian and
/// a few others, its script). Unknown languages get 1252.
[[nodiscard]] int AnsiCodePageForLocale(const QLocale& locale);

/// The code page used for every file that is not UTF-8: the override set with
/// SetAnsiCodePageOverride, else $ORVANTA_ANSI_CODEPAGE, else the system locale's.
[[nodiscard]] int SystemAnsiCodePage();

/// Forces the ANSI code page (0 removes the override). Meant for tests and for
/// users who exchange files with a machine of another locale.
void SetAnsiCodePageOverride(int codePage);

/// True when Qt can convert this code page in both directions.
[[nodiscard]] bool IsCodePageSupported(int codePage);

/// Decodes bytes in the code page (0 = SystemAnsiCodePage). An unsupported code page
/// falls back to Latin-1 so that no byte is ever lost.
[[nodiscard]] QString DecodeAnsi(QByteArrayView bytes, int codePage = 0);

/// Encodes text in the code page (0 = SystemAnsiCodePage); characters the code page
/// lacks become "?", as the Windows conversion does.
[[nodiscard]] QByteArray EncodeAnsi(QStringView text, int codePage = 0);

} // namespace orv
