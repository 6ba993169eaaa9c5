#include "engine/setfile.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

class SetFileTest : public ::testing::Test {
protected:
  QString Write(const QString& name, const QByteArray& bytes) { return m_dir.Write(name, bytes); }
  /// Loads a common set whose "National" section holds the given lines, for 2016.
  TSetFile LoadNational(const QByteArray& lines, int year = 2016)
  {
    const QString path = Write(QStringLiteral("t.cdt"), "[DatesInfo]\r\nName=T\r\n[National]\r\n" + lines);
    auto set =
        ReadSetFile(path, TSetType::Common, year, [this](const TSetProblem& p) { problems.push_back(p); });
    EXPECT_TRUE(set.has_value());
    return set ? std::move(*set) : TSetFile{};
  }

  test::TTempFolder m_dir;
  std::vector<TSetProblem> problems;
};

TEST_F(SetFileTest, EncodingDetection)
{
  const QByteArray ukrainian = QStringLiteral("Назва").toUtf8();
  const auto withKey =
      Write(QStringLiteral("a.cdt"), "[DatesInfo]\r\nEncoding=UTF-8\r\nName=" + ukrainian + "\r\n");
  const auto lower = Write(QStringLiteral("b.cdt"), "[DatesInfo]\r\nEncoding=utf-8\r\nName=x\r\n");
  const auto mark = Write(QStringLiteral("c.cdt"), "\xEF\xBB\xBF[DatesInfo]\r\nName=" + ukrainian + "\r\n");
  EXPECT_TRUE(DetectSetEncoding(withKey));
  EXPECT_FALSE(DetectSetEncoding(lower));
  EXPECT_TRUE(DetectSetEncoding(mark));
  const auto set = ReadSetFile(mark, TSetType::Common, 2016);
  ASSERT_TRUE(set);
  EXPECT_TRUE(set->utf8);
  EXPECT_EQ(set->name, QStringLiteral("Назва"));
  EXPECT_FALSE(ReadSetFile(m_dir.Path(QStringLiteral("missing.cdt")), TSetType::Common, 2016));
}

TEST_F(SetFileTest, WeekdayOfMonthFieldCounts)
{
  const TSetFile set = LoadNational("WDM.7.-1=Last Sunday\r\n"
                                    "WDM.1.1.5.1=Monday of the first full week of May\r\n"
                                    "WDM.1.1.5.1.9=six fields\r\n"
                                    "WDM.1=two fields\r\n"
                                    "WDM.x.1=not a number\r\n");
  ASSERT_EQ(set.rules.weekdayOfMonth.size(), 2u);
  const TWDMDateInfo& last = set.rules.weekdayOfMonth[0];
  EXPECT_EQ(last.kind, 1);
  EXPECT_EQ(last.key, u"WDM.7.-1");
  EXPECT_EQ(last.weekday, 7);
  EXPECT_EQ(last.order, -1);
  EXPECT_EQ(last.month, 0);
  EXPECT_FALSE(last.fullWeeksOnly);
  const TWDMDateInfo& may = set.rules.weekdayOfMonth[1];
  EXPECT_EQ(may.month, 5);
  EXPECT_TRUE(may.fullWeeksOnly);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0].code, TSetProblemCode::FieldCount);
  EXPECT_EQ(problems[0].line, 6);
  EXPECT_EQ(problems[2].code, TSetProblemCode::NotInteger);
  // Every key stays in the section's key list; key-only lookups use it.
  EXPECT_EQ(set.keys[0].size(), 5);
}

