#include "platform/codepage.h"
#include "platform/inifile.h"
#include "platform/textencoding.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::ReadBytes;
using test::WriteBytes;

TEST(IniFile, LookupsIgnoreCaseAndTakeTheFirstDuplicate)
{
  const TIniFile ini = TIniFile::FromText(u"[Main]\r\n"
                                          u"Key=first\r\n"
                                          u"KEY=second\r\n"
                                          u"Other = spaced \r\n"
                                          u"Url=a=b=c\r\n"
                                          u"; comment=not an entry\r\n"
                                          u"\r\n"
                                          u"no equals sign here\r\n"
                                          u"[main]\r\n"
                                          u"Key=from a duplicate section\r\n"
                                          u"Late=never found\r\n");
  EXPECT_EQ(ini.ReadString(u"MAIN", u"key"), u"first");
  EXPECT_EQ(ini.ReadString(u"Main", u"Url"), u"a=b=c"); // the key ends at the first "="
  // Blanks around "=" belong to neither the key nor the value.
  EXPECT_EQ(ini.ReadString(u"Main", u"Other"), u"spaced");
  EXPECT_FALSE(ini.ValueExists(u"Main", u"Other "));
  EXPECT_FALSE(ini.ValueExists(u"Main", u"; comment"));
  EXPECT_FALSE(ini.ValueExists(u"Main", u"Late")); // the first section of a name answers
  EXPECT_EQ(ini.SectionKeys(u"main"), (QStringList{"Key", "KEY", "Other", "Url"}));
  EXPECT_EQ(ini.ReadString(u"Missing", u"Key", QStringLiteral("def")), u"def");
  EXPECT_EQ(ini.SectionNames(), (QStringList{"Main", "main"}));
  EXPECT_EQ(ini.SectionLine(u"MAIN"), 1);
  const auto entries = ini.SectionEntries(u"Main");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[3].line, 5);
}

TEST(IniFile, IntegersAndBooleans)
{
  const TIniFile ini = TIniFile::FromText(u"[S]\nA=42\nB=-7\nC=4x\nD=\nE=0\nF= 12 \n");
  EXPECT_EQ(ini.ReadInteger(u"S", u"A", 0), 42);
  EXPECT_EQ(ini.ReadInteger(u"S", u"B", 0), -7);
  EXPECT_EQ(ini.ReadInteger(u"S", u"C", 5), 5);
  EXPECT_EQ(ini.ReadInteger(u"S", u"D", 5), 5);
  EXPECT_EQ(ini.ReadInteger(u"S", u"F", 0), 12);
  EXPECT_TRUE(ini.ReadBool(u"S", u"A", false));
  EXPECT_FALSE(ini.ReadBool(u"S", u"E", true));
  EXPECT_TRUE(ini.ReadBool(u"S", u"C", true));
}

TEST(IniFile, WritingKeepsEverythingElse)
{
  const QString source = QStringLiteral("; settings\n[Keep]\nx=1\n\n[Edit]\nA=old\n; note\n\n[Tail]\nz=3");
  TIniFile ini = TIniFile::FromText(source);
  EXPECT_EQ(ini.ToText(), source); // untouched, byte for byte, even without a final break
  EXPECT_EQ(ini.LineBreak(), u"\n");

  ini.WriteString(u"edit", u"a", QStringLiteral("new"));
  ini.WriteInteger(u"Edit", u"B", 5);
  ini.WriteBool(u"New", u"Flag", true);
  EXPECT_EQ(ini.ToText(), QStringLiteral("; settings\n[Keep]\nx=1\n\n[Edit]\nA=new\nB=5\n; note\n\n"
                                         "[Tail]\nz=3\n\n[New]\nFlag=1\n"));
  ini.DeleteKey(u"EDIT", u"b");
  ini.EraseSection(u"keep");
  EXPECT_FALSE(ini.SectionExists(u"Keep"));
  EXPECT_FALSE(ini.ValueExists(u"Edit", u"B"));
  EXPECT_EQ(ini.ReadString(u"Edit", u"A"), u"new");
  EXPECT_EQ(ini.ReadString(u"New", u"Flag"), u"1");
}

