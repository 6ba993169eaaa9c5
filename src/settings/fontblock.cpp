#include "settings/fontblock.h"

#include <QStringList>

#include <algorithm>

namespace orv {

QString KzlFontBlock(const TKzlFont& look, bool grid)
{
  QString style;
  for (const TFontStyleBit bit : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
    style += (look.style & bit) ? u'1' : u'0';
  const QStringList lines{QStringLiteral("KZL#FONT"),
                          grid ? QStringLiteral("1") : QStringLiteral("0"),
                          look.name,
                          QString::number(look.size),
                          style,
                          QString::number(look.hAlign),
                          QString::number(look.hIndent),
                          QString::number(look.vAlign),
                          QString::number(look.vIndent),
                          QString::number(look.color),
                          QString::number(look.backColor)};
  return lines.join(QStringLiteral("\r\n"));
}

std::optional<TKzlFontBlock> ParseKzlFontBlock(const QString& text)
{
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  if (lines.size() <= 10 || lines[0] != u"KZL#FONT" || lines[4].size() < 4)
    return std::nullopt;
  bool ok = true;
  const auto number = [&](int line) {
    bool good = false;
    const long long value = lines[line].trimmed().toLongLong(&good);
    ok = ok && good;
    return value;
  };
  TKzlFontBlock block;
  block.grid = lines[1].trimmed() == u"1";
  TKzlFont& look = block.look;
  look.name = lines[2];
  // Out-of-range numbers are cut to what an element can hold: a block may come from
  // any program that writes the clipboard.
  look.size = static_cast<int>(std::clamp<long long>(number(3), 1, 64));
  look.style = 0;
  const TFontStyleBit bits[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
  for (int i = 0; i < kFontStyleCount; ++i)
    if (lines[4][i] == u'1')
      look.style |= bits[i];
  look.hAlign = static_cast<std::uint8_t>(std::clamp<long long>(number(5), haLeft, haCenter));
  look.hIndent = static_cast<int>(std::clamp<long long>(number(6), -1000, 1000));
  look.vAlign = static_cast<std::uint8_t>(std::clamp<long long>(number(7), vaTop, vaCenter));
  look.vIndent = static_cast<int>(std::clamp<long long>(number(8), -1000, 1000));
  look.color = static_cast<TColorRef>(std::clamp<long long>(number(9), 0, 0xFFFFFF));
  look.backColor = static_cast<TColorRef>(std::clamp<long long>(number(10), 0, 0xFFFFFF));
  if (!ok)
    return std::nullopt;
  return block;
}

void PasteKzlFontBlock(const TKzlFontBlock& block, TKzlFont& target)
{
  if (block.grid) {
    target.color = block.look.color;
    target.backColor = block.look.backColor;
    return;
  }
  target = block.look;
}

} // namespace orv
