#pragma once

// What the format dialogs offer: the tokens of each template language with the
// language keys of their descriptions, the default of each template edit, and the
// check the weekday template must pass. Kept apart from the dialogs so that the
// lists and the check are tested without a window.

#include "engine/displaytexts.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace orv {

class TLanguage;

/// A token button: its caption is the token, its hint the language text
/// (section, key).
struct TFormatToken {
  QStringView token;
  QStringView section;
  QStringView key;
};

/// A titled group of token buttons; an empty title is a group without a frame.
struct TFormatTokenGroup {
  QStringView section;
  QStringView key;
  std::span<const TFormatToken> tokens;
};

/// The date template tokens, in the order of their buttons.
[[nodiscard]] std::span<const TFormatToken> DateFormatTokens() noexcept;
/// The letters of the date tokens the without-year template keeps; the others
/// (a year, a whole date, names) vanish from it, so their buttons are disabled there.
inline constexpr QStringView kDayMonthTokenLetters = u"DdMm";
/// The letters one of which the weekday template must use.
inline constexpr QStringView kWeekdayTokenLetters = u"Ww";

[[nodiscard]] std::span<const TFormatToken> PeriodicalFormatTokens() noexcept;
[[nodiscard]] std::span<const TFormatToken> CelebrationFormatTokens() noexcept;
/// The status-bar tokens: the range's ends, then the counts of days and of events.
[[nodiscard]] std::span<const TFormatTokenGroup> StatusBarTokenGroups() noexcept;

/// The description of a token button in `language`.
[[nodiscard]] QString TokenHint(const TLanguage& language, const TFormatToken& token);

/// What a date template edit is restored to by its default button: "%r" for the
/// generic and dates-list templates, the language's template for the other two.
[[nodiscard]] QString DefaultDateTemplate(const TLanguage& language, TDateTemplate which);

/// The four periodical templates, in the order common, reverse, first day, last day.
enum class TPeriodicalTemplate { Common = 0, Reverse = 1, First = 2, Last = 3 };
[[nodiscard]] QString DefaultPeriodicalTemplate(const TLanguage& language, TPeriodicalTemplate which);

/// The refusal of a weekday template without "%W" or "%w" (message 25 naming the
/// edit's `label`), or nullopt when the template has one of them.
[[nodiscard]] std::optional<QString> WeekdayTemplateRefusal(const TLanguage& language, const QString& label,
                                                            QStringView tmpl);

} // namespace orv
