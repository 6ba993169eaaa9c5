/*
 * Tests for the display-text formatters. FormatDateText expands %-tokens of a date template, using
 * the settings' language names or, when asked, the locale's names and date formats.
 * CelebrationFormatText picks a numbered anniversary format. AnniversaryText expands %N, %Y and %A
 * in the format it finds. PeriodicalText picks the first, common, reverse or last template for a
 * day of a period. Each test starts from EnglishSettings, changes only the fields under test, and
 * compares the result as UTF-8 text.
 */
#include "engine/displaytexts.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

// Converting to std::string lets gtest compare against the UTF-8 literals below and print both
// sides readably when a case fails.
std::string S(const QString& text)
{
  return text.toStdString();
}

// Fixed locales keep the expected strings independent of the machine's locale. de_DE is used where
// its formats and names visibly differ from the English language names.
const QLocale kEnUs(QLocale::English, QLocale::UnitedStates);
const QLocale kDeDe(QLocale::German, QLocale::Germany);

// English names (the built-in ones), a fixed locale, and the built-in templates.
TDisplayTextSettings EnglishSettings(const QLocale& locale = kEnUs)
{
  // Only the locale is set; every other field keeps its default. The expectations below show those
  // defaults give English names and built-in templates such as "%D.%M" for Short.
  TDisplayTextSettings settings;
  settings.locale = locale;
  return settings;
}

// Language names that differ from the locale's, so the tests see where a name came from.
TDisplayTextSettings RussianNamesSettings()
{
  TDisplayTextSettings settings = EnglishSettings();
  // Name arrays are zero-based: index 2 is March and weekday index 5 is Saturday, counting Monday
  // as 0, as the "Monday is the first name" case confirms.
  settings.names.monthFull[2] = QStringLiteral("Март");
  settings.names.monthShort[2] = QStringLiteral("Мар");
  settings.names.monthAlternative[2] = QStringLiteral("марта");
  settings.names.weekdayFull[5] = QStringLiteral("Суббота");
  settings.names.weekdayShort[5] = QStringLiteral("Сб");
  return settings;
}

// A Saturday whose day and month are single digits, so the padded tokens (%D, %M) and unpadded
// ones (%d, %m) give different text.
const TDateTime kSat5Mar2016 = EncodeDate(2016, 3, 5);

// ---------------------------------------------------------------- FormatDateText

struct DateCase {
  const char* name;
  const char* tmpl;
  TDateTime date;
  // When true, only %D, %d, %M, %m and %% are expanded; other tokens expand to nothing, but the
  // literal text around them stays.
  bool dayMonthOnly;
  const char* expected;
};

TEST(FormatDateText, EveryTokenWithTheLanguageNames)
{
  const TDateTime nov7th2009 = EncodeDate(2009, 11, 7);
  // An unknown letter or a non-letter after % yields nothing, and a trailing % is dropped. A
  // template of blanks only gives an empty result, while blanks next to tokens survive, e.g.
  // "05.03.   ". Dates outside kMinSerial..kMaxSerial give empty text.
  const DateCase cases[] = {
      {"two-digit day and month", "%D.%M", kSat5Mar2016, false, "05.03"},
      {"day and month only keep D and M", "%D.%M", kSat5Mar2016, true, "05.03"},
      {"day and month without leading zero", "%d/%m", kSat5Mar2016, false, "5/3"},
      {"two-digit values that need no zero", "%D %d %M %m", EncodeDate(2016, 11, 27), false, "27 27 11 11"},
      {"full, abbreviated and alternative month", "%L|%l|%a", nov7th2009, false, "November|Nov|November"},
      {"full and abbreviated weekday", "%W|%w", kSat5Mar2016, false, "Saturday|Sat"},
      {"Sunday is the seventh name", "%W", EncodeDate(2016, 3, 6), false, "Sunday"},
      {"Monday is the first name", "%w", EncodeDate(2016, 3, 7), false, "Mon"},
      {"four- and two-digit year", "%Y|%y", nov7th2009, false, "2009|09"},
      {"years below 1000 are padded", "%Y|%y", EncodeDate(5, 1, 2), false, "0005|05"},
      {"year 9999", "%d.%m.%Y", EncodeDate(9999, 12, 31), false, "31.12.9999"},
      {"29 February of a leap year", "%D.%M.%Y", EncodeDate(2016, 2, 29), false, "29.02.2016"},
      {"letters outside tokens are literal", "Day %d of %L", kSat5Mar2016, false, "Day 5 of March"},
      {"double quotation mark between tokens", "%D\"%M", kSat5Mar2016, false, "05\"03"},
      {"quotation marks around a token", "\"%Y\" 'y'", kSat5Mar2016, false, "\"2016\" 'y'"},
      {"percent sign", "%d%% of %m", kSat5Mar2016, false, "5% of 3"},
      {"percent at the end is dropped", "%D.%M%", kSat5Mar2016, false, "05.03"},
      {"unknown token vanishes, blanks stay", "%D %Q %M", kSat5Mar2016, false, "05  03"},
      {"day-and-month-only drops other tokens", "%D.%M.%Y %W %L %r", kSat5Mar2016, true, "05.03.   "},
      {"day-and-month-only keeps the percent sign", "%d%%%m", kSat5Mar2016, true, "5%3"},
      {"tokens are case-sensitive letters only", "%1%x%-", kSat5Mar2016, false, ""},
      {"empty template", "", kSat5Mar2016, false, ""},
      {"blank template", "   ", kSat5Mar2016, false, ""},
      {"template of literal text only", "today", kSat5Mar2016, false, "today"},
      {"date before year 1", "%D.%M.%Y", kMinSerial - 1, false, ""},
      {"date after year 9999", "%D.%M.%Y", kMaxSerial + 1, false, ""},
  };
  const TDisplayTextSettings settings = EnglishSettings();
  for (const DateCase& c : cases)
    EXPECT_EQ(S(FormatDateText(settings, QString::fromUtf8(c.tmpl), c.date, c.dayMonthOnly)), c.expected)
        << c.name;
}

