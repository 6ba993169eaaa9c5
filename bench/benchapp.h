#pragma once

// The one QApplication of the benchmark process, made on first use (the
// benchmark library owns main) and kept until the process ends. Without a
// display it runs on the offscreen platform.

#include <QApplication>

namespace orv::bench {

QApplication& App();

} // namespace orv::bench
