// The help: HTML pages beside the program, shown by the desktop's browser.

#include "mainwin/mainwindow.h"

#include "settings/helppage.h"
#include "settings/language.h"

#include <QUrl>

namespace orv {

void TfmMain::OpenHelp(const QString& topic)
{
  const QUrl url =
      QUrl::fromLocalFile(HelpPagePath(m_settings->Files().helpFolder, m_language->Language(), topic));
  if (m_env.openUrl)
    m_env.openUrl(url);
  else
    OpenOnDesktop(url);
}

} // namespace orv
