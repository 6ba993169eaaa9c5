// Finding language files, naming them and choosing one at start-up.
#include "settings/languagelist.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace orv {
namespace {

const QString kListFolder = QStringLiteral(ORVANTA_TEST_DATA "/language/list");

QString ListFile(const char* name)
{
  return kListFolder + u'/' + QString::fromLatin1(name);
}

TEST(LanguageDisplayName, CombinesTheNamesThatAreGiven)
{
  struct TCase {
    const char* name;
    QString english, native, expected;
  };
  const TCase cases[] = {
      {"both", "Russian", "Русский", "Russian | Русский"},
      {"English only", "Russian", "", "Russian"},
      {"native only", "", "Русский", "Русский"},
      {"neither", "", "", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(LanguageDisplayName(c.english, c.native), c.expected) << c.name;
}

TEST(BuildLanguageList, ListsNamedLngFilesFirstFileKeepingAName)
{
  const TUnicodeStringLanguageInfo list = BuildLanguageList(kListFolder);
  QStringList names;
  for (const auto& [name, info] : list)
    names.append(name);
  // d_neither has no name; f_ is not a ".lng" file; e_duplicate repeats "Alpha".
  const QStringList expected{"Aaa Russian", "Alpha", "Delta", "Gamma | Гамма", "Бета"};
  EXPECT_EQ(names, expected);

  const TLanguageInfo& alpha = list.at("Alpha");
  EXPECT_EQ(alpha.path, ListFile("a_english_only.lng"));
  EXPECT_EQ(alpha.id, 0x0419);
  EXPECT_EQ(alpha.englishName, "Alpha"); // trimmed
  EXPECT_FALSE(alpha.utf8);

  const TLanguageInfo& beta = list.at("Бета");
  EXPECT_EQ(beta.id, 0x0422);                 // blanks around the digits are ignored
  EXPECT_TRUE(beta.utf8);                     // byte-order mark
  EXPECT_TRUE(list.at("Gamma | Гамма").utf8); // "Encoding" declaration
  EXPECT_EQ(list.at("Gamma | Гамма").id, 0);  // "junk"
  EXPECT_EQ(list.at("Delta").id, 0);          // the file must not carry its own "0x"
}

TEST(BuildLanguageList, MissingOrEmptyFolderGivesEmptyList)
{
  EXPECT_TRUE(BuildLanguageList(kListFolder + "/no-such-folder").empty());
  EXPECT_TRUE(BuildLanguageList(QString()).empty());
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  EXPECT_TRUE(BuildLanguageList(empty.path()).empty());
}

TEST(FindLanguage, ByFileAndById)
{
  const TUnicodeStringLanguageInfo list = BuildLanguageList(kListFolder);
  const auto byFile = FindLanguageByFile(list, kListFolder + "/./b_native_only.lng");
  ASSERT_TRUE(byFile);
  EXPECT_EQ(byFile->nativeName, "Бета");
  EXPECT_FALSE(FindLanguageByFile(list, ListFile("e_duplicate.lng"))); // hidden by "Alpha" of a_
  EXPECT_FALSE(FindLanguageByFile(list, QString()));

  const auto byId = FindLanguageById(list, 0x0422);
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->path, ListFile("b_native_only.lng"));
  EXPECT_FALSE(FindLanguageById(list, 0x0407));
  // Files without a usable identifier must not be chosen when the user's is unknown.
  EXPECT_FALSE(FindLanguageById(list, 0));
}

TEST(ChooseStartupLanguage, FirstRunByLocaleLaterBySavedFile)
{
  const TUnicodeStringLanguageInfo list = BuildLanguageList(kListFolder);
  struct TCase {
    const char* name;
    bool firstRun;
    int systemId;
    QString savedFile;
    QString expectedPath; // empty: built-in English
  };
  const TCase cases[] = {
      // Two files say 0x0419: "Aaa Russian" sorts before "Alpha" although its file comes last.
      {"first run, two matches", true, 0x0419, "", ListFile("z_sorts_first.lng")},
      {"first run, one match", true, 0x0422, "", ListFile("b_native_only.lng")},
      {"first run, no match", true, 0x0411, "", ""},
      {"first run, unknown locale", true, 0, "", ""},
      {"first run, no match falls back to the saved file", true, 0x0411, ListFile("c_both.lng"),
       ListFile("c_both.lng")},
      {"later run ignores the locale", false, 0x0419, ListFile("c_both.lng"), ListFile("c_both.lng")},
      {"later run, saved file gone", false, 0x0419, ListFile("gone.lng"), ""},
      {"later run, nothing saved", false, 0x0419, "", ""},
  };
  for (const TCase& c : cases) {
    const auto chosen = ChooseStartupLanguage(list, c.firstRun, c.systemId, c.savedFile);
    EXPECT_EQ(chosen ? chosen->path : QString(), c.expectedPath) << c.name;
  }
}

} // namespace
} // namespace orv
