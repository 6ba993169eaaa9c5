#include "mainwin/unMain.h"
#include "platform/autostart.h"
#include "platform/gui/singleinstance.h"
#include "settings/settings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);

  // One instance per user when the running one asks for it: the newcomer has it
  // show itself and ends quietly. A hung or absent instance means a normal start.
  orv::TSingleInstance instance(orv::CurrentUserInstanceName());
  if (instance.ShouldExit())
    return 0;

  orv::TfmMain window;
  // Only the first argument counts, compared exactly, as the start-up entry writes it.
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 1 && args[1] == QLatin1String(orv::kAutostartSwitch))
    window.Settings().State().startedByAutostart = true;

  instance.SetOnlyOneEnabled([&window] { return window.Settings().Program().onlyOneEnabled; });
  instance.SetShowRequested([&window] {
    window.showNormal();
    window.raise();
    window.activateWindow();
  });
  window.show();
  return QApplication::exec();
}
