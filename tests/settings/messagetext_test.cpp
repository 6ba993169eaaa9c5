// Every message is built from the language's template with FormatText, so a
// translation may order and escape its placeholders as its grammar needs.

#include "settings/messagetext.h"

#include "support/testfiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

class MessageTextTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    const QString path = m_dir.Path("Test.lng");
    test::WriteBytes(path, "\xEF\xBB\xBF[LangFileInfo]\r\nLangNameEng=Test\r\nLangName=Test\r\nLangID=409\r\n"
                           "Encoding=UTF-8\r\n[Messages]\r\n"
                           "21=Ordner %1 ist schreibgesch\xC3\xBCtzt; starten Sie %0 neu (100%%)\r\n"
                           "33=Datei \xE2\x80\x9E%s\xE2\x80\x9C nicht lesbar\r\n"
                           "18=Autostart: %0\\n%1\r\n");
    TLanguageInfo info;
    info.path = path;
    ASSERT_TRUE(m_language.LoadLanguage(info));
  }

  test::TTempFolder m_dir;
  TLanguage m_language;
};

TEST_F(MessageTextTest, TranslationsPlaceAndEscapeTheValuesTheirOwnWay)
{
  EXPECT_EQ(
      MessageText(m_language, 21, "Orvanta", "/opt/orvanta"),
      QString::fromUtf8("Ordner /opt/orvanta ist schreibgesch\xC3\xBCtzt; starten Sie Orvanta neu (100%)"));
  const TLanguage builtIn;
  EXPECT_TRUE(MessageText(builtIn, 21, "Orvanta", "/opt/orvanta")
                  .endsWith("run Orvanta as administrator\nor give to the current user the appropriate "
                            "permissions for the installation folder /opt/orvanta."));
}

TEST_F(MessageTextTest, SettingsMessagesUseTheLanguageWhenThereIsOne)
{
  const TSettingsMessage message{"Messages", "18", "Could not write %0 (%1)", {"entry", "denied"}};
  EXPECT_EQ(MessageText(&m_language, message), "Autostart: entry\ndenied");
  EXPECT_EQ(MessageText(nullptr, message), "Could not write entry (denied)");
}

TEST_F(MessageTextTest, TheCataloguesUnreadableFileMessageIsTranslatedButNotFoundStaysEnglish)
{
  const TDatesMessage unreadable{TDatesMessageCode::CannotAccessFile, "/d/a.cdt",
                                 "Could not access to the file"};
  EXPECT_EQ(MessageText(&m_language, unreadable),
            QString::fromUtf8("Datei \xE2\x80\x9E/d/a.cdt\xE2\x80\x9C nicht lesbar"));
  EXPECT_EQ(MessageText(nullptr, unreadable), "Could not access to the file");
  const TDatesMessage gone{TDatesMessageCode::FileNotFound, "/d/b.cdt", "File \"/d/b.cdt\" not found."};
  EXPECT_EQ(MessageText(&m_language, gone), "File \"/d/b.cdt\" not found.");
}

} // namespace
} // namespace orv
