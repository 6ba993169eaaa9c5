// A country's set in its own language and its translations ("X.cdt" and
// "X (English).cdt", "X (French).cdt" ...) must hold the same rules: a holiday
// added or moved in one file and forgotten in the other shows different dates to
// users of different languages.

#include "platform/inifile.h"
#include "support/shippedsets.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::kShippedDatesFolder;

QSet<QString> KeysOf(const TIniFile& ini, const QString& section)
{
  QSet<QString> keys;
  for (const QString& key : ini.SectionKeys(section))
    keys.insert(key.trimmed());
  return keys;
}

/// (own-language file, translation file) for every common set that has one.
std::vector<std::pair<QString, QString>> TranslatedPairs()
{
  static const QRegularExpression translation(QStringLiteral("^(.+) \\(([^()]+)\\)\\.cdt$"));
  const QStringList files = test::ShippedSetFiles();
  std::vector<std::pair<QString, QString>> pairs;
  for (const QString& file : files) {
    const QRegularExpressionMatch m = translation.match(file);
    if (m.hasMatch() && files.contains(m.captured(1) + QStringLiteral(".cdt")))
      pairs.emplace_back(m.captured(1) + QStringLiteral(".cdt"), file);
  }
  return pairs;
}

TEST(SetTranslations, PairsAreFoundByFileName)
{
  const auto pairs = TranslatedPairs();
  // Two that ship for certain: a country translated into English and one into French.
  EXPECT_NE(std::find(pairs.begin(), pairs.end(),
                      std::pair{QStringLiteral("Germany.cdt"), QStringLiteral("Germany (English).cdt")}),
            pairs.end());
  EXPECT_NE(std::find(pairs.begin(), pairs.end(),
                      std::pair{QStringLiteral("Canada.cdt"), QStringLiteral("Canada (French).cdt")}),
            pairs.end());
}

TEST(SetTranslations, HoldTheSameKeysAsTheOwnLanguageSet)
{
  for (const auto& [own, translated] : TranslatedPairs()) {
    SCOPED_TRACE(translated.toStdString());
    const auto a = TIniFile::LoadFile(kShippedDatesFolder + u'/' + own, TEncoding::Utf8);
    const auto b = TIniFile::LoadFile(kShippedDatesFolder + u'/' + translated, TEncoding::Utf8);
    ASSERT_TRUE(a && b);
    for (const QString& section :
         {QStringLiteral("National"), QStringLiteral("Religious"), QStringLiteral("Other")}) {
      const QSet<QString> ka = KeysOf(*a, section), kb = KeysOf(*b, section);
      EXPECT_FALSE(ka.isEmpty()) << section.toStdString();
      for (const QString& key : ka)
        EXPECT_TRUE(kb.contains(key))
            << "[" << section.toStdString() << "] " << key.toStdString() << " only in " << own.toStdString();
      for (const QString& key : kb)
        EXPECT_FALSE(!ka.contains(key)) << "[" << section.toStdString() << "] " << key.toStdString()
                                        << " only in " << translated.toStdString();
    }
  }
}

} // namespace
} // namespace orv
