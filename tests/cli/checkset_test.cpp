#include "cli/commands.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::cli {
namespace {

struct CliRun {
  int code;
  QString out, err;
};

CliRun CheckSet(const QStringList& args)
{
  QString out, err;
  QTextStream o(&out), e(&err);
  const int code = RunCheckSet(args, o, e);
  return {code, out, err};
}

// A hand-edited line of any length is named in the report, not copied into it.
TEST(CheckSetCommand, ALongKeyIsQuotedShortened)
{
  const test::TTempFolder dir;
  const QByteArray key = "01.01" + QByteArray(100000, 'x');
  const QString path =
      dir.Write(QStringLiteral("long.pdt"), "[DatesInfo]\r\nName=Long\r\n[Personal]\r\n" + key + "=Text\r\n");
  const CliRun r = CheckSet({path});
  EXPECT_EQ(r.code, kExitProblems);
  EXPECT_LT(r.out.size(), 1000) << "the report copies the key";
  EXPECT_TRUE(r.out.contains(QStringLiteral("\"01.01") + QString(75, u'x') +
                             QStringLiteral("… (100005 characters)\"")))
      << r.out.toStdString();
}

TEST(CheckSetCommand, ExitCodes)
{
  const test::TTempFolder dir;
  const auto write = [&](const char* name, const QByteArray& bytes) {
    return dir.Write(QString::fromLatin1(name), bytes);
  };
  const QString clean =
      write("clean.cdt", "[DatesInfo]\r\nName=Clean\r\nCountry=X\r\n[National]\r\n01.01=New Year\r\n"
                         "WDM.7.-1=Last Sunday\r\n");
  const QString faulty = write("faulty.cdt", "[DatesInfo]\r\nName=Faulty\r\n[National]\r\n1.1=New Year\r\n");

  const CliRun ok = CheckSet({clean});
  EXPECT_EQ(ok.code, kExitOk);
  EXPECT_TRUE(ok.out.contains(QStringLiteral("[National] 2 rules: S 1, WDM 1"))) << ok.out.toStdString();
  EXPECT_TRUE(ok.out.contains(QStringLiteral("Name: Clean")));

  const CliRun bad = CheckSet({clean, faulty});
  EXPECT_EQ(bad.code, kExitProblems);
  EXPECT_TRUE(bad.out.contains(QStringLiteral("ignored line 4 [National] \"1.1\""))) << bad.out.toStdString();

  const CliRun unreadable = CheckSet({faulty, dir.Path(QStringLiteral("missing.cdt"))});
  EXPECT_EQ(unreadable.code, kExitUsage);
  EXPECT_TRUE(unreadable.err.contains(QStringLiteral("missing.cdt")));

  EXPECT_EQ(CheckSet({}).code, kExitUsage);

  // A misspelt section is only a warning, but it hides rules: exit code 1.
  const QString misspelt =
      write("misspelt.cdt", "[DatesInfo]\r\nName=Misspelt\r\n[National]\r\n01.01=New Year\r\n"
                            "[Nationl]\r\n03.05=Constitution Day\r\n11.11=Independence Day\r\n");
  const CliRun hidden = CheckSet({clean, misspelt});
  EXPECT_EQ(hidden.code, kExitProblems);
  EXPECT_TRUE(hidden.out.contains(
      QStringLiteral("warning line 5 [Nationl]: the program does not read [Nationl]: its 2 "
                     "entries never show (did you mean [National]?)")))
      << hidden.out.toStdString();
  EXPECT_TRUE(hidden.out.contains(QStringLiteral("0 ignored, 1 warning\n")));
}

} // namespace
} // namespace orv::cli
