#include "engine/samerules.h"
#include "engine/setfile.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

constexpr int kKind = 1;

// Movable keys of every form: fixed and Easter bases, conditions that wrap past
// Sunday, a base that only leap years have, relative moves into the years before
// and after, and keys the loader refuses (which must not be kept either).
const char* const kSection = R"([National]
MDS.01.01.6.7.1.1.0=New Year moved
MDS.ROE.-2.5.5.4.0.1=Before Orthodox Easter
MDS.RCE.50.1.1.2.1.0=After Whit Monday
MDD.25.12.6.6.1.1.7.7.1.1.0=Christmas
MDD.29.02.1.5.6.1.7.7.1.0.1=Leap day
MDR.WDM.31.12.7.1.1.1.1.1=Next year
MDR.WDM.01.01.1.1.12.5.-1.-1=Last year
MDR.WDM.29.02.1.1.3.1.1.0=Leap relative
MDS.ROE.x.1.1.1.1.0=not a number
MDS.01.01.6.7=too few fields
MDR.XYZ.01.01.1.1.1.1.1.1=not WDM
WDM.1.1.1.0=not movable
)";

// A new displayed year makes the movable records from the keys read once; they
// must be the records that reading the section for that year gives, in order.
TEST(MovableKeys, RecordsForAnotherYearEqualThoseOfReadingTheSectionForIt)
{
  const TIniFile ini = TIniFile::FromText(QString::fromUtf8(kSection));
  TSetRules loaded;
  std::vector<TMovableKey> keys;
  ParseSectionRules(ini, kKind, 2016, loaded, {}, &keys);
  EXPECT_EQ(keys.size(), 8u) << "refused keys are not kept";

  for (int year : {1, 2, 3, 4, 100, 1582, 1900, 1999, 2000, 2015, 2016, 2017, 2100, 9996, 9998, 9999}) {
    TSetRules read;
    ParseSectionRules(ini, kKind, year, read);
    TSetRules made;
    for (const TMovableKey& key : keys)
      MakeMovableRecords(key, year, made);
    SCOPED_TRACE(year);
    EXPECT_TRUE(test::SameRecords("movable single", made.movableSingle, read.movableSingle));
    EXPECT_TRUE(test::SameRecords("movable double", made.movableDouble, read.movableDouble));
    EXPECT_TRUE(test::SameRecords("movable relative", made.movableRelative, read.movableRelative));
    EXPECT_GT(made.movableSingle.size() + made.movableDouble.size() + made.movableRelative.size(), 0u);
  }
}

TEST(MovableKeys, ABaseMissingInTheYearMakesNothingAndSaysSo)
{
  const TIniFile ini = TIniFile::FromText(u"[National]\nMDS.29.02.6.7.1.1.0=Leap\n");
  TSetRules rules;
  std::vector<TMovableKey> keys;
  ParseSectionRules(ini, kKind, 2016, rules, {}, &keys);
  ASSERT_EQ(keys.size(), 1u);
  ASSERT_EQ(rules.movableSingle.size(), 1u) << "2016 only: neither 2015 nor 2017 has 29 February";
  EXPECT_EQ(rules.movableSingle[0].base, EncodeDate(2016, 2, 29));

  TSetRules none;
  EXPECT_FALSE(MakeMovableRecords(keys[0], 2017, none));
  EXPECT_TRUE(none.movableSingle.empty());
  TSetRules next;
  EXPECT_TRUE(MakeMovableRecords(keys[0], 2020, next));
  EXPECT_EQ(next.movableSingle.size(), 1u);
}

} // namespace
} // namespace orv
