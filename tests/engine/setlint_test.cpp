#include "engine/setlint.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

class SetLintTest : public ::testing::Test {
protected:
  QString Write(const QString& name, const QByteArray& bytes) { return m_dir.Write(name, bytes); }
  test::TTempFolder m_dir;
};

TEST_F(SetLintTest, ExplainsEveryLineTheProgramPassesOver)
{
  const QString path = Write(QStringLiteral("a.cdt"),
                             "[DatesInfo]\r\n"                   // 1
                             "Name=Test\r\n"                     // 2
                             "[National]\r\n"                    // 3
                             "01.01=New Year\r\n"                // 4 ok
                             "1.05=Labour Day\r\n"               // 5 no leading zero
                             "31.04=Never\r\n"                   // 6 no such day
                             "29.02=Leap day\r\n"                // 7 ok, leap years
                             "ROE.07=Leading zero\r\n"           // 8
                             "ROE.-7=Palm Sunday\r\n"            // 9 ok
                             "WDM.8.1=Weekday 8\r\n"             // 10 out of range
                             "WDM.1.6=Sixth Monday\r\n"          // 11 never
                             "wdm.1.1=Lower-case tag\r\n"        // 12 unknown form
                             "CD.0.01.01.2016.31.12.2016=P0\r\n" // 13 period 0
                             "CD.1.31.04.2016.31.12.2016=x\r\n"  // 14 no such date
                             "PD.5.13=Friday 13\r\n"             // 15 ok
                             "PD.256=Programmers\r\n"            // 16 ok
                             "PD.367=Too late\r\n"               // 17 out of range
                             "07.11=   \r\n"                     // 18 empty text
                             "25.12=Christmas %x\r\n"            // 19 warning only
                             "01.01=Again\r\n"                   // 20 duplicate
                             "WDM.1.1.1.1.1.1=six fields\r\n"    // 21 field count
                             "[Notes]\r\n"                       // 22
                             "01.01.2016=not read here\r\n"      // 23 section not read
                             "[Custom]\r\n"                      // 24 warning
                             "just text\r\n"                     // 25 not an entry
                             "[Other]\r\n"                       // 26
                             "24.12.2016=dated key\r\n");        // 27 only notes take years
  const TSetLintReport r = LintSetFile(path);
  ASSERT_TRUE(r.readable);
  struct Expected {
    int line;
    TSetProblemCode code;
    bool ignored;
  };
  const Expected expected[] = {
      {5, TSetProblemCode::NeverMatches, true},     {6, TSetProblemCode::NeverMatches, true},
      {8, TSetProblemCode::NeverMatches, true},     {10, TSetProblemCode::OutOfRange, true},
      {11, TSetProblemCode::OutOfRange, true},      {12, TSetProblemCode::UnknownForm, true},
      {13, TSetProblemCode::OutOfRange, true},      {14, TSetProblemCode::NoSuchDate, true},
      {17, TSetProblemCode::OutOfRange, true},      {18, TSetProblemCode::EmptyText, true},
      {19, TSetProblemCode::Suspicious, false},     {20, TSetProblemCode::DuplicateKey, true},
      {21, TSetProblemCode::FieldCount, true},      {23, TSetProblemCode::SectionNotRead, true},
      {24, TSetProblemCode::UnknownSection, false}, {25, TSetProblemCode::NotAnEntry, true},
      {27, TSetProblemCode::NeverMatches, true},
  };
  ASSERT_EQ(r.problems.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(r.problems[i].line, expected[i].line) << i;
    EXPECT_EQ(r.problems[i].code, expected[i].code) << "line " << expected[i].line;
    EXPECT_EQ(r.problems[i].ignored, expected[i].ignored) << "line " << expected[i].line;
  }
  EXPECT_EQ(r.IgnoredCount(), 15);
  ASSERT_EQ(r.rulesPerSection.size(), 3u);
  EXPECT_EQ(r.rulesPerSection[0].first, u"National");
  const std::map<QString, int> national{{"S", 3}, {"ROE", 1}, {"PD-M", 1}, {"PD-Y", 1}};
  EXPECT_EQ(r.rulesPerSection[0].second, national);
}

TEST_F(SetLintTest, NotesAndHeaders)
{
  const QString path = Write(QStringLiteral("p.pdt"), "[DatesInfo]\r\nOwner=me\r\n"
                                                      "[Notes]\r\n"
                                                      "24.12.2016=ok\r\n"
                                                      "29.02.2015=no such day\r\n"
                                                      "24.12=needs a year\r\n"
                                                      "WDM.1.1=not evaluated for notes\r\n"
                                                      "CD.7.01.01.2016.31.12.2016=weekly, fine\r\n");
  const TSetLintReport r = LintSetFile(path);
  ASSERT_TRUE(r.readable);
  std::vector<std::pair<int, TSetProblemCode>> got;
  for (const auto& p : r.problems)
    got.emplace_back(p.line, p.code);
  const std::vector<std::pair<int, TSetProblemCode>> want{{1, TSetProblemCode::MissingName},
                                                          {5, TSetProblemCode::NoSuchDate},
                                                          {6, TSetProblemCode::NeverMatches},
                                                          {7, TSetProblemCode::NeverMatches}};
  EXPECT_EQ(got, want);
  const std::map<QString, int> notes{{"S", 1}, {"CD", 1}};
  EXPECT_EQ(r.rulesPerSection[1].second, notes);
}

