// A rescan (the main window's, on every new displayed year) keeps a set whose
// file is unchanged instead of reading it again, and reads every file that may
// have changed: another size or time, or a time too close to the last reading
// for the file system's clock to tell a later write apart.

#include "engine/dates.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace orv {
namespace {

namespace fs = std::filesystem;

/// Sets the modification time of `path` to `age` before now.
void Age(const QString& path, std::chrono::seconds age)
{
  fs::last_write_time(fs::path(path.toStdU16String()), fs::file_time_type::clock::now() - age);
}

fs::file_time_type TimeOf(const QString& path)
{
  return fs::last_write_time(fs::path(path.toStdU16String()));
}

QStringList Texts(TDates& dates, TDateTime date)
{
  std::vector<TEventRecord> day;
  dates.EventsOfDate(date, day);
  QStringList texts;
  for (const TEventRecord& r : day)
    texts << r.text;
  return texts;
}

class DatesRescan : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Two texts of the same length: a rewrite keeps the file's size.
    path = folder.Write("a.cdt", "[DatesInfo]\r\nName=A\r\nCountry=A\r\n[National]\r\n"
                                 "01.05=Labour Day\r\nMDS.01.01.6.7.1.1.0=New Year moved\r\n");
    TEngineSettings settings;
    settings.displayedYear = 2022; // 1 January 2022 is a Saturday
    settings.today = EncodeDate(2000, 1, 1);
    dates = std::make_unique<TDates>(
        settings, TCatalogueSource{folder.Folder(), [](TSetType, const QString&) { return true; }});
  }
  /// Rewrites the set with another text of the same length and gives the file back
  /// the time it had.
  void RewriteKeepingSizeAndTime()
  {
    const fs::file_time_type time = TimeOf(path);
    folder.Write("a.cdt", "[DatesInfo]\r\nName=A\r\nCountry=A\r\n[National]\r\n"
                          "01.05=Labour Dax\r\nMDS.01.01.6.7.1.1.0=New Year moved\r\n");
    fs::last_write_time(fs::path(path.toStdU16String()), time);
  }

  test::TTempFolder folder;
  QString path;
  std::unique_ptr<TDates> dates;
};

TEST_F(DatesRescan, AnUnchangedFileIsKeptAndItsRulesMadeForTheNewYear)
{
  Age(path, std::chrono::hours(1));
  dates->Rescan(true, false);
  const TDateSetInfo* set = &dates->Catalogue(TSetType::Common).at("A");
  // Changed behind the program's back without a trace in size or time: the kept
  // set still has the text it read, which shows it was not read again.
  RewriteKeepingSizeAndTime();
  dates->Settings().displayedYear = 2023;
  dates->Rescan(false, false);
  ASSERT_EQ(&dates->Catalogue(TSetType::Common).at("A"), set);
  EXPECT_EQ(Texts(*dates, EncodeDate(2023, 5, 1)), QStringList{"Labour Day"});
  // Its movable rule is made for 2023 (1 January a Sunday, moved to Monday).
  EXPECT_EQ(Texts(*dates, EncodeDate(2023, 1, 2)), QStringList{"New Year moved"});
  EXPECT_EQ(set->rulesYear, 2023);
}

TEST_F(DatesRescan, AFileWithAnotherTimeIsReadAgain)
{
  Age(path, std::chrono::hours(1));
  dates->Rescan(true, false);
  RewriteKeepingSizeAndTime();
  Age(path, std::chrono::minutes(30));
  dates->Rescan(false, false);
  EXPECT_EQ(Texts(*dates, EncodeDate(2022, 5, 1)), QStringList{"Labour Dax"});
}

TEST_F(DatesRescan, AFileWrittenJustBeforeItWasReadIsReadAgain)
{
  // Written a moment ago: a second write may not move its time on.
  dates->Rescan(true, false);
  RewriteKeepingSizeAndTime();
  dates->Rescan(false, false);
  EXPECT_EQ(Texts(*dates, EncodeDate(2022, 5, 1)), QStringList{"Labour Dax"});
}

TEST_F(DatesRescan, AKeptSetFollowsTheSelectionAndEqualsAFreshLoad)
{
  Age(path, std::chrono::hours(1));
  bool selected = true;
  dates->SetCatalogueSource({folder.Folder(), [&](TSetType, const QString&) { return selected; }});
  dates->Rescan(true, false);
  selected = false;
  dates->Rescan(true, false);
  const TDateSetInfo& set = dates->Catalogue(TSetType::Common).at("A");
  EXPECT_FALSE(set.selected);
  EXPECT_FALSE(set.IsLoaded());
  EXPECT_EQ(set.country, u"A") << "the header stays";
  EXPECT_TRUE(Texts(*dates, EncodeDate(2022, 5, 1)).isEmpty());

  // Selected again: not loaded, so read.
  selected = true;
  dates->Settings().displayedYear = 2024;
  dates->Rescan(true, false);
  TDates fresh(dates->Settings(), {folder.Folder(), [](TSetType, const QString&) { return true; }});
  fresh.Rescan(true, false);
  for (TDateTime d = EncodeDate(2024, 1, 1); d <= EncodeDate(2024, 12, 31); ++d)
    ASSERT_EQ(Texts(*dates, d), Texts(fresh, d)) << DayNumber(d);
}

} // namespace
} // namespace orv
