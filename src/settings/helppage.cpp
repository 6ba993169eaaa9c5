#include "settings/helppage.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace orv {
namespace {

const QString kEnglish = QStringLiteral("English");
const QString kRussian = QStringLiteral("Russian");

// The English name comes from a language file: it names a folder only when it
// cannot lead out of the help folder.
bool IsPlainFolderName(const QString& name)
{
  return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(u'\\');
}

} // namespace

bool FallsBackToRussianHelp(int languageId) noexcept
{
  // Windows language identifiers: the primary language in the low 10 bits and the
  // sub-language above, so 0x819 (Russian, Moldova) and 0x419 (Russian, Russia)
  // are different entries.
  constexpr std::array<int, 16> kIds = {0x419, 0x422, 0x423, 0x43F, 0x818, 0x819, 0x82C, 0x42C,
                                        0x42B, 0x425, 0x437, 0x440, 0x426, 0x427, 0x843, 0x443};
  return std::find(kIds.begin(), kIds.end(), languageId) != kIds.end();
}

QString HelpPagePath(const QString& helpFolder, const std::optional<TLanguageInfo>& language,
                     const QString& topic)
{
  const QString page = topic.isEmpty() ? HelpTopic(kHelpStartPage) : topic;
  const QDir folder(helpFolder);
  const auto pathIn = [&](const QString& languageName) {
    return folder.filePath(languageName + u'/' + page);
  };

  QStringList candidates;
  const QString name = language ? language->englishName.trimmed() : kEnglish;
  if (IsPlainFolderName(name))
    candidates << pathIn(name);
  if (language && FallsBackToRussianHelp(language->id))
    candidates << pathIn(kRussian);
  for (const QString& path : candidates)
    if (QFileInfo(path).isFile())
      return path;
  return pathIn(kEnglish);
}

} // namespace orv
