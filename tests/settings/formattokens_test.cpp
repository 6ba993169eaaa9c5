// The format dialogs' token lists and defaults, read from the interface texts: every
// button has a description, the without-year tokens are those needing a year, and
// the weekday template's refusal names the edit and both weekday tokens.

#include "settings/formattokens.h"
#include "settings/language.h"

#include <QSet>

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(FormatTokensTest, EveryTokenHasItsOwnDescriptionWithinItsList)
{
  const TLanguage english;
  const auto check = [&](std::span<const TFormatToken> tokens, const char* list) {
    QSet<QString> captions;
    QSet<QString> hints;
    for (const TFormatToken& t : tokens) {
      const QString hint = TokenHint(english, t);
      EXPECT_FALSE(hint.isEmpty()) << list << " " << t.token.toString().toStdString();
      captions.insert(t.token.toString());
      hints.insert(hint);
    }
    EXPECT_EQ(captions.size(), static_cast<qsizetype>(tokens.size())) << list << ": a token twice";
    EXPECT_EQ(hints.size(), static_cast<qsizetype>(tokens.size())) << list << ": two tokens described alike";
  };
  check(DateFormatTokens(), "date");
  check(PeriodicalFormatTokens(), "periodical");
  check(CelebrationFormatTokens(), "celebration");
  for (const TFormatTokenGroup& group : StatusBarTokenGroups())
    check(group.tokens, "status bar");
  EXPECT_EQ(DateFormatTokens().size(), 13U);
}

TEST(FormatTokensTest, TheStatusBarOffersEveryTokenOfItsTemplateLanguage)
{
  QString letters;
  for (const TFormatTokenGroup& group : StatusBarTokenGroups())
    for (const TFormatToken& t : group.tokens)
      letters += t.token.mid(1);
  // The tokens of the status-bar template: the range, the day counts, the event counts.
  for (const QChar c : QStringLiteral("BECFfXZprosnaPROSNA"))
    EXPECT_TRUE(letters.contains(c)) << "%" << QString(c).toStdString();
  EXPECT_EQ(letters.size(), 19);
}

TEST(FormatTokensTest, DefaultsComeFromTheLanguageExceptTheFixedRegionalOnes)
{
  const TLanguage english;
  EXPECT_EQ(DefaultDateTemplate(english, TDateTemplate::Common), QStringLiteral("%r"));
  EXPECT_EQ(DefaultDateTemplate(english, TDateTemplate::EventsList), QStringLiteral("%r"));
  EXPECT_EQ(DefaultDateTemplate(english, TDateTemplate::Short), QStringLiteral("%D.%M"));
  EXPECT_EQ(DefaultDateTemplate(english, TDateTemplate::WithDayOfWeek), QStringLiteral("%r, %W"));
  EXPECT_EQ(DefaultPeriodicalTemplate(english, TPeriodicalTemplate::Common),
            QStringLiteral("%N. Day number %X"));
  EXPECT_EQ(DefaultPeriodicalTemplate(english, TPeriodicalTemplate::Reverse),
            QStringLiteral("%N. %X days left"));
  EXPECT_EQ(DefaultPeriodicalTemplate(english, TPeriodicalTemplate::First),
            QStringLiteral("%N. First day from %D"));
  EXPECT_EQ(DefaultPeriodicalTemplate(english, TPeriodicalTemplate::Last),
            QStringLiteral("%N. Last day from %D"));
}

TEST(FormatTokensTest, AWeekdayTemplateWithoutAWeekdayTokenIsRefusedNamingTheEdit)
{
  const TLanguage english;
  const QString label = QStringLiteral("Day of the week comprising format");
  const auto refusal = WeekdayTemplateRefusal(english, label, u"%D.%M.%Y");
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(*refusal, QStringLiteral("Day of the week comprising format must contain at least one of the "
                                     "special characters: %W, %w ."));
  EXPECT_TRUE(WeekdayTemplateRefusal(english, label, u"%%W %D").has_value()) << "%%W is no weekday";
  EXPECT_FALSE(WeekdayTemplateRefusal(english, label, u"%w %D").has_value());
  EXPECT_FALSE(WeekdayTemplateRefusal(english, label, u"%r, %W").has_value());
}

TEST(FormatTokensTest, TheWithoutYearTemplateKeepsOnlyDayAndMonthNumbers)
{
  // What the button list calls kept must be what the date writer keeps: a token
  // the without-year writing drops leaves no trace in its result.
  TDisplayTextSettings texts;
  texts.locale = QLocale::c();
  const TDateTime date = EncodeDate(2016, 3, 5);
  for (const TFormatToken& t : DateFormatTokens()) {
    const bool kept = !FormatDateText(texts, t.token, date, true).isEmpty();
    EXPECT_EQ(kDayMonthTokenLetters.contains(t.token.back()), kept) << t.token.toString().toStdString();
  }
}

} // namespace
} // namespace orv
