// Inside a run (TEvaluationRun) the catalogue keeps, per year, the sections that
// list anything and the days on which any of them does. A run must give exactly
// the occurrences, in exactly the order, of the same dates evaluated one by one
// outside a run, and a run must not carry anything into the next one.

#include "engine/dates.h"
#include "support/alldates.h"
#include "support/testfiles.h"

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

QString Line(TDateTime date, const TEventRecord& r)
{
  return QStringLiteral("%1 %2 %3 %4 %5 %6")
      .arg(date)
      .arg(r.dayType)
      .arg(r.mode)
      .arg(r.key, r.text, r.countries.join(u','));
}

/// The occurrences of every day of [first, last], one line each; in one run when `inRun`.
QStringList Lines(TDates& dates, TDateTime first, TDateTime last, bool inRun, TDateTime step = 1)
{
  std::optional<TEvaluationRun> run;
  if (inRun)
    run.emplace(dates);
  QStringList lines;
  std::vector<TEventRecord> day;
  for (TDateTime d = first; d <= last; d += step) {
    day.clear();
    dates.EventsOfDate(d, day);
    for (const TEventRecord& r : day)
      lines << Line(d, r);
  }
  return lines;
}

struct TFolderCase {
  const char* name;
  QString folder;
  int year;
};

TEST(EvaluationRun, ARunGivesTheOccurrencesOfSingleCallsInTheSameOrder)
{
  const TFolderCase cases[] = {
      {"every rule form", QStringLiteral(ORVANTA_TEST_DATA "/engine/golden"), 2016},
      {"merged countries and a personal set", QStringLiteral(ORVANTA_TEST_DATA "/engine/eval"), 2016},
      {"every shipped set", QStringLiteral(ORVANTA_SOURCE_DIR "/data/Dates"), 2026},
  };
  for (const TFolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto dates = test::AllSetsSelected(c.folder, c.year);
    // Into the years before and after (their plans made in turn), today included.
    const TDateTime first = EncodeDate(c.year - 1, 11, 1), last = EncodeDate(c.year + 1, 2, 28);
    const QStringList single = Lines(*dates, first, last, false);
    ASSERT_FALSE(single.isEmpty());
    EXPECT_EQ(Lines(*dates, first, last, true), single);
    // Serials with a time of day are decoded on their own, in a run too.
    EXPECT_EQ(Lines(*dates, first + 0.5, last, true, 7), Lines(*dates, first + 0.5, last, false, 7));
  }
}

/// The same lines as Lines in a run, visiting only the days NextDayToEvaluate
/// names; `visited` counts them.
QStringList SkippingLines(TDates& dates, TDateTime first, TDateTime last, int& visited)
{
  const TEvaluationRun run(dates);
  QStringList lines;
  std::vector<TEventRecord> day;
  visited = 0;
  for (TDateTime d = dates.NextDayToEvaluate(first, last); d <= last;
       d = dates.NextDayToEvaluate(d + 1, last)) {
    ++visited;
    day.clear();
    dates.EventsOfDate(d, day);
    for (const TEventRecord& r : day)
      lines << Line(d, r);
  }
  return lines;
}

