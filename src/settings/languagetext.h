#pragma once

#include <QString>

namespace orv {

/// Decodes a text read with escapes: trims it, then "\\" gives a backslash, "\n" a
/// line break, a backslash before any other character drops both, and a trailing
/// backslash is dropped.
[[nodiscard]] QString UnescapeText(QStringView text);

/// Fills a message template: trims it; "%%" gives "%", "%0" and "%s" the first value,
/// "%1" the second; "%" before any other character drops both and a trailing "%" is
/// dropped. An empty template gives an empty result.
[[nodiscard]] QString FormatText(QStringView textTemplate, const QString& first = {},
                                 const QString& second = {});

} // namespace orv
