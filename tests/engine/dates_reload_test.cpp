// Reloading the selected sets for another displayed year parses only the movable
// keys again. A set reloaded that way must hold exactly what a fresh load for that
// year holds: the same rule records in the same order, the same prepared slots and
// the same occurrences, for the shipped sets and for hand-made edge cases, over
// years from 1 to 9999.

#include "engine/dates.h"
#include "engine/samerules.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

const QString kShippedFolder = QStringLiteral(ORVANTA_SOURCE_DIR "/data/Dates");

std::unique_ptr<TDates> LoadedDates(const QString& folder, int year)
{
  TEngineSettings settings;
  settings.displayedYear = year;
  settings.today = EncodeDate(std::clamp(year, 1, 9999), 6, 15);
  auto dates = std::make_unique<TDates>(
      settings, TCatalogueSource{folder, [](TSetType, const QString&) { return true; }});
  dates->Rescan(true, false);
  return dates;
}

void ExpectSameSlots(const TSlotIndex& a, const TSlotIndex& b)
{
  ASSERT_EQ(a.movableSingle.size(), b.movableSingle.size());
  for (std::size_t i = 0; i < a.movableSingle.size(); ++i) {
    EXPECT_EQ(a.movableSingle[i].rule, b.movableSingle[i].rule);
    EXPECT_EQ(a.movableSingle[i].entry, b.movableSingle[i].entry);
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(a.movableSingle[i].candidates[c], b.movableSingle[i].candidates[c]);
  }
  ASSERT_EQ(a.movableDouble.size(), b.movableDouble.size());
  for (std::size_t i = 0; i < a.movableDouble.size(); ++i) {
    EXPECT_EQ(a.movableDouble[i].rule, b.movableDouble[i].rule);
    EXPECT_EQ(a.movableDouble[i].entry, b.movableDouble[i].entry);
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(a.movableDouble[i].candidates[c], b.movableDouble[i].candidates[c]);
  }
  ASSERT_EQ(a.movableRelative.size(), b.movableRelative.size());
  for (std::size_t i = 0; i < a.movableRelative.size(); ++i) {
    EXPECT_EQ(a.movableRelative[i].rule, b.movableRelative[i].rule);
    EXPECT_EQ(a.movableRelative[i].entry, b.movableRelative[i].entry);
    EXPECT_EQ(a.movableRelative[i].base, b.movableRelative[i].base);
    EXPECT_EQ(a.movableRelative[i].meetsCondition, b.movableRelative[i].meetsCondition);
    EXPECT_EQ(a.movableRelative[i].targetYear, b.movableRelative[i].targetYear);
  }
}

void ExpectSameCatalogues(const TDates& reloaded, const TDates& fresh)
{
  for (TSetType type : {TSetType::Common, TSetType::Personal, TSetType::Extended}) {
    const auto& a = reloaded.Catalogue(type);
    const auto& b = fresh.Catalogue(type);
    ASSERT_EQ(a.size(), b.size());
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
      SCOPED_TRACE(i->first.toStdString());
      ASSERT_EQ(i->first, j->first);
      ASSERT_EQ(i->second.IsLoaded(), j->second.IsLoaded());
      test::ExpectSameRules(i->second.rules, j->second.rules);
      EXPECT_EQ(i->second.movableKeys, j->second.movableKeys);
      EXPECT_EQ(i->second.formats, j->second.formats);
      for (std::size_t slot = 0; slot < 3; ++slot)
        ExpectSameSlots(i->second.index[slot], j->second.index[slot]);
    }
  }
}

/// The occurrences of every day of `year` as one comparable list of lines.
QStringList YearLines(TDates& dates, int year)
{
  QStringList lines;
  std::vector<TEventRecord> day;
  for (TDateTime d = EncodeDate(year, 1, 1); d <= EncodeDate(year, 12, 31); ++d) {
    day.clear();
    dates.EventsOfDate(d, day);
    for (const TEventRecord& r : day)
      lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                   .arg(DayNumber(d))
                   .arg(r.dayType)
                   .arg(r.mode)
                   .arg(r.key, r.text, r.countries.join(u','));
  }
  return lines;
}

TEST(DatesReload, ShippedSetsReloadedForAnotherYearEqualAFreshLoad)
{
  // Loaded once, then reloaded through a sweep of years, forwards and back.
  auto reloaded = LoadedDates(kShippedFolder, 2025);
  std::vector<int> years{1,    2,    3,    4,    100,  1582, 1583, 1900, 1999,
                         2000, 2024, 2025, 2026, 2100, 4000, 9997, 9998, 9999};
  for (int year = 5; year < 9999; year += 433)
    years.push_back(year);
  years.push_back(2025);
  years.push_back(1);
  for (int year : years) {
    SCOPED_TRACE(year);
    reloaded->Settings().displayedYear = year;
    reloaded->ReloadSelected();
    const auto fresh = LoadedDates(kShippedFolder, year);
    ExpectSameCatalogues(*reloaded, *fresh);
  }
}

