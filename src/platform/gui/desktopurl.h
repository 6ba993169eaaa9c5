#pragma once

// Handing a document or a web address to the desktop: the user's browser, mail
// program or file viewer, whichever the desktop associates with it.

#include <QUrl>

#include <functional>

namespace orv {

/// Opens a URL outside the program; tests put a recorder in its place.
using TUrlOpener = std::function<void(const QUrl& url)>;

/// Opens `url` with the desktop's handler (xdg-open or the portal) and returns at
/// once. Whether the handler could show it is not known here, and not reported:
/// the desktop tells the user itself.
void OpenOnDesktop(const QUrl& url);

} // namespace orv
