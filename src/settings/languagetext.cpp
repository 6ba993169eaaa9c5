#include "settings/languagetext.h"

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
  const QStringView trimmed = textTemplate.trimmed();
  QString result;
  result.reserve(trimmed.size() + first.size() + second.size());
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    const QChar c = trimmed[i];
    if (c != u'%') {
      result += c;
      continue;
    }
    if (++i == trimmed.size())
      break;
    switch (trimmed[i].unicode()) {
    case u'%': result += u'%'; break;
    case u'0':
    case u's': result += first; break;
    case u'1': result += second; break;
    default: break;
    }
  }
  return result;
}

} // namespace orv
