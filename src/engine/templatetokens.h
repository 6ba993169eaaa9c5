#pragma once

// Which tokens a display template uses. The format dialogs refuse a template that
// lacks a token it needs ("%W" or "%w" in the weekday template): "%%W" is a
// literal "%" followed by "W", not a token, so a plain substring test would be wrong.

#include <QStringView>

namespace orv {

/// True when `tmpl` holds a token "%x" whose letter x is one of `letters`
/// (case-sensitive). "%%" is a literal percent sign and never starts a token; a "%"
/// at the very end is none either.
[[nodiscard]] bool HasAnyToken(QStringView tmpl, QStringView letters) noexcept;

} // namespace orv