TEST_F(SetFileTest, RecurringForms)
{
  const TSetFile set = LoadNational("CD.3.10.01.2016.10.01.2017=every third day\r\n"
                                    "CD.WDM.2.1.1.1.0.2016.31.12.2016=every 2 days from the first Monday\r\n"
                                    "CD.1.29.02.2015.01.01.2020=no such start\r\n"
                                    "CD.WDM.2.1.1.1.0.2016.31=WDM with 8 fields\r\n"
                                    "CD.1.10.01.2016.09.01.2016=ends before it starts\r\n"
                                    "CD.1.10.01.2016.09.01.2016.0.1.17=no end, weekly, Mon+Fri\r\n"
                                    "CD.1.10.01.2016.31.12.2016.1.2.0.7.7.7=fourteen fields\r\n"
                                    "CD.WDM.1.1.5.1.0.2016.31.12.2016=no fifth Monday in January 2016\r\n");
  ASSERT_EQ(set.rules.recurring.size(), 4u);
  const TRecurringDateInfo& days = set.rules.recurring[0];
  EXPECT_EQ(days.period, 3);
  EXPECT_EQ(days.unit, 0);
  EXPECT_EQ(days.weekdayMask, 0);
  EXPECT_TRUE(days.hasEnd);
  EXPECT_EQ(days.start, EncodeDate(2016, 1, 10));
  EXPECT_EQ(days.end, EncodeDate(2017, 1, 10));

  const TRecurringDateInfo& wdm = set.rules.recurring[1];
  EXPECT_TRUE(wdm.startIsWeekdayOfMonth);
  EXPECT_EQ(wdm.period, 2);
  EXPECT_EQ(wdm.start, EncodeDate(2016, 1, 4)); // the first Monday of January 2016
  EXPECT_EQ(wdm.end, EncodeDate(2016, 12, 31));
  EXPECT_EQ(wdm.startWeekday, 1);
  EXPECT_EQ(wdm.startOrder, 1);

  const TRecurringDateInfo& open = set.rules.recurring[2];
  EXPECT_FALSE(open.hasEnd);
  EXPECT_EQ(open.unit, 1);
  EXPECT_EQ(open.weekdayMask, 17);

  const TRecurringDateInfo& fourteen = set.rules.recurring[3];
  EXPECT_EQ(fourteen.unit, 2);
  EXPECT_TRUE(fourteen.hasEnd);

  std::vector<TSetProblemCode> codes;
  for (const auto& p : problems)
    codes.push_back(p.code);
  EXPECT_EQ(codes,
            (std::vector<TSetProblemCode>{TSetProblemCode::NoSuchDate, TSetProblemCode::FieldCount,
                                          TSetProblemCode::EndBeforeStart, TSetProblemCode::NoSuchDate}));
}

TEST_F(SetFileTest, PeriodicalForms)
{
  const TSetFile set =
      LoadNational("PED.0.5.1.6.2016.4=five days\r\n"
                   "PED.1.3.29.2.2015.0=yearly from 29 February\r\n"
                   "PED.0.3.29.2.2015.0=once from 29 February 2015\r\n"
                   "PED.2.0.-31.-1.-2015.8.2.0.0.0=monthly to the month end, negative fields\r\n"
                   "PED.0.0.1.6.2016.0.1.10.6.2016=to an end date\r\n"
                   "PED.0.0.1.6.2016.0.1.31.6.2016=end does not exist\r\n"
                   "PED.0.5.1.6.2016=six fields\r\n");
  ASSERT_EQ(set.rules.periodical.size(), 3u);
  const TPeriodicalDateInfo& once = set.rules.periodical[0];
  EXPECT_EQ(once.repeat, 0);
  EXPECT_EQ(once.duration, 5);
  EXPECT_EQ(once.durationKind, 0);
  EXPECT_EQ(once.flags, 4);
  EXPECT_EQ(once.endDay + once.endMonth + once.endYear, 0);
  EXPECT_EQ(set.rules.periodical[1].startDay, 29);
  // Dropped: the once rule from 29 February 2015, the monthly rule whose end
  // fields are zero, the end on 31 June, and the six-field key.
  const TPeriodicalDateInfo& toEnd = set.rules.periodical[2];
  EXPECT_EQ(toEnd.durationKind, 1);
  EXPECT_EQ(toEnd.endDay, 10);
  EXPECT_EQ(problems.size(), 4u);
}

TEST_F(SetFileTest, MovableSingleIsInstantiatedForThreeYears)
{
  const TSetFile set = LoadNational("MDS.01.01.6.7.1.1.0=New Year off the weekend\r\n"
                                    "MDS.ROE.1.1.7.2.1.1=Easter Monday moved\r\n"
                                    "MDS.29.02.6.7.1.1.0=leap day\r\n"
                                    "MDS.31.04.6.7.1.1.0=no such day\r\n",
                                    2016);
  // 01.01 three times, ROE three times, 29.02 only in 2016 (2015 and 2017 lack it).
  ASSERT_EQ(set.rules.movableSingle.size(), 7u);
  EXPECT_EQ(set.rules.movableSingle[0].base, EncodeDate(2016, 1, 1));
  EXPECT_EQ(set.rules.movableSingle[1].base, EncodeDate(2017, 1, 1));
  EXPECT_EQ(set.rules.movableSingle[2].base, EncodeDate(2015, 1, 1));
  EXPECT_EQ(set.rules.movableSingle[0].conditionFirst, 6);
  EXPECT_EQ(set.rules.movableSingle[0].conditionLast, 7);
  EXPECT_EQ(set.rules.movableSingle[0].target, 1);
  EXPECT_EQ(set.rules.movableSingle[0].direction, 1);
  // Easter-relative bases follow Easter of each year, not the day of the first.
  EXPECT_EQ(set.rules.movableSingle[3].base, EncodeDate(2016, 5, 2));
  EXPECT_EQ(set.rules.movableSingle[4].base, EncodeDate(2017, 4, 17));
  EXPECT_EQ(set.rules.movableSingle[5].base, EncodeDate(2015, 4, 13));
  EXPECT_TRUE(set.rules.movableSingle[3].onlyWhenMoved);
  EXPECT_EQ(set.rules.movableSingle[6].base, EncodeDate(2016, 2, 29));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].code, TSetProblemCode::NoSuchDate);

  // At the ends of the calendar only the neighbour that exists is added.
  problems.clear();
  EXPECT_EQ(LoadNational("MDS.01.01.6.7.1.1.0=x\r\n", 9999).rules.movableSingle.size(), 2u);
  EXPECT_EQ(LoadNational("MDS.01.01.6.7.1.1.0=x\r\n", 1).rules.movableSingle.size(), 2u);
}

