#include "cli/commands.h"
#include "cli/exporttool.h"
#include "commandrun.h"
#include "support/testfiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

using Result = test::TCommandResult;
using test::RunCommand;

const QString kGermany = QStringLiteral(ORVANTA_SOURCE_DIR "/data/Dates/Germany.cdt");

/// A TEXT value back as text: the reverse of RFC 5545 3.3.11's escapes.
QString Unescape(const QString& value)
{
  QString out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != u'\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const QChar next = value[++i];
    out += next == u'n' || next == u'N' ? QChar(u'\n') : next;
  }
  return out;
}

/// "DATE\tSUMMARY" per event of an exported file, from its unfolded lines.
QStringList DatesAndSummaries(const QByteArray& ics)
{
  QStringList events;
  QString date;
  for (const QByteArray& line : QByteArray(ics).replace("\r\n ", "").split('\n')) {
    const QString text = QString::fromUtf8(line.trimmed());
    if (text.startsWith(QLatin1String("DTSTART;VALUE=DATE:"))) {
      const QString d = text.mid(19);
      date = d.left(4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2);
    } else if (text.startsWith(QLatin1String("SUMMARY:"))) {
      events << date + u'\t' + Unescape(text.mid(8));
    }
  }
  return events;
}

TEST(ExportCommand, IcsOfAShippedSetHoldsEveryListedEventButToday)
{
  const test::TTempFolder dir;
  const QString file = dir.Path("germany.ics");
  // Today on a holiday: the day has "Today" and the holiday, only the holiday is exported.
  const QStringList period{"--sets", kGermany,     "--from",  "2025-01-01",
                           "--to",   "2025-12-31", "--today", "2025-10-03"};
  const Result listed = RunCommand(RunEvents, period + QStringList{"--format", "tsv"});
  ASSERT_EQ(listed.code, kExitOk) << listed.err.toStdString();
  QStringList expected;
  int today = 0;
  for (const QString& line : listed.out.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(u'\t');
    ASSERT_EQ(fields.size(), 3) << line.toStdString();
    if (fields[1] == QLatin1String("0"))
      ++today;
    else
      expected << fields[0] + u'\t' + fields[2];
  }
  ASSERT_EQ(today, 1);
  ASSERT_GT(expected.size(), 20);

  const Result exported = RunCommand(RunExport, period + QStringList{"--format", "ics", "--out", file});
  ASSERT_EQ(exported.code, kExitOk) << exported.err.toStdString();
  EXPECT_TRUE(exported.err.isEmpty()) << exported.err.toStdString();
  const QByteArray ics = test::ReadBytes(file);
  EXPECT_EQ(ics.count("BEGIN:VEVENT"), expected.size());
  EXPECT_EQ(DatesAndSummaries(ics), expected);
  EXPECT_TRUE(ics.contains("CATEGORIES:Public holidays\r\n"));
  EXPECT_FALSE(ics.contains("SUMMARY:Today"));
}

TEST(ExportCommand, SecondExportDiffersOnlyInItsTimeStamps)
{
  // The UIDs stay: a calendar application that imports the file again updates
  // its events instead of doubling them.
  const test::TTempFolder dir;
  const QStringList args{"--sets",     kGermany,  "--from",     "2024-01-01", "--to",
                         "2025-12-31", "--today", "2000-01-01", "--format",   "ics"};
  ASSERT_EQ(RunCommand(RunExport, args + QStringList{"--out", dir.Path("a.ics")}).code, kExitOk);
  ASSERT_EQ(RunCommand(RunExport, args + QStringList{"--out", dir.Path("b.ics")}).code, kExitOk);
  const auto withoutStamps = [](const QByteArray& ics) {
    QList<QByteArray> lines = ics.split('\n');
    lines.removeIf([](const QByteArray& l) { return l.startsWith("DTSTAMP:"); });
    return lines;
  };
  const QByteArray a = test::ReadBytes(dir.Path("a.ics"));
  EXPECT_EQ(withoutStamps(a), withoutStamps(test::ReadBytes(dir.Path("b.ics"))));
  // Every UID of the file is different.
  QSet<QByteArray> uids;
  int count = 0;
  for (const QByteArray& line : a.split('\n'))
    if (line.startsWith("UID:")) {
      uids.insert(line);
      ++count;
    }
  EXPECT_GT(count, 40);
  EXPECT_EQ(uids.size(), count);
}

