// Which help page a topic opens: the language's own page, the Russian one for the
// languages that fall back to it, else the English one; and the shipped English
// help holding every page the program opens.

#include "settings/helppage.h"

#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

TLanguageInfo Language(const char* englishName, int id)
{
  return TLanguageInfo{.id = id, .englishName = QString::fromLatin1(englishName)};
}

class HelpPageTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(m_tmp.isValid()); }

  [[nodiscard]] QString Folder() const { return m_tmp.path() + QStringLiteral("/Help/"); }
  /// A page "Help/<relative>" that exists.
  void Put(const char* relative)
  {
    const QString path = Folder() + QLatin1String(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    test::WriteBytes(path, "<html></html>");
  }
  /// The page chosen, relative to the help folder.
  [[nodiscard]] QString Chosen(const std::optional<TLanguageInfo>& language, const char* topic) const
  {
    return QDir(Folder()).relativeFilePath(HelpPagePath(Folder(), language, QString::fromLatin1(topic)));
  }

  QTemporaryDir m_tmp;
};

TEST_F(HelpPageTest, TheLanguagesOwnPageThenRussianForTheListedLanguagesThenEnglish)
{
  Put("English/DialogGoToYear.htm");
  Put("English/OVAbout.htm");
  Put("German/DialogGoToYear.htm");
  Put("Ukrainian/DialogGoToYear.htm");
  Put("Russian/DialogGoToYear.htm");
  Put("Russian/OVAbout.htm");
  struct TCase {
    const char* name;
    std::optional<TLanguageInfo> language;
    const char* topic;
    const char* expected;
  };
  const TCase cases[] = {
      {"built-in English, empty topic: the start page", std::nullopt, "", "English/OVAbout.htm"},
      {"built-in English", std::nullopt, "DialogGoToYear.htm", "English/DialogGoToYear.htm"},
      {"a language with its own page", Language("German", 0x407), "DialogGoToYear.htm",
       "German/DialogGoToYear.htm"},
      {"a language without its page, not a Russian fallback", Language("German", 0x407), "OVAbout.htm",
       "English/OVAbout.htm"},
      {"no folder of the language at all", Language("Polish", 0x415), "DialogGoToYear.htm",
       "English/DialogGoToYear.htm"},
      {"Ukrainian with its own page", Language("Ukrainian", 0x422), "DialogGoToYear.htm",
       "Ukrainian/DialogGoToYear.htm"},
      {"Ukrainian without its page: Russian", Language("Ukrainian", 0x422), "", "Russian/OVAbout.htm"},
      {"Belarusian: Russian", Language("Belarusian", 0x423), "DialogGoToYear.htm",
       "Russian/DialogGoToYear.htm"},
      {"Russian of Moldova (sub-language 2): Russian", Language("Moldavian", 0x819), "OVAbout.htm",
       "Russian/OVAbout.htm"},
      {"Uzbek in Cyrillic: Russian", Language("Uzbek", 0x843), "OVAbout.htm", "Russian/OVAbout.htm"},
      {"the primary language alone is another identifier", Language("Russian?", 0x19), "OVAbout.htm",
       "English/OVAbout.htm"},
      {"Russian of another country is not listed", Language("Russian (other)", 0x1419), "OVAbout.htm",
       "English/OVAbout.htm"},
      {"Russian fallback without the Russian page: English", Language("Kazakh", 0x43F),
       "InterfaceStatusBar.htm", "English/InterfaceStatusBar.htm"},
      {"a name leading out of the help folder is not used", Language("../German", 0x407),
       "DialogGoToYear.htm", "English/DialogGoToYear.htm"},
      {"a name that is a path is not used", Language("x/../German", 0x407), "DialogGoToYear.htm",
       "English/DialogGoToYear.htm"},
      {"an empty name: English", Language("", 0x407), "DialogGoToYear.htm", "English/DialogGoToYear.htm"},
      {"blanks around the name", Language("  German ", 0x407), "DialogGoToYear.htm",
       "German/DialogGoToYear.htm"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Chosen(c.language, c.topic), QString::fromLatin1(c.expected)) << c.name;
}

TEST_F(HelpPageTest, AFolderNamedAsThePageIsNoPage)
{
  ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("German/OVAbout.htm")));
  EXPECT_EQ(Chosen(Language("German", 0x407), ""), QStringLiteral("English/OVAbout.htm"));
}

TEST(HelpPageFallback, TheRussianFallbackTakesWholeIdentifiers)
{
  const std::pair<int, bool> cases[] = {
      {0x419, true}, {0x422, true},  {0x423, true},  {0x818, true},  {0x82C, true},
      {0x443, true}, {0x409, false}, {0x407, false}, {0x415, false}, {0x0, false},
      {0x19, false}, {0x22, false},  {0xC19, false}, {0x2C, false},  {-0x419, false},
  };
  for (const auto& [id, expected] : cases)
    EXPECT_EQ(FallsBackToRussianHelp(id), expected) << std::hex << id;
}

// Every page the program opens is shipped in English, the last fallback.
TEST(ShippedHelp, EveryPageTheProgramOpensExistsInEnglish)
{
  const QDir english(QStringLiteral(ORVANTA_SOURCE_DIR "/data/Help/English"));
  std::vector<std::u16string_view> pages = {kHelpStartPage, kHelpCalendar,   kHelpDatesList,
                                            kHelpYearPanel, kHelpStatusBar,  kHelpSettingsPanel,
                                            kHelpGoToYear,  kHelpSelectRange};
  pages.insert(pages.end(), kHelpSettingsPages.begin(), kHelpSettingsPages.end());
  for (const std::u16string_view page : pages)
    EXPECT_TRUE(QFileInfo(english.filePath(HelpTopic(page))).isFile()) << HelpTopic(page).toStdString();
}

} // namespace
} // namespace orv
