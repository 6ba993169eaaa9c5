/*
 * Tests the text pool. InternedText returns a pooled QString that shares its data with every equal
 * text, and IsInterned tells whether a string still points into the pool. InternedList gives
 * pooled one-element lists. The tests check sharing, independence from the source string, that
 * changing a copy leaves the pool alone, and null and empty input.
 */
#include "engine/internedtexts.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(InternedTexts, EqualTextsShareOnePooledCopy)
{
  const QString a = InternedText(QStringLiteral("Independence Day"));
  const QString b = InternedText(QString(QStringLiteral("Independence")) + QStringLiteral(" Day"));
  EXPECT_EQ(a, QStringLiteral("Independence Day"));
  EXPECT_TRUE(IsInterned(a));
  // Equal texts built in different ways share one buffer, so comparing constData pointers proves
  // the sharing.
  EXPECT_EQ(a.constData(), b.constData());
  // Letter case makes another text.
  const QString c = InternedText(QStringLiteral("independence day"));
  EXPECT_EQ(c, QStringLiteral("independence day"));
  EXPECT_NE(a.constData(), c.constData());
}

TEST(InternedTexts, OutliveTheStringTheyWereMadeFrom)
{
  QString pooled;
  {
    QString source = QStringLiteral("Feast of the day ") + QString::number(4711);
    pooled = InternedText(source);
    // The pooled text must not depend on the source's buffer, which is overwritten before it goes
    // out of scope.
    source.fill(u'x'); // the source's data is changed and then freed
  }
  EXPECT_EQ(pooled, QStringLiteral("Feast of the day 4711"));
}

TEST(InternedTexts, ChangingACopyLeavesThePoolAlone)
{
  QString copy = InternedText(QStringLiteral("Labour Day"));
  copy += QStringLiteral(" (France, Italy)");
  EXPECT_EQ(copy, QStringLiteral("Labour Day (France, Italy)"));
  // Appending detaches the copy from the pooled buffer, so the copy is no longer interned and the
  // pool's text is unchanged.
  EXPECT_FALSE(IsInterned(copy));
  EXPECT_EQ(InternedText(QStringLiteral("Labour Day")), QStringLiteral("Labour Day"));
}

TEST(InternedTexts, NullAndEmptyTextsStayAsTheyAre)
{
  EXPECT_TRUE(InternedText(QString()).isNull());
  const QString empty = InternedText(QStringLiteral(""));
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_FALSE(empty.isNull());
  EXPECT_FALSE(IsInterned(empty));
  // A null name gives a list of one null string, not an empty list.
  EXPECT_EQ(InternedList(QString()), QStringList{QString()});
}

TEST(InternedTexts, OneNameListsAreValuesLikeAnyOther)
{
  const QStringList list = InternedList(QStringLiteral("Germany"));
  ASSERT_EQ(list.size(), 1);
  EXPECT_EQ(list, QStringList{QStringLiteral("Germany")});
  EXPECT_TRUE(IsInterned(list.front()));

  // Merging adds names to an occurrence's copy; the pooled list must not change.
  QStringList merged = list;
  merged << QStringLiteral("Austria");
  EXPECT_EQ(merged, (QStringList{QStringLiteral("Germany"), QStringLiteral("Austria")}));
  // The pooled list keeps its single name after the copy grew.
  EXPECT_EQ(list, QStringList{QStringLiteral("Germany")});
  EXPECT_EQ(InternedList(QStringLiteral("Germany")), QStringList{QStringLiteral("Germany")});
  EXPECT_EQ(InternedList(QStringLiteral("Austria")), QStringList{QStringLiteral("Austria")});
}

} // namespace
} // namespace orv