TEST(FormatDateText, LanguageNamesAreInsertedAsTheyAre)
{
  // Only the March and Saturday entries are replaced, and the test date is Saturday 5 March, so
  // every name token must come from the replaced entries.
  const TDisplayTextSettings settings = RussianNamesSettings();
  const DateCase cases[] = {
      {"language month names", "%L|%l|%a", kSat5Mar2016, false, "Март|Мар|марта"},
      {"declined month in a date", "%d %a %Y", kSat5Mar2016, false, "5 марта 2016"},
      {"language weekday names", "%W, %w", kSat5Mar2016, false, "Суббота, Сб"},
  };
  for (const DateCase& c : cases)
    EXPECT_EQ(S(FormatDateText(settings, QString::fromUtf8(c.tmpl), c.date, c.dayMonthOnly)), c.expected)
        << c.name;
}

struct LocaleCase {
  const char* name;
  QLocale locale;
  // When set, month or weekday names come from the locale instead of settings.names; %a is never
  // affected and stays the language's alternative name.
  bool regionMonth, regionWeekDay;
  const char* tmpl;
  const char* expected;
};

TEST(FormatDateText, LocaleDateFormatsAndRegionalNames)
{
  // Expected values: the CLDR date formats Qt ships, en_US "M/d/yy" and
  // "dddd, MMMM d, yyyy", de_DE "dd.MM.yy" and "dddd, d. MMMM yyyy".
  const LocaleCase cases[] = {
      {"en_US short date", kEnUs, false, false, "%r", "3/5/16"},
      {"en_US long date", kEnUs, false, false, "%R", "Saturday, March 5, 2016"},
      {"de_DE short date", kDeDe, false, false, "%r", "05.03.16"},
      {"de_DE long date", kDeDe, false, false, "%R", "Samstag, 5. März 2016"},
      {"the default day-of-week template", kDeDe, false, false, "%r, %W", "05.03.16, Saturday"},
      {"region switches off: language names", kDeDe, false, false, "%L %l %W %w", "March Mar Saturday Sat"},
      {"regional month names", kDeDe, true, false, "%L %l %W", "März Mär Saturday"},
      {"regional weekday names", kDeDe, false, true, "%L %W %w", "March Samstag Sa"},
      {"the alternative name is always the language's", kDeDe, true, true, "%a", "March"},
  };
  for (const LocaleCase& c : cases) {
    // Each case gets fresh settings with its own locale, so the region flags of one case never
    // carry into the next.
    TDisplayTextSettings settings = EnglishSettings(c.locale);
    settings.useRegionMonth = c.regionMonth;
    settings.useRegionWeekDay = c.regionWeekDay;
    EXPECT_EQ(S(FormatDateText(settings, QString::fromUtf8(c.tmpl), kSat5Mar2016)), c.expected) << c.name;
  }
  // Locale formats are dropped from day-and-month dates.
  EXPECT_EQ(S(FormatDateText(EnglishSettings(kDeDe), u"%R %r", kSat5Mar2016, true)), " ");
}

