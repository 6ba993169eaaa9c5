#include "settings/messagetext.h"

#include "settings/languagetext.h"

namespace orv {

QString MessageText(const TLanguage& language, int key, const QString& first, const QString& second)
{
  return FormatText(language.Message(key), first, second);
}

QString MessageText(const TLanguage* language, const TSettingsMessage& message)
{
  const QString textTemplate =
      language ? language->ReadText(message.section, message.key, message.defaultText, true)
               : message.defaultText;
  return FormatText(textTemplate, message.args.value(0), message.args.value(1));
}

QString MessageText(const TLanguage* language, const TDatesMessage& message)
{
  switch (message.code) {
  case TDatesMessageCode::CannotAccessFile:
    if (language)
      return MessageText(*language, 33, message.path);
    break;
  case TDatesMessageCode::FileNotFound:
    break;
  }
  return message.text;
}

} // namespace orv
