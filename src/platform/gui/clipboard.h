#pragma once

// The desktop's clipboard, for the windows that copy text to it.

#include <QString>

namespace orv {

/// Replaces whatever the clipboard holds with `text`.
void CopyTextToClipboard(const QString& text);

} // namespace orv
