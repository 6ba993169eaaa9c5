#include "platform/gui/desktopurl.h"

#include <QDesktopServices>

namespace orv {

void OpenOnDesktop(const QUrl& url)
{
  // The answer says only whether a handler was started, not whether it showed the
  // page; a handler that fails tells the user in its own window.
  static_cast<void>(QDesktopServices::openUrl(url));
}

} // namespace orv