// A listing may step from one day that can have occurrences to the next: the days
// stepped over must be exactly days without any, today and the days of weekend
// moves included, across year ends and up to a last day inside a year.
TEST(EvaluationRun, SteppingOverQuietDaysMissesNoOccurrence)
{
  const struct {
    const char* name;
    QString folder;
    int year;
    bool moves;
  } cases[] = {
      {"every rule form", QStringLiteral(ORVANTA_TEST_DATA "/engine/golden"), 2016, false},
      {"merged countries and a personal set, weekend moves", QStringLiteral(ORVANTA_TEST_DATA "/engine/eval"),
       2016, true},
      {"every shipped set, weekend moves", QStringLiteral(ORVANTA_SOURCE_DIR "/data/Dates"), 2026, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto dates = test::AllSetsSelected(c.folder, c.year);
    if (c.moves) {
      // A Saturday made a working day for a Monday off, and one move into the next year.
      dates->Settings().weekendMoves.push_back({EncodeDate(c.year, 3, 7), EncodeDate(c.year, 3, 9)});
      dates->Settings().weekendMoves.push_back({EncodeDate(c.year, 12, 26), EncodeDate(c.year + 1, 1, 2)});
    }
    // From before the year into the next one, ending on a day that is not a year's last.
    const TDateTime first = EncodeDate(c.year - 1, 11, 1), last = EncodeDate(c.year + 1, 2, 28);
    const QStringList every = Lines(*dates, first, last, true);
    ASSERT_FALSE(every.isEmpty());
    int visited = 0;
    EXPECT_EQ(SkippingLines(*dates, first, last, visited), every);
    EXPECT_LT(visited, static_cast<int>(last - first + 1)) << "no quiet day was stepped over";
  }
}

TEST(EvaluationRun, OutsideARunEveryDayIsVisited)
{
  auto dates = test::AllSetsSelected(QStringLiteral(ORVANTA_TEST_DATA "/engine/golden"), 2016);
  const TDateTime day = EncodeDate(2016, 8, 2);
  EXPECT_EQ(dates->NextDayToEvaluate(day, day + 30), day);
  const TEvaluationRun run(*dates);
  // A serial with a time of day is not stepped over either.
  EXPECT_EQ(dates->NextDayToEvaluate(day + 0.5, day + 30), day + 0.5);
}

TEST(EvaluationRun, KindsSwitchedOffAndWeekendMovesAreHonoured)
{
  auto dates = test::AllSetsSelected(QStringLiteral(ORVANTA_TEST_DATA "/engine/eval"), 2016);
  TEngineSettings& s = dates->Settings();
  s.list.reset(ekPublicHoliday);
  s.format.reset(ekPublicHoliday);
  s.marker.reset(ekPublicHoliday);
  s.commonPriority = {7, 6, 5, 4, 3, 2, 1, 0};
  s.weekendMoves.push_back({EncodeDate(2016, 3, 5), EncodeDate(2016, 3, 7)}); // a Saturday off to Monday
  const TDateTime first = EncodeDate(2016, 1, 1), last = EncodeDate(2016, 12, 31);
  EXPECT_EQ(Lines(*dates, first, last, true), Lines(*dates, first, last, false));
}

TEST(EvaluationRun, WhatChangesBetweenRunsIsSeenByTheNext)
{
  test::TTempFolder folder;
  folder.Write("a.cdt", "[DatesInfo]\r\nName=A\r\nCountry=A\r\n[National]\r\n01.05=Labour Day\r\n");
  folder.Write("b.cdt", "[DatesInfo]\r\nName=B\r\nCountry=B\r\n[National]\r\n02.05=B Day\r\n");
  auto dates = test::AllSetsSelected(folder.Folder(), 2025);
  const TDateTime first = EncodeDate(2025, 5, 1), last = EncodeDate(2025, 5, 2);
  ASSERT_EQ(Lines(*dates, first, last, true).size(), 2);

  // A set unselected between two runs of the same year.
  dates->SelectSet(TSetType::Common, dates->Catalogue(TSetType::Common).at("B"), false);
  const QStringList withoutB = Lines(*dates, first, last, true);
  ASSERT_EQ(withoutB.size(), 1);
  EXPECT_TRUE(withoutB[0].contains(u"Labour Day"));

  // A kind switched off between two runs.
  dates->Settings().list.reset(ekPublicHoliday);
  dates->Settings().format.reset(ekPublicHoliday);
  dates->Settings().marker.reset(ekPublicHoliday);
  EXPECT_TRUE(Lines(*dates, first, last, true).isEmpty());
}

} // namespace
} // namespace orv
