#include "platform/gui/windowopacity.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace orv {
namespace {

/// A compositing manager owns the selection "_NET_WM_CM_S<screen>".
bool X11CompositorRunning()
{
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection)
    return false;
  const QByteArray name = "_NET_WM_CM_S0";
  const xcb_intern_atom_cookie_t atomCookie =
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.constData());
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(connection, atomCookie, nullptr), &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE)
    return false;
  const xcb_get_selection_owner_cookie_t ownerCookie = xcb_get_selection_owner(connection, atom->atom);
  std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
      xcb_get_selection_owner_reply(connection, ownerCookie, nullptr), &std::free);
  return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace

bool WindowOpacityWorks()
{
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb"))
    return X11CompositorRunning();
  return platform == QLatin1String("windows") || platform == QLatin1String("cocoa");
}

} // namespace orv
