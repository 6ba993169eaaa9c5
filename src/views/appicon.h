#pragma once

// The program's icon, rendered at build time from its SVG source, and the tray
// icon: the same picture with today's day number over the weeks of its page.

#include <QIcon>

namespace orv {

/// Every size of the program icon (16 to 256 pixels), for every window's title
/// bar and the desktop's task list.
[[nodiscard]] QIcon AppIcon();

/// The pixel sizes the tray icon is drawn at, each at device pixel ratios 1 and 2.
inline constexpr int kTrayIconSizes[] = {16, 22, 24, 32, 48, 64};

/// The tray icon for day `day` of the month (1-31): the program icon with the day
/// number drawn at each size's own pixels, so it stays sharp on a 2x screen too.
[[nodiscard]] QIcon TrayDayIcon(int day);

} // namespace orv
