// Loading language files into TLanguage: partial files, encodings, failures, the
// composed lists, and that a language file is never written.
#include "platform/codepage.h"
#include "settings/language.h"
#include "settings/languagelist.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace orv {
namespace {

const QString kCp1251File = QStringLiteral(ORVANTA_TEST_DATA "/language/partial_cp1251.lng");
const QString kUtf8File = QStringLiteral(ORVANTA_TEST_DATA "/language/encoding_utf8.lng");

class LanguageLoad : public ::testing::Test {
protected:
  void SetUp() override { SetAnsiCodePageOverride(1251); }
  void TearDown() override { SetAnsiCodePageOverride(0); }

  static TLanguageInfo Info(const QString& path)
  {
    const std::optional<TLanguageInfo> info = ReadLanguageInfo(path);
    EXPECT_TRUE(info) << path.toStdString();
    return info.value_or(TLanguageInfo{});
  }
};

TEST_F(LanguageLoad, BuiltInEnglishWithoutFile)
{
  TLanguage language;
  EXPECT_TRUE(language.IsDefaultLanguage());
  EXPECT_EQ(language.MonthNames().size(), 12);
  EXPECT_EQ(language.MonthNames().at(11), "December");
  EXPECT_EQ(language.MonthAltNames().at(0), "January");
  EXPECT_EQ(language.WeekdayShortNames().at(6), "Sun");
  EXPECT_EQ(language.UnitWord(TLanguage::TUnitWord::Today), "Today");
  // Escapes in built-in texts decode as in a file's.
  EXPECT_EQ(language.Message(0),
            "Program running from read-only media.\nThis action will not be saved! Continue?");
  EXPECT_FALSE(language.Message(2).contains(u'\n'));
  EXPECT_EQ(language.MoveWeekendDayForm().pressToApply, "Press the button OK to apply");
  EXPECT_EQ(language.EditEvent().recurringEnd, language.EditEvent().periodicalEnd + " (inclusive)");
  EXPECT_EQ(language.PopupItemText(u"13"), "Add note\tAlt+DblClick");
  EXPECT_EQ(language.PopupItemText(u"2"), "Status bar");
  EXPECT_EQ(language.FieldLabel(u"Options", u"0_1_0"), "Country :");
}

TEST_F(LanguageLoad, PartialCp1251FileFallsBackToEnglishPerKey)
{
  TLanguage language;
  const TLanguageInfo info = Info(kCp1251File);
  EXPECT_FALSE(info.utf8);
  EXPECT_EQ(info.nativeName, "Русский");
  ASSERT_TRUE(language.LoadLanguage(info));
  EXPECT_FALSE(language.IsDefaultLanguage());
  ASSERT_TRUE(language.Language());
  EXPECT_EQ(language.Language()->path, kCp1251File);

  EXPECT_EQ(language.MonthNames().at(0), "Январь");
  EXPECT_EQ(language.MonthNames().at(1), "February"); // missing key
  EXPECT_EQ(language.WeekdayNames().at(0), "Понедельник");
  EXPECT_EQ(language.KindNames().at(1), "Государственные праздники");
  EXPECT_EQ(language.KindNames().at(2), "Religious holidays");
  EXPECT_EQ(language.Message(0), "Программа на диске только для чтения.\nПродолжить?");
  EXPECT_EQ(language.Message(33), "Нет доступа к файлу «%0».");
  EXPECT_EQ(language.Message(27), "End date must be later than start date.");
  // Composed texts use the file's words.
  EXPECT_EQ(language.MoveWeekendDayForm().pressToApply, "Нажмите кнопку ОК");
  EXPECT_EQ(language.SchemeElementNames().at(15), "Государственные праздники [Календарь]");
  EXPECT_EQ(language.SchemeElementNames().at(19), "Religious holidays [Календарь]");
  EXPECT_EQ(language.ReadText(u"LangFileInfo", u"Author", {}, false), "Тест");
}

TEST_F(LanguageLoad, Utf8FileDeclaredByEncoding)
{
  TLanguage language;
  const TLanguageInfo info = Info(kUtf8File);
  EXPECT_TRUE(info.utf8);
  ASSERT_TRUE(language.LoadLanguage(info));
  EXPECT_EQ(language.WeekdayNames().at(0), "Понеділок");
  EXPECT_EQ(language.WeekdayNames().at(1), "Tuesday");
}

TEST_F(LanguageLoad, PageListMarksTranslatedLanguagePage)
{
  TLanguage language;
  const QStringList english = language.PageList();
  ASSERT_EQ(english.size(), 12);
  EXPECT_EQ(english.at(0), "View");
  EXPECT_EQ(english.at(1), "  Calendar");
  EXPECT_EQ(english.at(7), "Dates sets");
  EXPECT_EQ(english.at(11), "  Language");

  ASSERT_TRUE(language.LoadLanguage(Info(kCp1251File)));
  EXPECT_EQ(language.PageList().at(11), "  Язык (Language)");
  // A file that keeps the English word gets no suffix.
  ASSERT_TRUE(language.LoadLanguage(Info(kUtf8File)));
  EXPECT_EQ(language.PageList().at(11), "  Language");
}

TEST_F(LanguageLoad, ComposedListsHaveTheirFixedShape)
{
  TLanguage language;
  const QStringList elements = language.SchemeElementNames();
  ASSERT_EQ(elements.size(), 41);
  EXPECT_EQ(elements.at(0), "Year panel");
  EXPECT_EQ(elements.at(2), "Days of the week [Weekdays]");
  EXPECT_EQ(elements.at(3), "Days of the week [Weekends]");
  EXPECT_EQ(elements.at(8), "Dates list");
  EXPECT_EQ(elements.at(9), "Current date [Date]");
  EXPECT_EQ(elements.at(15), "Public holidays [Calendar]");
  EXPECT_EQ(elements.at(40), "Plugins [Tooltip]");

  const QStringList types = language.DateTypeNames();
  ASSERT_EQ(types.size(), 14);
  EXPECT_EQ(types.at(6), "Recurring from specific day of the month");
  EXPECT_EQ(types.at(7), "Periodical");
  EXPECT_EQ(types.at(13), "Movable on specific day of the month");
  EXPECT_EQ(language.KindNames().size(), 8);
  EXPECT_EQ(language.DinamicStrings().applications, "Applications");
}

TEST_F(LanguageLoad, UnreadableFileIsReportedAndEnglishUsed)
{
  TLanguage language;
  ASSERT_TRUE(language.LoadLanguage(Info(kCp1251File)));
  QStringList reports;
  language.SetErrorHandler([&](const QString& message) { reports.append(message); });
  TLanguageInfo gone = Info(kCp1251File);
  gone.path = QStringLiteral(ORVANTA_TEST_DATA "/language/no-such-file.lng");

  EXPECT_FALSE(language.LoadLanguage(gone));
  EXPECT_TRUE(language.IsDefaultLanguage());
  EXPECT_FALSE(language.Language());
  ASSERT_EQ(reports.size(), 1);
  // The built-in message, not the previous file's translation of it.
  EXPECT_EQ(reports.at(0), "Could not access to the file “" + gone.path + "”.");
  EXPECT_EQ(language.MonthNames().at(0), "January");
  EXPECT_EQ(language.PageList().at(11), "  Language");
}

TEST_F(LanguageLoad, LanguageHookSeesTheLanguageBeforeTexts)
{
  TLanguage language;
  std::vector<QString> seen;
  language.SetLanguageHook([&](const TLanguageInfo* info) { seen.push_back(info ? info->path : "English"); });
  language.LoadLanguage(Info(kUtf8File));
  language.LoadLanguage(std::nullopt);
  EXPECT_EQ(seen, (std::vector<QString>{kUtf8File, "English"}));
  EXPECT_TRUE(language.IsDefaultLanguage());
  EXPECT_EQ(language.WeekdayNames().at(0), "Monday");
}

TEST_F(LanguageLoad, NeverWritesTheFile)
{
  const auto snapshot = [](const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return std::make_pair(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256),
                          QFileInfo(path).lastModified());
  };
  const auto before = snapshot(kCp1251File);
  const auto beforeUtf8 = snapshot(kUtf8File);
  {
    TLanguage language;
    language.LoadLanguage(Info(kCp1251File));
    language.LoadLanguage(Info(kUtf8File));
    (void)BuildLanguageList(QStringLiteral(ORVANTA_TEST_DATA "/language"));
  }
  EXPECT_EQ(snapshot(kCp1251File), before);
  EXPECT_EQ(snapshot(kUtf8File), beforeUtf8);
}

} // namespace
} // namespace orv