TEST_F(SetFileTest, MovableDoubleAndRelative)
{
  const TSetFile set = LoadNational("MDD.25.12.6.6.1.1.7.7.2.1.0=Christmas\r\n"
                                    "MDR.WDM.1.1.7.1.1.1.2.-1=moves into the year before\r\n"
                                    "MDR.WDM.4.7.1.1.7.1.1.0=no shift\r\n"
                                    "MDR.XYZ.4.7.1.1.7.1.1.0=not WDM\r\n"
                                    "MDD.25.12.6.6.1.1=short\r\n");
  ASSERT_EQ(set.rules.movableDouble.size(), 3u);
  const TMovableDoubleDateInfo& d = set.rules.movableDouble[0];
  EXPECT_EQ(d.conditionFirst2, 7);
  EXPECT_EQ(d.target2, 2);
  EXPECT_EQ(d.direction2, 1);
  EXPECT_FALSE(d.onlyWhenMoved);

  // Shift -1: base 2016 with target 2015, and base 2017 with target 2016.
  ASSERT_EQ(set.rules.movableRelative.size(), 3u);
  const auto& r0 = set.rules.movableRelative[0];
  const auto& r1 = set.rules.movableRelative[1];
  EXPECT_EQ(r0.base, EncodeDate(2016, 1, 1));
  EXPECT_EQ(r0.targetYear, 2015);
  EXPECT_EQ(r1.base, EncodeDate(2017, 1, 1));
  EXPECT_EQ(r1.targetYear, 2016);
  EXPECT_FALSE(r0.baseMeetsCondition); // 1 January 2016 is a Friday, not the first Sunday
  EXPECT_TRUE(r1.baseMeetsCondition);  // 1 January 2017 is the first Sunday of January
  EXPECT_EQ(r0.targetMonth, 1);
  EXPECT_EQ(r0.targetWeekday, 1);
  EXPECT_EQ(r0.targetOrder, 2);
  // 4 July 2016 is the first Monday of July.
  EXPECT_TRUE(set.rules.movableRelative[2].baseMeetsCondition);
  EXPECT_EQ(problems.size(), 2u);
}

TEST_F(SetFileTest, CelebrationRules)
{
  const TSetFile set = LoadNational("PDC.29.02.2000.-3=leap day birthday\r\n"
                                    "PDC.29.02.2001.0=no such day\r\n"
                                    "PDC.1.1.2000=four fields\r\n");
  ASSERT_EQ(set.rules.celebration.size(), 1u);
  EXPECT_EQ(set.rules.celebration[0].format, 3);
  EXPECT_EQ(set.rules.celebration[0].date, EncodeDate(2000, 2, 29));
  EXPECT_EQ(problems.size(), 2u);
}

TEST_F(SetFileTest, DuplicateKeysAnswerWithTheFirst)
{
  const TSetFile set = LoadNational("WDM.7.-1=first\r\n"
                                    "wdm.7.-1=second, other case\r\n"
                                    "01.05=May Day\r\n"
                                    "01.05=again\r\n");
  EXPECT_EQ(set.rules.weekdayOfMonth.size(), 1u);
  EXPECT_EQ(set.keys[0], (QStringList{"WDM.7.-1", "01.05"}));
  EXPECT_EQ(set.ini.ReadString(u"National", u"01.05"), u"May Day");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].code, TSetProblemCode::DuplicateKey);
  EXPECT_EQ(problems[1].line, 7);
}