TEST(IniFile, BlanksAroundTheEqualsSignAreTrimmedAndKeptOnDisk)
{
  // Hand-edited files: tabs and spaces on either side of "=", a value that is only
  // blanks. Lookups see trimmed names and values; the text round-trips unchanged,
  // and writing a value rewrites only its own line.
  const QString source = QStringLiteral("[Calendar]\r\nFirstWeekDay = 7\r\n\tName\t=\tHolidays \r\n"
                                        "Empty =   \r\nTight=1\r\n");
  TIniFile ini = TIniFile::FromText(source);
  struct TCase {
    const char16_t* key;
    const char16_t* value;
  };
  const TCase cases[] = {{u"FirstWeekDay", u"7"}, {u"Name", u"Holidays"}, {u"Empty", u""}, {u"Tight", u"1"}};
  for (const TCase& c : cases) {
    EXPECT_TRUE(ini.ValueExists(u"Calendar", c.key)) << QString::fromUtf16(c.key).toStdString();
    EXPECT_EQ(ini.ReadString(u"Calendar", c.key, QStringLiteral("missing")), QString::fromUtf16(c.value))
        << QString::fromUtf16(c.key).toStdString();
  }
  EXPECT_EQ(ini.ReadInteger(u"Calendar", u"FirstWeekDay", 1), 7);
  EXPECT_EQ(ini.SectionKeys(u"Calendar"), (QStringList{"FirstWeekDay", "Name", "Empty", "Tight"}));
  EXPECT_EQ(ini.ToText(), source);

  ini.WriteString(u"Calendar", u"Name", QStringLiteral("Holidays")); // the same value: nothing to rewrite
  EXPECT_EQ(ini.ToText(), source);
  ini.WriteInteger(u"Calendar", u"FirstWeekDay", 3);
  EXPECT_EQ(ini.ToText(), QStringLiteral("[Calendar]\r\nFirstWeekDay=3\r\n\tName\t=\tHolidays \r\n"
                                         "Empty =   \r\nTight=1\r\n"));
  // The encoding declaration is found with blanks too.
  EXPECT_TRUE(IsUtf8Bytes(QByteArray("[FileInfo]\r\nEncoding = UTF-8\r\n"), QStringLiteral("FileInfo")));
}

TEST(IniFile, MixedLineBreaksRoundTrip)
{
  // Hand-edited files mix breaks; a lone CR ends a line as it does on Windows.
  const QString source = QStringLiteral("[A]\r\nx=1\ny=2\rz=3\r\n[B]\nw=4");
  TIniFile ini = TIniFile::FromText(source);
  EXPECT_EQ(ini.ReadString(u"A", u"y"), u"2");
  EXPECT_EQ(ini.ReadString(u"A", u"z"), u"3");
  EXPECT_EQ(ini.ToText(), source);
  ini.WriteString(u"B", u"v", QStringLiteral("5"));
  EXPECT_EQ(ini.ToText(), QStringLiteral("[A]\r\nx=1\ny=2\rz=3\r\n[B]\nw=4\r\nv=5\r\n"));
  EXPECT_EQ(ini.SectionEntries(u"B")[0].line, 6);
}

TEST(IniFile, NewFileUsesCrLf)
{
  TIniFile ini;
  ini.WriteString(u"FileInfo", u"Encoding", QStringLiteral("UTF-8"));
  ini.WriteString(u"Program", u"Language", QStringLiteral("Deutsch.lng"));
  EXPECT_EQ(ini.ToText(),
            QStringLiteral("[FileInfo]\r\nEncoding=UTF-8\r\n\r\n[Program]\r\nLanguage=Deutsch.lng\r\n"));
}

TEST(IniFile, EncodingTest)
{
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* section;
    bool utf8;
  };
  const Case cases[] = {
      {"mark", QByteArray("\xEF\xBB\xBF[X]\r\nA=1\r\n"), "FileInfo", true},
      {"key", QByteArray("[FileInfo]\r\nEncoding=UTF-8\r\n"), "FileInfo", true},
      {"key, other case section", QByteArray("[fileinfo]\r\nencoding=UTF-8\r\n"), "FileInfo", true},
      {"value in lower case", QByteArray("[DatesInfo]\r\nEncoding=utf-8\r\n"), "DatesInfo", false},
      {"key in another section", QByteArray("[Other]\r\nEncoding=UTF-8\r\n"), "DatesInfo", false},
      {"neither", QByteArray("[DatesInfo]\r\nName=\xC4\xE0\xF2\xFB\r\n"), "DatesInfo", false},
      {"empty", QByteArray(), "DatesInfo", false},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    EXPECT_EQ(IsUtf8Bytes(c.bytes, QString::fromLatin1(c.section)), c.utf8) << c.name;
    const QString path = dir.filePath(QStringLiteral("f.ini"));
    WriteBytes(path, c.bytes);
    EXPECT_EQ(IsUtf8File(path, QString::fromLatin1(c.section)), c.utf8) << c.name;
  }
  EXPECT_FALSE(IsUtf8File(dir.filePath(QStringLiteral("missing.ini")), QStringLiteral("FileInfo")));
}

class AnsiCodePage : public ::testing::Test {
protected:
  void SetUp() override { SetAnsiCodePageOverride(1251); }
  void TearDown() override { SetAnsiCodePageOverride(0); }
};

