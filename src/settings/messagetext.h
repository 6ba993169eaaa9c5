#pragma once

// Every message the program shows is built here: the template of the user's
// language (or the built-in English one) filled by FormatText, so that a
// translation may use "%0", "%s", "%1" and "%%" as it likes.

#include "engine/dates.h"
#include "settings/language.h"
#include "settings/settings.h"

#include <QString>

namespace orv {

/// "The program could not complete an action:\n%0": an unexpected failure.
inline constexpr int kFailureMessage = 39;

/// Message `key` of section "Messages" with up to two values.
[[nodiscard]] QString MessageText(const TLanguage& language, int key, const QString& first = {},
                                  const QString& second = {});

/// A message of the settings object. Without a language (the settings speak before
/// it is loaded, and the command line may have none) the built-in text is used.
[[nodiscard]] QString MessageText(const TLanguage* language, const TSettingsMessage& message);

/// A message of the date-set catalogue: "Could not access to the file …" comes from
/// the language; "File … not found." is a fixed English text.
[[nodiscard]] QString MessageText(const TLanguage* language, const TDatesMessage& message);

} // namespace orv