// A misspelt section name hides every rule under it without a trace in the
// program: each such section is named once, at its first line, with the number of
// entries it holds, and known sections of any set type are never taken for one.
TEST_F(SetLintTest, UnknownSectionsAreReportedOnceWithTheirEntries)
{
  struct TCase {
    const char* name;
    const char* file;
    QByteArray text;
    std::vector<std::pair<int, QString>> unknown; // line, detail
    bool hidesRules;
  };
  const std::vector<TCase> cases = {
      {"misspelt rule section, in two blocks",
       "a.cdt",
       "[DatesInfo]\nName=A\n[National]\n01.01=New Year\n"
       "[Nationl]\n03.05=Constitution Day\n11.11=Independence Day\n"
       "[Other]\n14.02=Valentine\n[NATIONL]\n01.05=Labour Day\n",
       {{5, "the program does not read [Nationl]: its 3 entries never show (did you mean [National]?)"}},
       true},
      {"one entry, no near name",
       "b.pdt",
       "[DatesInfo]\nName=B\n[Personal]\n01.01=x\n[Holidays]\n02.02=y\n",
       {{5, "the program does not read [Holidays]: its 1 entry never shows (the set editor keeps it)"}},
       true},
      {"empty unknown section",
       "c.edt",
       "[DatesInfo]\nName=C\n[Extended]\n01.01=x\n[Misc]\n",
       {{5, "the program does not read [Misc]; it holds no entries (the set editor keeps it)"}},
       true},
      {"header and formats in any letter case",
       "d.cdt",
       "[datesinfo]\nName=D\n[National]\n01.01=x\n[CELEBRATIONFORMATS]\nCount=1\n1.UN=1\n1=%N %Y\n",
       {},
       false},
      {"a rule section of another type is not read, but not unknown",
       "e.cdt",
       "[DatesInfo]\nName=E\n[National]\n01.01=x\n[Personal]\n02.02=y\n",
       {},
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TSetLintReport r = LintSetFile(Write(QString::fromLatin1(c.file), c.text));
    ASSERT_TRUE(r.readable);
    std::vector<std::pair<int, QString>> unknown;
    for (const TSetProblem& p : r.problems)
      if (p.code == TSetProblemCode::UnknownSection) {
        EXPECT_FALSE(p.ignored) << "a warning: the lines themselves are well formed";
        unknown.emplace_back(p.line, p.detail);
      }
    EXPECT_EQ(unknown, c.unknown);
    EXPECT_EQ(r.HidesRules(), c.hidesRules);
  }
}

TEST_F(SetLintTest, FilesThatCannotBeChecked)
{
  EXPECT_FALSE(LintSetFile(m_dir.Path(QStringLiteral("missing.cdt"))).readable);
  const TSetLintReport wrong = LintSetFile(Write(QStringLiteral("x.txt"), "[DatesInfo]\r\nName=x\r\n"));
  EXPECT_FALSE(wrong.readable);
  EXPECT_FALSE(wrong.error.isEmpty());
  // An upper-case extension is checked, with a warning that the program will not list it.
  const TSetLintReport upper = LintSetFile(Write(QStringLiteral("B.CDT"), "[DatesInfo]\r\nName=B\r\n"));
  ASSERT_TRUE(upper.readable);
  ASSERT_EQ(upper.problems.size(), 1u);
  EXPECT_FALSE(upper.problems[0].ignored);
}

TEST(RuleForm, OfKeys)
{
  struct Case {
    int kind;
    const char16_t* key;
    const char* form;
  };
  const Case cases[] = {
      {1, u"01.05", "S"},
      {5, u"24.12.2016", "S"},
      {5, u"24.12", ""},
      {1, u"ROE.-7", "ROE"},
      {1, u"rce.0", "RCE"},
      {1, u"JCD.07.01", "JCD"},
      {1, u"PD.5.13", "PD-M"},
      {1, u"PD.256", "PD-Y"},
      {1, u"WDM.7.-1", "WDM"},
      {1, u"CD.WDM.2.1.1.1.0.2016.31.12.2016", "CDW"},
      {1, u"CD.1.1.1.2016.1.1.2017", "CD"},
      {4, u"PED.0.5.1.6.2016.4", "P"},
      {1, u"MDS.01.01.6.7.1.1.0", "MDS"},
      {1, u"MDD.x", "MDD"},
      {1, u"MDR.WDM.1", "MDR"},
      {4, u"PDC.1.1.2000.0", "PDC"},
      {1, u"hello", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RuleFormOfKey(c.kind, QStringView(c.key)), QString::fromLatin1(c.form))
        << QString::fromUtf16(c.key).toStdString();
}

} // namespace
} // namespace orv
