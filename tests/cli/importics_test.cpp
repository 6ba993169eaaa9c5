#include "cli/commands.h"
#include "commandrun.h"
#include "support/testfiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

using Result = test::TCommandResult;
using test::RunCommand;

const QString kIcs = QStringLiteral(ORVANTA_TEST_DATA "/ics/");

/// The tsv listing of `set` for a period, "Today" kept out of it.
QString Listing(const QString& set, const char* from, const char* to)
{
  const Result r = RunCommand(
      RunEvents, {"--sets", set, "--from", from, "--to", to, "--today", "1900-01-01", "--format", "tsv"});
  EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
  return r.out;
}

/// "date\ttext" of every line of a tsv listing: the kind is left out, since an
/// import makes personal events and notes of any kind.
QStringList DatesAndTexts(const QString& tsv)
{
  QStringList out;
  for (const QString& line : tsv.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList f = line.split(u'\t');
    out << f.value(0) + u'\t' + f.value(2);
  }
  return out;
}

TEST(ImportIcsCommand, RealWorldFilesGiveTheirDates)
{
  // Each file is shaped as its kind of source writes them; the listings were
  // checked by hand against the files: Memorial Day 2025 is 26 May (the last
  // Monday), the Outlook series skips its EXDATE of 27 January and ends on the
  // UNTIL day in Berlin time, a 16:00 call in Seattle is past midnight in
  // Berlin, the moved Google instance replaces the first Monday of March.
  struct Case {
    const char* file;
    int exitCode;
    QStringList unsaid; // parts of the "Not imported" lines, in order
  };
  const Case cases[] = {
      {"holiday-feed", kExitProblems, {"Election Day: no rule form says"}},
      {"outlook-export", kExitOk, {}},
      {"google-export",
       kExitProblems,
       {"Cancelled dinner: the event is cancelled", "Odd rule: the rule part BYSETPOS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const test::TTempFolder dir;
    const QString set = dir.Path("imported.pdt");
    const Result r =
        RunCommand(RunImportIcs, {kIcs + c.file + ".ics", "--into", set, "--time-zone", "Europe/Berlin"});
    EXPECT_EQ(r.code, c.exitCode) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QStringList notImported = r.out.section(QStringLiteral("Not imported:\n"), 1).split(u'\n');
    for (qsizetype i = 0; i < c.unsaid.size(); ++i)
      EXPECT_TRUE(notImported.value(i).contains(c.unsaid[i])) << notImported.value(i).toStdString();
    EXPECT_EQ(r.out.contains(QLatin1String("Not imported:")), !c.unsaid.isEmpty());
    EXPECT_EQ(Listing(set, "2025-01-01", "2025-12-31").toStdString(),
              test::ReadBytes(kIcs + c.file + ".2025.tsv").toStdString());
  }
}

TEST(ImportIcsCommand, ExportedYearOfAShippedSetComesBackWithItsDatesAndTexts)
{
  // The round trip: a year of a shipped set exported as .ics and imported into an
  // empty personal set lists the same days and texts as the set it came from.
  const char* const sets[] = {"Germany.cdt", "United States.cdt", "Ukraine.cdt", "UN observances.edt"};
  for (const char* name : sets) {
    SCOPED_TRACE(name);
    const test::TTempFolder dir;
    const QString shipped = QStringLiteral(ORVANTA_SOURCE_DIR "/data/Dates/") + QLatin1String(name);
    const QString ics = dir.Path("year.ics");
    const Result exported =
        RunCommand(RunExport, {"--sets", shipped, "--from", "2026-01-01", "--to", "2026-12-31", "--today",
                               "1900-01-01", "--format", "ics", "--out", ics});
    ASSERT_EQ(exported.code, kExitOk) << exported.err.toStdString();
    const QString set = dir.Path("back.pdt");
    const Result imported = RunCommand(RunImportIcs, {ics, "--into", set});
    ASSERT_EQ(imported.code, kExitOk) << imported.out.toStdString() << imported.err.toStdString();
    const QStringList original = DatesAndTexts(Listing(shipped, "2026-01-01", "2026-12-31"));
    ASSERT_GT(original.size(), 10);
    EXPECT_EQ(DatesAndTexts(Listing(set, "2026-01-01", "2026-12-31")), original);
    // Nothing spills into the years around it.
    EXPECT_TRUE(Listing(set, "2025-01-01", "2025-12-31").isEmpty());
    EXPECT_TRUE(Listing(set, "2027-01-01", "2027-12-31").isEmpty());
  }
}

TEST(ImportIcsCommand, MergesIntoAnExistingSetAndASecondImportAddsNothing)
{
  const test::TTempFolder dir;
  const QString set =
      dir.Write("mine.pdt", "\xEF\xBB\xBF[DatesInfo]\r\nName=Mine\r\nOwner=Me\r\n\r\n"
                            "[Personal]\r\n04.07=Barbecue\r\n; keep this comment\r\n\r\n"
                            "[Notes]\r\n20.04.2025=Egg hunt\r\n\r\n[MyOwnSection]\r\nx=y\r\n");
  const QString feed = kIcs + "holiday-feed.ics";
  const Result first = RunCommand(RunImportIcs, {feed, "--into", set});
  EXPECT_EQ(first.code, kExitProblems); // Election Day
  EXPECT_TRUE(first.out.contains(QLatin1String("6 events: 5 texts added, 0 already in the set, 1 not")))
      << first.out.toStdString();
  const QByteArray after = test::ReadBytes(set);
  for (const char* kept : {"Name=Mine", "Owner=Me", "; keep this comment", "[MyOwnSection]\r\nx=y"})
    EXPECT_TRUE(after.contains(kept)) << kept;
  EXPECT_TRUE(after.contains("04.07=Barbecue%nIndependence Day\r\n"));
  EXPECT_TRUE(after.contains("20.04.2025=Egg hunt%nEaster Sunday\r\n"));
  EXPECT_TRUE(after.startsWith("\xEF\xBB\xBF"));

  const Result second = RunCommand(RunImportIcs, {feed, "--into", set});
  EXPECT_TRUE(second.out.contains(QLatin1String("0 texts added, 5 already in the set")));
  EXPECT_EQ(test::ReadBytes(set), after);
}

TEST(ImportIcsCommand, DryRunWritesNothing)
{
  const test::TTempFolder dir;
  const QString fresh = dir.Path("fresh.pdt");
  const Result r = RunCommand(RunImportIcs, {kIcs + "outlook-export.ics", "--into", fresh, "--dry-run"});
  EXPECT_EQ(r.code, kExitOk);
  EXPECT_TRUE(r.out.contains(QLatin1String("Weekly sync  -> [Personal] CD.1.")));
  EXPECT_TRUE(r.out.contains(QLatin1String("dry run: the set is unchanged")));
  EXPECT_FALSE(QFile::exists(fresh));

  const QByteArray before = "[DatesInfo]\r\nName=Old\r\n";
  const QString old = dir.Write("old.pdt", before);
  EXPECT_EQ(RunCommand(RunImportIcs, {kIcs + "outlook-export.ics", "--into", old, "--dry-run"}).code,
            kExitOk);
  EXPECT_EQ(test::ReadBytes(old), before);
}

// A file the import cannot read whole is not reported as a success: an empty
// file, a file of another kind, and a calendar with a line that is passed over
// exit with 1 and say why; the events that could be read are still imported.
TEST(ImportIcsCommand, AFileNotReadWholeExitsWith1)
{
  const test::TTempFolder dir;
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* says;
    int events;
  };
  const Case cases[] = {
      {"empty.ics", "", "not an iCalendar file", 0},
      {"other.ics", "[DatesInfo]\r\nName=A set\r\n", "not an iCalendar file", 0},
      {"broken.ics",
       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20260704\r\n"
       "SUMMARY:Picnic\r\nEND:VEVENT\r\nno colon on this line\r\nEND:VCALENDAR\r\n",
       "line 8: not a content line", 1},
  };
  for (const Case& c : cases) {
    const QString file = dir.Write(QString::fromLatin1(c.name), c.bytes);
    const QString set = dir.Path(QStringLiteral("set-%1.pdt").arg(QLatin1String(c.name)));
    const Result r = RunCommand(RunImportIcs, {file, "--into", set});
    EXPECT_EQ(r.code, kExitProblems) << c.name << ": " << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QLatin1String(c.says))) << c.name << ": " << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("%1 events: %1 texts added").arg(c.events)))
        << c.name << ": " << r.out.toStdString();
    EXPECT_EQ(QFile::exists(set), c.events > 0) << c.name;
  }
}

