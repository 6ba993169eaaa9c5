// The language list TSettings owns: every language file of the language folder,
// by display name, rebuilt at construction.

#include "settings/languagelist.h"
#include "settings/settings.h"

namespace orv {

void TSettings::RebuildLanguageList()
{
  m_languages = BuildLanguageList(m_files.languageFolder);
}

} // namespace orv
