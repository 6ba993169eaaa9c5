#pragma once

// The "%" expansion shared by the anniversary, periodical, moved-day and message
// texts: "%%" is one "%", "%" + a character the caller knows is replaced, any
// other "%" + character vanishes, and a "%" at the very end is dropped.

#include <QString>
#include <QStringView>

#include <optional>

namespace orv {

/// `replace(c)` returns the text for "%c", or nullopt when "%c" is not a placeholder.
template <class Replace> [[nodiscard]] QString ExpandPercent(QStringView text, Replace&& replace)
{
  QString out;
  out.reserve(text.size() + 16);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'%') {
      out += c;
      continue;
    }
    if (++i == text.size())
      break;
    const QChar token = text[i];
    if (token == u'%') {
      out += u'%';
      continue;
    }
    if (const std::optional<QString> value = replace(token))
      out += *value;
  }
  return out;
}

} // namespace orv
