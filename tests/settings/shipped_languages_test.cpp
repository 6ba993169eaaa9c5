// The language files shipped with the program (data/Language): each one is listed
// under its names, translates every text of the built-in table, keeps every
// placeholder of the English text, and holds no key the program never reads.
#include "settings/language.h"
#include "settings/languagelist.h"
#include "settings/languagetext.h"
#include "settings/texttable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <map>
#include <string>
#include <vector>

namespace orv {
namespace {

const QString kLanguageFolder = QStringLiteral(ORVANTA_SOURCE_DIR "/data/Language");

// What each shipped file must declare and what loading it must give.
struct TShippedLanguage {
  const char* file;
  const char* englishName;
  const char* nativeName;
  int id;
  QStringList months;     // "Year" 0_1 ... 0_12, the names of the month lists
  QString altJanuary;     // "Year" 4_1, the form used inside dates
  QString monday, sunday; // "Year" 1_1 and 1_7
  QString quotes;         // the language's opening and closing quotation marks
  bool notes = false;     // carries every translator note of translator-notes.txt
};

const std::vector<TShippedLanguage>& ShippedLanguages()
{
  static const std::vector<TShippedLanguage> languages{
      {"French.lng",
       "French",
       "Français",
       0x040C,
       {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
        "novembre", "décembre"},
       "janvier",
       "lundi",
       "dimanche",
       "«»",
       true},
      {"German.lng",
       "German",
       "Deutsch",
       0x0407,
       {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
        "November", "Dezember"},
       "Januar",
       "Montag",
       "Sonntag",
       "„“",
       true},
      {"Russian.lng",
       "Russian",
       "Русский",
       0x0419,
       {"январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь",
        "ноябрь", "декабрь"},
       "января",
       "понедельник",
       "воскресенье",
       "«»",
       true},
      {"Spanish.lng",
       "Spanish",
       "Español",
       0x0C0A,
       {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
        "noviembre", "diciembre"},
       "enero",
       "lunes",
       "domingo",
       "«»",
       true},
      {"Ukrainian.lng",
       "Ukrainian",
       "Українська",
       0x0422,
       {"Січень", "Лютий", "Березень", "Квітень", "Травень", "Червень", "Липень", "Серпень", "Вересень",
        "Жовтень", "Листопад", "Грудень"},
       "січня",
       "Понеділок",
       "Неділя",
       "«»",
       true},
      {"Polish.lng",
       "Polish",
       "Polski",
       0x0415,
       {"styczeń", "luty", "marzec", "kwiecień", "maj", "czerwiec", "lipiec", "sierpień", "wrzesień",
        "październik", "listopad", "grudzień"},
       "stycznia",
       "poniedziałek",
       "niedziela",
       "„”",
       true},
      {"Italian.lng",
       "Italian",
       "Italiano",
       0x0410,
       {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
        "ottobre", "novembre", "dicembre"},
       "gennaio",
       "lunedì",
       "domenica",
       "“”",
       true},
      {"Portuguese.lng",
       "Portuguese",
       "Português",
       0x0816,
       {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro",
        "novembro", "dezembro"},
       "janeiro",
       "segunda-feira",
       "domingo",
       "«»",
       true},
  };
  return languages;
}

const TShippedLanguage* FindShipped(const QString& fileName)
{
  for (const TShippedLanguage& language : ShippedLanguages())
    if (fileName == QLatin1String(language.file))
      return &language;
  return nullptr;
}

// The ".lng" files present in the folder, by file name.
std::vector<std::string> ShippedFiles()
{
  std::vector<std::string> files;
  const QStringList names =
      QDir(kLanguageFolder).entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
  for (const QString& name : names)
    files.push_back(name.toStdString());
  return files;
}

// The placeholders of a text and how often each occurs: "%" with the character after
// it ("%0", "%s", "%%", "%N", ...; a lone trailing "%" as itself), the brackets of the
// status-bar groups, and line breaks. A text read with unescaping is decoded first,
// so the escape "\n" of a file and a real line break of a built-in text compare
// equal; in other texts a written "\n" would show as it is and is counted as such.
std::map<QString, int> Placeholders(const QString& text, bool unescape)
{
  const QString s = unescape ? UnescapeText(text) : text;
  std::map<QString, int> tokens;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s.at(i);
    if (c == u'%') {
      tokens[i + 1 < s.size() ? s.sliced(i, 2) : QStringLiteral("%")] += 1;
      ++i;
    } else if (c == u'[' || c == u']') {
      tokens[QString(c)] += 1;
    } else if (c == u'\n') {
      tokens[QStringLiteral("line break")] += 1;
    } else if (c == u'\\' && !unescape) {
      tokens[i + 1 < s.size() ? s.sliced(i, 2) : QStringLiteral("\\")] += 1;
      ++i;
    }
  }
  return tokens;
}

std::string Describe(const std::map<QString, int>& tokens)
{
  std::string out;
  for (const auto& [token, count] : tokens)
    out += "\"" + token.toStdString() + "\"x" + std::to_string(count) + " ";
  return out.empty() ? "(none)" : out;
}

// Keys of "LangFileInfo" that describe the file rather than hold a shown text.
bool IsFileDescriptionKey(const QString& section, const QString& key)
{
  static const QStringList keys{"LangNameEng", "LangName", "LangID", "Encoding"};
  return section.compare(u"LangFileInfo", Qt::CaseInsensitive) == 0 &&
         keys.contains(key, Qt::CaseInsensitive);
}

// One line of translator-notes.txt: "[Section] key: note".
struct TTranslatorNote {
  QString section, key, note;
};

const QString kTranslatorNotes = kLanguageFolder + QStringLiteral("/translator-notes.txt");

// The notes in file order; a line that is neither a note, a "#" comment nor blank is
// reported by `malformed`.
std::vector<TTranslatorNote> ReadTranslatorNotes(QStringList* malformed)
{
  std::vector<TTranslatorNote> notes;
  QFile file(kTranslatorNotes);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return notes;
  static const QRegularExpression pattern(QStringLiteral(R"(^\[(\w+)\] (\w+): (\S.*)$)"));
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    if (line.trimmed().isEmpty() || line.startsWith(u'#'))
      continue;
    const QRegularExpressionMatch match = pattern.match(line);
    if (match.hasMatch())
      notes.push_back({match.captured(1), match.captured(2), match.captured(3)});
    else if (malformed)
      malformed->append(line);
  }
  return notes;
}

