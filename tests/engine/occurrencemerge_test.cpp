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
      if (a.compare(b, Qt::CaseInsensitive) == 0) {
        ASSERT_EQ(CaseMergeKey(a), CaseMergeKey(b)) << "U+" << std::hex << static_cast<unsigned>(u);
      }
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

// A date's first lookup has nothing indexed; an occurrence appended before it
// without telling the index (today's, a plug-in's) still counts, and one of
// another kind does not.
TEST(MergeIndex, FirstLookupSeesOccurrencesAppendedWithoutTelling)
{
  std::vector<TEventRecord> out(1);
  out[0].text = QStringLiteral("Before");
  out[0].dayType = 32;
  TMergeIndex merges(1, &AllCommon);
  EXPECT_EQ(merges.Find(out, QStringLiteral("before"), CaseMergeHash(u"before")), nullptr)
      << "out[0] lies before the occurrences considered";
  TEventRecord today;
  today.text = QStringLiteral("Today");
  today.dayType = 32;
  out.push_back(today);
  TEventRecord plugin;
  plugin.text = QStringLiteral("Plug-in");
  plugin.dayType = 64;
  out.push_back(plugin);
  EXPECT_EQ(merges.Find(out, QStringLiteral("TODAY"), CaseMergeHash(u"TODAY")), &out[1]);
  EXPECT_EQ(merges.Find(out, QStringLiteral("plug-in"), CaseMergeHash(u"plug-in")), nullptr);

  TMergeIndex fresh(1, &AllCommon);
  out[1].dayType = 64; // no longer a common kind: nothing to merge with
  EXPECT_EQ(fresh.Find(out, QStringLiteral("today"), CaseMergeHash(u"today")), nullptr);
  TEventRecord common;
  common.text = QStringLiteral("Common");
  common.dayType = 32;
  out.push_back(common);
  fresh.Appended(out, CaseMergeHash(common.text));
  EXPECT_EQ(fresh.Find(out, QStringLiteral("COMMON"), CaseMergeHash(u"COMMON")), &out[3]);
}

// Appended takes a short way when nothing else was appended since and no table is
// needed yet; whatever way each append takes, Find must answer as a scan of every
// common occurrence would. Mixed kinds, occurrences appended without telling the
// index (as today's and plug-in ones are), and days long enough for the table.
TEST(MergeIndex, AnswersAsALinearScanWhicheverWayOccurrencesWereAdded)
{
  const auto scan = [](std::vector<TEventRecord>& out, std::size_t first,
                       const QString& text) -> TEventRecord* {
    for (std::size_t i = first; i < out.size(); ++i)
      if (AllCommon(out[i].dayType) && out[i].text.compare(text, Qt::CaseInsensitive) == 0)
        return &out[i];
    return nullptr;
  };
  unsigned seed = 12345;
  const auto next = [&seed](unsigned bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  TMergeIndex merges(0, &AllCommon);
  for (int day = 0; day < 200; ++day) {
    std::vector<TEventRecord> out(next(3)); // what the caller held before the date
    const std::size_t first = out.size();
    merges.Reset(first);
    const unsigned count = day % 10 == 0 ? 100 : next(12); // a few days need the table
    for (unsigned i = 0; i < count; ++i) {
      const QString text = QStringLiteral("Day %1").arg(next(40));
      const QString asked = next(2) != 0 ? text.toUpper() : text;
      if (next(2) != 0) { // else several are appended one after the other
        ASSERT_EQ(merges.Find(out, asked, CaseMergeHash(asked)), scan(out, first, asked))
            << "day " << day << " occurrence " << i;
      }
      TEventRecord r;
      r.text = text;
      r.dayType = next(4) == 0 ? 64 : 32;
      out.push_back(r);
      if (next(5) != 0) // else the index finds it when it next looks
        merges.Appended(out, CaseMergeHash(text));
    }
    for (int k = 0; k < 40; ++k) {
      const QString asked = QStringLiteral("DAY %1").arg(k);
      ASSERT_EQ(merges.Find(out, asked, CaseMergeHash(asked)), scan(out, first, asked)) << "day " << day;
    }
  }
}

} // namespace
} // namespace orv
