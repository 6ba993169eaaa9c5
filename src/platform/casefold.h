#pragma once

// Case folding of keys and section names. They are nearly always ASCII, where
// folding is lowering A-Z; QString::toCaseFolded takes its general Unicode path
// even then, at over a thousand instructions for a short key, and loading a set
// folds every key several times.

#include <QString>
#include <QStringView>

namespace orv {

namespace detail {
/// -1: `s` holds a unit beyond ASCII; else 1 when it holds a capital A-Z, 0 when not.
[[nodiscard]] inline int AsciiCapitals(QStringView s) noexcept
{
  bool capitals = false;
  for (const QChar c : s) {
    const char16_t u = c.unicode();
    if (u >= 0x80)
      return -1;
    capitals |= static_cast<char16_t>(u - u'A') < 26;
  }
  return capitals ? 1 : 0;
}

[[nodiscard]] inline QString LoweredAscii(QStringView s)
{
  QString out(s.size(), Qt::Uninitialized);
  char16_t* to = reinterpret_cast<char16_t*>(out.data());
  for (const QChar c : s) {
    const char16_t u = c.unicode();
    *to++ = static_cast<char16_t>(u - u'A') < 26 ? static_cast<char16_t>(u + 32) : u;
  }
  return out;
}
} // namespace detail

/// `s` case-folded, exactly as QString::toCaseFolded folds it.
[[nodiscard]] inline QString CaseFolded(QStringView s)
{
  switch (detail::AsciiCapitals(s)) {
  case 0:
    return s.toString();
  case 1:
    return detail::LoweredAscii(s);
  default:
    return s.toString().toCaseFolded();
  }
}

/// The same for a string, which is shared rather than copied when folding leaves
/// it as it is.
[[nodiscard]] inline QString CaseFolded(const QString& s)
{
  switch (detail::AsciiCapitals(s)) {
  case 0:
    return s;
  case 1:
    return detail::LoweredAscii(s);
  default:
    return s.toCaseFolded();
  }
}

} // namespace orv