TEST(DatesReload, ShippedSetsGiveTheSameOccurrencesAfterAReload)
{
  auto reloaded = LoadedDates(kShippedFolder, 2025);
  for (int year : {1, 1900, 2024, 2027, 9999}) {
    SCOPED_TRACE(year);
    reloaded->Settings().displayedYear = year;
    reloaded->Settings().today = EncodeDate(year, 6, 15);
    reloaded->ReloadSelected();
    const auto fresh = LoadedDates(kShippedFolder, year);
    EXPECT_EQ(YearLines(*reloaded, year), YearLines(*fresh, year));
  }
}

TEST(DatesReload, EdgeCasesOfMovableKeys)
{
  // Easter bases, 29 February bases that some years lack, moves across the turn of
  // the year, a dead duplicate whose first spelling is not movable (lower case),
  // movable keys in both sections of a personal set, and a year-independent rule
  // between them that must stay in place.
  test::TTempFolder folder;
  folder.Write("edge.cdt", "[DatesInfo]\r\nName=Edge\r\nCountry=E\r\n"
                           "[National]\r\n"
                           "MDS.01.01.6.7.1.1.0=New year moved\r\n"
                           "MDS.31.12.6.7.1.1.0=Moves into January\r\n"
                           "MDS.29.02.6.7.1.1.1=Leap day moved\r\n"
                           "01.05=Fixed\r\n"
                           "MDS.RCE.1.1.7.2.1.0=Easter Monday moved\r\n"
                           "MDD.ROE.-2.5.5.3.0.6.6.1.1.0=Orthodox moved twice\r\n"
                           "  MDS.02.02.6.7.1.1.0 =Blanks around the key\r\n"
                           "mds.24.12.6.7.1.1.0=Lower case, not movable\r\n"
                           "MDS.24.12.6.7.1.1.0=Dead duplicate\r\n"
                           "[Religious]\r\n"
                           "MDR.WDM.29.02.7.5.3.1.1.0=Relative from a leap day\r\n"
                           "MDR.WDM.25.12.7.4.12.1.1.1=Relative to the next year\r\n"
                           "WDM.1.1.1.0=First Monday of January\r\n"
                           "MDD.25.12.6.6.1.1.7.7.1.1.0=Christmas moved\r\n"
                           "[Other]\r\n"
                           "CD.7.01.01.2000.31.12.2099=Weekly\r\n");
  folder.Write("mine.pdt", "[DatesInfo]\r\nName=Mine\r\n"
                           "[Personal]\r\n"
                           "MDS.15.03.6.7.1.0.0=Personal moved back\r\n"
                           "[Notes]\r\n"
                           "MDS.16.03.6.7.1.1.0=Note moved\r\n"
                           "16.03.2024=A note\r\n");
  auto reloaded = LoadedDates(folder.Folder(), 2016);
  const TSetRules& edge = reloaded->Catalogue(TSetType::Common).at("Edge").rules;
  ASSERT_FALSE(edge.movableSingle.empty());
  ASSERT_FALSE(edge.movableDouble.empty());
  ASSERT_FALSE(edge.movableRelative.empty());
  for (int year :
       {1, 2, 4, 1700, 1900, 2000, 2015, 2016, 2017, 2023, 2024, 2100, 2400, 9996, 9998, 9999, 2016}) {
    SCOPED_TRACE(year);
    reloaded->Settings().displayedYear = year;
    reloaded->Settings().today = EncodeDate(year, 6, 15);
    reloaded->ReloadSelected();
    const auto fresh = LoadedDates(folder.Folder(), year);
    ExpectSameCatalogues(*reloaded, *fresh);
    EXPECT_EQ(YearLines(*reloaded, year), YearLines(*fresh, year));
  }
}

TEST(DatesReload, AReloadOfTheSameYearChangesNothingAndASetSelectedLaterIsLoadedWhole)
{
  test::TTempFolder folder;
  folder.Write("a.cdt", "[DatesInfo]\r\nName=A\r\nCountry=A\r\n[National]\r\nMDS.01.01.6.7.1.1.0=Moved\r\n"
                        "01.05=Fixed\r\n");
  TEngineSettings settings;
  settings.displayedYear = 2022; // 1 January 2022 is a Saturday
  bool selected = false;
  TDates dates(settings,
               TCatalogueSource{folder.Folder(), [&](TSetType, const QString&) { return selected; }});
  dates.Rescan(true, false);
  TDateSetInfo& set = dates.Catalogue(TSetType::Common).at("A");
  ASSERT_FALSE(set.IsLoaded());
  // Selected by hand, never loaded: the reload reads it whole.
  set.selected = true;
  dates.ReloadSelected();
  ASSERT_TRUE(set.IsLoaded());
  EXPECT_EQ(set.rules.movableSingle.size(), 3u);
  std::vector<TEventRecord> day;
  dates.EventsOfDate(EncodeDate(2022, 1, 3), day);
  ASSERT_EQ(day.size(), 1u);
  EXPECT_EQ(day[0].text, u"Moved");
  dates.ReloadSelected();
  day.clear();
  dates.EventsOfDate(EncodeDate(2022, 5, 1), day);
  ASSERT_EQ(day.size(), 1u);
  EXPECT_EQ(day[0].text, u"Fixed");
  EXPECT_EQ(set.rules.movableSingle.size(), 3u) << "reloading the same year adds nothing";
}

} // namespace
} // namespace orv