TEST(FormatDateText, ByTemplateSetting)
{
  // Under de_DE the built-in Common, EventsList and WithDayOfWeek templates start with the
  // locale's short date, "05.03.16".
  TDisplayTextSettings settings = EnglishSettings(kDeDe);
  // The built-in templates.
  EXPECT_EQ(S(FormatDateText(settings, TDateTemplate::Common, kSat5Mar2016)), "05.03.16");
  EXPECT_EQ(S(FormatDateText(settings, TDateTemplate::EventsList, kSat5Mar2016)), "05.03.16");
  EXPECT_EQ(S(FormatDateText(settings, TDateTemplate::Short, kSat5Mar2016)), "05.03");
  EXPECT_EQ(S(FormatDateText(settings, TDateTemplate::WithDayOfWeek, kSat5Mar2016)), "05.03.16, Saturday");

  // Custom templates replace the built-in one for each TDateTemplate value.
  settings.dateCommon = QStringLiteral("%Y-%M-%D");
  settings.dateEventsList = QStringLiteral("%d %L");
  settings.dateShort = QStringLiteral("%d %L %Y"); // only day and month letters count here
  settings.dateWithDayOfWeek = QStringLiteral("%w %d.%m.");
  EXPECT_EQ(S(FormatDateText(settings, TDateTemplate::Common, kSat5Mar2016)), "2016-03-05");
  EXPECT_EQ(S(FormatDateText(settings, TDateTemplate::EventsList, kSat5Mar2016)), "5 March");
  // Short is formatted as day-and-month only, so %L and %Y vanish and leave their two separating
  // blanks: "5" followed by two spaces.
  EXPECT_EQ(S(FormatDateText(settings, TDateTemplate::Short, kSat5Mar2016)), "5  ");
  EXPECT_EQ(S(FormatDateText(settings, TDateTemplate::WithDayOfWeek, kSat5Mar2016)), "Sat 5.3.");
}

// ---------------------------------------------------------------- CelebrationFormatText

TCelebrationFormats Formats(bool local, std::initializer_list<TCelebrationFormat_> formats)
{
  // local marks a set's own formats; AnniversaryText treats such a set differently from the global
  // formats.
  return TCelebrationFormats{.local = local, .formats = formats};
}

