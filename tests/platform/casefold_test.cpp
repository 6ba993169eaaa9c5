#include "platform/casefold.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The ASCII shortcut must give exactly what Qt's full folding gives, for ASCII
// keys and for everything that has to take the full path.
TEST(CaseFolded, EqualsQtsFoldingForAsciiAndBeyond)
{
  const QString cases[] = {
      QString(),
      QStringLiteral(""),
      QStringLiteral("01.01"),
      QStringLiteral("rce.-2"),
      QStringLiteral("RCE.-2"),
      QStringLiteral("Cd.1.17.06.1954.31.12.1990.1.3.127"),
      QStringLiteral("@[`{AZaz"), // the neighbours of the letter ranges stay
      QStringLiteral("DatesInfo"),
      QStringLiteral("Straße"), // ß folds to itself in simple folding, but is beyond ASCII
      QStringLiteral("ÄÖÜ äöü"),
      QStringLiteral("ΣΊΣΥΦΟΣ"), // final sigma
      QStringLiteral("ПРАЗДНИКИ"),
      QStringLiteral("KEY\u0130"),         // capital I with dot after ASCII capitals
      QString::fromUtf16(u"A\U0001D400b"), // a surrogate pair
  };
  for (const QString& s : cases) {
    const QString expected = s.toCaseFolded();
    EXPECT_EQ(CaseFolded(s), expected) << s.toStdString();
    EXPECT_EQ(CaseFolded(QStringView(s)), expected) << s.toStdString();
  }
}

TEST(CaseFolded, SharesAStringThatIsFoldedAlready)
{
  const QString key = QStringLiteral("rce.49");
  const QString copy = key; // detached from nothing: both share one buffer
  EXPECT_EQ(CaseFolded(key).constData(), copy.constData());
  EXPECT_NE(CaseFolded(QStringLiteral("RCE.49")).constData(), copy.constData());
}

} // namespace
} // namespace orv
