// The encoding of the settings file: UTF-8 by its mark or by
// "FileInfo"/"Encoding" = "UTF-8", else the ANSI code page; an ANSI file turns into
// UTF-8 at its first full save.

#include "settings_fixture.h"

namespace orv::test {
namespace {

class EncodingTest : public SettingsTest {
protected:
  void SetUp() override
  {
    SettingsTest::SetUp();
    SetAnsiCodePageOverride(1251); // the Cyrillic Windows code page the fixtures use
  }
};

const QString kEditor =
    QStringLiteral("/home/\u0456\u0432\u0430\u043D/\u0420\u0435\u0434\u0430\u043A\u0442\u043E\u0440");
const QString kLanguage = QStringLiteral("\u0420\u0443\u0441\u0441\u043A\u0438\u0439.lng");
const QString kSetName = QStringLiteral("\u041C\u043E\u0438 \u0441\u043E\u0431\u044B\u0442\u0438\u044F");
const QString kNote = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");

TEST_F(EncodingTest, AnsiFileIsReadInTheCodePageAndBecomesUtf8AtTheFirstSave)
{
  PutFixture("ansi_cp1251.ini");
  ASSERT_FALSE(IsUtf8File(IniPath(), QStringLiteral("FileInfo")));
  auto s = Make();
  EXPECT_EQ(s->Program().editor, kEditor);
  EXPECT_EQ(s->Program().language, kLanguage);
  EXPECT_EQ(s->State().lastPersonalSetName, kSetName);
  EXPECT_EQ(s->DateFormats().common, QStringLiteral("%D %L %Y \u0433."));
  EXPECT_EQ(s->Files().languageFileName, s->Files().languageFolder + kLanguage);

  ASSERT_TRUE(s->Save(false));
  const QByteArray bytes = IniBytes();
  EXPECT_FALSE(HasUtf8Bom(bytes));
  EXPECT_TRUE(IsUtf8Bytes(bytes, QStringLiteral("FileInfo")));
  // Every line is UTF-8 now, the ones nobody touched included (the comment and the
  // unknown section), so nothing reads back as mojibake.
  const QString text = QString::fromUtf8(bytes);
  EXPECT_TRUE(text.contains(QStringLiteral("Editor=") + kEditor));
  EXPECT_TRUE(text.contains(QStringLiteral("; \u041D\u0430\u0441\u0442\u0440\u043E\u0439\u043A\u0438")));
  EXPECT_TRUE(text.contains(QStringLiteral("=") + kNote));
  EXPECT_TRUE(text.startsWith(QStringLiteral("; "))); // kept in place, byte order of lines unchanged

  s.reset();                     // the save at exit writes the UTF-8 file again, now with its mark
  SetAnsiCodePageOverride(1252); // no longer matters: the file declares its encoding
  const auto again = Make();
  EXPECT_EQ(again->Program().editor, kEditor);
  EXPECT_EQ(again->State().lastPersonalSetName, kSetName);
  EXPECT_TRUE(again->SettingsFileIsUtf8());
  EXPECT_EQ(SavedIni().ReadString(u"\u041F\u0440\u0438\u043C\u0435\u0447\u0430\u043D\u0438\u044F",
                                  u"\u0417\u0430\u043C\u0435\u0442\u043A\u0430"),
            kNote);
}

TEST_F(EncodingTest, AnsiFileStaysAnsiWhenTheExitSaveWritesOnlyOneKey)
{
  PutFixture("ansi_cp1251.ini");
  {
    auto s = Make();
    s->Program().saveSettingsOnExit = false;
  }
  const QByteArray bytes = IniBytes();
  EXPECT_FALSE(IsUtf8Bytes(bytes, QStringLiteral("FileInfo")));
  QByteArray expected = ReadBytes(FixturePath("ansi_cp1251.ini"));
  expected.replace("SaveSettingsOnExit=1", "SaveSettingsOnExit=0");
  EXPECT_EQ(bytes, expected);
}

TEST_F(EncodingTest, DeclaredUtf8WithoutMarkIsReadAsUtf8AndWrittenWithTheMark)
{
  PutFixture("utf8_declared.ini");
  auto s = Make();
  EXPECT_EQ(s->Program().editor, QStringLiteral("/opt/\u0420\u0435\u0434\u0430\u043A\u0442\u043E\u0440"));
  ASSERT_TRUE(s->Save(false));
  const QByteArray bytes = IniBytes();
  EXPECT_TRUE(HasUtf8Bom(bytes));
  EXPECT_EQ(SavedIni().SectionKeys(u"FileInfo"), QStringList{"Encoding"});
}

TEST_F(EncodingTest, EncodingValueIsComparedCaseSensitively)
{
  PutFixture("utf8_lowercase_declared.ini"); // "utf-8": not the declaration, so cp1251
  TSettingsEnvironment env = Env();
  env.saveAtExit = false;
  const auto s = Make(env);
  EXPECT_FALSE(s->SettingsFileIsUtf8());
  EXPECT_EQ(s->Program().editor, QStringLiteral("/opt/\u0420\u0435\u0434\u0430\u043A\u0442\u043E\u0440"));
}

TEST_F(EncodingTest, FileWithTheMarkKeepsIt)
{
  PutIni(QByteArray(kUtf8Bom) +
         QStringLiteral("[State]\r\nLastPersonalSetName=%1\r\n").arg(kSetName).toUtf8());
  auto s = Make();
  EXPECT_EQ(s->State().lastPersonalSetName, kSetName);
  ASSERT_TRUE(s->Save(false));
  EXPECT_TRUE(HasUtf8Bom(IniBytes()));
  EXPECT_FALSE(SavedIni().SectionExists(u"FileInfo")); // the mark says it already
}

} // namespace
} // namespace orv::test