// For every entry of a language file that has comment lines right before it, those
// lines, keyed by section and key ("Section/key").
std::map<QString, QStringList> CommentsBeforeKeys(const QString& path)
{
  std::map<QString, QStringList> comments;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return comments;
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF)))
    text.remove(0, 1);
  QString section;
  QStringList pending;
  for (const QString& raw : text.split(QStringLiteral("\r\n"))) {
    const QString line = raw.trimmed();
    if (line.startsWith(u';')) {
      pending.append(line);
    } else if (line.startsWith(u'[') && line.endsWith(u']')) {
      section = line.sliced(1, line.size() - 2);
      pending.clear();
    } else if (const qsizetype eq = line.indexOf(u'='); eq > 0) {
      if (!pending.isEmpty())
        comments[section + u'/' + line.first(eq).trimmed()] = pending;
      pending.clear();
    } else {
      pending.clear();
    }
  }
  return comments;
}

TEST(ShippedLanguageFolder, HoldsEveryShippedLanguageAndNoUnknownFile)
{
  const std::vector<std::string> files = ShippedFiles();
  for (const TShippedLanguage& language : ShippedLanguages())
    EXPECT_TRUE(QFileInfo::exists(kLanguageFolder + u'/' + QLatin1String(language.file))) << language.file;
  for (const std::string& file : files)
    EXPECT_NE(FindShipped(QString::fromStdString(file)), nullptr)
        << file << " has no expectations in this test; add them";
}

class ShippedLanguage : public ::testing::TestWithParam<std::string> {
protected:
  void SetUp() override
  {
    m_fileName = QString::fromStdString(GetParam());
    m_path = kLanguageFolder + u'/' + m_fileName;
    m_expected = FindShipped(m_fileName);
    ASSERT_NE(m_expected, nullptr) << GetParam();
    bool utf8 = false;
    m_file = OpenLanguageFile(m_path, &utf8);
    ASSERT_TRUE(m_file) << GetParam();
    EXPECT_TRUE(utf8);
  }

  QString m_fileName, m_path;
  const TShippedLanguage* m_expected = nullptr;
  std::optional<TIniFile> m_file;
};

