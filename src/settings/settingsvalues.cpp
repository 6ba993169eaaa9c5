#include "settings/settingsvalues.h"

namespace orv {

TFontStyles ParseFontStyles(QStringView text) noexcept
{
  if (text.size() < kFontStyleCount)
    return 0;
  TFontStyles style = 0;
  for (int i = 0; i < kFontStyleCount; ++i)
    if (text[i] != u'0')
      style |= static_cast<TFontStyles>(1u << i);
  return style;
}

QString FontStylesString(TFontStyles style)
{
  QString out(kFontStyleCount, u'0');
  for (int i = 0; i < kFontStyleCount; ++i)
    if (style & (1u << i))
      out[i] = u'1';
  return out;
}

} // namespace orv
