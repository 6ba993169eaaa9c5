// `orvanta-cli export --format rtf|txt`: the listed days of a period written as
// the dates list's documents.

#include "cli/commands.h"
#include "commandrun.h"
#include "platform/codepage.h"
#include "support/testfiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

using Result = test::TCommandResult;
using test::RunCommand;

class ExportListCommand : public ::testing::Test {
protected:
  void SetUp() override
  {
    SetAnsiCodePageOverride(1251);
    m_set = m_dir.Write("t.cdt", "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=T\r\n"
                                 "[National]\r\n01.01=New {Year} \\ Day\r\n"
                                 "[Religious]\r\n07.01=Різдво\r\n"
                                 "[Other]\r\n14.02=Valentine's Day\r\n");
  }
  void TearDown() override { SetAnsiCodePageOverride(0); }

  QStringList Args(const char* format, const QString& out) const
  {
    return {"--sets",  m_set,        "--from",   "2025-01-01", "--to",  "2025-02-28",
            "--today", "2000-01-01", "--format", format,       "--out", out};
  }

  /// The events command's lines "DATE  TEXT  [KIND]" as "DATE<tab>TEXT<CR LF>".
  QString ListedLines(const QStringList& extra = {}) const
  {
    const Result r = RunCommand(RunEvents, QStringList{"--sets", m_set, "--from", "2025-01-01", "--to",
                                                       "2025-02-28", "--today", "2000-01-01"} +
                                               extra);
    EXPECT_EQ(r.code, kExitOk) << r.err.toStdString();
    QString text;
    for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
      const QStringList parts = line.split(QStringLiteral("  "));
      EXPECT_EQ(parts.size(), 3) << line.toStdString();
      if (parts.size() == 3)
        text += parts[0] + u'\t' + parts[1] + QStringLiteral("\r\n");
    }
    return text;
  }

  test::TTempFolder m_dir;
  QString m_set;
};

TEST_F(ExportListCommand, TextIsUtf8ByDefaultAndAnsiOnRequest)
{
  const QString expected = ListedLines();
  ASSERT_EQ(expected.count(QLatin1String("\r\n")), 3);
  ASSERT_TRUE(expected.contains(QStringLiteral("\tРіздво\r\n")));

  const QString utf8 = m_dir.Path("list.txt");
  const Result r = RunCommand(RunExport, Args("txt", utf8));
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  EXPECT_EQ(test::ReadBytes(utf8), QByteArray("\xEF\xBB\xBF") + expected.toUtf8());

  const QString ansi = m_dir.Path("ansi.txt");
  ASSERT_EQ(RunCommand(RunExport, Args("txt", ansi) + QStringList{"--encoding", "ansi"}).code, kExitOk);
  const QByteArray bytes = test::ReadBytes(ansi);
  EXPECT_TRUE(bytes.contains("\t\xD0\xB3\xE7\xE4\xE2\xEE\r\n")) << "Різдво in code page 1251";
  EXPECT_EQ(DecodeAnsi(bytes, 1251), expected);
  EXPECT_EQ(RunCommand(RunExport, Args("txt", utf8) + QStringList{"--encoding", "utf8"}).code, kExitOk);
  EXPECT_EQ(test::ReadBytes(utf8), QByteArray("\xEF\xBB\xBF") + expected.toUtf8());
}

TEST_F(ExportListCommand, RtfHasTheBuiltInLooksAndTheStoredColumnWidth)
{
  const QString out = m_dir.Path("list.rtf");
  const Result r = RunCommand(RunExport, Args("rtf", out));
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  const QByteArray rtf = test::ReadBytes(out);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\deflang")) << rtf.left(60).toStdString();
  EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil DejaVu Sans;}"));
  // 100 pixels, the built-in date column, at 96 pixels per inch.
  EXPECT_TRUE(rtf.contains("}\n\\viewkind1\\uc1\\tx1500\\fi-1500\\li1500\n"));
  EXPECT_TRUE(rtf.contains(" New \\{Year\\} \\\\ Day\r\n\\par"));
  EXPECT_TRUE(rtf.contains("\\f5 \\uc0\\u1056 \\uc0\\u1110 \\uc0\\u1079 "));
  EXPECT_TRUE(rtf.contains(" Valentine's Day\r\n\\par}"));
  EXPECT_EQ(rtf.count("\\tab"), 3);
}

TEST_F(ExportListCommand, KindsSwitchedOffForTheListAreLeftOut)
{
  const QString ini = m_dir.Write("orvanta.ini", "[Limitations]\r\nList=11011111\r\n");
  const QString out = m_dir.Path("list.txt");
  const Result r = RunCommand(RunExport, Args("txt", out) + QStringList{"--ini", ini});
  ASSERT_EQ(r.code, kExitOk) << r.err.toStdString();
  const QString text = QString::fromUtf8(test::ReadBytes(out).mid(3));
  EXPECT_EQ(text.count(QLatin1String("\r\n")), 2) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Різдво")));
  EXPECT_TRUE(text.contains(QStringLiteral("\tValentine's Day\r\n")));
}

TEST_F(ExportListCommand, EncodingBelongsToTextOnly)
{
  const QString out = m_dir.Path("bad.rtf");
  for (const QStringList& extra : {QStringList{"--encoding", "ansi"}, QStringList{"--encoding", "latin1"}}) {
    const char* format = extra[1] == QLatin1String("ansi") ? "rtf" : "txt";
    const Result r = RunCommand(RunExport, Args(format, out) + extra);
    EXPECT_EQ(r.code, kExitUsage) << format;
    EXPECT_TRUE(r.err.contains(QLatin1String("--encoding takes ansi or utf8"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
  }
}

} // namespace
} // namespace orv::cli