TEST_P(ShippedLanguage, IsUtf8WithByteOrderMarkAndCrLfLines)
{
  QFile file(m_path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << "every line ends with CR LF";
  EXPECT_EQ(bytes.count("\r"), bytes.count("\r\n"));
  QStringDecoder decoder(QStringDecoder::Utf8);
  EXPECT_FALSE(QString(decoder(bytes)).isEmpty());
  EXPECT_FALSE(decoder.hasError()) << "valid UTF-8";
  EXPECT_EQ(m_file->ReadString(u"LangFileInfo", u"Encoding").trimmed(), "UTF-8");
}

TEST_P(ShippedLanguage, IsListedUnderItsNamesAndIdentifier)
{
  const TUnicodeStringLanguageInfo list = BuildLanguageList(kLanguageFolder);
  const QString displayName =
      LanguageDisplayName(QLatin1String(m_expected->englishName), QString::fromUtf8(m_expected->nativeName));
  ASSERT_TRUE(list.contains(displayName)) << displayName.toStdString();
  const TLanguageInfo& info = list.at(displayName);
  EXPECT_EQ(info.path, m_path);
  EXPECT_EQ(info.id, m_expected->id);
  EXPECT_TRUE(info.utf8);
  EXPECT_EQ(FindLanguageById(list, m_expected->id), info);
  for (const char* key : {"Author", "Version", "AddInfo"})
    EXPECT_FALSE(m_file->ReadString(u"LangFileInfo", QString::fromLatin1(key)).trimmed().isEmpty()) << key;
}

TEST_P(ShippedLanguage, TranslatesEveryText)
{
  int checked = 0;
  for (const TTextSection& section : TextSections()) {
    const QString name = QString::fromLatin1(section.name);
    for (const TTextDefault& text : section.texts) {
      if (QString::fromUtf8(text.text).isEmpty())
        continue; // shown only when the file gives it
      const QString key = QString::fromLatin1(text.key);
      ++checked;
      EXPECT_TRUE(m_file->ValueExists(name, key)) << section.name << "/" << text.key << " is missing";
      EXPECT_FALSE(m_file->ReadString(name, key).trimmed().isEmpty()) << section.name << "/" << text.key;
    }
  }
  EXPECT_GT(checked, 400);
}

TEST_P(ShippedLanguage, KeepsEveryPlaceholderOfTheEnglishText)
{
  for (const TTextSection& section : TextSections()) {
    const QString name = QString::fromLatin1(section.name);
    for (const TTextDefault& text : section.texts) {
      const QString key = QString::fromLatin1(text.key);
      if (!m_file->ValueExists(name, key))
        continue; // reported by TranslatesEveryText
      const auto expected = Placeholders(QString::fromUtf8(text.text), text.unescape);
      const auto actual = Placeholders(m_file->ReadString(name, key), text.unescape);
      EXPECT_EQ(Describe(actual), Describe(expected)) << section.name << "/" << text.key;
    }
  }
}

// Quoted names ("%s", a folder, a page) use the language's own quotation marks, paired
// within each text; a straight or foreign mark in a text is a slip of typography.
TEST_P(ShippedLanguage, QuotesWithItsOwnQuotationMarks)
{
  if (m_expected->quotes.size() != 2)
    GTEST_SKIP() << "no quotation marks declared for " << m_expected->file;
  const QChar open = m_expected->quotes.at(0), close = m_expected->quotes.at(1);
  static const QString kDoubleQuotes = QStringLiteral("\"\u201C\u201D\u201E\u201F\u00AB\u00BB");
  int quoted = 0;
  for (const TIniFile::TSectionDump& section : m_file->Dump()) {
    for (const TIniFile::TEntry& entry : section.entries) {
      if (IsFileDescriptionKey(section.name, entry.key))
        continue;
      const std::string where = section.name.toStdString() + "/" + entry.key.toStdString();
      int depth = 0;
      for (const QChar c : entry.value) {
        if (open != close && c == open) {
          ++depth;
        } else if (c == close) {
          if (open == close)
            depth = 1 - depth;
          else
            EXPECT_GT(depth--, 0) << where << ": closing mark without an opening one";
        } else {
          EXPECT_FALSE(kDoubleQuotes.contains(c))
              << where << ": foreign quotation mark " << QString(c).toStdString();
        }
      }
      EXPECT_EQ(depth, 0) << where << ": quotation left open";
      quoted += entry.value.count(open);
    }
  }
  // The English texts quote names in more than twenty places; so must a translation.
  EXPECT_GT(quoted, 20);
}

TEST_P(ShippedLanguage, HoldsOnlyKeysTheProgramReadsEachOnce)
{
  for (const QString& section : m_file->SectionNames()) {
    const QStringList keys = m_file->SectionKeys(section);
    for (const QString& key : keys) {
      EXPECT_TRUE(IsFileDescriptionKey(section, key) || FindDefaultText(section, key) != nullptr)
          << section.toStdString() << "/" << key.toStdString() << " is never read";
      EXPECT_EQ(keys.count(key), 1) << section.toStdString() << "/" << key.toStdString() << " is repeated";
    }
  }
  EXPECT_EQ(m_file->SectionNames().removeDuplicates(), 0) << "a section is repeated";
  for (const TIniFile::TSectionDump& section : m_file->Dump())
    EXPECT_TRUE(section.unparsed.empty()) << section.name.toStdString() << " holds a line that is no entry";
}

TEST(TranslatorNotes, NameTextsTheProgramReadsEachOnce)
{
  QStringList malformed;
  const std::vector<TTranslatorNote> notes = ReadTranslatorNotes(&malformed);
  EXPECT_TRUE(malformed.isEmpty()) << malformed.join(u'\n').toStdString();
  EXPECT_GT(notes.size(), 50u);
  QStringList seen;
  for (const TTranslatorNote& note : notes) {
    const QString id = note.section + u'/' + note.key;
    EXPECT_NE(FindDefaultText(note.section, note.key), nullptr) << id.toStdString() << " is never read";
    EXPECT_FALSE(seen.contains(id)) << id.toStdString() << " has two notes";
    seen.append(id);
  }
}

// A file carries each note as the one comment line right before its key, or, while
// its translator has not taken them over yet, no note at all; a comment before a key
// is always that key's note, so no stale note outlives a change of the list.
TEST_P(ShippedLanguage, CarriesTheTranslatorNotesBeforeTheirKeys)
{
  const std::vector<TTranslatorNote> notes = ReadTranslatorNotes(nullptr);
  ASSERT_FALSE(notes.empty());
  std::map<QString, QString> expected;
  for (const TTranslatorNote& note : notes)
    expected[note.section + u'/' + note.key] = QStringLiteral("; ") + note.note;
  const std::map<QString, QStringList> comments = CommentsBeforeKeys(m_path);
  for (const auto& [id, lines] : comments) {
    const auto note = expected.find(id);
    ASSERT_NE(note, expected.end()) << id.toStdString() << " has a comment that is no translator note";
    EXPECT_EQ(lines, QStringList{note->second}) << id.toStdString();
  }
  if (!m_expected->notes && comments.empty())
    return; // not taken over yet
  for (const auto& [id, note] : expected)
    EXPECT_TRUE(comments.contains(id)) << id.toStdString() << " lacks its note: " << note.toStdString();
}

TEST_P(ShippedLanguage, LoadsItsNameLists)
{
  const std::optional<TLanguageInfo> info = ReadLanguageInfo(m_path);
  ASSERT_TRUE(info);
  TLanguage language;
  ASSERT_TRUE(language.LoadLanguage(*info));
  EXPECT_EQ(language.MonthNames(), m_expected->months);
  EXPECT_EQ(language.MonthAltNames().at(0), m_expected->altJanuary);
  EXPECT_EQ(language.WeekdayNames().at(0), m_expected->monday);
  EXPECT_EQ(language.WeekdayNames().at(6), m_expected->sunday);
  EXPECT_EQ(language.MonthShortNames().size(), 12);
  EXPECT_EQ(language.WeekdayShortNames().size(), 7);
  // Every list entry is translated: none keeps its English text.
  const TLanguage english;
  for (int i = 0; i < 7; ++i)
    EXPECT_NE(language.WeekdayShortNames().at(i), english.WeekdayShortNames().at(i)) << i;
  EXPECT_NE(language.Dialogs().cancel, english.Dialogs().cancel);
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguage, ::testing::ValuesIn(ShippedFiles()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           return QFileInfo(QString::fromStdString(param.param)).baseName().toStdString();
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedLanguage);

} // namespace
} // namespace orv
