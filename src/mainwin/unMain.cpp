#include "mainwin/unMain.h"

#include "orvanta_version.h"

namespace orv {

TfmMain::TfmMain(QWidget* parent)
  : QMainWindow(parent)
{
  setObjectName(QStringLiteral("fmMain"));
  setWindowTitle(QStringLiteral(ORVANTA_DISPLAY_NAME " " ORVANTA_VERSION));
  resize(1000, 700);
}

} // namespace orv
