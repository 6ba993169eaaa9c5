#pragma once

// The desktop's clipboard, for the windows that copy text to it.

#include <QByteArray>
#include <QString>

namespace orv {

/// Replaces whatever the clipboard holds with `text`.
void CopyTextToClipboard(const QString& text);

/// MIME type of rich text on the clipboard, as word processors read it.
inline constexpr char kRtfMimeType[] = "text/rtf";

/// Replaces the clipboard's contents with `text` as plain text and `rtf` (an RTF
/// document's bytes) as kRtfMimeType, offered together.
void CopyTextAndRtfToClipboard(const QString& text, const QByteArray& rtf);

} // namespace orv
