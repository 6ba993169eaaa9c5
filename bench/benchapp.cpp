#include "benchapp.h"

namespace orv::bench {

QApplication& App()
{
  static int argc = 1;
  static char name[] = "orvanta-bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto* app = new QApplication(argc, argv);
  return *app;
}

} // namespace orv::bench