TEST(CelebrationFormatText, LookupDefaultAndLabels)
{
  const TDisplayTextSettings settings = EnglishSettings();
  // Number 1 appears twice, so the lookup must take the later entry. The found text is returned
  // unexpanded, placeholders included.
  const TCelebrationFormats formats = Formats(
      false, {{1, QStringLiteral("%N (%A)")}, {2, QStringLiteral("two")}, {1, QStringLiteral("%N: %A")}});
  struct Case {
    const char* name;
    int number;
    bool withNumber, withDefaultLabel;
    const char* expected;
  };
  // Number 0 and an unknown number both give the default text. withNumber prefixes "[n] "; the " -
  // Default" label is added only when the default was used.
  const Case cases[] = {
      {"found: the last entry with the number wins", 1, false, false, "%N: %A"},
      {"found", 2, false, false, "two"},
      {"found, with number", 2, true, false, "[2] two"},
      {"found: no default label", 2, false, true, "two"},
      {"number 0: the default", 0, false, false, "%N. Anniversary %A years."},
      {"missing number: the default", 7, false, false, "%N. Anniversary %A years."},
      {"default with label", 0, false, true, "%N. Anniversary %A years. - Default"},
      {"default with number and label", 7, true, true, "[7] %N. Anniversary %A years. - Default"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S(CelebrationFormatText(settings, formats, c.number, c.withNumber, c.withDefaultLabel)),
              c.expected)
        << c.name;
}

TEST(CelebrationFormatText, DefaultTextsComeFromTheSettings)
{
  TDisplayTextSettings settings = EnglishSettings();
  settings.defaultAnniversary = QStringLiteral("%N: %A Jahre");
  settings.defaultLabel = QStringLiteral("Standard");
  // An empty format list falls back to the settings' defaultAnniversary and defaultLabel, and both
  // texts are inserted unchanged.
  EXPECT_EQ(S(CelebrationFormatText(settings, {}, 3, true, true)), "[3] %N: %A Jahre - Standard");
}

// ---------------------------------------------------------------- AnniversaryText

TCelebrationDateInfo Celebration(int year, int month, int day, int format)
{
  TCelebrationDateInfo rule;
  // ekPersonalEvent is the section kind that celebration rules use here; format selects the
  // numbered entry to look up.
  rule.kind = ekPersonalEvent;
  rule.date = EncodeDate(year, month, day);
  rule.format = format;
  return rule;
}

TEST(AnniversaryText, FormatLookupOrder)
{
  TDisplayTextSettings settings = EnglishSettings();
  settings.globalFormats =
      Formats(false, {{7, QStringLiteral("global 7: %N %A")}, {1, QStringLiteral("global 1")}});
  // A set with its own formats uses only those and then the default. An empty local set (none)
  // falls back to the global formats, then to the default.
  const TCelebrationFormats local =
      Formats(true, {{1, QStringLiteral("local 1: %N %A")}, {2, QStringLiteral("local 2: %Y")}});
  const TCelebrationFormats none = Formats(true, {});
  struct Case {
    const char* name;
    const TCelebrationFormats& setFormats;
    int format;
    const char* expected;
  };
  // %A is the displayed year minus the rule's year, 2016 - 1966 = 50; %Y is the rule's first year,
  // 1966.
  const Case cases[] = {
      {"local format", local, 1, "local 1: Ann 50"},
      {"local format with the first year", local, 2, "local 2: 1966"},
      {"a set with formats never falls back to the global ones", local, 7, "Ann. Anniversary 50 years."},
      {"format 0 in a set with formats", local, 0, "Ann. Anniversary 50 years."},
      {"a set without formats uses the global ones", none, 7, "global 7: Ann 50"},
      {"missing in the global formats: the default", none, 3, "Ann. Anniversary 50 years."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S(AnniversaryText(settings, c.setFormats, Celebration(1966, 6, 10, c.format), u"Ann", 2016)),
              c.expected)
        << c.name;
}

TEST(AnniversaryText, Expansion)
{
  const TDisplayTextSettings settings = EnglishSettings();
  struct Case {
    const char* name;
    const char* format;
    const char* eventName;
    TCelebrationDateInfo rule;
    int year;
    const char* expected;
  };
  const TCelebrationDateInfo june1966 = Celebration(1966, 6, 10, 1);
  const TCelebrationDateInfo leapDay2000 = Celebration(2000, 2, 29, 1);
  // Expansion is a single pass: a name containing "%A" is inserted literally. The 29 February 2000
  // rule counts plain years: 2004 gives 4 and 2016 gives 16.
  const Case cases[] = {
      {"all placeholders", "%N since %Y: %A", "Bob", june1966, 2016, "Bob since 1966: 50"},
      {"percent sign", "%A%% %N", "Bob", june1966, 2016, "50% Bob"},
      {"unknown placeholders vanish", "%N%Q %a%D!", "Bob", june1966, 2016, "Bob !"},
      {"percent at the end", "%N %", "Bob", june1966, 2016, "Bob "},
      {"first year", "%A", "Bob", Celebration(2016, 6, 10, 1), 2016, "0"},
      {"29 February in the next leap year", "%N %A", "Bob", leapDay2000, 2004, "Bob 4"},
      {"29 February, 2016", "%N %A", "Bob", leapDay2000, 2016, "Bob 16"},
      {"blanks are kept (the caller trims)", " %N ", "Bob", leapDay2000, 2016, " Bob "},
      {"the name is not expanded again", "%N", "50%A", june1966, 2016, "50%A"},
  };
  for (const Case& c : cases) {
    // Each case puts its format under number 1 in a local set, and the rule asks for format 1, so
    // that format is always the one found.
    const TCelebrationFormats local = Formats(true, {{1, QString::fromUtf8(c.format)}});
    EXPECT_EQ(S(AnniversaryText(settings, local, c.rule, QString::fromUtf8(c.eventName), c.year)), c.expected)
        << c.name;
  }
}

TEST(AnniversaryText, DefaultFormatForFiftyYears)
{
  // Displayed year 2016, rule dated 10 June 1966, default format.
  const TDisplayTextSettings settings = EnglishSettings();
  // An empty set with format 0 reaches the default text, expanded: %N becomes the name and %A
  // becomes 2016 - 1966 = 50.
  EXPECT_EQ(S(AnniversaryText(settings, {}, Celebration(1966, 6, 10, 0), u"Wedding", 2016)),
            "Wedding. Anniversary 50 years.");
}

// ---------------------------------------------------------------- PeriodicalText

TPeriodicalEventParams Day(int current, int total, std::uint16_t flags)
{
  // currentDay counts from 1 up to totalDays; the start date only matters for %B.
  return {.start = EncodeDate(2016, 3, 5), .currentDay = current, .totalDays = total, .flags = flags};
}

TEST(PeriodicalText, TemplateChoiceOverAFiveDayPeriod)
{
  const TDisplayTextSettings settings = EnglishSettings();
  const std::uint16_t apply = pfApplyFormats;
  // Without pfApplyFormats the plain name is shown. With pfReverseCount the middle days show days
  // left as total - current + 1, so day 2 of 5 shows 4. The first and last days keep their own
  // templates either way.
  const std::uint16_t reverse = pfApplyFormats | pfReverseCount;
  struct Case {
    const char* name;
    TPeriodicalEventParams params;
    const char* expected;
  };
  const Case cases[] = {
      {"day 1: first", Day(1, 5, apply), "Trip. First day from 5"},
      {"day 2: common", Day(2, 5, apply), "Trip. Day number 2"},
      {"day 4: common", Day(4, 5, apply), "Trip. Day number 4"},
      {"day 5: last", Day(5, 5, apply), "Trip. Last day from 5"},
      {"reverse day 1: first", Day(1, 5, reverse), "Trip. First day from 5"},
      {"reverse day 2", Day(2, 5, reverse), "Trip. 4 days left"},
      {"reverse day 3", Day(3, 5, reverse), "Trip. 3 days left"},
      {"reverse day 4", Day(4, 5, reverse), "Trip. 2 days left"},
      {"reverse day 5: last", Day(5, 5, reverse), "Trip. Last day from 5"},
      {"a one-day period is its first day", Day(1, 1, apply), "Trip. First day from 1"},
      {"without apply formats: the name", Day(2, 5, pfReverseCount | pfCalendarEveryDay | 2), "Trip"},
      {"without apply formats on the first day", Day(1, 5, 0), "Trip"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(S(PeriodicalText(settings, c.params, u"Trip")), c.expected) << c.name;
}

TEST(PeriodicalText, Placeholders)
{
  // German locale, so %B, the start date formatted with the built-in Common template, reads
  // "05.03.16".
  TDisplayTextSettings settings = EnglishSettings(kDeDe);
  struct Case {
    const char* name;
    const char* tmpl;
    TPeriodicalEventParams params;
    const char* expected;
  };
  const std::uint16_t apply = pfApplyFormats;
  // %D is the total day count and %X the day number; under pfReverseCount %X becomes 10 - 3 + 1 =
  // 8. %A is not a periodical token and vanishes.
  const Case cases[] = {
      {"all placeholders", "%N %B %D %X", Day(3, 10, apply), "Fair 05.03.16 10 3"},
      {"reverse day number", "%X/%D", Day(3, 10, apply | pfReverseCount), "8/10"},
      {"percent sign and unknown tokens", "%X%% %A%Q%", Day(3, 10, apply), "3% "},
      {"empty template hides the event", "", Day(3, 10, apply), ""},
  };
  for (const Case& c : cases) {
    // Both templates are set because day 3 of 10 is neither first nor last, and the reverse flag
    // decides which of the two is used.
    settings.periodicalCommon = settings.periodicalReverse = QString::fromUtf8(c.tmpl);
    EXPECT_EQ(S(PeriodicalText(settings, c.params, u"Fair")), c.expected) << c.name;
  }
}

TEST(PeriodicalText, StartDateUsesTheCommonTemplate)
{
  TDisplayTextSettings settings = EnglishSettings();
  // %B formats the start date with dateCommon; once that template is cleared, the start date
  // expands to empty text.
  settings.periodicalFirst = QStringLiteral("%N from %B");
  settings.dateCommon = QStringLiteral("%d %a %Y");
  EXPECT_EQ(S(PeriodicalText(settings, Day(1, 3, pfApplyFormats), u"Fair")), "Fair from 5 March 2016");
  settings.dateCommon.clear();
  EXPECT_EQ(S(PeriodicalText(settings, Day(1, 3, pfApplyFormats), u"Fair")), "Fair from ");
}

} // namespace
} // namespace orv