TEST_F(AnsiCodePage, Cp1251FileRoundTripsByteForByte)
{
  // "Праздники" and a comment in cp1251, as an older Windows version wrote them.
  const QByteArray bytes("; \xCA\xEE\xEC\xEC\xE5\xED\xF2\xE0\xF0\xE8\xE9\r\n"
                         "[DatesInfo]\r\n"
                         "Name=\xCF\xF0\xE0\xE7\xE4\xED\xE8\xEA\xE8\r\n"
                         "Country=\xD3\xEA\xF0\xE0\xBF\xED\xE0\r\n"
                         "\r\n"
                         "[National]\r\n"
                         "01.01=\xCD\xEE\xE2\xE8\xE9 \xF0\xB3\xEA\r\n");
  QTemporaryDir dir;
  const QString in = dir.filePath(QStringLiteral("in.cdt"));
  const QString out = dir.filePath(QStringLiteral("out.cdt"));
  WriteBytes(in, bytes);
  ASSERT_FALSE(IsUtf8File(in, QStringLiteral("DatesInfo")));
  const auto ini = TIniFile::LoadFile(in, TEncoding::Ansi);
  ASSERT_TRUE(ini.has_value());
  EXPECT_EQ(ini->ReadString(u"DatesInfo", u"Name"), QStringLiteral("Праздники"));
  EXPECT_EQ(ini->ReadString(u"DatesInfo", u"Country"), QStringLiteral("Україна"));
  EXPECT_EQ(ini->ReadString(u"National", u"01.01"), QStringLiteral("Новий рік"));
  ASSERT_TRUE(ini->SaveFile(out, TEncoding::Ansi, false));
  EXPECT_EQ(ReadBytes(out), bytes);
}

TEST_F(AnsiCodePage, Utf8RewriteOfAnAnsiFile)
{
  TIniFile ini = TIniFile::FromBytes(QByteArray("[S]\r\nName=\xCF\xF0\xE8\xE2\xB3\xF2\r\n"), TEncoding::Ansi);
  ini.WriteString(u"FileInfo", u"Encoding", QStringLiteral("UTF-8"));
  const QByteArray utf8 = ini.ToBytes(TEncoding::Utf8, true);
  EXPECT_TRUE(IsUtf8Bytes(utf8, QStringLiteral("FileInfo")));
  EXPECT_EQ(TIniFile::FromBytes(utf8, TEncoding::Utf8).ReadString(u"S", u"Name"), QStringLiteral("Привіт"));
}

TEST(CodePage, LocaleTable)
{
  struct Case {
    QLocale::Language language;
    QLocale::Script script;
    QLocale::Territory territory;
    int cp;
  };
  const Case cases[] = {
      {QLocale::Russian, QLocale::AnyScript, QLocale::Russia, 1251},
      {QLocale::Ukrainian, QLocale::AnyScript, QLocale::Ukraine, 1251},
      {QLocale::Belarusian, QLocale::AnyScript, QLocale::Belarus, 1251},
      {QLocale::Bulgarian, QLocale::AnyScript, QLocale::Bulgaria, 1251},
      {QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia, 1251},
      {QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia, 1250},
      {QLocale::Polish, QLocale::AnyScript, QLocale::Poland, 1250},
      {QLocale::Czech, QLocale::AnyScript, QLocale::CzechRepublic, 1250},
      {QLocale::Greek, QLocale::AnyScript, QLocale::Greece, 1253},
      {QLocale::Turkish, QLocale::AnyScript, QLocale::Turkey, 1254},
      {QLocale::Hebrew, QLocale::AnyScript, QLocale::Israel, 1255},
      {QLocale::Arabic, QLocale::AnyScript, QLocale::Egypt, 1256},
      {QLocale::Lithuanian, QLocale::AnyScript, QLocale::Lithuania, 1257},
      {QLocale::English, QLocale::AnyScript, QLocale::UnitedStates, 1252},
      {QLocale::German, QLocale::AnyScript, QLocale::Germany, 1252},
      {QLocale::Japanese, QLocale::AnyScript, QLocale::Japan, 932},
      {QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan, 950},
      {QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China, 936},
  };
  for (const Case& c : cases) {
    const QLocale locale(c.language, c.script, c.territory);
    EXPECT_EQ(AnsiCodePageForLocale(locale), c.cp) << locale.name().toStdString();
    EXPECT_TRUE(IsCodePageSupported(c.cp)) << c.cp;
  }
}

TEST(CodePage, EncodeAndDecode)
{
  EXPECT_EQ(DecodeAnsi("\xE4\xF6\xFC\x80", 1252), QStringLiteral("äöü€"));
  EXPECT_EQ(EncodeAnsi(u"äöü€", 1252), QByteArray("\xE4\xF6\xFC\x80"));
  EXPECT_EQ(DecodeAnsi("\xE1\xE5\xEB", 1253), QStringLiteral("αελ"));
  // A character the code page lacks becomes "?", never a dropped byte.
  EXPECT_EQ(EncodeAnsi(u"a\u4E2Db", 1251), QByteArray("a?b"));
}

} // namespace
} // namespace orv