TEST(ExportCommand, BadArgumentsGiveOneLineExitCode2AndNoFile)
{
  const test::TTempFolder dir;
  const QString out = dir.Path("out.ics");
  struct Case {
    QStringList args;
    const char* says;
  };
  const Case cases[] = {
      {{"--sets", kGermany, "--out", out}, "--format is needed"},
      {{"--sets", kGermany, "--format", "pdf", "--page", "A5", "--out", out}, "--page takes A4 or A3"},
      {{"--sets", kGermany, "--format", "png", "--scale", "5", "--out", out}, "--scale takes 1 to 4"},
      {{"--sets", kGermany, "--format", "png", "--scale", "two", "--out", out}, "--scale takes 1 to 4"},
      {{"--format", "pdf", "--out", out}, "--sets"},
      {{"--sets", kGermany, "--format", "xml", "--out", out}, "not \"xml\""},
      {{"--sets", kGermany, "--format", "ics"}, "--out FILE is needed"},
      {{"--sets", kGermany, "--format", "ics", "--out"}, "needs a value"},
      {{"--format", "ics", "--out", out}, "--sets"},
      {{"--sets", kGermany, "--format", "ics", "--out", out, "--from", "2025-02-01", "--to", "2025-01-01"},
       "ends before"},
      {{"--sets", kGermany, "--format", "ics", "--out", out, "--colour"}, "unknown argument"},
      {{"--sets", kGermany, "--format", "ics", "--out", dir.Path("no/such/folder/out.ics")}, "cannot write"},
  };
  for (const Case& c : cases) {
    const Result r = RunCommand(RunExport, c.args);
    EXPECT_EQ(r.code, kExitUsage) << c.says;
    EXPECT_TRUE(r.err.startsWith(QLatin1String("orvanta-cli export: "))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << c.says << ": " << r.err.toStdString();
    EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out)) << c.says;
  }
}

TEST(ExportCommand, UnreadableSetStillExportsTheOthersAndTheExitCodeTellsIt)
{
  const test::TTempFolder dir;
  const QString good = dir.Write("good.cdt", "[DatesInfo]\r\nName=Good\r\n[National]\r\n01.01=New Year\r\n");
  const Result r = RunCommand(RunExport, {"--sets", dir.Path("missing.cdt"), good, "--from", "2025-01-01",
                                          "--to", "2025-01-31", "--today", "2000-01-01", "--format", "ics",
                                          "--out", dir.Path("out.ics")});
  EXPECT_EQ(r.code, kExitProblems);
  EXPECT_EQ(DatesAndSummaries(test::ReadBytes(dir.Path("out.ics"))), QStringList{"2025-01-01\tNew Year"});
}

TEST(ExportCommand, PaintedFormatsGoToTheExportToolWithTheSameArguments)
{
  const test::TTempFolder dir;
  // A stand-in for orvanta-export: an executable file; the runner records the call
  // that would replace this process.
  const QString tool = dir.Write("orvanta-export", "#!/bin/sh\n");
  QFile(tool).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  struct Call {
    QString tool;
    QStringList args;
  };
  std::vector<Call> calls;
  SetExportToolRunner([&calls](const QString& t, const QStringList& a, QTextStream&) {
    calls.push_back({t, a});
    return 7;
  });
  const QStringList args{"--sets", kGermany, "--format", "pdf", "--page", "A3", "--out", dir.Path("w.pdf")};
  QString out, err;
  QTextStream o(&out), e(&err);
  EXPECT_EQ(HandOverExport(tool, args, o, e), 7) << "the tool's exit code is the command's";
  SetExportToolRunner({});
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].tool, tool);
  EXPECT_EQ(calls[0].args, args);
  EXPECT_TRUE(err.isEmpty()) << err.toStdString();
}

TEST(ExportCommand, AMissingExportToolIsNamedAndNothingIsWritten)
{
  const test::TTempFolder dir;
  for (const char* format : {"png", "pdf", "xlsx"}) {
    const QString out = dir.Path(QStringLiteral("out.") + QLatin1String(format));
    // In this process there is no program folder to find the tool in.
    const Result r = RunCommand(RunExport, {"--sets", kGermany, "--format", format, "--out", out});
    EXPECT_EQ(r.code, kExitUsage) << format;
    EXPECT_TRUE(r.err.contains(QLatin1String("orvanta-export"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String("missing"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out)) << format;
  }
  // A file that is there but cannot be run is missing too.
  const QString notExecutable = dir.Write("orvanta-export", "data");
  QString out, err;
  QTextStream o(&out), e(&err);
  EXPECT_EQ(HandOverExport(notExecutable, {"--format", "png"}, o, e), kExitUsage);
  EXPECT_TRUE(err.contains(notExecutable)) << err.toStdString();
}

} // namespace
} // namespace orv::cli
