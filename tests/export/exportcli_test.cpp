// `orvanta-cli export` with the formats that paint, as processes: orvanta-cli hands
// them to orvanta-export beside it, whose messages and exit code come through, and
// says so plainly when the tool is not there. The PNG of --scale 2 is painted at
// twice the size, not enlarged.

#include "sheetreader.h"
#include "support/testfiles.h"

#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

const QString kCli = QStringLiteral(ORVANTA_BIN_DIR "/orvanta-cli");
const QString kGermany = QStringLiteral(ORVANTA_SOURCE_DIR "/data/Dates/Germany.cdt");

struct Outcome {
  int code = -1;
  QString out, err;
};

Outcome RunProgram(const QString& program, const QStringList& args)
{
  QProcess p;
  p.start(program, args);
  EXPECT_TRUE(p.waitForFinished(120000)) << program.toStdString();
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QStringList PngArgs(const QString& out, const QString& scale)
{
  return {"export",  "--format",   "png",     "--sets", kGermany, "--from", "2025-01-01",
          "--today", "2000-01-01", "--scale", scale,    "--out",  out};
}

TEST(ExportCli, APngComesOutAndScaleTwoIsPaintedAtTwiceTheSize)
{
  const TTempFolder dir;
  const Outcome one = RunProgram(kCli, PngArgs(dir.Path("one.png"), "1"));
  const Outcome two = RunProgram(kCli, PngArgs(dir.Path("two.png"), "2"));
  ASSERT_EQ(one.code, 0) << one.err.toStdString();
  ASSERT_EQ(two.code, 0) << two.err.toStdString();
  const QImage single(dir.Path("one.png"));
  const QImage doubled(dir.Path("two.png"));
  ASSERT_FALSE(single.isNull());
  EXPECT_EQ(doubled.size(), single.size() * 2);
  // Not an enlargement: an enlarged picture would equal the single one scaled up
  // pixel by pixel.
  EXPECT_NE(doubled.convertToFormat(QImage::Format_RGB32),
            single.scaled(single.size() * 2).convertToFormat(QImage::Format_RGB32));
  int mixed = 0;
  for (int y = 0; y + 1 < doubled.height(); y += 2)
    for (int x = 0; x + 1 < doubled.width(); x += 2)
      mixed +=
          doubled.pixel(x, y) != doubled.pixel(x + 1, y) || doubled.pixel(x, y) != doubled.pixel(x, y + 1);
  EXPECT_GT(mixed, 500) << "glyph edges between device pixels";
}

TEST(ExportCli, TheToolsMessageAndExitCodeComeThrough)
{
  const TTempFolder dir;
  // The spreadsheet of the year: Christmas Day of 2025 in its cell, with its comment.
  const Outcome xlsx =
      RunProgram(kCli, {"export", "--format", "xlsx", "--sets", kGermany, "--from", "2025-01-01", "--today",
                        "2000-01-01", "--out", dir.Path("year.xlsx")});
  ASSERT_EQ(xlsx.code, 0) << xlsx.err.toStdString();
  QJsonObject sheet;
  if (ReadSheet(dir.Path("year.xlsx"), sheet)) {
    const QJsonObject cells = sheet[QStringLiteral("cells")].toObject();
    int christmas = 0;
    for (auto it = cells.begin(); it != cells.end(); ++it)
      christmas += it.value().toObject()[QStringLiteral("comment")].toString().contains(
          QLatin1String("Weihnachtstag"));
    EXPECT_GE(christmas, 1) << "no cell comment names Christmas";
  }

  // A set that cannot be read: the picture is still written, and exit code 1 says so.
  const Outcome partial = RunProgram(kCli, {"export", "--format", "png", "--sets", kGermany,
                                            dir.Path("gone.cdt"), "--out", dir.Path("partial.png")});
  EXPECT_EQ(partial.code, 1) << partial.err.toStdString();
  EXPECT_TRUE(QFile::exists(dir.Path("partial.png")));

  const Outcome unwritable = RunProgram(
      kCli, {"export", "--format", "pdf", "--sets", kGermany, "--out", dir.Path("no/folder/w.pdf")});
  EXPECT_EQ(unwritable.code, 2);
  EXPECT_TRUE(unwritable.err.contains(QLatin1String("cannot write"))) << unwritable.err.toStdString();
}

TEST(ExportCli, WithoutTheToolBesideItTheCommandLineSaysWhatIsMissing)
{
  const TTempFolder dir;
  const QString lonely = dir.Path("orvanta-cli");
  ASSERT_TRUE(QFile::copy(kCli, lonely));
  ASSERT_TRUE(QFile(lonely).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
  const Outcome r =
      RunProgram(lonely, {"export", "--format", "pdf", "--sets", kGermany, "--out", dir.Path("w.pdf")});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.contains(QLatin1String("orvanta-export"))) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QLatin1String("missing"))) << r.err.toStdString();
  EXPECT_FALSE(QFile::exists(dir.Path("w.pdf")));
  // The formats it writes itself still work there.
  const Outcome ics =
      RunProgram(lonely, {"export", "--format", "ics", "--sets", kGermany, "--out", dir.Path("y.ics")});
  EXPECT_EQ(ics.code, 0) << ics.err.toStdString();
}

} // namespace
} // namespace orv::test
