#include "settings/languagetext.h"

#include "engine/percenttemplate.h"

namespace orv {

QString UnescapeText(QStringView text)
{
  const QStringView trimmed = text.trimmed();
  QString result;
  result.reserve(trimmed.size());
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    const QChar c = trimmed[i];
    if (c != u'\\') {
      result += c;
      continue;
    }
    if (++i == trimmed.size())
      break;
    if (trimmed[i] == u'\\')
      result += u'\\';
    else if (trimmed[i] == u'n')
      result += u'\n';
  }
  return result;
}

QString FormatText(QStringView textTemplate, const QString& first, const QString& second)
{
  return ExpandPercent(textTemplate.trimmed(), [&](QChar token) -> std::optional<QString> {
    switch (token.unicode()) {
    case u'0':
    case u's':
      return first;
    case u'1':
      return second;
    default:
      return std::nullopt;
    }
  });
}

} // namespace orv