TEST_F(SetFileTest, SectionsBySetType)
{
  const QString path =
      Write(QStringLiteral("p.pdt"), "[DatesInfo]\r\nName=Mine\r\n"
                                     "[Personal]\r\nPDC.01.02.1990.0=Birthday\r\n"
                                     "[Notes]\r\n12.03.2016=Dentist\r\nCD.7.01.01.2016.31.12.2016=Weekly\r\n"
                                     "[National]\r\n01.01=not read by personal sets\r\n");
  const auto set = ReadSetFile(path, TSetType::Personal, 2016);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->keys[0], QStringList{"PDC.01.02.1990.0"});
  EXPECT_EQ(set->keys[1], (QStringList{"12.03.2016", "CD.7.01.01.2016.31.12.2016"}));
  EXPECT_TRUE(set->keys[2].isEmpty());
  ASSERT_EQ(set->rules.celebration.size(), 1u);
  EXPECT_EQ(set->rules.celebration[0].kind, 4);
  ASSERT_EQ(set->rules.recurring.size(), 1u);
  EXPECT_EQ(set->rules.recurring[0].kind, 5);
}

TEST_F(SetFileTest, CelebrationFormats)
{
  const QString path = Write(QStringLiteral("f.pdt"), "[DatesInfo]\r\nName=F\r\n"
                                                      "[CelebrationFormats]\r\nCount=4\r\n"
                                                      "1.UN=5\r\n1=%N (%Y)\r\n"
                                                      "2.UN=0\r\n2=zero number\r\n"
                                                      "3.UN=7\r\n3=   \r\n"
                                                      "4.UN=2\r\n4= %N - %Y years \r\n");
  const auto set = ReadSetFile(path, TSetType::Personal, 2016);
  ASSERT_TRUE(set);
  EXPECT_TRUE(set->formats.local);
  ASSERT_EQ(set->formats.formats.size(), 2u);
  EXPECT_EQ(set->formats.formats[0].number, 5);
  EXPECT_EQ(set->formats.formats[0].format, u"%N (%Y)");
  EXPECT_EQ(set->formats.formats[1].number, 2);
  EXPECT_EQ(set->formats.formats[1].format, u"%N - %Y years");
}

TEST(SetFileTexts, SplitEventTexts)
{
  struct Case {
    const char16_t* value;
    QStringList texts;
  };
  const Case cases[] = {
      {u"Day one%nDay two", {"Day one", "Day two"}},
      {u"100%% sure", {"100% sure"}},
      {u"drop %x this", {"drop  this"}},
      {u"  padded  %n%n  ", {"padded"}},
      {u"", {}},
      {u"%n", {}},
      {u"tail %", {"tail"}},
      {u"%%n is literal", {"%n is literal"}},
      {u"%", {}},
      {u"a%%", {"a%"}},
      {u"%%%nb", {"%", "b"}},
      {u"one%ntwo%nthree", {"one", "two", "three"}},
      {u"end%n", {"end"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitEventTexts(QStringView(c.value)), c.texts) << QString::fromUtf16(c.value).toStdString();
}

TEST(SetFileWriting, NewSetFiles)
{
  const TNewSetHeader h{.name = QStringLiteral("Свята"),
                        .country = QStringLiteral("Україна"),
                        .lang = QStringLiteral("Ukrainian"),
                        .author = QStringLiteral("A"),
                        .mail = QStringLiteral("a@b"),
                        .addInfo = QStringLiteral("info"),
                        .owner = QStringLiteral("me")};
  EXPECT_EQ(NewSetFileBytes(TSetType::Common, h),
            "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=" + h.name.toUtf8() + "\r\nCountry=" +
                h.country.toUtf8() + "\r\nLang=Ukrainian\r\nAuthor=A\r\nMail=a@b\r\nAddInfo=info");
  EXPECT_EQ(NewSetFileBytes(TSetType::Personal, h), "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=" +
                                                        h.name.toUtf8() + "\r\nOwner=me\r\nAddInfo=info");
  EXPECT_EQ(NewSetFileBytes(TSetType::Extended, h),
            "\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=" + h.name.toUtf8() +
                "\r\nLang=Ukrainian\r\nAuthor=A\r\nMail=a@b\r\nAddInfo=info");

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("new.cdt"));
  ASSERT_TRUE(WriteNewSetFile(path, TSetType::Common, h));
  const auto set = ReadSetFile(path, TSetType::Common, 2016);
  ASSERT_TRUE(set);
  EXPECT_TRUE(set->utf8);
  EXPECT_EQ(set->name, h.name);
  EXPECT_EQ(set->country, h.country);
  QString error;
  EXPECT_FALSE(
      WriteNewSetFile(dir.filePath(QStringLiteral("no/such/folder/x.cdt")), TSetType::Common, h, &error));
  EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace orv
