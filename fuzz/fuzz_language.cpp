// Feeds an arbitrary language file to the language list and to TLanguage: the
// description must be read or skipped, and applying the file must give every text,
// name list and dialog group without a crash.
#include "platform/codepage.h"
#include "settings/language.h"
#include "settings/languagelist.h"
#include "settings/languagetext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static QTemporaryDir dir;
  // The whole input is the file, so seeds are plain files; its length chooses the
  // ANSI code page it is decoded in when it is not UTF-8.
  orv::SetAnsiCodePageOverride(size % 2 == 0 ? 1251 : 1252);
  const QString path = dir.filePath(QStringLiteral("fuzz.lng"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return 0;
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const orv::TUnicodeStringLanguageInfo list = orv::BuildLanguageList(dir.path());
  std::optional<orv::TLanguageInfo> info = orv::ReadLanguageInfo(path);
  if (!info)
    return 0;
  (void)orv::ChooseStartupLanguage(list, true, info->id, path);

  orv::TLanguage language;
  if (!language.LoadLanguage(info))
    return 0;
  if (language.MonthNames().size() != 12 || language.WeekdayNames().size() != 7)
    std::abort();
  for (int key = 0; key < 64; ++key)
    (void)orv::FormatText(language.Message(key), QStringLiteral("a"), QStringLiteral("b"));
  for (const QString& name : language.SchemeElementNames())
    (void)orv::UnescapeText(name);
  (void)language.PopupItemText(u"1");
  (void)language.HelpItemText();
  (void)language.FieldLabel(u"Program", u"1");
  for (const auto word : {orv::TLanguage::TUnitWord::Today, orv::TLanguage::TUnitWord::Year,
                          orv::TLanguage::TUnitWord::Month, orv::TLanguage::TUnitWord::Day})
    (void)language.UnitWord(word);
  return 0;
}
