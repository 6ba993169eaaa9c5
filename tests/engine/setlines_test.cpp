// A set file as sections of lines: the clean-up at loading, the bytes written
// back, and the guard against writing over another program's change.

#include "engine/setlines.h"
#include "platform/codepage.h"
#include "support/testfiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orv {
namespace {

QStringList Lines(const TSetLines& set, int kind)
{
  const TSetSection* s = set.SectionOfKind(kind);
  return s ? s->lines : QStringList{QStringLiteral("<missing>")};
}

class SetLinesTest : public ::testing::Test {
protected:
  /// Writes a personal set and loads it.
  TSetLines Load(const QByteArray& bytes, const QString& name = QStringLiteral("p.pdt"))
  {
    path = m_dir.Write(name, bytes);
    auto set = LoadSetLines(path, TSetType::Personal);
    EXPECT_TRUE(set.has_value());
    return set ? std::move(*set) : TSetLines{};
  }

  test::TTempFolder m_dir;
  QString path;
};

TEST_F(SetLinesTest, LoadingMergesDuplicateKeysInFileOrder)
{
  const TSetLines set = Load("\xEF\xBB\xBF[DatesInfo]\r\nName=P\r\n[Personal]\r\n"
                             "01.05=A\r\n02.05=X\r\n01.05=B\r\n01.05=A\r\n01.05=C\r\n"
                             "[Notes]\r\n24.12.2016=Same\r\n24.12.2016=Same\r\n");
  EXPECT_EQ(Lines(set, ekPersonalEvent), (QStringList{"[Personal]", "01.05=A%nB%nC", "02.05=X"}));
  // Equal texts are not repeated; "A" again after "B" is one text of the three.
  EXPECT_EQ(Lines(set, ekNote), (QStringList{"[Notes]", "24.12.2016=Same"}));
}

TEST_F(SetLinesTest, LoadingDropsBlankLinesAtTheEdgesOfSectionsAndAddsMissingOnes)
{
  const TSetLines set = Load("[DatesInfo]\r\n\r\nName=P\r\n  \r\n[Personal]\r\n\r\n\r\n01.05=A\r\n\r\n"
                             "; a comment\r\n02.05=B\r\n\r\n\r\n[Mine]\r\nx=1\r\n");
  ASSERT_EQ(set.sections.size(), 4u);
  EXPECT_EQ(set.sections[0].lines, (QStringList{"[DatesInfo]", "Name=P"}));
  EXPECT_EQ(Lines(set, ekPersonalEvent),
            (QStringList{"[Personal]", "01.05=A", "", "; a comment", "02.05=B"}));
  EXPECT_EQ(set.sections[2].kind, -1);
  EXPECT_EQ(set.sections[2].Name(), QStringLiteral("Mine"));
  EXPECT_EQ(Lines(set, ekNote), (QStringList{"[Notes]"})) << "the missing section comes last";
  EXPECT_FALSE(set.utf8);
}

TEST_F(SetLinesTest, OnlyTheFirstSectionOfAKindIsEdited)
{
  const TSetLines set = Load("[personal]\r\n01.05=A\r\n[Notes]\r\n[Personal]\r\n01.05=B\r\n");
  ASSERT_EQ(set.sections.size(), 3u);
  EXPECT_EQ(set.sections[0].kind, ekPersonalEvent) << "names are compared without regard to case";
  EXPECT_EQ(set.sections[2].kind, -1);
  EXPECT_EQ(set.sections[2].lines, (QStringList{"[Personal]", "01.05=B"})) << "kept as it is";
}

TEST_F(SetLinesTest, WritingPutsTheMarkCrLfAndOneEmptyLineBetweenSections)
{
  TSetLines set = Load("\xEF\xBB\xBF[DatesInfo]\nName=P\n[Personal]\n01.05=A\n01.05=B\n");
  ASSERT_EQ(SaveSetLines(set), TSaveResult::Saved);
  EXPECT_EQ(test::ReadBytes(path), QByteArray("\xEF\xBB\xBF[DatesInfo]\r\nName=P\r\n\r\n"
                                              "[Personal]\r\n01.05=A%nB\r\n\r\n[Notes]\r\n"));
  // A cleaned file loads into the same sections and writes the same bytes.
  const QByteArray once = test::ReadBytes(path);
  TSetLines again = Load(once);
  EXPECT_EQ(again.sections.size(), set.sections.size());
  ASSERT_EQ(SaveSetLines(again), TSaveResult::Saved);
  EXPECT_EQ(test::ReadBytes(path), once);
}

TEST_F(SetLinesTest, TheEncodingOfTheFileIsKept)
{
  SetAnsiCodePageOverride(1251);
  const QByteArray cyrillic1251 = "\xCD\xEE\xE2\xE8\xE9"; // "Новий" in windows-1251
  TSetLines ansi = Load("[DatesInfo]\r\nName=" + cyrillic1251 + "\r\n[Personal]\r\n[Notes]\r\n");
  EXPECT_FALSE(ansi.utf8);
  EXPECT_EQ(ansi.sections[0].lines[1], QStringLiteral("Name=Новий"));
  ansi.SectionOfKind(ekPersonalEvent)->lines << QStringLiteral("01.01=Рік");
  ASSERT_EQ(SaveSetLines(ansi), TSaveResult::Saved);
  EXPECT_EQ(test::ReadBytes(path), "[DatesInfo]\r\nName=" + cyrillic1251 +
                                       "\r\n\r\n[Personal]\r\n01.01=\xD0\xB3\xEA\r\n\r\n[Notes]\r\n");
  SetAnsiCodePageOverride(0);

  // UTF-8 declared by the header alone: still UTF-8, and written with the mark.
  TSetLines declared = Load("[DatesInfo]\r\nEncoding=UTF-8\r\nName=\xD0\x9D\r\n[Personal]\r\n[Notes]\r\n");
  EXPECT_TRUE(declared.utf8);
  ASSERT_EQ(SaveSetLines(declared), TSaveResult::Saved);
  EXPECT_TRUE(
      test::ReadBytes(path).startsWith("\xEF\xBB\xBF[DatesInfo]\r\nEncoding=UTF-8\r\nName=\xD0\x9D\r\n"));
}

TEST_F(SetLinesTest, AFileChangedByAnotherProgramIsNotOverwrittenWithoutBeingAsked)
{
  TSetLines set = Load("[Personal]\r\n01.05=A\r\n[Notes]\r\n");
  set.SectionOfKind(ekPersonalEvent)->lines << QStringLiteral("02.05=Mine");

  const QByteArray theirs = "[Personal]\r\n01.05=A\r\n03.05=Theirs\r\n[Notes]\r\n";
  test::WriteBytes(path, theirs);
  QString error;
  EXPECT_EQ(SaveSetLines(set, false, &error), TSaveResult::ChangedOnDisk);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(test::ReadBytes(path), theirs);

  // Same size, only the time changed (an editor that saved the same length).
  QFile touched(path);
  ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
  ASSERT_TRUE(touched.setFileTime(set.stamp.modified.addSecs(-60), QFileDevice::FileModificationTime));
  touched.close();
  set.stamp.size = theirs.size();
  EXPECT_EQ(SaveSetLines(set), TSaveResult::ChangedOnDisk);

  // The user said yes: written, and the new stamp lets the next save through.
  EXPECT_EQ(SaveSetLines(set, true), TSaveResult::Saved);
  EXPECT_TRUE(test::ReadBytes(path).contains("02.05=Mine"));
  EXPECT_EQ(SaveSetLines(set), TSaveResult::Saved);

  // A file deleted meanwhile counts as changed too.
  QFile::remove(path);
  EXPECT_EQ(SaveSetLines(set), TSaveResult::ChangedOnDisk);
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SetLinesTest, AFileThatCannotBeWrittenIsLeftAlone)
{
  TSetLines set = Load("[Personal]\r\n[Notes]\r\n");
  set.path = m_dir.Path(QStringLiteral("no such folder/p.pdt"));
  set.stamp = TFileStamp::Of(set.path);
  QString error;
  EXPECT_EQ(SaveSetLines(set, false, &error), TSaveResult::Failed);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(LoadSetLines(set.path, TSetType::Personal).has_value());
}

} // namespace
} // namespace orv