TEST(ImportIcsCommand, BadArgumentsGiveOneLineAndExitCode2)
{
  const test::TTempFolder dir;
  const QString feed = kIcs + "holiday-feed.ics";
  const QString set = dir.Path("x.pdt");
  struct Case {
    QStringList args;
    const char* says;
  };
  const Case cases[] = {
      {{}, "the .ics file to import is needed"},
      {{feed}, "--into SET.pdt is needed"},
      {{feed, "--into"}, "needs a value"},
      {{feed, "--into", dir.Path("x.cdt")}, "personal set (.pdt)"},
      {{feed, "--into", set, "--colour"}, "unknown argument"},
      {{feed, feed, "--into", set}, "unknown argument"},
      {{feed, "--into", set, "--time-zone", "Mars/Olympus"}, "unknown time zone"},
      {{dir.Path("missing.ics"), "--into", set}, "cannot read"},
      {{feed, "--into", dir.Path("no/such/folder/x.pdt")}, "cannot write"},
  };
  for (const Case& c : cases) {
    const Result r = RunCommand(RunImportIcs, c.args);
    EXPECT_EQ(r.code, kExitUsage) << c.says;
    EXPECT_TRUE(r.err.startsWith(QLatin1String("orvanta-cli import-ics: "))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << c.says << ": " << r.err.toStdString();
    EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(set)) << c.says;
  }
}

} // namespace
} // namespace orv::cli
