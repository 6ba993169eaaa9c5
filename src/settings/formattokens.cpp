#include "settings/formattokens.h"

#include "engine/templatetokens.h"
#include "settings/language.h"
#include "settings/messagetext.h"

namespace orv {
namespace {

constexpr TFormatToken kDateTokens[] = {
    {u"%R", u"DateFormat", u"0_12"}, {u"%r", u"DateFormat", u"0_13"}, {u"%D", u"DateFormat", u"0_0"},
    {u"%d", u"DateFormat", u"0_9"},  {u"%W", u"DateFormat", u"0_7"},  {u"%w", u"DateFormat", u"0_8"},
    {u"%M", u"DateFormat", u"0_1"},  {u"%m", u"DateFormat", u"0_10"}, {u"%L", u"DateFormat", u"0_2"},
    {u"%l", u"DateFormat", u"0_11"}, {u"%a", u"DateFormat", u"0_3"},  {u"%Y", u"DateFormat", u"0_4"},
    {u"%y", u"DateFormat", u"0_5"},
};

constexpr TFormatToken kPeriodicalTokens[] = {
    {u"%N", u"PeriodicalDateFormat", u"5_0"},
    {u"%X", u"PeriodicalDateFormat", u"5_1"},
    {u"%B", u"PeriodicalDateFormat", u"5_2"},
    {u"%D", u"PeriodicalDateFormat", u"5_3"},
};

constexpr TFormatToken kCelebrationTokens[] = {
    {u"%N", u"EditCelebrationFormats", u"2_0"},
    {u"%A", u"EditCelebrationFormats", u"2_1"},
    {u"%Y", u"EditCelebrationFormats", u"2_2"},
};

constexpr TFormatToken kStatusRangeTokens[] = {
    {u"%B", u"StatusBarFormat", u"4_0"},
    {u"%E", u"StatusBarFormat", u"4_1"},
};

// The day counts and the event counts have no descriptions of their own: within
// their titled group the name of the day type or event kind says what they count.
constexpr TFormatToken kStatusDayTokens[] = {
    {u"%C", u"StatusBarFormat", u"4_2_0"}, {u"%F", u"StatusBarFormat", u"4_2_1"},
    {u"%f", u"StatusBarFormat", u"4_2_2"}, {u"%X", u"Options", u"2_3"},
    {u"%Z", u"Options", u"2_4"},           {u"%p", u"Options", u"0_9_1"},
    {u"%r", u"Options", u"0_9_2"},         {u"%o", u"Options", u"0_9_3"},
    {u"%s", u"Options", u"0_9_4"},         {u"%n", u"Options", u"0_9_5"},
    {u"%a", u"Options", u"0_9_6"},
};

constexpr TFormatToken kStatusEventTokens[] = {
    {u"%P", u"Options", u"0_9_1"}, {u"%R", u"Options", u"0_9_2"}, {u"%O", u"Options", u"0_9_3"},
    {u"%S", u"Options", u"0_9_4"}, {u"%N", u"Options", u"0_9_5"}, {u"%A", u"Options", u"0_9_6"},
};

constexpr TFormatTokenGroup kStatusGroups[] = {
    {u"", u"", kStatusRangeTokens},
    {u"StatusBarFormat", u"4_2", kStatusDayTokens},
    {u"StatusBarFormat", u"4_3", kStatusEventTokens},
};

} // namespace

std::span<const TFormatToken> DateFormatTokens() noexcept
{
  return kDateTokens;
}
std::span<const TFormatToken> PeriodicalFormatTokens() noexcept
{
  return kPeriodicalTokens;
}
std::span<const TFormatToken> CelebrationFormatTokens() noexcept
{
  return kCelebrationTokens;
}
std::span<const TFormatTokenGroup> StatusBarTokenGroups() noexcept
{
  return kStatusGroups;
}

QString TokenHint(const TLanguage& language, const TFormatToken& token)
{
  return language.Text(token.section, token.key);
}

QString DefaultDateTemplate(const TLanguage& language, TDateTemplate which)
{
  switch (which) {
  case TDateTemplate::Short:
    return language.Text(u"DateFormat", u"1_0");
  case TDateTemplate::WithDayOfWeek:
    return language.Text(u"DateFormat", u"5_0");
  case TDateTemplate::Common:
  case TDateTemplate::EventsList:
    break;
  }
  return QStringLiteral("%r");
}

QString DefaultPeriodicalTemplate(const TLanguage& language, TPeriodicalTemplate which)
{
  static constexpr QStringView keys[] = {u"1_0", u"2_0", u"3_0", u"4_0"};
  return language.Text(u"PeriodicalDateFormat", keys[static_cast<int>(which)]);
}

std::optional<QString> WeekdayTemplateRefusal(const TLanguage& language, const QString& label,
                                              QStringView tmpl)
{
  if (HasAnyToken(tmpl, kWeekdayTokenLetters))
    return std::nullopt;
  return MessageText(language, 25, label, QStringLiteral("%W, %w"));
}

} // namespace orv
