#include "settings/fontblock.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

TKzlFont Look(const char* name, int size, TFontStyles style, TColorRef color, TColorRef back)
{
  TKzlFont look;
  look.name = QString::fromLatin1(name);
  look.size = size;
  look.style = style;
  look.color = color;
  look.backColor = back;
  look.hAlign = haLeft;
  look.hIndent = 3;
  look.vAlign = vaBottom;
  look.vIndent = -2;
  return look;
}

TEST(FontBlock, TheBlockHasElevenLinesInTheirOrder)
{
  const QString block = KzlFontBlock(Look("DejaVu Sans", 9, fsBold | fsStrikeOut, 255, 16777215), false);
  EXPECT_EQ(block.toStdString(),
            "KZL#FONT\r\n0\r\nDejaVu Sans\r\n9\r\n1001\r\n0\r\n3\r\n1\r\n-2\r\n255\r\n16777215");
}

TEST(FontBlock, AGridElementGivesOnlyItsColoursAndAnotherElementEverything)
{
  const TKzlFont grid = Look("Grid Font", 20, fsItalic, 0x112233, 0x445566);
  const TKzlFont day = Look("Day Font", 11, fsBold, 0x0000FF, 0xFFFFFF);

  // Element 7 onto element 15: the two colours only.
  TKzlFont target = day;
  PasteKzlFontBlock(*ParseKzlFontBlock(KzlFontBlock(grid, true)), target);
  EXPECT_EQ(target.name.toStdString(), "Day Font");
  EXPECT_EQ(target.size, 11);
  EXPECT_EQ(target.color, 0x112233U);
  EXPECT_EQ(target.backColor, 0x445566U);

  // Element 15 onto element 7: all nine values.
  target = grid;
  PasteKzlFontBlock(*ParseKzlFontBlock(KzlFontBlock(day, false)), target);
  EXPECT_EQ(target, day);
}

TEST(FontBlock, ForeignOrMalformedTextIsNoBlock)
{
  const QString good = KzlFontBlock(Look("A", 9, 0, 1, 2), false);
  QStringList lines = good.split(QStringLiteral("\r\n"));
  struct TCase {
    const char* name;
    QString text;
  };
  QStringList badSize = lines;
  badSize[3] = QStringLiteral("abc");
  QStringList shortStyle = lines;
  shortStyle[4] = QStringLiteral("10");
  QStringList badColour = lines;
  badColour[9] = QStringLiteral("0x12");
  const TCase cases[] = {
      {"size abc", badSize.join(QStringLiteral("\r\n"))},
      {"style of two characters", shortStyle.join(QStringLiteral("\r\n"))},
      {"colour not decimal", badColour.join(QStringLiteral("\r\n"))},
      {"ten lines only", lines.mid(0, 10).join(QStringLiteral("\r\n"))},
      {"other header", QString(good).replace(QStringLiteral("KZL#FONT"), QStringLiteral("KZL#FONX"))},
      {"plain text", QStringLiteral("hello")},
  };
  for (const TCase& c : cases)
    EXPECT_FALSE(ParseKzlFontBlock(c.text).has_value()) << c.name;
  // A size beyond what an element holds is cut, not refused.
  QStringList huge = lines;
  huge[3] = QStringLiteral("5000");
  EXPECT_EQ(ParseKzlFontBlock(huge.join(QStringLiteral("\r\n")))->look.size, 64);
}

} // namespace
} // namespace orv::test
