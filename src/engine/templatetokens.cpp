#include "engine/templatetokens.h"

namespace orv {

bool HasAnyToken(QStringView tmpl, QStringView letters) noexcept
{
  for (qsizetype i = 0; i + 1 < tmpl.size(); ++i) {
    if (tmpl[i] != u'%')
      continue;
    const QChar token = tmpl[++i]; // "%%" is consumed whole here as well
    if (token != u'%' && letters.contains(token))
      return true;
  }
  return false;
}

} // namespace orv
