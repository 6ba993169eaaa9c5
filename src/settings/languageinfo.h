#pragma once

// One language file found in the language folder. The list of them is
// owned by TSettings and built at its construction by the language code.

#include <QString>

#include <map>

namespace orv {

struct TLanguageInfo {
  int id = 0;          // Windows language identifier ("LangID", hexadecimal in the file)
  QString englishName; // "LangNameEng", trimmed
  QString nativeName;  // "LangName", trimmed
  QString path;        // full path of the ".lng" file
  bool utf8 = false;   // result of the encoding test (IsUtf8File with "LangFileInfo")

  friend bool operator==(const TLanguageInfo&, const TLanguageInfo&) = default;
};

/// The language list: display name -> language, ordered by plain code-unit
/// comparison of the display name (QString's operator<).
using TUnicodeStringLanguageInfo = std::map<QString, TLanguageInfo>;

} // namespace orv
