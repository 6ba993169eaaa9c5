#include "engine/occurrencemerge.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

bool AllCommon(std::uint16_t dayType)
{
  return dayType == 32;
}

TEST(CaseMergeKey, SharedByEveryCaseVariantOfEachCharacter)
{
  // The grouping is only right when texts the comparison finds equal share the
  // form; every character of the Basic Multilingual Plane against its variants.
  for (char32_t u = 0; u <= 0xFFFF; ++u) {
    const QChar c(static_cast<char16_t>(u));
    if (c.isSurrogate())
      continue;
    for (const QChar v : {c.toLower(), c.toUpper(), c.toTitleCase(), c.toCaseFolded()}) {
      const QString a(c), b(v);
      if (a.compare(b, Qt::CaseInsensitive) == 0)
        ASSERT_EQ(CaseMergeKey(a), CaseMergeKey(b)) << "U+" << std::hex << static_cast<unsigned>(u);
    }
  }
  EXPECT_EQ(CaseMergeKey(u"\u212A"), CaseMergeKey(u"k")) << "the Kelvin sign folds to k";
}

TEST(MergeIndex, FindsTheFirstEqualTextWithManyOccurrences)
{
  std::vector<TEventRecord> out;
  TEventRecord other;
  other.text = QStringLiteral("not collected");
  other.dayType = 32;
  out.push_back(other); // before `first`: never a candidate
  TMergeIndex merges(1, &AllCommon);
  for (int i = 0; i < 60; ++i) {
    TEventRecord r;
    r.text = QStringLiteral("Holiday %1").arg(i % 30);
    r.dayType = i == 37 ? 64 : 32; // i = 37 ("Holiday 7") is not a common kind here
    out.push_back(r);
    merges.Appended(out, nullptr);
  }
  EXPECT_EQ(merges.Find(out, QStringLiteral("HOLIDAY 7"), nullptr), &out[1 + 7]);
  EXPECT_EQ(merges.Find(out, QStringLiteral("holiday 15"), nullptr), &out[1 + 15]);
  EXPECT_EQ(merges.Find(out, QStringLiteral("Holiday 30"), nullptr), nullptr);
  EXPECT_EQ(merges.Find(out, QStringLiteral("not collected"), nullptr), nullptr);
  // The first one of a text no longer common: the next common one answers, or none.
  out[1 + 15].dayType = 16;
  out[1 + 7].dayType = 16;
  TMergeIndex fresh(1, &AllCommon);
  EXPECT_EQ(fresh.Find(out, QStringLiteral("holiday 15"), nullptr), &out[1 + 45]);
  EXPECT_EQ(fresh.Find(out, QStringLiteral("holiday 7"), nullptr), nullptr);
}

} // namespace
} // namespace orv
